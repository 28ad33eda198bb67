#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>

namespace velto {

enum class FocusMode;

// Focus mode: the paragraph or sentence that holds the caret stays bright,
// the rest of the text is dimmed. Pure range arithmetic; painting is the
// overlay's.
namespace FocusDimming {

// The focus around `caret` (clamped to the text): with `paragraph`, the
// caret's paragraph with its line feed; with `sentence`, the first sentence of
// that paragraph that holds the caret or ends right at it (the paragraph when
// none does). With `off`, the whole text.
TextRange focusRange(const QString &text, qint64 caret, FocusMode mode);

// What lies outside `focus`: before it and after it, empty parts left out.
QList<TextRange> dimmedRanges(qint64 textLength, TextRange focus);

// `focus` carried through an edit at `from` that removed `removed` units
// and put `added` in their place: text inserted in it or taken out of it
// grows or shrinks it, an edit before it moves it.
TextRange afterEdit(TextRange focus, qint64 from, qint64 removed, qint64 added);

} // namespace FocusDimming

} // namespace velto
