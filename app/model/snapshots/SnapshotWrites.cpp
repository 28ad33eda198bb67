#include "app/model/snapshots/SnapshotWrites.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <utility>

namespace velto {

SnapshotWrites::SnapshotWrites(ProjectModel &model) : QObject(&model), m_model(model) {}

SnapshotWrites &SnapshotWrites::of(ProjectModel &model)
{
    if (auto *writes = model.findChild<SnapshotWrites *>(QString(), Qt::FindDirectChildrenOnly))
        return *writes;
    return *new SnapshotWrites(model);
}

void SnapshotWrites::take(const QUuid &item, const QString &label, const QString &text, QObject *context, Done done)
{
    // What the answer goes back to, made and read on the main thread only:
    // the worker merely hands the shared record on.
    struct Reply {
        QPointer<SnapshotWrites> writes;
        QPointer<QObject> context;
        Done done;
        quint64 generation = 0;
        QString folder;
    };
    auto reply = std::make_shared<Reply>(Reply{this, context, std::move(done), m_model.projectOpenGeneration(),
                                               m_model.projectURL()});
    const QDateTime date = m_model.now();
    const QUuid id = QUuid::createUuid();
    const QString folder = m_model.projectURL();
    BackgroundWork::startWaiting([reply, folder, item, label, text, date, id] {
        const Result<Snapshot> taken =
            folder.isEmpty() ? Result<Snapshot>(Failure{SnapshotStore::writeFailedMessage(QString())})
                             : SnapshotStore(folder).take(text, item, label, id, date);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [reply, item, text, taken] {
                // Emptied here, so that nothing of it is let go on the worker.
                const Reply answer = std::exchange(*reply, Reply{});
                SnapshotWrites *writes = answer.writes;
                // A window without a project keeps no snapshots, and says
                // nothing of it.
                if (writes && !answer.folder.isEmpty() && writes->m_model.projectOpenGeneration() == answer.generation
                    && writes->m_model.projectURL() == answer.folder) {
                    if (taken)
                        emit writes->taken(item, taken.value(), text);
                    else
                        emit writes->failed(taken.error());
                }
                if (answer.context && answer.done)
                    answer.done(taken);
            },
            Qt::QueuedConnection);
    });
}

} // namespace velto
