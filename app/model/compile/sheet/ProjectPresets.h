#pragma once

#include "app/model/compile/profiles/CompileProfile.h"

#include <QList>
#include <QString>

// The compile profiles that travel with a project: a JSON array of
// profiles in the hidden file ".velto-compile-presets.json" of the project
// folder, pretty-printed with sorted keys; the file exists exactly while the
// project has a preset. A file that cannot be read counts as no presets and
// is left alone; before anything replaces or deletes it, it is kept beside
// as ".velto-compile-presets.unreadable-<date>.json". Main thread (the file
// is small).
namespace velto::ProjectPresets {

inline const QString fileName = QStringLiteral(".velto-compile-presets.json");

QString path(const QString &projectFolder);
// Empty without a folder, a file or a readable one.
QList<CompileProfile> load(const QString &projectFolder);
// Writes the list atomically, or deletes the file for an empty list;
// nothing without a folder. Failures are silent (the file stays as it was).
void save(const QList<CompileProfile> &presets, const QString &projectFolder);

} // namespace velto::ProjectPresets
