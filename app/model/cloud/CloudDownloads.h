#pragma once

#include "app/model/cloud/CloudFileProbe.h"

#include <QStringList>

#include <functional>

// Finding cloud-drive placeholders under a folder and waiting for their
// download, for the backups and the compile.
namespace velto::CloudDownloads {

// Regular files below `folder` (hidden ones included, links not followed)
// that are placeholders, in walking order.
QStringList notDownloadedCloudFiles(const QString &folder, CloudFileProbe &probe);

// Opens the file, reads at most one byte and closes it, which makes a
// provider without a download request fetch it. Errors are ignored.
void requestDownloadByReading(const QString &path);

// How the wait passes time: sleeps the given seconds on the calling thread.
// Tests pass one that advances a fake clock.
using Sleeper = std::function<void(double seconds)>;
using Now = std::function<double()>; // seconds, monotonic

// Requests every placeholder of `files` and polls every 0.5 s until all
// arrived or `limitSeconds` passed; answers the files still missing. Blocks
// the calling thread: never call it on the main thread.
QStringList downloadCloudFilesAndWait(const QStringList &files, double limitSeconds, CloudFileProbe &probe,
                                      const Sleeper &sleep = {}, const Now &now = {});

} // namespace velto::CloudDownloads
