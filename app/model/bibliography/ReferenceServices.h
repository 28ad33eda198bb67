#pragma once

#include <QString>
#include <QUrl>

namespace velto {

class Preferences;

// Where the reference services live and how long each may take. Every base
// address is a preference, so a writer behind a mirror (and every test,
// with a loopback stand-in) can point them elsewhere; the paths and headers
// the services send stay fixed.
struct ReferenceServices {
    // Preference keys.
    static constexpr auto crossrefAddressKey = "crossrefAPIAddress";
    static constexpr auto crossrefContactKey = "crossrefContactEmail";
    static constexpr auto doiResolverAddressKey = "doiResolverAddress";
    static constexpr auto cslRepositoryAddressKey = "cslStylesAddress";
    static constexpr auto zoteroPortKey = "zoteroPort";

    // The Crossref REST API, ending with "/".
    QUrl crossrefBase = QUrl(QStringLiteral("https://api.crossref.org/"));
    // Sent in the health check's User-Agent; empty until the writer sets one.
    QString crossrefContact;
    // The DOI resolver that answers content negotiation.
    QUrl doiResolverBase = QUrl(QStringLiteral("https://doi.org"));
    // The raw-file host of the public style repository; the repository's own
    // path ("/citation-style-language/styles/master/") is appended.
    QUrl cslRepositoryHost = QUrl(QStringLiteral("https://raw.githubusercontent.com"));
    // The local Zotero application, always on the loopback address.
    int zoteroPort = 23119;

    // Time limits of one request, in milliseconds.
    int crossrefTimeoutMs = 15000;
    int doiTimeoutMs = 20000;
    int zoteroTimeoutMs = 3000;
    int zoteroImportTimeoutMs = 8000;
    int cslTimeoutMs = 60000;

    // The addresses from the writer's preferences; an absent, empty or
    // unusable value keeps the default.
    static ReferenceServices fromPreferences(const Preferences &preferences);

    // "http://127.0.0.1:<port>".
    QUrl zoteroBase() const;
    // The style repository's folder address, ending with "/".
    QUrl cslRepositoryBase() const;
    // The resolver's host name as the writer is told it ("doi.org").
    QString doiResolverHost() const;
};

} // namespace velto
