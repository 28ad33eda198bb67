#pragma once

#include <Qt>

// Whether a key press in the editor counts as the writer typing, which is
// what fades the toolbar and the bars around the text. A modifier pressed
// alone, or an Alt or Ctrl chord, is the writer reaching for a menu or a
// command, not writing.
namespace velto {

bool keyCountsAsTyping(int key, Qt::KeyboardModifiers modifiers);

} // namespace velto
