#pragma once

#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Work of the cloud views that blocks (the disk, the keyring, a key
// derivation, a whole publication) runs on the thread pool; its result
// comes back to the main thread, and is dropped when the context is
// gone by then. The window's thread never waits for it.
namespace velto::CloudWork {

template <typename Work, typename Done>
void run(QObject *context, Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    QPointer<QObject> guard(context);
    BackgroundWork::start([guard, work = std::move(work), done = std::move(done)]() mutable {
        auto result = std::make_shared<Result>(work());
        // Delivered through the application object, which outlives every
        // context, and checked there, on the context's own thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done = std::move(done), result]() mutable {
                if (guard)
                    done(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}

} // namespace velto::CloudWork
