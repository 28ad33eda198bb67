#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class Clock;

// One filed conflict copy.
struct ConflictCopy {
    QString path;
    QString sourceFileName;
    QDateTime date;
    qint64 byteCount = 0;
    // The document the copy was filed for, when the filing recorded it.
    std::optional<QUuid> documentID;

    const QString &id() const { return path; }
    friend bool operator==(const ConflictCopy &, const ConflictCopy &) = default;
};

size_t qHash(const ConflictCopy &copy, size_t seed = 0);

// The losing versions of documents that could not be merged, kept in
// ".velto-conflicts" under names that tell the document and the filing time:
// "Chapter (conflict 2024-05-01 143005 1a2b3c).md".
class ConflictStore {
public:
    struct ParsedName {
        QString sourceFileName;
        std::optional<QDateTime> date;
    };

    explicit ConflictStore(QString projectPath);
    ConflictStore(QString projectPath, const Clock &clock);

    QString directory() const;

    static QString conflictName(const QString &fileName, const QDateTime &date, const QString &hash);
    static std::optional<ParsedName> parse(const QString &name);

    // Files the bytes as a copy of the document into the target folder. Unlike
    // the other housekeeping, a failure is reported: a caller about to replace
    // the document must keep it when its other version could not be saved.
    Status preserve(const QByteArray &bytes, const QString &fileName, const QString &targetFolder) const;
    // The same, answering the path of the copy (to name it to the writer).
    Result<QString> file(const QByteArray &bytes, const QString &fileName, const QString &targetFolder) const;

    // Records which document a filed copy came from (in a hidden list of
    // the conflicts folder), so it is told apart from a same-named file of
    // another folder; a failure leaves the copy unnamed.
    static void recordOrigin(const QString &copyPath, const QUuid &documentID);
    QList<ConflictCopy> copies() const;
    QList<ConflictCopy> copies(const QString &fileName) const;
    static std::optional<QString> text(const QString &copyPath);
    // Deletes a copy inside this store; failures are ignored.
    void remove(const QString &copyPath) const;
    void deleteAll() const;
    bool isEmpty() const { return copies().isEmpty(); }

private:
    QString m_projectPath;
    const Clock *m_clock;
};

} // namespace velto
