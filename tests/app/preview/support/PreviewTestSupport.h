#pragma once

// The application of the preview's widget tests: QtWebEngine needs its page
// scheme registered, its renderer chosen and the GL driver kept out (as the
// program does) before the application exists, and (as root, where
// CI runs) its sandbox switched off.

#include "app/preview/web/PreviewWebEngine.h"
#include "app/preview/web/PreviewWebView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

namespace velto::testing {

inline QApplication &previewApplication()
{
    static QApplication *application = [] {
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        PreviewWebEngine::registerScheme();
        PreviewWebEngine::paintInWindowBackingStore();
        PreviewWebEngine::keepGLDriverUnloaded();
        static int argc = 1;
        static char name[] = "test";
        static char *argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *application;
}

inline bool waitFor(const std::function<bool()> &done, int milliseconds = 20000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// The value of a script run in the page's isolated world; none when the
// page went away before it answered (a load in between drops the answer,
// so callers that wait for a value ask again).
inline QVariant evaluate(PreviewWebView &view, const QString &script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    view.runScript(script, [result](const QVariant &value) { *result = value; });
    waitFor([&] { return result->has_value(); }, 3000);
    return result->value_or(QVariant());
}

} // namespace velto::testing
