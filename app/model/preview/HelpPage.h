#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The help, tutorial and release-notes documents that ship with the
// program, as pages for the web view: the document in the writer's
// language when there is one, converted by a small line-based converter
// that knows only what these documents use (two heading levels, one list
// kind, continuation lines, paragraphs, inline code, bold, italic, links).
namespace velto::HelpPage {

// The head of every help page (507 characters, ending with "<body>").
const QString &head();

// The Markdown of a document: "<resource>_<language>.md", else
// "<resource>.md", read as UTF-8 through `read` (none: missing or not
// UTF-8); a "Not found" text when neither reads.
QString markdown(const QString &resource, const QString &language,
                 const std::function<std::optional<QString>(const QString &fileName)> &read);

// The whole page of a document found among the program's resources
// (":/velto/help/<name>.md"), in the first of the preferred UI languages.
QString page(const QString &resource);
QString page(const QString &resource, const QString &language,
             const std::function<std::optional<QString>(const QString &fileName)> &read);

QString markdownToHTML(const QString &markdown);
QString inlineHTML(const QString &text);

} // namespace velto::HelpPage
