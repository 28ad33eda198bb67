// The reading tools: the project list, the binder outline and one document's
// text, a page at a time, in one of three views of its review markup.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/mcp/DocumentReader.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/mcp/WorkspaceText.h"

#include <QDir>
#include <QFileInfo>

namespace velto {

namespace S = WorkspaceServices;

namespace {

// Takes what follows the last slash. Empty sections are skipped, so "Documents/One.md" gives
// "One.md" and a trailing slash doesn't produce an empty name.
QString lastComponent(const QString &fileName)
{
    return fileName.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
}

// Compares the text after the last dot, lowered, with `extension`, which must itself be passed in
// lower case: "refs.BIB" matches "bib". An item without a file name matches nothing.
bool hasExtension(const std::optional<QString> &fileName, QLatin1StringView extension)
{
    if (!fileName)
        return false;
    const QString last = lastComponent(*fileName);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    // The dot must not come first: ".bib" has it at index 0 and counts as having no extension, as
    // does a name without a dot, where the index is -1.
    return dot > 0 && last.mid(dot + 1).toLower() == extension;
}

} // namespace

QString VeltoMCPWorkspace::listProjects() const
{
    const QList<Project> list = projects();
    if (list.isEmpty())
        return QStringLiteral("No Velto projects are available. Start velto-mcp with the path of a .velto project, "
                              "or of a folder that contains projects.");
    QStringList lines;
    for (const Project &project : list) {
        // The line is appended as the last step of the try block, so a throw part way leaves no
        // half-built line before the catch adds its own.
        try {
            const ProjectManifest manifest = readManifest(project);
            qsizetype count = 0;
            for (const Entry &entry : binderEntries(S::manifestItems(manifest))) {
                // Folders, resources, trashed items and .bib files stay out of the count: a
                // folder, three chapters, an image resource and "refs.bib" are reported as 3
                // documents.
                if (S::itemIsFolder(entry.item) || S::itemIsResource(entry.item) || entry.inTrash)
                    continue;
                if (hasExtension(S::itemFileName(entry.item), QLatin1StringView("bib")))
                    continue;
                ++count;
            }
            lines.append(QStringLiteral("- ") + project.name() + QStringLiteral(" \u2014 \u201C") +
                         S::manifestTitle(manifest) + QStringLiteral("\u201D, ") + QString::number(count) +
                         QStringLiteral(" documents \u2014 ") + project.url);
        } catch (...) {
            // One unreadable project never hides the others.
            lines.append(QStringLiteral("- ") + project.name() + QStringLiteral(" \u2014 ") + project.url +
                         QStringLiteral(" (can't be read: encrypted or not downloaded)"));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Builds the outline in one pass over the flattened binder, reading each listed text document to
// count its words. The heading is put together after the loop, because the compiled total is known
// only then.
QString VeltoMCPWorkspace::getBinder(const QJsonObject &arguments) const
{
    const Project project = resolveProject(argument(QStringLiteral("project"), arguments));
    const ProjectManifest manifest = readManifest(project);
    const bool includeTrash = booleanArgument(QStringLiteral("include_trash"), arguments).value_or(false);

    const DocumentReader reader(project);
    qsizetype total = 0;
    QStringList texts;
    for (const Entry &entry : binderEntries(S::manifestItems(manifest))) {
        if (entry.inTrash && !includeTrash)
            continue;
        const BinderItem &item = entry.item;
        // Two spaces for each level, so an item at depth 2 starts after four. The synopsis line
        // reuses the same indent to stay under its item.
        const QString indent(entry.depth * 2, QLatin1Char(' '));
        QString line = indent + QStringLiteral("- ");
        const bool folder = S::itemIsFolder(item);
        const bool resource = S::itemIsResource(item);
        const std::optional<QString> fileName = S::itemFileName(item);
        if (folder) {
            line += QStringLiteral("[folder] ") + S::itemTitle(item);
        } else {
            line += resource ? QStringLiteral("[file] ") : QStringLiteral("[doc] ");
            line += S::itemTitle(item) + QStringLiteral("  (id ") + S::itemShortID(item);
            if (resource) {
                if (fileName)
                    line += QStringLiteral(", ") + lastComponent(*fileName);
            } else {
                // An item that isn't a text document keeps this empty value and falls through to
                // the branch that shows its file name. Resources never get here, so the `true`
                // below equals the `!itemIsResource(item)` passed elsewhere.
                DocumentReader::Text read;
                if (isTextDocument(item))
                    read = reader.text(item, true);
                if (read.text) {
                    // Words are counted in the accepted view: suggested insertions count,
                    // suggested deletions and the marks themselves don't.
                    const qsizetype words = wordCount(S::acceptedText(*read.text));
                    line += QStringLiteral(", ") + QString::number(words) + QStringLiteral(" words");
                    // The total is narrower than the sum of the listed counts. A 1200-word chapter
                    // and a 300-word item of section type "Notes" both show their words, but the
                    // total is 1200; trashed, uncompiled and bibliography items are left out in
                    // the same way.
                    if (!entry.inTrash && S::itemIncludeInCompile(item) &&
                        S::itemSectionType(item).toLower() != QLatin1String("notes") && !isBibliographyFile(item))
                        total += words;
                } else if (fileName) {
                    line += QStringLiteral(", ") + lastComponent(*fileName);
                    // Listed, never read: one huge file must not cost its size.
                    if (read.isTooLarge())
                        line += QStringLiteral(": too large to read, ") +
                                tooLargeDetail(read.tooLargeBytes, reader.maxBytes());
                }
            }
            line += QLatin1Char(')');
        }
        // Label, status and compile state are collected first so that the braces appear only when
        // there is something to put in them, as in "{label: Idea, not compiled}".
        QStringList parts;
        if (!S::itemLabel(item).isEmpty())
            parts.append(QStringLiteral("label: ") + S::itemLabel(item));
        if (!S::itemStatus(item).isEmpty())
            parts.append(QStringLiteral("status: ") + S::itemStatus(item));
        if (!folder && !resource && !S::itemIncludeInCompile(item))
            parts.append(QStringLiteral("not compiled"));
        if (!parts.isEmpty())
            line += QStringLiteral("  {") + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
        // Trimmed before line breaks become spaces; otherwise a synopsis of blank lines would turn
        // into an empty-looking "synopsis:" line.
        const QString synopsis = WorkspaceText::trimWhitespaceAndNewlines(S::itemSynopsis(item));
        if (!synopsis.isEmpty()) {
            QString oneLine = synopsis;
            oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
            line += QLatin1Char('\n') + indent + QStringLiteral("  synopsis: ") + oneLine;
        }
        texts.append(line);
    }

    QString result = QStringLiteral("Project: ") + S::manifestTitle(manifest);
    if (!S::manifestAuthors(manifest).isEmpty())
        result += QStringLiteral("\nAuthors: ") + S::manifestAuthors(manifest);
    result += QStringLiteral("\nWords in compiled documents: ") + QString::number(total) + QStringLiteral("\n\n");
    result += texts.join(QLatin1Char('\n'));
    return result;
}

// Resolves the item, reads its text, picks the view and then cuts one page out of that view. Each
// failure is thrown as a ToolError naming its cause, so a returned string is a page of the
// document, possibly an empty one.
QString VeltoMCPWorkspace::readDocument(const QJsonObject &arguments) const
{
    const Project project = resolveProject(argument(QStringLiteral("project"), arguments));
    const ProjectManifest manifest = readManifest(project);
    const Entry entry = resolveDocument(argument(QStringLiteral("document"), arguments), manifest);
    const BinderItem &item = entry.item;
    const QString title = S::itemTitle(item);

    // Decided from the binder item, before a reader is made, so an image or other file is refused
    // by name without being opened.
    if (!isTextDocument(item)) {
        const std::optional<QString> fileName = S::itemFileName(item);
        throw ToolError{QStringLiteral("\u201C") + title + QStringLiteral("\u201D is not a text document (") +
                        (fileName ? *fileName : QStringLiteral("no file")) + QStringLiteral(").")};
    }
    const DocumentReader reader(project);
    const DocumentReader::Text read = reader.text(item, !S::itemIsResource(item));
    // Asked before the test for missing text, which would otherwise report an oversized file as
    // one that may not be downloaded.
    if (read.isTooLarge())
        throw ToolError{QStringLiteral("\u201C") + title + QStringLiteral("\u201D is too large to read here (") +
                        tooLargeDetail(read.tooLargeBytes, reader.maxBytes()) + QStringLiteral(").")};
    const std::optional<QString> &text = read.text;
    if (!text)
        throw ToolError{QStringLiteral("Couldn't read \u201C") + title +
                        QStringLiteral("\u201D. If the project is in a cloud folder, the file may not be downloaded "
                                       "to this computer yet.")};

    const std::optional<QString> viewArgument = argument(QStringLiteral("view"), arguments);
    // A missing `view` means "accepted". The names are compared exactly, so "Raw" is refused
    // rather than replaced by the default.
    const QString view = viewArgument.value_or(QStringLiteral("accepted"));
    QString shown;
    if (view == QLatin1String("raw"))
        shown = *text;
    else if (view == QLatin1String("original"))
        shown = S::originalText(*text);
    else if (view == QLatin1String("accepted"))
        shown = S::acceptedText(*text);
    else
        throw ToolError{QStringLiteral("`view` must be \"accepted\", \"original\" or \"raw\".")};

    // A negative offset is taken as 0, the start of the document.
    const qint64 offset = qMax<qint64>(0, integerArgument(QStringLiteral("offset"), arguments).value_or(0));
    // At least one character is requested, so repeated calls move forward even when `max_chars` is
    // 0; a larger request than 200000 is cut to that.
    const qint64 maxChars =
        qBound(qint64(1), qint64(integerArgument(QStringLiteral("max_chars"), arguments).value_or(60000)), qint64(200000));

    // Counted in the chosen view, not in the stored text. An offset therefore belongs to its view,
    // and a caller paging through a document must keep `view` the same between calls.
    const qint64 count = WorkspaceText::characterCount(shown);
    // An empty view is exempt, since no offset could be valid there: the answer is then the
    // heading with 0 characters.
    if (count > 0 && offset >= count)
        throw ToolError{QStringLiteral("`offset` ") + QString::number(offset) +
                        QStringLiteral(" is past the end of the document (") + QString::number(count) +
                        QStringLiteral(" characters).")};
    // With 150000 characters and the default page size, offset 0 ends at 60000, offset 60000 at
    // 120000, and offset 120000 at 150000, where no truncation note follows.
    const qint64 end = qMin(offset + maxChars, count);
    // Offsets count characters while QString is indexed in UTF-16 units, so both ends are
    // converted before slicing. Using the character numbers directly would shift the page after
    // any character that takes more than one unit.
    const qsizetype startUnit = WorkspaceText::offsetOfCharacter(shown, offset);
    // The second search starts at the page's first unit and asks for the remaining distance, so
    // the text before the page isn't walked again. For characters 100 to 150 it looks for
    // character 50 of the rest.
    const qsizetype endUnit = startUnit + WorkspaceText::offsetOfCharacter(QStringView(shown).mid(startUnit), end - offset);

    // The heading carries the full ID, where the outline gives the short form.
    QString result = QStringLiteral("# ") + entry.path + QStringLiteral("\n(id ") +
                     UuidText::format(S::itemID(item)).toLower() + QStringLiteral(", view: ") + view +
                     QStringLiteral(", ") + QString::number(count) + QStringLiteral(" characters)\n\n");
    if (end > offset)
        result += QStringView(shown).mid(startUnit, endUnit - startUnit);
    // The offset named here is the first character not shown, so passing it back continues without
    // a gap or an overlap.
    if (offset + maxChars < count)
        result += QStringLiteral("\n\n[Truncated at character ") + QString::number(end) + QStringLiteral(" of ") +
                  QString::number(count) + QStringLiteral(". Call again with offset ") + QString::number(end) +
                  QStringLiteral(" for the rest.]");
    return result;
}

} // namespace velto
