#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

// The output family for which shown tracked changes are rendered: Word
// output gives `word`; PDF or LaTeX not rendered by Typst gives `latex`;
// HTML, slides and EPUB give `html`; anything else `none`.
enum class ReviewMarkupTarget { word, latex, html, none };

// How comments are exported. Raw values "none", "inline", "reviewDocument",
// "both"; an unknown raw value reads as none.
enum class CommentRendering { none, inDocument, reviewDocument, both };
QString rawValue(CommentRendering rendering);
CommentRendering commentRenderingFromRaw(const QString &raw);
// True for "inline" and "both": comments go into the document text.
bool includesInDocument(CommentRendering rendering);

// How tracked changes are exported: accepted, kept, or rejected.
enum class TrackedChangeOutput { accept, show, reject };
QString rawValue(TrackedChangeOutput output);
TrackedChangeOutput trackedChangeOutputFromRaw(const QString &raw);

// The review-model renderings the assembly calls: comments rendered into
// the text for export (as Word comment range markers with `wordComments`,
// else as inline markup for the target), and review markup turned into Word
// tracked-change markup. Unset, the text passes unchanged.
struct ReviewExportHooks {
    std::function<QString(const QString &text, const BinderItem &item, bool wordComments,
                          ReviewMarkupTarget target)>
        exportTextWithComments;
    std::function<QString(const QString &text, const BinderItem &item)> exportTextWithSuggestions;
};

// The settings of one manuscript assembly.
struct CompileOptions {
    // Documents and sections get a heading made from their binder title.
    bool insertTitles = true;
    // Each item with a heading or a body gets its scroll anchor.
    bool includeAnchors = false;
    // None compiles the manuscript; a set restricts it to these items and
    // everything below them (an empty set selects nothing).
    std::optional<IdSet> selection;
    CommentRendering commentRendering = CommentRendering::none;
    // Comments are to become Word comments.
    bool wordComments = false;
    TrackedChangeOutput trackedChangeOutput = TrackedChangeOutput::accept;
    // Used only when changes are shown.
    ReviewMarkupTarget markupTarget = ReviewMarkupTarget::none;
    // Rendering of shown changes for LaTeX and HTML: deleted text left out,
    // comments and highlights shown (HTML), and a colour per author (HTML).
    bool markupFinal = false;
    bool markupComments = false;
    CriticMarkup::AuthorColor authorColorHex;
    // Every level-1 heading is also unnumbered.
    bool unnumberedTopLevel = false;
    // A body that begins with a heading repeating the item's title loses it.
    bool dropRepeatedTitleHeading = false;
    ReviewExportHooks review;
};

} // namespace velto
