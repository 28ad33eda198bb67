#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace velto {

class Clock;

// One stored whole-file copy.
struct VersionEntry {
    QString path;
    QDateTime date;
    qint64 byteCount = 0;

    const QString &id() const { return path; }
    friend bool operator==(const VersionEntry &, const VersionEntry &) = default;
};

size_t qHash(const VersionEntry &entry, size_t seed = 0);

// Dated copies of a project's files in ".velto-history", one folder per file
// name: saves within ten minutes keep replacing the newest copy, a save that
// comes later or shrinks the file by more than 200 bytes adds one, and each
// file keeps at most 20 copies. The folder name comes from the last path
// component of a name that may come from a synced manifest, so names that
// would point the vault elsewhere ("", ".", "..") are refused, and only files
// with the vault's own naming pattern are ever deleted.
class VersionVault {
public:
    static constexpr int keepPerFile = 20;
    static constexpr qint64 coalesceWindowSeconds = 600;
    static constexpr qint64 sizeToleranceBytes = 200;

    explicit VersionVault(QString projectPath);
    VersionVault(QString projectPath, const Clock &clock);

    const QString &projectPath() const { return m_projectPath; }
    QString directory() const;
    // The history folder of a file name; nothing for a refused name.
    std::optional<QString> directory(const QString &fileName) const;

    static QString versionFileName(const QDateTime &date, const QString &hash, const QString &extension);
    static std::optional<QDateTime> dateFromName(const QString &name);
    // True for a name the vault itself writes: "yyyy-MM-dd HHmmss" + hash + optional extension.
    static bool isVaultName(const QString &name);

    // Never reports a failure: saving must not fail because history could not be kept.
    void record(const QByteArray &bytes, const QString &fileName) const;
    QList<VersionEntry> versions(const QString &fileName) const;
    static std::optional<QByteArray> data(const VersionEntry &entry);
    // Deletes one copy (only inside this vault); failures are ignored.
    void remove(const VersionEntry &entry) const;
    void deleteAll(const QString &fileName) const;

private:
    bool insideVault(const QString &path) const;

    QString m_projectPath;
    const Clock *m_clock;
};

} // namespace velto
