#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <optional>

// With the inline tag style "keywords", a tag typed as "#name" leaves the
// text when the writer types the character that ends it, and becomes a
// keyword of the document.
namespace velto::KeywordTagCommit {

struct Cut {
    TextRange range; // the tag, and the space typed after it
    QString name;    // as typed
};

// The cut to make after a character was typed, with the caret at
// `caret` (an empty selection), or nothing.
std::optional<Cut> cutAfterTyping(const QString &text, qint64 caret, const QList<TextRange> &protectedRanges);

} // namespace velto::KeywordTagCommit
