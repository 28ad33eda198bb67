#include "VeltoCore/history/ContentHash.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

namespace velto::ContentHash {

QByteArray sha256(const QByteArray &bytes)
{
    // OpenSSL's digest uses the processor's SHA instructions: several times
    // faster than Qt's portable one on the manifest of a large binder, which
    // opening and every save digest whole.
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (EVP_Digest(bytes.constData(), size_t(bytes.size()), reinterpret_cast<unsigned char *>(digest.data()), &length,
                   EVP_sha256(), nullptr)
        != 1)
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    digest.truncate(qsizetype(length));
    return digest;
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
