#include "VeltoCore/cloud/CloudAccountError.h"

namespace velto {

QString CloudAccountError::description() const
{
    switch (kind) {
    case Kind::http:
    case Kind::network: return message;
    case Kind::signedOut: return QStringLiteral("Sign in to Velto Cloud first.");
    case Kind::malformed: return QStringLiteral("The server's answer couldn't be read.");
    case Kind::malformedKeyBox: return QStringLiteral("The recovery key box couldn't be read.");
    }
    return message;
}

QString CloudAccountError::httpFallbackMessage(qint64 status)
{
    return QStringLiteral("The server answered HTTP %1.").arg(status);
}

} // namespace velto
