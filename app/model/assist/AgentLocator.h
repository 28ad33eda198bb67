#pragma once

#include "app/model/assist/AgentCommands.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Where the claude and codex commands are, and the environment they run
// in. A path set in the settings wins (and turns the search off); else the
// usual install folders of a Linux user are tried, then the writer's login
// shell is asked ("command -v", at most 5 s, then 1 s after it is told to
// stop). A lookup is remembered for 15 s, a failed one too, so the settings,
// the readiness check and the requests do not probe each time.
namespace velto::AgentLocator {

// What a lookup depends on; `system()` for the running program, tests give
// their own.
struct Environment {
    QString home;             // the writer's home folder
    QString loginShell;       // the shell to ask; empty: none is asked
    std::optional<QString> path; // the program's PATH, if it has one
    bool sandboxed = false;   // a Flatpak build runs no agent itself
    QString workspace;        // the agents' working folder; empty: workspaceFolder()
    int shellTimeoutMs = 5000;
    int shellGraceMs = 1000;

    static Environment system();
};

// The folders under the home folder tried for the command, in order.
QStringList homeCandidates(AgentCommands::Agent agent);
// Then these, with the command's name after them.
QStringList systemFolders();

// The uncached lookup. Blocks up to about 6 s when the login shell is
// asked: never call it on the main thread.
std::optional<QString> locate(AgentCommands::Agent agent, const QString &configuredPath,
                              const Environment &environment);
// The cached lookup (15 s per command, one lookup at a time); blocks the
// same way.
std::optional<QString> cachedLocate(AgentCommands::Agent agent, const QString &configuredPath,
                                    const Environment &environment);
// Forgets every remembered lookup (tests, and a changed path setting).
void forgetLookups();

// Runs the cached lookup on a worker thread; `done` runs on the context's
// thread unless the context is gone by then.
void locateInBackground(AgentCommands::Agent agent, const QString &configuredPath, const Environment &environment,
                        QObject *context, std::function<void(std::optional<QString>)> done);

// The agent's environment: the program's own with HOME set to the home
// folder and the usual install folders added to the end of PATH.
QProcessEnvironment childEnvironment(const QProcessEnvironment &base, const QString &home);
// The agents' working folder ("Velto/AI Workspace" in the data folder),
// created (private) when missing.
QString workspaceFolder();

} // namespace velto::AgentLocator
