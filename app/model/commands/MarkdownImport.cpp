#include "app/model/commands/MarkdownImport.h"

#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/history/TextDecoding.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace velto::MarkdownImport {

namespace {

// The level of an ATX heading line, or 0.
int headingLevel(const QString &line)
{
    qsizetype position = 0;
    while (position < line.size() && position < 4 && line.at(position) == u' ')
        ++position;
    if (position > 3)
        return 0;
    int level = 0;
    while (position < line.size() && line.at(position) == u'#') {
        ++level;
        ++position;
    }
    if (level < 1 || level > 6)
        return 0;
    if (position < line.size() && line.at(position) != u' ' && line.at(position) != u'\t')
        return 0;
    return level;
}

QString headingTitle(const QString &line)
{
    QString title = line.trimmed();
    while (title.startsWith(u'#'))
        title.remove(0, 1);
    while (title.endsWith(u'#'))
        title.chop(1);
    title = title.trimmed();
    return title.isEmpty() ? QStringLiteral("Untitled") : title;
}

// The lines joined, without blank lines at either end.
QString joinedBody(QStringList lines)
{
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

BinderItem newEntry(const QString &title, bool folder, const std::optional<QString> &fileName)
{
    return BinderItem(QUuid::createUuid(), title, folder, fileName, true, false, false, QString(), QString(),
                      QString(), QString(), QString(), false, 0, false, false, QString(), QString(), false, false,
                      {});
}

// A document item whose file in the draft folder holds the text.
BinderItem writtenDocument(ProjectModel &model, const QString &title, const QString &text)
{
    BinderItem item = newEntry(title, false, std::nullopt);
    const QString name = NewDocumentFiles::uniqueFileName(model, title, item.id, QStringLiteral("md"), false);
    NewDocumentFiles::writeNewText(text, QDir(model.projectURL()).filePath(model.draftFolderName() + u'/' + name));
    item.fileName = name;
    return item;
}

} // namespace

Split split(const QString &text, int splitLevel)
{
    Split result;
    const QStringList lines = text.split(u'\n');
    if (splitLevel == 0) {
        result.opening = text;
        return result;
    }
    const int deepest = splitLevel == 9 ? 6 : std::clamp(splitLevel, 1, 6);
    QStringList current;
    std::optional<Section> open;
    bool inFence = false;
    const auto close = [&] {
        if (open) {
            open->body = joinedBody(current);
            result.sections.append(*open);
        } else {
            result.opening = current.join(u'\n');
        }
        current.clear();
    };
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("```")) || trimmed.startsWith(QLatin1String("~~~"))) {
            inFence = !inFence;
            current.append(line);
            continue;
        }
        const int level = inFence ? 0 : headingLevel(line);
        if (level > 0 && level <= deepest) {
            close();
            open = Section{headingTitle(line), level, QString()};
            continue;
        }
        current.append(line);
    }
    close();
    return result;
}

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
    if (!decoded || model.projectURL().isEmpty()) {
        model.presentError(QStringLiteral("Could not read “%1” as text.").arg(fileName));
        return;
    }
    QString text = *decoded;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QString title = QFileInfo(path).completeBaseName();
    if (title.isEmpty())
        title = QStringLiteral("Imported");
    const std::optional<QUuid> parent = landingFolder(model);
    const Split parts = split(text, splitLevel);

    BinderItem made;
    if (parts.sections.isEmpty()) {
        made = writtenDocument(model, title, text);
    } else {
        made = newEntry(title, true, std::nullopt);
        if (!parts.opening.trimmed().isEmpty())
            made.children.append(writtenDocument(model, QStringLiteral("Front Matter"), parts.opening.trimmed()));
        // The chain of open sections, each with its level, to nest under.
        QList<std::pair<int, QList<int>>> chain; // level, path of child indexes from the folder
        for (const Section &section : parts.sections) {
            const BinderItem document = writtenDocument(model, section.title, section.body);
            while (nested && !chain.isEmpty() && chain.last().first >= section.level)
                chain.removeLast();
            if (!nested || chain.isEmpty()) {
                made.children.append(document);
                chain.append({section.level, {int(made.children.size()) - 1}});
                continue;
            }
            BinderItem *holder = &made;
            for (const int index : chain.last().second)
                holder = &holder->children[index];
            holder->children.append(document);
            QList<int> path = chain.last().second;
            path.append(int(holder->children.size()) - 1);
            chain.append({section.level, path});
        }
    }
    NewDocumentFiles::appendInto(model, parent, made);
    if (made.isFolder) {
        QSet<QUuid> expanded = model.expandedFolders();
        expanded.insert(made.id);
        model.setExpandedFolders(expanded);
        model.saveExpandedFolders();
    }
    NewDocumentFiles::finishNewItem(model, made.id);
}

} // namespace velto::MarkdownImport
