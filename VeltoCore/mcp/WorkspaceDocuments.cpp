// Operations the tools share on one project's documents: arguments, which
// items are text documents and where their files are, word counts, finding
// the document a `document` argument names, locating a unique passage, and
// writing an edit back only over the text it was computed from.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/mcp/DocumentReader.h"
#include "VeltoCore/mcp/WorkspaceFiles.h"
#include "VeltoCore/mcp/WorkspaceSaving.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/mcp/WorkspaceText.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace velto {

namespace S = WorkspaceServices;

const QStringList &VeltoMCPWorkspace::textExtensions()
{
    static const QStringList extensions{
        QStringLiteral("md"),  QStringLiteral("markdown"), QStringLiteral("txt"),  QStringLiteral("typ"),
        QStringLiteral("qmd"), QStringLiteral("tex"),      QStringLiteral("bib"),  QStringLiteral("lua"),
        QStringLiteral("yaml"), QStringLiteral("yml"),     QStringLiteral("csv"),  QStringLiteral("json")};
    return extensions;
}

// A missing argument and one of another JSON type both give nothing, but an empty string counts as
// given, so callers that need content must test for it.
std::optional<QString> VeltoMCPWorkspace::argument(const QString &name, const QJsonObject &arguments)
{
    const QJsonValue value = arguments.value(name);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Takes whole numbers only: 3.0 gives 3, while 2.5, true and the string "3" give nothing.
std::optional<qint64> VeltoMCPWorkspace::integerArgument(const QString &name, const QJsonObject &arguments)
{
    const QJsonValue value = arguments.value(name);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number)
        return std::nullopt;
    // Far beyond every limit the tools apply; clamp rather than overflow.
    if (number >= 9.0e15)
        return qint64(9000000000000000);
    if (number <= -9.0e15)
        return qint64(-9000000000000000);
    // The clamps above keep the cast in range, since converting a double that qint64 can't hold is
    // undefined. Their limit also lies below 2^53, where each whole number is still exact as a
    // double.
    return value.toInteger(qint64(number));
}

std::optional<bool> VeltoMCPWorkspace::booleanArgument(const QString &name, const QJsonObject &arguments)
{
    const QJsonValue value = arguments.value(name);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

namespace {

// Only the last path component is searched for a dot, so "notes.v2/README" has no extension. A
// leading dot doesn't count either: ".md" gives an empty string, while "Draft.v2.MD" gives "md".
QString extensionOf(const QString &fileName)
{
    const QString last = fileName.section(QLatin1Char('/'), -1);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? last.mid(dot + 1).toLower() : QString();
}

} // namespace

bool VeltoMCPWorkspace::isTextDocument(const BinderItem &item)
{
    if (S::itemIsFolder(item))
        return false;
    const std::optional<QString> fileName = S::itemFileName(item);
    if (!fileName || fileName->isEmpty())
        return false;
    return textExtensions().contains(extensionOf(*fileName));
}

bool VeltoMCPWorkspace::isBibliographyFile(const BinderItem &item)
{
    if (S::itemIsFolder(item))
        return false;
    const std::optional<QString> fileName = S::itemFileName(item);
    return fileName && !fileName->isEmpty() && extensionOf(*fileName) == QLatin1String("bib");
}

// Gives the file's path under the project, or nothing when the name is missing, absolute, contains
// ".." as a component or leads outside once links are resolved. The path is returned as spelled;
// the resolved form serves the check alone.
std::optional<QString> VeltoMCPWorkspace::documentURL(const BinderItem &item, const QString &projectURL)
{
    const std::optional<QString> fileName = S::itemFileName(item);
    if (!fileName || fileName->isEmpty() || fileName->startsWith(QLatin1Char('/')))
        return std::nullopt;
    // Compared component by component, so "a..b.md" passes while "a/../b.md" is refused although
    // it would stay inside. A NUL is refused because system calls end a path there.
    const QStringList pieces = fileName->split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.contains(QStringLiteral("..")) || fileName->contains(QChar(0)))
        return std::nullopt;
    const QString candidate = QDir::cleanPath(projectURL + QLatin1Char('/') + *fileName);
    // Decided on resolved paths: a link anywhere on the way must not lead out.
    const QString resolved = WorkspaceFiles::resolvedPath(candidate);
    // The trailing slash makes this a folder test: without it "/w/Book.velto-old/x.md" would count
    // as inside "/w/Book.velto".
    const QString root = WorkspaceFiles::resolvedPath(projectURL) + QLatin1Char('/');
    if (!resolved.startsWith(root))
        return std::nullopt;
    return candidate;
}

qsizetype VeltoMCPWorkspace::wordCount(const QString &text)
{
    qsizetype count = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Spaces, tabs and line or paragraph breaks separate words; a no-break space doesn't.
        // Neither half of a surrogate pair equals one of these values, so walking UTF-16 units
        // splits no word.
        const bool separator = u == 0x20 || u == 0x09 || (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 ||
                               u == 0x2029;
        if (separator) {
            inWord = false;
        } else if (!inWord) {
            // Counted on entering a word, so runs of separators add nothing: " one  two-three "
            // gives 2 and blank text gives 0.
            inWord = true;
            ++count;
        }
    }
    return count;
}

std::optional<QString> VeltoMCPWorkspace::documentText(const BinderItem &item, const Project &project,
                                                       bool useLive) const
{
    return DocumentReader(project).text(item, useLive).text;
}

// Searches in steps: full id, id prefix, title or binder path, file name. A step runs only when
// the ones before it found nothing, so a title can't make a full id ambiguous. Folders are never
// candidates, and a missing or blank argument throws.
VeltoMCPWorkspace::Entry VeltoMCPWorkspace::resolveDocument(const std::optional<QString> &document,
                                                            const ProjectManifest &manifest) const
{
    const QString trimmed = document ? WorkspaceText::trimSpaces(*document) : QString();
    if (trimmed.isEmpty())
        throw ToolError{QStringLiteral("Pass `document`: a document's id (from get_binder) or its exact title.")};
    const QString wanted = WorkspaceText::lowered(trimmed);

    QList<Entry> candidates;
    for (Entry &entry : binderEntries(S::manifestItems(manifest))) {
        if (!S::itemIsFolder(entry.item))
            candidates.append(std::move(entry));
    }
    auto lowerID = [](const Entry &entry) { return UuidText::format(S::itemID(entry.item)).toLower(); };

    // These pointers refer into candidates, which must not change from here on: an append could
    // move its entries.
    QList<const Entry *> found;
    for (const Entry &entry : candidates) {
        if (lowerID(entry) == wanted)
            found.append(&entry);
    }
    // Needs at least four characters, so a very short title isn't taken for an id. A word such as
    // "cafe" is hexadecimal too; it reaches the title step only if no id begins with it.
    if (found.isEmpty() && wanted.size() > 3) {
        const bool hexadecimal = std::all_of(wanted.begin(), wanted.end(), [](QChar c) {
            return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                   c == QLatin1Char('-');
        });
        if (hexadecimal) {
            for (const Entry &entry : candidates) {
                if (lowerID(entry).startsWith(wanted))
                    found.append(&entry);
            }
        }
    }
    if (found.isEmpty()) {
        for (const Entry &entry : candidates) {
            // Titles are compared as Unicode text: canonically equivalent spellings match.
            if (Unicode::canonicallyEqual(WorkspaceText::lowered(S::itemTitle(entry.item)), wanted) ||
                Unicode::canonicallyEqual(WorkspaceText::lowered(entry.path), wanted))
                found.append(&entry);
        }
    }
    if (found.isEmpty()) {
        for (const Entry &entry : candidates) {
            const std::optional<QString> fileName = S::itemFileName(entry.item);
            if (fileName && Unicode::canonicallyEqual(WorkspaceText::lowered(*fileName), wanted))
                found.append(&entry);
        }
    }
    // A single match outside the trash wins over trashed ones. With none or several outside, found
    // stays as it is and the trashed matches are listed with the rest.
    if (found.size() > 1) {
        const Entry *outside = nullptr;
        int outsideCount = 0;
        for (const Entry *entry : found) {
            if (!entry->inTrash) {
                outside = entry;
                ++outsideCount;
            }
        }
        if (outsideCount == 1)
            found = {outside};
    }
    if (found.size() == 1)
        return *found.first();
    if (found.isEmpty())
        throw ToolError{QStringLiteral("No document matches \u201C") + trimmed +
                        QStringLiteral("\u201D. Use get_binder to see ids and titles.")};
    QStringList listed;
    // At most eight matches are listed while the message gives the full count: twelve matches are
    // announced as 12, followed by eight paths.
    for (const Entry *entry : found.first(qMin<qsizetype>(found.size(), 8)))
        listed.append(entry->path + QStringLiteral(" (") + UuidText::format(S::itemID(entry->item)).left(8) +
                      QLatin1Char(')'));
    throw ToolError{QStringLiteral("\u201C") + trimmed + QStringLiteral("\u201D matches ") +
                    QString::number(found.size()) + QStringLiteral(" documents \u2014 use an id instead: ") +
                    listed.join(QStringLiteral("; "))};
}

TextRange VeltoMCPWorkspace::uniqueRange(const QString &needle, const QString &text, const QString &label)
{
    qsizetype count = 0;
    qsizetype first = -1;
    // An empty needle skips the search and is reported as not found; indexOf would match it at
    // every position.
    if (!needle.isEmpty()) {
        qsizetype from = 0;
        while (from <= text.size()) {
            const qsizetype at = text.indexOf(needle, from, Qt::CaseSensitive);
            if (at < 0)
                break;
            if (count == 0)
                first = at;
            ++count;
            // The search goes on behind the match: "ab" in "abab" is found at 0 and 2, so the
            // count is 2 and the last error is thrown.
            from = at + qMax<qsizetype>(needle.size(), 1);
        }
    }
    if (count == 1)
        return TextRange(first, needle.size());
    if (count == 0)
        throw ToolError{QStringLiteral("That ") + label +
                        QStringLiteral(" wasn't found in the document. It must match the text exactly, including "
                                       "punctuation and line breaks (read_document with view \"raw\" shows it as "
                                       "stored).")};
    throw ToolError{QStringLiteral("That ") + label + QStringLiteral(" appears ") + QString::number(count) +
                    QStringLiteral(" times in the document \u2014 quote a longer, unique passage.")};
}

void VeltoMCPWorkspace::saveDocument(const QString &newText, const QString &fileURL, const QString &expected,
                                     const QUuid &itemID, const Project &project) const
{
    // An open project gets the edit through its own callback, and the file isn't written here.
    // Both branches pass expected along, the text the edit is based on.
    if (project.live) {
        if (!project.live->update)
            throw ToolError{QStringLiteral("Couldn't save the document: the open project can't take edits.")};
        project.live->update(itemID, expected, newText);
        return;
    }
    // Named so that it lives until the function returns and spans the whole of writeLocked; a
    // temporary would be gone before the write began.
    const DocumentWriteLock lock = WorkspaceSaving::lockDocument(fileURL, m_writeLockTimeout);
    WorkspaceSaving::writeLocked(newText, fileURL, expected, std::nullopt, project.url);
}

} // namespace velto
