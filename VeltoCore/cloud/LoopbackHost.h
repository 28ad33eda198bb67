#pragma once

#include <QString>
#include <QUrl>

// Which addresses may be reached over plain http: this computer's loopback
// only. Apart from CloudNetwork.h so that code with its own HTTP layer can
// ask the same question.
namespace velto::CloudTransport {

// 127.0.0.0/8, ::1 and "localhost".
bool isLoopbackHost(const QString &host);
// https anywhere; http only to a loopback host.
bool isAllowedURL(const QUrl &url);
QString plainHttpRefusal();

} // namespace velto::CloudTransport
