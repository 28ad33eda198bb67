#pragma once

#include "app/shell/LaunchRequest.h"

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace velto {

// One running program per user session and display: the first launch
// listens on a local socket in the user's private runtime folder, named
// after the display it shows its windows on; a later launch on the same
// display hands its request to it and ends, so one project is never open
// in two processes. A launch on another display (a second X server, a
// nested Wayland session) runs on its own, so its windows open where the
// writer is.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Primary, // this process is the running instance now
        Handed,  // the running instance took the request
        Failed,  // an instance runs but did not take the request
    };

    static constexpr qint64 maximumRequestBytes = 1024 * 1024;

    // The socket in the user's runtime folder (created private by Qt) for
    // the display this process shows its windows on.
    static QString defaultSocketPath();
    // The socket's file name for a display: the Wayland socket's name when
    // there is one, else the X display ("" for neither).
    static QString socketName(const QString &waylandDisplay, const QString &x11Display);

    explicit SingleInstance(QString socketPath = defaultSocketPath(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the running instance, or hands `request` to the one that
    // runs. Launches that start together are told apart by a lock file.
    Role claim(const LaunchRequest &request, int timeoutMs = 3000);

signals:
    // A later launch asked for this (main thread).
    void requestReceived(const LaunchRequest &request);

private:
    bool handOver(const LaunchRequest &request, int timeoutMs, bool *connected);
    bool listen();
    void accept();

    QString m_socketPath;
    QLocalServer *m_server = nullptr;
};

} // namespace velto
