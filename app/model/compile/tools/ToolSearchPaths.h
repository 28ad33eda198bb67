#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

// The folders in which outside tools are looked for, in order: the PATH of
// the writer's interactive login shell (asked once per process), the
// program's own PATH, the per-user tool folders and a fixed list of the
// usual installation folders. A desktop program started from a menu often
// lacks what the writer's shell adds to PATH (TeX Live, ~/.local/bin, …).
namespace velto::VeltoToolSearchPaths {

// The folders of this process (asks the login shell on first use, up to
// about 9 s, unless the build is sandboxed).
QStringList candidateDirectories();
// The same from given parts: only absolute entries of folders not every
// user may write to, and each folder once (compared by its cleaned form;
// the first spelling met stays).
QStringList candidateDirectories(const QStringList &loginShellFolders, const std::optional<QString> &processPath,
                                 const QString &home);

// The per-user folders of version managers and installers.
QStringList userToolDirectories(const QString &home);
// The usual installation folders of this platform: system folders, TeX Live
// and TinyTeX, Quarto, and the user folders of cargo, npm, bun and others.
QStringList fixedDirectories(const QString &home);
// The binary folders of the TeX Live installations under `root`
// ("/usr/local/texlive/<year>/bin/<arch>-linux"), newest year first, and
// TinyTeX's under the home folder.
QStringList texLiveDirectories(const QString &home, const QString &root = QStringLiteral("/usr/local/texlive"));

// The cached login-shell folders; the first call probes (an empty result is
// cached too).
QStringList loginShellPaths();

// The shell to ask: $SHELL, else the password database's, else bash; used
// only when it is an executable zsh, bash or fish, else "/bin/bash".
QString chooseShell(const QString &environmentShell, const QString &passwordShell);
// Starts the shell as an interactive login shell that prints PATH between
// two random markers; the folders between them, or nothing on any failure.
// A shell that does not end within the time limit is stopped.
QStringList probeLoginShellPath(const QString &shell, const QProcessEnvironment &environment,
                                int timeoutMilliseconds = 8000);
// The absolute folders of the colon-separated text between the first
// `begin` marker and the first `end` marker after it.
QStringList foldersBetweenMarkers(const QByteArray &output, const QString &begin, const QString &end);

} // namespace velto::VeltoToolSearchPaths
