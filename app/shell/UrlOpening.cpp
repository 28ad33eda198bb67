/*
 * Takes what the program is asked to open and sends each target down one of four ways: a desktop
 * search result, a link, a template package or a project. The tests run in that order, and a
 * target none of the earlier ones claims is opened as a project. A template link takes the longest
 * path: a destination is chosen first, the download then answers through a callback, and only a
 * project created from it is opened. The dialogs are optional callbacks, each tested before it is
 * called.
 */
#include "app/shell/UrlOpening.h"

#include "VeltoCore/foundation/Unicode.h"

#include "app/shell/OpenTarget.h"
#include "app/shell/ShellLog.h"
#include "app/shell/WindowManager.h"
#include "app/shell/templates/TemplateArchive.h"
#include "app/shell/templates/TemplateLink.h"

#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/desktopsearch/DesktopSearchItems.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/desktopsearch/DesktopSearchIndexer.h"
#include "VeltoCore/history/TemplateStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velto {

namespace {

QString templateErrorTitle() { return QCoreApplication::translate("velto::UrlOpening", "Couldn’t Open Template"); }
QString creationFailed(const QString &reason)
{
    return QCoreApplication::translate("velto::UrlOpening", "Couldn’t create the project from this template. %1")
        .arg(reason);
}

bool isLink(const QString &target)
{
    return !target.startsWith(u'/') && QUrl(target).scheme().size() > 1;
}

} // namespace

UrlOpening::UrlOpening(WindowManager &windows, Dialogs dialogs, QObject *parent)
    : QObject(parent), m_windows(windows), m_dialogs(std::move(dialogs))
{
}

void UrlOpening::open(const QStringList &targets)
{
    // A target that can't be opened doesn't hold up the ones after it.
    for (const QString &target : targets) {
        // The prefix decides before the link test, so an identifier is never judged by its scheme.
        if (target.startsWith(QString::fromUtf16(DesktopSearch::identifierPrefix))) {
            openSearchResult(target);
            continue;
        }
        if (isLink(target)) {
            const QUrl url(target);
            if (TemplateLink::isTemplateLink(url)) {
                openTemplateLink(url);
            } else if (const std::optional<ServerProjectLink> share = ServerProjectLink::parseText(target)) {
                // A cloud project's share link: a window joins it.
                m_windows.openServerLink(*share);
            } else {
                qCWarning(shelllog::shell(), "Not a link this program opens: %s",
                          qUtf8Printable(shelllog::redacted(target)));
                if (m_dialogs.warn)
                    m_dialogs.warn(tr("Couldn’t Open Link"),
                                   tr("Velto Writer can’t open links of this kind."));
            }
            continue;
        }
        if (OpenTarget::isTemplatePackage(target))
            importTemplatePackage(target);
        else
            m_windows.openProject(target);
    }
}

void UrlOpening::openSearchResult(const QString &identifier)
{
    const std::optional<DesktopSearch::ParsedIdentifier> parsed = DesktopSearch::parseIdentifier(identifier);
    if (!parsed) {
        qCWarning(shelllog::shell(), "Not a result of the desktop's search: %s",
                  qUtf8Printable(shelllog::redacted(identifier)));
        return;
    }
    // A plain file at that path counts as gone too, since a project is a folder.
    if (!QFileInfo(parsed->projectFolder).isDir()) {
        // The project went: its results go from the desktop's search too.
        DesktopSearchIndexer::shared().removeProject(parsed->projectFolder);
        if (m_dialogs.warn)
            m_dialogs.warn(tr("Couldn’t Open Project"),
                           tr("The project %1 is no longer where it was, so its documents were taken out "
                                          "of the desktop’s search.")
                               .arg(Unicode::quotedName(DesktopSearch::projectName(parsed->projectFolder))));
        return;
    }
    m_windows.openProjectItem(parsed->projectFolder, parsed->item);
}

void UrlOpening::importTemplatePackage(const QString &path)
{
    // Without a folder set, the store uses its own default.
    const TemplateStore store = m_templatesFolder.isEmpty() ? TemplateStore() : TemplateStore(m_templatesFolder);
    const Result<ProjectTemplate> imported = store.importTemplate(path);
    if (!imported) {
        if (m_dialogs.warn)
            m_dialogs.warn(tr("Could Not Import Template"), imported.error());
        return;
    }
    if (m_dialogs.inform)
        m_dialogs.inform(tr("Template Imported"),
                         tr("%1 was added to My Templates — choose it in %2 (Ctrl+Shift+N).")
                             .arg(Unicode::quotedName(imported->name), MenuPaths::path({"File", "New Project…"})));
}

void UrlOpening::templateError(const QString &message)
{
    if (m_dialogs.warn)
        m_dialogs.warn(templateErrorTitle(), message);
}

void UrlOpening::openTemplateLink(const QUrl &link)
{
    const std::optional<QUrl> download = TemplateLink::downloadURL(link, m_service);
    if (!download) {
        templateError(TemplateLink::invalidLinkMessage());
        return;
    }
    const QString name = TemplateLink::projectName(link);
    // Without a chooser there is no destination, and the link ends quietly, as when the choice is
    // cancelled. A project named "Novel" is offered as "Novel.velto".
    const std::optional<QString> destination =
        m_dialogs.chooseTemplateDestination ? m_dialogs.chooseTemplateDestination(name + QStringLiteral(".velto"))
                                            : std::nullopt;
    if (!destination || destination->isEmpty())
        return;
    // exists() follows symbolic links and answers false for one whose target is gone, so the link
    // itself is tested as well.
    if (QFileInfo::exists(*destination) || QFileInfo(*destination).isSymLink()) {
        templateError(tr("A project already exists at that location. Choose a different name or location."));
        return;
    }
    // As a child of this object, a download still under way is deleted with it.
    auto *fetch = new TemplateDownload(m_downloadOptions, this);
    const QString target = *destination;
    // The destination is captured by value, as the callback may run after this function has
    // returned.
    fetch->start(*download, [this, fetch, target](bool ok, const QByteArray &bytes, const QString &error) {
        // Deleted later, not here: the download is still running this callback.
        fetch->deleteLater();
        if (!ok)
            templateError(creationFailed(error));
        else
            createFromDownload(bytes, target);
        // Emitted after success and failure alike, once the project was created or the error
        // shown. The early returns above start no download and emit nothing.
        emit templateDownloadFinished();
    });
}

void UrlOpening::createFromDownload(const QByteArray &bytes, const QString &destination)
{
    const Status created = TemplateArchive::createProject(bytes, destination);
    if (!created) {
        templateError(creationFailed(created.error()));
        return;
    }
    m_windows.openProject(destination);
}

} // namespace velto
