#pragma once

#include "app/model/scrivener/ScrivenerCatalog.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace velto {

// A Scrivener document's Markdown rewritten into this program's own
// conventions: links between documents become wiki links, links to
// research files point at the copies in the project, inline annotations
// that Scrivener marks as footnotes become Markdown footnotes, image
// placeholders become images, caption paragraphs below a figure give it a
// caption and an identifier ("{#fig:…}"), "#Fig(x)" becomes "@fig:x", and
// Scrivener's own inline markers are dropped. Pure functions, any thread.
namespace ScrivenerText {

// "<$Scr_…>" and "<!$Scr_…>" markers removed.
QString withoutMarkers(const QString &text);

// "#fig(x)", "#Tbl(x)", "#sec(x)", "#eq(x)" as "@fig:x" and so on.
QString convertCrossReferences(const QString &text);

// The footnote label of a comment identifier (normalized): "scriv-" and the
// first six characters, lower-cased, longer while another identifier holds
// that prefix. `used` maps prefixes to their owners.
QString footnoteLabel(const QString &normalizedID, QHash<QString, QString> &used);

// "[^label]: first line", further lines indented by four spaces; none
// without a text or a label.
std::optional<QString> footnoteDefinition(const QString &normalizedID, const QHash<QString, QString> &footnotes,
                                          const QHash<QString, QString> &labels);

// The comments of a "content.comments" file that Scrivener marks as
// footnotes: normalized comment identifier to the comment's RTF source.
QHash<QString, QByteArray> footnoteSources(const QByteArray &commentsXml);

// The positions in a document's "content.styles" list whose style is a
// caption style of the project's "styles.xml".
QSet<int> captionParagraphs(const QString &contentStyles, const QByteArray &stylesXml);

struct Inputs {
    const QHash<QString, ScrivenerCatalog::Node> *nodes = nullptr; // by normalized identifier
    const QHash<QString, QString> *paths = nullptr;                // copied files by normalized identifier
    QHash<QString, QString> footnotes;                              // normalized comment identifier to Markdown
    QSet<int> captionParagraphs;
};

// The document's Markdown (as read from its RTF) rewritten.
QString rewrite(const QString &markdown, const Inputs &inputs);

// A project-relative path as a Markdown link target: percent-encoded, with
// parentheses encoded too.
QString encodedPath(const QString &path);

} // namespace ScrivenerText
} // namespace velto
