#include "VeltoCore/live/LiveDocSession.h"

#include "VeltoCore/foundation/ChangedRuns.h"
#include "VeltoCore/foundation/MovedText.h"
#include "VeltoCore/foundation/PassagePutBack.h"
#include "VeltoCore/foundation/StandInMarks.h"
#include "VeltoCore/foundation/TextDifference.h"
#include "VeltoCore/live/ReviewMarksKeptWhole.h"
#include "VeltoCore/live/crdt/UpdateFormat.h"

#include <QHash>
#include <QList>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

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
        afterLocalChange();
    });
}

namespace {

LocalTextEdit readAsWholeConstructs(LocalTextEdit edit, const QString &current, const QString &wanted);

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

// The edits, each on the text the one before left, in the order of the
// text (each after the text the one before put in), as one change of
// several places reads: an edit made after another before its place goes
// first. None when some overlap so that they cannot be.
std::optional<std::vector<crdt::TextEdit>> inTextOrder(std::vector<crdt::TextEdit> edits)
{
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < edits.size(); ++i) {
            crdt::TextEdit &first = edits[i];
            crdt::TextEdit &next = edits[i + 1];
            const std::uint64_t nextEnd = next.position + next.removed;
            if (nextEnd > first.position || (nextEnd == first.position && next.removed == 0))
                continue;
            first.position += std::uint64_t(next.inserted.size());
            first.position -= next.removed;
            std::swap(first, next);
            swapped = true;
        }
    }
    for (std::size_t i = 0; i + 1 < edits.size(); ++i) {
        if (edits[i + 1].position < edits[i].position + std::uint64_t(edits[i].inserted.size()))
            return std::nullopt;
    }
    return edits;
}

} // namespace

void LiveDocSession::applyLocalEdit(const QString &basedOn, const QString &text, std::optional<LocalTextEdit> exact,
                                    JoinAgain joinAgain)
{
    onThread([this, basedOn, text, exact = std::move(exact), joinAgain = std::move(joinAgain)] {
        const QString current = sharedText();
        if (current == basedOn) {
            if (exact && turnsInto(*exact, basedOn, text))
                doApplyLocalEdit(readAsWholeConstructs(*exact, basedOn, text), text);
            else
                doApplyLocalText(text);
            ++m_localChangesApplied;
            afterLocalChange();
            return;
        }
        // Others changed the text since the owner last saw it: applying
        // the whole text would undo their change. The owner cannot follow
        // this by edits (the next report gives the whole text) unless their
        // edits were followed to the very stretch it took out.
        const std::optional<QString> again = joinAgain ? joinAgain(current) : std::nullopt;
        // A removal of a stretch their edits left whole takes out that very
        // stretch, wherever they moved it: a comparison of the texts could
        // take a burst of theirs put back beside it for it.
        std::optional<MovedRemoval> moved =
            again ? std::nullopt : removalMovedPastHeard(basedOn, text, exact, current);
        const QString joined =
            again   ? *again
            : moved ? moved->text
                    : LocalTextEdit::rebase(
                          basedOn, text, current, [this](qsizetype at) { return continuesAnothersRun(at); },
                          [this](qsizetype at) { return followsOwnLatest(at); });
        // Then the next report runs from the owner's text with the removal,
        // by their edits past it, in the order of the text (as the owner's
        // editors take one change): the owner shows them where they went,
        // and a caret beside the removal stays among the owner's own keys.
        m_editsSinceReport = moved ? inTextOrder(std::move(moved->heard)) : std::nullopt;
        m_nextReportFromOwnText = m_editsSinceReport.has_value();
        doApplyLocalTextMadeBeforeHearing(joined, basedOn, text);
        ++m_localChangesApplied;
        if (m_editsSinceReport && sharedText() != joined)
            m_editsSinceReport.reset();
        deliverSharedText();
    });
}

void LiveDocSession::holdLocalChanges()
{
    onThread([this] { doHoldLocalChanges(); });
}

void LiveDocSession::sendHeldLocalChanges()
{
    onThread([this] { doSendHeldLocalChanges(); });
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
    m_reportedFromOwnText = std::exchange(m_nextReportFromOwnText, false) && m_reportedEdits;
    m_lastReportsEdits.push_back({m_reportedEdits, m_reportedFromOwnText});
    if (m_lastReportsEdits.size() > 16)
        m_lastReportsEdits.pop_front();
}

// Where the others' edits `heard` (each on the text the one before left)
// turn `base` into `current` and none of them reaches inside the stretch
// `removal` takes out of `base`: `current` without that very stretch,
// wherever their edits moved it (a burst of theirs taken out and put back
// on its other side leaves it the same keys), and their edits as they run
// on `base` without it.
std::optional<LiveDocSession::MovedRemoval>
LiveDocSession::removalMovedPast(const QString &base, const LocalTextEdit &removal,
                                 const std::vector<const crdt::TextEdit *> &heard, const QString &current)
{
    qsizetype at = qsizetype(removal.position);
    const qsizetype removed = qsizetype(removal.removed);
    QString text = base;
    std::vector<crdt::TextEdit> past;
    past.reserve(heard.size());
    for (const crdt::TextEdit *edit : heard) {
        const qsizetype position = qsizetype(edit->position);
        const qsizetype theirs = qsizetype(edit->removed);
        if (position < 0 || theirs < 0 || position + theirs > text.size())
            return std::nullopt;
        past.push_back(*edit);
        if (position + theirs <= at)
            at += edit->inserted.size() - theirs;
        else if (position < at + removed)
            return std::nullopt;
        else
            past.back().position -= std::uint64_t(removed);
        text.replace(position, theirs, edit->inserted);
    }
    const QStringView taken = QStringView(base).mid(qsizetype(removal.position), removed);
    if (text != current || QStringView(current).mid(at, removed) != taken)
        return std::nullopt;
    return MovedRemoval{QString(current).remove(at, removed), std::move(past)};
}

std::optional<LiveDocSession::MovedRemoval>
LiveDocSession::removalMovedPastHeard(const QString &basedOn, const QString &text,
                                      const std::optional<LocalTextEdit> &exact, const QString &current) const
{
    const std::optional<LocalTextEdit> change =
        exact && turnsInto(*exact, basedOn, text) ? exact : LocalTextEdit::between(basedOn, text);
    if (!change || change->removed == 0 || !change->inserted.isEmpty() || !m_editsSinceReport)
        return std::nullopt;
    // The owner took in one of the last reports, or none of them: the edits
    // heard since run on from the latest report back, never past one that
    // ran from the owner's own text (the owner held that text, no older).
    std::vector<const crdt::TextEdit *> heard;
    for (const crdt::TextEdit &edit : *m_editsSinceReport)
        heard.push_back(&edit);
    for (auto report = m_lastReportsEdits.crbegin();; ++report) {
        if (auto moved = removalMovedPast(basedOn, *change, heard, current))
            return moved;
        if (report == m_lastReportsEdits.crend() || !report->edits
            || (report != m_lastReportsEdits.crbegin() && std::prev(report)->fromOwnText))
            return std::nullopt;
        std::vector<const crdt::TextEdit *> earlier;
        for (const crdt::TextEdit &edit : *report->edits)
            earlier.push_back(&edit);
        heard.insert(heard.begin(), earlier.begin(), earlier.end());
    }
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

namespace {

// A replacement whose new text is what it replaces with only parts of
// review constructs taken out (a suggestion accepted or rejected, with an
// emptied comment beside it gone too): the removals of those parts, last
// first. Every other character stays the shared text's own. None where
// the new text is not so read, or would take out text outside a construct.
std::optional<QList<LocalTextEdit>> removalsOfMarkupAlone(const LocalTextEdit &edit, QStringView replaced)
{
    const QString &kept = edit.inserted;
    if (kept.isEmpty() || kept.size() >= replaced.size() || !replaced.contains(u'{'))
        return std::nullopt;
    const QList<UnitRange> constructs = reviewConstructs(replaced);
    const auto inAConstruct = [&](qsizetype at) {
        return std::any_of(constructs.cbegin(), constructs.cend(),
                           [&](const UnitRange &construct) { return construct.first <= at && at < construct.second; });
    };
    QList<LocalTextEdit> removals;
    const auto remove = [&](qsizetype from, qsizetype to) {
        // Never half of a surrogate pair.
        if ((from > 0 && replaced.at(from - 1).isHighSurrogate())
            || (to < replaced.size() && replaced.at(to).isLowSurrogate()))
            return false;
        removals.prepend({edit.position + std::uint64_t(from), std::uint64_t(to - from), {}});
        return true;
    };
    qsizetype next = 0; // in `kept`
    qsizetype from = -1; // where the removal under way starts
    for (qsizetype at = 0; at < replaced.size(); ++at) {
        if (next < kept.size() && replaced.at(at) == kept.at(next)) {
            if (from >= 0 && !remove(std::exchange(from, -1), at))
                return std::nullopt;
            ++next;
        } else if (!inAConstruct(at)) {
            return std::nullopt;
        } else if (from < 0) {
            from = at;
        }
    }
    if (next < kept.size() || (from >= 0 && !remove(from, replaced.size())))
        return std::nullopt;
    return removals;
}

} // namespace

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
    if (kept < 0) {
        // Kept in pieces, the markup between them taken out: two writers
        // who accept one suggestion at once, beside other words, still keep
        // one copy of its words.
        if (replaced.size() == qsizetype(edit.removed)) {
            if (std::optional<QList<LocalTextEdit>> removals = removalsOfMarkupAlone(edit, replaced))
                return *removals;
        }
        return {edit};
    }
    const qsizetype after = kept + edit.inserted.size();
    QList<LocalTextEdit> pieces;
    // The last first: the one before stays where it is.
    if (after < replaced.size())
        pieces.append({edit.position + std::uint64_t(after), std::uint64_t(replaced.size() - after), {}});
    if (kept > 0)
        pieces.append({edit.position, std::uint64_t(kept), {}});
    return pieces;
}

namespace {

bool isWholeConstructs(QStringView text);

// Whole review constructs, each with its remarks: a remark opening it
// belongs to the construct before it.
bool isWholeWithRemarks(QStringView text)
{
    return isWholeConstructs(text) && !text.startsWith(u"{>>");
}

} // namespace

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
    return readAsWholeConstructs(edit, current, wanted);
}

namespace {

// One stretch where another writer's text differs from the base: base
// units [from, to) became current units [currentFrom, currentTo).
struct ChangedStretch {
    qsizetype from = 0;
    qsizetype to = 0;
    qsizetype currentFrom = 0;
    qsizetype currentTo = 0;
};

// Past this many differences (or this much reading) the middle of two
// texts is taken as one stretch: a writer's change then still moves past
// it, only less finely.
constexpr qsizetype rebaseMaxDifferences = 1000;
constexpr qsizetype rebaseMaxReads = 4'000'000;

// The stretches of a shortest edit script (Myers) turning `a` into `b`,
// which share neither their first nor their last unit; nullopt when it
// would cost more than the limits above.
std::optional<QList<ChangedStretch>> shortestChangedStretches(QStringView a, QStringView b)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    const qsizetype most = std::min(n + m, rebaseMaxDifferences);
    // trace[d] is the furthest x on each diagonal k in [-d, d] after d differences.
    std::vector<std::vector<qsizetype>> trace;
    std::vector<qsizetype> furthest(std::size_t(2 * most + 3), 0);
    const qsizetype offset = most + 1;
    qsizetype reads = 0;
    qsizetype found = -1;
    for (qsizetype d = 0; d <= most && found < 0; ++d) {
        for (qsizetype k = -d; k <= d; k += 2) {
            qsizetype x = k == -d || (k != d && furthest[std::size_t(offset + k - 1)] < furthest[std::size_t(offset + k + 1)])
                              ? furthest[std::size_t(offset + k + 1)]
                              : furthest[std::size_t(offset + k - 1)] + 1;
            qsizetype y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
                ++reads;
            }
            furthest[std::size_t(offset + k)] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
        trace.emplace_back(furthest.begin() + (offset - d), furthest.begin() + (offset + d + 1));
        if ((reads += 2 * d + 1) > rebaseMaxReads && found < 0)
            return std::nullopt;
    }
    if (found < 0)
        return std::nullopt;
    // Walk back from the end, marking the units of `a` and `b` that differ.
    std::vector<bool> changedA(std::size_t(n), false), changedB(std::size_t(m), false);
    qsizetype x = n, y = m;
    for (qsizetype d = found; d > 0; --d) {
        const std::vector<qsizetype> &before = trace[std::size_t(d - 1)];
        const auto at = [&](qsizetype k) { return before[std::size_t(k + d - 1)]; };
        const qsizetype k = x - y;
        const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
        const qsizetype previousK = down ? k + 1 : k - 1;
        const qsizetype previousX = at(previousK);
        const qsizetype previousY = previousX - previousK;
        while (x > (down ? previousX : previousX + 1) && y > (down ? previousY + 1 : previousY)) {
            --x;
            --y;
        }
        if (down)
            changedB[std::size_t(--y)] = true;
        else
            changedA[std::size_t(--x)] = true;
    }
    QList<ChangedStretch> stretches;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && !changedA[std::size_t(i)] && !changedB[std::size_t(j)]) {
            ++i;
            ++j;
            continue;
        }
        ChangedStretch stretch{i, i, j, j};
        while (i < n && changedA[std::size_t(i)])
            ++i;
        while (j < m && changedB[std::size_t(j)])
            ++j;
        stretch.to = i;
        stretch.currentTo = j;
        stretches.append(stretch);
    }
    return stretches;
}

// Where `current` differs from `base`, stretch by stretch, in order; none
// starts or ends inside a surrogate pair. With `wholeConstructs`, what both
// share around the change stops at a review construct's edge: cut inside
// one ("<<}" of two comments, one taken out), the rest of it is no
// construct, and the change is read as letters of the remark beside it.
QList<ChangedStretch> changedStretches(const QString &base, const QString &current, bool wholeConstructs = false)
{
    qsizetype prefix = TextDifference::commonPrefix(base, current);
    if (prefix == base.size() && prefix == current.size())
        return {};
    qsizetype suffix = TextDifference::commonSuffix(base, current, std::min(base.size(), current.size()) - prefix);
    if (wholeConstructs && (base.contains(u'{') || current.contains(u'{'))) {
        const QList<UnitRange> inBase = reviewConstructs(base);
        const QList<UnitRange> inCurrent = reviewConstructs(current);
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto &[text, constructs] : {std::pair(&base, &inBase), std::pair(&current, &inCurrent)})
                for (const UnitRange &construct : *constructs) {
                    const qsizetype end = text->size() - suffix;
                    if (construct.first < prefix && prefix < construct.second) {
                        prefix = construct.first;
                        moved = true;
                    }
                    if (construct.first < end && end < construct.second) {
                        suffix = text->size() - construct.second;
                        moved = true;
                    }
                }
        }
    }
    const QStringView a = QStringView(base).mid(prefix, base.size() - prefix - suffix);
    const QStringView b = QStringView(current).mid(prefix, current.size() - prefix - suffix);
    const QList<ChangedUnits> units = changesKeepingWordsOutsideMarkup(a, b, [](QStringView from, QStringView to) {
        QList<ChangedUnits> changes;
        for (const ChangedStretch &stretch :
             shortestChangedStretches(from, to).value_or(QList<ChangedStretch>{{0, from.size(), 0, to.size()}}))
            changes.append({{stretch.from, stretch.to}, {stretch.currentFrom, stretch.currentTo}});
        return changesReadAsRuns(from, to, changesJoinedAcrossShiftedRuns(from, to, std::move(changes)));
    });
    QList<ChangedStretch> found;
    for (const ChangedUnits &change : units)
        found.append({change.base.first, change.base.second, change.text.first, change.text.second});
    QList<ChangedStretch> stretches;
    for (ChangedStretch stretch : std::as_const(found)) {
        stretch.from += prefix;
        stretch.to += prefix;
        stretch.currentFrom += prefix;
        stretch.currentTo += prefix;
        // The unit before and after a stretch is the same in both texts.
        while (stretch.from > 0 && base[stretch.from - 1].isHighSurrogate()) {
            --stretch.from;
            --stretch.currentFrom;
        }
        while (stretch.to < base.size() && base[stretch.to].isLowSurrogate()) {
            ++stretch.to;
            ++stretch.currentTo;
        }
        if (!stretches.isEmpty() && stretches.back().to >= stretch.from) {
            stretches.back().to = std::max(stretches.back().to, stretch.to);
            stretches.back().currentTo = std::max(stretches.back().currentTo, stretch.currentTo);
        } else {
            stretches.append(stretch);
        }
    }
    return stretches;
}

using Found = QHash<QStringView, QList<UnitRange>>;
Found constructsByText(const QString &text);
QList<ChangedStretch> changedStretchesReadingNew(const QString &base, const Found &inBase, const QString &text,
                                                bool wholeConstructs = false);

// The edit as the places where its new text differs from `replaced`, the
// text it replaces, last first: each position holds once the ones after it
// are made. A review mark is kept only as that very mark, and a construct
// the edit writes goes in whole: a diff that found a blank of the words
// after it in its remark would write the remark around that blank, and
// another writer typing over it meanwhile would land inside the remark.
QList<LocalTextEdit> changedPieces(const LocalTextEdit &edit, const QString &replaced)
{
    QList<ChangedUnits> changes;
    for (const ChangedStretch &stretch :
         changedStretchesReadingNew(replaced, constructsByText(replaced), edit.inserted, true))
        changes.append({{stretch.from, stretch.to}, {stretch.currentFrom, stretch.currentTo}});
    changes = ReviewMarksKeptWhole::keepingMarksWhole(replaced, edit.inserted, changes);
    QList<LocalTextEdit> pieces;
    for (auto change = changes.crbegin(); change != changes.crend(); ++change)
        pieces.append({edit.position + std::uint64_t(change->base.first),
                       std::uint64_t(change->base.second - change->base.first),
                       edit.inserted.mid(change->text.first, change->text.second - change->text.first)});
    return pieces;
}

// Whether `text` is review constructs from its first unit to its last.
bool isWholeConstructs(QStringView text)
{
    const QList<UnitRange> constructs = reviewConstructs(text);
    return !constructs.isEmpty() && constructs.front().first == 0 && constructs.back().second == text.size();
}

bool holdsReviewMarks(QStringView text);

// A construct written around the very words it replaces (an acceptance or
// a rejection taken back with Undo) as the marks put in on either side,
// last first: the words stay the shared text's own characters, as they
// stayed when the construct went, so another writer who took them out
// meanwhile and puts them back finds none of them written anew beside.
std::optional<QList<LocalTextEdit>> marksPutAround(const LocalTextEdit &edit, QStringView replaced)
{
    if (replaced.isEmpty() || holdsReviewMarks(replaced) || !isWholeConstructs(edit.inserted))
        return std::nullopt;
    const qsizetype at = edit.inserted.indexOf(replaced);
    if (at <= 0 || edit.inserted.lastIndexOf(replaced) != at)
        return std::nullopt;
    const QStringView before = QStringView(edit.inserted).left(at);
    const QStringView after = QStringView(edit.inserted).mid(at + replaced.size());
    static const QStringView openings[] = {u"{++", u"{--", u"{~~", u"{==", u"~>"};
    static const QStringView closings[] = {u"++}", u"--}", u"~~}", u"==}", u"~>"};
    const auto endsWithOne = [&](QStringView mark) { return before.endsWith(mark); };
    const auto startsWithOne = [&](QStringView mark) { return after.startsWith(mark); };
    if (!std::any_of(std::begin(openings), std::end(openings), endsWithOne)
        || !std::any_of(std::begin(closings), std::end(closings), startsWithOne))
        return std::nullopt;
    return QList<LocalTextEdit>{{edit.position + std::uint64_t(replaced.size()), 0, after.toString()},
                                {edit.position, 0, before.toString()}};
}

// `pieces` (last first, on `shared`) with those inside a review construct
// of `shared` that together only add whole constructs before or after it
// made one piece that puts those in at its edge: a join that wrote a new
// construct right after another hand's is read by a diff as taking the
// other's closing marks or remark for its own (or as writing the other's
// anew, its remark taken for the new one's). Made so, the other hand's
// construct held a part of the new one, and their rejecting or accepting
// theirs at once took that away, or left theirs in: the new one left open
// or theirs kept. At the edge, each construct is its own writer's
// characters, the text the same.
QList<LocalTextEdit> keptBesideConstructs(const QList<LocalTextEdit> &pieces, const QString &shared)
{
    if (std::none_of(pieces.cbegin(), pieces.cend(),
                     [](const LocalTextEdit &piece) { return piece.inserted.contains(u'}'); }))
        return pieces;
    QList<UnitRange> constructs = reviewConstructs(shared);
    std::reverse(constructs.begin(), constructs.end()); // the last first, as the pieces
    QList<LocalTextEdit> kept;
    qsizetype next = 0;
    for (const UnitRange &construct : std::as_const(constructs)) {
        const auto there = [&](const LocalTextEdit &piece) {
            const qsizetype at = qsizetype(piece.position);
            return (construct.first < at && at < construct.second)
                   || (piece.removed > 0 && at < construct.second && at + qsizetype(piece.removed) > construct.first);
        };
        qsizetype first = next;
        while (first < pieces.size() && !there(pieces.at(first)))
            ++first;
        qsizetype last = first;
        while (last < pieces.size() && there(pieces.at(last)))
            ++last;
        if (first == last)
            continue;
        const QList<LocalTextEdit> group = pieces.mid(first, last - first);
        if (std::any_of(group.cbegin(), group.cend(), [&](const LocalTextEdit &piece) {
                return qsizetype(piece.position) < construct.first
                       || qsizetype(piece.position + piece.removed) > construct.second;
            }))
            continue;
        const QStringView words = QStringView(shared).mid(construct.first, construct.second - construct.first);
        QString made = words.toString();
        for (const LocalTextEdit &piece : group)
            made.replace(qsizetype(piece.position) - construct.first, qsizetype(piece.removed), piece.inserted);
        std::optional<LocalTextEdit> beside;
        if (made.startsWith(words) && isWholeConstructs(QStringView(made).mid(words.size())))
            beside = LocalTextEdit{std::uint64_t(construct.second), 0, made.mid(words.size())};
        else if (made.endsWith(words) && isWholeConstructs(QStringView(made).chopped(words.size())))
            beside = LocalTextEdit{std::uint64_t(construct.first), 0, made.chopped(words.size())};
        if (!beside)
            continue;
        kept += pieces.mid(next, first - next);
        kept.append(*beside);
        next = last;
    }
    kept += pieces.mid(next);
    return kept;
}

} // namespace

namespace {

Found constructsByText(const QString &text)
{
    Found found;
    for (const UnitRange &range : reviewConstructs(text))
        found[QStringView(text).mid(range.first, range.second - range.first)].append(range);
    return found;
}

// Where `text` holds `part`, first to last, never overlapping.
QList<UnitRange> placesOf(QStringView text, QStringView part)
{
    QList<UnitRange> places;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.size()))
        places.append({at, at + part.size()});
    return places;
}

// The constructs a text holds once that the base lacks, or holds once
// where the base holds it once elsewhere, or holds where the base does not
// though the base holds it too (another hand wrote one more of it), and
// the units of the base each was written over. One written over marks of
// the base (a construct of the base, changed) counts only where the other
// text gained it alike (keepChangedConstructsWrittenAlike).
QList<GainedStretch> gainedConstructs(const QString &base, const QString &text, const Found &inText,
                                      const Found &inBase)
{
    const auto changes = [](const QString &from, const QString &to) {
        QList<ChangedUnits> changed;
        for (const ChangedStretch &stretch : changedStretches(from, to))
            changed.append({{stretch.from, stretch.to}, {stretch.currentFrom, stretch.currentTo}});
        return changesReadAsRuns(from, to, std::move(changed));
    };
    QList<UnitRange> places;
    QList<HeldPlaces> heldByBase;
    for (auto it = inText.cbegin(); it != inText.cend(); ++it) {
        const auto there = inBase.constFind(it.key());
        if (there == inBase.cend()) {
            // The base may hold it as the end or the start of a longer run
            // of constructs (a comment right after a suggestion a writer
            // then accepted or rejected): the same construct, no new one.
            const QList<UnitRange> inARun = placesOf(base, it.key());
            if (!inARun.isEmpty()) {
                if (it->size() > inARun.size() || it->size() == 1)
                    heldByBase.append({*it, inARun});
            } else if (it->size() == 1) {
                places.append(it->first());
            }
        } else if (it->size() > there->size() || it->size() == 1) {
            heldByBase.append({*it, *there});
        }
    }
    places += stretchesHeldElsewhere(base, text, heldByBase, changes);
    std::sort(places.begin(), places.end());
    return gainedStretches(base, text, places, changes);
}

// A review construct both texts gained that the base lacks (another
// program wrote it into the writer's copy and into the shared text).
QList<SharedStretch> sharedConstructs(const QString &base, const QString &wanted, const QString &current)
{
    const Found inWanted = constructsByText(wanted);
    const Found inCurrent = constructsByText(current);
    if (inWanted.isEmpty() || inCurrent.isEmpty())
        return {};
    const Found inBase = constructsByText(base);
    QList<GainedStretch> inWantedOnly = gainedConstructs(base, wanted, inWanted, inBase);
    QList<GainedStretch> inCurrentOnly = gainedConstructs(base, current, inCurrent, inBase);
    keepChangedConstructsWrittenAlike(base, wanted, current, inWantedOnly, inCurrentOnly, [](QStringView over) {
        return over.contains(u'{') || over.contains(u'}');
    });
    return sharedStretches(base, wanted, current, inWantedOnly, inCurrentOnly,
                           [](QStringView construct) { return reviewConstructs(construct, true); });
}

// Whether the writer's change from `base` to `wanted` puts in or takes out
// a review mark: only then can it hold a construct the shared text gained
// too. Plain typing, key by key, is not read for constructs. A change of a
// construct's marks can leave its braces as they were ("{~~~>x~~}" made
// "{++x++}"): what changed is read with the two units either side of it,
// where the rest of a mark it cut stands.
bool changesReviewMarkup(const QString &base, const QString &wanted)
{
    static const QStringView marks[] = {u"{++", u"++}", u"{--", u"--}", u"{~~", u"~~}", u"~>",
                                        u"{==", u"==}", u"{>>", u"<<}"};
    const qsizetype prefix = TextDifference::commonPrefix(base, wanted);
    const qsizetype suffix =
        TextDifference::commonSuffix(base, wanted, std::min(base.size(), wanted.size()) - prefix);
    const auto holdsAMark = [&](const QString &text) {
        const qsizetype from = std::max<qsizetype>(0, prefix - 2);
        const qsizetype to = std::min(text.size(), text.size() - suffix + 2);
        const QStringView change = QStringView(text).mid(from, to - from);
        return std::any_of(std::begin(marks), std::end(marks), [&](QStringView mark) { return change.contains(mark); });
    };
    return holdsAMark(wanted) || holdsAMark(base);
}

QString movedPast(const QString &base, const QString &wanted, const QString &current,
                  const std::function<bool(qsizetype)> &goesOnFromTheirLast,
                  const std::function<bool(qsizetype)> &goesOnFromOwnLast);

// The base with the start or the end of a passage the writer's change
// alone puts in made in it, where the others put that part in at its place
// (PassagePutBack::baseWithSharedEdgeMade).
std::optional<QString> baseWithSharedEdgeOfPutBack(const QString &base, const QString &wanted,
                                                   const QString &current)
{
    const qsizetype added = wanted.size() - base.size();
    if (added < 3)
        return std::nullopt; // a key, or a word typed on: no passage
    const qsizetype prefix = TextDifference::commonPrefix(base, wanted);
    const qsizetype suffix = TextDifference::commonSuffix(base, wanted, base.size() - prefix);
    if (prefix + suffix != base.size() || !QStringView(wanted).mid(prefix, added).contains(u' '))
        return std::nullopt;
    // The insertion as far on as it goes, and as far back: the other's
    // change may start where the one ends, or end where the other starts.
    const qsizetype furthestBack = base.size() - TextDifference::commonSuffix(base, wanted, base.size());
    // Theirs read as one stretch: a shortest diff would cut a passage of
    // theirs where it meets a letter of the base.
    const qsizetype theirsFrom = TextDifference::commonPrefix(base, current);
    const qsizetype theirsAfter =
        TextDifference::commonSuffix(base, current, std::min(base.size(), current.size()) - theirsFrom);
    const QList<ChangedUnits> theirs{
        {{theirsFrom, base.size() - theirsAfter}, {theirsFrom, current.size() - theirsAfter}}};
    for (const qsizetype at : {prefix, furthestBack}) {
        if (const std::optional<QString> made =
                PassagePutBack::baseWithSharedEdgeMade(base, at, QStringView(wanted).mid(at, added), current, theirs))
            return made;
        if (furthestBack == prefix)
            break;
    }
    return std::nullopt;
}

} // namespace

QString LocalTextEdit::rebase(const QString &base, const QString &wanted, const QString &current,
                              const std::function<bool(qsizetype)> &goesOnFromTheirLast,
                              const std::function<bool(qsizetype)> &goesOnFromOwnLast)
{
    if (base == wanted)
        return current;
    // A stretch this writer put back whose start (or end) the others put
    // back there too, read as theirs alone: its constructs are no others
    // both wrote, and that part is there once.
    if (const std::optional<QString> made = baseWithSharedEdgeOfPutBack(base, wanted, current))
        return rebase(*made, wanted, current, goesOnFromTheirLast, goesOnFromOwnLast);
    // A review construct both texts gained is one change of both: a diff
    // may cut it into different pieces on the two sides (each side also
    // changed the text near it or inside it), and each side's pieces would
    // be kept, the construct's keys twice and its marks broken. Taken as
    // written into the base before either change (stood in for by one
    // character where both hold it alike), it is made once; what each side
    // typed beside it or inside it moves as any other change.
    if (!changesReviewMarkup(base, wanted))
        return movedPast(base, wanted, current, goesOnFromTheirLast, goesOnFromOwnLast);
    const QList<SharedStretch> shared = sharedConstructs(base, wanted, current);
    const std::optional<QString> writtenBase =
        shared.isEmpty() ? std::nullopt : baseWithWrittenIntoBoth(base, shared);
    if (!writtenBase)
        return movedPast(base, wanted, current, goesOnFromTheirLast, goesOnFromOwnLast);
    const QString stoodCurrent = withSharedStandIns(current, shared, &SharedStretch::inOther);
    const WrittenBackPlaces inCurrent(stoodCurrent, shared, &SharedStretch::inOther);
    const auto inStoodCurrent = [&](const std::function<bool(qsizetype)> &asked) {
        return asked ? std::function<bool(qsizetype)>([&](qsizetype at) { return asked(inCurrent(at)); })
                     : std::function<bool(qsizetype)>();
    };
    const QString moved =
        movedPast(*writtenBase, withSharedStandIns(wanted, shared, &SharedStretch::inOne), stoodCurrent,
                  inStoodCurrent(goesOnFromTheirLast), inStoodCurrent(goesOnFromOwnLast));
    // Each mark once, or the result is no join of the two.
    if (std::optional<QString> result = withSharedWrittenBack(moved, current, shared, &SharedStretch::inOther))
        return *std::move(result);
    return movedPast(base, wanted, current, goesOnFromTheirLast, goesOnFromOwnLast);
}

namespace {

// Where in a review construct (one on its own, at `construct` in `text`)
// lie the words it suggests putting in: an insertion's, a replacement's
// new words; none (where it ends) in one of another kind.
UnitRange suggestedWordsOf(QStringView text, const UnitRange &construct)
{
    const QChar kind = text[construct.first + 1];
    const qsizetype to = construct.second - 3;
    if (kind == u'+')
        return {construct.first + 3, to};
    if (kind == u'~') {
        const qsizetype arrow = text.indexOf(u"~>", construct.first + 3);
        if (arrow >= 0 && arrow + 2 <= to)
            return {arrow + 2, to};
    }
    return {construct.second, construct.second};
}

// The stretches of a change from `base` to `text`, two of them joined into
// one where what lies between them is a few letters of what the writer of
// a review construct `text` holds and `base` lacks wrote (its remark, its
// suggested words): a diff of a stretch a construct was written over meets
// them in the stretch ("cold" in "Claude"), and the other writer's text put
// in there would go in between them, where the editor hides it or a reject
// takes it away. Joined, what was put in inside goes beside the construct.
// Letters of the base's words it stands on (a highlighted passage) stay
// the base's.
QList<ChangedStretch> wholeAtNewConstructs(const QList<ChangedStretch> &stretches, const QString &base,
                                           const QString &text)
{
    if (stretches.size() < 2 || !text.contains(u'{'))
        return stretches;
    // Only a construct that holds a gap between two stretches can join
    // them; the search of the base for the rest would cost a reading of the
    // base for each remark of a long, much-remarked chapter.
    const auto holdsAGap = [&](const UnitRange &construct) {
        const auto after = std::lower_bound(stretches.cbegin(), stretches.cend() - 1, construct.first,
                                            [](const ChangedStretch &s, qsizetype at) { return s.currentTo < at; });
        return after != stretches.cend() - 1 && std::next(after)->currentFrom <= construct.second;
    };
    QList<UnitRange> fresh;
    for (const UnitRange &construct : reviewConstructs(text))
        if (holdsAGap(construct)
            && !base.contains(QStringView(text).mid(construct.first, construct.second - construct.first)))
            fresh.append(construct);
    if (fresh.isEmpty())
        return stretches;
    // Whether [from, to) of `text` lies inside what a new construct's
    // writer wrote.
    const auto written = [&](qsizetype from, qsizetype to) {
        for (const UnitRange &construct : std::as_const(fresh)) {
            if (from < construct.first || to > construct.second)
                continue;
            const QStringView inside = QStringView(text).mid(construct.first, construct.second - construct.first);
            for (UnitRange each : reviewConstructs(inside, true)) {
                each = {each.first + construct.first, each.second + construct.first};
                const UnitRange words = baseWordsOf(text, each);
                if (from < words.second && to > words.first)
                    return false;
            }
            return true;
        }
        return false;
    };
    // Whether [from, to) of the base lies inside one of its constructs: the
    // letters kept there are those of a construct the text changed (keys
    // typed into it here and there), no chance meeting.
    std::optional<QList<UnitRange>> ofBase;
    const auto inAConstructOfTheBase = [&](qsizetype from, qsizetype to) {
        if (!ofBase)
            ofBase = reviewConstructs(base);
        const auto after = std::upper_bound(ofBase->cbegin(), ofBase->cend(), from,
                                            [](qsizetype at, const UnitRange &range) { return at < range.first; });
        return after != ofBase->cbegin() && to <= std::prev(after)->second;
    };
    QList<ChangedStretch> joined;
    for (const ChangedStretch &stretch : stretches) {
        if (!joined.isEmpty() && written(joined.back().currentTo, stretch.currentFrom)
            && !inAConstructOfTheBase(joined.back().to, stretch.from)) {
            joined.back().to = stretch.to;
            joined.back().currentTo = stretch.currentTo;
        } else {
            joined.append(stretch);
        }
    }
    return joined;
}

// Where `text` differs from the base, the marks and remarks of each review
// construct it holds that the base lacks (a comment another hand just
// wrote) read as new text. A shortest diff would find them in another
// construct of the base with the same remark (one the change took out, far
// off) and read the text between the two as taken out and written again
// beside the new one: keys typed on there would go after it, apart from
// those they were typed after. The base's words a construct stands on are
// the base's; one written over a construct of the base (its remark
// rewritten) is read as the change of it the diff finds. `wholeConstructs`
// as for changedStretches.
QList<ChangedStretch> changedStretchesReadingNew(const QString &base, const Found &inBase, const QString &text,
                                                bool wholeConstructs)
{
    QList<UnitRange> fresh;
    if (text.contains(u'{')) {
        for (const UnitRange &construct : reviewConstructs(text)) {
            const QStringView whole = QStringView(text).mid(construct.first, construct.second - construct.first);
            if (inBase.contains(whole))
                continue;
            for (UnitRange each : reviewConstructs(whole, true)) {
                each = {each.first + construct.first, each.second + construct.first};
                const UnitRange words = baseWordsOf(text, each);
                fresh.append({each.first, std::max(each.first, words.first)});
                fresh.append({std::min(each.second, words.second), each.second});
            }
        }
    }
    if (fresh.isEmpty())
        return changedStretches(base, text, wholeConstructs);
    const QList<ChangedStretch> stretches = changedStretches(base, readingAsNew(base, text, fresh), wholeConstructs);
    for (const ChangedStretch &stretch : stretches) {
        const QStringView over = QStringView(base).mid(stretch.from, stretch.to - stretch.from);
        const bool overMarks = over.contains(u'{') || over.contains(u'}');
        if (overMarks && std::any_of(fresh.cbegin(), fresh.cend(), [&](const UnitRange &part) {
                return part.first < part.second && part.first < stretch.currentTo && stretch.currentFrom < part.second;
            }))
            return changedStretches(base, text, wholeConstructs);
    }
    return stretches;
}

// Where text put in right after the unit before `start` of `base` goes
// when the diff of their change reads that unit as taken out though it
// stands in `current` still: a shortest diff may keep another unit of the
// stretch instead (a blank of the words they took out beside it, for the
// writer's key the text was typed on from) and read the unit as written
// anew among their text, where the writer's next key would land apart
// from it. A unit the base and `current` each hold once is that unit, and
// the text goes on right after it; nullopt elsewhere.
std::optional<qsizetype> afterTheUnitItFollows(const QString &base, const QString &current,
                                               const QList<ChangedStretch> &theirs, qsizetype start)
{
    if (start <= 0 || start > base.size() || base[start - 1].isSurrogate())
        return std::nullopt;
    const bool takenOut = std::any_of(theirs.cbegin(), theirs.cend(), [&](const ChangedStretch &stretch) {
        return stretch.from < start && start <= stretch.to;
    });
    const QChar unit = base[start - 1];
    if (!takenOut || base.count(unit) != 1)
        return std::nullopt;
    const qsizetype there = current.indexOf(unit);
    if (there < 0 || current.indexOf(unit, there + 1) >= 0)
        return std::nullopt;
    return there + 1;
}

// A replacement that puts a review construct around the very text it
// replaces, as that construct's words (an Undo of an accept or a reject
// puts the suggestion back around its words): the marks go in on either
// side and the words stay the shared text's own characters. Read as the
// words taken out and written again, they would come back where another
// writer took them out meanwhile, and be there twice once that writer's
// Undo puts them back too.
QList<LocalTextEdit> keepingWhatItIsPutAround(const QList<LocalTextEdit> &edits, const QString &base)
{
    QList<LocalTextEdit> pieces;
    for (const LocalTextEdit &edit : edits) {
        const QStringView replaced = QStringView(base).mid(qsizetype(edit.position), qsizetype(edit.removed));
        qsizetype kept = -1;
        if (!replaced.isEmpty() && edit.inserted.contains(u'{')) {
            for (const UnitRange &construct : reviewConstructs(edit.inserted, true)) {
                for (const UnitRange &words : {baseWordsOf(edit.inserted, construct),
                                              suggestedWordsOf(edit.inserted, construct)}) {
                    if (words.second - words.first == replaced.size()
                        && QStringView(edit.inserted).mid(words.first, replaced.size()) == replaced) {
                        kept = words.first;
                        break;
                    }
                }
                if (kept >= 0)
                    break;
            }
        }
        if (kept < 0) {
            pieces.append(edit);
            continue;
        }
        const std::uint64_t after = edit.position + edit.removed;
        pieces.append({after, 0, edit.inserted.mid(kept + replaced.size())});
        pieces.append({edit.position, 0, edit.inserted.left(kept)});
    }
    return pieces;
}

// A stretch only taken out or only put in can often be read one unit or
// more to either side (the unit before it is the stretch's last one): a
// shortest diff of "a {++x++}{>>@C<<}{==w==}" made "a {==w==}" takes out
// "++x++}{>>@C<<}{": the suggestion's opening brace stays, the comment's
// goes. Joined with another change of the same suggestion (its accept,
// which takes out its marks alone), both braces would go. Such a stretch
// that can be read as whole review constructs is read so.
QList<ChangedStretch> slidToWholeConstructs(QList<ChangedStretch> stretches, const QString &base,
                                            const QString &text)
{
    for (qsizetype i = 0; i < stretches.size(); ++i) {
        ChangedStretch &stretch = stretches[i];
        const bool takenOut = stretch.currentFrom == stretch.currentTo && stretch.from < stretch.to;
        const bool putIn = stretch.from == stretch.to && stretch.currentFrom < stretch.currentTo;
        if (!takenOut && !putIn)
            continue;
        const QString &in = takenOut ? base : text;
        const qsizetype from = takenOut ? stretch.from : stretch.currentFrom;
        const qsizetype length = takenOut ? stretch.to - stretch.from : stretch.currentTo - stretch.currentFrom;
        const auto whole = [&](qsizetype at) { return isWholeWithRemarks(QStringView(in).mid(at, length)); };
        const QStringView part = QStringView(in).mid(from, length);
        if ((!part.contains(u'{') && !part.contains(u'}')) || whole(from))
            continue;
        // As far as the neighbouring stretches, in the same text.
        const qsizetype lowest = i > 0 ? (takenOut ? stretches[i - 1].to : stretches[i - 1].currentTo) : 0;
        const qsizetype highest =
            i + 1 < stretches.size() ? (takenOut ? stretches[i + 1].from : stretches[i + 1].currentFrom) : in.size();
        std::optional<qsizetype> shift;
        for (qsizetype s = 1; !shift && from - s >= lowest && in[from - s] == in[from + length - s]; ++s)
            if (whole(from - s))
                shift = -s;
        for (qsizetype s = 1; !shift && from + length + s <= highest && in[from + s - 1] == in[from + length + s - 1];
             ++s)
            if (whole(from + s))
                shift = s;
        if (!shift)
            continue;
        stretch.from += *shift;
        stretch.to += *shift;
        stretch.currentFrom += *shift;
        stretch.currentTo += *shift;
    }
    return stretches;
}

// The writer's own edit, only taken out or only put in, read as whole
// review constructs where it can be, as their changes are read in a join:
// joined with another writer's change of the same construct (an accept
// taking out its marks alone), no brace of a construct beside it goes with
// them.
LocalTextEdit readAsWholeConstructs(LocalTextEdit edit, const QString &current, const QString &wanted)
{
    const qsizetype at = qsizetype(edit.position);
    const ChangedStretch stretch{at, at + qsizetype(edit.removed), at, at + edit.inserted.size()};
    const ChangedStretch read = slidToWholeConstructs({stretch}, current, wanted).front();
    edit.position = std::uint64_t(read.from);
    edit.inserted = wanted.mid(read.currentFrom, read.currentTo - read.currentFrom);
    return edit;
}

QList<ChangedUnits> asUnits(const QList<ChangedStretch> &stretches)
{
    QList<ChangedUnits> units;
    units.reserve(stretches.size());
    for (const ChangedStretch &stretch : stretches)
        units.append({{stretch.from, stretch.to}, {stretch.currentFrom, stretch.currentTo}});
    return units;
}

// Whether an inserted text ends with a construct's opening marks: the
// words after the place it goes in are the construct's.
bool opensAConstruct(QStringView inserted)
{
    static const QStringView openings[] = {u"{++", u"{--", u"{~~", u"{=="};
    return std::any_of(std::begin(openings), std::end(openings),
                       [&](QStringView mark) { return inserted.endsWith(mark); });
}

bool holdsReviewMarks(QStringView text)
{
    return text.contains(u'{') || text.contains(u'}');
}

// The insertions and deletions `current` holds that neither `base` nor
// `wanted` holds as written, each with the author's name after it, whose
// every word `takenOut` tells this writer's change takes out; in order.
QList<UnitRange> suggestionsEmptied(const QString &current, const QString &base, const QString &wanted,
                                    const std::function<bool(qsizetype)> &takenOut)
{
    QList<UnitRange> emptied;
    if (!current.contains(u'{'))
        return emptied;
    for (const UnitRange &construct : reviewConstructs(current, true)) {
        const QChar kind = current.at(construct.first + 1);
        const qsizetype from = construct.first + 3;
        const qsizetype to = construct.second - 3;
        if ((kind != u'+' && kind != u'-') || from >= to)
            continue;
        bool all = true;
        for (qsizetype at = from; all && at < to; ++at)
            all = takenOut(at);
        if (!all)
            continue;
        const QStringView written = QStringView(current).mid(construct.first, construct.second - construct.first);
        if (base.contains(written) || wanted.contains(written))
            continue;
        qsizetype end = construct.second;
        if (QStringView(current).mid(end).startsWith(u"{>>@")) {
            const qsizetype close = current.indexOf(u"<<}", end);
            const qsizetype opens = current.indexOf(u'{', end + 1);
            if (close >= 0 && (opens < 0 || opens > close))
                end = close + 3;
        }
        if (!emptied.isEmpty() && emptied.back().second > construct.first)
            continue;
        emptied.append({construct.first, end});
    }
    return emptied;
}

bool isMarkUnit(QChar c)
{
    return QStringView(u"{}+-~=<>").contains(c);
}

// Whether the writer's edit rewrites a review construct's marks as other
// marks (its editor made a replacement a deletion: "~~" became "--") where
// the other writer's change took out some of those very marks: the
// construct it rewrote is no longer there as written, and the new marks
// put in beside theirs would be pieces of none.
bool rewritesMarksTheyTookOut(const LocalTextEdit &piece, const QString &base, const QList<ChangedStretch> &theirs)
{
    if (piece.removed == 0 || !std::all_of(piece.inserted.cbegin(), piece.inserted.cend(), isMarkUnit))
        return false;
    const qsizetype start = qsizetype(piece.position);
    const qsizetype end = start + qsizetype(piece.removed);
    for (qsizetype at = start; at < end; ++at) {
        if (!isMarkUnit(base.at(at)))
            continue;
        if (std::any_of(theirs.cbegin(), theirs.cend(),
                        [at](const ChangedStretch &stretch) { return stretch.from <= at && at < stretch.to; }))
            return true;
    }
    return false;
}

// Their stretches, each read unit by unit where what it kept of the base
// lies wholly inside a stretch this writer took out: read whole, their
// change seems to put in the letters it kept (another hand's keys both
// copies held), which this writer's removal would leave standing, and the
// writer's text typed there would land inside the removal of the rest.
QList<ChangedStretch> splitWhereTakenOut(const QList<ChangedStretch> &theirs, const QList<LocalTextEdit> &pieces,
                                         const QString &base, const QString &current)
{
    QList<ChangedStretch> split;
    for (const ChangedStretch &stretch : theirs) {
        const auto removal = std::find_if(pieces.cbegin(), pieces.cend(), [&](const LocalTextEdit &piece) {
            const qsizetype from = qsizetype(piece.position);
            return piece.removed > 0 && from < stretch.to && stretch.from < from + qsizetype(piece.removed);
        });
        std::optional<QList<ChangedStretch>> inner;
        if (removal != pieces.cend() && stretch.currentFrom < stretch.currentTo && stretch.from < stretch.to)
            inner = shortestChangedStretches(QStringView(base).mid(stretch.from, stretch.to - stretch.from),
                                             QStringView(current).mid(stretch.currentFrom,
                                                                      stretch.currentTo - stretch.currentFrom));
        if (!inner || inner->size() < 2) {
            split.append(stretch);
            continue;
        }
        // What the stretch kept: the units between its inner stretches.
        const qsizetype takenFrom = qsizetype(removal->position);
        const qsizetype takenTo = takenFrom + qsizetype(removal->removed);
        bool keptTakenOut = true;
        for (qsizetype i = 0; keptTakenOut && i + 1 < inner->size(); ++i)
            keptTakenOut = takenFrom <= stretch.from + inner->at(i).to
                           && stretch.from + inner->at(i + 1).from <= takenTo;
        if (!keptTakenOut) {
            split.append(stretch);
            continue;
        }
        for (const ChangedStretch &part : *inner)
            split.append({stretch.from + part.from, stretch.from + part.to, stretch.currentFrom + part.currentFrom,
                          stretch.currentFrom + part.currentTo});
    }
    return split;
}

QString movedPast(const QString &base, const QString &wanted, const QString &current,
                  const std::function<bool(qsizetype)> &goesOnFromTheirLast,
                  const std::function<bool(qsizetype)> &goesOnFromOwnLast)
{
    const Found inBase = current.contains(u'{') || wanted.contains(u'{') ? constructsByText(base) : Found();
    QList<ChangedStretch> theirs = slidToWholeConstructs(
        wholeAtNewConstructs(changedStretchesReadingNew(base, inBase, current), base, current), base, current);
    if (theirs.isEmpty())
        return wanted;
    const QList<ChangedStretch> mine = slidToWholeConstructs(
        wholeAtNewConstructs(changedStretchesReadingNew(base, inBase, wanted), base, wanted), base, wanted);
    // A passage both put back alike is in the base of the rest of their
    // changes and the writer's.
    if (std::optional<QString> alike =
            PassagePutBack::baseWithOneMadeAlike(base, wanted, asUnits(mine), current, asUnits(theirs),
                                                 [](const QString &from, const QString &to) {
                                                     return asUnits(changedStretches(from, to));
                                                 }))
        return movedPast(*alike, wanted, current, goesOnFromTheirLast, goesOnFromOwnLast);
    // This writer's changes stretch by stretch too: taken as one stretch
    // from the first to the last, the other writer's text typed between
    // two of them would be moved past the whole of it.
    QList<LocalTextEdit> pieces;
    for (const ChangedStretch &stretch : mine) {
        const LocalTextEdit edit{std::uint64_t(stretch.from), std::uint64_t(stretch.to - stretch.from),
                                 wanted.mid(stretch.currentFrom, stretch.currentTo - stretch.currentFrom)};
        pieces += keepingWhatItIsPutAround(
            LocalTextEdit::keepingWhatStays(edit, QStringView(base).mid(stretch.from, stretch.to - stretch.from)),
            base);
    }
    theirs = splitWhereTakenOut(theirs, pieces, base, current);
    // Where a base position lies in `current`, past every stretch of theirs
    // ending at or before it; `pastOneAtIt` counts also a stretch starting
    // there (text they inserted at it precedes what follows it).
    const auto located = [&](qsizetype at, bool pastOneAtIt) {
        qsizetype shift = 0;
        for (const ChangedStretch &stretch : theirs) {
            if (stretch.to > at || (stretch.from == at && !pastOneAtIt))
                break;
            shift = stretch.currentTo - stretch.to;
        }
        return at + shift;
    };

    // A key typed at the end of or inside a stretch their change took out
    // and put back at one other place goes on after the same text there.
    QList<ChangedUnits> theirUnits;
    theirUnits.reserve(theirs.size());
    for (const ChangedStretch &stretch : theirs)
        theirUnits.append({{stretch.from, stretch.to}, {stretch.currentFrom, stretch.currentTo}});
    const auto movedWith = [&](qsizetype at) { return placeOfMovedText(base, current, theirUnits, at); };

    // Keys typed outside every review construct of the base, or at the edge
    // of one, land outside the constructs of `current` too: one another
    // hand wrote there (over the word it was typed after) or changed (their
    // change of its marks took in the words it was typed before) is theirs,
    // and their marks never close around the writer's keys. They go to the
    // side of the construct they were typed on: before one typed before it,
    // after one typed after it; typed among plain words, to the side their
    // neighbour there stands on. Typed between two letters the construct
    // holds, they were typed inside it and stay; typed on from the writer's
    // latest key, which the room put inside their construct made at once
    // (before its closing marks), they stay after that key.
    std::optional<QList<UnitRange>> constructsOfCurrent;
    std::optional<QList<UnitRange>> constructsOfBase;
    const auto containing = [](const QList<UnitRange> &constructs, qsizetype at, bool edges) -> const UnitRange * {
        auto after = std::upper_bound(constructs.cbegin(), constructs.cend(), at,
                                      [](qsizetype place, const UnitRange &range) { return place < range.first; });
        if (after == constructs.cbegin())
            return nullptr;
        const UnitRange &range = *std::prev(after);
        return (edges ? range.first <= at && at <= range.second : range.first < at && at < range.second) ? &range
                                                                                                          : nullptr;
    };
    const auto outsideTheirConstruct = [&](qsizetype start, qsizetype at) {
        if (!constructsOfCurrent)
            constructsOfCurrent = current.contains(u'{') ? reviewConstructs(current) : QList<UnitRange>{};
        const UnitRange *construct = containing(*constructsOfCurrent, at, false);
        if (!construct)
            return at;
        if (!constructsOfBase)
            constructsOfBase = reviewConstructs(base);
        if (const UnitRange *typedAt = containing(*constructsOfBase, start, true)) {
            if (typedAt->first == start)
                return construct->first;
            if (typedAt->second == start)
                return construct->second;
            return at;
        }
        // Whether a neighbour of the place in the base stands in it in
        // `current` (their change kept it).
        const auto keptInIt = [&](qsizetype unit) {
            if (unit < 0 || unit >= base.size())
                return false;
            for (const ChangedStretch &stretch : theirs)
                if (stretch.from <= unit && unit < stretch.to)
                    return false;
            const qsizetype there = located(unit, true);
            return construct->first <= there && there < construct->second;
        };
        const bool leftIn = keptInIt(start - 1);
        const bool rightIn = keptInIt(start);
        if (leftIn && (rightIn || (goesOnFromOwnLast && goesOnFromOwnLast(at))))
            return at;
        // Typed on right after the writer's own latest key, which the room
        // put inside their construct (their text taken out around it):
        // after that key, the run whole.
        if (!rightIn && start > 0 && goesOnFromOwnLast) {
            for (qsizetype after = construct->first + 1; after < construct->second; ++after)
                if (current[after - 1] == base[start - 1] && goesOnFromOwnLast(after))
                    return after;
        }
        // Neither neighbour is left (their change took out the text around
        // the place): the side of the nearest text of the base they kept,
        // which tells whether the place came before the construct or after.
        if (!leftIn && !rightIn) {
            const auto keptAt = [&](qsizetype unit) {
                return std::none_of(theirs.cbegin(), theirs.cend(), [unit](const ChangedStretch &stretch) {
                    return stretch.from <= unit && unit < stretch.to;
                });
            };
            qsizetype next = start;
            while (next < base.size() && !keptAt(next))
                ++next;
            if (next < base.size() && keptInIt(next))
                return construct->first;
        }
        return rightIn ? construct->first : construct->second;
    };

    struct Step {
        qsizetype at; // in `current`
        qsizetype removed;
        QString inserted;
        qsizetype typedAt = 0; // in `base`
    };
    QList<Step> steps;
    for (const LocalTextEdit &piece : std::as_const(pieces)) {
        const qsizetype start = qsizetype(piece.position);
        const qsizetype end = start + qsizetype(piece.removed);
        // What it removes outside their stretches; what they removed too
        // is removed once, what they inserted stays.
        qsizetype from = start;
        for (const ChangedStretch &stretch : theirs) {
            if (from >= end || stretch.from >= end)
                break;
            if (stretch.to < from || (stretch.to == from && stretch.from < from))
                continue;
            if (stretch.from > from)
                steps.append({located(from, true), stretch.from - from, {}});
            from = std::max(from, stretch.to);
        }
        if (from < end)
            steps.append({located(from, true), end - from, {}});
        if (piece.inserted.isEmpty() || rewritesMarksTheyTookOut(piece, base, theirs))
            continue;
        // A passage both put back (each an Undo of a removal that took it
        // out, made before hearing of the other's) is put in once: what
        // they put in holds it whole, or it holds whole what they put in,
        // and the rest of it goes on either side of theirs. The base lacks
        // it: it is no text moved or copied from elsewhere.
        const auto theirText = [&](const ChangedStretch &stretch) {
            return QStringView(current).mid(stretch.currentFrom, stretch.currentTo - stretch.currentFrom);
        };
        if (std::any_of(theirs.cbegin(), theirs.cend(), [&](const ChangedStretch &stretch) {
                return PassagePutBack::within(theirText(stretch), piece.inserted, base).has_value();
            }))
            continue;
        const auto holdingTheirs = std::find_if(theirs.cbegin(), theirs.cend(), [&](const ChangedStretch &stretch) {
            return PassagePutBack::within(piece.inserted, theirText(stretch), base).has_value();
        });
        if (holdingTheirs != theirs.cend()) {
            const qsizetype inside = *PassagePutBack::within(piece.inserted, theirText(*holdingTheirs), base);
            steps.append({holdingTheirs->currentFrom, 0, piece.inserted.left(inside), start});
            steps.append({holdingTheirs->currentTo, 0, piece.inserted.mid(inside + theirText(*holdingTheirs).size()),
                          start});
            continue;
        }
        // Inside what they replaced: after their text. At a place where
        // they inserted: before their text, unless their keys there go on
        // from their last ones (this writer's caret followed their run), or
        // this text opens a construct over the words that follow: their
        // keys were put in before those words, outside it.
        const bool opensOverWhatFollows = opensAConstruct(piece.inserted);
        qsizetype insertAt = located(start, false);
        for (const ChangedStretch &stretch : theirs) {
            if (stretch.from < start && start < stretch.to)
                insertAt = stretch.currentTo;
            if (stretch.from == start && stretch.to == start
                && ((goesOnFromTheirLast && goesOnFromTheirLast(stretch.currentFrom))
                    || (opensOverWhatFollows && !holdsReviewMarks(theirText(stretch)))))
                insertAt = stretch.currentTo;
        }
        if (const std::optional<qsizetype> moved = movedWith(start))
            insertAt = *moved;
        else if (const std::optional<qsizetype> after = afterTheUnitItFollows(base, current, theirs, start))
            insertAt = *after;
        // Keys, not marks: a construct of the writer's own put in beside
        // theirs is placed as the constructs are.
        if (!holdsReviewMarks(piece.inserted))
            insertAt = outsideTheirConstruct(start, insertAt);
        steps.append({insertAt, 0, piece.inserted, start});
    }
    // From the end backwards; at one place the removal goes first, and
    // texts this writer put in at places their change took out stand in the
    // order the writer put them (the marks of a construct over words they
    // took out close after they open).
    std::sort(steps.begin(), steps.end(), [](const Step &a, const Step &b) {
        if (a.at != b.at)
            return a.at > b.at;
        if (a.removed != b.removed)
            return a.removed > b.removed;
        return a.typedAt > b.typedAt;
    });
    // A suggestion of theirs whose every word this writer took out (one
    // the room put beside what they typed: its old words went with their
    // change, its new ones with this writer's) leaves nothing to accept or
    // reject: read without it, their change puts in no construct this
    // writer's keys must keep clear of, and the keys stay in the order typed.
    const bool takesOut = std::any_of(steps.cbegin(), steps.cend(), [](const Step &step) { return step.removed > 0; });
    const QList<UnitRange> emptied =
        !takesOut ? QList<UnitRange>{} : suggestionsEmptied(current, base, wanted, [&](qsizetype at) {
            return std::any_of(steps.cbegin(), steps.cend(),
                               [at](const Step &step) { return step.at <= at && at < step.at + step.removed; });
        });
    if (!emptied.isEmpty()) {
        QString without = current;
        for (auto range = emptied.crbegin(); range != emptied.crend(); ++range)
            without.remove(range->first, range->second - range->first);
        // A place in the text without them, in `current`.
        const auto inCurrent = [emptied](qsizetype at) {
            for (const UnitRange &range : emptied)
                if (range.first <= at)
                    at += range.second - range.first;
            return at;
        };
        const auto asked = [&](const std::function<bool(qsizetype)> &in) {
            return in ? std::function<bool(qsizetype)>([in, inCurrent](qsizetype at) { return in(inCurrent(at)); })
                      : std::function<bool(qsizetype)>();
        };
        return movedPast(base, wanted, without, asked(goesOnFromTheirLast), asked(goesOnFromOwnLast));
    }
    QString result = current;
    for (const Step &step : std::as_const(steps)) {
        const qsizetype at = std::clamp<qsizetype>(step.at, 0, result.size());
        result.remove(at, std::min(step.removed, result.size() - at));
        result.insert(at, step.inserted);
    }
    return result;
}

} // namespace

} // namespace velto

namespace velto {

namespace {

// A replacement that cuts a review construct of `text` at an end where it
// also cuts one of the text it makes, taken on to the edge of the first,
// what it takes in put in again: a diff of texts that share the end of a
// comment ("<<}") ends the edit inside the one taken out and inside the
// remark before it, and its pieces then read that remark as what was
// taken out. Two writers taking out the same comment so took out
// different units, and pieces of the remark went.
ReviewMarksKeptWhole::Replacement takenToConstructEdges(QStringView text, ReviewMarksKeptWhole::Replacement edit)
{
    if (!text.contains(u'{'))
        return edit;
    QString made = text.left(edit.from).toString();
    made += edit.inserted;
    made += text.mid(edit.to);
    const QList<UnitRange> inMade = reviewConstructs(made);
    const auto cutInMade = [&](qsizetype at) {
        return std::any_of(inMade.cbegin(), inMade.cend(),
                           [at](const UnitRange &construct) { return construct.first < at && at < construct.second; });
    };
    const bool endCut = cutInMade(edit.from + edit.inserted.size());
    const bool startCut = cutInMade(edit.from);
    if (!endCut && !startCut)
        return edit;
    for (const UnitRange &construct : reviewConstructs(text)) {
        if (endCut && construct.first < edit.to && edit.to < construct.second && edit.from < construct.first) {
            edit.inserted += text.mid(edit.to, construct.second - edit.to);
            edit.to = construct.second;
        }
        if (startCut && construct.first < edit.from && edit.from < construct.second && edit.to > construct.second) {
            edit.inserted.prepend(text.mid(construct.first, edit.from - construct.first));
            edit.from = construct.first;
        }
    }
    return edit;
}

} // namespace

void LocalTextEdit::applyTo(crdt::Doc &document, const QString &author) const
{
    crdt::Text text = document.text();
    // Only a replacement can keep part of what it replaces: the shared
    // text is read for it alone, not for every key.
    QList<LocalTextEdit> pieces{*this};
    if (removed > 0 && !inserted.isEmpty()) {
        const QString shared = text.toString();
        // An edit read off two texts can begin or end inside a review mark
        // (a join that turned a highlight's closing mark into another
        // construct's keeps its last brace): widened, no mark serves as
        // part of another.
        const ReviewMarksKeptWhole::Replacement widened = takenToConstructEdges(
            shared, ReviewMarksKeptWhole::widened(shared, {qsizetype(position), qsizetype(position + removed), inserted}));
        const LocalTextEdit whole{std::uint64_t(widened.from), std::uint64_t(widened.to - widened.from),
                                  widened.inserted};
        const QString replaced = shared.mid(widened.from, widened.to - widened.from);
        pieces = keepingWhatStays(whole, replaced);
        // Else the places where the new text differs from what it
        // replaces, each an edit of its own: what both hold stays the
        // shared text's own characters, so another writer's keys typed
        // among them meanwhile stay where they were typed, never moved
        // past the whole of it (a comment and a suggestion far apart, a
        // whole text taken in).
        if (pieces.size() == 1 && !pieces.front().inserted.isEmpty()) {
            if (std::optional<QList<LocalTextEdit>> around = marksPutAround(whole, replaced))
                pieces = std::move(*around);
            else
                pieces = keptBesideConstructs(changedPieces(whole, replaced), shared);
        }
    }
    // Typed right after another writer's latest key while theirs may still
    // be on the way: their keys go first, so neither word is split.
    for (const LocalTextEdit &piece : std::as_const(pieces))
        if (!piece.inserted.isEmpty())
            document.takeClientIDToFollow(text, piece.position);
    // Marks written out again after the typed text (a typing-over that cut
    // them) go in first, the typed text then before them: it stays this
    // writer's latest, so another writer's keys put in right after it while
    // its next keys are on the way take their place after those keys.
    const qsizetype typedEnd = qsizetype(position) + inserted.size();
    const auto marksAfterTyped = [&](const LocalTextEdit &piece) -> qsizetype {
        const qsizetype from = qsizetype(piece.position);
        if (pieces.size() != 1 || inserted.isEmpty() || from > qsizetype(position)
            || typedEnd >= from + piece.inserted.size()
            || QStringView(piece.inserted).mid(qsizetype(position) - from, inserted.size()) != inserted)
            return 0;
        return from + piece.inserted.size() - typedEnd;
    };
    document.transact([&] {
        for (const LocalTextEdit &piece : pieces) {
            if (piece.removed > 0)
                text.remove(piece.position, piece.removed);
            // Right after the character it was typed after, so that the
            // writer's next key, typed on from it, follows it in every copy.
            const auto insert = [&] {
                const crdt::Attributes attributes{{QStringLiteral("author"), QJsonValue(author)}};
                const qsizetype after = marksAfterTyped(piece);
                const QString &all = piece.inserted;
                if (after > 0)
                    text.insert(piece.position, QStringView(all).right(after), attributes,
                                crdt::Placement::beforeDeletedText);
                text.insert(piece.position, QStringView(all).left(all.size() - after), attributes,
                            crdt::Placement::beforeDeletedText);
            };
            // A construct's opening marks before words: what another hand
            // put in before those words at once stays before the marks,
            // outside the construct, whichever writer's id is the lower.
            if (opensAConstruct(piece.inserted))
                document.transactAboveOthers(insert);
            else if (!piece.inserted.isEmpty())
                insert();
        }
    });
}

} // namespace velto
