#pragma once

class QThread;

// The process's one thread for network clients. Sockets and requests are
// bound to the thread that made them, so every client that talks to the
// cloud service lives there and reaches its owner with queued calls. The
// thread starts on first use and is ended when the application object is
// destroyed (after the routines that clients added later with
// qAddPostRoutine, so they can still close what is open there).
namespace velto::NetworkThread {

QThread *instance();

} // namespace velto::NetworkThread
