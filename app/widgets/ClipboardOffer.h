#pragma once

#include <QClipboard>

namespace velto {

// Whether the clipboard (or, on X11, the selection) holds anything to
// paste. An empty one must never reach a text field: Qt's text control
// reads the first of its formats without asking whether there is one, and
// a paste from a clipboard nobody holds (after a restart, or once the
// program that copied has quit) would crash the program.
bool clipboardOffersData(QClipboard::Mode mode = QClipboard::Clipboard);

} // namespace velto
