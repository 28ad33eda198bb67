#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

struct BinderItem;
class ProjectModel;

namespace ExportFingerprints {
// SHA-256 of the text's UTF-8 bytes as 64 lower-case hex digits.
QString of(const QString &text);
} // namespace ExportFingerprints

// Which manuscript documents changed since the project was last exported:
// every counted document (outside the special folders, not a resource or a
// ".bib" file) is fingerprinted; the fingerprints of the last export are kept
// in the preference "exportLog." + the project folder's path, with the
// export's date, format and path. Opening a project compares the files in
// the background; the regular refresh compares the texts in memory; an
// export records the fingerprints and so clears every badge. Main thread.
class ExportBadges final : public QObject {
    Q_OBJECT
public:
    explicit ExportBadges(ProjectModel &model, QObject *parent = nullptr);

    const QHash<QString, QString> &lastExportHashes() const { return m_lastExportHashes; }
    const IdSet &exportChangedIDs() const { return m_changed; }
    bool isChangedSinceExport(const QUuid &id) const { return m_changed.contains(id); }

    // Fingerprints of every counted document's current text, by UUID text.
    QHash<QString, QString> documentContentHashes() const;
    void refreshExportChangedIDs();
    // Reads the last export's fingerprints and compares the files off the
    // main thread; a result for a project no longer shown is dropped.
    void loadExportBadges();
    // A successful export: stores the fingerprints in the export log entry.
    // With the compile's whole request and card, Export Again repeats it.
    void recordExport(const QString &format, const QString &outputPath,
                      const std::optional<QJsonObject> &request = std::nullopt,
                      const std::optional<QString> &cardID = std::nullopt);

    // The same for an export whose texts were fingerprinted where they were
    // read (the compile's worker, contentHashes): `hashedOpenTexts` are the
    // open documents' texts as fingerprinted, so only a document edited
    // since is fingerprinted again here.
    void recordExport(const QString &format, const QString &outputPath, const QHash<QString, QString> &hashes,
                      const IdTable<QString> &hashedOpenTexts, const std::optional<QJsonObject> &request,
                      const std::optional<QString> &cardID);

    // The counted documents of a binder, in binder order.
    static QList<QUuid> countedDocumentIDs(const BinderItem &root);
    // Fingerprints of the counted documents' texts as `textOf` gives them,
    // by UUID text; any thread.
    static QHash<QString, QString> contentHashes(const BinderItem &root,
                                                 const std::function<QString(const QUuid &)> &textOf);

    // The preference key of the project's export log entry.
    static QString logKey(const QString &projectFolder);

signals:
    void exportChangedIDsChanged();

private:
    QList<std::pair<QUuid, QString>> countedDocuments() const;
    void assign(const IdSet &changed);
    void storeExport(const QString &format, const QString &outputPath, const std::optional<QJsonObject> &request,
                     const std::optional<QString> &cardID);
    ProjectModel &m_model;
    QHash<QString, QString> m_lastExportHashes;
    IdSet m_changed;
};

} // namespace velto
