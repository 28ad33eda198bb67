#pragma once

#include "VeltoCore/cloud/CloudNetwork.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// A server address the writer types: its base URL, its short form, and
// whether a server of this kind answers there.
namespace velto::CloudServer {

// The maker's cloud service.
QUrl defaultBaseURL();

// Trimmed, "https://" added when no scheme is given, http or https only
// (plain http only for a host on this computer), scheme and host lower-
// cased, user, password, query and fragment dropped, empty path segments
// dropped, and a pasted share link (".../p/<id>") cut back to its server.
std::optional<QUrl> normalizeBaseURL(const QString &typed);
// Why a typed address gives no base URL, for the writer; empty when it does.
QString addressProblem(const QString &typed);

// "host[:port][/path]".
QString displayName(const QUrl &url);

struct Probe {
    enum class Kind { veltoServer, communityServer, notVelto, unreachable };
    Kind kind = Kind::unreachable;
    QString message; // notVelto and unreachable

    friend bool operator==(const Probe &, const Probe &) = default;
};

// 15 s idle, 60 s in all.
CloudNetworkOptions probeOptions();

// Asks "api/health", then "api/auth/me", in a session of its own with no
// credentials.
// `done` runs on the context's thread.
void probe(const QUrl &baseURL, QObject *context, std::function<void(Probe)> done,
           CloudNetworkOptions options = probeOptions());

// The base URL with a route ("/api/...") appended to its path.
QUrl joinRoute(const QUrl &baseURL, const QString &route);

} // namespace velto::CloudServer
