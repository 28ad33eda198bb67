/*
 * Turns one text file into a document, or into a folder of documents cut at its headings.
 * `importFile` decodes and splits the text, then builds the complete item tree apart from the
 * binder, writing each part's file as its item is made. The finished tree goes in with a single
 * `appendInto`, and `finishNewItem` comes last because it selects the item and saves the manifest.
 */
#include "app/model/commands/MarkdownImport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/MarkdownSections.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/history/TextDecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace velto::MarkdownImport {

namespace {

BinderItem newEntry(const QString &title, bool folder, const std::optional<QString> &fileName)
{
    return BinderItem(QUuid::createUuid(), title, folder, fileName, true, false, false, QString(), QString(),
                      QString(), QString(), QString(), false, 0, false, false, QString(), QString(), false, false,
                      {});
}

// A document item whose file in the draft folder holds the text.
BinderItem writtenDocument(ProjectModel &model, const QString &title, const QString &text)
{
    // The item comes first because its identifier is an ingredient of the file name.
    BinderItem item = newEntry(title, false, std::nullopt);
    const QString name = NewDocumentFiles::uniqueFileName(model, title, item.id, QStringLiteral("md"), false);
    // Has to happen before the next name is asked for. The items are not in the binder yet, so
    // only the file on disk keeps two sections titled `Notes` from getting the same name.
    NewDocumentFiles::writeNewText(text, QDir(model.projectURL()).filePath(model.draftFolderName() + u'/' + name));
    item.fileName = name;
    return item;
}

// A section's document, with its nested sections as child documents.
BinderItem sectionDocument(ProjectModel &model, const MarkdownSections::Section &section)
{
    BinderItem document = writtenDocument(model, section.title, section.body);
    for (const MarkdownSections::Section &child : section.children)
        document.children.append(sectionDocument(model, child));
    return document;
}

} // namespace

// Goes by title, in binder order, at the top level only: with Research, Manuscript and Trash it
// gives Manuscript. `MarkdownFolderImport` places its folder here too.
std::optional<QUuid> landingFolder(const ProjectModel &model)
{
    static const QStringList standard{QStringLiteral("Research"), QStringLiteral("Bibliography"),
                                      QStringLiteral("Templates"), QStringLiteral("Trash")};
    for (const BinderItem &item : model.root().children) {
        if (!item.isFolder || standard.contains(item.title))
            continue;
        if (item.title == QLatin1String("Journal") && !item.includeInCompile)
            continue;
        return item.id;
    }
    return std::nullopt;
}

void importFile(ProjectModel &model, const QString &path, int splitLevel, bool nested)
{
    const QString fileName = QFileInfo(path).fileName();
    const BoundedRead::FileContent content = BoundedRead::read(path, BoundedRead::projectFileLimit);
    const std::optional<QString> decoded = content.ok() ? TextDecoding::decode(content.bytes) : std::nullopt;
    // Settled before any file is written, so a failure leaves nothing behind.
    if (!decoded || model.projectURL().isEmpty()) {
        model.presentError(QCoreApplication::translate("MarkdownImport", "Could not read “%1” as text.").arg(fileName));
        return;
    }
    // The file's own characters and line endings go into the documents.
    const QString &text = *decoded;
    // Cuts only the last extension: `notes.v2.md` becomes `notes.v2`. A file called just `.md`
    // leaves nothing and needs the substitute title.
    QString title = QFileInfo(path).completeBaseName();
    if (title.isEmpty())
        title = QStringLiteral("Imported");
    const std::optional<QUuid> parent = landingFolder(model);
    const MarkdownSections::Split parts = MarkdownSections::split(text, splitLevel, nested);

    BinderItem made;
    // Without sections the whole text becomes one document, with no folder around it.
    if (parts.sections.isEmpty()) {
        made = writtenDocument(model, title, text);
    } else {
        made = newEntry(title, true, std::nullopt);
        // Blank lines before the first heading make no document. The trimming is only for this
        // test; the preamble is written as it stands.
        if (!parts.preamble.trimmed().isEmpty())
            made.children.append(writtenDocument(model, QStringLiteral("Front Matter"), parts.preamble));
        for (const MarkdownSections::Section &section : parts.sections)
            made.children.append(sectionDocument(model, section));
    }
    NewDocumentFiles::appendInto(model, parent, made);
    if (made.isFolder) {
        // Taken after `appendInto`, which may itself have expanded the parent.
        IdSet expanded = model.expandedFolders();
        expanded.insert(made.id);
        model.setExpandedFolders(expanded);
        model.saveExpandedFolders();
    }
    NewDocumentFiles::finishNewItem(model, made.id);
}

} // namespace velto::MarkdownImport
