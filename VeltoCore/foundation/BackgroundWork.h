#pragma once

#include <functional>

class QThreadPool;

// The pool the program's own long work runs on (reading and hashing the
// manifest, folding merge records, indexing and counting a large binder,
// reading a stack's files), apart from Qt's global pool. Qt's raster engine
// splits a large fill or image conversion over the global pool and the
// window's thread waits for the pieces: with our tasks filling that pool, a
// repaint waited for them and held the window for a quarter of a second
// and more.
namespace velto::BackgroundWork {

// Named "velto-background", a child of the application while there is one.
QThreadPool &pool();
void start(std::function<void()> work);
// Every task started so far has run (tests, teardown).
bool waitForDone(int msecs = -1);

} // namespace velto::BackgroundWork
