/*
 * Finds the formulas and image lines in Markdown text with regular expressions and reads an
 * image's attribute block. Both finders drop the runs that the selection or the revealed paragraph
 * keeps as source, so their results change with the cursor as well as with the text. The functions
 * hold no state beyond their compiled patterns; width, label and caption work on the strings an
 * image line returns.
 */
#include "app/editor/math/MathRuns.h"

#include "VeltoCore/foundation/Regex.h"

#include <algorithm>

namespace velto::MathRuns {

namespace {

const Regex &displayPattern()
{
    // The body may span lines, unlike that of inline math, but cannot contain a dollar sign.
    static const Regex pattern(QStringLiteral(R"(\$\$[^$]+\$\$)"));
    return pattern;
}

const Regex &inlinePattern()
{
    // The blank rules keep prices from matching: in "$5 and $6" the second dollar follows a space,
    // so it cannot close a formula.
    static const Regex pattern(QStringLiteral(R"((?<![\\$])\$(?!\s)[^$\n]+(?<![\s\\])\$(?!\$))"));
    return pattern;
}

const Regex &imageLinePattern()
{
    // The groups are alt text, reference and attributes; a quoted title is accepted but not
    // captured. For ![Map](map.png "Title"){width=50%} they are "Map", "map.png" and "width=50%".
    static const Regex pattern(
        QStringLiteral(
            R"(^[ \t]*!\[([^\]\n]*)\]\(\s*<?([^)<>\s]+)>?(?:\s+"[^"\n]*")?\s*\)(?:\{([^}\n]*)\})?[ \t]*$)"),
        Regex::AnchorsMatchLines);
    return pattern;
}

} // namespace

bool showsAsSource(const QString &text, TextRange run, TextRange selection, MarkupScanner::Reveal reveal)
{
    // Without a selection nothing is being edited, so every run may be drawn.
    if (selection.isAbsent())
        return false;
    if (reveal == MarkupScanner::Reveal::paragraph) {
        const TextRange paragraph = MarkupScanner::editedParagraph(text, selection.location, selection.length);
        if (MarkupScanner::intersects(run, paragraph))
            return true;
    }
    return MarkupScanner::touches(selection.location, selection.length, run.location, run.length);
}

QList<Formula> formulas(const QString &text, TextRange selection, MarkupScanner::Reveal reveal)
{
    QList<Formula> found;
    QList<TextRange> seen;
    const auto collect = [&](const Regex &pattern, bool isDisplay) {
        const int delimiter = isDisplay ? 2 : 1;
        for (const RegexMatch &match : pattern.allMatches(text)) {
            const TextRange range = match.range();
            const bool overlaps = std::any_of(seen.cbegin(), seen.cend(),
                                              [&](const TextRange &other) { return other.intersects(range); });
            if (overlaps)
                continue;
            // Noted before the source check, so a display formula left open for editing still
            // keeps inline matches out of its range.
            seen.append(range);
            if (showsAsSource(text, range, selection, reveal))
                continue;
            // For "$$ x $$" the range is 7 long, so 3 characters are taken from offset 2 and
            // trimmed to "x".
            const QString tex = text.mid(range.location + delimiter, range.length - 2 * delimiter).trimmed();
            if (tex.isEmpty())
                continue;
            found.append({range, tex, isDisplay});
        }
    };
    collect(displayPattern(), true);
    collect(inlinePattern(), false);
    // Display and inline matches were collected one after the other; callers need them in text
    // order, and painting stops at the first run past the visible part.
    std::stable_sort(found.begin(), found.end(),
                     [](const Formula &a, const Formula &b) { return a.range.location < b.range.location; });
    return found;
}

QList<ImageLine> imageLines(const QString &text, TextRange selection, MarkupScanner::Reveal reveal)
{
    QList<ImageLine> found;
    for (const RegexMatch &match : imageLinePattern().allMatches(text)) {
        if (showsAsSource(text, match.range(), selection, reveal))
            continue;
        found.append({match.range(), match.captured(1), match.captured(2),
                      match.hasGroup(3) ? match.captured(3) : QString()});
    }
    return found;
}

std::optional<double> requestedWidth(const QString &attributes, double columnWidth)
{
    if (attributes.isEmpty())
        return std::nullopt;
    static const Regex pattern(QStringLiteral(R"(\bwidth\s*=\s*"?([0-9.]+)\s*(%|in|cm|mm|px|pt|em)?)"));
    const std::optional<RegexMatch> match = pattern.firstMatch(attributes);
    if (!match)
        return std::nullopt;
    bool ok = false;
    const double number = match->captured(1).toDouble(&ok);
    // The pattern lets through numbers such as "1.2.3"; they count as no width, and the caller
    // falls back to its own.
    if (!ok)
        return std::nullopt;
    // A bare number is taken as px, so "width=300" gives 225 by the factor below, the same scale
    // on which an inch is 72.
    const QString unit = match->hasGroup(2) ? match->captured(2) : QStringLiteral("px");
    // In a column of 600, "2%" is raised to 5% and gives 30. The other units are not limited here.
    if (unit == u"%")
        return columnWidth * std::clamp(number, 5.0, 100.0) / 100.0;
    if (unit == u"in")
        return number * 72;
    if (unit == u"cm")
        return number * 72 / 2.54;
    if (unit == u"mm")
        return number * 72 / 25.4;
    if (unit == u"pt")
        return number;
    if (unit == u"em")
        return number * 12;
    return number * 0.75;
}

std::optional<QString> label(const QString &attributes)
{
    if (attributes.isEmpty())
        return std::nullopt;
    static const Regex pattern(QStringLiteral(R"(#([A-Za-z][A-Za-z0-9_:.\-]*))"));
    const std::optional<RegexMatch> match = pattern.firstMatch(attributes);
    if (!match)
        return std::nullopt;
    return match->captured(1);
}

QString caption(const QString &altText, const std::optional<QString> &label)
{
    const QString alt = altText.trimmed();
    if (!label || label->isEmpty())
        return alt;
    const QString tag = u'[' + *label + u']';
    return alt.isEmpty() ? tag : tag + u' ' + alt;
}

} // namespace velto::MathRuns
