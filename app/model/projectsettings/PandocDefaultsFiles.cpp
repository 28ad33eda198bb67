/*
 * Creates, names, reads and writes pandoc defaults files, and converts between chosen paths and
 * the text the settings store. Creating one picks a free name, builds the starter text and writes
 * it, answering the bare name. Chosen folders and filter files share one containment test, which
 * decides between a project-relative and an absolute form. Reading and writing both use UTF-8.
 */
#include "app/model/projectsettings/PandocDefaultsFiles.h"

#include "app/model/compile/trust/ProjectToolFiles.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/history/BuiltInLuaFilters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace velto::PandocDefaultsFiles {

namespace {

QString baseName(Kind kind)
{
    return kind == Kind::preview ? QStringLiteral("preview") : QStringLiteral("compile");
}

// The path of a file inside the folder, or none when it lies elsewhere
// ("/project-notes/x" is not inside "/project").
std::optional<QString> insideFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    // Cleaning comes before the comparison so that "/project/../x" is not taken as inside
    // "/project". The folder itself does not match either, because the prefix ends in a slash. The
    // test works on text alone and does not follow symbolic links.
    const QString clean = QDir::cleanPath(path);
    const QString prefix = QDir::cleanPath(folder) + u'/';
    if (!clean.startsWith(prefix))
        return std::nullopt;
    return clean.mid(prefix.size());
}

} // namespace

QString starterText(Kind kind, bool withCrossref)
{
    QStringList lines;
    if (kind == Kind::preview) {
        lines << QStringLiteral("# Velto preview defaults — controls filter/citeproc order for the")
              << QStringLiteral("# live preview. Output stays HTML regardless of any `to:` here.")
              << QStringLiteral("from: markdown") << QStringLiteral("filters:");
        // Filters run in list order, and pandoc-crossref has to come before citeproc, which would
        // otherwise treat keys such as @fig:one as citations.
        if (withCrossref)
            lines << QStringLiteral("  - pandoc-crossref");
        lines << QStringLiteral("  - citeproc");
        return lines.join(u'\n');
    }
    lines << QStringLiteral("# Velto compile defaults — drives pandoc for this project.")
          << QStringLiteral("# Filters run in THIS listed order (citeproc counts as a filter):")
          << QStringLiteral("from: markdown") << QStringLiteral("to: pdf") << QStringLiteral("pdf-engine: xelatex")
          << QStringLiteral("filters:");
    if (withCrossref)
        lines << QStringLiteral("  - pandoc-crossref");
    lines << QStringLiteral("  - citeproc") << QStringLiteral("# bibliography:") << QStringLiteral("#   - refs.bib")
          << QStringLiteral("# csl: apa.csl");
    return lines.join(u'\n');
}

QString freeFileName(const QString &folder, Kind kind)
{
    const QDir dir(folder);
    QString name = baseName(kind) + QStringLiteral(".yaml");
    // Counting starts at 2 because the plain name stands for the first file: with "compile.yaml"
    // and "compile-2.yaml" present, the answer is "compile-3.yaml".
    for (int counter = 2; QFileInfo::exists(dir.filePath(name)); ++counter)
        name = baseName(kind) + u'-' + QString::number(counter) + QStringLiteral(".yaml");
    return name;
}

std::optional<QString> create(const QString &projectFolder, Kind kind, bool withCrossref)
{
    if (projectFolder.isEmpty() || !QFileInfo(projectFolder).isDir())
        return std::nullopt;
    const QString name = freeFileName(projectFolder, kind);
    if (!write(QDir(projectFolder).filePath(name), starterText(kind, withCrossref)))
        return std::nullopt;
    // The name is relative to the project folder, so it can be stored as a reference and passed to
    // `resolve` with that folder.
    return name;
}

std::optional<QString> resolve(const QString &reference, const QString &projectFolder)
{
    // Strips spaces and tabs at the ends only; those inside a file name stay. A blank reference
    // reaches the resolver as an empty string.
    QString trimmed = reference;
    while (!trimmed.isEmpty() && (trimmed.front() == u' ' || trimmed.front() == u'\t'))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'\t'))
        trimmed.chop(1);
    return ProjectToolFiles::resolve(trimmed, projectFolder);
}

QString storedFolder(const QString &chosenFolder, const QString &projectFolder)
{
    if (const std::optional<QString> inside = insideFolder(chosenFolder, projectFolder))
        return *inside;
    return QDir::cleanPath(chosenFolder);
}

std::optional<QString> luaFilterEntry(const QString &chosenFile, const QString &projectFolder)
{
    // Looks at the last suffix only, so "wrap.v2.LUA" is accepted. Whether the file exists is not
    // checked.
    if (QFileInfo(chosenFile).suffix().toLower() != QLatin1String("lua"))
        return std::nullopt;
    if (const std::optional<QString> inside = insideFolder(chosenFile, projectFolder))
        return *inside;
    return QDir::cleanPath(chosenFile);
}

FilterRow filterRow(const QString &entry)
{
    // Tested first, because a built-in entry is not an absolute path and would otherwise be shown
    // as a project file.
    if (BuiltInLuaFilters::isBuiltIn(entry))
        return {QStringLiteral("shippingbox"), entry, QCoreApplication::translate("PandocDefaultsFiles", "built-in")};
    const qsizetype slash = entry.lastIndexOf(u'/');
    const QString name = entry.mid(slash + 1);
    // "filters/a.lua" splits into the name "a.lua" and the folder "filters". For "/a.lua" the
    // folder part is empty, which is why the absolute case below shows "/" instead.
    const QString folder = slash < 0 ? QString() : entry.left(slash);
    if (QDir::isAbsolutePath(entry))
        return {QStringLiteral("externaldrive"), name, folder.isEmpty() ? QStringLiteral("/") : folder};
    return {QStringLiteral("folder"), name, QCoreApplication::translate("PandocDefaultsFiles", "in project · %1").arg(folder)};
}

std::optional<QString> read(const QString &path)
{
    const BoundedRead::FileContent content = BoundedRead::read(path, BoundedRead::projectFileLimit);
    if (!content.ok())
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder converts when its result becomes a QString, so hasError must be asked after this
    // line. Malformed bytes give no text at all, which keeps replacement characters from being
    // edited and written back.
    const QString text = decoder(content.bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool write(const QString &path, const QString &text)
{
    return bool(AtomicFile::write(path, text.toUtf8()));
}

} // namespace velto::PandocDefaultsFiles
