#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/rules/StyleRuns.h"
#include "app/model/spanstyles/SpanStyle.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace velto {
class Preferences;
}

namespace velto::MarkdownHighlighter {

// The kind of document shown. The editor's view decides it from the item;
// BibTeX wins over Lua, Lua over Typst.
enum class DocumentKind { markdown, metadata, typst, lua, bibtex };

// The settings the rules read, taken once per pass.
struct Settings {
    double bodySize = 16;   // body size times zoom
    double codeSize = 14;   // the code font's size
    QString highlightColorName = QStringLiteral("Yellow");
    bool taskFade = true;
    bool taskStrikethrough = true;
    bool scaleHeadings = true;
    EditorPreferences::MarkupMode markupMode = EditorPreferences::MarkupMode::full;
    bool tagsAsCapsules = true; // "inlineTagStyle" is "capsule"
    QString collaboratorName;
    // What else changes the Markdown table (families, line height, spacing,
    // span styles); only compared. The table is built again when this, a
    // size or the highlight colour changes.
    QString fontSignature;

    static Settings fromPreferences(const Preferences &prefs,
                                    EditorPreferences::Sizing sizing = EditorPreferences::Sizing::editor);
};

// A stretch of a tracked insertion or deletion in the buffer. `author` is
// empty when the run carries no name.
struct TrackedRun {
    TextRange range;
    bool deletion = false;
    QString author;
};

// Extra passes over a range (span styles and any other registered pass),
// run where the span styles run: after tags, before headings.
using RangePass = std::function<void(const QString &text, TextRange range, StyleRuns &runs)>;

struct Context {
    DocumentKind kind = DocumentKind::markdown;
    // The editor's own view: tags, span styles and heading styling apply.
    bool editorView = true;
    // The selection, for the markers of subscripts and superscripts.
    TextRange selection{0, 0};
    Settings settings;
    QList<TrackedRun> tracked;
    // The span styles in force (the project's or the application's list).
    QList<SpanStyle> spanStyles;
    QList<RangePass> spanPasses;
    // The code and front matter of the whole text, when the caller keeps
    // them (sorted): from 200,000 units the heading pass then looks for
    // heading markers in its range alone instead of scanning the text.
    std::optional<QList<TextRange>> knownCode;
};

// Sizes of the editor.
inline constexpr qint64 largeDocumentThreshold = 200000;

} // namespace velto::MarkdownHighlighter
