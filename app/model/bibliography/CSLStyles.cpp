/*
 * Finds a citation style by file name and fetches it when no local copy exists. The lookup goes
 * through the shipped folders first and then the writer's download folder, and a download starts
 * with that same lookup, so an installed style costs no request. Names are checked before they are
 * joined to a folder or an address. The list of shipped folders can be replaced for the whole
 * process, which affects every later lookup.
 */
#include "app/model/bibliography/CSLStyles.h"

#include "app/model/bibliography/ReferenceHttp.h"

#include "VeltoCore/foundation/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velto::CSLStyles {

namespace {

// No value means the built-in search order; a list, even an empty one, replaces it entirely.
std::optional<QStringList> &resourceFoldersOverride()
{
    static std::optional<QStringList> folders;
    return folders;
}

// A folder that happens to carry a style's name does not count; a link to a regular file does.
bool isStyleFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile();
}

} // namespace

const QList<Style> &common()
{
    // The macro only marks the names for the translation catalogue. What is stored is the source
    // text, so it has to be translated under the context "CSLStyles" when shown.
    static const QList<Style> styles = {
        {QStringLiteral(QT_TRANSLATE_NOOP("CSLStyles", "APA (7th edition)")), QStringLiteral("apa.csl")},
        {QStringLiteral(QT_TRANSLATE_NOOP("CSLStyles", "American Geophysical Union")), QStringLiteral("american-geophysical-union.csl")},
        {QStringLiteral(QT_TRANSLATE_NOOP("CSLStyles", "Chicago (author–date)")), QStringLiteral("chicago-author-date.csl")},
        {QStringLiteral(QT_TRANSLATE_NOOP("CSLStyles", "Chicago (notes & bibliography)")), QStringLiteral("chicago-note-bibliography.csl")},
        {QStringLiteral(QT_TRANSLATE_NOOP("CSLStyles", "IEEE")), QStringLiteral("ieee.csl")},
        {QStringLiteral(QT_TRANSLATE_NOOP("CSLStyles", "MLA (9th edition)")), QStringLiteral("modern-language-association.csl")},
        {QStringLiteral(QT_TRANSLATE_NOOP("CSLStyles", "Nature")), QStringLiteral("nature.csl")},
        {QStringLiteral(QT_TRANSLATE_NOOP("CSLStyles", "Vancouver")), QStringLiteral("vancouver.csl")},
    };
    return styles;
}

QString folderURL()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Velto/CSL"));
}

QStringList resourceFolders()
{
    if (resourceFoldersOverride())
        return *resourceFoldersOverride();
    QStringList folders;
    // applicationDirPath() needs an application object; without one only the system folder is
    // searched. A program in /usr/bin looks in /usr/share/velto/CSL.
    if (QCoreApplication::instance())
        folders.append(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velto/CSL")));
    folders.append(QStringLiteral("/usr/share/citation-style-language/styles"));
    return folders;
}

void setResourceFolders(const std::optional<QStringList> &folders) { resourceFoldersOverride() = folders; }

bool isStyleFileName(const QString &fileName)
{
    // The ending is compared with case, so "APA.CSL" is refused. Barring separators and a leading
    // dot keeps the joined path directly inside the chosen folder.
    return fileName.size() > 4 && fileName.endsWith(QLatin1String(".csl")) && !fileName.contains(u'/')
        && !fileName.contains(u'\\') && !fileName.startsWith(u'.') && !fileName.contains(QChar(0));
}

std::optional<QString> resourceStyleURL(const QString &fileName)
{
    if (!isStyleFileName(fileName))
        return std::nullopt;
    // The first folder that has the file wins, so the program's own copy hides the system's.
    for (const QString &folder : resourceFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (isStyleFile(path))
            return path;
    }
    return std::nullopt;
}

std::optional<QString> installedStyleURL(const QString &fileName)
{
    if (const std::optional<QString> shipped = resourceStyleURL(fileName))
        return shipped;
    // The lookup above gives none both for a bad name and for a missing file, so the name is
    // tested again before it is joined to the download folder.
    if (!isStyleFileName(fileName))
        return std::nullopt;
    const QString downloaded = QDir(folderURL()).filePath(fileName);
    if (isStyleFile(downloaded))
        return downloaded;
    return std::nullopt;
}

QString unusableReplyText() { return QCoreApplication::translate("CSLStyles", "The file couldn’t be opened."); }

// `done` may run before this function returns, so a caller must have its own state ready before
// calling.
void download(const Style &style, const ReferenceServices &services, QObject *owner,
              std::function<void(const Downloaded &result)> done)
{
    if (const std::optional<QString> installed = installedStyleURL(style.file)) {
        done({installed, QString()});
        return;
    }
    if (!isStyleFileName(style.file)) {
        done({std::nullopt, unusableReplyText()});
        return;
    }
    HttpRequest request;
    // Encoding keeps characters such as "?", "#" or ":" part of the file name instead of the
    // address syntax. resolved() replaces whatever follows the last "/" of the base, so the base
    // has to end in "/".
    request.url = services.cslRepositoryBase().resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(style.file))));
    request.timeoutMs = services.cslTimeoutMs;
    // The reply arrives after this call has returned, when `style` may be gone, so the callback
    // holds its own copy of the name.
    const QString file = style.file;
    HttpExchange::send(request, owner, [done, file](const HttpReply &reply) {
        // Only these two failures pass on their own error text; the other unusable replies share
        // one general sentence.
        if (reply.failure == HttpReply::Failure::timedOut || reply.failure == HttpReply::Failure::transport) {
            done({std::nullopt, reply.errorText});
            return;
        }
        // A body of exactly 500 bytes is refused, one of 501 is taken.
        if (reply.failure != HttpReply::Failure::none || reply.status != 200 || reply.body.size() <= 500) {
            done({std::nullopt, unusableReplyText()});
            return;
        }
        const QString folder = folderURL();
        // mkpath() also succeeds when the folder already exists.
        if (!QDir().mkpath(folder)) {
            done({std::nullopt, QCoreApplication::translate("CSLStyles", "The folder “%1” couldn’t be created.").arg(folder)});
            return;
        }
        const QString target = QDir(folder).filePath(file);
        const Status written = AtomicFile::write(target, reply.body);
        if (!written) {
            done({std::nullopt, written.error()});
            return;
        }
        done({target, QString()});
    });
}

} // namespace velto::CSLStyles
