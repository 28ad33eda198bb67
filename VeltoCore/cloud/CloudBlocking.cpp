#include "VeltoCore/cloud/CloudBlocking.h"

#include <QThread>

namespace velto::CloudBlocking {

bool onNetworkThread()
{
    return QThread::currentThread() == CloudNetworkSession::networkThreadContext()->thread();
}

} // namespace velto::CloudBlocking
