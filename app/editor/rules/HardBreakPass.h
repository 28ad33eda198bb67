#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/editor/MarkupScanner.h"

#include <QList>
#include <QString>
#include <optional>

// Concealment of hard-break backslashes. The caret moves far more often than
// the text changes, so each pass recomputes only the paragraphs around the
// old and new selection and remembers enough to know when the whole text
// must be recomputed (first pass, a new reveal mode, a code fence nearby).
namespace velto::HardBreakPass {

struct State {
    bool enabled = false;
    std::optional<MarkupScanner::Reveal> lastReveal;
    std::optional<TextRange> lastSelection;
    std::optional<qint64> lastTextLength;
    bool lastParagraphHadFence = false;
    int count = 0; // above 0 while some window holds concealed breaks

    friend bool operator==(const State &, const State &) = default;
};

// A window whose concealed backslashes changed, with its new ones.
struct Change {
    TextRange window;
    QList<TextRange> concealed;
};

struct Result {
    State state;
    QList<Change> changes;
    // Concealment was turned off: every mark goes, the whole text relays out.
    bool clearAll = false;
    // The windows the pass recomputed (for tests and measurements).
    QList<TextRange> windows;
};

// One pass. `marks` are the backslashes concealed now (sorted), `literalCode`
// the code ranges (sorted), where nothing is concealed.
Result run(const State &state, const QString &text, TextRange selection, MarkupScanner::Reveal reveal, bool enabled,
           const QList<TextRange> &marks, const QList<TextRange> &literalCode);

// Appends the paragraph of [location, location + length) and its neighbours.
void addParagraphWindow(qint64 location, qint64 length, const QString &text, QList<TextRange> &windows);

// The marks after applying the changes of a pass.
QList<TextRange> applyChanges(const QList<TextRange> &marks, const QList<Change> &changes);

} // namespace velto::HardBreakPass
