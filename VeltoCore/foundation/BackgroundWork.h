#pragma once

#include <functional>

class QThreadPool;

// The pools the program's own long work runs on, apart from Qt's global
// pool. Qt's raster engine splits a large fill or image conversion over the
// global pool and the window's thread waits for the pieces: with our tasks
// filling that pool, a repaint waited for them and held the window for a
// quarter of a second and more.
//
// Work that keeps a processor busy (reading and hashing the manifest,
// folding merge records, indexing and counting a large binder, reading a
// stack's files) runs on the background pool, as many threads as the
// machine has processors. Work that mostly waits for another program, the
// network or a file still being downloaded runs on the waiting pool, so a
// pandoc run of minutes or a slow server never holds up the binder's
// passes on a machine of two processors.
namespace velto::BackgroundWork {

// Named "velto-background", a child of the application while there is one.
QThreadPool &pool();
void start(std::function<void()> work);

// Named "velto-waiting", likewise.
QThreadPool &waitingPool();
void startWaiting(std::function<void()> work);

// Work the writer waits for, watching its progress (a replace across the
// project, and its undo): it runs at the window's own share of the
// processors. Behind the window it also ran behind every other program of
// a busy machine, and took several times as long as the same writes made by
// a command; its threads mostly wait for the disk. Named
// "velto-waited-for", likewise. A thread starts with the niceness of the
// thread that made it: start such work from the window's thread.
QThreadPool &waitedForPool();
void startWaitedFor(std::function<void()> work);

// Every task started so far on any of the pools has run (tests, teardown).
bool waitForDone(int msecs = -1);

// Lets the calling thread run behind the window's: when the program's work
// fills every processor (a large project opening), the window's thread
// still gets its turns at once. Only the scheduler's share changes, so the
// work runs at full speed whenever a processor is free. Once per thread;
// the pools' tasks and the parallel loops' helpers call it.
void runBehindTheWindow();
// Marks the calling thread as doing work the writer waits for: it stays
// where it is when asked to run behind the window, and the parallel loops'
// helpers it starts keep its share. A thread already behind the window is
// not brought forward (that takes a privilege).
void runBesideTheWindow();
bool runsBesideTheWindow();
// For a helper thread another one started: beside the window when that one
// ran beside it (`starterBeside`, what runsBesideTheWindow() said there),
// else behind it.
void runAsHelper(bool starterBeside);

} // namespace velto::BackgroundWork
