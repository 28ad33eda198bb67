#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/editor/bridge/FollowSchedule.h"
#include "app/editor/bridge/RememberedPlace.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/model/project/ProjectTypes.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUuid>

namespace velto {

class MarkdownEditor;
class ProjectModel;

// One document, many views: the editors of a project window (the main
// pane, the split pane, the third pane, the sections of a stack) that show
// the same binder document show one text. An edit typed in one is shown in
// the others as an edit that keeps their carets: a tenth of a second later,
// all the keys typed meanwhile at once (FollowSchedule), so a key costs the
// editor typed in alone; an editor with the focus shows it at once, and one
// the writer turns to catches up before the focus, key or click reaches it.
// A change made elsewhere (a command, an outside program, a remote writer)
// reaches every one of them at once. Only the document's one text is saved:
// no editor writes a copy of its own over another's words.
class DocumentViews final : public QObject {
    Q_OBJECT
public:
    // The views of the model's documents (made on first use, owned by the
    // model).
    static DocumentViews &of(ProjectModel &model);

    // Follows an editor of the model's window, whatever document it shows,
    // until it is destroyed.
    void attach(MarkdownEditor &editor);
    void detach(MarkdownEditor &editor);
    // The editors showing the document.
    QList<MarkdownEditor *> editorsOf(const QUuid &id) const;
    // A collaborator's edits, shown in an editor of the document that holds
    // the text they were made on (ProjectServices::applyRemoteTextEdits).
    bool takeRemoteEdits(const QUuid &id, const QString &before, const QString &after,
                         const QList<ChangedRange> &changes);
    // Every editor followed, whatever it shows.
    QList<MarkdownEditor *> allEditors() const;

    // An editor's binding publishes its text: the document takes it, and
    // the other editors of the document show the same edit.
    void publish(const QUuid &id, const QString &text);

    // Whether an editor has yet to show edits made in another one.
    bool isBehind(const MarkdownEditor &editor) const;
    bool isBehind() const { return !m_schedule.isEmpty(); }
    // Every editor shows now what it has yet to show (tests, benchmarks).
    void catchUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DocumentViews(ProjectModel &model);
    void documentChanged(const QUuid &id);
    void takeStoredText(const QUuid &id, DocumentTextEvents::Origin origin = DocumentTextEvents::Origin::writer);
    // A waiting editor's own edit: merged with what it had yet to show.
    void publishFromBehind(const QUuid &id, const QString &text, const QString &base);
    MarkdownEditor *editorAt(FollowSchedule::Key key) const;
    void catchUpDue();
    void catchUpEditor(MarkdownEditor &editor, const QUuid &id, const QString &base);
    void scheduleCatchUp();
    // When every editor of the document shows its stored text, they agree
    // from here: each starts counting its changes afresh.
    void agreeIfInStep(const QUuid &id, const QString &stored);
    // An editor that has just shown a document: it agrees with the others
    // if they all show its stored text.
    void agreeOnOpen(const MarkdownEditor &editor);
    void keepWriterTextWhileBehind(const QUuid &id);
    // Every change of a document's text, whoever made it: the places the
    // editors that left it remember there move with it.
    void followLeftPlaces(const QUuid &id);
    // The same for a collaborator's edits that leave the document's text
    // as it was, of which the document tells no change.
    void followLeftPlacesIfUnchanged(const QUuid &id);
    void forgetLeaving(const QObject *editor);
    // The writer's Undo or Redo in an editor is shown in the others of its
    // document at once and on its own: they catch up first.
    void catchUpBeforeStep(MarkdownEditor &editor);

    QPointer<ProjectModel> m_model;
    QList<QPointer<MarkdownEditor>> m_editors;
    int m_publishing = 0;
    bool m_relaying = false;
    // Documents whose text changed while an edit was being shown around:
    // an editor published something else than the edit it was shown.
    IdSet m_changedWhileRelaying;
    // Editors the writer is not typing in, and when they catch up.
    FollowSchedule m_schedule;
    QTimer m_catchUpTimer;
    QElapsedTimer m_clock;
    // The editor each document was last typed in: the others catch up
    // from its buffer.
    IdTable<QPointer<MarkdownEditor>> m_lastSource;
    // The text each document took from the writer's last edit: what an
    // editor yet to show it takes as the writer's when the editor typed in
    // cannot be followed any more.
    IdTable<QString> m_writerText;
    bool m_catchingUp = false;
    bool m_takingRemote = false;
    // The document taking an editor's own publishing: the writer's edit in
    // that pane.
    std::optional<QUuid> m_writersPaneEdit;
    // The editors that left each document and remember a place in it
    // (MarkdownEditor::followLeftDocument): a change is shown to those
    // alone. Held as objects: one being destroyed is no editor any more.
    IdTable<QList<QPointer<QObject>>> m_leftBy;
    // A collaborator's edits on their way into a document some editor
    // left: its place moves by them once the document takes their text.
    std::optional<std::pair<QUuid, RememberedPlace::KnownEdits>> m_remoteEdits;
};

} // namespace velto
