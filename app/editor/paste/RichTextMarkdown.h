#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

// Styled text (a QTextDocument read from clipboard HTML) to Markdown for
// the editor: one line per paragraph, headings from the heading level or
// the font size against the body size, lists, block quotes, fenced code
// for monospaced paragraphs, pipe tables, and inline emphasis, strikeout,
// code, scripts and links. Links keep only web, mail and relative targets.
// Images embedded as data URLs become placeholder image links whose data
// is returned in order; nothing is written anywhere.
namespace velto::RichTextMarkdown {

struct Result {
    QString markdown;
    QList<QByteArray> images; // image i belongs to "velto-paste-image-<i>"
};

Result markdown(const QTextDocument &document);
// Reads HTML into a document first (remote resources are never fetched).
Result markdownFromHtml(const QString &html);

// Helpers with a rule of their own.
QString stripListMarker(const QString &text);
QString stripHeadingEmphasis(const QString &text);
bool isMonospacedFamily(const QString &family);

} // namespace velto::RichTextMarkdown
