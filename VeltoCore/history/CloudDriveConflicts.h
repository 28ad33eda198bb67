#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Recognises the copies that cloud drives and sync services leave beside a
// file when two devices changed it ("Chapter 2.md", "Chapter (conflicted
// copy).md", "Chapter-MacBook.md" on OneDrive), by name only.
namespace velto::CloudDriveConflicts {

struct Match {
    QString fileName;
    QString sourceFileName;
    friend bool operator==(const Match &, const Match &) = default;
};

size_t qHash(const Match &match, size_t seed = 0);

// Every entry of a folder that copies one of the known names, sorted by file
// name in Unicode scalar order.
QList<Match> detect(const QStringList &fileNames, const QStringList &knownNames, bool allowHyphenSuffix);
bool isOneDrivePath(const QString &path);
std::optional<QString> source(const QString &fileName, const QStringList &knownNames, bool allowHyphenSuffix);
bool isConflictSuffix(const QString &suffix, bool allowHyphenSuffix);
bool isIdentifierToken(const QString &text);

} // namespace velto::CloudDriveConflicts
