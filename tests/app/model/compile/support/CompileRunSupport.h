#pragma once

// A compile run driven by a test: a host that answers the panels with
// chosen paths and remembers what it was asked to show, and a wait for the
// task's end.

#include "CompileTestSupport.h"

#include "app/model/compile/run/CompileHost.h"
#include "app/model/compile/run/CompileTask.h"

#include <QElapsedTimer>
#include <QEventLoop>

namespace velto::testing {

class ScriptedHost final : public CompileHost {
public:
    std::optional<QString> saveFile;
    std::optional<QString> folder;
    std::optional<bool> trust;
    QStringList revealed;
    QStringList reports;
    QList<CompileFormat> formats;
    int savePanels = 0;
    int folderPanels = 0;
    QString lastFolderMessage;
    // Where the last panel was asked to open.
    std::optional<QString> panelOpenedIn;

    std::optional<QString> chooseSaveFile(const QString &, const std::optional<QString> &initialFolder) override
    {
        ++savePanels;
        panelOpenedIn = initialFolder;
        return saveFile;
    }
    std::optional<QString> chooseFolder(const QString &, const QString &message,
                                        const std::optional<QString> &initialFolder) override
    {
        ++folderPanels;
        lastFolderMessage = message;
        panelOpenedIn = initialFolder;
        return folder;
    }
    void reveal(const QStringList &paths) override { revealed += paths; }
    std::optional<bool> askTrust(const TrustRequest &) override { return trust; }
    void formatChanged(CompileFormat format) override { formats.append(format); }
    void report(const QString &text) override { reports.append(text); }
};

// Runs the task to its end (five minutes at most: a PDF through xelatex on a
// loaded machine).
inline void runToEnd(CompileTask &task, bool reexport = false)
{
    task.start(reexport);
    QElapsedTimer timer;
    timer.start();
    while (task.outcome() == CompileTask::Outcome::running && timer.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

inline QString outcomeText(const CompileTask &task)
{
    return QString::number(int(task.outcome())) + QStringLiteral(": ") + task.errorText().value_or(QString());
}

} // namespace velto::testing
