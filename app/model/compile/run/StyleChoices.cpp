/*
 * Reads and changes two choices in the project's manifest, the citation style and the Word
 * template. The label functions turn a stored or default path into picker text, and the list
 * functions offer matching files from the project folder. A choice goes through storeCSL or
 * storeWordTemplate, which copy the current manifest, change one field, apply it and ask for a
 * save. Nothing is cached here, so labels are worked out anew on each call.
 */
#include "app/model/compile/run/StyleChoices.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/project/ProjectModel.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velto::StyleChoices {

namespace {

// The extension must be given in lower case and without a dot, since the file's suffix is lowered
// before the comparison: "Thesis.DOCX" gives "docx" and matches.
QStringList projectFilesWithExtension(ProjectModel &model, const QString &extension)
{
    const QString folder = model.projectURL();
    if (folder.isEmpty())
        return {};
    QStringList files;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.suffix().toLower() == extension)
            files.append(entry.absoluteFilePath());
    }
    // Compares file names in the locale's order, ignoring case, so "ieee.csl" comes before
    // "Nature.csl"; plain code point order would put the capital first.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(files.begin(), files.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
    });
    return files;
}

void storeCSL(ProjectModel &model, const std::optional<QString> &path)
{
    ProjectManifest manifest = model.currentManifest();
    manifest.csl = path;
    model.applyManifestSettings(manifest);
    model.editTicker().bump();
    // The save is a hook that may be unset; the new choice then stays in the model without a save
    // being scheduled.
    if (model.services().scheduleManifestSave)
        model.services().scheduleManifestSave();
}

void storeWordTemplate(ProjectModel &model, const std::optional<QString> &path)
{
    ProjectManifest manifest = model.currentManifest();
    manifest.referenceDocx = path;
    model.applyManifestSettings(manifest);
    if (model.services().scheduleManifestSave)
        model.services().scheduleManifestSave();
}

} // namespace

QString cslDisplayLabel(ProjectModel &model, const QString &defaultCSL)
{
    if (const auto path = ConverterInputs::effectiveCSLPath(model, defaultCSL))
        return QFileInfo(*path).fileName();
    return QCoreApplication::translate("StyleChoices", "pandoc default (Chicago)");
}

std::optional<QString> cslFileDisplayName(const QString &defaultCSL)
{
    if (defaultCSL.isEmpty())
        return std::nullopt;
    // A default that was moved or deleted, or that names a folder, counts as none, so
    // clearStyleLabel falls back to pandoc's own style.
    const QFileInfo info(defaultCSL);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return info.fileName();
}

QString clearStyleLabel(const QString &defaultCSL)
{
    if (const auto name = cslFileDisplayName(defaultCSL))
        return QCoreApplication::translate("StyleChoices", "App default (%1)").arg(*name);
    return QCoreApplication::translate("StyleChoices", "pandoc default (Chicago)");
}

QStringList projectCSLFiles(ProjectModel &model) { return projectFilesWithExtension(model, QStringLiteral("csl")); }

QStringList projectWordTemplates(ProjectModel &model)
{
    return projectFilesWithExtension(model, QStringLiteral("docx"));
}

QString referenceDocxLabel(ProjectModel &model)
{
    const std::optional<QString> stored = model.currentManifest().referenceDocx;
    if (!stored || stored->isEmpty())
        return QCoreApplication::translate("StyleChoices", "pandoc default styles");
    QString label = QFileInfo(*stored).fileName();
    // The name comes from the stored path, the mark from the converter's lookup, so a template
    // that can't be found still shows which file is gone.
    if (!ConverterInputs::effectiveReferenceDocxPath(model))
        label += QCoreApplication::translate("StyleChoices", " (missing)");
    return label;
}

bool chooseCSLFile(ProjectModel &model, const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension != u"csl" && extension != u"xml")
        return false;
    storeCSL(model, QFileInfo(path).absoluteFilePath());
    return true;
}

bool chooseWordTemplate(ProjectModel &model, const QString &path)
{
    if (QFileInfo(path).suffix().toLower() != u"docx")
        return false;
    storeWordTemplate(model, QFileInfo(path).absoluteFilePath());
    return true;
}

void clearCSL(ProjectModel &model) { storeCSL(model, std::nullopt); }

void clearWordTemplate(ProjectModel &model) { storeWordTemplate(model, std::nullopt); }

void adoptInstalledStyle(ProjectModel &model, const QString &installedFile)
{
    const QString folder = model.projectURL();
    if (folder.isEmpty()) {
        storeCSL(model, QFileInfo(installedFile).absoluteFilePath());
        return;
    }
    const QString destination = QDir(folder).filePath(QFileInfo(installedFile).fileName());
    // The existence test comes first, so copyNew runs only when the name is free and a style
    // already in the folder is kept.
    if (QFileInfo::exists(destination) || AtomicFile::copyNew(installedFile, destination))
        storeCSL(model, destination);
    else
        storeCSL(model, QFileInfo(installedFile).absoluteFilePath());
}

} // namespace velto::StyleChoices
