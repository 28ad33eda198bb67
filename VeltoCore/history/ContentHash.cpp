#include "VeltoCore/history/ContentHash.h"

#include <QCryptographicHash>

namespace velto::ContentHash {

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray sha256(const QString &text)
{
    return sha256(text.toUtf8());
}

QString hex(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex());
}

QString shortHex(const QByteArray &bytes)
{
    return hex(sha256(bytes).left(3));
}

} // namespace velto::ContentHash
