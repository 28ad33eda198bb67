#pragma once

#include <QString>
#include <QStringView>

// A project identifier comes from a server, a cached list or a share link
// and ends up in route paths, keyring account names and working-copy folder
// names. Before it is used for any of them it must be one harmless path
// segment: not empty, at most `maximumLength` UTF-16 units, no "/", "\",
// NUL or other control character, no "..", and not ".".
namespace velto::CloudProjectID {

inline constexpr qsizetype maximumLength = 128;

bool isSafe(QStringView id);

// The identifier as one percent-encoded path segment.
QString pathSegment(const QString &id);

} // namespace velto::CloudProjectID
