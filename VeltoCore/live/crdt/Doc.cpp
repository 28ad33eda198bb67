/*
 * Puts the public Text and Doc classes over DocCore, which holds the types, the client stores and
 * the pending data. A Text is just a pair of plain pointers into that core, so it must not be used
 * after its Doc is gone; copies of it reach the same text. What is decided here is mostly which
 * client id the next local edits carry, and that choice has to come before the insertion it is
 * meant for.
 */
#include "VeltoCore/live/crdt/Doc.h"

#include "VeltoCore/live/crdt/DocCore.h"

#include <QRandomGenerator>

#include <algorithm>

namespace velto::crdt {

QString Text::toString() const
{
    return m_core->textString(m_type);
}

std::uint64_t Text::length() const
{
    return m_type->index.visibleLength();
}

bool Text::insert(std::uint64_t index, QStringView chunk, const std::optional<Attributes> &attributes,
                  Placement placement)
{
    return m_core->textInsert(m_type, index, chunk, attributes, placement);
}

bool Text::remove(std::uint64_t index, std::uint64_t length)
{
    return m_core->textRemove(m_type, index, length);
}

bool Text::followsAnothersLatest(std::uint64_t index) const
{
    return m_core->textFollowsAnothersLatest(m_type, index);
}

bool Text::followsOwnLatest(std::uint64_t index) const
{
    return m_core->textFollowsOwnLatest(m_type, index);
}

bool Text::continuesAnothersRun(std::uint64_t index) const
{
    return m_core->textContinuesAnothersRun(m_type, index);
}

std::optional<std::uint64_t> Text::clientAt(std::uint64_t index) const
{
    return m_core->textClientAt(m_type, index);
}

bool Text::ownAt(std::uint64_t index) const
{
    // An index without a character gives false. isOwn is asked, not clientID compared, because
    // transactAboveOthers puts text in under a second id.
    const std::optional<std::uint64_t> client = m_core->textClientAt(m_type, index);
    return client && m_core->isOwn(*client);
}

std::uint64_t Text::ownPutInAtOnceBefore(std::uint64_t index) const
{
    return m_core->textOwnPutInAtOnceBefore(m_type, index);
}

std::vector<DeltaOp> Text::delta() const
{
    return m_core->textDelta(m_type);
}

void Text::setEditObserver(std::function<void(const TextEdits &, bool)> observer)
{
    // The core has one observer slot: setting it for another text replaces the earlier one, and an
    // empty function clears both fields. The test must come before the move empties the argument.
    m_core->observedText = observer ? m_type : nullptr;
    m_core->textObserver = std::move(observer);
}

Doc::Doc(std::optional<std::uint64_t> clientID)
    : m_core(std::make_unique<DocCore>(clientID ? *clientID : QRandomGenerator::system()->generate()))
{
}

Doc::~Doc() = default;

std::uint64_t Doc::clientID() const
{
    return m_core->clientID;
}

void Doc::takeClientIDAboveOthers()
{
    std::uint64_t highest = 0;
    for (const DocCore::ClientStore &client : m_core->clients) {
        // Ids from aboveEveryWritersID up are left out, so that text put in under a raised id does
        // not push ordinary writers' ids up there. Clients without structs have no text to be
        // ordered against.
        if (client.id != m_core->clientID && client.id < DocCore::aboveEveryWritersID && !client.structs.empty())
            highest = std::max(highest, client.id);
    }
    if (m_core->clientID > highest)
        return;
    // A random step above the highest, so that two writers joining at once
    // seldom take the same id (an update that shows it makes one change).
    constexpr std::uint64_t spread = std::uint64_t(1) << 24;
    if (highest > DocCore::aboveEveryWritersID - spread)
        return;
    // With 100 as the highest, the new id lies between 101 and 16777316.
    m_core->clientID = highest + 1 + QRandomGenerator::system()->bounded(quint64(spread));
}

void Doc::transactAboveOthers(const std::function<void()> &body)
{
    const std::optional<std::uint64_t> above = m_core->aboveOthersID();
    if (!above) {
        // With no raised id to be had, the body still runs, under the document's own id.
        transact(body);
        return;
    }
    const std::uint64_t own = m_core->clientID;
    m_core->clientID = *above;
    transact(body);
    // Put back at once, so that later edits, even in the same outer transaction, carry the usual
    // id again.
    m_core->clientID = own;
}

void Doc::takeClientIDToFollow(const Text &text, std::uint64_t index)
{
    if (text.followsAnothersLatest(index))
        takeClientIDAboveOthers();
}

Text Doc::text(const QString &name)
{
    // Asking again for the same name gives another handle on the same root type.
    Type *type = m_core->rootType(name);
    type->isText = true;
    type->ref = TypeRef::Text;
    return Text(m_core.get(), type);
}

void Doc::transact(const std::function<void()> &body)
{
    m_core->transact(body, true);
}

QByteArray Doc::stateVector() const
{
    return m_core->encodeStateVector();
}

std::optional<QByteArray> Doc::encodeStateAsUpdate(QByteArrayView stateVector) const
{
    return m_core->encodeStateAsUpdate(stateVector);
}

Status Doc::applyUpdate(QByteArrayView update)
{
    return m_core->applyUpdate(update);
}

bool Doc::hasPending() const
{
    // Waiting structs and waiting deletions are kept apart, and either alone counts as pending.
    return !m_core->pending.empty() || !m_core->pendingDeletes.empty();
}

void Doc::setUpdateObserver(std::function<void(const QByteArray &)> observer)
{
    m_core->updateObserver = std::move(observer);
}

std::size_t Doc::structCount() const
{
    return m_core->structCount();
}

} // namespace velto::crdt
