#include "VeltoCore/foundation/NetworkThread.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include <openssl/crypto.h>

namespace velto::NetworkThread {

namespace {

QThread *networkThread = nullptr;
QMutex networkThreadMutex;

void endNetworkThread()
{
    QMutexLocker lock(&networkThreadMutex);
    if (!networkThread)
        return;
    networkThread->quit();
    networkThread->wait();
    delete networkThread;
    networkThread = nullptr;
}

} // namespace

QThread *instance()
{
    QMutexLocker lock(&networkThreadMutex);
    if (!networkThread) {
        networkThread = new QThread;
        networkThread->setObjectName(QStringLiteral("network"));
        // The crypto library keeps per-thread state (its random generators
        // among it): release it as the thread ends, on the thread itself.
        QObject::connect(networkThread, &QThread::finished, networkThread, [] { OPENSSL_thread_stop(); },
                         Qt::DirectConnection);
        networkThread->start();
        // Ended as the application object goes: routines added later (the
        // clients', which close what they have open there) run before it.
        qAddPostRoutine(&endNetworkThread);
    }
    return networkThread;
}

} // namespace velto::NetworkThread
