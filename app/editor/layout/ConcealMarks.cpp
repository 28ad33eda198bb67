#include "app/editor/layout/ConcealMarks.h"

#include <algorithm>

namespace velto {

QList<TextRange> ConcealMarks::hiddenIn(qint64 start, qint64 end) const
{
    QList<TextRange> hidden = ConcealRanges::rangesIn(concealed, start, end);
    hidden.append(ConcealRanges::rangesIn(outlineHidden, start, end));
    if (hardBreaksActive)
        hidden.append(ConcealRanges::rangesIn(hardBreaks, start, end));
    // The runs are sorted and apart: the one before `start` may reach into
    // it, and none after `end` does.
    const auto hideRest = [&](const auto &runs) {
        auto it = firstFrom(runs, start);
        if (it != runs.cbegin())
            --it;
        for (; it != runs.cend() && it->range.location < end; ++it)
            if (it->range.length > 1 && it->range.end() > start)
                hidden.append(TextRange::fromBounds(it->range.location + 1, it->range.end()));
    };
    hideRest(labels);
    hideRest(pictures);
    QList<TextRange> merged = ConcealRanges::normalized(hidden);
    for (TextRange &r : merged)
        r = TextRange::fromBounds(std::max(r.location, start), std::min(r.end(), end));
    merged.removeIf([](const TextRange &r) { return r.length <= 0; });
    return merged;
}

std::optional<TextRange> ConcealMarks::hiddenRunAt(qint64 position) const
{
    // Look a little around the position, so a run made of neighbouring
    // marks is seen whole.
    const QList<TextRange> around = hiddenIn(std::max<qint64>(0, position - 4096), position + 4096);
    for (const TextRange &r : around)
        if (r.contains(position))
            return r;
    return std::nullopt;
}

void ConcealMarks::shift(const ConcealRanges::Edit &edit)
{
    concealed = ConcealRanges::shiftMarks(concealed, edit);
    literalCode = ConcealRanges::shiftMarks(literalCode, edit);
    outlineHidden = ConcealRanges::shiftMarks(outlineHidden, edit);
    hardBreaks = ConcealRanges::shiftMarks(hardBreaks, edit);
    // A label or picture run belongs to its whole text: an edit inside one
    // drops it until the next pass.
    const qint64 removedEnd = edit.location + edit.replacedLength;
    const auto shiftRun = [&](TextRange &range) {
        if (range.end() <= edit.location)
            return true;
        if (range.location >= removedEnd) {
            range.location += edit.delta();
            return true;
        }
        return false;
    };
    QList<ConcealRanges::LabelRun> keptLabels;
    for (ConcealRanges::LabelRun run : std::as_const(labels))
        if (shiftRun(run.range))
            keptLabels.append(run);
    labels = keptLabels;
    QList<PictureRun> keptPictures;
    for (PictureRun picture : std::as_const(pictures))
        if (shiftRun(picture.range))
            keptPictures.append(picture);
    pictures = keptPictures;
}

} // namespace velto
