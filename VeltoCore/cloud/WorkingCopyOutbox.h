#pragma once

#include <QString>

#include <functional>

// The sync engine keeps a linked project's unsent edits in the folder that
// holds the working copy and its link file: the record "manifest-outbox.json"
// and the staged uploads in "resource-outbox". Removing a working copy
// removes that folder, so removal asks first whether anything waits there.
namespace velto::WorkingCopyOutbox {

inline constexpr auto recordFileName = "manifest-outbox.json";
inline constexpr auto stagingFolderName = "resource-outbox";

// True when the sync folder still holds edits not yet sent.
using Probe = std::function<bool(const QString &syncFolder)>;

// The plain reading of the files: the record exists, or a staged upload
// does. (The sync engine may pass a probe that reads the record itself.)
bool holdsUnsentEdits(const QString &syncFolder);

} // namespace velto::WorkingCopyOutbox
