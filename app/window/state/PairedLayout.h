#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// What the paired corkboard-and-editor layout reads of the binder and the
// selections, and the two selections it changes. The window answers from
// its project model; tests answer from a small tree.
class PairedBinder {
public:
    struct Item {
        QUuid id;
        bool isFolder = false;
        bool isResource = false;
        bool isBibliography = false;
        bool hasChildren = false;
        // A folder, or a document with subdocuments.
        bool isContainer() const { return isFolder || hasChildren; }
    };

    virtual ~PairedBinder() = default;
    virtual std::optional<Item> item(const QUuid &id) const = 0;
    // Direct children in binder order.
    virtual QList<Item> children(const QUuid &id) const = 0;
    virtual std::optional<QUuid> parent(const QUuid &id) const = 0;
    virtual QUuid rootID() const = 0;
    virtual bool isInTrash(const QUuid &id) const = 0;
    // The selected folder, the parent of the selected document, or the root.
    virtual QUuid currentFolder() const = 0;
    virtual std::optional<QUuid> primarySelection() const = 0;
    virtual QList<QUuid> editorSelection() const = 0;
    virtual void setEditorSelection(const QList<QUuid> &ids) = 0;
    // The board's card selection.
    virtual IdSet cardSelection() const = 0;
    virtual void setCardSelection(const IdSet &ids) = 0;
    // Whether the window shows the paired mode now.
    virtual bool pairedModeShown() const = 0;
};

// The part of the paired layout that is stored per project.
struct PairedLayoutState {
    std::optional<QUuid> board;
    std::optional<QUuid> document;
    bool locked = false;
    bool outlineRootLocked = false;

    // "board" and "document" (upper-case UUIDs, only when set), "locked" and
    // "outlineRootLocked" ("1" or "0").
    QMap<QString, QString> toDictionary() const;
    friend bool operator==(const PairedLayoutState &, const PairedLayoutState &) = default;
};

// A binder sync queued when the paired layout is entered; it runs on a
// later turn of the event loop and only while nothing changed in between.
struct PairedSync {
    enum class Kind { container, document };
    Kind kind = Kind::container;
    quint64 token = 0;
    QUuid boardGroup;
    IdSet cards;
    std::optional<QUuid> primary;
    QUuid target;
};

// Which group the paired board shows, which document its editor shows,
// the editor lock and the outline-root lock, and how they follow the
// board's cards and the binder's selection.
class PairedLayout {
public:
    explicit PairedLayout(PairedBinder &binder) : m_binder(binder) {}

    std::optional<QUuid> boardContainerID() const { return m_board; }
    std::optional<QUuid> editorDocumentID() const { return m_document; }
    bool editorLocked() const { return m_locked; }
    bool showsOutline() const { return m_showsOutline; }
    bool outlineRootLocked() const { return m_outlineRootLocked; }
    quint64 syncToken() const { return m_token; }
    PairedLayoutState state() const { return {m_board, m_document, m_locked, m_outlineRootLocked}; }

    void setShowsOutline(bool on) { m_showsOutline = on; }
    void toggleOutlineRootLock() { m_outlineRootLocked = !m_outlineRootLocked; }

    // Chooses the board group, the editor's document and the card selection
    // for an item (or none); gives the binder sync to queue, if any.
    std::optional<PairedSync> enter(const std::optional<QUuid> &id);
    // Runs a queued sync unless a newer selection step or a change of the
    // mode, the board or the selections came in between.
    void runSync(const PairedSync &sync);
    // A card chosen on the board.
    void showDocumentFromBoard(const QUuid &id);
    // Queued after each change of the binder's selection.
    void followEditorSelection();
    // The paired branch of a new primary selection (renews the token);
    // gives the binder sync to queue when it enters a group.
    std::optional<PairedSync> primarySelectionChanged(const std::optional<QUuid> &primary);
    // After the binder's structure changed.
    void repair();
    void toggleEditorLock();
    // The window leaves the paired mode: both locks go.
    void leave();

    bool isInsideBoard(const QUuid &id) const;
    // A document that exists, is not a folder and is not in the Trash.
    bool isUsableDocument(const std::optional<QUuid> &id) const;

    // Takes a stored layout back; false (and nothing changed) when the
    // stored value is missing or not a dictionary of texts. On true the
    // window shows the paired mode.
    bool restore(const QJsonValue &stored);

    // The first plain document of a group, when entering and when restoring.
    std::optional<QUuid> firstDocumentForEntering(const QUuid &group) const;
    std::optional<QUuid> firstDocumentForRestoring(const std::optional<QUuid> &group) const;

private:
    void renewToken() { ++m_token; }
    std::optional<PairedBinder::Item> itemOf(const std::optional<QUuid> &id) const;
    void setCards(const IdSet &cards);

    PairedBinder &m_binder;
    std::optional<QUuid> m_board;
    std::optional<QUuid> m_document;
    quint64 m_token = 1;
    bool m_locked = false;
    bool m_showsOutline = false;
    bool m_outlineRootLocked = false;
};

} // namespace velto
