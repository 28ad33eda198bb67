/*
 * Prepares argument lists for pandoc. sanitizeArguments() drops file options whose file cannot be
 * used and stray folders, and passes the file paths it keeps through safeArgumentPath(), which
 * swaps a path with '#' or '?' for a copy under a plain name. encodeReferenceArguments() is a
 * separate pass that percent-encodes the paths of citation styles and bibliographies. The option
 * sets decide how each value is treated.
 */
#include "app/model/compile/tools/PandocArguments.h"

#include "app/model/compile/tools/PrivateScratch.h"

#include <QDir>
#include <QFileInfo>

namespace velto::PandocService {

namespace {

// A relative value is looked up in workingDirectory, or in the current folder of the process when
// that is empty. A folder counts as unusable because the options checked here expect a file.
bool unusablePath(const QString &value, const QString &workingDirectory)
{
    QString path = value;
    if (!workingDirectory.isEmpty() && QFileInfo(value).isRelative())
        path = QDir(workingDirectory).filePath(value);
    const QFileInfo info(path);
    return !info.exists() || info.isDir();
}

bool isExistingFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

} // namespace

// Options whose value names a file to read. An option listed here is dropped together with its
// value when that file is missing, so one that takes plain text does not belong here.
const QSet<QString> &pathOptions()
{
    static const QSet<QString> options = {
        QStringLiteral("--bibliography"),     QStringLiteral("--csl"),
        QStringLiteral("--metadata-file"),    QStringLiteral("--template"),
        QStringLiteral("--reference-doc"),    QStringLiteral("--include-in-header"),
        QStringLiteral("--include-before-body"), QStringLiteral("--include-after-body"),
        QStringLiteral("--abbreviations"),    QStringLiteral("--syntax-definition"),
        QStringLiteral("--css"),              QStringLiteral("--epub-metadata"),
        QStringLiteral("--epub-cover-image"), QStringLiteral("--lua-filter"),
        QStringLiteral("--filter"),           QStringLiteral("--defaults"),
    };
    return options;
}

const QSet<QString> &outputOptions()
{
    static const QSet<QString> options = {QStringLiteral("-o"), QStringLiteral("--output")};
    return options;
}

// Values of these and of the output options pass unchecked: an output file or media folder may not
// exist yet.
const QSet<QString> &folderOptions()
{
    static const QSet<QString> options = {QStringLiteral("--data-dir"), QStringLiteral("--resource-path"),
                                          QStringLiteral("--extract-media")};
    return options;
}

QStringList sanitizeArguments(const QStringList &arguments, bool keepFilterPaths, const QString &workingDirectory)
{
    // With keepFilterPaths a filter value is not checked for existence, so a bare filter name
    // survives.
    const auto checkable = [keepFilterPaths](const QString &option) {
        return !(keepFilterPaths && (option == u"--filter" || option == u"--lua-filter"));
    };
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const qsizetype equals = argument.indexOf(u'=');
        if (equals > 0 && pathOptions().contains(argument.left(equals))) {
            const QString option = argument.left(equals);
            const QString value = argument.mid(equals + 1);
            if (checkable(option) && unusablePath(value, workingDirectory))
                continue;
            result.append(option + u'=' + safeArgumentPath(value));
            continue;
        }
        // An option at the very end has no value to check and is appended as it stands.
        const bool hasValue = i + 1 < arguments.size();
        if (hasValue && pathOptions().contains(argument)) {
            // Advancing i consumes the value, so it is never judged as an argument of its own.
            const QString &value = arguments.at(++i);
            if (checkable(argument) && unusablePath(value, workingDirectory))
                continue;
            result.append(argument);
            result.append(safeArgumentPath(value));
            continue;
        }
        if (hasValue && (outputOptions().contains(argument) || folderOptions().contains(argument))) {
            result.append(argument);
            result.append(arguments.at(++i));
            continue;
        }
        // Folder values of known options were consumed above, so an absolute folder that gets here
        // stands alone, where pandoc would expect an input file.
        if (argument.startsWith(u'/') && isExistingFolder(argument))
            continue;
        result.append(argument);
    }
    return result;
}

QString djb2Hex(const QString &text)
{
    // Unsigned overflow wraps, so long texts are fine. "a" gives 5381 * 33 + 97 = 177670, which is
    // "2b606".
    quint64 hash = 5381;
    for (char32_t scalar : text.toUcs4())
        hash = hash * 33 + scalar;
    return QString::number(hash, 16);
}

QString safeArgumentPath(const QString &path)
{
    if (!path.contains(u'#') && !path.contains(u'?'))
        return path;
    const QString folder = PrivateScratch::folder();
    if (folder.isEmpty())
        return path;
    // The name depends only on the path, so a repeated call targets the same copy instead of
    // adding another. The extension is kept because tools tell file types by it.
    QString name = QStringLiteral("velto-arg-") + djb2Hex(path);
    const QString extension = QFileInfo(path).suffix();
    if (!extension.isEmpty())
        name += u'.' + extension;
    const QString copy = folder + u'/' + name;
    PrivateScratch::replaceWithCopy(path, copy);
    // If no copy came about, the original path is still returned, so a caller gets a path in
    // either case.
    return QFileInfo(copy).isFile() ? copy : path;
}

QString percentEncodePathSpecials(const QString &text)
{
    if (!text.contains(u'#') && !text.contains(u'?') && !text.contains(u'%') && !text.contains(u' '))
        return text;
    QString result = text;
    // The percent sign goes first; later it would also hit the new escapes and turn "%23" into
    // "%2523". For the same reason a text must be encoded only once: "my refs.bib" becomes
    // "my%20refs.bib", and a second pass would give "my%2520refs.bib".
    result.replace(u'%', QStringLiteral("%25"));
    result.replace(u'#', QStringLiteral("%23"));
    result.replace(u'?', QStringLiteral("%3F"));
    result.replace(u' ', QStringLiteral("%20"));
    return result;
}

QStringList encodeReferenceArguments(const QStringList &arguments)
{
    QStringList result;
    result.reserve(arguments.size());
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool reference = argument == u"--csl" || argument == u"--bibliography";
        const bool metadata = argument == u"--metadata";
        result.append(argument);
        if ((!reference && !metadata) || i + 1 >= arguments.size())
            continue;
        const QString &value = arguments.at(++i);
        if (reference) {
            result.append(percentEncodePathSpecials(value));
        } else if (value.startsWith(QLatin1String("csl:")) || value.startsWith(QLatin1String("bibliography:"))) {
            // Only the part after the first colon is a path: "csl:my style.csl" becomes
            // "csl:my%20style.csl". Other metadata is text and stays as it is.
            const qsizetype colon = value.indexOf(u':');
            result.append(value.left(colon + 1) + percentEncodePathSpecials(value.mid(colon + 1)));
        } else {
            result.append(value);
        }
    }
    return result;
}

} // namespace velto::PandocService
