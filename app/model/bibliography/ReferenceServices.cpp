/*
 * Builds the set of service addresses from stored preferences and derives full base addresses from
 * it. The fields start with their defaults, and an address or port preference replaces one only
 * after it passes a check, so an unusable setting leaves the default in force. The Zotero and
 * style addresses are computed on each call and so follow the fields.
 */
#include "app/model/bibliography/ReferenceServices.h"

#include "app/model/core/Preferences.h"

namespace velto {

namespace {

// A web address the writer set, when it is one: http or https with a host.
std::optional<QUrl> webAddress(const Preferences &preferences, const char *key)
{
    const QString text = preferences.stringValue(QString::fromLatin1(key)).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Even strict parsing accepts "example" as a relative address, so the scheme and host are
    // tested as well.
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        return std::nullopt;
    return url;
}

QUrl withTrailingSlash(QUrl url)
{
    if (!url.path().endsWith(u'/'))
        url.setPath(url.path() + u'/');
    return url;
}

} // namespace

ReferenceServices ReferenceServices::fromPreferences(const Preferences &preferences)
{
    ReferenceServices services;
    if (const auto crossref = webAddress(preferences, crossrefAddressKey))
        services.crossrefBase = withTrailingSlash(*crossref);
    services.crossrefContact = preferences.stringValue(QString::fromLatin1(crossrefContactKey)).trimmed();
    if (const auto resolver = webAddress(preferences, doiResolverAddressKey))
        services.doiResolverBase = *resolver;
    if (const auto styles = webAddress(preferences, cslRepositoryAddressKey))
        services.cslRepositoryHost = *styles;
    // The range is tested on the 64-bit value before narrowing: 4294967297 is refused, though cut
    // to 32 bits it would read as port 1.
    const qint64 port = preferences.integerValue(QString::fromLatin1(zoteroPortKey), services.zoteroPort);
    if (port > 0 && port < 65536)
        services.zoteroPort = int(port);
    return services;
}

QUrl ReferenceServices::zoteroBase() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(zoteroPort);
    return url;
}

QUrl ReferenceServices::cslRepositoryBase() const
{
    QUrl url = cslRepositoryHost;
    QString path = url.path();
    // "/mirror//" becomes "/mirror", so the joined path has one slash there.
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + QStringLiteral("/citation-style-language/styles/master/"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QString ReferenceServices::doiResolverHost() const { return doiResolverBase.host(); }

} // namespace velto
