#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <array>
#include <optional>

namespace velto {

// How many lines a text takes as WrappedText wraps it (at word boundaries,
// or inside a word wider than the line), told from the widths of its
// characters alone where they settle it: a text too wide for fewer lines
// than the most that are shown, or narrow enough for one. Laying a text out
// costs tens of microseconds, and a list of a thousand rows asks it of every
// row; with this only the texts that end near a line's end are laid out.
// Text of a script whose shaping joins or reorders characters, and any
// control or invisible character, is never told. Keeps its font's widths,
// and those of the font that sets a marked range apart (a match in bold).
class WrappedLineBounds {
public:
    explicit WrappedLineBounds(const QFont &font, const std::optional<QFont> &emphasis = std::nullopt);

    const QFont &font() const { return m_font; }
    const std::optional<QFont> &emphasis() const { return m_emphasis; }
    qreal lineSpacing() const { return m_metrics.lineSpacing(); }
    // The line count at `width`, at most `maximumLines`, with `emphasised`
    // (a range of `text`) set in the emphasis font; nullopt when only laying
    // the text out can tell.
    std::optional<int> lineCount(const QString &text, qreal width, int maximumLines,
                                 TextRange emphasised = TextRange::absent()) const;

private:
    // Latin letters and their accents precomposed, then the general
    // punctuation that has a width (dashes, quotes, the ellipsis).
    static constexpr char16_t punctuationFirst = 0x2010;
    static constexpr char16_t punctuationEnd = 0x205F;
    static constexpr int latinEnd = 0x0300;
    static constexpr int tableSize = latinEnd + (punctuationEnd - punctuationFirst);

    using Advances = std::array<qreal, tableSize>;

    static int slot(char16_t unit);
    static qreal advance(Advances &advances, const QFontMetricsF &metrics, int slot, char16_t unit);

    QFont m_font;
    QFontMetricsF m_metrics;
    std::optional<QFont> m_emphasis;
    std::optional<QFontMetricsF> m_emphasisMetrics;
    mutable Advances m_advances;
    mutable Advances m_emphasisAdvances;
};

} // namespace velto
