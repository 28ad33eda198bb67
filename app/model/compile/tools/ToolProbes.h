#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <optional>

// Short runs that ask an executable whether it starts and which version it
// is. Their answers are cached per path for the life of the process, under
// one process-wide lock that is never held while a tool runs.
namespace velto::PandocService {

// Whether the executable starts and ends cleanly with "--version" within
// two seconds. A failure keeps its reason ("timeout", "killed by signal
// <n>", "exit <n> — <error text>", "spawn failed: <why>"); an unreadable
// path fails without a reason and without starting anything.
bool canLaunch(const QString &path);
std::optional<QString> launchFailureReason(const QString &path);

// The "--version" text of an executable run in `environment`; none when it
// cannot start or does not print UTF-8. Bounded to 15 seconds.
std::optional<QString> versionOutput(const QString &path, const QProcessEnvironment &environment);
// The first "<digits>.<digits>" of a text ("pandoc 3.1.11" gives "3.1").
std::optional<QString> firstMajorMinor(const QString &text);
// The version text's full number ("pandoc 2.17.1.1" gives "2.17.1.1").
std::optional<QString> firstVersionNumber(const QString &text);
// pandoc's "major.minor", cached per path.
std::optional<QString> pandocVersion(const QString &path, const QProcessEnvironment &environment);
// The "major.minor" of the pandoc a pandoc-crossref was built with, read
// from "built with pandoc v…" in its version text; cached per path.
std::optional<QString> crossrefPandocVersion(const QString &path, const QProcessEnvironment &environment);

// Forgets every cached probe (tests, and a tool reinstalled while running).
void clearToolProbes();

} // namespace velto::PandocService
