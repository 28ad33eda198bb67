#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// The tie between a working copy and a project on a cloud server: the
// server's origin, the base path its routes live under, the project and
// the key material (the key text "key[.encKey]").
namespace velto {

struct ServerProjectLink {
    QUrl baseURL;     // scheme, host and port only
    QString basePath; // "" or "/a/b", no trailing "/"
    QString projectID;
    QString key;
    std::optional<QString> encKey;

    ServerProjectLink() = default;
    // The key text is split at its first ".".
    ServerProjectLink(QUrl origin, QString projectID, const QString &keyText, QString basePath);

    friend bool operator==(const ServerProjectLink &, const ServerProjectLink &) = default;

    QString keyText() const;
    ServerProjectLink withKey(const QString &newKeyText) const;
    QUrl shareURL() const;

    // A share link "http(s)://host[:port][/base]/p/<id>#<key text>", also
    // wrapped as "velto://…?u=<link>". The web scheme must be written in
    // lower case, plain http is taken only for this computer, and the
    // project identifier must be safe to name a route and a folder.
    static std::optional<ServerProjectLink> parseText(const QString &text);
    static std::optional<ServerProjectLink> parse(const QUrl &url);

    struct SplitBase {
        QUrl origin;
        QString basePath;
    };
    static SplitBase splitBase(const QUrl &serverURL);
};

// The side file ".velto-server-link.json" beside a working copy's package:
// {"baseURL", "projectID", "basePath"}, never a key or a password.
namespace ServerLinkSidecar {

inline constexpr auto fileName = ".velto-server-link.json";

QByteArray encode(const ServerProjectLink &link);
// The link with an empty key (the key text comes from the keyring), or
// none when "baseURL" or "projectID" is missing, "baseURL" is no URL, or
// the identifier is not safe.
std::optional<ServerProjectLink> decode(const QByteArray &json);

} // namespace ServerLinkSidecar
} // namespace velto
