#pragma once

#include <QString>
#include <QStringView>

// Whether one line (without its terminator) is a rule line of a Markdown
// table. The highlighter, the table handling and the table editor share
// these, so they agree on what a delimiter or rule line is. Lines are
// trimmed of spaces and tabs only; characters are grapheme clusters, so a
// combining mark on a hyphen makes it no hyphen.
namespace velto::TableLines {

// The delimiter row under a pipe table's header: "|", "-", ":", blanks.
bool isPipeTableDelimiterRow(QStringView line);
// The rule under a grid table's header: "+", "=", ":", blanks.
bool isGridTableHeaderRule(QStringView line);
// Any rule line of a grid table ("+---+", "+===+"); no "|".
bool isGridTableRuleLine(QStringView line);
// Starts with `first`, contains `required`, and has only `allowed` characters.
bool lineMatchesRulePattern(QStringView line, QChar first, QChar required, QStringView allowed);

} // namespace velto::TableLines
