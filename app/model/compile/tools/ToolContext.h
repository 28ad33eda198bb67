#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class Preferences;

// The writer's settings of the outside tools, read from the preferences on
// the main thread and carried as a value to wherever a tool is found or run.
struct ToolSettings {
    // Preference keys.
    static constexpr auto pandocPathKey = "pandocPath";
    static constexpr auto pandocCrossrefPathKey = "pandocCrossrefPath";
    static constexpr auto typstPathKey = "typstPath";
    static constexpr auto quartoPathKey = "quartoPath";
    static constexpr auto quartoPythonPathKey = "quartoPythonPath";
    static constexpr auto preferBundledToolsKey = "preferBundledTools";
    static constexpr auto enableQuartoKey = "enableQuarto";
    static constexpr auto enableTypstKey = "enableTypst";
    static constexpr auto pdfEngineKey = "pdfEngine";
    static constexpr auto pdfMainFontKey = "pdfMainFont";
    static constexpr auto defaultCSLKey = "defaultCSL";
    static constexpr auto logToolInputsKey = "logToolInputs";
    static constexpr auto logPandocInputKey = "logPandocInput";

    QString pandocPath;
    QString pandocCrossrefPath;
    QString typstPath;
    QString quartoPath;
    QString quartoPythonPath;
    QString pdfMainFont;
    QString pdfEngine = QStringLiteral("xelatex");
    bool preferBundledTools = false;
    bool enableQuarto = true;
    bool enableTypst = true;
    bool logToolInputs = false;
    bool logPandocInput = false;

    // The stored string of a path key ("pandocPath" …), empty when unset.
    QString storedPath(const QString &key) const;

    static ToolSettings read(const Preferences &preferences);
    // A switch that reads true while its key was never written.
    static bool flagSetting(const Preferences &preferences, const QString &key);
};

// Limits of one tool run.
struct RunLimits {
    // Seconds before the tool is stopped; none takes the tool's own limit.
    std::optional<double> timeLimitSeconds;
    // How long a stopped tool's process group has to end after SIGTERM
    // before it gets SIGKILL.
    int graceMilliseconds = 3000;
};

// Everything that decides where tools are found and how they run: the
// settings, the search folders, the application's own folders and
// environment. A value, so background work runs on a copy; tests build one
// by hand.
struct ToolContext {
    ToolSettings settings;
    // The folders searched for tools, in order (see VeltoToolSearchPaths).
    QStringList searchDirectories;
    QString home;
    // The folder of the running program, and the folder of the tools
    // shipped with it.
    QString applicationFolder;
    QString bundledToolsFolder;
    // A confined build (Flatpak) sees only what its sandbox lets it run.
    bool sandboxed = false;
    QProcessEnvironment environment;
    RunLimits limits;
    // Where the tool debug log is written; empty means the application's
    // data folder.
    QString debugLogFolder;

    // The context of this process. The first call in a process asks the
    // login shell for its PATH (up to about 9 s): call it off the main
    // thread, or after PandocService::prewarmToolPaths().
    static ToolContext current(const ToolSettings &settings);
};

} // namespace velto
