#pragma once

#include <QStringView>

// The writer-facing word count: runs of non-space scalars, with every CJK
// ideograph or kana counting as a word of its own and CJK punctuation
// separating words.
namespace velto::WordCount {

qsizetype count(QStringView text);

} // namespace velto::WordCount
