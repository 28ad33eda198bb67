/*
 * Applies a list of edits to a text within its own buffer and can still show the text as it was
 * before. apply() stores the removed pieces and the edits; old() joins those pieces with the kept
 * parts of the new text, so no full second copy is held. Edit positions refer to the old text, and
 * the running `shift` converts them to positions in the new one.
 */
#include "VeltoCore/mcp/EditedText.h"

#include <algorithm>
#include <cstring>

namespace velto {

EditedText::EditedText(QString text) : m_text(std::move(text)), m_oldSize(m_text.size()) {}

bool EditedText::apply(QList<Edit> edits)
{
    // Edits can be applied once, because the stored ones describe a single step from old to new.
    if (!m_edits.isEmpty())
        return false;
    qsizetype previousEnd = 0;
    qsizetype growth = 0;
    for (const Edit &edit : edits) {
        // Edits must be in order and may touch but not overlap. All are checked before anything
        // changes, so a refusal leaves the text as it was.
        if (edit.at < previousEnd || edit.removed < 0 || edit.at + edit.removed > m_oldSize)
            return false;
        previousEnd = edit.at + edit.removed;
        growth += edit.inserted.size() - edit.removed;
    }

    m_removed.clear();
    for (const Edit &edit : edits)
        m_removed.append(m_text.mid(edit.at, edit.removed));

    // The kept stretches between the edits, each with where it goes. Those
    // moving left are moved first, left to right, then those moving right,
    // right to left: no stretch is overwritten before it has moved.
    struct Stretch {
        qsizetype from;
        qsizetype length;
        qsizetype to;
    };
    QList<Stretch> stretches;
    qsizetype oldAt = 0;
    qsizetype shift = 0;
    for (const Edit &edit : edits) {
        // For "abcdef" with "b" replaced by "XY" and "ef" removed, "a" stays, "cd" moves from 2 to
        // 3, and the result is "aXYcd".
        stretches.append({oldAt, edit.at - oldAt, oldAt + shift});
        shift += edit.inserted.size() - edit.removed;
        oldAt = edit.at + edit.removed;
    }
    stretches.append({oldAt, m_oldSize - oldAt, oldAt + shift});

    // Growing has to come before the moves, which need the room, and shrinking after them, or the
    // tail would be cut off before it moved.
    if (growth > 0)
        m_text.resize(m_oldSize + growth);
    QChar *data = m_text.data();
    auto move = [data](const Stretch &s) {
        if (s.length > 0 && s.from != s.to)
            std::memmove(data + s.to, data + s.from, size_t(s.length) * sizeof(QChar));
    };
    for (const Stretch &s : std::as_const(stretches)) {
        if (s.to < s.from)
            move(s);
    }
    for (auto it = stretches.crbegin(); it != stretches.crend(); ++it) {
        if (it->to > it->from)
            move(*it);
    }
    shift = 0;
    for (const Edit &edit : edits) {
        if (!edit.inserted.isEmpty())
            std::memcpy(data + edit.at + shift, edit.inserted.constData(), size_t(edit.inserted.size()) * sizeof(QChar));
        shift += edit.inserted.size() - edit.removed;
    }
    if (growth < 0)
        m_text.truncate(m_oldSize + growth);
    m_edits = std::move(edits);
    return true;
}

TextRange EditedText::changedRange() const
{
    if (m_edits.isEmpty())
        return TextRange(0, 0);
    qsizetype shift = 0;
    for (qsizetype i = 0; i + 1 < m_edits.size(); ++i)
        shift += m_edits[i].inserted.size() - m_edits[i].removed;
    const Edit &last = m_edits.back();
    // The range is in the new text. In the example above it runs from 1 to 5, covering "XYcd".
    return TextRange::fromBounds(m_edits.front().at, last.at + shift + last.inserted.size());
}

// The views point into this object's buffers and are valid only while those stay unchanged.
// Inserted text is never included. For the whole old range of the example the pieces are "a", "b",
// "cd" and "ef".
QList<QStringView> EditedText::old(TextRange range) const
{
    QList<QStringView> pieces;
    const QStringView now(m_text);
    qsizetype at = range.location;
    const qsizetype end = range.end();
    qsizetype shift = 0;
    for (qsizetype i = 0; i < m_edits.size() && at < end; ++i) {
        const Edit &edit = m_edits[i];
        // Kept text before this edit.
        if (at < edit.at) {
            const qsizetype stop = std::min(end, edit.at);
            pieces.append(now.sliced(at + shift, stop - at));
            at = stop;
        }
        // What the edit removed.
        if (at < end && at < edit.at + edit.removed) {
            const qsizetype stop = std::min(end, edit.at + edit.removed);
            pieces.append(QStringView(m_removed[i]).sliced(at - edit.at, stop - at));
            at = stop;
        }
        shift += edit.inserted.size() - edit.removed;
    }
    if (at < end)
        pieces.append(now.sliced(at + shift, end - at));
    return pieces;
}

QList<QStringView> EditedText::oldPieces(const QList<TextRange> &ranges) const
{
    QList<QStringView> pieces;
    pieces.reserve(ranges.size());
    for (const TextRange &range : ranges)
        pieces.append(old(range));
    return pieces;
}

QString EditedText::oldCopy() const
{
    QString copy;
    copy.reserve(m_oldSize);
    for (const QStringView piece : old())
        copy.append(piece);
    return copy;
}

QList<TextRange> EditedText::rangesIn(const QList<QStringView> &slices, const QString &text)
{
    QList<TextRange> ranges;
    ranges.reserve(slices.size());
    for (const QStringView slice : slices) {
        // Slices must view the buffer of `text` itself, since the position is a pointer
        // difference. Empty ones are dropped, so the result can be shorter than the input.
        if (!slice.isEmpty())
            ranges.append(TextRange(slice.data() - text.constData(), slice.size()));
    }
    return ranges;
}

} // namespace velto
