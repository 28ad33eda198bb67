/*
 * Gathers the data for a window about outside tools and bundled npm packages. A fixed table of
 * tools drives the search: each entry's executables are looked up in order, the one found is asked
 * for its version, and libraries are reported through the same result type. Packages come from a
 * second table, completed by the package.json and licence file of the first folder that has the
 * package. What is not found still gets an entry with its fields left empty, so the lists keep
 * their length and order.
 */
#include "app/model/about/CompileToolsAndLicenses.h"

#include "app/model/binder/TesseractData.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolProbes.h"
#include "app/model/readaloud/QtSpeechEngine.h"
#include "app/model/settings/SettingsPane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace velto::CompileToolsAndLicenses {

namespace {

// One npm package as known at build time. The installed copy's package.json supplies the version
// and may replace the licence.
struct Package {
    const char *name;
    const char *worker; // the worker folder under share/velto, and where it is built
    const char *sourceFolder;
    // Used when no manifest is found or the manifest gives no licence string.
    const char *license;
    // Only marked for translation here and translated in bundledPackages, so the context name must
    // be the same in both places.
    const char *usedFor;
};

constexpr Package packages[] = {
    {"mathjax-full", "math", "editor/math/node", "Apache-2.0", QT_TRANSLATE_NOOP("CompileToolsAndLicenses", "typesets formulas in the editor and the preview")},
    {"compromise", "speech", "editor/lint/node", "MIT", QT_TRANSLATE_NOOP("CompileToolsAndLicenses", "finds the parts of speech the editor colours")},
    {"mermaid", "preview", "preview/node", "MIT", QT_TRANSLATE_NOOP("CompileToolsAndLicenses", "draws diagrams in the preview")},
};

// Lists where a package may lie, the installed folder before the source tree. The order matters,
// because bundledPackages stops at the first folder with a readable manifest.
QStringList defaultPackageFolders(const Package &package)
{
    const QString app = QCoreApplication::applicationDirPath();
    const QString name = QString::fromLatin1(package.name);
    QStringList folders{app + QStringLiteral("/../share/velto/") + QString::fromLatin1(package.worker)
                            + QStringLiteral("/node_modules/") + name};
#ifdef VELTO_APP_SOURCE_DIR
    // Lets a program run from its build folder find the packages in the source tree. The macro
    // must be a string literal, as it is joined to "/" at compile time.
    folders << QStringLiteral(VELTO_APP_SOURCE_DIR "/") + QString::fromLatin1(package.sourceFolder)
                   + QStringLiteral("/node_modules/") + name;
#endif
    return folders;
}

// Returns the first line that is not blank, trimmed, or an empty string when there is none. For
// "\n pandoc 3\nmore" it gives "pandoc 3".
QString firstLine(const QString &text)
{
    for (const QString &line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return {};
}

// Tries the names in the order given and searches all places for one name before going on to the
// next. With lualatex and tectonic both installed but no xelatex, the TeX entry reports lualatex.
std::optional<QString> firstFound(const ToolContext &context, const QStringList &executables)
{
    // Four programs have their own lookup in PandocService, which is given the context. Other
    // names, such as node, go through the general candidate search below.
    for (const QString &name : executables) {
        std::optional<QString> path;
        if (name == u"pandoc")
            path = PandocService::pandocPath(context);
        else if (name == u"pandoc-crossref")
            path = PandocService::pandocCrossrefPath(context);
        else if (name == u"typst")
            path = PandocService::typstPath(context);
        else if (name == u"quarto")
            path = PandocService::quartoPath(context);
        else {
            // The TeX engines may lie in TeX Live's own folders.
            QStringList candidates = PandocService::searchCandidates(context, name);
            // These folders come after the ordinary candidates, so a program found in both is
            // taken from the ordinary place.
            for (const QString &folder : PandocService::texSearchDirectories(context))
                candidates << folder + u'/' + name;
            for (const QString &candidate : std::as_const(candidates)) {
                if (PandocService::isExecutableFile(candidate)) {
                    path = candidate;
                    break;
                }
            }
        }
        if (path)
            return path;
    }
    return std::nullopt;
}

} // namespace

// The table behind the tool list and the search. An empty executables list is a signal to
// findTools that the entry is a library, so a new program needs at least one name here.
const QList<ToolEntry> &toolEntries()
{
    // Built once, on the first call, with the translations in force at that moment. A translator
    // installed later does not change these texts.
    static const QList<ToolEntry> entries{
        {QStringLiteral("pandoc"),
         QCoreApplication::translate("CompileToolsAndLicenses", "The core converter — turns your Markdown into Word, LaTeX, HTML and EPUB, and (with a TeX "
                        "engine) PDF. Needed for most exports and the rendered preview."),
         {QStringLiteral("sudo apt install pandoc"), QCoreApplication::translate("CompileToolsAndLicenses", "— or download from %1").arg(u"https://pandoc.org/installing.html"_qs)},
         QCoreApplication::translate("CompileToolsAndLicenses", "Then point Velto Writer at it in %1.").arg(SettingsPanes::menuPath(SettingsPane::compile)),
         {QStringLiteral("pandoc")}},
        {QStringLiteral("pandoc-crossref"),
         QCoreApplication::translate("CompileToolsAndLicenses", "A pandoc filter that numbers figures, tables and equations and resolves @fig:/@tbl:/@eq: "
                        "cross-references. Optional, but recommended for academic writing."),
         {QStringLiteral("sudo apt install pandoc-crossref"),
          QCoreApplication::translate("CompileToolsAndLicenses", "— or %1").arg(u"https://github.com/lierdakil/pandoc-crossref/releases"_qs),
          QCoreApplication::translate("CompileToolsAndLicenses", "  (match your pandoc version)")},
         QCoreApplication::translate("CompileToolsAndLicenses", "Velto Writer uses it automatically once it sits beside pandoc."),
         {QStringLiteral("pandoc-crossref")}},
        {QStringLiteral("Quarto"),
         QCoreApplication::translate("CompileToolsAndLicenses", "A publishing system you can select as an alternative renderer, with native cross-references "
                        "and its own templates. Optional."),
         {QCoreApplication::translate("CompileToolsAndLicenses", "— the .deb package at %1").arg(u"https://quarto.org/docs/get-started/"_qs)},
         QCoreApplication::translate("CompileToolsAndLicenses", "Choose Quarto as the renderer in %1.").arg(SettingsPanes::menuPath(SettingsPane::compile)),
         {QStringLiteral("quarto")}},
        {QStringLiteral("Typst"),
         QCoreApplication::translate("CompileToolsAndLicenses", "A fast, modern typesetting engine — Velto Writer's quickest route to PDF, and a native "
                        "document format. No TeX installation required."),
         {QCoreApplication::translate("CompileToolsAndLicenses", "— the release at %1").arg(u"https://github.com/typst/typst/releases"_qs)},
         QCoreApplication::translate("CompileToolsAndLicenses", "Then point Velto Writer at it in %1.").arg(SettingsPanes::menuPath(SettingsPane::compile)),
         {QStringLiteral("typst")}},
        {QStringLiteral("TeX (LaTeX)"),
         QCoreApplication::translate("CompileToolsAndLicenses", "A LaTeX distribution gives pandoc and Quarto a real LaTeX PDF engine (xelatex and friends). "
                        "Install it for LaTeX-based PDFs."),
         {QStringLiteral("sudo apt install texlive-xetex texlive-fonts-recommended"),
          u"quarto install tinytex        "_qs + QCoreApplication::translate("CompileToolsAndLicenses", "(if you have Quarto)")},
         QCoreApplication::translate("CompileToolsAndLicenses", "Velto Writer finds the engine automatically once TeX is on your PATH."),
         {QStringLiteral("xelatex"), QStringLiteral("lualatex"), QStringLiteral("pdflatex"), QStringLiteral("tectonic")}},
        {QStringLiteral("Node.js"),
         QCoreApplication::translate("CompileToolsAndLicenses", "Runs the formula typesetter, the parts-of-speech tagger and the diagram library of the "
                        "editor and the preview."),
         {QStringLiteral("sudo apt install nodejs")},
         QCoreApplication::translate("CompileToolsAndLicenses", "Formulas stay as TeX text and diagrams as code without it."),
         {QStringLiteral("node"), QStringLiteral("nodejs")}},
        {QStringLiteral("Tesseract"),
         QCoreApplication::translate("CompileToolsAndLicenses", "Recognises the text of scanned pages and pictures in the Research folder."),
         {QStringLiteral("sudo apt install tesseract-ocr-eng")},
         QCoreApplication::translate("CompileToolsAndLicenses", "Add languages with the tesseract-ocr-<language> packages."),
         {}},
    };
    return entries;
}

// Walks the table in order and adds one result per entry, found or not, then one for speech. It
// blocks while each found program is asked for its version.
QList<FoundTool> findTools(const ToolContext &context)
{
    QList<FoundTool> found;
    for (const ToolEntry &entry : toolEntries()) {
        if (entry.executables.isEmpty()) {
            // Text recognition is a library: what counts is its language data.
            const QString data = TesseractData::findDataFolder();
            const QStringList languages = TesseractData::installedLanguages(data);
            // The path is the data folder here, not a program. A folder without languages counts
            // as not found; with eng and deu the version reads "libtesseract: eng, deu".
            found.append({entry.name, languages.isEmpty() ? std::nullopt : std::optional(data),
                          languages.isEmpty() ? std::nullopt
                                              : std::optional(QStringLiteral("libtesseract: ") + languages.join(u", "))});
            continue;
        }
        FoundTool tool{entry.name, firstFound(context, entry.executables), std::nullopt};
        if (tool.path) {
            // A program that gives no version output keeps its path and has no version. Output
            // made of blank lines alone gives an empty version instead of a missing one.
            if (const auto text = PandocService::versionOutput(*tool.path, PandocService::toolEnvironment(context)))
                tool.version = firstLine(*text);
        }
        found.append(tool);
    }
    // Read aloud's engines are libraries, not programs on the PATH.
    const QStringList engines = QtSpeechEngine::engines();
    // The path field holds the joined engine names, so it must not be used as a file path for this
    // entry.
    found.append({QStringLiteral("Speech"), engines.isEmpty() ? std::nullopt : std::optional(engines.join(u", ")),
                  engines.isEmpty() ? std::nullopt : std::optional(QStringLiteral("QtTextToSpeech: ") + engines.join(u", "))});
    return found;
}

// Builds one entry per table row. Folders passed in replace the default ones entirely, and each
// must directly contain the package folders: "/x/node_modules" leads to "/x/node_modules/mermaid".
QList<PackageLicense> bundledPackages(const QStringList &nodeFolders)
{
    QList<PackageLicense> list;
    for (const Package &package : packages) {
        // The version and licence file start empty and stay so when no folder holds the package.
        PackageLicense entry{QString::fromLatin1(package.name), QString(), QString::fromLatin1(package.license),
                             QCoreApplication::translate("CompileToolsAndLicenses", package.usedFor), QString()};
        QStringList folders;
        for (const QString &root : nodeFolders)
            folders << root + u'/' + entry.name;
        if (nodeFolders.isEmpty())
            folders = defaultPackageFolders(package);
        for (const QString &folder : std::as_const(folders)) {
            // A manifest that can be opened is what marks a package as present; otherwise the next
            // folder is tried.
            QFile manifest(folder + QStringLiteral("/package.json"));
            if (!manifest.open(QIODevice::ReadOnly))
                continue;
            // At most 1 MiB (1,048,576 bytes) is read. Text that does not parse gives an empty
            // object, which leaves the version empty and the licence from the table.
            const QJsonObject json = QJsonDocument::fromJson(manifest.read(1 << 20)).object();
            entry.version = json.value(QStringLiteral("version")).toString();
            // A licence value that is not a string also converts to an empty one, so the table's
            // name stays.
            if (const QString license = json.value(QStringLiteral("license")).toString(); !license.isEmpty())
                entry.license = license;
            // The first of these names that is a regular file wins; a folder called "license" is
            // passed over.
            for (const char *name : {"LICENSE", "LICENSE.md", "LICENSE.txt", "LICENCE", "license"}) {
                const QString file = folder + u'/' + QString::fromLatin1(name);
                if (QFileInfo(file).isFile()) {
                    entry.licenseFile = file;
                    break;
                }
            }
            // Stops at the first copy found, even if it has no licence file, so the version and
            // the licence text never come from different copies.
            break;
        }
        list.append(entry);
    }
    return list;
}

// Reads the file anew on each call and answers every failure with the same sentence, so callers
// have text to show and no error to handle.
QString licenseText(const PackageLicense &package)
{
    QFile file(package.licenseFile);
    if (package.licenseFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(missingLicenseText);
    const QByteArray bytes = file.read(1 << 20);
    QString text = QString::fromUtf8(bytes);
    // Decoding puts the replacement character in place of invalid UTF-8, so a file in another
    // encoding is reported as missing instead of being shown garbled.
    if (text.contains(QChar::ReplacementCharacter) || text.trimmed().isEmpty())
        return QString::fromUtf8(missingLicenseText);
    return text;
}

} // namespace velto::CompileToolsAndLicenses
