#pragma once

#include "app/model/compile/tools/ToolContext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the settings window says about the outside tools: the Compile pane's
// "Detected:" rows and PDF engine choices, and the rows, sentences and
// install hints of the Set Up External Tools sheet. Everything is worked
// out from a tool context, so it is computed off the main thread (resolving
// a tool may ask the login shell and probe versions) and handed to the
// views as values. This program is the plain Linux build: no companion
// helper and no sandbox, so tools are found where the writer installed them.
namespace velto {

// One "Detected:" row of the Compile pane.
struct DetectedTool {
    QString name;
    std::optional<QString> path;
    friend bool operator==(const DetectedTool &, const DetectedTool &) = default;
};

// How a missing tool is installed: a command to copy, or a download page
// where Debian has no package.
struct InstallHint {
    QString text;
    bool isAddress = false;
    friend bool operator==(const InstallHint &, const InstallHint &) = default;
};

// One tool of the setup sheet.
struct ToolSetupRow {
    QString name;
    QString purpose;
    std::optional<QString> path;       // the resolved executable
    std::optional<QString> origin;     // "system", "custom", "bundled"
    std::optional<QString> note;       // why it counts as missing, when known
    std::optional<QString> diagnosis;  // why a chosen path does not work
    QString settingsKey;               // where "Choose Installed Binary…" stores a path
    InstallHint hint;
    bool found() const { return path.has_value(); }
};

// What the Compile pane and the setup sheet show, gathered in one pass.
struct ToolReport {
    QList<DetectedTool> detected;
    QList<ToolSetupRow> rows;
    QStringList pdfEngines;
    bool hasBundledTools = false;
};

namespace ToolSetup {

ToolReport report(const ToolContext &context);

// The pane's text of a resolved path (none: not found).
std::optional<QString> describeToolPath(const std::optional<QString> &path);
inline constexpr auto notFoundText = QT_TRANSLATE_NOOP("ToolSetupRows", "not found — see Set Up External Tools");

// The engine picker: each usable engine, then the stored one marked
// " (not installed)" when it is not among them. Pairs of (label, value).
QList<std::pair<QString, QString>> pdfEngineChoices(const QStringList &usable, const QString &stored);
// The tip under the font picker for an engine that takes no text font;
// empty for xelatex and lualatex.
QString textFontTip(const QString &engine);
bool engineTakesTextFont(const QString &engine);

// The header sentence of the sheet.
QString statusSentence(bool typstFound, bool pandocFound);

// The install-everything command: what Debian packages (pandoc and a LaTeX
// engine); the rest have their download pages on their rows.
QString installEverythingCommand();
QString installEverythingDescription();
// The script the "Install Tools…" button runs in a terminal: the command
// with a line before and after, waiting for Return so the window stays.
QString installScriptText();

QString footnote();

} // namespace ToolSetup
} // namespace velto
