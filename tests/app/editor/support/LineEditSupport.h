#pragma once

#include "app/editor/keys/LineOperations.h"

#include <optional>
#include <utility>

namespace velto::test {

// An edit applied to a text: the new text and the selection after it (the
// text unchanged and no selection when there is no edit).
inline std::pair<QString, TextRange> applied(const QString &text, const std::optional<LineOperations::LineEdit> &edit)
{
    if (!edit)
        return {text, TextRange()};
    return {QString(text).replace(edit->range.location, edit->range.length, edit->replacement), edit->selection};
}

} // namespace velto::test
