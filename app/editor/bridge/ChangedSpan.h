#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QtGlobal>
#include <optional>

namespace velto {

// The stretch of a text that changed since a moment, kept in the text's
// current positions as edits go on. Two buffers that agreed at that moment
// can differ only inside the stretches each of them changed since, so a
// comparison of what the text does not carry (the marks of tracked changes)
// reads that stretch, not the whole text. It starts out as the whole text:
// until a moment of agreement is known, anything may differ.
class ChangedSpan {
public:
    // Nothing changed since now.
    void reset() { *this = ChangedSpan(false); }
    // `removed` units at `from` were replaced by `added` (a change of
    // formats alone replaces a stretch by as many units).
    void edited(qint64 from, qint64 removed, qint64 added);
    // What changed, clipped to a text of `length` units; nullopt when
    // nothing did.
    std::optional<TextRange> within(qint64 length) const;
    // The stretch both changed, as one.
    static std::optional<TextRange> joined(const std::optional<TextRange> &a, const std::optional<TextRange> &b);

    ChangedSpan() = default;

private:
    explicit ChangedSpan(bool everything) : m_everything(everything) {}
    bool m_everything = true;
    // [m_from, m_to) in the current text, when m_any.
    bool m_any = false;
    qint64 m_from = 0;
    qint64 m_to = 0;
};

} // namespace velto
