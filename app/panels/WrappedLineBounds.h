#pragma once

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
// control or invisible character, is never told. Keeps its font's widths.
class WrappedLineBounds {
public:
    explicit WrappedLineBounds(const QFont &font);

    const QFont &font() const { return m_font; }
    qreal lineSpacing() const { return m_metrics.lineSpacing(); }
    // The line count at `width`, at most `maximumLines`; nullopt when only
    // laying the text out can tell.
    std::optional<int> lineCount(const QString &text, qreal width, int maximumLines) const;

private:
    // Latin letters and their accents precomposed, then the general
    // punctuation that has a width (dashes, quotes, the ellipsis).
    static constexpr char16_t punctuationFirst = 0x2010;
    static constexpr char16_t punctuationEnd = 0x205F;
    static constexpr int latinEnd = 0x0300;
    static constexpr int tableSize = latinEnd + (punctuationEnd - punctuationFirst);

    static int slot(char16_t unit);
    qreal advance(int slot, char16_t unit) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    mutable std::array<qreal, tableSize> m_advances;
};

} // namespace velto
