#pragma once

#include "VeltoCore/foundation/BackgroundWork.h"

#include <QByteArray>

#include <memory>
#include <type_traits>
#include <utility>

namespace velto {

// Lets go of a large value on a worker: unmapping a manifest's 80 MB or
// freeing a hundred thousand merge records held the window's thread for
// tens of milliseconds. Whatever else shares the value keeps it.
template <typename T>
void releaseOnWorker(T &&value)
{
    auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    // The task holds the only reference, so the last one goes there.
    BackgroundWork::start([held = std::move(held)]() mutable { held.reset(); });
}

// From this size on, bytes replaced or dropped on the window's thread are
// let go on a worker instead.
inline constexpr qsizetype largeBytes = 4 * 1024 * 1024;

// `held` takes `next`; the bytes it held, when large, go on a worker.
inline void replaceBytes(QByteArray &held, const QByteArray &next)
{
    // The same bytes (`next` may even be `held` itself): nothing goes.
    if (held.isSharedWith(next))
        return;
    QByteArray old = std::move(held);
    held = next;
    if (old.size() >= largeBytes)
        releaseOnWorker(std::move(old));
}

} // namespace velto
