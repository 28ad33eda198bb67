/*
 * Keeps the user's templates as entries of one folder and lists, imports, duplicates, edits and
 * trashes them there. The folder's path is the only state: nothing is cached, so each call works
 * from what the disk holds at that moment. Importing and duplicating share one path: create the
 * folder, pick a free name, check that it lies inside the folder, copy or write, then read the
 * result back so that the returned template describes what was stored. Editing and trashing act on
 * the path a template carries and do nothing for one without it.
 */
#include "VeltoCore/history/TemplateStore.h"

#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace velto {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("velto::TemplateStore", text);
}

Failure folderFailure(const QString &folder)
{
    return Failure{QCoreApplication::translate("velto::TemplateStore", "The folder %1 could not be created.").arg(Unicode::quotedName(QDir::toNativeSeparators(folder)))};
}

} // namespace

QString TemplateStore::unreadableMessage()
{
    return tr("That doesn\u2019t look like a Velto Writer template.");
}

QString TemplateStore::defaultDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Velto/Templates"));
}

TemplateStore::TemplateStore() : TemplateStore(defaultDirectory()) {}

TemplateStore::TemplateStore(QString directory) : m_directory(std::move(directory)) {}

bool TemplateStore::isPackage(const QString &location)
{
    // False for a template kept as a single file, which duplicate() can also write. A link to a
    // folder would count as a folder, so the callers rule out links first.
    return QFileInfo(location).isDir();
}

void TemplateStore::markAsPackage(const QString &)
{
}

QString TemplateStore::safePackageName(const QString &name)
{
    QString safe = name;
    // A slash would split the name into folders: "Act 1/2" becomes "Act 1-2". The emptiness test
    // comes last, so a name of nothing but null characters also gets the fallback.
    safe.replace(QLatin1Char('/'), QLatin1Char('-'));
    safe.remove(QChar(0));
    if (safe.isEmpty())
        safe = QStringLiteral("Template");
    return safe;
}

QString TemplateStore::freePackageLocation(const QString &name) const
{
    const QString safe = safePackageName(name);
    const QDir dir(m_directory);
    QString candidate = dir.filePath(safe + QLatin1Char('.') + packageExtension);
    // exists() follows links and is false for a dangling one, so links are tested separately and
    // their names count as taken. With "Novel" and "Novel-2" present, the result is "Novel-3".
    for (int n = 2; QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink(); ++n)
        candidate = dir.filePath(safe + QLatin1Char('-') + QString::number(n) + QLatin1Char('.') + packageExtension);
    return candidate;
}

bool TemplateStore::insideStore(const QString &path) const
{
    return PathGuard::isInside(m_directory, path);
}

QList<ProjectTemplate> TemplateStore::loadUserTemplates() const
{
    const QDir dir(m_directory);
    if (!dir.exists())
        return {};
    QList<ProjectTemplate> templates;
    // Hidden entries are included because a template whose name begins with a dot is stored under
    // a hidden file name.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString location = dir.filePath(name);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // The text after the last dot must match exactly, case included: "My.Novel.veltotemplate"
        // is listed, "Novel.VELTOTEMPLATE" is not.
        if (dot < 0 || name.mid(dot + 1) != packageExtension)
            continue;
        if (QFileInfo(location).isSymLink())
            continue;
        // An entry that can't be read is left out, so one damaged template doesn't hide the
        // others.
        const auto file = TemplatePackage::read(location);
        if (!file.ok())
            continue;
        if (isPackage(location))
            markAsPackage(location);
        templates.append(ProjectTemplate(*file, location, std::nullopt));
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(templates.begin(), templates.end(), [&](const ProjectTemplate &a, const ProjectTemplate &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return templates;
}

Result<ProjectTemplate> TemplateStore::importTemplate(const QString &from) const
{
    if (QFileInfo(from).isSymLink())
        return Failure{unreadableMessage()};
    // Read before the folder is made, so a source that is no template leaves nothing behind.
    const auto described = TemplatePackage::read(from);
    if (!described.ok())
        return Failure{unreadableMessage()};
    if (!QDir().mkpath(m_directory))
        return folderFailure(m_directory);
    // cleanPath drops a trailing slash, which would otherwise make fileName() empty:
    // "/x/Novel.veltotemplate/" gives "Novel". A name whose only dot comes first is kept whole.
    QString baseName = QFileInfo(QDir::cleanPath(from)).fileName();
    const qsizetype dot = baseName.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        baseName = baseName.left(dot);
    const QString target = freePackageLocation(baseName);
    if (!insideStore(target))
        return Failure{tr("The template could not be copied.")};
    if (!TemplatePackage::copyTree(from, target))
        return Failure{tr("The template could not be copied.")};
    if (isPackage(target))
        markAsPackage(target);
    const auto copied = TemplatePackage::read(target);
    return ProjectTemplate(copied.ok() ? *copied : *described, target, std::nullopt);
}

Result<ProjectTemplate> TemplateStore::duplicate(const ProjectTemplate &source, const std::optional<QString> &named) const
{
    if (!QDir().mkpath(m_directory))
        return folderFailure(m_directory);
    // Duplicating "Novel" twice gives "Novel Copy.veltotemplate" and "Novel Copy-2.veltotemplate";
    // the number is only in the file name, and both are called "Novel Copy".
    const QString newName = named ? *named : source.name + QStringLiteral(" Copy");
    const QString target = freePackageLocation(newName);
    if (!insideStore(target))
        return Failure{tr("The template could not be copied.")};
    // Both hold plain paths. The template's own location wins over the bundled one, and neither
    // need be set.
    const std::optional<QString> from = source.fileURL ? source.fileURL : source.bundledPackageURL;

    // A real folder is copied whole, with whatever else it contains. Without one, the template is
    // rebuilt from its fields in memory as a single file.
    if (from && QFileInfo(*from).isDir() && !QFileInfo(*from).isSymLink()) {
        if (!TemplatePackage::copyTree(*from, target))
            return Failure{tr("The template could not be copied.")};
        markAsPackage(target);
        auto copied = TemplatePackage::read(target);
        if (copied.ok()) {
            // The copied description still carries the source's name, so it is rewritten. The
            // category is dropped when the source had no file of its own.
            TemplateFile file = *copied;
            file.name = newName;
            if (!source.fileURL)
                file.category.reset();
            const Status written =
                AtomicFile::write(QDir(target).filePath(manifestName), file.encoded());
            if (!written.ok())
                return written.failure();
        }
    } else {
        TemplateFile file;
        file.name = newName;
        file.summary = source.summary;
        file.metadataYAML = source.metadataYAML;
        file.nodes = source.nodes;
        file.compileDefaults = source.compileDefaults;
        file.defaultCompileCardID = source.defaultCompileCardID;
        if (!source.luaFilters.isEmpty())
            file.luaFilters = source.luaFilters;
        if (!source.projectFiles.isEmpty())
            file.projectFiles = source.projectFiles;
        const Status written = AtomicFile::write(target, file.encoded());
        if (!written.ok())
            return written.failure();
    }
    const auto reread = TemplatePackage::read(target);
    if (reread.ok())
        return ProjectTemplate(*reread, target, std::nullopt);
    // The target has been written even if it can't be read back, so the caller still gets its
    // location, with the name alone.
    TemplateFile minimal;
    minimal.name = newName;
    return ProjectTemplate(minimal, target, std::nullopt);
}

Status TemplateStore::save(const QString &name, const QString &summary, const QString &metadataYAML,
                           const ProjectTemplate &target) const
{
    if (!target.fileURL)
        return Status::success();
    const QString description = TemplatePackage::descriptionPath(*target.fileURL);
    const auto read = TemplatePackage::read(*target.fileURL);
    if (!read.ok())
        return read.failure();
    // Starting from the stored description keeps the fields not edited here, such as the nodes and
    // compile defaults. The file keeps its name on disk even when the template's name changes.
    TemplateFile file = *read;
    file.name = name;
    file.summary = summary;
    file.metadataYAML = metadataYAML;
    return AtomicFile::write(description, file.encoded());
}

void TemplateStore::remove(const ProjectTemplate &target) const
{
    if (!target.fileURL)
        return;
    QFile::moveToTrash(*target.fileURL);
}

} // namespace velto
