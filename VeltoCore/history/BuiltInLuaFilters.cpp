/*
 * Lays the core's filter files out in a temporary folder and answers for them by file name or by
 * list entry, the name behind the scheme prefix. The folder is filled on the first call that needs
 * it and shared by the overloads without a folder argument, which pass it to the ones that take
 * one. A missing folder is no error: it comes out as an empty list, no path or an empty summary.
 * Entries without the prefix are never looked up on disk.
 */
#include "VeltoCore/history/BuiltInLuaFilters.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/history/CoreResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>

namespace velto::BuiltInLuaFilters {

namespace {

// QString's own comparison goes by UTF-16 units, where a surrogate pair (from 0xD800) sorts before
// U+FF21; by code points U+1F600 comes after it.
bool lessByCodePoints(const QString &a, const QString &b)
{
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

QString trimSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

// The static initialiser runs once even with several threads calling, and its outcome stays: a
// failed first attempt gives nullopt for the rest of the process.
std::optional<QString> directory()
{
    // Extracted once; the folder lives (and is removed) with the process.
    static QTemporaryDir *extracted = [] {
        const QString source = CoreResources::folder(QStringLiteral("Filters"));
        if (!QFileInfo(source).isDir())
            return static_cast<QTemporaryDir *>(nullptr);
        auto *dir = new QTemporaryDir();
        if (!dir->isValid()) {
            delete dir;
            return static_cast<QTemporaryDir *>(nullptr);
        }
        const QDir from(source);
        for (const QString &name : from.entryList(QDir::Files)) {
            const QString target = dir->filePath(name);
            // A file that could not be copied is left out and the others still go in, so the
            // folder may hold fewer filters than the source.
            if (AtomicFile::copyNew(from.filePath(name), target, false))
                QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ReadOther);
        }
        return dir;
    }();
    // Constructed after the pointer is set, so its destructor at exit removes the folder from
    // disk; paths handed out earlier are invalid from then on.
    static const struct Cleanup {
        ~Cleanup() { delete extracted; }
    } cleanup;
    (void)cleanup;
    if (!extracted)
        return std::nullopt;
    return extracted->path();
}

QList<Filter> all(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    QStringList names;
    // Hidden and system entries are listed too, and folders, so the suffix alone decides what
    // counts as a filter.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (name.endsWith(QLatin1String(".lua")))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), lessByCodePoints);
    QList<Filter> filters;
    for (const QString &name : names)
        filters.append(Filter{name.chopped(4), name});
    return filters;
}

QList<Filter> all()
{
    const auto folder = directory();
    return folder ? all(*folder) : QList<Filter>();
}

QString entry(const QString &fileName)
{
    return scheme + fileName;
}

bool isBuiltIn(const QString &listEntry)
{
    return listEntry.startsWith(scheme);
}

// Gives a path only for an entry that exists in the folder now; a filter list may name one that is
// gone, and that gives nullopt.
std::optional<QString> url(const QString &listEntry, const std::optional<QString> &folder)
{
    if (!isBuiltIn(listEntry))
        return std::nullopt;
    const QString name = listEntry.mid(scheme.size());
    // Only a file name ending in ".lua" keeps the reference inside the folder.
    if (name.contains(QLatin1Char('/')) || !name.endsWith(QLatin1String(".lua")))
        return std::nullopt;
    if (!folder)
        return std::nullopt;
    const QString candidate = QDir(*folder).filePath(name);
    if (!QFileInfo::exists(candidate))
        return std::nullopt;
    return candidate;
}

std::optional<QString> url(const QString &listEntry)
{
    // Checked before directory() is called, so an ordinary entry does not cause the filters to be
    // extracted.
    if (!isBuiltIn(listEntry))
        return std::nullopt;
    return url(listEntry, directory());
}

QString summary(const QString &fileName, const std::optional<QString> &folder)
{
    if (!folder || fileName.contains(QLatin1Char('/')))
        return QString();
    QFile file(QDir(*folder).filePath(fileName));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return QString();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.readAll());
    // Bytes that are not valid UTF-8 give no summary rather than one with replacement characters.
    if (decoder.hasError())
        return QString();
    return summaryOfSource(text);
}

QString summary(const QString &fileName)
{
    return summary(fileName, directory());
}

// Reads the run of "--" lines at the very top. The first is taken as the title and skipped, then
// the first paragraph after it is joined into one line: "-- Title", "--", "-- Turns a", "-- into
// b.", "--", "-- More" gives "Turns a into b."
QString summaryOfSource(const QString &source)
{
    QStringList header;
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("--")))
            break;
        header.append(trimSpacesAndTabs(line.mid(2)));
    }
    if (header.size() < 2)
        return QString();
    QStringList collected;
    for (qsizetype i = 1; i < header.size(); ++i) {
        if (header[i].isEmpty()) {
            // Blank comment lines before the paragraph are passed over; the first one after it
            // ends it.
            if (collected.isEmpty())
                continue;
            break;
        }
        collected.append(header[i]);
    }
    return collected.join(QLatin1Char(' '));
}

} // namespace velto::BuiltInLuaFilters
