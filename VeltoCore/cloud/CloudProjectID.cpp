/*
 * Checks that an identifier can stand as one path segment, and percent-encodes one for a route.
 */
#include "VeltoCore/cloud/CloudProjectID.h"

#include <QUrl>

namespace velto::CloudProjectID {

bool isSafe(QStringView id)
{
    // Two dots are refused anywhere, so "a..b" fails too.
    if (id.isEmpty() || id.size() > maximumLength || id == u"." || id.contains(u".."))
        return false;
    for (const QChar c : id) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString pathSegment(const QString &id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace velto::CloudProjectID
