#pragma once

#include "VeltoCore/cloud/CloudRecords.h"
#include "VeltoCore/cloud/ServerProjectImporter.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One row of the cloud projects list: its icon, its status line and the
// actions that fit where the project stands on this computer.
namespace velto::CloudProjectRows {

using Presence = ServerProjectImporter::CloudProjectPresence;

enum class Action {
    open,
    showInFileManager,
    removeFromThisComputer,
    downloadAndOpen,
    unlockWithPassphrase,
    removeFromCloudList,
    deleteFromCloud,
};

// The icon's symbol name ("checkmark.circle", "icloud.and.arrow.down",
// "lock", "lock.slash", "doc").
QString iconName(const CloudProjectSummary &project, const std::optional<Presence> &presence);
// The status line without the creation date.
QString statusText(const CloudProjectSummary &project, const std::optional<Presence> &presence);
// The titles that occur more than once (exact text) among these projects.
QSet<QString> duplicateTitles(const QList<CloudProjectSummary> &attached);
// "created" read as ISO 8601 with or without fractional seconds.
std::optional<QDateTime> createdDate(const CloudProjectSummary &project);
// How the rows of projects that share a title tell them apart: "Created"
// with the day each was made, with its time where two share the day, and
// with the start of its identifier where two share the minute or one gives
// no date. By project identifier; projects of a title of their own have
// no entry.
using TitleTwins = QHash<QString, QString>;
TitleTwins titleTwins(const QList<CloudProjectSummary> &attached);
// The status with " · " and what tells the project apart from others of
// its title.
QString statusLine(const CloudProjectSummary &project, const std::optional<Presence> &presence,
                   const TitleTwins &twins);
// The actions in menu order; a divider falls before removeFromThisComputer
// (after showInFileManager), before the common tail and after
// downloadAndOpen / unlockWithPassphrase.
QList<Action> actions(const CloudProjectSummary &project, const std::optional<Presence> &presence);
QString actionTitle(Action action);

} // namespace velto::CloudProjectRows
