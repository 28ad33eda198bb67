#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QSet>
#include <QString>
#include <optional>

namespace velto {

// What Return does in outline mode: a new item after the caret's item (the
// text after the caret moves into it), a first child when the caret ends an
// open item with children or stands in the zoomed item, a sibling after the
// hidden children of a folded item, a continuation line with Shift, and an
// empty item outdented or, at the top level, ended. Pure rules over the text.
namespace OutlineNewline {

struct Change {
    TextRange range;      // replaced
    QString replacement;
    qint64 caret = 0;     // in the new text
    // Typed as an insertion (the typing path, tracked as a suggestion when
    // changes are tracked) rather than applied as an outline edit.
    bool typed = true;
    // An ordered item was continued: its list is renumbered afterwards.
    bool renumber = false;
    // The zoomed item starting here gets a first child and is unfolded.
    std::optional<qint64> unfold;
    friend bool operator==(const Change &, const Change &) = default;
};

// Nothing when Return takes its ordinary course: a selection, or a caret
// outside a list item.
std::optional<Change> onReturn(const QString &text, TextRange selection, bool shift,
                               std::optional<qint64> zoomStart, const QSet<qint64> &foldStarts);

} // namespace OutlineNewline
} // namespace velto
