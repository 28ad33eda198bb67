#pragma once

#include "app/model/compile/trust/ProjectToolSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velto {

class Preferences;

// What the writer is asked before a project's own tool settings are used.
struct TrustRequest {
    QString projectPath;          // canonical
    ProjectToolSettings settings;
    QStringList items;            // what would run or be read, exactly
    // Extra arguments that name a file or code (read or write files, run a
    // Lua reader, writer or filter, put raw code into the output, add an
    // input file); refused even when the project is trusted, unless the
    // writer typed them here.
    QStringList refusedArguments;
    // Why a defaults file is left out even when the project is trusted: it
    // names a file outside the project or code, entry by entry.
    QStringList refusedDefaults;
};

enum class TrustDecision { undecided, trusted, refused };

// What the compile run may use of a project's tool settings.
struct ApprovedToolSettings {
    bool trusted = false;
    QString postProcessCommand;
    QStringList extraArguments;
    // Entries as stored: the built-in filters always, the project's own
    // only when trusted.
    QStringList luaFilters;
    QString compileDefaults;
    QString previewDefaults;
    QString pandocDataDir;
    // The defaults files left out (see TrustRequest::refusedDefaults).
    QStringList refusedDefaults;
    friend bool operator==(const ApprovedToolSettings &, const ApprovedToolSettings &) = default;
};

// One trust decision per project, kept outside the project (in the
// preferences, under "projectToolTrust." + the project folder's canonical
// path) together with a hash of the settings it was made for and of the
// bytes of every file they make pandoc read or run (ProjectToolFiles): a
// project whose settings or filter, defaults or data files changed since (a
// synced or downloaded copy) is undecided again. Until the writer trusts
// the project nothing it carries is used; even then, extra pandoc arguments
// that name a file or code are dropped unless the writer typed them in this
// program, and a defaults file that names a file outside the project or
// code is left out (PandocDefaultsCheck). The
// question itself is asked through the injected prompt provider (the
// compile window's dialog). Main thread.
class ProjectToolTrust final : public QObject {
    Q_OBJECT
public:
    // The writer's answer: true trusts, false refuses, none leaves the
    // project undecided (asked again next time).
    using PromptProvider = std::function<std::optional<bool>(const TrustRequest &request)>;

    static constexpr auto keyPrefix = "projectToolTrust.";

    explicit ProjectToolTrust(Preferences &preferences, PromptProvider prompt = {}, QObject *parent = nullptr);

    void setPromptProvider(PromptProvider prompt) { m_prompt = std::move(prompt); }

    static QString canonicalProjectPath(const QString &projectPath);

    TrustDecision decision(const QString &projectPath, const ProjectToolSettings &settings) const;
    // The decision, asking the writer first when the project is undecided
    // and carries something that needs trust.
    TrustDecision ensureDecision(const QString &projectPath, const ProjectToolSettings &settings);
    // The request the writer would be shown.
    TrustRequest request(const QString &projectPath, const ProjectToolSettings &settings) const;
    // What the settings would run or read, line by line: each defaults
    // file followed by every filter its "filters:" list runs.
    static QStringList describedItems(const ProjectToolSettings &settings, const QString &projectFolder);

    // What may be used now: the built-in filters always; the rest only when
    // trusted, with file-reaching extra arguments removed unless the writer
    // typed them.
    ApprovedToolSettings approvedSettings(const QString &projectPath, const ProjectToolSettings &settings) const;

    // The writer typed these settings in this program (project settings):
    // the project is trusted for them, extra arguments included as typed.
    void recordWriterEdit(const QString &projectPath, const ProjectToolSettings &settings);
    void forget(const QString &projectPath);

    // Pandoc options that read or write files anywhere or run programs.
    static bool reachesFiles(const QString &option);
    // The arguments (with their values) that name a file or code: options
    // refused by reachesFiles, formats that are Lua readers or writers,
    // metadata and variables that are file names or raw code, and input
    // files; and the list without them.
    static QStringList fileReachingArguments(const QStringList &arguments);
    static QStringList withoutFileReachingArguments(const QStringList &arguments);

signals:
    void decisionChanged(const QString &canonicalPath);

private:
    void store(const QString &canonicalPath, const ProjectToolSettings &settings, TrustDecision decision,
               bool typedByWriter);

    Preferences &m_preferences;
    PromptProvider m_prompt;
};

} // namespace velto
