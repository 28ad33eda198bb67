#include "app/panels/WrappedLineBounds.h"

#include <algorithm>

namespace velto {

namespace {

// A laid-out line is not quite the sum of its characters' widths: kerning
// pulls pairs together, and a ligature is narrower than its letters. Latin
// prose moves by well under one per cent; the margin keeps clear of that.
constexpr qreal widthTolerance = 0.05;
constexpr qreal widthSlack = 2;

bool isBreakableSpace(char16_t unit) { return unit == u' ' || unit == 0x00A0; }

} // namespace

WrappedLineBounds::WrappedLineBounds(const QFont &font, const std::optional<QFont> &emphasis)
    : m_font(font), m_metrics(font), m_emphasis(emphasis)
{
    if (m_emphasis)
        m_emphasisMetrics.emplace(*m_emphasis);
    m_advances.fill(-1);
    m_emphasisAdvances.fill(-1);
}

int WrappedLineBounds::slot(char16_t unit)
{
    // Controls, the soft hyphen (a break that shows a hyphen) and combining
    // marks lay out otherwise than their widths add up.
    if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || unit == 0x00AD)
        return -1;
    if (unit < latinEnd)
        return unit;
    // Without the invisible controls (U+2028 to U+202E: separators and
    // direction marks).
    if (unit >= punctuationFirst && unit < punctuationEnd && (unit < 0x2028 || unit > 0x202E))
        return latinEnd + (unit - punctuationFirst);
    return -1;
}

qreal WrappedLineBounds::advance(Advances &advances, const QFontMetricsF &metrics, int slot, char16_t unit)
{
    qreal &width = advances[std::size_t(slot)];
    if (width < 0)
        width = metrics.horizontalAdvance(QChar(unit));
    return width;
}

std::optional<int> WrappedLineBounds::lineCount(const QString &text, qreal width, int maximumLines,
                                                TextRange emphasised) const
{
    if (text.isEmpty() || width <= 0 || maximumLines < 1)
        return 0;
    if (maximumLines == 1)
        return 1;
    qreal total = 0;
    qreal widest = 0;
    qreal spaces = 0;
    qreal widestSpaces = 0;
    // Without an emphasis font a marked range keeps the text's own.
    const bool marked = m_emphasisMetrics && !emphasised.isAbsent() && emphasised.length > 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text.at(index).unicode();
        const int at = slot(unit);
        if (at < 0)
            return std::nullopt;
        const qreal advance = marked && emphasised.contains(index)
                                  ? this->advance(m_emphasisAdvances, *m_emphasisMetrics, at, unit)
                                  : this->advance(m_advances, m_metrics, at, unit);
        total += advance;
        widest = std::max(widest, advance);
        if (isBreakableSpace(unit)) {
            spaces += advance;
            widestSpaces = std::max(widestSpaces, spaces);
        } else {
            spaces = 0;
        }
    }
    // A line narrower than a few characters breaks inside them.
    if (widest * 4 > width)
        return std::nullopt;
    if (total * (1 + widthTolerance) + widthSlack <= width)
        return 1;
    // Fewer lines would hold all but the spaces left hanging at their ends,
    // one run at most per line: wider than that, the text fills every line.
    const int fewer = maximumLines - 1;
    if ((total - fewer * widestSpaces) * (1 - widthTolerance) - widthSlack > fewer * width)
        return maximumLines;
    return std::nullopt;
}

} // namespace velto
