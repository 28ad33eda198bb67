#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// Links of the application's own scheme that ask it to make a new project
// from a template on the cloud service:
// "velto://template?url=<https download link>&title=<project name>".
// Only HTTPS download links on the service's hosts are followed.
namespace velto::TemplateLink {

inline constexpr char16_t scheme[] = u"velto";
inline constexpr char16_t host[] = u"template";
// The cloud service's own host, and the product's domain (any host below it).
inline constexpr char16_t serviceHost[] = u"cloud.veltowriter.app";
inline constexpr char16_t productDomain[] = u"veltowriter.app";
constexpr qsizetype longestName = 100; // characters (grapheme clusters)
inline constexpr char16_t fallbackName[] = u"Community Template";

bool isTemplateLink(const QUrl &url);

// Where template downloads may come from.
struct Service {
    QStringList schemes = {QStringLiteral("https")};
    QString host = QString::fromUtf16(serviceHost);
    QString domain = QString::fromUtf16(productDomain);
};

// The link's download address when it passes every check, else none.
std::optional<QUrl> downloadURL(const QUrl &link, const Service &service = {});

// The new project's name from the link's title: "/" and ":" become "-",
// control characters and line breaks go, white space is trimmed, and at
// most 100 characters are kept; "Community Template" when nothing is left.
QString projectName(const QUrl &link);

QString invalidLinkMessage();

} // namespace velto::TemplateLink
