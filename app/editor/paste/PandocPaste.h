#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QObject;

namespace velto {
struct ToolSettings;
}

// Clipboard HTML and RTF converted to GitHub-flavoured Markdown by pandoc,
// run sandboxed (no file or network access), with a time limit and a cap on
// its input, off the main thread.
namespace velto::PandocPaste {

inline constexpr qsizetype maximumInputBytes = 16 * 1024 * 1024;
inline constexpr int timeoutMilliseconds = 20000;

// The format names pandoc reads: "html" or "rtf".
QStringList arguments(const QString &fromFormat);

struct Outcome {
    std::optional<QString> markdown; // none: pandoc missing or failed
    QString error;
};

// Runs pandoc synchronously (call off the main thread).
Outcome convert(const QString &pandocPath, const QByteArray &input, const QString &fromFormat,
                int timeout = timeoutMilliseconds);

// Finds pandoc with the writer's tool settings and converts on the thread
// pool; `done` runs on `context`'s thread unless `context` is gone by then.
void convertInBackground(QObject *context, const ToolSettings &settings, const QByteArray &input,
                         const QString &fromFormat, std::function<void(const Outcome &)> done);

} // namespace velto::PandocPaste
