#pragma once

#include "app/model/compile/run/CompileFormat.h"
#include "app/model/compile/trust/ProjectToolTrust.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velto {

// What a compile asks of the window that runs it: the destination panels,
// the trust question for the project's own tool settings, the checks
// before compiling, the wait for cloud files, and showing the result. The
// compile window implements it; so does the window's plain runner for the
// Compile menu. Main thread; the panels are modal.
class CompileHost {
public:
    virtual ~CompileHost() = default;

    // A save panel with the name filled in; none when cancelled.
    virtual std::optional<QString> chooseSaveFile(const QString &defaultName,
                                                  const std::optional<QString> &initialFolder) = 0;
    // A folder panel (new folders allowed) with its prompt and message.
    virtual std::optional<QString> chooseFolder(const QString &prompt, const QString &message,
                                                const std::optional<QString> &initialFolder) = 0;
    // Shows the files (selected) in the file manager.
    virtual void reveal(const QStringList &paths) = 0;

    // The writer's answer about the project's own tools: true trusts,
    // false refuses, none decides later (nothing of them runs meanwhile).
    virtual std::optional<bool> askTrust(const TrustRequest &request)
    {
        Q_UNUSED(request);
        return std::nullopt;
    }
    // Runs the manuscript checks and tells whether blocking problems were
    // found (the window shows them and offers to compile anyway).
    virtual void runChecks(std::function<void(bool blocked)> done) { done(false); }
    // Waits for project files still in the cloud; `waiting` hears how many
    // are left, `done` gets the names still missing.
    virtual void ensureFilesDownloaded(std::function<void(int count)> waiting,
                                       std::function<void(const QStringList &missing)> done)
    {
        Q_UNUSED(waiting);
        done({});
    }
    // A successful export closes the compile window.
    virtual void dismiss() {}
    // A submission bundle compiles one format after another: the window's
    // format follows.
    virtual void formatChanged(CompileFormat format) { Q_UNUSED(format); }
    // The report of a bundle or a split export (the window's alert).
    virtual void report(const QString &text) { Q_UNUSED(text); }
};

} // namespace velto
