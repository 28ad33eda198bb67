#pragma once

#include "app/model/compile/trust/PandocDefaultsCheck.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

struct ProjectToolSettings;

// The files a project's tool settings make pandoc read or run: its own Lua
// filters, its defaults files and the files they name, and the files in
// its pandoc data folder. A trust decision covers their bytes, not only the
// settings that name them: a filter changed after the writer trusted the
// project (a synced or downloaded copy) is a new question.
namespace ProjectToolFiles {

// The most files of a data folder that are taken into the digest; a folder
// with more is never the same folder twice (its digest covers the count).
inline constexpr int maxDataFolderFiles = 2000;

// The absolute path of a settings entry: an absolute one as given, a
// relative one only as a regular file (or folder) inside the project.
std::optional<QString> resolve(const QString &entry, const QString &projectFolder, bool folder = false);

// The SHA-256 (hexadecimal) of the settings and of every file they cover.
QString contentDigest(const ProjectToolSettings &settings, const QString &projectFolder);

// The check of the defaults file an entry names (see PandocDefaultsCheck).
// A file that cannot be read is refused.
PandocDefaultsCheck::Outcome checkDefaults(const QString &entry, const QString &projectFolder);

} // namespace ProjectToolFiles
} // namespace velto
