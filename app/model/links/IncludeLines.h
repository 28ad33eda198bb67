#pragma once

#include <QString>

namespace velto::IncludeLines {

// Replaces every line that holds nothing but "/path/inside/project.md"
// (or .txt, .csv) by that file's text, for compile and preview. Markdown and
// text files have their own include lines expanded in turn (paths always
// from the project folder), down to five levels; CSV files become a pipe
// table. A line whose file cannot be read, is not valid UTF-8 or resolves
// outside the project folder (through ".." or a link) stays as it is.
// Callers pass depth 0; without a project folder the text comes back as is.
QString expandIncludes(const QString &projectFolder, const QString &text, int depth = 0);

// A Markdown pipe table of comma-separated text: the first row is the
// header; no quoting, no padding of short rows; empty when there are no rows.
QString csvMarkdownTable(const QString &text);

} // namespace velto::IncludeLines
