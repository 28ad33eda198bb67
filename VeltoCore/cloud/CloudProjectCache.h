#pragma once

#include "VeltoCore/cloud/CloudRecords.h"

#include <QList>
#include <QString>

#include <optional>

// The account's project list as last loaded, one file per account in the
// data folder's "Velto/CloudProjects", so the list shows while offline.
// Owner keys never reach the disk. Every failure is silent: a list that
// cannot be written is not cached, one that cannot be read is none.
namespace velto {

class CloudProjectCache {
public:
    // Empty: the default folder.
    explicit CloudProjectCache(QString folder = QString());

    static QString defaultFolder();
    // The folder, created on demand; empty when there is none.
    QString directory() const;

    // Letters, digits, "_" and "-" stay; every other scalar becomes "%"
    // and at least two upper-case hex digits ("." -> "%2E", U+20AC -> "%20AC").
    static QString escapeKey(const QString &key);
    // "<escaped>.json", or "account.json" for an empty key.
    static QString fileName(const QString &key);

    // The list of that account, or of the account named in "last".
    std::optional<QList<CloudProjectSummary>> read(const std::optional<QString> &key = std::nullopt) const;
    void write(const QList<CloudProjectSummary> &projects, const QString &key) const;
    void remove() const;

private:
    QString m_folder;
};

} // namespace velto
