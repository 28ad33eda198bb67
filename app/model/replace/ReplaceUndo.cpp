#include "app/model/replace/ReplaceUndo.h"

#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/storage/TextFileWriters.h"
#include "app/model/watch/OwnFileWrites.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "VeltoCore/history/TextDecoding.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThreadPool>
#include <QUndoStack>
#include <utility>

namespace velto {

namespace {

// Holds the window's stack for its model: a child of the model, found by
// its name.
class UndoStackLink final : public QObject {
public:
    UndoStackLink(ProjectModel &model, QUndoStack *stack) : QObject(&model), stack(stack)
    {
        setObjectName(QStringLiteral("projectUndoStack"));
    }
    QPointer<QUndoStack> stack;
};

} // namespace

ReplaceUndoCommand::ReplaceUndoCommand(ProjectModel &model, QList<ProjectReplace::Change> changes)
    : QUndoCommand(QStringLiteral("Replace in Project")), m_model(&model), m_changes(std::move(changes))
{
}

void ReplaceUndoCommand::undo()
{
    apply(false);
}

void ReplaceUndoCommand::redo()
{
    // Pushed after the replace was made.
    if (std::exchange(m_done, false))
        return;
    apply(true);
}

namespace {

// One worker for the files of every Replace in Project undone or redone:
// the steps are written in the order the writer took them.
QThreadPool &replaceFileWorker()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}

QString decodedText(const QByteArray &bytes)
{
    return TextDecoding::decodeDetectingEncoding(bytes).text;
}

// Sets an open document from `from` to `to`; false when it holds neither.
bool moveOpenText(ProjectModel &model, const QUuid &id, const QString &from, const QString &to)
{
    if (model.documents().text(id) == from)
        model.setDocumentText(to, id);
    else if (model.documents().text(id) != to)
        return false;
    return true;
}

// `written` tells the changes whose files were put back, `left` the state
// each was left in.
void finishApply(ProjectModel &model, const QList<ProjectReplace::Change> &changes, const QList<bool> &written,
                 const QList<std::optional<OwnFileWrites::State>> &left, bool forward, QStringList failures)
{
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const ProjectReplace::Change &change = changes.at(i);
        // Taken through the model, or left as it was.
        if (change.open || (!written.value(i) && model.documents().isOpen(change.id)))
            continue;
        // A file put back has the words counted when the replace wrote it.
        if (written.value(i))
            model.forgetItemCaches(change.id, forward ? change.wordsAfter : change.wordsBefore);
        else
            model.forgetItemCaches(change.id);
        if (const std::optional<OwnFileWrites::State> state = left.value(i))
            OwnFileWrites::of(model).note(change.path, *state);
        // Opened while its file was being written: it follows the file.
        if (written.value(i) && model.documents().isOpen(change.id)
            && !moveOpenText(model, change.id, decodedText(forward ? change.bytesBefore : change.bytesAfter),
                             decodedText(forward ? change.bytesAfter : change.bytesBefore)))
            failures.append(QStringLiteral("A document changed since and was left as it is."));
    }
    if (written.contains(true))
        ProjectReplace::takeWriteEchoes(model);
    model.editTicker().bump();
    for (const ProjectReplace::Change &change : changes)
        ProjectReview::of(model).comments().reanchorSidecarComments(change.id);
    failures.removeDuplicates();
    if (!failures.isEmpty())
        model.presentError((forward ? QStringLiteral("Replace in Project could not be redone everywhere. ")
                                    : QStringLiteral("Replace in Project could not be undone everywhere. "))
                           + failures.join(u' '));
}

} // namespace

void ReplaceUndoCommand::waitForFiles()
{
    replaceFileWorker().waitForDone();
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

void ReplaceUndoCommand::apply(bool forward)
{
    if (!m_model)
        return;
    ProjectModel &model = *m_model;
    QStringList failures;
    // Open documents take their texts through the model at once; files are
    // put back on the worker, since a replace can span thousands of them.
    QList<ProjectReplace::Change> files;
    for (const ProjectReplace::Change &change : std::as_const(m_changes)) {
        if (change.open || model.documents().isOpen(change.id)) {
            // A file opened since the replace holds the bytes written then.
            const QString expected = change.open ? (forward ? change.textBefore : change.textAfter)
                                                 : decodedText(forward ? change.bytesBefore : change.bytesAfter);
            const QString wanted = change.open ? (forward ? change.textAfter : change.textBefore)
                                               : decodedText(forward ? change.bytesAfter : change.bytesBefore);
            if (!moveOpenText(model, change.id, expected, wanted))
                failures.append(QStringLiteral("A document changed since and was left as it is."));
            continue;
        }
        files.append(change);
    }
    if (files.isEmpty()) {
        finishApply(model, m_changes, {}, {}, forward, failures);
        return;
    }
    QPointer<ProjectModel> project = m_model;
    const QList<ProjectReplace::Change> all = m_changes;
    replaceFileWorker().start(QRunnable::create([project, all, files, forward, failures]() mutable {
        // The writer waits for it, as for the replace.
        BackgroundWork::runBesideTheWindow();
        // Staged together and put in place at once, as the replace wrote them.
        QList<bool> written(all.size(), false);
        QList<std::optional<OwnFileWrites::State>> left(all.size());
        QList<std::pair<qsizetype, qsizetype>> staged; // change, batch entry
        AtomicFile::Batch batch;
        for (qsizetype i = 0, f = 0; i < all.size() && f < files.size(); ++i) {
            const ProjectReplace::Change &change = all.at(i);
            if (change.open || change.id != files.at(f).id || change.path != files.at(f).path)
                continue;
            ++f;
            QString failure;
            // Each file apart, so that files of different folders go in
            // side by side.
            AtomicFile::Batch one;
            if (stageFileBytesRestore(change.path, forward ? change.bytesBefore : change.bytesAfter,
                                      forward ? change.bytesAfter : change.bytesBefore, &failure, one)) {
                batch.append(std::move(one));
                staged.append({i, batch.size() - 1});
            } else {
                failures.append(failure);
            }
        }
        const QStringList placed = batch.commit();
        for (const auto &[change, entry] : std::as_const(staged)) {
            written[change] = placed.value(entry).isEmpty();
            if (written.at(change))
                left[change] = OwnFileWrites::stateOf(all.at(change).path);
            else
                failures.append(placed.value(entry));
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [project, all, written, left, forward, failures] {
                if (project)
                    finishApply(*project, all, written, left, forward, failures);
            },
            Qt::QueuedConnection);
    }));
}

namespace ProjectUndo {

void attach(ProjectModel &model, QUndoStack *stack)
{
    if (auto *link = model.findChild<UndoStackLink *>(QStringLiteral("projectUndoStack"), Qt::FindDirectChildrenOnly))
        link->stack = stack;
    else
        new UndoStackLink(model, stack);
}

QUndoStack *stack(ProjectModel &model)
{
    auto *link = model.findChild<UndoStackLink *>(QStringLiteral("projectUndoStack"), Qt::FindDirectChildrenOnly);
    return link ? link->stack.data() : nullptr;
}

} // namespace ProjectUndo

} // namespace velto
