/*
 * Takes the session token out of a server's Set-Cookie values and puts it into the Cookie header
 * of later requests. sessionToken runs its find through isUsableToken, while cookieHeader checks
 * nothing, so a token from elsewhere needs that test first.
 */
#include "VeltoCore/cloud/SessionCookie.h"

namespace velto::SessionCookie {

namespace {

QByteArray trimSpacesAndTabs(QByteArray piece)
{
    qsizetype start = 0;
    qsizetype end = piece.size();
    while (start < end && (piece[start] == ' ' || piece[start] == '\t'))
        ++start;
    while (end > start && (piece[end - 1] == ' ' || piece[end - 1] == '\t'))
        --end;
    return piece.mid(start, end - start);
}

} // namespace

std::optional<QString> sessionToken(const QList<QByteArray> &setCookieValues)
{
    const QByteArray prefix = QByteArray(cookieName) + '=';
    QByteArray folded = setCookieValues.join(',');
    // Line breaks become commas, so values folded either way come apart in the one split below; a
    // CR LF pair merely leaves an empty part, which is skipped.
    folded.replace('\n', ',');
    folded.replace('\r', ',');
    for (const QByteArray &part : folded.split(',')) {
        if (part.isEmpty())
            continue;
        for (const QByteArray &rawPiece : part.split(';')) {
            if (rawPiece.isEmpty())
                continue;
            const QByteArray piece = trimSpacesAndTabs(rawPiece);
            if (!piece.startsWith(prefix))
                continue;
            const QByteArray value = piece.mid(prefix.size());
            const QString token = QString::fromUtf8(value);
            // The first match decides even when it is unusable: "velto_session=; Path=/,
            // velto_session=abc" gives none, not "abc".
            if (!isUsableToken(token))
                return std::nullopt;
            return token;
        }
    }
    return std::nullopt;
}

bool isUsableToken(const QString &token)
{
    if (token.isEmpty())
        return false;
    for (const QChar c : token) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u';' || c == u',')
            return false;
    }
    return true;
}

QByteArray cookieHeader(const QString &token)
{
    return QByteArray(cookieName) + '=' + token.toUtf8();
}

} // namespace velto::SessionCookie
