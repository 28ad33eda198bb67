#include "app/model/bibliography/BibliographySources.h"

#include "VeltoCore/foundation/BoundedRead.h"

#include "app/model/bibliography/ExternalBibliographies.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/text/bibliography/BibTeXParser.h"
#include "VeltoCore/text/bibliography/CSLJSONParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace velto::BibliographySources {

namespace {

// Larger files are not bibliographies a writer keeps by hand; reading one
// would only stall the window.
constexpr qint64 maximumFileSize = ExternalBibliographies::maximumFileBytes;

bool isCSLJSONPath(const QString &path) { return QFileInfo(path).suffix().toLower() == u"json"; }

std::optional<QByteArray> readBytes(const QString &path)
{
    return BoundedRead::bytes(path, maximumFileSize);
}

std::optional<QString> readText(const QString &path)
{
    const QFileInfo info(path);
    if (info.size() > maximumFileSize)
        return std::nullopt;
    return readTextFile(path);
}

// One name per file, however it was reached (a relative path, a symbolic
// link): a file is read once even when the binder and the manifest both
// list it.
QString fileIdentity(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

} // namespace

std::optional<BinderItem> folder(const BinderItem &root)
{
    for (const BinderItem &child : root.children) {
        if (child.isFolder && child.title == u"Bibliography")
            return child;
    }
    return std::nullopt;
}

QList<BinderItem> documents(const BinderItem &root)
{
    QList<BinderItem> found;
    const auto bibliography = folder(root);
    if (!bibliography)
        return found;
    for (const auto &[item, depth] : bibliography->flattened(0)) {
        Q_UNUSED(depth);
        if (item.isBib())
            found.append(item);
    }
    return found;
}

QStringList externalFiles(ProjectModel &model) { return ExternalBibliographies::readableFiles(model); }

Plan plan(ProjectModel &model)
{
    Plan result;
    QSet<QString> seen;
    for (const BinderItem &listed : documents(model.root())) {
        Plan::Source source;
        const auto item = model.itemWithID(listed.id);
        if (item && !item->isFolder && !item->isResource) {
            source.path = model.fileURL(*item);
            if (!source.path.isEmpty()) {
                if (seen.contains(fileIdentity(source.path)))
                    continue;
                seen.insert(fileIdentity(source.path));
                source.text = model.documents().text(item->id);
            }
        }
        result.bibtex.append(source);
    }
    for (const QString &path : externalFiles(model)) {
        // An attached file that is also a binder document is read as the
        // document (its unsaved text counts), not a second time.
        if (seen.contains(fileIdentity(path)))
            continue;
        seen.insert(fileIdentity(path));
        if (isCSLJSONPath(path)) {
            result.cslJSONFiles.append(path);
        } else {
            Plan::Source source;
            source.path = path;
            source.external = true;
            result.bibtex.append(source);
        }
    }
    return result;
}

QString combinedBibTeX(const Plan &plan)
{
    QStringList texts;
    for (const Plan::Source &source : plan.bibtex) {
        if (source.text) {
            texts.append(*source.text);
            continue;
        }
        const std::optional<QString> text = source.path.isEmpty() ? std::nullopt : readText(source.path);
        // A document that cannot be read still takes its place (as an empty
        // text); an outside file that cannot be read is left out.
        if (text)
            texts.append(*text);
        else if (!source.external)
            texts.append(QString());
    }
    return texts.join(QStringLiteral("\n\n"));
}

QStringList existingFiles(const Plan &plan)
{
    QStringList files;
    for (const Plan::Source &source : plan.bibtex)
        if (!source.path.isEmpty() && QFileInfo(source.path).isFile())
            files.append(source.path);
    for (const QString &path : plan.cslJSONFiles)
        if (QFileInfo(path).isFile())
            files.append(path);
    return files;
}

QStringList existingCSLJSONFiles(const Plan &plan)
{
    QStringList files;
    for (const QString &path : plan.cslJSONFiles)
        if (QFileInfo(path).isFile())
            files.append(path);
    return files;
}

QList<BibEntry> read(const Plan &plan)
{
    QList<BibEntry> entries = BibTeXParser::parse(combinedBibTeX(plan));
    for (const QString &path : plan.cslJSONFiles) {
        if (const auto bytes = readBytes(path))
            entries.append(CSLJSONParser::parse(*bytes));
    }
    return entries;
}

} // namespace velto::BibliographySources
