// Bookmarks of documents and addresses, transient notices and error alerts.
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace velto {

namespace {

constexpr int noticeMilliseconds = 1600;

// A short confirmation stays 1.6 s; a notice of a sentence or two (where a
// copy of the writer's text went) stays as long as it takes to read it, at
// about 60 ms a character, up to 12 s.
int noticeStay(const QString &text)
{
    return int(std::clamp<qsizetype>(Unicode::graphemeCount(text) * 60, noticeMilliseconds, 12000));
}

// Whether opening the file would start a program: an executable file (a
// link counts as what it points at) or a desktop entry, which names one.
bool bookmarkWouldRunProgram(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return false;
    return info.isExecutable() || info.suffix().compare(u"desktop", Qt::CaseInsensitive) == 0
        || info.canonicalFilePath().endsWith(u".desktop", Qt::CaseInsensitive);
}

} // namespace

void ProjectModel::setBookmarks(const QList<ProjectBookmark> &bookmarks)
{
    m_bookmarks = bookmarks;
    publish("bookmarks");
}

static void scheduleSave(const ProjectServices &services)
{
    if (services.scheduleManifestSave)
        services.scheduleManifestSave();
}

bool ProjectModel::isBookmarked(const QUuid &itemID) const
{
    for (const ProjectBookmark &bookmark : m_bookmarks) {
        if (bookmark.itemID == itemID)
            return true;
    }
    return false;
}

void ProjectModel::toggleBookmark(const QUuid &itemID)
{
    QList<ProjectBookmark> list = m_bookmarks;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const ProjectBookmark &b) { return b.itemID == itemID; });
    if (it != list.end()) {
        list.erase(it);
    } else {
        ProjectBookmark bookmark;
        bookmark.id = QUuid::createUuid();
        bookmark.itemID = itemID;
        list.append(bookmark);
    }
    setBookmarks(list);
    scheduleSave(m_services);
}

void ProjectModel::addBookmark(const QString &address, const QString &title)
{
    const QString trimmedAddress = address.trimmed();
    if (trimmedAddress.isEmpty())
        return;
    QString trimmedTitle = LineText::trimmedSpacesAndTabs(title);
    if (trimmedTitle.isEmpty())
        trimmedTitle = trimmedAddress;
    ProjectBookmark bookmark;
    bookmark.id = QUuid::createUuid();
    bookmark.urlString = trimmedAddress;
    bookmark.title = trimmedTitle;
    QList<ProjectBookmark> list = m_bookmarks;
    list.append(bookmark);
    setBookmarks(list);
    scheduleSave(m_services);
}

void ProjectModel::renameBookmark(const QUuid &bookmarkID, const QString &text)
{
    QList<ProjectBookmark> list = m_bookmarks;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const ProjectBookmark &b) { return b.id == bookmarkID; });
    if (it == list.end() || it->itemID)
        return;
    const QString trimmed = LineText::trimmedSpacesAndTabs(text);
    if (trimmed.isEmpty())
        return;
    it->title = trimmed;
    setBookmarks(list);
    scheduleSave(m_services);
}

void ProjectModel::removeBookmark(const QUuid &bookmarkID)
{
    QList<ProjectBookmark> list = m_bookmarks;
    list.removeIf([&](const ProjectBookmark &b) { return b.id == bookmarkID; });
    setBookmarks(list);
    scheduleSave(m_services);
}

void ProjectModel::moveBookmark(const QUuid &bookmarkID, int offset)
{
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_bookmarks.size(); ++i) {
        if (m_bookmarks.at(i).id == bookmarkID) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    const qsizetype target = index + offset;
    if (target < 0 || target >= m_bookmarks.size())
        return;
    QList<ProjectBookmark> list = m_bookmarks;
    list.replace(index, m_bookmarks.at(target));
    list.replace(target, m_bookmarks.at(index));
    setBookmarks(list);
    scheduleSave(m_services);
}

QString ProjectModel::bookmarkTitle(const ProjectBookmark &bookmark)
{
    if (bookmark.itemID) {
        const auto item = itemWithID(*bookmark.itemID);
        return item ? ShownNames::binderTitle(*item, m_root) : QCoreApplication::translate("ProjectBookmarks", "Missing Document");
    }
    if (!bookmark.title.isEmpty())
        return bookmark.title;
    return bookmark.urlString.value_or(QString());
}

void ProjectModel::openBookmark(const ProjectBookmark &bookmark)
{
    if (!bookmark.itemID) {
        if (!bookmark.urlString)
            return;
        const QString address = *bookmark.urlString;
        const QUrl url(address, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        // Only web and mail addresses go to their application; a file is
        // shown in its folder rather than run, and any other scheme (which
        // could start an arbitrary handler) is left alone.
        if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
                              || scheme == QLatin1String("mailto"))) {
            if (m_services.openAddress)
                m_services.openAddress(url.toString(QUrl::FullyEncoded));
            return;
        }
        QString path;
        if (url.isValid() && scheme == QLatin1String("file")) {
            path = url.toLocalFile();
        } else if (!url.isValid() || scheme.isEmpty()) {
            path = address;
            if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
                path = QDir::homePath() + path.mid(1);
        } else {
            return;
        }
        if (path.isEmpty())
            return;
        path = QDir::cleanPath(path);
        // A program or a desktop entry would run: it is only ever shown in
        // its folder. Any other file opens in its application once the
        // writer agrees.
        if (!bookmarkWouldRunProgram(path) && QFileInfo::exists(path) && m_services.openLocalPath)
            m_services.openLocalPath(path);
        else if (m_services.revealPath)
            m_services.revealPath(path);
        return;
    }
    if (!itemWithID(*bookmark.itemID)) {
        presentError(QCoreApplication::translate("ProjectBookmarks", "The bookmarked document no longer exists."));
        return;
    }
    setEditorSelection({*bookmark.itemID});
}

void ProjectModel::presentError(const QString &message)
{
    presentAlert(AlertKind::error, QString(), message);
}

void ProjectModel::presentInformation(const QString &title, const QString &message)
{
    presentAlert(AlertKind::information, title, message);
}

void ProjectModel::presentWarning(const QString &title, const QString &message)
{
    presentAlert(AlertKind::warning, title, message);
}

void ProjectModel::presentAlert(AlertKind kind, const QString &title, const QString &message)
{
    const bool shown = m_isErrorPresented && !m_errorMessage.isEmpty();
    if (!shown) {
        m_errorMessage = message;
        m_alertKind = kind;
        m_alertTitle = title;
    } else {
        // Added to the alert on screen, so neither hides the other; a
        // failure stays a failure.
        if (!m_errorMessage.contains(message))
            m_errorMessage += QStringLiteral("\n\n") + message;
        if (int(kind) > int(m_alertKind)) {
            m_alertKind = kind;
            m_alertTitle = title;
        }
    }
    publish("errorMessage");
    m_isErrorPresented = true;
    publish("isErrorPresented");
}

void ProjectModel::setErrorPresented(bool value)
{
    m_isErrorPresented = value;
    publish("isErrorPresented");
}

void ProjectModel::showNotice(const QString &text, const QString &systemImage)
{
    m_transientNotice = TransientNotice{QUuid::createUuid(), text, systemImage};
    publish("transientNotice");
    if (!m_noticeDismissTimer) {
        m_noticeDismissTimer = new QTimer(this);
        m_noticeDismissTimer->setSingleShot(true);
        connect(m_noticeDismissTimer, &QTimer::timeout, this, [this] {
            m_transientNotice.reset();
            publish("transientNotice");
        });
    }
    // Restarting cancels the dismissal of the previous notice.
    m_noticeDismissTimer->start(noticeStay(text));
}

} // namespace velto
