#pragma once

#include "app/model/bibliography/BibliographyIndex.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;
class StorageRuntime;

// What adding pasted BibTeX came to.
struct BibliographyAddOutcome {
    enum class Kind {
        added,         // every entry of the text was new
        addedSkipping, // some were new, the others were skipped
        allPresent,    // no entry was new
        unreadable,    // no BibTeX entry, or no document to write to
    };
    Kind kind = Kind::unreadable;
    int added = 0;
    // Keys already in the bibliography, and repeats within the text, in text order.
    QStringList skipped;
    friend bool operator==(const BibliographyAddOutcome &, const BibliographyAddOutcome &) = default;
};

// The bibliography of one project window: the entries loaded from the
// project's ".bib" documents and attached files with the views' caches
// (BibliographyIndex), and the edits of the references panel that append,
// delete and de-duplicate entries in the ".bib" documents. Edits go through
// the project model's document text, so editors, autosave and history see
// ordinary edits; each ends with a reload 0.4 s later.
//
// Answers the model's bibliography reload service while it lives. The
// window's own (`of`) is shared by every view that shows references and by
// the editors. Main thread; a scheduled reload reads and parses on the
// thread pool.
class ProjectBibliography final : public QObject {
    Q_OBJECT
public:
    static constexpr int reloadDelayMilliseconds = 400;
    static QString newDocumentHeader(); // "% Bibliography — add or paste BibTeX entries below."

    explicit ProjectBibliography(ProjectModel &model, QObject *parent = nullptr);
    ~ProjectBibliography() override;

    // The window's bibliography: one per project model, made on first use
    // (and read at once), living as long as the model. The editors, the
    // references views and the binder's bibliography menu share it.
    static ProjectBibliography &of(ProjectModel &model);

    // ---- The loaded bibliography -------------------------------------------
    const BibliographyIndex &index() const { return m_index; }
    const QList<BibEntry> &entries() const { return m_index.entries; }
    const QMap<QString, int> &duplicateCounts() const { return m_index.duplicateCounts; }
    const QMap<QString, QStringList> &similarKeys() const { return m_index.similarKeys; }
    void updateIndex(const QList<BibEntry> &loaded);

    // Reads every source now, on this thread.
    void reloadNow();
    // Reads on the thread pool at once; the newest request wins.
    void reload();
    // Reads after 0.4 s without another request.
    void scheduleReload();
    bool isReloadPending() const { return m_pendingGeneration.has_value(); }
    // Timers and the thread pool; tests drive a manual runtime.
    void setRuntime(StorageRuntime &runtime) { m_runtime = &runtime; }

    // ---- Requests other parts of the window make of a references view -------
    // The key an open references view should scroll to; it clears the
    // request once it has.
    const std::optional<QString> &pendingRevealKey() const { return m_pendingRevealKey; }
    void setPendingRevealKey(const std::optional<QString> &key);

    // The hash of the text this window last wrote to each merged bibliography
    // file, so an unchanged bibliography is not written again (ConverterInputs).
    QHash<QString, size_t> &lastMergedBibliographyHashes() { return m_lastMergedHashes; }

    // ---- Editing the ".bib" documents ---------------------------------------
    // Appends the new entries of pasted BibTeX to the first ".bib" document
    // of the Bibliography folder (made when there is none).
    BibliographyAddOutcome addBibTeXEntries(const QString &text);
    // Cuts every entry with one of the keys out of every ".bib" document.
    void deleteEntries(const QSet<QString> &keys);
    // Keeps the first entry of every key (binder order, then text order)
    // and cuts the later ones.
    void removeDuplicateEntries();
    QUuid ensureBibliographyFolder();
    // A new "References" document in the Bibliography folder, selected;
    // none without a project folder.
    std::optional<QUuid> ensureReferencesBibliography();

signals:
    void indexChanged();
    void pendingRevealKeyChanged();

private:
    void startRead(int delayMilliseconds);
    void read(quint64 generation);
    void rewriteDocuments(const std::function<QString(const QString &)> &transform);
    void afterEdit();
    void writeManifest();

    QPointer<ProjectModel> m_model;
    BibliographyIndex m_index;
    std::optional<QString> m_pendingRevealKey;
    QHash<QString, size_t> m_lastMergedHashes;
    StorageRuntime *m_runtime;
    std::optional<quint64> m_reloadTask;
    quint64 m_generation = 0;
    std::optional<quint64> m_pendingGeneration;
};

} // namespace velto
