#pragma once

// Shared pieces of the highlighting rules (internal to the rules).

#include "VeltoCore/foundation/Regex.h"
#include "app/editor/rules/HighlightContext.h"

#include <QList>

namespace velto::MarkdownHighlighter::detail {

struct Rule {
    Regex regex;
    int group = 0;
    TextStyle style;
};

// Compiles a fixed pattern; a pattern that does not compile is a fault of
// the program.
Regex compile(const QString &pattern, int options = Regex::AnchorsMatchLines);

// The group a rule colours: min(number of groups, wanted).
TextRange groupRange(const RegexMatch &match, int group);

// Adds the rule's style over the chosen group of every match in `range`;
// `accept` (when given) may refuse a match.
void applyRule(StyleRuns &runs, const QString &text, TextRange range, const Rule &rule,
               const std::function<bool(TextRange)> &accept = {});
void applyRules(StyleRuns &runs, const QString &text, TextRange range, const QList<Rule> &rules);

// Font and colour shorthands.
FontSpec bodyFont(const Settings &settings, bool bold = false, bool italic = false);
FontSpec codeFont(const Settings &settings, bool bold = false, bool italic = false);
TextStyle foreground(Palette::Role role);
TextStyle fontStyle(const FontSpec &font);
TextStyle fontAndColor(const FontSpec &font, Palette::Role role);

// The passes of each kind of document (over `range` of `text`).
void applyMarkdownPasses(StyleRuns &runs, const QString &text, TextRange range, const Context &context);
void applyHeadingPass(StyleRuns &runs, const QString &text, TextRange range, const Context &context,
                      const QList<qint64> *markerStarts);
void applyLuaRules(StyleRuns &runs, const QString &text, TextRange range, const Settings &settings);
void applyTypstRules(StyleRuns &runs, const QString &text, TextRange range, const Settings &settings);
void styleCodeBlock(StyleRuns &runs, const QString &text, TextRange block, const Settings &settings);
void styleFrontMatter(StyleRuns &runs, const QString &text, TextRange frontMatter, const FontSpec &font,
                      bool metadataDocument);

} // namespace velto::MarkdownHighlighter::detail
