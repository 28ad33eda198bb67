#pragma once

namespace velto {

class WindowManager;

// What quitting does, however it is asked for (Quit, closing the last
// window, SIGTERM, the end of the desktop session): quitting is never
// refused; every open project is written to disk and backed up, and the
// background backups of windows closed earlier get a bounded wait.
namespace AppTermination {

constexpr int backgroundBackupWaitMs = 120 * 1000;
// A termination signal (a logout, a stop) leaves the program seconds: the
// backups get this long, the texts were written before them.
constexpr int signalledBackupWaitMs = 3000;

// Marks the window manager as terminating (the remembered projects stay for
// the next launch), then saves each open window's documents, manifest,
// statistics, revision marks and pending pushes, then runs each one's quit
// backup; finally waits for the background backups.
void flushForTermination(WindowManager &windows, int backupWaitMs = backgroundBackupWaitMs);

// The session manager asks the application to save before the session
// ends: every project is written to disk; nothing quits yet.
void commitData(WindowManager &windows);

} // namespace AppTermination

} // namespace velto
