#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/review/TrackedMarks.h"

#include <QList>
#include <QString>
#include <optional>

// The editor's buffer as the writer's text reads with its suggestions: the
// stretches marked as tracked deletions left out, insertions kept. Copy
// gives it and Find searches it, so a replacement ("stand" struck, "remains"
// inserted) reads "remains", never "standremains". Ranges of this text map
// back to the buffer.
namespace velto::ShownText {

struct Text {
    QString text;
    // The buffer's deleted stretches, sorted: what `text` leaves out.
    QList<TextRange> removed;
};

// The text of `range` of the buffer (all of it by default) without the
// deletions among `marks`, nor the stretches of `hidden` (sorted; the
// review markup the editor hides: comments, highlight marks); `removed`
// in buffer offsets.
Text of(const QString &buffer, const QList<TrackedMarks::Mark> &marks, std::optional<TextRange> range = std::nullopt,
        const QList<TextRange> &hidden = {});

// The buffer range of a range of the shown text (of the whole buffer): a
// deletion inside it is inside the result, one just before or after stays
// outside.
TextRange bufferRange(const Text &shown, TextRange range);

} // namespace velto::ShownText
