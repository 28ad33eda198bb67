/*
 * Gives account errors the sentence the user reads: HTTP and network errors carry their own text,
 * the other kinds have fixed translated ones.
 */
#include "VeltoCore/cloud/CloudAccountError.h"

#include <QCoreApplication>

namespace velto {

QString CloudAccountError::description() const
{
    switch (kind) {
    case Kind::http:
    case Kind::network: return message;
    case Kind::signedOut: return QCoreApplication::translate("CloudAccountError", "Sign in to Velto Cloud first.");
    case Kind::malformed: return QCoreApplication::translate("CloudAccountError", "The server's answer couldn't be read.");
    case Kind::malformedKeyBox: return QCoreApplication::translate("CloudAccountError", "The recovery key box couldn't be read.");
    }
    // The switch names every kind and has no default, so compilers can warn when a new kind lacks
    // a sentence.
    return message;
}

QString CloudAccountError::httpFallbackMessage(qint64 status)
{
    return QCoreApplication::translate("CloudAccountError", "The server answered HTTP %1.").arg(status);
}

} // namespace velto
