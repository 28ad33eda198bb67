/*
 * Compiles the manuscript on the server and brings back either an output or a failure sentence.
 * start() reads the model and the account on the window's thread, then hands copies to a worker,
 * which calls the server directly for a synced project or packs and uploads the folder first.
 * Progress and results return through onMainThread(), and finish() ends each run that was started.
 * The generation number and m_running together decide whether an answer still counts.
 */
#include "app/model/cloud/CloudCompile.h"

#include "app/model/backup/BackupArchive.h"
#include "app/model/cloud/CloudServices.h"
#include "app/model/cloud/CloudManuscript.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/cloud/CloudAccountStore.h"
#include "VeltoCore/cloud/CloudCancellation.h"
#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerPackageCompiler.h"
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace velto {

namespace {

// The side folders a server compile has no use for: the package stays
// small, and the writer's history never leaves the computer for it.
const QSet<QString> &packageLeftOut()
{
    static const QSet<QString> folders{QStringLiteral(".velto-history"), QStringLiteral(".velto-conflicts"),
                                       QStringLiteral(".velto-snapshots"), QStringLiteral(".velto-trash")};
    return folders;
}

// Runs `work` on the window's thread when the compile that asked for it is
// still the current one.
template <typename Work>
void onMainThread(QPointer<CloudCompile> owner, Work work)
{
    // The owner is tested inside the posted call, on the thread it lives on, so it can't be
    // deleted between the test and the work. A compile deleted meanwhile makes the call do
    // nothing.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [owner, work = std::move(work)]() mutable {
        if (owner)
            work(*owner);
    });
}

} // namespace

CloudCompile::CloudCompile(ProjectModel &model, CloudServices *services, QObject *parent)
    : QObject(parent), m_model(&model), m_services(services)
{
}

CloudServices *CloudCompile::services() const
{
    return m_services ? m_services : CloudServices::started();
}

// The worker shares ownership of the cancellation, so it can still read it after this object is
// gone.
CloudCompile::~CloudCompile()
{
    if (m_cancel)
        m_cancel->cancel();
}

// A synced project wins even when an account is signed in. The package route also needs a project
// folder, since that folder is what gets packed.
CloudCompile::Route CloudCompile::route() const
{
    if (!m_model)
        return Route::none;
    if (m_model->serverSync())
        return Route::project;
    CloudServices *cloud = services();
    if (cloud && cloud->store().isSignedIn() && !m_model->projectURL().isEmpty())
        return Route::package;
    return Route::none;
}

QString CloudCompile::unavailableText()
{
    return QCoreApplication::translate("CloudCompile", "Sign in to Velto Cloud, or open a project shared through it, to compile on the server.");
}

QString CloudCompile::manuscript(ProjectModel &model)
{
    return CloudManuscript::of(model);
}

// Without a route the failure is set and onFinished is called before this returns, so a caller
// must have its callbacks in place first.
void CloudCompile::start(const cloud::CompileOptions &options)
{
    if (m_running || !m_model)
        return;
    const Route chosen = route();
    if (chosen == Route::none) {
        m_output.reset();
        m_failure = unavailableText();
        changed();
        if (onFinished)
            onFinished();
        return;
    }
    const QString markdown = manuscript(*m_model);
    m_running = true;
    m_output.reset();
    m_failure.reset();
    m_progress = QCoreApplication::translate("CloudCompile", "Sending the manuscript\u2026");
    m_cancel = std::make_shared<CloudCancellation>();
    // Marks this run's answers. If run 1 is cancelled and run 2 started, a late answer carrying 1
    // no longer matches m_generation and is dropped, though m_running is true again.
    const quint64 generation = ++m_generation;
    changed();

    const std::shared_ptr<CloudCancellation> cancel = m_cancel;
    const QPointer<CloudCompile> self(this);
    const auto progress = [self, generation](const CompileJobStatus &status) {
        // The label is taken on the worker, as the status is only borrowed for this call.
        const QString label = status.label();
        onMainThread(self, [label, generation](CloudCompile &compile) {
            if (compile.m_generation != generation || !compile.m_running)
                return;
            compile.m_progress = label;
            compile.changed();
        });
    };
    const auto done = [self, generation](ServerOutcome<CompileOutput> outcome) {
        onMainThread(self, [outcome = std::move(outcome), generation](CloudCompile &compile) {
            if (outcome)
                compile.finish(outcome.value(), std::nullopt, generation);
            else
                compile.finish(std::nullopt, outcome.failure().description(), generation);
        });
    };

    if (chosen == Route::project) {
        // Held by the worker as a shared pointer, so the connection outlives a project that closes
        // during the compile.
        const std::shared_ptr<ServerAPI> api = m_model->serverSync()->api();
        BackgroundWork::startWaiting([api, markdown, options, progress, done, cancel] {
            done(api->compileViaJob(markdown, options, progress, cancel.get()));
        });
        return;
    }
    // Address and folder are copied here, on the window's thread; the worker then touches neither
    // the account store nor the model.
    const QUrl base = services()->store().activeBaseURL();
    const QString folder = m_model->projectURL();
    BackgroundWork::startWaiting([base, folder, markdown, options, progress, done, cancel] {
        // The package: the project folder as one archive, made aside.
        QTemporaryDir scratch;
        // The scratch folder is removed with its archive when the worker's function returns, on
        // the failing paths too.
        const QString zip = scratch.filePath(QStringLiteral("package.zip"));
        if (!scratch.isValid()
            || !BackupArchive::write(folder, zip, packageLeftOut(), {}, Clock::system())) {
            done(ServerFailure::file(QCoreApplication::translate("CloudCompile", "The project could not be packed for the server.")));
            return;
        }
        QFile file(zip);
        if (!file.open(QIODevice::ReadOnly)) {
            done(ServerFailure::file(QCoreApplication::translate("CloudCompile", "The project could not be packed for the server.")));
            return;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        const ServerPackageCompiler compiler(base);
        // Waiting blocks this worker until the upload ends. On failure nothing was stored under an
        // upload record, so there is nothing to discard.
        const ServerOutcome<ServerPackageCompiler::Upload> uploaded = compiler.upload(bytes).wait(cancel.get());
        if (!uploaded) {
            done(uploaded.failure());
            return;
        }
        ServerOutcome<CompileOutput> compiled =
            compiler.compileViaJob(uploaded.value(), markdown, options, progress, cancel.get());
        // Reached whether the compile succeeded or failed, so the uploaded package is discarded in
        // both cases, before the outcome is handed on.
        compiler.discard(uploaded.value());
        done(std::move(compiled));
    });
}

// Ends the run at once with the cancellation's sentence as its failure. The worker may still be
// winding down, but its outcome then finds m_running false, or a newer generation, and is ignored.
void CloudCompile::cancel()
{
    if (!m_running)
        return;
    if (m_cancel)
        m_cancel->cancel();
    // The worker's own answer is no longer waited for.
    finish(std::nullopt, CloudCancellation::message(), m_generation);
}

// The first call for a run settles it and later ones return at the test. All state is in place
// before the callbacks, so they can read the output or failure, and onFinished may start another
// compile.
void CloudCompile::finish(std::optional<CompileOutput> output, std::optional<QString> failure, quint64 generation)
{
    if (generation != m_generation || !m_running)
        return;
    m_running = false;
    m_progress.clear();
    m_output = std::move(output);
    m_failure = std::move(failure);
    m_cancel.reset();
    changed();
    if (onFinished)
        onFinished();
}

} // namespace velto
