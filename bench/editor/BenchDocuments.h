#pragma once

#include <QString>

// A Markdown manuscript of exactly `units` UTF-16 units, with what a writer
// uses: headings, emphasis, lists, tasks, links, citations, comments,
// tables, code blocks and hard breaks.
QString benchDocument(qsizetype units);
