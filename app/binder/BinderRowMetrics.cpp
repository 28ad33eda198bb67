/*
 * Turns two setting strings into a density and a text size, from which the row measurements are
 * worked out on demand. In the switches, comfortable and medium break out to the value after the
 * switch.
 */
#include "app/binder/BinderRowMetrics.h"

#include <algorithm>

namespace velto {

BinderRowMetrics BinderRowMetrics::fromSettings(const QString &density, const QString &textSize)
{
    BinderRowMetrics metrics;
    if (density == u"compact")
        metrics.density = Density::compact;
    else if (density == u"standard")
        metrics.density = Density::standard;
    // Kept apart from the density because an unknown string also ends up comfortable; this stays
    // false for it, so dropReach() answers 0 instead of 6.
    metrics.literallyComfortable = density == u"comfortable";
    if (textSize == u"small")
        metrics.textSize = TextSize::small;
    else if (textSize == u"large")
        metrics.textSize = TextSize::large;
    else if (textSize == u"xlarge")
        metrics.textSize = TextSize::xlarge;
    return metrics;
}

int BinderRowMetrics::fontSize() const
{
    switch (textSize) {
    case TextSize::small:
        return 12;
    case TextSize::large:
        return 15;
    case TextSize::xlarge:
        return 17;
    case TextSize::medium:
        break;
    }
    return 13;
}

std::optional<int> BinderRowMetrics::fixedRowHeight() const
{
    // A small text size does not make rows lower than at medium.
    const int extra = std::max(0, fontSize() - 13);
    // Large text is 15, so extra is 2 and the heights are 21 and 25. Small text would give -1,
    // which the clamp turns into 0.
    switch (density) {
    case Density::compact:
        return 19 + extra;
    case Density::standard:
        return 23 + extra;
    case Density::comfortable:
        break;
    }
    return std::nullopt;
}

int BinderRowMetrics::minimumRowHeight() const
{
    switch (density) {
    case Density::compact:
        return 16;
    case Density::standard:
        return 20;
    case Density::comfortable:
        break;
    }
    return 24;
}

std::optional<QMargins> BinderRowMetrics::rowInsets() const
{
    // QMargins is (left, top, right, bottom).
    switch (density) {
    case Density::compact:
        return QMargins(6, 0, 6, 0);
    case Density::standard:
        return QMargins(7, 1, 6, 1);
    case Density::comfortable:
        break;
    }
    return std::nullopt;
}

int BinderRowMetrics::indentStep() const
{
    switch (density) {
    case Density::compact:
        return 10;
    case Density::standard:
        return 12;
    case Density::comfortable:
        break;
    }
    return 14;
}

int BinderRowMetrics::dropReach() const
{
    return literallyComfortable ? 6 : 0;
}

int BinderRowMetrics::rowHeight() const
{
    if (const std::optional<int> fixed = fixedRowHeight())
        return *fixed;
    // Reached for comfortable rows alone. Medium text gives 13 + 15 = 28 and small text 27, both
    // above the minimum of 24.
    return std::max(minimumRowHeight(), fontSize() + 15);
}

} // namespace velto
