#pragma once

#include <QString>

// Folders only their owner may enter (a working copy of a cloud project
// lives in one), and what is made inside them: a file or folder made in a
// private folder is private as well (0600, 0700), whatever the process's
// umask lets others have, so nothing written there after the folder was
// made is readable by others should it be copied out or its folder opened.
namespace velto::PrivateFolders {

// Whether the folder (or, when it does not exist yet, the nearest folder
// above it that does) lets nobody but its owner in.
bool isPrivate(const QString &folder);

// The permissions a new file in `folder` gets: 0600 in a private folder,
// else -1 (0666 less the umask).
int newFileMode(const QString &folder);

// Makes the folder and those missing above it, like QDir::mkpath; those
// made inside a private folder are private.
bool make(const QString &path);

// Takes read and write away from others (and its group) on a file made in a
// private folder by a writer that knows nothing of this one.
void keepPrivate(const QString &file);

} // namespace velto::PrivateFolders
