#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QString>

// Makes a new project from a downloaded template archive: a ZIP whose top
// level holds one "<name>.velto" project folder. The archive comes from the
// network, so every entry is checked before anything is written: a name
// with "..", an absolute path, a backslash or a control character, or a
// symbolic link makes the whole archive invalid. The project is unpacked
// in a private temporary folder and moved to the destination only when it
// is complete; an existing destination is never replaced.
namespace velto::TemplateArchive {

constexpr qsizetype maximumEntries = 10000;
constexpr qint64 maximumUnpackedBytes = qint64(512) * 1024 * 1024;

QString invalidArchiveMessage();

// Unpacks `archive` and moves its project folder to `destination`.
Status createProject(const QByteArray &archive, const QString &destination);

// Moves a folder to a path where nothing exists, never replacing what
// appears there meanwhile; across file systems it copies first.
Status moveWithoutReplacing(const QString &source, const QString &destination);

} // namespace velto::TemplateArchive
