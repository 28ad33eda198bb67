#pragma once

#include <QString>

// A Markdown manuscript of exactly `units` UTF-16 units, with what a writer
// uses: headings, emphasis, lists, tasks, links, citations, comments,
// tables, code blocks and hard breaks.
QString benchDocument(qsizetype units);

// A novelist's chapter of exactly `units` UTF-16 units: a heading, then
// paragraphs of prose of about `paragraphLength` characters each, with now
// and then an emphasis, a citation or a comment among their sentences.
QString benchLongParagraphs(qsizetype units, qsizetype paragraphLength = 474);
