#include "VeltoCore/live/LiveDocSession.h"

#include "VeltoCore/foundation/TextDifference.h"
#include "VeltoCore/live/crdt/UpdateFormat.h"

#include <QList>
#include <QThread>

#include <algorithm>
#include <utility>

namespace velto {

void LiveDocSession::onThread(std::function<void()> step)
{
    // Queued even on the session's own thread, so that a call made from a
    // handler runs after the step that called the handler.
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void LiveDocSession::start(std::function<void(Status)> done)
{
    onThread([this, done = std::move(done)]() mutable {
        doStart([done = std::move(done)](Status status) {
            if (done)
                done(std::move(status));
        });
    });
}

void LiveDocSession::applyLocalText(const QString &text)
{
    onThread([this, text] {
        doApplyLocalText(text);
        ++m_localChangesApplied;
    });
}

namespace {

// Whether `edit` turns `before` into `after`, without cutting a surrogate
// pair at either end.
bool turnsInto(const LocalTextEdit &edit, const QString &before, const QString &after)
{
    const qsizetype at = qsizetype(edit.position);
    const qsizetype removed = qsizetype(edit.removed);
    if (edit.position > std::uint64_t(before.size()) || edit.removed > std::uint64_t(before.size()) - edit.position
        || before.size() - removed + edit.inserted.size() != after.size())
        return false;
    const qsizetype tail = before.size() - at - removed;
    if ((at > 0 && before[at - 1].isHighSurrogate()) || (tail > 0 && before[at + removed].isLowSurrogate()))
        return false;
    return QStringView(after).mid(at, edit.inserted.size()) == edit.inserted
           && QStringView(before).left(at) == QStringView(after).left(at)
           && QStringView(before).right(tail) == QStringView(after).right(tail);
}

} // namespace

void LiveDocSession::applyLocalEdit(const QString &basedOn, const QString &text, std::optional<LocalTextEdit> exact)
{
    onThread([this, basedOn, text, exact = std::move(exact)] {
        const QString current = sharedText();
        if (current == basedOn) {
            if (exact && turnsInto(*exact, basedOn, text))
                doApplyLocalEdit(*exact, text);
            else
                doApplyLocalText(text);
            ++m_localChangesApplied;
            return;
        }
        // Others changed the text since the owner last saw it: applying
        // the whole text would undo their change. The owner cannot follow
        // this by edits: the next report gives the whole text.
        doApplyLocalText(LocalTextEdit::rebase(basedOn, text, current));
        ++m_localChangesApplied;
        m_editsSinceReport.reset();
        deliverSharedText();
    });
}

void LiveDocSession::doApplyLocalEdit(const LocalTextEdit &, const QString &text)
{
    doApplyLocalText(text);
}

void LiveDocSession::noteRemoteEdits(const crdt::TextEdits &edits)
{
    if (!m_editsSinceReport)
        return;
    if (!edits)
        m_editsSinceReport.reset();
    else
        m_editsSinceReport->insert(m_editsSinceReport->end(), edits->begin(), edits->end());
}

void LiveDocSession::beginReport()
{
    ++m_reportNumber;
    m_reportedEdits = std::exchange(m_editsSinceReport, std::vector<crdt::TextEdit>{});
}

void LiveDocSession::publishCursor(std::int64_t anchor, std::int64_t head, const QString &name, const QString &color)
{
    onThread([this, anchor, head, name, color] { doPublishCursor(anchor, head, name, color); });
}

void LiveDocSession::readDocumentState(std::function<void(QByteArray)> done)
{
    onThread([this, done = std::move(done)] { done(encodedState()); });
}

void LiveDocSession::stop(std::function<void()> done)
{
    onThread([this, done = std::move(done)]() mutable {
        doStop([done = std::move(done)] {
            if (done)
                done();
        });
    });
}

void LiveDocSession::setOnClosed(std::function<void()> handler)
{
    onThread([this, handler = std::move(handler)]() mutable { m_onClosed = std::move(handler); });
}

bool sharesHistory(QByteArrayView stateVector, QByteArrayView otherStateVector)
{
    const auto ours = crdt::decodeStateVector(stateVector);
    const auto theirs = crdt::decodeStateVector(otherStateVector);
    if (!ours || !theirs)
        return false;
    for (const auto &[client, clock] : *ours) {
        if (clock == 0)
            continue;
        for (const auto &[otherClient, otherClock] : *theirs)
            if (otherClient == client && otherClock > 0)
                return true;
    }
    return false;
}

QList<LocalTextEdit> LocalTextEdit::keepingWhatStays(const LocalTextEdit &edit, QStringView replaced)
{
    // A replacement whose new text stands whole in what it replaces (a
    // suggestion accepted or rejected keeps the words it marked, its markup
    // goes) removes what lies around that text and keeps the text itself:
    // the words stay the very characters the shared text holds, so two
    // writers who take the same suggestion at once remove its markup once
    // and leave one copy of its words, not one each.
    const qsizetype kept = edit.inserted.isEmpty() || replaced.size() != qsizetype(edit.removed)
                               ? -1
                               : replaced.indexOf(edit.inserted);
    if (kept < 0)
        return {edit};
    const qsizetype after = kept + edit.inserted.size();
    QList<LocalTextEdit> pieces;
    // The last first: the one before stays where it is.
    if (after < replaced.size())
        pieces.append({edit.position + std::uint64_t(after), std::uint64_t(replaced.size() - after), {}});
    if (kept > 0)
        pieces.append({edit.position, std::uint64_t(kept), {}});
    return pieces;
}

std::optional<LocalTextEdit> LocalTextEdit::between(const QString &current, const QString &wanted)
{
    if (current == wanted)
        return std::nullopt;
    qsizetype prefix = TextDifference::commonPrefix(current, wanted);
    if (prefix > 0 && current[prefix - 1].isHighSurrogate())
        --prefix;
    const qsizetype limit = std::min(current.size(), wanted.size()) - prefix;
    qsizetype suffix = TextDifference::commonSuffix(current, wanted, limit);
    if (suffix > 0 && current[current.size() - suffix].isLowSurrogate())
        --suffix;
    LocalTextEdit edit;
    edit.position = std::uint64_t(prefix);
    edit.removed = std::uint64_t(current.size() - suffix - prefix);
    edit.inserted = wanted.mid(prefix, wanted.size() - suffix - prefix);
    return edit;
}

QString LocalTextEdit::rebase(const QString &base, const QString &wanted, const QString &current)
{
    const auto mine = between(base, wanted);
    if (!mine)
        return current;
    const auto theirs = between(base, current);
    if (!theirs)
        return wanted;
    // In the base's units: theirs replaces [from, to) with `added` units,
    // each piece of mine [start, end).
    const qsizetype from = qsizetype(theirs->position);
    const qsizetype to = from + qsizetype(theirs->removed);
    const qsizetype added = theirs->inserted.size();
    const qsizetype shift = added - qsizetype(theirs->removed);

    struct Step {
        qsizetype at; // in `current`
        qsizetype removed;
        QString inserted;
    };
    QList<Step> steps;
    for (const LocalTextEdit &piece :
         keepingWhatStays(*mine, QStringView(base).mid(qsizetype(mine->position), qsizetype(mine->removed)))) {
        const qsizetype start = qsizetype(piece.position);
        const qsizetype end = start + qsizetype(piece.removed);
        // What it removes before their stretch, and after it.
        if (start < std::min(end, from))
            steps.append({start, std::min(end, from) - start, {}});
        if (end > std::max(start, to))
            steps.append({std::max(start, to) + shift, end - std::max(start, to), {}});
        qsizetype insertAt = start;
        if (start > from && start < to)
            insertAt = from + added; // inside what they replaced: after their text
        else if (start >= to && start > from)
            insertAt = start + shift;
        if (!piece.inserted.isEmpty())
            steps.append({insertAt, 0, piece.inserted});
    }
    // From the end backwards; at one place the removal goes first.
    std::sort(steps.begin(), steps.end(), [](const Step &a, const Step &b) {
        return a.at != b.at ? a.at > b.at : a.removed > b.removed;
    });
    QString result = current;
    for (const Step &step : std::as_const(steps)) {
        const qsizetype at = std::clamp<qsizetype>(step.at, 0, result.size());
        result.remove(at, std::min(step.removed, result.size() - at));
        result.insert(at, step.inserted);
    }
    return result;
}

} // namespace velto

namespace velto {

void LocalTextEdit::applyTo(crdt::Doc &document, const QString &author) const
{
    crdt::Text text = document.text();
    // Only a replacement can keep part of what it replaces: the shared
    // text is read for it alone, not for every key.
    const QList<LocalTextEdit> pieces =
        removed > 0 && !inserted.isEmpty()
            ? keepingWhatStays(*this, text.toString().mid(qsizetype(position), qsizetype(removed)))
            : QList<LocalTextEdit>{*this};
    document.transact([&] {
        for (const LocalTextEdit &piece : pieces) {
            if (piece.removed > 0)
                text.remove(piece.position, piece.removed);
            if (!piece.inserted.isEmpty())
                text.insert(piece.position, piece.inserted,
                            crdt::Attributes{{QStringLiteral("author"), QJsonValue(author)}});
        }
    });
}

} // namespace velto
