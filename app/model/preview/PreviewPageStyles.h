#pragma once

#include "app/model/spanstyles/SpanStyle.h"

#include <QList>
#include <QString>
#include <optional>

// What makes the preview page look and act as it does: the style sheet of
// the chosen preview style, the drop-cap rules of the writer's span styles,
// the style block put into whole HTML documents, the diagram script and
// the double-click script.
namespace velto::PreviewPageStyles {

// The style sheet of a stored "previewStyle" value; an unknown value gives
// the classic sheet.
QString styleSheet(const QString &styleRaw);

// The selector of a span style's class name: "span.x" / "span#x" for a
// class or id, `span[key="value"]` for "key=value"; none otherwise.
std::optional<QString> spanSelectorCSS(const QString &className);
// One drop-cap rule per distinct selector of the drop-cap styles, sorted,
// joined with line feeds; empty when there are none.
QString dropCapCSS(const QList<SpanStyle> &styles);

// `text` with `length` characters from `position` replaced by `insertion`.
QString spliceString(const QString &text, qsizetype position, qsizetype length, const QString &insertion);

// "<style>" + the style sheet + "\n" + drop caps + "\n" + the direction
// rules + "</style>", put before the first "</head>", else the first
// "</body>" (any letter case), else in front of the text.
QString injectPreviewStyle(const QString &document, const QString &styleRaw, const QString &dropCaps);

// The diagram library and its start-up script for a page whose HTML has
// an element of a "mermaid" class; empty otherwise or without the
// library. Both script elements carry `nonce`. Diagrams are drawn with the
// library's strict security level: labels are text, never markup or
// click handlers.
QString mermaidScript(const QString &html, const QString &library, const QString &nonce);
// Whether `html` holds an element of a "mermaid" class: only such a page
// needs the library, whose first reading is megabytes of script.
bool hasMermaidDiagram(const QString &html);
// The library's text, read once per process from the first of the
// candidate files that reads, with "</script>" written "<\/script>";
// empty when none reads.
const QString &mermaidLibrary();
// Where the library is looked for: beside the program (share/velto/preview
// of an installation), then the source tree's npm folder.
QStringList mermaidLibraryCandidates();
// For tests: the library text to use instead (none: read the files).
void setMermaidLibraryForTesting(const std::optional<QString> &library);

// The script run in the page's isolated world on every load: it reports a
// double-click (the selected word, up to 30 characters before and 40 after
// the selection's start, and the id of the nearest "ref-" or "meta-"
// element) to the channel object `channelObject`.
QString doubleClickScript(const QString &channelObject);

} // namespace velto::PreviewPageStyles
