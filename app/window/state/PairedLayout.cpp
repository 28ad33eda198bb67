/*
 * Keeps three things in step: the group shown on the board, its selected cards and the document in
 * the editor beside it. Changes of the editor's selection arrive through followEditorSelection,
 * which moves board and cards, and primarySelectionChanged, which moves the document. When the
 * editor selection itself has to change, enter returns a PairedSync for the caller to pass to
 * runSync, which drops it if the state has moved on. One lock pins the document, the other pins
 * the board while the outline is shown.
 */
#include "app/window/state/PairedLayout.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <QJsonObject>

namespace velto {

namespace {

QString pairedUuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> pairedUuidFrom(const QString &text)
{
    // Malformed text parses to the null id, so it reads as no id at all.
    const QUuid id = QUuid::fromString(text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

} // namespace

QMap<QString, QString> PairedLayoutState::toDictionary() const
{
    QMap<QString, QString> dictionary;
    if (board)
        dictionary.insert(QStringLiteral("board"), pairedUuidText(*board));
    if (document)
        dictionary.insert(QStringLiteral("document"), pairedUuidText(*document));
    // Flags are written as text because restore rejects a dictionary holding anything but strings.
    dictionary.insert(QStringLiteral("locked"), locked ? QStringLiteral("1") : QStringLiteral("0"));
    dictionary.insert(QStringLiteral("outlineRootLocked"), outlineRootLocked ? QStringLiteral("1") : QStringLiteral("0"));
    return dictionary;
}

std::optional<PairedBinder::Item> PairedLayout::itemOf(const std::optional<QUuid> &id) const
{
    return id ? m_binder.item(*id) : std::nullopt;
}

void PairedLayout::setCards(const IdSet &cards)
{
    if (m_binder.cardSelection() != cards)
        m_binder.setCardSelection(cards);
}

bool PairedLayout::isUsableDocument(const std::optional<QUuid> &id) const
{
    const std::optional<PairedBinder::Item> item = itemOf(id);
    return item && !item->isFolder && !m_binder.isInTrash(item->id);
}

std::optional<QUuid> PairedLayout::firstDocumentForEntering(const QUuid &group) const
{
    for (const PairedBinder::Item &child : m_binder.children(group)) {
        if (!child.isFolder && !child.isResource && !child.isBibliography)
            return child.id;
    }
    return std::nullopt;
}

std::optional<QUuid> PairedLayout::firstDocumentForRestoring(const std::optional<QUuid> &group) const
{
    if (!group || !m_binder.item(*group))
        return std::nullopt;
    for (const PairedBinder::Item &child : m_binder.children(*group)) {
        // Each child is looked up again by id, so one that the binder cannot find is passed over.
        const std::optional<PairedBinder::Item> known = m_binder.item(child.id);
        if (known && !known->isFolder && !m_binder.isInTrash(child.id))
            return child.id;
    }
    return std::nullopt;
}

std::optional<PairedSync> PairedLayout::enter(const std::optional<QUuid> &id)
{
    const std::optional<PairedBinder::Item> item = itemOf(id);
    // A container becomes the board itself; for a leaf or an unknown id the board is the binder's
    // current folder.
    const QUuid group = item && item->isContainer() ? item->id : m_binder.currentFolder();
    m_board = group;

    // A container that is not a folder is both the board and the document selected on it.
    const std::optional<QUuid> selected = item && !item->isFolder ? std::optional<QUuid>(item->id) : std::nullopt;
    const std::optional<QUuid> candidate = selected ? selected : firstDocumentForEntering(group);

    std::optional<QUuid> lockedDocument;
    if (m_locked) {
        const std::optional<PairedBinder::Item> kept = itemOf(m_document);
        if (kept)
            lockedDocument = kept->id;
        else
            m_locked = false;
    }
    const std::optional<QUuid> shown = lockedDocument ? lockedDocument : candidate;
    m_document = shown;

    // The board selects the candidate, not the locked document.
    m_binder.setCardSelection(candidate ? IdSet{*candidate} : IdSet{});

    PairedSync sync;
    // The snapshot is taken after the cards are set. Taken earlier, it would differ from the
    // selection that runSync finds, and the request would be dropped.
    sync.cards = m_binder.cardSelection();
    sync.primary = m_binder.primarySelection();
    renewToken();
    sync.token = m_token;
    sync.boardGroup = group;

    if (item && item->isContainer()) {
        if (sync.primary != item->id) {
            sync.kind = PairedSync::Kind::container;
            sync.target = item->id;
            return sync;
        }
        return std::nullopt;
    }
    if (!m_locked && shown && sync.primary != *shown) {
        sync.kind = PairedSync::Kind::document;
        sync.target = *shown;
        return sync;
    }
    return std::nullopt;
}

void PairedLayout::runSync(const PairedSync &sync)
{
    // The request holds only for the state it was made in: a newer token, another board or a
    // changed selection of cards or editor makes it void.
    if (sync.token != m_token || !m_binder.pairedModeShown() || m_board != sync.boardGroup
        || m_binder.cardSelection() != sync.cards || m_binder.primarySelection() != sync.primary)
        return;
    if (sync.kind == PairedSync::Kind::container) {
        if (m_binder.item(sync.target))
            m_binder.setEditorSelection({sync.target});
        return;
    }
    showDocumentFromBoard(sync.target);
}

void PairedLayout::showDocumentFromBoard(const QUuid &id)
{
    if (m_locked)
        return;
    const std::optional<PairedBinder::Item> item = m_binder.item(id);
    if (!item || item->isFolder)
        return;
    // Renewing the token voids a request still waiting from enter. The document is set before the
    // editor selection, so a primarySelectionChanged that follows finds it already in place.
    renewToken();
    m_document = id;
    if (m_binder.primarySelection() != id)
        m_binder.setEditorSelection({id});
}

bool PairedLayout::isInsideBoard(const QUuid &id) const
{
    if (!m_board)
        return false;
    if (id == *m_board)
        return true;
    const QUuid root = m_binder.rootID();
    std::optional<QUuid> at = m_binder.parent(id);
    // A bound on the walk guards against a cycle in a damaged tree.
    for (int depth = 0; at && depth < 10000; ++depth) {
        // The board is tested before the root, so that a board which is the root itself still
        // contains its descendants.
        if (*at == *m_board)
            return true;
        if (*at == root)
            return false;
        at = m_binder.parent(*at);
    }
    return false;
}

void PairedLayout::followEditorSelection()
{
    if (!m_binder.pairedModeShown())
        return;
    const std::optional<QUuid> primary = m_binder.primarySelection();
    const std::optional<PairedBinder::Item> item = itemOf(primary);
    if (!item || item->isContainer())
        return;
    const QList<QUuid> selection = m_binder.editorSelection();
    // With the outline root locked the board stays put. Selected items inside it become cards, and
    // a selection wholly outside leaves the cards as they were.
    if (m_showsOutline && m_outlineRootLocked) {
        IdSet inside;
        for (const QUuid &id : selection) {
            if (isInsideBoard(id))
                inside.insert(id);
        }
        if (!inside.isEmpty())
            setCards(inside);
        return;
    }
    const std::optional<QUuid> parent = m_binder.parent(item->id);
    if (!parent)
        return;
    if (m_board != *parent)
        m_board = *parent;
    // Cards are limited to documents that share the primary item's parent. With A and B under X, C
    // under Y and A primary, the board is X and the cards are A and B.
    IdSet cards;
    for (const QUuid &id : selection) {
        const std::optional<PairedBinder::Item> selected = m_binder.item(id);
        if (selected && !selected->isFolder && m_binder.parent(id) == *parent)
            cards.insert(id);
    }
    // Covers an editor selection that yields no card, so the primary item is still marked.
    if (cards.isEmpty())
        cards.insert(item->id);
    setCards(cards);
}

std::optional<PairedSync> PairedLayout::primarySelectionChanged(const std::optional<QUuid> &primary)
{
    renewToken();
    const std::optional<PairedBinder::Item> item = itemOf(primary);
    // Nothing here calls enter, since that would move the locked board: a container only changes
    // the cards, and a document is shown unless the editor is locked.
    if (m_showsOutline && m_outlineRootLocked) {
        if (!item)
            return std::nullopt;
        if (item->isContainer()) {
            if (isInsideBoard(item->id))
                setCards({item->id});
            return std::nullopt;
        }
        if (!m_locked)
            m_document = item->id;
        return std::nullopt;
    }
    if (m_locked) {
        // A container moves the board even under the editor lock; enter keeps the locked document
        // on show.
        if (item && item->isContainer())
            return enter(item->id);
        const std::optional<PairedBinder::Item> kept = itemOf(m_document);
        if (kept && !kept->isFolder)
            return std::nullopt;
        m_locked = false;
    }
    if (!item)
        return std::nullopt;
    if (item->isContainer()) {
        // A container already shown as the document does not also take over the board.
        if (m_document == item->id)
            return std::nullopt;
        return enter(item->id);
    }
    const QList<QUuid> selection = m_binder.editorSelection();
    // Extending a selection does not switch documents: with A shown and A and B selected, A stays
    // even when B is primary.
    if (selection.size() >= 2 && m_document && selection.contains(*m_document))
        return std::nullopt;
    if (m_document != item->id)
        m_document = item->id;
    return std::nullopt;
}

void PairedLayout::repair()
{
    if (!m_binder.pairedModeShown() || !m_document)
        return;
    if (m_binder.item(*m_document) && !m_binder.isInTrash(*m_document))
        return;
    // The lock goes with the lost document. The editor's primary item is the first choice as
    // replacement, then the board's first usable document; if neither exists, no document is
    // shown.
    m_locked = false;
    const std::optional<QUuid> primary = m_binder.primarySelection();
    if (isUsableDocument(primary)) {
        m_document = primary;
        return;
    }
    const std::optional<QUuid> replacement = firstDocumentForRestoring(m_board);
    m_document = replacement;
    if (replacement)
        m_binder.setCardSelection({*replacement});
}

void PairedLayout::toggleEditorLock()
{
    if (!itemOf(m_document))
        return;
    if (!m_locked) {
        m_locked = true;
        return;
    }
    // Must be cleared before the call below, because showDocumentFromBoard does nothing while
    // locked. A single selected card then replaces the document, while several cards or none leave
    // it.
    m_locked = false;
    const IdSet cards = m_binder.cardSelection();
    if (cards.size() != 1)
        return;
    const std::optional<PairedBinder::Item> card = m_binder.item(*cards.cbegin());
    if (card && !card->isFolder && !card->isResource)
        showDocumentFromBoard(card->id);
}

void PairedLayout::leave()
{
    // Board and document are kept; just the two locks end with the mode.
    m_locked = false;
    m_outlineRootLocked = false;
}

bool PairedLayout::restore(const QJsonValue &stored)
{
    if (!stored.isObject())
        return false;
    const QJsonObject dictionary = stored.toObject();
    // All values are checked before any member is assigned, so a rejected dictionary leaves the
    // layout unchanged.
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
        if (!it.value().isString())
            return false;
    }
    const auto text = [&dictionary](const char *key) { return dictionary.value(QLatin1String(key)).toString(); };

    const std::optional<QUuid> storedBoard = pairedUuidFrom(text("board"));
    const std::optional<PairedBinder::Item> boardItem = itemOf(storedBoard);
    m_board = boardItem && boardItem->isContainer() && !m_binder.isInTrash(boardItem->id) ? boardItem->id
                                                                                          : m_binder.currentFolder();

    std::optional<QUuid> document = pairedUuidFrom(text("document"));
    const bool keptStored = isUsableDocument(document);
    if (!keptStored)
        document = std::nullopt;
    m_document = document ? document : firstDocumentForRestoring(m_board);
    // The lock returns only with the very document it was stored for; a replacement starts
    // unlocked.
    m_locked = text("locked") == u"1" && keptStored;
    m_outlineRootLocked = text("outlineRootLocked") == u"1";
    // The card is selected only when the document lies directly under the board, not deeper down.
    if (m_document && m_binder.parent(*m_document) == m_board)
        m_binder.setCardSelection({*m_document});
    return true;
}

} // namespace velto
