#pragma once

#include <QLatin1StringView>
#include <QString>

#include <functional>

// The process's private folder for temporary tool files (copies of awkward
// argument files, preview PDFs, input copies): one folder per process with
// a random name and mode 0700, made on first use and removed when the
// process ends, so no other user can read or plant files at the names the
// tools are given. The process holds a lock on its folder while it runs,
// so the clean-up of another copy of the program never touches it.
namespace velto::PrivateScratch {

// What every such folder's name starts with (then random letters).
inline constexpr QLatin1StringView folderPrefix("velto-tools-");

// The folder, or empty when no private folder could be made.
QString folder();

// Runs `use` with a descriptor of `path` while holding the folder's lock,
// and answers whether it did: a folder that a running copy of the program
// holds (this one's own included), or that cannot be opened or locked, is
// left alone.
bool whileUnheld(const QString &path, const std::function<void(int folderDescriptor)> &use);

// A fresh name for a work file in the folder (the file is not made): the
// prefix, a new UUID in upper case, "." and the extension
// ("velto-export-3F2A….docx"). Empty when no private folder could be made.
QString temporaryFileName(const QString &prefix, const QString &extension);

// Writes `bytes` to `path` by way of a new file beside it that is renamed
// over the target, so the old file stays until the new one is complete.
// The new file gets `mode` (octal permissions) when it is not -1.
bool replaceFile(const QString &path, const QByteArray &bytes, int mode = -1);
// Copies `source` over `target` the same way.
bool replaceWithCopy(const QString &source, const QString &target);

} // namespace velto::PrivateScratch
