/*
 * Opens and makes bibliography documents for the binder's menu and keeps a count of the project's
 * references. The menu functions work on the caller's ProjectBibliography or, when given none, on
 * a temporary one. ReferenceCount hashes what a count would read, compares that with the hash of
 * its last count, and on a difference reads the sources in the background; the result comes back
 * to the application's thread through a queued call.
 */
#include "app/binder/BibliographyMenu.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/bibliography/BibliographySources.h"
#include "app/model/bibliography/ExternalBibliographies.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>

namespace velto {

namespace {

// The window's bibliography when its panel holds one; else one made for
// the call, which leaves the model's reload service as it found it.
template <typename Result>
Result withBibliography(ProjectModel &model, ProjectBibliography *bibliography,
                        const std::function<Result(ProjectBibliography &)> &run)
{
    if (bibliography)
        return run(*bibliography);
    // Saved before the temporary object is made. The inner block destroys that object before the
    // service is put back, so nothing it does to the service while it lives or dies lasts.
    const std::function<void()> reload = model.services().scheduleBibliographyReload;
    Result result;
    {
        ProjectBibliography own(model);
        result = run(own);
    }
    model.services().scheduleBibliographyReload = reload;
    // The window's own reload runs once, so that it can pick up what the temporary object changed.
    if (reload)
        reload();
    return result;
}

} // namespace

QString BibliographyMenu::helpText(qsizetype references)
{
    return QCoreApplication::translate("BibliographyMenu", "Bibliography — %n reference(s)", nullptr, int(references));
}

QString BibliographyMenu::faceSymbol(qsizetype references, qsizetype attachedFiles)
{
    return references > 0 || attachedFiles > 0 ? QStringLiteral("books.vertical.fill")
                                               : QStringLiteral("books.vertical");
}

QStringList BibliographyMenu::attachedFiles(const ProjectModel &model)
{
    return ExternalBibliographies::attachedFiles(model);
}

std::optional<QUuid> BibliographyMenu::newBibliographyFile(ProjectModel &model, ProjectBibliography *bibliography)
{
    return withBibliography<std::optional<QUuid>>(
        model, bibliography, [](ProjectBibliography &b) { return b.ensureReferencesBibliography(); });
}

void BibliographyMenu::openBibliographyFolder(ProjectModel &model, ProjectBibliography *bibliography)
{
    // Without a project location nothing is made or selected.
    if (model.projectURL().isEmpty())
        return;
    const QUuid folder = withBibliography<QUuid>(model, bibliography,
                                                 [](ProjectBibliography &b) { return b.ensureBibliographyFolder(); });
    IdSet expanded = model.expandedFolders();
    expanded.insert(folder);
    model.setExpandedFolders(expanded);
    model.saveExpandedFolders();
    // Read after the folder has been ensured. An empty list leads to a new document, so the call
    // does not end with a bare folder.
    const QList<BinderItem> documents = BibliographySources::documents(model.root());
    if (!documents.isEmpty())
        model.setEditorSelection({documents.first().id});
    else
        newBibliographyFile(model, bibliography);
}

ReferenceCount::ReferenceCount(ProjectModel &model, QObject *parent) : QObject(parent), m_model(model) {}

QString ReferenceCount::signature() const
{
    // What a read would read: open texts by their content, files by their
    // size and time, in source order.
    const BibliographySources::Plan plan = BibliographySources::plan(m_model);
    // The hash serves to notice changes and is compared with nothing but an earlier one.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(m_model.projectURL().toUtf8());
    const auto addFile = [&hash](const QString &path) {
        const QFileInfo file(path);
        hash.addData(QStringLiteral("%1 %2 %3|").arg(path).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch()).toUtf8());
    };
    for (const BibliographySources::Plan::Source &source : plan.bibtex) {
        if (source.text)
            hash.addData(source.text->toUtf8());
        else
            addFile(source.path);
    }
    for (const QString &path : plan.cslJSONFiles)
        addFile(path);
    return QString::fromLatin1(hash.result().toHex());
}

void ReferenceCount::refresh()
{
    // Before the first count m_signature is empty, which no hash equals, so the first call always
    // counts.
    if (signature() != m_signature)
        recount();
}

void ReferenceCount::recount()
{
    // Taken before the reading starts: a source that changes meanwhile gives another signature at
    // the next refresh() and is counted again.
    m_signature = signature();
    const quint64 generation = ++m_generation;
    // Planned on the calling thread, so the worker reads from the plan and does not touch the
    // model.
    const BibliographySources::Plan plan = BibliographySources::plan(m_model);
    // The worker just carries this pointer. It is tested and followed in the queued call, whose
    // context is the application because this object may be gone by then.
    QPointer<ReferenceCount> self(this);
    BackgroundWork::start([self, plan, generation] {
        const qsizetype count = BibliographySources::read(plan).size();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, count] {
                // A newer count was asked for meanwhile: this one is out of date.
                if (!self || self->m_generation != generation)
                    return;
                // An unset count differs from 0, so a first result of no references is announced
                // too.
                const bool changed = self->m_count != count;
                self->m_count = count;
                if (changed)
                    emit self->countChanged();
            },
            Qt::QueuedConnection);
    });
}

} // namespace velto
