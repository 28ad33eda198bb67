#include "app/editor/bridge/DocumentViews.h"

#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/bridge/EditorTextMerge.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/text/review/MarkupMerge.h"

#include <QEvent>

#include <algorithm>
#include <utility>

namespace velto {

namespace {
constexpr const char *agreePassName = "documentViews.agreeOnOpen";
constexpr const char *leavePassName = "documentViews.catchUpOnLeaving";
} // namespace

DocumentViews &DocumentViews::of(ProjectModel &model)
{
    if (auto *views = model.findChild<DocumentViews *>(QString(), Qt::FindDirectChildrenOnly))
        return *views;
    return *new DocumentViews(model);
}

DocumentViews::DocumentViews(ProjectModel &model) : QObject(&model), m_model(&model)
{
    // Every change, an editor's own publishing included, before the editors
    // showing the document take it.
    connect(&DocumentTextEvents::of(model), &DocumentTextEvents::textChanged, this, &DocumentViews::followLeftPlaces);
    connect(&DocumentTextEvents::of(model), &DocumentTextEvents::textChanged, this, &DocumentViews::documentChanged);
    m_clock.start();
    m_catchUpTimer.setSingleShot(true);
    connect(&m_catchUpTimer, &QTimer::timeout, this, &DocumentViews::catchUpDue);
    QPointer<DocumentViews> self(this);
    model.services().applyRemoteTextEdits = [self](const QUuid &id, const QString &before, const QString &after,
                                                   const QList<ChangedRange> &changes) {
        return self && self->takeRemoteEdits(id, before, after, changes);
    };
}

bool DocumentViews::takeRemoteEdits(const QUuid &id, const QString &before, const QString &after,
                                    const QList<ChangedRange> &changes)
{
    if (!m_model || m_takingRemote)
        return false;
    // Those yet to show the writer's typing in another pane show it first
    // (as the writer's): then every editor holds the text the edits were
    // made on, and each takes them itself, as another hand's, with its own
    // caret and history. An edit relayed from one editor to another would
    // reach the others as typed there.
    for (const FollowSchedule::Waiting &waiting : m_schedule.takeDocument(id)) {
        if (MarkdownEditor *editor = editorAt(waiting.view))
            catchUpEditor(*editor, waiting.document, waiting.base);
    }
    scheduleCatchUp();
    // Taken by the editors or not, the document takes `after` next.
    if (m_leftBy.contains(id))
        m_remoteEdits = std::pair(id, RememberedPlace::KnownEdits{before, after, changes});
    const QList<MarkdownEditor *> editors = editorsOf(id);
    if (editors.isEmpty()) {
        followLeftPlacesIfUnchanged(id);
        return false;
    }
    for (MarkdownEditor *editor : editors) {
        if (!EditorTextMerge::mayTakeRemoteEdits(*editor, before, after, changes))
            return false;
    }
    // The editors' own publishing goes nowhere meanwhile: the document
    // takes the text once.
    m_takingRemote = true;
    for (MarkdownEditor *editor : editors)
        EditorTextMerge::takeRemoteEdits(*editor, before, after, changes);
    m_takingRemote = false;
    ++m_publishing;
    m_model->setDocumentText(after, id);
    --m_publishing;
    followLeftPlacesIfUnchanged(id);
    const QString stored = m_model->documentText(id);
    for (MarkdownEditor *editor : editors)
        editor->coordinator().lastPublishedText = stored;
    agreeIfInStep(id, stored);
    return true;
}

void DocumentViews::followLeftPlacesIfUnchanged(const QUuid &id)
{
    // Their edits can leave the text as it was (a stretch typed over and
    // put back, told at once): the document then tells of no change, yet
    // a caret shown there moved by them, and so do the places left there.
    if (m_model && m_remoteEdits && m_remoteEdits->first == id
        && m_model->documentText(id) == m_remoteEdits->second.after)
        followLeftPlaces(id);
}

void DocumentViews::attach(MarkdownEditor &editor)
{
    for (const QPointer<MarkdownEditor> &known : std::as_const(m_editors)) {
        if (known == &editor)
            return;
    }
    m_editors.removeAll(nullptr);
    m_editors.append(&editor);
    // A pane opened on a document (a split, a section), or turned to
    // another, shows its stored text: where it and the others already show
    // that too, they agree from here, and the first edit followed compares
    // the marks of what changed since, not of the whole text.
    QPointer<DocumentViews> self(this);
    editor.passes().add({QString::fromLatin1(agreePassName), EditorPassRegistry::Moment::documentSwitched,
                         [self](MarkdownEditor &shown) {
                             if (self)
                                 self->agreeOnOpen(shown);
                         }});
    // An editor turning to another document shows first what it had yet to
    // show: the text it leaves is the document's, and the place it leaves
    // has moved with the other pane's edit. Found again only by comparing
    // the text left with the text found, it could match markup the two
    // happen to share and come back far from the words it was among. A
    // composition is never edited under the writer: that editor keeps
    // waiting, and what it publishes on leaving is merged as a waiting
    // editor's edit is.
    editor.passes().add({QString::fromLatin1(leavePassName), EditorPassRegistry::Moment::documentLeaving,
                         [self](MarkdownEditor &leaving) {
                             if (!self)
                                 return;
                             if (const std::optional<QUuid> &left = leaving.coordinator().currentDocID) {
                                 QList<QPointer<QObject>> &by = self->m_leftBy[*left];
                                 by.removeIf([](const QPointer<QObject> &e) { return e.isNull(); });
                                 if (!by.contains(&leaving))
                                     by.append(&leaving);
                             }
                             if (!leaving.textView() || leaving.textView()->hasMarkedText())
                                 return;
                             if (const std::optional<FollowSchedule::Waiting> waiting = self->m_schedule.take(&leaving))
                                 self->catchUpEditor(leaving, waiting->document, waiting->base);
                             self->scheduleCatchUp();
                         }});
    // A pane closed remembers nothing.
    connect(&editor, &QObject::destroyed, this, &DocumentViews::forgetLeaving);
    agreeOnOpen(editor);
    // The writer turning to it (focus, keys, clicks on the page) finds it
    // caught up.
    if (CitationTextView *view = editor.textView()) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        QPointer<MarkdownEditor> undoing(&editor);
        connect(view, &CitationTextView::historyStepAboutToBeTaken, this, [this, undoing] {
            if (undoing)
                catchUpBeforeStep(*undoing);
        });
    }
}

void DocumentViews::detach(MarkdownEditor &editor)
{
    m_editors.removeAll(&editor);
    editor.passes().remove(QString::fromLatin1(agreePassName));
    editor.passes().remove(QString::fromLatin1(leavePassName));
    m_schedule.forget(&editor);
    disconnect(&editor, &QObject::destroyed, this, &DocumentViews::forgetLeaving);
    forgetLeaving(&editor);
    if (CitationTextView *view = editor.textView()) {
        view->removeEventFilter(this);
        view->viewport()->removeEventFilter(this);
        disconnect(view, &CitationTextView::historyStepAboutToBeTaken, this, nullptr);
    }
}

void DocumentViews::forgetLeaving(const QObject *editor)
{
    for (auto by = m_leftBy.begin(); by != m_leftBy.end();) {
        by->removeIf([editor](const QPointer<QObject> &e) { return e.isNull() || e.data() == editor; });
        by = by->isEmpty() ? m_leftBy.erase(by) : std::next(by);
    }
}

void DocumentViews::followLeftPlaces(const QUuid &id)
{
    // The editors showing the document take the change as edits of their
    // buffers, carets and all; those that left it move the place they
    // remember there by this one change, while it is short and local.
    // Found only on their return, by comparing the text they left with the
    // one found after many changes, it could be matched to markup the two
    // happen to share and come back far from its words.
    std::optional<RememberedPlace::KnownEdits> known;
    if (m_remoteEdits && m_remoteEdits->first == id) {
        known = std::move(m_remoteEdits->second);
        m_remoteEdits.reset();
    }
    const auto by = m_leftBy.constFind(id);
    if (!m_model || by == m_leftBy.constEnd())
        return;
    const QString text = m_model->documentText(id);
    // An editor that shows this very text (the one typed in) holds its
    // buffer already: it need not be made again for a key.
    std::optional<QString> shown;
    for (const MarkdownEditor *editor : editorsOf(id)) {
        const std::optional<QString> &last = editor->coordinator().lastPublishedText;
        if (!shown && last && (last->constData() == text.constData() || *last == text) && !m_schedule.isBehind(editor)
            && !editor->textView()->hasMarkedText() && !editor->coordinator().storedTextTake()
            && !editor->coordinator().showsPart())
            shown = editor->textView()->editorText();
    }
    // Whose change it is is known, not read from the text: the writer's own
    // in a pane publishing it, a collaborator's where the room told it.
    const RememberedPlace::By madeBy =
        m_writersPaneEdit == id && !known ? RememberedPlace::By::writersPane : RememberedPlace::By::other;
    const QList<QPointer<QObject>> editors = *by;
    for (const QPointer<QObject> &editor : editors) {
        if (auto *left = qobject_cast<MarkdownEditor *>(editor.data()))
            left->followLeftDocument(id, text, known ? &*known : nullptr, shown ? &*shown : nullptr, madeBy);
    }
}

bool DocumentViews::isBehind(const MarkdownEditor &editor) const
{
    return m_schedule.isBehind(&editor);
}

MarkdownEditor *DocumentViews::editorAt(FollowSchedule::Key key) const
{
    // A key is an address only: it is compared, never followed, as the
    // editor may be gone.
    for (const QPointer<MarkdownEditor> &editor : m_editors) {
        if (editor && static_cast<FollowSchedule::Key>(editor.data()) == key)
            return editor;
    }
    return nullptr;
}

bool DocumentViews::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_schedule.isEmpty() && FollowSchedule::turnsTo(event->type())) {
        MarkdownEditor *turnedTo = nullptr;
        for (const QPointer<MarkdownEditor> &editor : std::as_const(m_editors)) {
            CitationTextView *view = editor ? editor->textView() : nullptr;
            if (view && (watched == view || watched == view->viewport()))
                turnedTo = editor;
        }
        if (turnedTo) {
            if (const std::optional<FollowSchedule::Waiting> waiting = m_schedule.take(turnedTo))
                catchUpEditor(*turnedTo, waiting->document, waiting->base);
            scheduleCatchUp();
        }
    }
    return QObject::eventFilter(watched, event);
}

QList<MarkdownEditor *> DocumentViews::editorsOf(const QUuid &id) const
{
    QList<MarkdownEditor *> found;
    for (const QPointer<MarkdownEditor> &editor : m_editors) {
        if (editor && editor->coordinator().currentDocID == id)
            found.append(editor);
    }
    return found;
}

QList<MarkdownEditor *> DocumentViews::allEditors() const
{
    QList<MarkdownEditor *> found;
    for (const QPointer<MarkdownEditor> &editor : m_editors) {
        if (editor)
            found.append(editor);
    }
    return found;
}

void DocumentViews::publish(const QUuid &id, const QString &text)
{
    if (!m_model)
        return;
    // An editor catching up repeats what the document holds (or, between
    // two places, part of it): what it published is checked once it is done.
    // Editors taking a collaborator's edits publish the text the document
    // takes once they all have.
    if (m_catchingUp || m_takingRemote)
        return;
    // The editor that published holds this very text as the one it
    // published last; its bridge knows how far the text agrees at its ends
    // with the one before it, and its buffer holds the edit.
    const auto sourceAmong = [&](const QList<MarkdownEditor *> &editors) {
        MarkdownEditor *source = nullptr;
        for (MarkdownEditor *editor : editors) {
            const std::optional<QString> &last = editor->coordinator().lastPublishedText;
            if (last && last->constData() == text.constData())
                source = editor;
        }
        return source;
    };
    const QList<MarkdownEditor *> shown = editorsOf(id);
    const MarkdownEditor *publisher = sourceAmong(shown);
    if (publisher && !m_relaying) {
        if (const std::optional<QString> base = m_schedule.baseOf(publisher)) {
            publishFromBehind(id, text, *base);
            return;
        }
    }
    // The text the edit was made on: the editors that still hold it follow
    // now or wait with it. Those already waiting keep theirs.
    bool othersToTell = false;
    for (const MarkdownEditor *editor : shown)
        othersToTell = othersToTell || (editor != publisher && !m_schedule.isBehind(editor, id));
    const QString before = m_relaying || !othersToTell ? QString() : m_model->documentText(id);
    ++m_publishing;
    // The writer's own edit in that pane: a place left there moves on past
    // it, as the carets shown in the other panes do (EditorTextMerge::followEdit).
    const std::optional<QUuid> writersBefore =
        std::exchange(m_writersPaneEdit, publisher ? std::optional<QUuid>(id) : std::nullopt);
    m_model->setDocumentText(text, id, publisher ? publisher->bridge().exactEnds() : KnownEnds{});
    m_writersPaneEdit = writersBefore;
    --m_publishing;
    m_writerText.insert(id, m_model->documentText(id));
    // Another editor repeating the edit it was just shown publishes the
    // same text: nothing more to show.
    if (m_relaying)
        return;

    const QList<MarkdownEditor *> editors = editorsOf(id);
    MarkdownEditor *source = sourceAmong(editors);
    if (source)
        m_lastSource.insert(id, source);

    m_relaying = true;
    m_changedWhileRelaying.remove(id);
    QList<MarkdownEditor *> followers;
    const qint64 now = m_clock.elapsed();
    for (MarkdownEditor *editor : editors) {
        if (editor == source)
            continue;
        if (source) {
            // The writer types elsewhere: it shows the edit a little later,
            // with whatever else is typed meanwhile.
            const bool hasFocus = editor->textView() && editor->textView()->hasFocus();
            // An Undo or Redo is shown at once (catchUpBeforeStep).
            const bool stepTaken = source->textView()->takingHistoryStep();
            if (!stepTaken && m_schedule.defer(editor, id, hasFocus, now, before))
                continue;
            if (EditorTextMerge::followEdit(*editor, *source, before)) {
                followers.append(editor);
                continue;
            }
        }
        m_schedule.forget(editor);
        EditorTextMerge::takeStoredText(*editor, m_model->documentText(id));
    }
    m_relaying = false;
    // An editor whose text had drifted published it: everyone takes what
    // the document now holds.
    if (m_changedWhileRelaying.remove(id)) {
        m_schedule.takeDocument(id);
        m_writerText.remove(id);
        takeStoredText(id);
        return;
    }
    // Those that followed published the very text the document holds: they
    // share it, so the next edit knows them for its own at a glance.
    if (!followers.isEmpty()) {
        const QString stored = m_model->documentText(id);
        for (MarkdownEditor *editor : std::as_const(followers))
            editor->coordinator().lastPublishedText = stored;
        agreeIfInStep(id, stored);
    } else if (editors.size() == 1) {
        // Alone with its document: there is nothing to differ from.
        editors.first()->coordinator().changedSinceShared.reset();
    } else if (!m_schedule.isBehindOn(id)) {
        agreeIfInStep(id, m_model->documentText(id));
    }
    keepWriterTextWhileBehind(id);
    scheduleCatchUp();
}

void DocumentViews::publishFromBehind(const QUuid &id, const QString &text, const QString &base)
{
    // Its text still lacked edits made elsewhere: the document keeps those
    // and takes this one beside them (words typed where the other edit
    // took text out stay beside what it wrote), and every editor shows the
    // result.
    const QString stored = m_model->documentText(id);
    const QString merged =
        MarkupMerge::merge(base, text, stored, CharacterMerge::Overlaps::keepEveryWord).value_or(stored);
    m_schedule.takeDocument(id);
    ++m_publishing;
    m_model->setDocumentText(merged, id);
    --m_publishing;
    takeStoredText(id);
}

void DocumentViews::scheduleCatchUp()
{
    const std::optional<qint64> due = m_schedule.nextDue();
    if (!due) {
        m_catchUpTimer.stop();
        return;
    }
    const int wait = int(std::clamp<qint64>(*due - m_clock.elapsed(), 0, FollowSchedule::defaultLagMs));
    if (!m_catchUpTimer.isActive() || m_catchUpTimer.remainingTime() > wait)
        m_catchUpTimer.start(wait);
}

void DocumentViews::catchUpDue()
{
    for (const FollowSchedule::Waiting &waiting : m_schedule.takeDue(m_clock.elapsed())) {
        if (MarkdownEditor *editor = editorAt(waiting.view))
            catchUpEditor(*editor, waiting.document, waiting.base);
    }
    scheduleCatchUp();
}

void DocumentViews::catchUp()
{
    while (!m_schedule.isEmpty()) {
        for (const FollowSchedule::Waiting &waiting : m_schedule.takeAll()) {
            if (MarkdownEditor *editor = editorAt(waiting.view))
                catchUpEditor(*editor, waiting.document, waiting.base);
        }
    }
    m_catchUpTimer.stop();
}

void DocumentViews::catchUpEditor(MarkdownEditor &editor, const QUuid &id, const QString &base)
{
    if (!m_model || editor.coordinator().currentDocID != id)
        return; // it shows another document now
    const QString stored = m_model->documentText(id);
    // From the editor typed in last, or any other that shows the document
    // as it is stored, its buffer in step with it.
    const auto upToDate = [&](const MarkdownEditor *candidate) {
        if (!candidate || candidate == &editor || candidate->coordinator().currentDocID != id
            || m_schedule.isBehind(candidate) || candidate->textView()->hasMarkedText())
            return false;
        const std::optional<QString> &last = candidate->coordinator().lastPublishedText;
        return last && (last->constData() == stored.constData() || *last == stored);
    };
    MarkdownEditor *source = m_lastSource.value(id);
    if (!upToDate(source)) {
        source = nullptr;
        for (MarkdownEditor *candidate : editorsOf(id))
            if (upToDate(candidate))
                source = candidate;
    }
    m_catchingUp = true;
    const bool followed = source && EditorTextMerge::followEdit(editor, *source, base);
    m_catchingUp = false;
    std::optional<QString> &last = editor.coordinator().lastPublishedText;
    if (followed && last && *last == stored) {
        last = stored; // shared, as a follower's
        agreeIfInStep(id, stored);
        keepWriterTextWhileBehind(id);
        return;
    }
    // No editor to follow, or it came out other than the document: it
    // takes the stored text (as an edit too).
    EditorTextMerge::takeStoredText(editor, stored);
    agreeIfInStep(id, stored);
    keepWriterTextWhileBehind(id);
}

void DocumentViews::catchUpBeforeStep(MarkdownEditor &editor)
{
    // Shown with other edits in one change, the step would read as the
    // writer's new edit there, not as that editor's own step taken back
    // (WriterHistory::takeStepTakenIn): its Undo would write back what the
    // writer undid here.
    const std::optional<QUuid> &id = editor.coordinator().currentDocID;
    if (!m_model || !id || !m_schedule.isBehindOn(*id))
        return;
    for (const FollowSchedule::Waiting &waiting : m_schedule.takeDocument(*id)) {
        if (MarkdownEditor *other = editorAt(waiting.view))
            catchUpEditor(*other, waiting.document, waiting.base);
    }
    scheduleCatchUp();
}

void DocumentViews::keepWriterTextWhileBehind(const QUuid &id)
{
    // Only an editor yet to show the writer's edit needs the text it left.
    if (!m_schedule.isBehindOn(id))
        m_writerText.remove(id);
}

void DocumentViews::agreeOnOpen(const MarkdownEditor &editor)
{
    const std::optional<QUuid> &id = editor.coordinator().currentDocID;
    if (m_model && id && !m_schedule.isBehindOn(*id))
        agreeIfInStep(*id, m_model->documentText(*id));
}

void DocumentViews::agreeIfInStep(const QUuid &id, const QString &stored)
{
    // Every editor of the document shows its stored text, marks and all:
    // what they change from here on is where they can come to differ.
    if (!m_model || m_schedule.isBehindOn(id))
        return;
    const QList<MarkdownEditor *> editors = editorsOf(id);
    for (MarkdownEditor *editor : editors) {
        const std::optional<QString> &last = editor->coordinator().lastPublishedText;
        if (!last || (last->constData() != stored.constData() && *last != stored))
            return;
    }
    for (MarkdownEditor *editor : editors)
        editor->coordinator().changedSinceShared.reset();
}

void DocumentViews::documentChanged(const QUuid &id)
{
    if (m_relaying) {
        m_changedWhileRelaying.insert(id);
        return;
    }
    // An editor's own publish is shown around by publish().
    if (m_publishing)
        return;
    // Those yet to show the writer's typing in another pane show it first,
    // from that pane's buffer (the document holds the new text already):
    // then they take the change like every other editor of the document.
    // The pane typed in may show another document by now: they take the
    // text the writer's last edit left, as the writer's. Taken with the
    // change, the writer's words would come in as another hand's, which
    // the writer's history moves its steps past: a Redo of the same words
    // then puts them in a second time.
    const std::optional<QUuid> shown = id;
    MarkdownEditor *source = m_lastSource.value(id);
    for (const FollowSchedule::Waiting &waiting : m_schedule.takeDocument(id)) {
        MarkdownEditor *editor = editorAt(waiting.view);
        if (!editor || editor == source || editor->coordinator().currentDocID != shown)
            continue;
        bool followed = false;
        if (source && source->coordinator().currentDocID == shown && !m_schedule.isBehind(source)
            && !source->textView()->hasMarkedText()) {
            m_catchingUp = true;
            followed = EditorTextMerge::followEdit(*editor, *source, waiting.base);
            m_catchingUp = false;
        }
        const auto writerText = m_writerText.constFind(id);
        if (!followed && writerText != m_writerText.constEnd())
            EditorTextMerge::takeStoredText(*editor, *writerText);
    }
    m_writerText.remove(id);
    takeStoredText(id, m_model ? DocumentTextEvents::of(*m_model).reportedOrigin() : DocumentTextEvents::Origin::writer);
}

void DocumentViews::takeStoredText(const QUuid &id, DocumentTextEvents::Origin origin)
{
    if (!m_model)
        return;
    const QList<MarkdownEditor *> editors = editorsOf(id);
    if (editors.isEmpty())
        return;
    const QString stored = m_model->documentText(id);
    for (MarkdownEditor *editor : editors)
        EditorTextMerge::takeStoredText(*editor, stored, origin);
    agreeIfInStep(id, stored);
}

} // namespace velto
