#pragma once

#include "VeltoCore/cloud/CompileRecords.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Compiling the manuscript on the cloud service: a shared project through
// its own compile route; a project of this computer through the signed-in
// account, its whole package uploaded once and discarded afterwards. The
// manuscript is assembled on the window's thread as the local compile
// assembles it; the requests run on a worker (a job is polled until the
// service ends it), its stage is reported, Cancel stops it (and the job on
// the service), and the file or the sentence of the failure comes back.
// One compile runs at a time. Main thread. (No Qt signals: this header
// carries the cloud client's compile records, whose names the program's
// own compile shares, so it stays out of the moc's common file.)
namespace velto {

class CloudCancellation;
class CloudServices;
class ProjectModel;

class CloudCompile final : public QObject {
public:
    enum class Route { none, project, package };

    // `services`: the account's (none: the program's, once started).
    explicit CloudCompile(ProjectModel &model, CloudServices *services = nullptr, QObject *parent = nullptr);
    ~CloudCompile() override;

    // The project's own route while it syncs with the service, else the
    // package route while an account is signed in, else none.
    Route route() const;
    // Why there is no route, for the writer.
    static QString unavailableText();

    bool isRunning() const { return m_running; }
    // The stage while it runs ("Waiting for a free compile slot…" …).
    const QString &progressText() const { return m_progress; }
    const std::optional<CompileOutput> &output() const { return m_output; }
    const std::optional<QString> &failure() const { return m_failure; }

    // Assembles the manuscript and starts; nothing while one runs.
    void start(const cloud::CompileOptions &options);
    void cancel();

    // The manuscript as the service gets it: the whole draft, titles as
    // headings, review markup accepted.
    static QString manuscript(ProjectModel &model);

    // Told on the window's thread: a change of stage, and the end.
    std::function<void()> onChanged;
    std::function<void()> onFinished;

private:
    void changed() const
    {
        if (onChanged)
            onChanged();
    }
    void finish(std::optional<CompileOutput> output, std::optional<QString> failure, quint64 generation);
    CloudServices *services() const;

    QPointer<ProjectModel> m_model;
    CloudServices *m_services = nullptr;
    bool m_running = false;
    QString m_progress;
    std::optional<CompileOutput> m_output;
    std::optional<QString> m_failure;
    std::shared_ptr<CloudCancellation> m_cancel;
    quint64 m_generation = 0;
};

} // namespace velto
