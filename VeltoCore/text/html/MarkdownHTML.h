#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/html/MarkdownPreviewStyle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// One Markdown document as a complete, self-contained preview page, without
// any outside converter: a title block from the front matter, the body from
// a small line-oriented renderer, citations as author–year labels with a
// references list, and TeX math left in marked spans for KaTeX.
//
// The page shows text that may come from collaborators, so links and images
// only point at http, https, mailto, relative and "#" targets; anything else
// (a "javascript:" link, say) stays visible as the text that was typed.
namespace velto::MarkdownHTML {

struct Math {
    QString tex;
    bool display = false;
    friend bool operator==(const Math &, const Math &) = default;
};

QString render(const QString &document, bool katex, const QList<BibEntry> &bibliography,
               MarkdownPreviewStyle style);

// The steps of the page.
std::pair<QString, QList<Math>> extractMath(const QString &text);
QString blocks(const QString &text);
QString inlineHTML(const QString &text);
QString restoreMath(const QString &html, const QList<Math> &math);
QString titleBlock(const std::optional<FrontMatter> &frontMatter, bool bodyIsEmpty);
QString referencesSection(const QStringList &citedKeys, const QList<BibEntry> &bibliography, const QString &body);
QString escaped(const QString &text);
QStringList tableCells(const QString &row);
QString figureWidthStyle(const QString &attributes);
bool endsWithHardBreak(const QString &line);
// True for targets a preview may link to or load: http, https, mailto,
// relative paths and "#" anchors.
bool isSafeTarget(const QString &target);

// The style sheet every preview page starts with.
const QString &baseCSS();

} // namespace velto::MarkdownHTML
