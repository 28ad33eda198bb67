#pragma once

#include <QString>

// Where the caret goes in a document the editor shows for the first time:
// past its front matter and its opening heading, at the start of the text
// that follows (or at the end of a document that holds only the heading),
// so typing never lands before "# Heading" and breaks the heading line.
namespace velto::OpeningCaret {

qsizetype position(const QString &text);

} // namespace velto::OpeningCaret
