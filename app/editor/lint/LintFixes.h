#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {
class Preferences;
}

// Clean-ups of Markdown source in one pass: heading spaces, doubled inner
// spaces, trailing blanks, runs of blank lines, and on request bullet
// markers, a heading ladder, paragraph wrapping and straight quotes. Front
// matter and fenced code are never touched; tables and indented code only
// lose trailing blanks. Each fix changes only what it names.
namespace velto::LintFixes {

struct Options {
    bool listMarkers = false;
    bool headingLadder = false;
    std::optional<int> wrapWidth;
    bool straightenQuotes = false;
};

// Preference keys.
inline constexpr auto listMarkersKey = "lintListMarkers";
inline constexpr auto headingLadderKey = "lintHeadingLadder";
inline constexpr auto wrapParagraphsKey = "lintWrapParagraphs";
inline constexpr auto straightenQuotesKey = "lintStraightenQuotes";
inline constexpr auto lineLengthLimitKey = "lineLengthLimit";

Options optionsFromPreferences(const Preferences &preferences);

// The whole pass; `wholeDocument` also handles front matter, the heading
// ladder and the start and end of the text.
QString lintMarkdown(const QString &text, bool isTypst, bool wholeDocument, const Options &options);
QString lintInlineFixes(const QString &line, bool isTypst, bool listMarkers, bool straightenQuotes);
QString trimTrailingBlanks(const QString &line);
bool isWrappableLine(const QString &line);
QStringList wrapParagraphLines(const QStringList &lines, int width);

} // namespace velto::LintFixes
