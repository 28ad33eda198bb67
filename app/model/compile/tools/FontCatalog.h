#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The font families installed on this system, as fontconfig lists them
// (every name a family goes by, so "DejaVu Serif" and localized names both
// count). Read once per process; thread-safe.
namespace velto::FontCatalog {

const QSet<QString> &installedFamilies();

// The families of `candidates` that are installed, in candidate order.
QStringList installedAmong(const QStringList &candidates, const QSet<QString> &installed = installedFamilies());

} // namespace velto::FontCatalog
