/*
 * Gathers what the settings show about the external compile tools: which are found and where, what
 * each is for, how to install it and why one may be unusable. report looks the tools up through
 * PandocService with the given context and builds one row per tool with the helper row. The other
 * functions turn results into picker choices and sentences, or supply the install command and its
 * script. Nothing here installs or starts anything; the texts are only returned.
 */
#include "app/model/settings/ToolSetupRows.h"

#include "app/model/compile/tools/ToolDiagnostics.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/settings/SettingsPane.h"

#include <QCoreApplication>

namespace velto::ToolSetup {

namespace {

// Fills one row from a lookup already made. A diagnosis is asked for only when no path was found,
// and it uses the settings key, so the key has to be set first.
ToolSetupRow row(const ToolContext &context, const QString &name, const QString &purpose,
                 const std::optional<QString> &path, const std::optional<QString> &origin, const char *key,
                 InstallHint hint)
{
    ToolSetupRow made;
    made.name = name;
    made.purpose = purpose;
    made.path = path;
    made.origin = origin;
    made.settingsKey = QString::fromLatin1(key);
    made.hint = std::move(hint);
    if (!path)
        made.diagnosis = PandocService::diagnoseToolPath(context, made.settingsKey);
    return made;
}

} // namespace

ToolReport report(const ToolContext &context)
{
    using namespace PandocService;
    ToolReport report;
    // Each path is looked up once and used for both the detected list and the rows, so the two
    // can't disagree within one report.
    const std::optional<QString> pandoc = pandocPath(context);
    const std::optional<QString> crossref = pandocCrossrefPath(context);
    const std::optional<QString> typst = typstPath(context);
    const std::optional<QString> quarto = quartoPath(context);
    report.detected = {{QStringLiteral("pandoc"), describeToolPath(pandoc)},
                       {QStringLiteral("pandoc-crossref"), describeToolPath(crossref)},
                       {QStringLiteral("typst"), describeToolPath(typst)},
                       {QStringLiteral("quarto"), describeToolPath(quarto)}};
    report.pdfEngines = availablePDFEngines(context);
    // One bundled copy, of pandoc or of Typst, is enough; crossref and Quarto are not asked about.
    report.hasBundledTools = bundledToolPath(context, QStringLiteral("pandoc")).has_value()
        || bundledToolPath(context, QStringLiteral("typst")).has_value();

    // This hint is a command to type and leaves the hint's second value at its default; the three
    // hints that hold a web address pass true.
    ToolSetupRow pandocRow =
        row(context, QStringLiteral("pandoc"),
            QCoreApplication::translate("ToolSetupRows", "Markdown compiling: PDF, Word (.docx), LaTeX, EPUB, HTML — and the rendered preview."),
            pandoc, pandocSource(context), ToolSettings::pandocPathKey, {QStringLiteral("sudo apt install pandoc")});
    ToolSetupRow crossrefRow = row(
        context, QStringLiteral("pandoc-crossref"),
        QCoreApplication::translate("ToolSetupRows", "Numbered figure/table/equation cross-references (@fig:, @tbl:, @eq:)."), crossref,
        std::nullopt, ToolSettings::pandocCrossrefPathKey,
        {QStringLiteral("https://github.com/lierdakil/pandoc-crossref/releases"), true});
    // Set only when no usable path came back although crossrefStatus still has something to
    // report. With neither, the row has just its diagnosis and install hint.
    if (!crossref && crossrefStatus(context))
        crossrefRow.note = QCoreApplication::translate("ToolSetupRows", "A copy was found, but it was built for a different pandoc version — "
                                          "install matching versions together or choose a compatible copy.");
    ToolSetupRow typstRow = row(context, QStringLiteral("typst"),
                                QCoreApplication::translate("ToolSetupRows", "Fast PDF engine and native Typst documents."), typst,
                                typstSource(context), ToolSettings::typstPathKey,
                                {QStringLiteral("https://github.com/typst/typst/releases"), true});
    // Being turned off is separate from being found: the row keeps its path and origin and gains
    // this note. The pane is named through menuPath, so the directions follow the interface
    // language.
    if (!isTypstEnabled(context))
        typstRow.note = QCoreApplication::translate("ToolSetupRows", "Turned off in %1 — switch it back on to use Typst.").arg(SettingsPanes::menuPath(SettingsPane::compile));
    ToolSetupRow quartoRow = row(context, QStringLiteral("quarto"),
                                 QCoreApplication::translate("ToolSetupRows", "Quarto documents, journal formats and the Quarto renderer."),
                                 quarto, std::nullopt, ToolSettings::quartoPathKey,
                                 {QStringLiteral("https://quarto.org/docs/get-started/"), true});
    if (!context.settings.enableQuarto)
        quartoRow.note = QCoreApplication::translate("ToolSetupRows", "Turned off in %1 — switch it back on to use Quarto.").arg(SettingsPanes::menuPath(SettingsPane::compile));
    // The order here is the order of the rows in the report.
    report.rows = {pandocRow, crossrefRow, typstRow, quartoRow};
    return report;
}

// Treats an empty path like a missing one, so callers have a single "not found" case to handle.
std::optional<QString> describeToolPath(const std::optional<QString> &path)
{
    if (!path || path->isEmpty())
        return std::nullopt;
    return path;
}

// Each pair is the label shown and the value stored. A stored engine that isn't usable is added
// last, so the picker can still show the current choice: with "typst" and "xelatex" usable and
// "lualatex" stored, the third pair is "lualatex (not installed)" with the value "lualatex".
QList<std::pair<QString, QString>> pdfEngineChoices(const QStringList &usable, const QString &stored)
{
    QList<std::pair<QString, QString>> choices;
    for (const QString &engine : usable)
        choices.append({engine, engine});
    if (!usable.contains(stored))
        choices.append({stored + QCoreApplication::translate("ToolSetupRows", " (not installed)"), stored});
    return choices;
}

bool engineTakesTextFont(const QString &engine) { return engine == u"xelatex" || engine == u"lualatex"; }

// An empty answer means there is nothing to explain, because the engine uses the chosen font.
// Otherwise the engine's name is put into the sentence.
QString textFontTip(const QString &engine)
{
    if (engineTakesTextFont(engine))
        return QString();
    return QCoreApplication::translate("ToolSetupRows", "The text font applies to xelatex and lualatex; %1 uses its own fonts.")
        .arg(engine);
}

// Typst is tested first: without it the answer is the request to install, whatever pandocFound
// says. With it, pandoc decides between the complete and the partial sentence.
QString statusSentence(bool typstFound, bool pandocFound)
{
    if (!typstFound)
        return QCoreApplication::translate("ToolSetupRows", "Install the tools below to unlock compiling and the rendered preview.");
    if (pandocFound)
        return QCoreApplication::translate("ToolSetupRows", "Everything's in place — every compile format is available.");
    return QCoreApplication::translate("ToolSetupRows", "PDF and Typst compiling work now. Add pandoc for Word, LaTeX, EPUB, and the rendered preview.");
}

QString installEverythingCommand()
{
    return QStringLiteral("sudo apt install pandoc texlive-xetex texlive-fonts-recommended lmodern");
}

QString installEverythingDescription()
{
    return QCoreApplication::translate("ToolSetupRows", "One command in a terminal installs pandoc and a LaTeX engine from your system's packages. "
                          "pandoc-crossref, Typst and Quarto are not packaged for Debian 12: each row below links to "
                          "its download page, and “Choose Installed Binary…” points Velto Writer at a copy you have.");
}

// Builds the script around installEverythingCommand, so the command shown and the command run stay
// the same. The final "read line" waits for Return, which keeps a terminal window open until its
// output has been read.
QString installScriptText()
{
    return QStringLiteral("#!/bin/sh\n"
                          "echo \"Installing Velto Writer compile tools…\"\n")
        + installEverythingCommand()
        + QStringLiteral("\n"
                         "echo\n"
                         "echo \"Done — you can close this window.\"\n"
                         "read line\n");
}

QString footnote()
{
    return QCoreApplication::translate("ToolSetupRows", "Writing, organizing, citing, and the boards never need these — they power compiling, "
                          "exports, and the rendered preview.");
}

} // namespace velto::ToolSetup
