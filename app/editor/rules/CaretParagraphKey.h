#pragma once

#include <QString>

namespace velto {

// A short form of the caret's paragraph without its markup, by which the
// preview finds the paragraph: line-start marker, emphasis and code marks
// removed, white space folded, at most 50 characters cut at a space.
QString caretParagraphKey(const QString &text, qint64 location);

} // namespace velto
