#include "app/model/live/LiveCoEditing.h"
#include "app/model/live/ConstructsOverOneWord.h"
#include "app/model/live/LiveTextCover.h"
#include "app/model/cloud/CloudAuthor.h"

#include "VeltoCore/cloud/CloudLiveDoc.h"
#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/foundation/TextDifference.h"
#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/live/crdt/Doc.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/sync/UnsentLetters.h"
#include "VeltoCore/text/bibliography/DocumentMerge.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/MarkupMerge.h"
#include "app/model/core/PreferenceKeys.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/model/sync/ServerPaths.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QTimer>
#include <QJsonValue>

#include <algorithm>
#include <utility>
#include <vector>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(liveLog, "app.velto.writer.store", QtInfoMsg)

// One character as a key gives it: a letter, or a pair of surrogates.
bool oneKey(const QString &inserted)
{
    return inserted.size() == 1 || (inserted.size() == 2 && inserted.at(0).isHighSurrogate());
}

bool hasVisibleCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return true;
    }
    return false;
}

// Whether a join of `local` and `remote` holds a stretch that `to` added
// to `from` more often than either text does: both had it, and the join
// took it from each.
bool holdsAddedTwice(const QString &joined, const QString &from, const QString &to, const QString &local,
                     const QString &remote)
{
    for (const CharacterDiff::Hunk &hunk : CharacterDiff::hunks(from, to)) {
        const QStringView added = QStringView(to).mid(hunk.insertedFrom, hunk.inserted);
        if (!added.isEmpty() && joined.count(added) > std::max(local.count(added), remote.count(added)))
            return true;
    }
    return false;
}

// The pieces of what `to` added to `from` that `local` and `remote`, both
// later texts of `to`, still hold where `to` has them: what either took out
// of it since, or wrote into it, cuts it.
QList<QStringView> addedAndKeptByBoth(const QString &from, const QString &to, const QString &local,
                                      const QString &remote)
{
    std::vector<bool> gone(std::size_t(to.size()), false);
    std::vector<bool> cutBefore(std::size_t(to.size()) + 1, false);
    for (const QString *later : {&local, &remote}) {
        for (const CharacterDiff::Hunk &hunk : CharacterDiff::hunks(to, *later)) {
            cutBefore[std::size_t(hunk.location)] = cutBefore[std::size_t(hunk.end())] = true;
            std::fill(gone.begin() + hunk.location, gone.begin() + hunk.end(), true);
        }
    }
    QList<QStringView> pieces;
    for (const CharacterDiff::Hunk &insertion : CharacterDiff::hunks(from, to)) {
        const qsizetype end = insertion.insertedFrom + insertion.inserted;
        qsizetype start = -1;
        for (qsizetype at = insertion.insertedFrom; at <= end; ++at) {
            if (start >= 0 && (at == end || gone[std::size_t(at)] || cutBefore[std::size_t(at)])) {
                pieces.append(QStringView(to).mid(start, at - start));
                start = -1;
            }
            if (at < end && start < 0 && !gone[std::size_t(at)])
                start = at;
        }
    }
    return pieces;
}

// Whether `joined` took away any of what `to` added to `from` that
// `local`, a later text of `to`, still holds: the characters `to`
// inserted, where a diff from `to` to `joined` removes them and one from
// `to` to `local` does not (what the writer deleted since is gone from the
// join rightly). With `room`, the room's text, known to have taken `to`
// in, what the other writers deleted of it since is gone rightly too, and
// so is a stretch the writer and they took out between them, each a part.
bool dropsAdded(const QString &joined, const QString &from, const QString &to, const QString &local,
                const std::optional<QString> &room = std::nullopt)
{
    // Hunks of one diff never touch one another: a stretch one side
    // deleted lies within one, and one both sides deleted a part of within
    // hunks of the two that meet or overlap.
    QList<CharacterDiff::Hunk> removals = CharacterDiff::hunks(to, local);
    if (room)
        removals += CharacterDiff::hunks(to, *room);
    std::sort(removals.begin(), removals.end(),
              [](const CharacterDiff::Hunk &a, const CharacterDiff::Hunk &b) { return a.location < b.location; });
    QList<std::pair<qsizetype, qsizetype>> deleted; // [first, second)
    for (const CharacterDiff::Hunk &hunk : std::as_const(removals)) {
        if (hunk.removed == 0)
            continue;
        if (!deleted.isEmpty() && deleted.last().second >= hunk.location)
            deleted.last().second = std::max(deleted.last().second, hunk.end());
        else
            deleted.append({hunk.location, hunk.end()});
    }
    const auto deletedWhole = [&](qsizetype from, qsizetype to) {
        return std::any_of(deleted.cbegin(), deleted.cend(),
                           [&](const auto &range) { return range.first <= from && to <= range.second; });
    };
    const QList<CharacterDiff::Hunk> dropped = CharacterDiff::hunks(to, joined);
    for (const CharacterDiff::Hunk &insertion : CharacterDiff::hunks(from, to)) {
        const qsizetype addedEnd = insertion.insertedFrom + insertion.inserted;
        for (const CharacterDiff::Hunk &removal : dropped) {
            const qsizetype start = std::max(insertion.insertedFrom, removal.location);
            const qsizetype end = std::min(addedEnd, removal.end());
            if (start < end && !deletedWhole(start, end))
                return true;
        }
    }
    return false;
}

// Whether a join holds a piece of a passage both copies hold that `on`
// lacks (`withPassage` is `on` with it made in) more often than either
// copy does: the join took it from each.
bool holdsPassageTwice(const QString &joined, const QString &on, const QString &withPassage, const QString &local,
                       const QString &remote)
{
    constexpr qsizetype piece = 16;
    const QList<QStringView> kept = addedAndKeptByBoth(on, withPassage, local, remote);
    return std::any_of(kept.cbegin(), kept.cend(), [&](QStringView each) {
        return each.size() >= piece && joined.count(each) > std::max(local.count(each), remote.count(each));
    });
}

} // namespace

// The document a session carries on from, joined with the room's first
// text: what the document took since the last session of it ended (typed
// while this one opened, written by another hand) joins the room's text
// from the text that session knew, as a report of the room joins what was
// never handed over. `pushed` is what the ordinary push took to the server
// meanwhile, if anything. A pure function of its texts: the session makes
// it again on its own thread, on a newer text of the room.
QString joinCarriedOn(const QString &resumedFrom, const std::optional<QString> &pushed, const QString &local,
                      const QString &remote, const QString &relative, bool pushLanded)
{
    const auto joinedOnly = [&](const QString &on) {
        std::optional<QString> joined = DocumentMerge::merge(on, local, remote, relative);
        if (!joined)
            joined = MarkupMerge::merge(on, local, remote, CharacterMerge::Overlaps::keepEveryWord);
        return joined.value_or(LocalTextEdit::rebase(on, local, remote));
    };
    // A passage both hold that the text joined on lacks (see
    // MarkupMerge::baseWithPassageBothPutIn) is common ground where the
    // join would hold it twice.
    const auto joinedOn = [&](const QString &on) {
        QString joined = joinedOnly(on);
        if (const std::optional<QString> passage = MarkupMerge::baseWithPassageBothPutIn(on, local, remote);
            passage && holdsPassageTwice(joined, on, *passage, local, remote))
            joined = joinedOnly(*passage);
        return joined;
    };
    // A push the server took holds what both sides have: the room's text
    // lacking some of it has yet to hear it, and the push brings it.
    if (pushed && pushLanded)
        return joinedOn(*pushed);
    QString merged = joinedOn(resumedFrom);
    // Keys typed while a session in between opened, and left before it
    // was ready, went to the server by the ordinary push: once that
    // landed, the room holds them as the document does, and a join on
    // what the last session knew has them twice. The pushed text is
    // then what both sides hold. Counting stretches cannot tell the push
    // from the other writer typing the same characters, so the pushed
    // text is taken only where the join on it keeps everything the push
    // added that the document still holds: before the push lands, the
    // room lacks it, and a join on it would take it for deleted. What of
    // it the writer deleted since is no sign of that. Either side may
    // also have taken part of the push out since, or written into it (the
    // writer before this session was ready, the other writers in the
    // room): each side then holds a stretch of its own where the push
    // added one, and the join keeps both. A piece both still hold where
    // the push put it shows the room took the push in, held more often in
    // the join or not (the diff of the room's text may read its changes
    // around the push's keys so that the join has one of them twice, or
    // puts back what the room took out): the join is then made on it, and
    // what either side took out of it, or both between them, stays out.
    if (!pushed)
        return merged;
    // (White space alone is counted by both sides' typing anywhere, and
    // so are the marks and author of a review construct the push wrote:
    // a diff finds them in any construct the room's text holds of its own.)
    const QList<QStringView> kept = addedAndKeptByBoth(resumedFrom, *pushed, local, remote);
    const QList<CriticMarkup::Span> pushedConstructs =
        CriticMarkup::hasMarkup(*pushed) ? CriticMarkup::spans(*pushed) : QList<CriticMarkup::Span>();
    const auto inAConstruct = [&](QStringView piece) {
        const qsizetype at = piece.data() - pushed->constData();
        return std::any_of(pushedConstructs.cbegin(), pushedConstructs.cend(), [&](const CriticMarkup::Span &span) {
            return span.nsRange.location < at + piece.size() && at < span.nsRange.location + span.nsRange.length;
        });
    };
    const bool roomHasThePush = std::any_of(kept.cbegin(), kept.cend(), [&](QStringView piece) {
        return !piece.trimmed().isEmpty() && !inAConstruct(piece);
    });
    if (roomHasThePush || holdsAddedTwice(merged, resumedFrom, *pushed, local, remote)) {
        QString onPushed = joinedOn(*pushed);
        if (!dropsAdded(onPushed, resumedFrom, *pushed, local, roomHasThePush ? std::optional(remote) : std::nullopt))
            merged = std::move(onPushed);
    }
    return merged;
}

namespace {

// Whether the change from `base` to `text` made or changed review marks.
bool changesMarks(const QString &base, const QString &text)
{
    const qsizetype prefix = TextDifference::commonPrefix(base, text);
    const qsizetype suffix = TextDifference::commonSuffix(base, text, std::min(base.size(), text.size()) - prefix);
    return CriticMarkup::editTouchesMarks(base, text, prefix, base.size() - prefix - suffix,
                                          text.size() - prefix - suffix);
}

} // namespace

std::optional<QString> constructsKeptWhole(const QString &base, const QString &wanted, const QString &current)
{
    // Only where a side made or changed review marks can the rebase write
    // one side's construct into the other's, or leave pieces of one where
    // the other typed over its words.
    if (!(CriticMarkup::hasMarkup(wanted) && changesMarks(base, wanted))
        && !(CriticMarkup::hasMarkup(current) && changesMarks(base, current)))
        return std::nullopt;
    // The rebase moves the writer's change past the others' key by key: at
    // a place where both put in marks, the writer's go first, and two
    // constructs over one word end inside each other. The markup merge
    // puts them side by side over the word.
    const qsizetype strayInCopies = MarkupMerge::strayAJoinMayHold(base, wanted, current);
    if (MarkupMerge::strayDelimiters(LocalTextEdit::rebase(base, wanted, current)) <= strayInCopies)
        return std::nullopt;
    std::optional<QString> joined = MarkupMerge::merge(base, wanted, current, CharacterMerge::Overlaps::keepEveryWord);
    if (!joined || MarkupMerge::strayDelimiters(*joined) > strayInCopies)
        return std::nullopt;
    return joined;
}

std::optional<QString> resolutionMadeAgain(const QString &base, const QString &wanted, const QString &current)
{
    if (wanted.size() >= base.size() || !CriticMarkup::hasMarkup(current))
        return std::nullopt;
    const auto isChange = [](const CriticMarkup::Span &span) {
        return span.kind == CriticMarkup::Kind::addition || span.kind == CriticMarkup::Kind::deletion
               || span.kind == CriticMarkup::Kind::substitution;
    };
    const QList<CriticMarkup::Span> inCurrent = CriticMarkup::spans(current);
    for (const CriticMarkup::Span &span : CriticMarkup::spans(base)) {
        if (!isChange(span))
            continue;
        for (const bool accept : {false, true}) {
            const std::optional<CriticMarkup::Resolution> resolution =
                CriticMarkup::resolveAt(span.nsRange.location, base, accept);
            if (!resolution
                || QString(base).replace(resolution->range.location, resolution->range.length,
                                         resolution->replacement)
                       != wanted)
                continue;
            const QString words = span.newText();
            if (words.isEmpty() || current.contains(QStringView(base).mid(resolution->range.location,
                                                                          resolution->range.length)))
                return std::nullopt;
            // A change the base lacks as written there: the join's.
            std::optional<CriticMarkup::Resolution> again;
            for (const CriticMarkup::Span &other : inCurrent) {
                if (!isChange(other) || other.newView() != words)
                    continue;
                const std::optional<CriticMarkup::Resolution> there =
                    CriticMarkup::resolveAt(other.nsRange.location, current, accept);
                if (!there || base.contains(QStringView(current).mid(there->range.location, there->range.length)))
                    continue;
                if (again)
                    return std::nullopt;
                again = there;
            }
            if (!again)
                return std::nullopt;
            return QString(current).replace(again->range.location, again->range.length, again->replacement);
        }
    }
    return std::nullopt;
}

namespace {

// The constructs `text` holds more often than `base`, as written.
QStringList constructsGained(const QString &base, const QString &text)
{
    QStringList gained;
    for (const CriticMarkup::Span &span : CriticMarkup::spans(text)) {
        const QStringView written = QStringView(text).mid(span.nsRange.location, span.nsRange.length);
        if (text.count(written) > base.count(written) && !gained.contains(written))
            gained.append(written.toString());
    }
    return gained;
}

bool allWholeIn(const QStringList &constructs, const QString &text)
{
    return std::all_of(constructs.cbegin(), constructs.cend(),
                       [&](const QString &construct) { return text.contains(construct); });
}

// Whether `joined`, read with every change accepted, holds a character more
// often than each text it joins. Two constructs put side by side over one
// word may both show it where one of them strikes it through (a
// suggestion's old words beside a comment), but never both read it: where
// another writer's Undo of their accept put an insertion's marks back
// around words a comment took in meanwhile, the highlight would keep the
// words and the insertion hold a second copy.
bool readsACharacterTwice(const QString &joined, const QString &mine, const QString &shared)
{
    const auto counted = [](const QString &text) {
        QHash<char16_t, qsizetype> counts;
        for (const QChar c : CriticMarkup::accept(text))
            ++counts[c.unicode()];
        return counts;
    };
    const QHash<char16_t, qsizetype> ours = counted(mine);
    const QHash<char16_t, qsizetype> room = counted(shared);
    const QHash<char16_t, qsizetype> both = counted(joined);
    for (auto each = both.cbegin(); each != both.cend(); ++each) {
        if (each.value() > std::max(ours.value(each.key()), room.value(each.key())))
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> constructsPutBesideAgain(const QString &base, const QString &mine, const QString &shared)
{
    if (!CriticMarkup::hasMarkup(shared) || shared == mine)
        return std::nullopt;
    const qsizetype stray = MarkupMerge::strayDelimiters(shared);
    if (stray <= std::max(MarkupMerge::strayDelimiters(base), MarkupMerge::strayDelimiters(mine)))
        return std::nullopt;
    const QStringList ours = constructsGained(base, mine);
    if (ours.isEmpty() || allWholeIn(ours, shared))
        return std::nullopt;
    // The room's text without the writer's change: the other writer's, and
    // whatever else reached the room.
    QString others = LocalTextEdit::rebase(mine, base, shared);
    QStringList theirs = constructsGained(base, others);
    std::optional<bool> mineFirst; // where neither stands whole: whose keys the room put first
    if (theirs.isEmpty() || !allWholeIn(theirs, shared)
        || MarkupMerge::strayDelimiters(others) > MarkupMerge::strayDelimiters(base)) {
        // Neither may stand whole (a comment and a suggestion put over one
        // word, each writer's marks on both sides of it), and the change
        // taken out as one stretch leaves pieces of both: the other
        // writer's text is read back from the room's.
        const std::optional<ConstructsOverOneWord::OtherWriters> over =
            ConstructsOverOneWord::othersOverTheSameWord(base, mine, shared);
        if (!over)
            return std::nullopt;
        others = over->text;
        theirs = constructsGained(base, others);
        if (theirs.isEmpty())
            return std::nullopt;
        if (!allWholeIn(theirs, shared))
            mineFirst = over->mineFirst;
    }
    // Where neither stood whole, the other writer's window reads the same
    // texts the other way about: both join them in the order the room put
    // the keys in, and get one text.
    std::optional<QString> joined =
        mineFirst && !*mineFirst ? MarkupMerge::merge(base, others, mine, CharacterMerge::Overlaps::keepEveryWord)
                                 : MarkupMerge::merge(base, mine, others, CharacterMerge::Overlaps::keepEveryWord);
    // The writer's own may stand beside theirs in another form (a new word
    // put in after theirs took the word out), theirs as they wrote them.
    if (!joined || MarkupMerge::strayDelimiters(*joined) > MarkupMerge::strayDelimiters(base)
        || !allWholeIn(theirs, *joined) || readsACharacterTwice(*joined, mine, shared))
        return std::nullopt;
    // Of the two, only one writes: the one whose own the join puts in
    // another form, else the one whose keys the room put first.
    if (mineFirst && !*mineFirst && allWholeIn(ours, *joined))
        return std::nullopt;
    return joined;
}

std::optional<QString> reviewChangeMadeAgain(const QString &base, const QString &wanted, const QString &current)
{
    if (std::optional<QString> resolved = resolutionMadeAgain(base, wanted, current))
        return resolved;
    return constructsKeptWhole(base, wanted, current);
}

namespace {

// The room's first text joined with the document on what both sides last
// agreed on, `base` (the room's text as the last session of the document
// in this run knew it, or the text it last reported, or the sync engine's),
// else on the room's text as that session last heard it; nothing when
// neither join keeps what the room may lack. `roomHeldBase`: the base is a
// text the room held in this run (one a session of it reported). A pure
// function of its texts, as the join of a carried-on document is.
std::optional<QString> joinOnAgreedText(const QString &base, const std::optional<QString> &heard,
                                        bool agreedThisRun, bool roomHeldBase, const QString &local,
                                        const QString &remote, const QString &relative)
{
    const auto keepsUnheard = [&](const QString &joined) {
        if (!agreedThisRun)
            return true;
        return heard ? UnsentLetters::keepsLettersTheRoomLacks(joined, local, *heard)
                     : UnsentLetters::keepsEveryLetter(joined, local);
    };
    // Both changed one paragraph meanwhile (the writer typed on while the
    // session came back, the other writer typed there too): on a base that
    // holds everything handed over, no change is on both sides, and the
    // changes are joined character by character, as the room would have
    // joined them had the session been open: words typed inside a stretch
    // the other writer typed over stay beside what they typed.
    // So does a base the room held in this run (the last report of a
    // session that broke): nothing on it is older than both.
    const auto mergedOnly = [&](const QString &on) -> std::optional<QString> {
        std::optional<QString> joined = DocumentMerge::merge(on, local, remote, relative);
        if (!joined && (agreedThisRun || roomHeldBase))
            joined = MarkupMerge::merge(on, local, remote, CharacterMerge::Overlaps::keepEveryWord);
        return joined;
    };
    // A passage both hold that the agreed text lacks is common ground where
    // the join would hold it twice (see joinCarriedOn).
    const auto mergedOn = [&](const QString &on) -> std::optional<QString> {
        if (local == on)
            return remote;
        std::optional<QString> joined = mergedOnly(on);
        const std::optional<QString> passage = MarkupMerge::baseWithPassageBothPutIn(on, local, remote);
        if (passage && joined && holdsPassageTwice(*joined, on, *passage, local, remote)) {
            if (std::optional<QString> again = mergedOnly(*passage))
                joined = std::move(again);
        }
        return joined;
    };
    // On the agreed text first: what this side handed over after the room
    // was last heard is common ground there, not a change of both. Then on
    // the room's text as last heard, where it is this side's alone and
    // joins the other writer's later changes; what of it the room did get
    // is on both sides there, and a join that holds any of it more often
    // than either text does has it twice.
    const auto doublesUnheard = [&](const QString &joined) {
        return holdsAddedTwice(joined, *heard, local, local, remote);
    };
    QList<QString> bases{base};
    if (heard && *heard != base)
        bases.append(*heard);
    for (const QString &on : std::as_const(bases)) {
        const std::optional<QString> merged = mergedOn(on);
        if (merged && keepsUnheard(*merged) && (on == base || !doublesUnheard(*merged)))
            return merged;
    }
    return std::nullopt;
}

// The session that reports a text, read on the session's own thread while
// it reports: how many local changes that text holds.
struct SessionSlot {
    std::atomic<LiveDocSession *> session{nullptr};
};

} // namespace

struct LiveCoEditing::KeptDocumentCopy {
    QString path;
    crdt::Doc document;
    QString text; // the document's text, the editor's as last followed
};

LiveCoEditing &LiveCoEditing::of(ProjectModel &model)
{
    if (auto *live = model.findChild<LiveCoEditing *>(QString(), Qt::FindDirectChildrenOnly))
        return *live;
    return *new LiveCoEditing(model);
}

LiveCoEditing::LiveCoEditing(ProjectModel &model) : QObject(&model), m_model(&model)
{
    QPointer<LiveCoEditing> self(this);
    ProjectServices &services = model.services();
    services.updateLiveDocumentSession = [self] {
        if (self)
            self->updateLiveDocumentSession();
    };
    services.isLiveDocumentPath = [self](const QString &path) { return self && self->isLiveDocumentPath(path); };
    services.hasLiveCursors = [self] { return self && !self->m_cursorStates.isEmpty(); };
    services.shiftLiveCursors = [self](qint64 location, qint64 removed, qint64 inserted) {
        if (self)
            self->shiftLiveCursors(location, removed, inserted);
    };
    services.sendLiveEdit = [self](const QString &text, const QUuid &id, const std::optional<ChangedRange> &change) {
        if (self)
            self->sendLiveEdit(text, id, change);
    };
    services.stopLiveDocumentSession = [self] {
        if (self)
            self->stopLiveDocumentSession();
    };
    // The window's synchronisation, while it holds the working copy's: a
    // program another one has locked out opens no room.
    QPointer<ProjectModel> owner(&model);
    m_hooks.serverSync = [owner]() -> std::shared_ptr<ServerSyncCoordinator> {
        return owner ? owner->serverSync() : nullptr;
    };
    m_hooks.serverPassword = [owner]() -> std::optional<QString> {
        return owner ? owner->syncHost().serverPassword() : std::nullopt;
    };
    m_hooks.serverEpoch = [owner] { return owner ? owner->syncHost().serverEpoch() : qint64(0); };
    m_hooks.setServerEpoch = [owner](qint64 epoch) {
        if (owner)
            owner->syncHost().setServerEpoch(epoch);
    };
    m_hooks.setServerRole = [owner](const QString &role) {
        if (owner)
            owner->syncHost().setServerRole(role);
    };
    m_hooks.viewOnly = [owner] { return owner && owner->syncHost().viewOnly(); };
    m_hooks.noteRemoteActivity = [owner] {
        if (owner)
            owner->syncHost().noteRemoteSyncActivity();
    };
    m_hooks.archiveConflict = [owner](const QString &text, const QString &relative) {
        if (owner)
            owner->syncHost().archiveServerConflict(text, relative);
    };
    m_hooks.presentError = [owner](const QString &message) {
        if (owner)
            owner->presentError(message);
    };
    m_hooks.collaboratorColor = &ServerPaths::collaboratorColor;
    // A document renamed or moved while it is live (the folder layout gives
    // files their titles' names) is live under its new path from then on.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root")
            followMovedDocument();
        // A pane opened, closed or turned to another document: the live
        // document may be shown nowhere now, or only now.
        else if (name == u"splitDocID" || name == u"thirdDocID")
            updateLiveDocumentSession();
    });
}

void LiveCoEditing::followMovedDocument()
{
    const std::optional<QString> path = m_liveDoc ? std::optional(m_liveDoc->relative()) : m_pendingRelative;
    if (!m_model || !path)
        return;
    const std::optional<BinderItem> item = m_model->itemWithID(m_liveItemID);
    if (!item || serverPath(*item) != path)
        QTimer::singleShot(0, this, &LiveCoEditing::updateLiveDocumentSession);
}

LiveCoEditing::~LiveCoEditing()
{
    if (m_liveDoc)
        m_liveDoc->stop();
}

QString LiveCoEditing::unsentEditsKeptText(const QString &title)
{
    return QCoreApplication::translate("LiveCoEditing",
                                       "\u201C%1\u201D changed on the server while this computer held edits it had "
                                       "not sent. The server's text was adopted; your version is kept in the "
                                       "project's conflict copies.")
        .arg(title);
}

bool LiveCoEditing::liveCoEditingEnabled() const
{
    if (!m_model)
        return false;
    const QJsonValue value = m_model->preferences().value(Prefs::liveCoEditing.key());
    return value.isBool() ? value.toBool() : true;
}

std::optional<QString> LiveCoEditing::serverPath(const BinderItem &item) const
{
    return m_model ? ServerPaths::of(item, m_model->draftFolderName()) : std::nullopt;
}

QList<BinderItem> LiveCoEditing::shownDocumentItems() const
{
    QList<BinderItem> shown;
    if (!m_model)
        return shown;
    std::optional<QUuid> main;
    if (m_model->editorSelection().size() == 1)
        main = *m_model->editorSelection().cbegin();
    for (const std::optional<QUuid> &id : {main, m_model->splitDocID(), m_model->thirdDocID()}) {
        const std::optional<BinderItem> item = id ? m_model->itemWithID(*id) : std::nullopt;
        if (item && !item->isFolder && !item->isResource && item->fileName)
            shown.append(*item);
    }
    return shown;
}

std::optional<BinderItem> LiveCoEditing::currentLiveDocumentItem()
{
    // The writer types into the live document in whichever pane shows it:
    // its session stays while any pane does, whatever the main pane turns
    // to meanwhile.
    const QList<BinderItem> shown = shownDocumentItems();
    for (const BinderItem &item : shown) {
        if (!m_liveItemID.isNull() && item.id == m_liveItemID)
            return item;
    }
    if (shown.isEmpty())
        return std::nullopt;
    return shown.first();
}

bool LiveCoEditing::isLiveDocumentPath(const QString &path) const
{
    return (m_liveDoc && m_liveDoc->relative() == path) || m_pendingRelative == path
        || (m_kept && m_kept->path == path) || m_closingPath == path;
}

std::shared_ptr<CloudNetworkSession> LiveCoEditing::network() const
{
    return m_network ? m_network : ServerAPI::defaultSession();
}

bool LiveCoEditing::hasEncryptionKey() const
{
    const auto sync = m_hooks.serverSync ? m_hooks.serverSync() : nullptr;
    return sync && sync->api() && sync->api()->link().encKey.has_value();
}

QString LiveCoEditing::openText(const QUuid &id)
{
    if (const std::optional<QString> open = m_model->documents().text(id))
        return *open;
    return m_model->documentText(id);
}

std::optional<BinderItem> LiveCoEditing::liveItem()
{
    if (!m_model || !m_liveDoc)
        return std::nullopt;
    const std::optional<BinderItem> item = m_model->itemWithID(m_liveItemID);
    if (!item || serverPath(*item) != m_liveDoc->relative())
        return std::nullopt;
    return item;
}

// ---- Following the editor ---------------------------------------------------

void LiveCoEditing::updateLiveDocumentSession()
{
    if (!m_model)
        return;
    std::optional<QString> candidate;
    std::optional<BinderItem> item;
    if (liveCoEditingEnabled() && m_hooks.serverSync && m_hooks.serverSync()) {
        item = currentLiveDocumentItem();
        if (item)
            candidate = serverPath(*item);
    }
    if (m_liveDoc) {
        if (!candidate) {
            stopLiveDocumentSession();
            return;
        }
        if (*candidate == m_liveDoc->relative())
            return;
    } else if (!candidate) {
        if (m_pendingRelative || (m_retry && m_retry->isActive()) || m_kept)
            stopLiveDocumentSession();
        return;
    }
    if (m_pendingRelative == candidate && m_liveDocConnecting)
        return;
    stopSession(m_kept && m_kept->path == *candidate ? KeptDocument::keep : KeptDocument::drop);
    if (m_liveDocConnecting)
        return; // the open under way looks at the editor again when it ends
    startLiveDocumentSession(*candidate, item->id);
}

void LiveCoEditing::startLiveDocumentSession(const QString &path, const QUuid &itemID)
{
    const auto sync = m_hooks.serverSync ? m_hooks.serverSync() : nullptr;
    if (!sync)
        return;
    m_liveDocConnecting = true;
    m_pendingRelative = path;
    m_liveDocReady = false;
    m_liveItemID = itemID;
    m_baseline = openText(itemID);
    const quint64 generation = ++m_generation;
    emit sessionChanged();

    // The epoch first (its failure keeps the last one), then the session.
    const std::optional<QString> password = m_hooks.serverPassword ? m_hooks.serverPassword() : std::nullopt;
    ServerAPI api(sync->api()->link(), password, ServerAPI::newClientID(), network());
    QPointer<LiveCoEditing> self(this);
    api.meta().then(this, [self, path, generation](ServerOutcome<ServerMeta> meta) {
        if (!self)
            return;
        if (meta && self->m_hooks.setServerEpoch)
            self->m_hooks.setServerEpoch(meta.value().epoch.value_or(0));
        if (meta && self->m_hooks.setServerRole)
            self->m_hooks.setServerRole(meta.value().role);
        self->openSession(path, generation);
    });
}

void LiveCoEditing::openSession(const QString &path, quint64 generation)
{
    // An open the writer turned away from meanwhile goes no further: the
    // editor is looked at again, and a session still wanted opens afresh.
    if (generation != m_generation) {
        finishOpen(path, generation, nullptr);
        return;
    }
    // The last session of this document is still handing over its
    // document: this one opens once it has it.
    const auto agreed = m_agreed.constFind(path);
    if (agreed != m_agreed.constEnd() && agreed->reading) {
        m_openWhenRead = std::pair(path, generation);
        return;
    }
    const auto sync = m_hooks.serverSync ? m_hooks.serverSync() : nullptr;
    m_serverKnown = sync && sync->knowsDocument(path);
    m_baseText = sync ? sync->baseText(path) : std::nullopt;
    if (!sync) {
        finishOpen(path, generation, nullptr);
        return;
    }
    const ServerProjectLink link = sync->api()->link();
    const std::optional<QString> password = m_hooks.serverPassword ? m_hooks.serverPassword() : std::nullopt;
    const QString name = CloudAuthor::name(m_model->preferences());

    LiveDocRequest request;
    request.link = CloudLiveDoc::linkOf(link);
    request.relative = path;
    request.epoch = m_hooks.serverEpoch ? m_hooks.serverEpoch() : 0;
    request.password = password;
    request.userName = name;
    request.userColor = m_hooks.collaboratorColor ? m_hooks.collaboratorColor(name) : QString();
    m_handedOver.reset();
    m_resumedFrom.reset();
    m_resumedPushed.reset();
    m_resumedPushedThrough.reset();
    m_firstTextHeld.reset();
    if (m_kept && m_kept->path == path) {
        if (const std::optional<BinderItem> item = m_model->itemWithID(m_liveItemID))
            followKeptDocument(openText(item->id));
        request.resumeState = m_kept->document.encodeStateAsUpdate().value_or(QByteArray());
        m_handedOver = m_kept->text;
    } else if (agreed != m_agreed.constEnd() && agreed->state && !viewOnly()) {
        request.resumeState = *agreed->state;
        m_resumedFrom = agreed->known;
        m_resumedPushed = agreed->pushed;
        m_resumedPushedThrough = agreed->pushedThrough;
        m_resumedPushesTakenBefore = agreed->pushesTakenBefore;
    }
    auto slot = std::make_shared<SessionSlot>();
    // The session calls these on its own thread: what they bring is posted
    // to the application, which outlives everything, and `self` is looked
    // at only there. Posting to `self` itself could race with its
    // destruction on the window's thread and leave an event aimed at
    // freed memory.
    QPointer<LiveCoEditing> self(this);
    request.onRemoteText = [self, slot, path, generation, poster = m_reportPoster](const QString &text) {
        LiveDocSession *session = slot->session.load();
        const std::uint64_t applied = session ? session->localChangesApplied() : 0;
        const bool resumed = session && session->resumed();
        RemoteReport report{session ? session->reportNumber() : 0,
                            session ? session->reportedEdits() : crdt::TextEdits{},
                            session && session->reportedFromOwnText()};
        std::function<void()> deliver = [self, text, path, generation, applied, resumed,
                                         report = std::move(report)] {
            if (self)
                self->applyRemoteLiveText(text, path, generation, applied, resumed, report);
        };
        if (poster)
            poster(text, std::move(deliver));
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(deliver), Qt::QueuedConnection);
    };
    request.onAwareness = [self, generation](const QList<AwarenessEntry> &others) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, others, generation] {
                if (self && self->m_generation == generation)
                    self->applyAwarenessStates(others);
            },
            Qt::QueuedConnection);
    };
    const auto done = [self, slot, path, generation](std::shared_ptr<LiveDocSession> session) {
        slot->session.store(session.get());
        if (self)
            self->finishOpen(path, generation, std::move(session));
        else if (session)
            session->stop();
    };
    if (m_opener) {
        m_opener(std::move(request), this, done);
        return;
    }
    LiveDoc::open(std::move(request), CloudLiveDoc::servicesFor(link, password), this, done);
}

bool LiveCoEditing::stillWanted(const QString &path)
{
    if (!liveCoEditingEnabled() || !m_hooks.serverSync || !m_hooks.serverSync())
        return false;
    const std::optional<BinderItem> item = currentLiveDocumentItem();
    return item && serverPath(*item) == path;
}

void LiveCoEditing::finishOpen(const QString &path, quint64 generation, std::shared_ptr<LiveDocSession> session)
{
    m_liveDocConnecting = false;
    const bool current = generation == m_generation;
    if (!current || !stillWanted(path) || (!m_pendingRelative && !session)) {
        if (session)
            session->stop();
        if (current && m_pendingRelative == path) {
            m_pendingRelative.reset();
            emit sessionChanged();
        }
        updateLiveDocumentSession();
        return;
    }
    if (!session) {
        qCDebug(liveLog, "The live session of a document could not be opened; trying again.");
        // Unreachable service or unusable key: the document's edits go by
        // the ordinary pushes meanwhile, and the session is tried again
        // while the document stays in the editor.
        m_pendingRelative.reset();
        emit sessionChanged();
        scheduleRetry();
        return;
    }
    m_retryDelayMs = 0;
    qCDebug(liveLog, "A live session opened.");
    m_liveDoc = std::move(session);
    m_pendingRelative.reset();
    m_known.clear();
    m_constructsSent.reset();
    m_issued = 0;
    QPointer<LiveCoEditing> self(this);
    m_liveDoc->setOnClosed([self, path, generation] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, generation] {
                if (self)
                    self->liveDocumentClosed(path, generation);
            },
            Qt::QueuedConnection);
    });
    std::weak_ptr<LiveDocSession> weakSession = m_liveDoc;
    m_liveDoc->start([self, weakSession, generation](Status status) {
        if (status)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, weakSession, generation] {
                if (self && self->m_generation == generation && self->m_liveDoc == weakSession.lock()) {
                    const QString relative = self->m_liveDoc->relative();
                    const bool wasReady = self->m_liveDocReady;
                    self->stopSession(KeptDocument::keep, Ending::broken);
                    // What it was handed may not have reached the room; a
                    // session never ready was handed nothing, and the text
                    // agreed before it (with the push of what was typed
                    // meanwhile) still holds.
                    if (wasReady)
                        self->m_agreed.remove(relative);
                    self->scheduleRetry();
                }
            },
            Qt::QueuedConnection);
    });
    emit sessionChanged();
}

void LiveCoEditing::scheduleRetry()
{
    if (!m_retry) {
        m_retry = new QTimer(this);
        m_retry->setSingleShot(true);
        connect(m_retry, &QTimer::timeout, this, &LiveCoEditing::updateLiveDocumentSession);
    }
    m_retryDelayMs = m_retryDelayMs == 0 ? m_timing.retryFirstMs : std::min(m_retryDelayMs * 2, m_timing.retryCapMs);
    m_retry->start(m_retryDelayMs);
}

void LiveCoEditing::liveDocumentClosed(const QString &path, quint64 generation)
{
    if (!m_liveDoc || m_liveDoc->relative() != path || generation != m_generation)
        return;
    qCDebug(liveLog, "The live session closed; it opens again in a moment.");
    const std::shared_ptr<LiveDocSession> closed = m_liveDoc;
    const bool wasReady = m_liveDocReady;
    const QString known = m_known;
    // Between the close and the kept copy the document must not look free:
    // the sync engine would push its text on a base older than the room's,
    // and a conflict there would put the server's text into the editor, to
    // be taken for the writer's own deletions when the copy is made.
    if (wasReady)
        m_closingPath = path;
    stopSession(KeptDocument::keep, Ending::broken);
    // A broken session may not have handed its last changes to the room:
    // they are no part of what both sides agreed on. One that never had
    // its first text was handed nothing: what was agreed before it, and
    // the push of the keys typed while it opened, carry on to the next.
    if (wasReady)
        m_agreed.remove(path);
    QPointer<LiveCoEditing> self(this);
    const auto reopenSoon = [self] {
        QTimer::singleShot(self->m_timing.reopenAfterCloseMs, self.data(), [self] {
            if (self)
                self->updateLiveDocumentSession();
        });
    };
    // A session that never had its first text has nothing newer than the
    // document kept before it.
    if (!wasReady) {
        reopenSoon();
        return;
    }
    // Read after every change handed to it: the document holds them all,
    // and what the others sent that was not shown yet.
    const quint64 keptGeneration = m_generation;
    closed->readDocumentState([self, path, known, keptGeneration, reopenSoon](QByteArray state) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, known, keptGeneration, reopenSoon, state] {
                if (!self)
                    return;
                // Unless another document or session came meanwhile.
                if (keptGeneration == self->m_generation && !self->m_liveDoc && !self->m_pendingRelative
                    && self->stillWanted(path))
                    self->keepDocument(path, state, known);
                if (self->m_closingPath == path) {
                    self->m_closingPath.reset();
                    // Not kept: the document goes the ordinary way now.
                    if (!self->isLiveDocumentPath(path))
                        emit self->sessionChanged();
                }
                reopenSoon();
            },
            Qt::QueuedConnection);
    });
}

void LiveCoEditing::documentStateRead(const QString &path, quint64 token, const QByteArray &state)
{
    const auto agreed = m_agreed.find(path);
    if (agreed != m_agreed.end() && agreed->reading == token) {
        agreed->reading = 0;
        if (!state.isEmpty())
            agreed->state = state;
    }
    if (m_openWhenRead && m_openWhenRead->first == path) {
        const quint64 generation = std::exchange(m_openWhenRead, std::nullopt)->second;
        if (m_liveDocConnecting)
            openSession(path, generation); // its end looks at the editor again
    }
}

void LiveCoEditing::stopLiveDocumentSession()
{
    stopSession(KeptDocument::drop);
}

void LiveCoEditing::stopSession(KeptDocument kept, Ending ending)
{
    if (!m_model)
        return;
    const bool hadSession = m_liveDoc || m_pendingRelative || (m_kept && kept == KeptDocument::drop);
    m_handedOver.reset();
    if (m_restWrite && m_restWrite->isActive()) {
        m_restWrite->stop();
        if (m_liveDocReady)
            flushLiveRestWrite();
    }
    if (m_kept) {
        // Kept, it holds what was typed meanwhile; dropped, it pushes it.
        if (kept == KeptDocument::drop)
            dropKeptDocument();
    } else if (const std::optional<QString> opening =
                   m_pendingRelative ? m_pendingRelative
                                     : (m_liveDoc ? std::optional<QString>(m_liveDoc->relative()) : std::nullopt);
               opening && m_baseline && !m_liveDocReady) {
        // Edits made while the session was opening (its first text not
        // taken up yet) went nowhere: the ordinary push takes them.
        const auto sync = m_hooks.serverSync ? m_hooks.serverSync() : nullptr;
        const std::optional<BinderItem> item = m_model->itemWithID(m_liveItemID);
        if (sync && item && serverPath(*item) == opening) {
            const QString text = openText(item->id);
            if (text != *m_baseline && !viewOnly()) {
                const quint64 takenBefore = sync->monitor().documentPushes(*opening).taken;
                sync->queueDocumentWrite(text, *opening);
                if (const auto agreed = m_agreed.find(*opening); agreed != m_agreed.end()) {
                    // A push of an earlier such session may have landed
                    // already: counted from before it, the next session
                    // still learns the room took it (and the text it took),
                    // whatever becomes of this one.
                    if (!agreed->pushed || agreed->pushedThrough.lock() != sync)
                        agreed->pushesTakenBefore = takenBefore;
                    agreed->pushed = text;
                    agreed->pushedThrough = sync;
                }
            }
        }
    }
    if (m_retry)
        m_retry->stop();
    // What the room held of this document as this side knew it when the
    // session ended, every change handed to it included.
    if (m_liveDocReady && m_liveDoc) {
        // The ordinary sync takes the document up from here: its merges
        // stand on this text, not on the one from before the session, and
        // on the room's as last heard, which tells the other writers' later
        // deletions from this side's changes the room may never have had.
        // So does the next session of the document in this run.
        std::optional<QString> room;
        if (ending == Ending::stopped && m_lastReported && m_lastReported->first == m_liveDoc->relative())
            room = m_lastReported->second;
        if (m_agreed.size() >= 16)
            m_agreed.clear();
        AgreedText agreed{m_known, room, std::nullopt, 0, std::nullopt, {}, 0};
        // What it was handed last may not have reached the room when it
        // ends: the next session of the document carries on from its
        // document, which has all of it.
        if (ending == Ending::stopped && !viewOnly()) {
            agreed.reading = ++m_stateReads;
            QPointer<LiveCoEditing> self(this);
            m_liveDoc->readDocumentState(
                [self, path = m_liveDoc->relative(), token = agreed.reading](QByteArray state) {
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [self, path, token, state = std::move(state)] {
                            if (self)
                                self->documentStateRead(path, token, state);
                        },
                        Qt::QueuedConnection);
                });
        }
        m_agreed.insert(m_liveDoc->relative(), agreed);
        if (const auto sync = m_hooks.serverSync ? m_hooks.serverSync() : nullptr)
            sync->noteLiveAgreedText(m_liveDoc->relative(), m_known, room);
    }
    m_resumedFrom.reset();
    m_resumedPushed.reset();
    m_resumedPushedThrough.reset();
    m_firstTextHeld.reset();
    m_liveDocReady = false;
    m_pendingRelative.reset();
    m_baseline.reset();
    m_baseText.reset();
    // Cursors and authorship belong to the session.
    m_cursorStates.clear();
    m_cursorSeen.clear();
    if (!m_liveCursors.isEmpty()) {
        m_liveCursors.clear();
        emit liveCursorsChanged();
    }
    if (m_authorshipFetch)
        m_authorshipFetch->stop();
    ++m_authorshipToken;
    const bool hadRuns = !m_authorshipRuns.isEmpty() || m_authorshipRelative;
    m_authorshipRuns.clear();
    m_authorshipRelative.reset();
    if (hadRuns)
        emit authorshipChanged();
    if (m_liveDoc) {
        std::shared_ptr<LiveDocSession> old = std::move(m_liveDoc);
        m_liveDoc.reset();
        old->stop();
    }
    // Late reports of the old session count no more. An open under way is
    // given up too, even if the document is wanted again before it ends:
    // what it was to join the room's text with (the text it started from,
    // the last session's document it carries on from, what went by the
    // ordinary push) is gone with this stop, and without it the room's text
    // would be joined on the wrong base.
    ++m_generation;
    if (hadSession)
        emit sessionChanged();
}

// ---- Texts both ways ----------------------------------------------------------

void LiveCoEditing::feedText(const QString &text, std::optional<LocalTextEdit> exact,
                             LiveDocSession::JoinAgain joinAgain)
{
    if (!m_liveDoc || viewOnly())
        return;
    // Made on a newer text of the room, a change of a text with review
    // markup keeps each construct whole beside another put over the same
    // words meanwhile, and a suggestion accepted or rejected is so where
    // the session's join wrote it anew beside another.
    if (!joinAgain && (CriticMarkup::hasMarkup(text) || CriticMarkup::hasMarkup(m_known)))
        joinAgain = [base = m_known, text](const QString &shared) { return reviewChangeMadeAgain(base, text, shared); };
    if (CriticMarkup::hasMarkup(text) && changesMarks(m_known, text))
        m_constructsSent = ConstructsSent{m_known, text, MarkupMerge::strayDelimiters(text)};
    // Keys typed at once, one change each, reach the room as one: sent one
    // by one, the first could reach another writer alone, and a key they
    // type after it would stand inside the burst. The first key typed over
    // a selection takes it out in the same change: it begins a burst of its
    // own, the removal going with its keys and after those before it. Any
    // other change (an Undo putting words back over others among them)
    // goes as it is made, after the keys before it.
    const bool typed = exact && !exact->inserted.isEmpty()
                       && (exact->removed == 0 || oneKey(exact->inserted));
    if ((!typed || exact->removed > 0) && m_holdingTurn.lock() == m_liveDoc) {
        m_holdingTurn.reset();
        m_liveDoc->sendHeldLocalChanges();
    }
    if (typed && m_holdingTurn.lock() != m_liveDoc) {
        m_holdingTurn = m_liveDoc;
        m_liveDoc->holdLocalChanges();
        QMetaObject::invokeMethod(
            this,
            [this, session = std::weak_ptr<LiveDocSession>(m_liveDoc)] {
                if (m_holdingTurn.lock() == session.lock())
                    m_holdingTurn.reset();
                if (const std::shared_ptr<LiveDocSession> held = session.lock())
                    held->sendHeldLocalChanges();
            },
            Qt::QueuedConnection);
    }
    m_liveDoc->applyLocalEdit(m_known, text, std::move(exact), std::move(joinAgain));
    m_known = text;
    ++m_issued;
}

void LiveCoEditing::sendLiveEdit(const QString &text, const QUuid &id, const std::optional<ChangedRange> &change)
{
    if (!m_model || m_model->applyingRemoteEdit() || (!(m_liveDocReady && m_liveDoc) && !m_kept) || viewOnly())
        return;
    const std::optional<BinderItem> item = m_model->itemWithID(id);
    const std::optional<QString> path = item ? serverPath(*item) : std::nullopt;
    if (!path || !isLiveDocumentPath(*path))
        return;
    if (!m_liveDocReady || !m_liveDoc) {
        if (m_kept && m_kept->path == *path)
            followKeptDocument(text);
        return;
    }
    std::optional<LocalTextEdit> exact;
    if (change && change->location >= 0 && change->location + change->newLength <= text.size())
        exact = LocalTextEdit{std::uint64_t(change->location), std::uint64_t(change->oldLength),
                              text.mid(change->location, change->newLength)};
    feedText(text, std::move(exact));
    scheduleAuthorshipFetch();
    scheduleLiveRestWrite();
}

void LiveCoEditing::writeRemote(const QString &text, const QUuid &id)
{
    m_model->setApplyingRemoteEdit(true);
    m_model->setDocumentText(text, id);
    m_model->setApplyingRemoteEdit(false);
}

void LiveCoEditing::applyRemoteLiveText(const QString &text, const QString &path, quint64 generation,
                                         std::uint64_t applied, bool resumed, const RemoteReport &report)
{
    if (!m_model || !m_liveDoc || m_liveDoc->relative() != path || generation != m_generation)
        return;
    const std::optional<BinderItem> item = liveItem();
    if (!item) {
        followMovedDocument();
        return;
    }
    // A text that lacks changes still on their way to the session would
    // take them out of the document; the session reports again once it has
    // them (with the other writer's change moved past them).
    if (applied < m_issued)
        return;
    // The edits follow on from the last report taken here (this side's own
    // changes since were all in the session before them), or from this
    // side's latest change, made before it heard of the others' edits (the
    // reports it passed over meanwhile held no change of its own): then
    // they turn the text held here into this one.
    const bool followsOn = report.number != 0 && (report.fromOwnText || report.number == m_lastReportNumber + 1);
    m_lastReportNumber = report.number;
    if (!m_liveDocReady && holdFirstTextForPush(text, resumed))
        return;
    if (!m_liveDocReady)
        reconcileFirstText(text, *item, resumed);
    else if (!followsOn || !report.edits || !applyRemoteEdits(text, *report.edits, *item))
        applyReport(text, *item);
    if (m_liveDocReady)
        putOwnConstructsBesideAgain(*item);
    m_lastReported = std::pair(path, text);
}

bool LiveCoEditing::applyRemoteEdits(const QString &text, const std::vector<crdt::TextEdit> &edits,
                                     const BinderItem &item)
{
    if (!m_model || !m_model->services().applyRemoteTextEdits)
        return false;
    if (edits.empty())
        return text.size() == m_known.size() && text == m_known; // an update that changed nothing here
    // The edits in the positions of the text they apply to, one after the
    // other; the length of each step tells whether they fit.
    QList<ChangedRange> changes;
    changes.reserve(qsizetype(edits.size()));
    qint64 length = m_known.size();
    for (const crdt::TextEdit &edit : edits) {
        if (edit.position + edit.removed > std::uint64_t(length))
            return false;
        changes.append({qint64(edit.position), qint64(edit.removed), edit.inserted.size()});
        length += edit.inserted.size() - qint64(edit.removed);
    }
    if (length != text.size() || openText(item.id) != m_known)
        return false;
    const QString before = m_known;
    m_model->setApplyingRemoteEdit(true);
    const bool applied = m_model->services().applyRemoteTextEdits(item.id, before, text, changes);
    m_model->setApplyingRemoteEdit(false);
    if (!applied)
        return false;
    m_known = text;
    handOnUnsentChanges(item.id);
    if (m_hooks.noteRemoteActivity)
        m_hooks.noteRemoteActivity();
    scheduleAuthorshipFetch();
    scheduleLiveRestWrite();
    return true;
}

bool LiveCoEditing::holdFirstTextForPush(const QString &text, bool resumed)
{
    const std::shared_ptr<ServerSyncCoordinator> sync = m_resumedPushedThrough.lock();
    if (!sync || !m_resumedFrom || !m_liveDoc || viewOnly())
        return false;
    const QString path = m_liveDoc->relative();
    if (!sync->monitor().documentPushes(path).onItsWay)
        return false;
    const bool waiting = m_firstTextHeld.has_value();
    m_firstTextHeld = FirstTextHeld{text, resumed};
    if (!waiting) {
        qCDebug(liveLog, "The live session's first text waits for the push of the document on its way.");
        QPointer<LiveCoEditing> self(this);
        sync->monitor().whenDocumentPushesSettled(path, [self, path, generation = m_generation] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, path, generation] {
                    if (self)
                        self->takeUpHeldFirstText(path, generation);
                },
                Qt::QueuedConnection);
        });
    }
    return true;
}

void LiveCoEditing::takeUpHeldFirstText(const QString &path, quint64 generation)
{
    if (!m_model || !m_liveDoc || m_liveDoc->relative() != path || generation != m_generation || m_liveDocReady
        || !m_firstTextHeld)
        return;
    const FirstTextHeld held = *std::exchange(m_firstTextHeld, std::nullopt);
    // Another push of it may have gone out meanwhile.
    if (holdFirstTextForPush(held.text, held.resumed))
        return;
    const std::optional<BinderItem> item = liveItem();
    if (!item) {
        followMovedDocument();
        return;
    }
    reconcileFirstText(held.text, *item, held.resumed);
    if (m_liveDocReady)
        putOwnConstructsBesideAgain(*item);
    m_lastReported = std::pair(path, held.text);
}

void LiveCoEditing::reconcileFirstText(const QString &remote, const BinderItem &item, bool resumed)
{
    qCDebug(liveLog, "The live session's first text: %lld units%s.", qlonglong(remote.size()),
            resumed ? ", carried on from the last session" : "");
    m_liveDocReady = true;
    m_known = remote;
    scheduleAuthorshipFetch();
    const std::optional<QString> handedOver = std::exchange(m_handedOver, std::nullopt);
    m_kept.reset(); // the session holds all of it now
    if (viewOnly()) {
        // A view link writes nothing: the room's text is the document's.
        m_baseline.reset();
        m_baseText.reset();
        applyRemote(remote, item);
        return;
    }
    if (resumed && handedOver) {
        // The room held the kept document's history: the session's text
        // has every change of it, joined with the others' by the document
        // itself. What was typed since it was handed over follows.
        m_baseline.reset();
        m_baseText.reset();
        const QString local = openText(item.id);
        if (local == *handedOver) {
            applyRemote(remote, item);
            return;
        }
        m_known = *handedOver;
        feedText(local);
        scheduleLiveRestWrite();
        return;
    }
    const std::optional<QString> resumedFrom = std::exchange(m_resumedFrom, std::nullopt);
    std::optional<QString> pushed = std::exchange(m_resumedPushed, std::nullopt);
    // What became of the push is known to the sync that made it: taken,
    // the room holds the text it took, or hears it soon; none taken, the
    // room lacks it. Only a merge with words the document never held,
    // taken in its stead, leaves it to the texts to tell.
    bool pushLanded = false;
    if (const std::shared_ptr<ServerSyncCoordinator> sync = std::exchange(m_resumedPushedThrough, {}).lock();
        sync && pushed) {
        const ServerSyncMonitor::DocumentPushes pushes = sync->monitor().documentPushes(m_liveDoc->relative());
        if (pushes.taken == m_resumedPushesTakenBefore)
            pushed.reset();
        else if (pushes.lastTaken) {
            pushLanded = true;
            pushed = pushes.lastTaken;
        }
        // A text of it still queued (the push not taken, or typing since)
        // would land beside what the join hands the session: the session
        // carries those words instead.
        sync->withdrawDocumentWrite(m_liveDoc->relative());
    }
    if (const auto agreed = m_agreed.find(m_liveDoc->relative()); agreed != m_agreed.end())
        agreed->state.reset(); // taken over by this session
    if (resumed && resumedFrom) {
        // The room took what the last session of this document in this run
        // was handed and never got there: the session's text holds every
        // change of that session, joined with the others'. What the
        // document took since that session ended (typed while this one
        // opened, written by another hand) joins it from the text that
        // session knew, as a report of the room joins what was never
        // handed over.
        m_baseline.reset();
        m_baseText.reset();
        const QString local = openText(item.id);
        if (local == *resumedFrom) {
            applyRemote(remote, item);
            return;
        }
        const QString relative = m_liveDoc->relative();
        const QString merged = joinCarriedOn(*resumedFrom, pushed, local, remote, relative, pushLanded);
        if (merged == remote) {
            applyRemote(remote, item);
            return;
        }
        writeRemote(merged, item.id);
        // The session may hold more than this text by the time it takes
        // the join: the push landing meanwhile brings those very keys as
        // the server's edit. Moved past that edit, the join's own copy of
        // them would go in beside it; made again on the session's text,
        // the join holds them once. The session's next report brings the
        // text it made.
        feedText(merged, std::nullopt,
                 [from = *resumedFrom, pushed, local, relative,
                  pushLanded](const QString &shared) -> std::optional<QString> {
                     return joinCarriedOn(from, pushed, local, shared, relative, pushLanded);
                 });
        handOnUnsentChanges(item.id);
        if (m_hooks.noteRemoteActivity)
            m_hooks.noteRemoteActivity();
        scheduleLiveRestWrite();
        return;
    }
    const std::optional<QString> baseline = std::exchange(m_baseline, std::nullopt);
    const QString local = openText(item.id);
    if (baseline && *baseline == remote) {
        // The service still holds what this side had when it asked.
        if (local != remote)
            feedText(local);
        return;
    }
    if (remote.isEmpty() && !local.isEmpty() && !m_serverKnown) {
        feedText(local); // a document the service has never seen
        return;
    }
    // What both sides last agreed on: the room's text as the last session
    // of this document in this run knew it (its own changes handed over
    // included), else the text that session last reported, else the sync
    // engine's base.
    const std::optional<QString> syncBase = std::exchange(m_baseText, std::nullopt);
    std::optional<QString> base = syncBase;
    bool reportedBase = false;
    if (m_lastReported && m_lastReported->first == m_liveDoc->relative()) {
        base = m_lastReported->second;
        reportedBase = true;
    }
    const auto agreed = m_agreed.constFind(m_liveDoc->relative());
    const bool agreedThisRun = agreed != m_agreed.constEnd();
    // The room as the last session last heard it: what that session was
    // handed after it may never have reached the room (it went out as the
    // session ended, or was lost on the way), and the room's text lacking
    // it is no deletion of the other writer's. Unheard, nothing handed to
    // that session counts as the room's.
    std::optional<QString> heard;
    if (agreedThisRun) {
        base = agreed->known;
        heard = agreed->heard;
    }
    // A local text the room already holds every letter of (this program
    // ended before it heard the others' latest words, and its own had gone
    // out) loses nothing to the room's text: nothing to keep aside.
    const bool held = LiveTextCover::holdsEveryLetter(remote, local);
    if (local == remote || !base) {
        if (!base && !held && hasVisibleCharacter(local) && m_hooks.archiveConflict)
            m_hooks.archiveConflict(local, m_liveDoc->relative());
        applyRemote(remote, item);
        return;
    }
    const QString relative = m_liveDoc->relative();
    std::optional<QString> merged =
        joinOnAgreedText(*base, heard, agreedThisRun, reportedBase, local, remote, relative);
    // The text the last session reported is older than the sync's base
    // when the ordinary push took the document to the server after that
    // session ended (keys typed while the next one opened): on it, those
    // keys and the room's copy of them are one change of both sides.
    if (!merged && !agreedThisRun && syncBase && *syncBase != *base) {
        merged = joinOnAgreedText(*syncBase, std::nullopt, false, false, local, remote, relative);
        if (merged) {
            base = syncBase;
            reportedBase = false;
        }
    }
    if (merged && *merged == remote) {
        applyRemote(remote, item);
        return;
    }
    if (!merged) {
        // Both changed one stretch while apart. Joining the two texts by
        // their changes from an old base would put into the room again
        // what it already has (after a restart the base is the sync
        // engine's, older than both): the room's text is adopted, and this
        // side's, unless the room holds all of it, is kept and the writer
        // told where.
        if (!held && hasVisibleCharacter(local)) {
            if (m_hooks.archiveConflict)
                m_hooks.archiveConflict(local, m_liveDoc->relative());
            if (m_hooks.presentError)
                m_hooks.presentError(unsentEditsKeptText(item.title));
        }
        applyRemote(remote, item);
        return;
    }
    writeRemote(*merged, item.id);
    // Made again on the session's text if it moved on meanwhile (see the
    // join of a carried-on document above); where that text joins on
    // neither base, the join moves past what came.
    feedText(*merged, std::nullopt,
             [on = *base, heard, agreedThisRun, reportedBase, local, relative](const QString &shared) {
                 return joinOnAgreedText(on, heard, agreedThisRun, reportedBase, local, shared, relative);
             });
    handOnUnsentChanges(item.id);
    if (m_hooks.noteRemoteActivity)
        m_hooks.noteRemoteActivity();
    scheduleAuthorshipFetch();
}

void LiveCoEditing::applyReport(const QString &text, const BinderItem &item)
{
    // Changes of the document the session was never handed (made while a
    // text of the room was being written here, when nothing is sent) are
    // not in the room's text: they are joined with it, never written over.
    const QString local = openText(item.id);
    if (local == m_known || viewOnly()) {
        applyRemote(text, item);
        return;
    }
    applyRemote(text, item,
                MarkupMerge::merge(m_known, local, text, CharacterMerge::Overlaps::keepEveryWord)
                    .value_or(LocalTextEdit::rebase(m_known, local, text)));
}

void LiveCoEditing::putOwnConstructsBesideAgain(const BinderItem &item)
{
    if (!m_constructsSent || viewOnly())
        return;
    const qsizetype opens = m_known.count(u'{');
    const qsizetype closes = m_known.count(u'}');
    if (opens == m_constructsSent->opensSeen && closes == m_constructsSent->closesSeen)
        return;
    // Kept while no marks stand astray: the other writer's change made at
    // the same time may come after others'.
    if (MarkupMerge::strayDelimiters(m_known) <= m_constructsSent->strayInMade) {
        m_constructsSent->opensSeen = opens;
        m_constructsSent->closesSeen = closes;
        return;
    }
    // Written only over the room's text as reported: a change of the
    // writer's not yet handed over is joined with that report first.
    if (openText(item.id) != m_known)
        return;
    const ConstructsSent sent = *std::exchange(m_constructsSent, std::nullopt);
    const std::optional<QString> again = constructsPutBesideAgain(sent.base, sent.made, m_known);
    if (!again)
        return;
    writeRemote(*again, item.id);
    handOnUnsentChanges(item.id);
}

void LiveCoEditing::handOnUnsentChanges(const QUuid &id)
{
    // What the document took beyond the text just written into it (a change
    // made while it was being written) goes to the room now.
    if (!m_liveDocReady || !m_liveDoc || viewOnly())
        return;
    const QString now = openText(id);
    if (now != m_known)
        feedText(now);
}

void LiveCoEditing::applyRemote(const QString &text, const BinderItem &item, const std::optional<QString> &joined)
{
    m_known = text;
    writeRemote(joined.value_or(text), item.id);
    handOnUnsentChanges(item.id);
    if (m_hooks.noteRemoteActivity)
        m_hooks.noteRemoteActivity();
    scheduleAuthorshipFetch();
    scheduleLiveRestWrite();
}

// ---- The document of a broken session ------------------------------------------

void LiveCoEditing::keepDocument(const QString &path, const QByteArray &state, const QString &known)
{
    auto copy = std::make_unique<KeptDocumentCopy>();
    copy->path = path;
    const std::optional<BinderItem> item = m_model->itemWithID(m_liveItemID);
    if (!copy->document.applyUpdate(state).ok() || !item || serverPath(*item) != path)
        return;
    const QString held = copy->document.text().toString();
    const QString local = openText(item->id);
    // Changes the session had not taken yet, moved past the others' it had
    // received and not reported.
    const QString text = LocalTextEdit::rebase(known, local, held);
    if (const auto change = LocalTextEdit::between(held, text))
        change->applyTo(copy->document, CloudAuthor::name(m_model->preferences()));
    copy->text = text;
    m_kept = std::move(copy);
    if (text != local)
        writeRemote(text, item->id);
    emit sessionChanged();
}

void LiveCoEditing::followKeptDocument(const QString &text)
{
    if (const auto change = LocalTextEdit::between(m_kept->text, text)) {
        change->applyTo(m_kept->document, CloudAuthor::name(m_model->preferences()));
        m_kept->text = text;
    }
}

void LiveCoEditing::dropKeptDocument()
{
    // The document leaves the editor, or sync stops, before a session came
    // back: its text goes the ordinary way.
    const std::unique_ptr<KeptDocumentCopy> kept = std::move(m_kept);
    const auto sync = m_hooks.serverSync ? m_hooks.serverSync() : nullptr;
    const std::optional<BinderItem> item = m_model->itemWithID(m_liveItemID);
    const std::optional<QString> path = item ? serverPath(*item) : std::nullopt;
    if (sync && path && !viewOnly())
        sync->queueDocumentWrite(openText(item->id), *path);
}

// ---- The delayed store of an encrypted project's live text ----------------------

void LiveCoEditing::scheduleLiveRestWrite()
{
    if (!m_liveDoc || !hasEncryptionKey() || viewOnly())
        return;
    if (!m_restWrite) {
        m_restWrite = new QTimer(this);
        m_restWrite->setSingleShot(true);
        connect(m_restWrite, &QTimer::timeout, this, [this] {
            if (m_liveDocReady && m_liveDoc)
                flushLiveRestWrite();
        });
    }
    m_restWrite->start(m_timing.liveRestWriteMs);
}

void LiveCoEditing::flushLiveRestWrite()
{
    const auto sync = m_hooks.serverSync ? m_hooks.serverSync() : nullptr;
    if (!sync || !m_liveDoc || !hasEncryptionKey() || viewOnly())
        return;
    const std::optional<BinderItem> item = liveItem();
    if (!item)
        return;
    if (const std::optional<QString> text = m_model->documents().text(item->id))
        sync->queueDocumentWrite(*text, m_liveDoc->relative());
}

// ---- Cursors ----------------------------------------------------------------------

void LiveCoEditing::publishCursors()
{
    const QList<LiveCursorState> values = m_cursorStates.values();
    if (values == m_liveCursors)
        return;
    m_liveCursors = values;
    emit liveCursorsChanged();
}

void LiveCoEditing::applyAwarenessStates(const QList<AwarenessEntry> &entries)
{
    LiveCursors::apply(m_cursorStates, entries);
    for (const AwarenessEntry &entry : entries) {
        if (m_cursorStates.contains(entry.clientID))
            m_cursorSeen[entry.clientID].start();
        else
            m_cursorSeen.remove(entry.clientID);
    }
    if (!m_cursorStates.isEmpty() && !m_cursorExpiry) {
        m_cursorExpiry = new QTimer(this);
        connect(m_cursorExpiry, &QTimer::timeout, this, &LiveCoEditing::expireCursors);
    }
    if (m_cursorExpiry && !m_cursorExpiry->isActive() && !m_cursorStates.isEmpty())
        m_cursorExpiry->start(std::max(100, m_timing.cursorExpiryMs / 10));
    publishCursors();
}

void LiveCoEditing::expireCursors()
{
    for (auto it = m_cursorSeen.begin(); it != m_cursorSeen.end();) {
        if (it->hasExpired(m_timing.cursorExpiryMs)) {
            m_cursorStates.remove(it.key());
            it = m_cursorSeen.erase(it);
        } else {
            ++it;
        }
    }
    if (m_cursorStates.isEmpty() && m_cursorExpiry)
        m_cursorExpiry->stop();
    publishCursors();
}

void LiveCoEditing::shiftLiveCursors(qint64 location, qint64 oldLength, qint64 newLength)
{
    if (LiveCursors::shift(m_cursorStates, location, oldLength, newLength)) {
        m_liveCursors = m_cursorStates.values();
        emit liveCursorsChanged();
    }
}

void LiveCoEditing::publishLiveCursor(qint64 location, qint64 length, const QUuid &id)
{
    if (!m_model || !m_liveDoc)
        return;
    const std::optional<BinderItem> item = m_model->itemWithID(id);
    const std::optional<QString> path = item ? serverPath(*item) : std::nullopt;
    if (!path || !isLiveDocumentPath(*path))
        return;
    const QString name = CloudAuthor::name(m_model->preferences());
    const QString color = m_hooks.collaboratorColor ? m_hooks.collaboratorColor(name) : QString();
    m_liveDoc->publishCursor(location, location + length, name, color);
}

QList<LiveCursorState> LiveCoEditing::remoteCursors(const QUuid &id)
{
    if (!m_model || m_liveCursors.isEmpty())
        return {};
    const std::optional<BinderItem> item = m_model->itemWithID(id);
    const std::optional<QString> path = item ? serverPath(*item) : std::nullopt;
    if (!path || !isLiveDocumentPath(*path))
        return {};
    return m_liveCursors;
}

// ---- Authorship -------------------------------------------------------------------

void LiveCoEditing::setShowAuthorship(bool show)
{
    if (show == m_showAuthorship)
        return;
    m_showAuthorship = show;
    emit authorshipChanged();
}

void LiveCoEditing::scheduleAuthorshipFetch()
{
    const auto sync = m_hooks.serverSync ? m_hooks.serverSync() : nullptr;
    if (!m_showAuthorship || !sync || !m_liveDoc)
        return;
    if (!m_authorshipFetch) {
        m_authorshipFetch = new QTimer(this);
        m_authorshipFetch->setSingleShot(true);
        connect(m_authorshipFetch, &QTimer::timeout, this, [this] {
            const auto sync = m_hooks.serverSync ? m_hooks.serverSync() : nullptr;
            if (!sync || !m_liveDoc)
                return;
            const QString path = m_liveDoc->relative();
            const quint64 token = ++m_authorshipToken;
            const std::optional<QString> password = m_hooks.serverPassword ? m_hooks.serverPassword() : std::nullopt;
            ServerAPI api(sync->api()->link(), password, ServerAPI::newClientID(), network());
            QPointer<LiveCoEditing> self(this);
            api.authorship(path).then(this, [self, path, token](ServerOutcome<QList<ServerAuthorRun>> runs) {
                if (!self || !runs || token != self->m_authorshipToken || !self->m_showAuthorship
                    || !self->m_liveDoc || self->m_liveDoc->relative() != path)
                    return;
                self->m_authorshipRelative = path;
                self->m_authorshipRuns = runs.value();
                emit self->authorshipChanged();
            });
        });
    }
    m_authorshipFetch->start(m_timing.authorshipFetchMs);
}

QList<AuthorshipMark> LiveCoEditing::authorshipMarks(const QUuid &id)
{
    if (!m_model || !m_showAuthorship)
        return {};
    const std::optional<BinderItem> item = m_model->itemWithID(id);
    const std::optional<QString> path = item ? serverPath(*item) : std::nullopt;
    if (!path || !isLiveDocumentPath(*path))
        return {};
    if (m_liveDoc ? m_authorshipRelative != m_liveDoc->relative() : m_authorshipRelative.has_value())
        return {};
    return LiveCursors::marks(m_authorshipRuns);
}

} // namespace velto
