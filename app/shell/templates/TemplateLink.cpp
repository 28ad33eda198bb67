/*
 * Reads template links: recognises them by scheme and host, takes the download address out of the
 * "url" query value, and makes a project name from the "title" value. The address is returned only
 * when it passes the tests against the given service; an unusable title is replaced by the
 * fallback name.
 */
#include "app/shell/templates/TemplateLink.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace velto::TemplateLink {

namespace {

QString str(const char16_t *text) { return QString::fromUtf16(text); }

// The first of several equal keys wins. A key without a value gives an empty string rather than
// none, so callers test for both.
std::optional<QString> firstQueryValue(const QUrl &url, const QString &name)
{
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

bool isAllowedHost(const QString &hostName, const Service &service)
{
    const QString lower = hostName.toLower();
    // The added dot keeps the match to true subdomains: with the domain "b.c", "a.b.c" passes and
    // "xb.c" does not. An empty domain leaves only the exact host.
    return lower == service.host.toLower()
           || (!service.domain.isEmpty() && lower.endsWith(u'.' + service.domain.toLower()));
}

// Control characters and line or paragraph separators never belong in a
// file name; each becomes a space, so words stay apart.
QString withoutControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const QChar::Category category = c.category();
        const bool control = category == QChar::Other_Control || category == QChar::Separator_Line
                             || category == QChar::Separator_Paragraph;
        out += control ? QChar(u' ') : c;
    }
    return out;
}

} // namespace

bool isTemplateLink(const QUrl &url)
{
    return url.scheme().toLower() == str(scheme) && url.host().toLower() == str(host);
}

std::optional<QUrl> downloadURL(const QUrl &link, const Service &service)
{
    static const Regex downloadPath(QStringLiteral("/api/p/[A-Za-z0-9_-]+/download$"));
    if (!link.hasQuery())
        return std::nullopt;
    const std::optional<QString> value = firstQueryValue(link, QStringLiteral("url"));
    if (!value || value->isEmpty())
        return std::nullopt;
    // Strict mode rejects a malformed address, where Qt's default mode would try to repair it.
    const QUrl download(*value, QUrl::StrictMode);
    if (!download.isValid() || !service.schemes.contains(download.scheme().toLower()))
        return std::nullopt;
    if (!isAllowedHost(download.host(), service) || !download.userInfo().isEmpty())
        return std::nullopt;
    if (!downloadPath.contains(download.path()))
        return std::nullopt;
    return download;
}

QString projectName(const QUrl &link)
{
    const std::optional<QString> title = firstQueryValue(link, QStringLiteral("title"));
    if (!title || title->isEmpty())
        return str(fallbackName);
    // Control characters become spaces before the trimming, so a title of nothing but line breaks
    // ends up empty and gets the fallback name.
    QString name = withoutControls(*title);
    // A slash would split the name into folders; "Notes/Part 1: Draft" becomes "Notes-Part 1-
    // Draft".
    name.replace(u'/', u'-').replace(u':', u'-');
    name = name.trimmed();
    if (name.isEmpty())
        return str(fallbackName);
    // The length is counted in grapheme clusters, so a letter and its combining accent aren't cut
    // apart. The first cluster past the limit gives the cut: with a limit of 3 and clusters
    // starting at 0, 1, 3 and 4, the name keeps 4 code units.
    const QList<TextRange> clusters = Unicode::graphemeClusters(name);
    if (clusters.size() > longestName)
        name.truncate(clusters[longestName].location);
    // The cut can fall just after a space, so the end is trimmed again.
    return name.trimmed();
}

QString invalidLinkMessage()
{
    return QCoreApplication::translate("TemplateLink", "This template link isn’t valid.");
}

} // namespace velto::TemplateLink
