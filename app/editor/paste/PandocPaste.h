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
// and copied HTML to RTF, run sandboxed (no file or network access), with a
// time limit and a cap on its input, off the main thread.
namespace velto::PandocPaste {

inline constexpr qsizetype maximumInputBytes = 16 * 1024 * 1024;
inline constexpr int timeoutMilliseconds = 20000;

// The format names pandoc reads and writes: "html" or "rtf" in, Markdown
// (the default) or "rtf", as a whole document, out.
inline constexpr auto markdownFormat = "gfm-raw_html";
QStringList arguments(const QString &fromFormat, const QString &toFormat = QLatin1String(markdownFormat));

struct Outcome {
    std::optional<QString> markdown; // the converted text; none: pandoc missing or failed
    QString error;
};

// Runs pandoc synchronously (call off the main thread).
Outcome convert(const QString &pandocPath, const QByteArray &input, const QString &fromFormat,
                int timeout = timeoutMilliseconds, const QString &toFormat = QLatin1String(markdownFormat));

// Finds pandoc with the writer's tool settings and converts on the thread
// pool; `done` runs on `context`'s thread unless `context` is gone by then.
void convertInBackground(QObject *context, const ToolSettings &settings, const QByteArray &input,
                         const QString &fromFormat, std::function<void(const Outcome &)> done,
                         const QString &toFormat = QLatin1String(markdownFormat));

} // namespace velto::PandocPaste
