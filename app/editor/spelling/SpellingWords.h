#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <functional>

// Which stretches of a paragraph the spell checker looks at: words by the
// Unicode word rules, without what is not prose (addresses, citation keys,
// tags, numbers, words with digits, wiki links' targets stay checked).
namespace velto::SpellingWords {

// The words of `text` to check, as ranges of it.
QList<TextRange> words(const QString &text);

// The misspelled words of `text` by `isCorrect`, leaving out ranges that
// `skip` refuses (code, hidden markup).
QList<TextRange> misspelled(const QString &text, const std::function<bool(const QString &)> &isCorrect,
                            const std::function<bool(TextRange)> &skip = {});

} // namespace velto::SpellingWords
