// Outside files, dropped and pasted data, web links and Research files on a
// board, and board files taken into the binder's Research folder and out.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/board/BoardEditing.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/history/ResearchNaming.h"
#include "app/model/board/BoardAssets.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/media/PdfFirstPage.h"
#include "app/model/rename/FileMoves.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QMimeDatabase>
#include <QTimeZone>
#include <QUrl>

namespace velto {

namespace {

// Ends in a slash so that it matches only paths inside the folder and takes a bare file name
// behind it; code that needs the folder itself chops the last character.
const QString freeformPrefix = QStringLiteral("Research/Freeform/");
constexpr double pasteStep = 28;

QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Cuts at the last dot only: "plan.v2.pdf" becomes "plan.v2". A leading dot, or one before the
// last slash, starts no extension, so ".notes" stays whole.
QString withoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 && dot > name.lastIndexOf(u'/') ? name.left(dot) : name;
}

// The folder is listed once, here, and the returned test answers from that listing. Hidden and
// system entries and subfolders count too, because they also occupy a name. A file made afterwards
// is not seen, so the write that follows has to cope with a name that got taken.
std::function<bool(const QString &)> takenIn(const QString &folder)
{
    return ResearchNaming::caseInsensitive(
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

bool carriesFile(const BoardItem &item)
{
    return (item.kind == BoardItem::Kind::Image || item.kind == BoardItem::Kind::File) && item.fileName;
}

// None for a null image, which is what Qt gives for bytes it cannot decode, or when encoding as
// PNG fails.
std::optional<QByteArray> pngData(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

BinderItem newFolder(const QString &title)
{
    BinderItem folder;
    folder.id = UuidText::create();
    folder.title = title;
    folder.isFolder = true;
    folder.includeInCompile = false;
    folder.onBoard = false;
    return folder;
}

} // namespace

// Stores a copy at the end of the list, which is the front of the board. Later changes to the
// caller's item need updateBoardItem to reach the board.
void BoardEditing::appendObject(const QUuid &board, const BoardItem &item)
{
    QList<BoardItem> list = m_boards.boardItemsForBoard(board);
    list.append(item);
    m_boards.setBoardList(board, list);
    m_boards.saveBoard();
}

std::optional<BoardItem> BoardEditing::findObject(const QUuid &object, const QUuid &board) const
{
    for (const BoardItem &item : m_boards.boardItemsForBoard(board))
        if (item.id == object)
            return item;
    return std::nullopt;
}

QString BoardEditing::freeformFolder() const
{
    return QDir(m_model.projectURL()).filePath(freeformPrefix.chopped(1));
}

std::optional<QString> BoardEditing::boardAssetPath(const BoardItem &object) const
{
    const QString folder = m_model.projectURL();
    if (!object.fileName || folder.isEmpty())
        return std::nullopt;
    const QString relative = BoardAssets::projectRelativePath(*object.fileName);
    // A name from a board file written elsewhere is never followed out of
    // the project, by "..", an absolute path or a link.
    if (!BoardAssets::isSafePath(relative) || !FileMoves::isContained(folder, relative))
        return std::nullopt;
    return folder + u'/' + relative;
}

// Copies the file into the Freeform folder first and makes the object last, so a failed copy
// leaves no object on the board. Failures are silent here; addAttachmentToBoard is the form that
// reports them.
std::optional<BoardItem> BoardEditing::addFileToBoard(const QString &file, const QUuid &board, double x, double y)
{
    if (m_model.projectURL().isEmpty())
        return std::nullopt;
    // The board's folder of the project, never one that leads out of it.
    if (!PathGuard::sideFolder(m_model.projectURL(), freeformPrefix.chopped(1)))
        return std::nullopt;
    const QString folder = freeformFolder();
    const QFileInfo source(file);
    if (!source.isFile())
        return std::nullopt;
    const QString name = ResearchNaming::versioned(ResearchNaming::safeStem(source.completeBaseName()),
                                                   ResearchNaming::safeExtension(source.suffix()), takenIn(folder));
    const QString target = QDir(folder).filePath(name);
    if (!AtomicFile::copyNew(file, target))
        return std::nullopt;
    return addBoardItemForFile(freeformPrefix + name, target, source.fileName(), board, x, y);
}

std::optional<BoardItem> BoardEditing::addAttachmentToBoard(const QString &file, const QUuid &board, double x,
                                                            double y)
{
    // addFileToBoard also gives none without a project; stopping here keeps that case from being
    // reported as a failed copy.
    if (m_model.projectURL().isEmpty())
        return std::nullopt;
    std::optional<BoardItem> added = addFileToBoard(file, board, x, y);
    if (!added)
        m_model.presentError(QCoreApplication::translate("BoardFiles", "Could not copy %1 onto the board.").arg(Unicode::quotedName(QFileInfo(file).fileName())));
    return added;
}

std::optional<BoardItem> BoardEditing::addDataToBoard(const QByteArray &data, const QString &wantedName,
                                                      const QUuid &board, double x, double y)
{
    if (m_model.projectURL().isEmpty())
        return std::nullopt;
    if (const Result<QString> confined = PathGuard::sideFolder(m_model.projectURL(), freeformPrefix.chopped(1));
        !confined) {
        m_model.presentError(QCoreApplication::translate("BoardFiles", "Could not save onto the board: %1").arg(confined.error()));
        return std::nullopt;
    }
    const QString folder = freeformFolder();
    // Only the last component counts: the name never picks the folder.
    const QFileInfo wanted(lastComponent(wantedName));
    const QString name = ResearchNaming::versioned(wanted.completeBaseName(), wanted.suffix(), takenIn(folder));
    AtomicFile::Options options;
    // `name` was free when the folder was listed. If a file has taken it since, the write fails
    // and is reported instead of replacing that file.
    options.refuseExisting = true;
    if (const Status written = AtomicFile::write(QDir(folder).filePath(name), data, options); !written) {
        m_model.presentError(QCoreApplication::translate("BoardFiles", "Could not save onto the board: %1").arg(written.error()));
        return std::nullopt;
    }
    return addBoardItemForFile(freeformPrefix + name, QDir(folder).filePath(name), name, board, x, y);
}

// What can be measured becomes an image object, the rest a file object. `file` is only read for
// its size, while `relativePath` is what the object stores, so the two must name the same file.
BoardItem BoardEditing::addBoardItemForFile(const QString &relativePath, const QString &file,
                                            const QString &displayName, const QUuid &board, double x, double y)
{
    QSizeF measured;
    if (QFileInfo(file).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        // The first page's size; a PDF that does not open stays a file.
        const QSizeF page = PdfFirstPage::pageSize(file);
        if (page.isValid())
            measured = QSizeF(std::max(page.width(), 1.0), std::max(page.height(), 1.0));
    } else {
        QImageReader reader(file);
        // The size can come from the header without decoding; formats that do not offer it are
        // read in full below. A file that is no picture stays empty both ways and becomes a file
        // object.
        measured = reader.size();
        if (measured.isEmpty())
            measured = reader.read().size();
    }
    if (measured.isEmpty()) {
        BoardItem item(UuidText::create(), BoardItem::Kind::File, x, y, 190, 34, displayName, relativePath,
                       std::nullopt, std::nullopt, std::nullopt);
        appendObject(board, item);
        return item;
    }
    BoardItem item(UuidText::create(), BoardItem::Kind::Image, x, y, 240, 180, QString(), relativePath, std::nullopt,
                   std::nullopt, std::nullopt);
    appendObject(board, item);
    // The longer side ends between 90 and 320 points.
    const double longer = std::max(measured.width(), measured.height());
    // 1600 by 900 is scaled by 0.2 to 320 by 180, 40 by 20 is scaled by 2.25 to 90 by 45, and 200
    // by 100 stays as it is. The shorter side follows along and may end under 90. The inner max
    // keeps the divisor at 1 or more.
    const double scale = longer > 320 ? 320 / longer : longer < 90 ? 90 / std::max(longer, 1.0) : 1.0;
    item.width = measured.width() * scale;
    item.height = measured.height() * scale;
    // The object went onto the board at 240 by 180; this second write puts the measured size
    // there.
    updateBoardItem(item, board);
    return item;
}

// The order of the tests matters: PNG bytes are caught before the general picture case, so they
// are stored untouched and not encoded again. A type the MIME database does not know falls through
// to the end and is stored as ".dat".
std::optional<BoardItem> BoardEditing::addDroppedDataToBoard(const QByteArray &data, const QString &mimeType,
                                                             const QUuid &board, double x, double y)
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    const auto dated = [this](const QString &stem) {
        return ResearchNaming::generatedStem(stem, m_model.now(), QTimeZone::systemTimeZone());
    };
    if (type.isValid() && type.inherits(QStringLiteral("application/pdf")))
        return addDataToBoard(data, dated(QStringLiteral("Dropped_PDF")) + QStringLiteral(".pdf"), board, x, y);
    if (type.isValid() && type.inherits(QStringLiteral("image/png")))
        return addDataToBoard(data, dated(QStringLiteral("Dropped_Image")) + QStringLiteral(".png"), board, x, y);
    if (type.isValid() && type.name().startsWith(QLatin1String("image/"))) {
        const std::optional<QByteArray> png = pngData(QImage::fromData(data));
        // A picture that does not decode gives none, with no message; the raw bytes are not stored
        // in its place.
        if (!png)
            return std::nullopt;
        return addDataToBoard(*png, dated(QStringLiteral("Dropped_Image")) + QStringLiteral(".png"), board, x, y);
    }
    QString extension = type.isValid() ? ResearchNaming::safeExtension(type.preferredSuffix()) : QString();
    if (extension.isEmpty())
        extension = QStringLiteral("dat");
    return addDataToBoard(data, dated(QStringLiteral("Dropped_File")) + u'.' + extension, board, x, y);
}

// Only the first kind found is used, in the order local files, PDF data, picture; a clipboard that
// offers both a PDF and a picture gives the PDF.
bool BoardEditing::pasteOntoBoard(const QMimeData &pasted, const QUuid &board, double x, double y)
{
    QStringList files;
    for (const QUrl &url : pasted.urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    if (!files.isEmpty()) {
        for (const QString &file : files)
            if (addFileToBoard(file, board, x, y)) {
                // Only a file that was added moves the next one on. Three files pasted at (100,
                // 100), the second of them failing, end up at (100, 100) and (128, 128).
                x += pasteStep;
                y += pasteStep;
            }
        // True even when no copy succeeded, so a failed file paste does not go on to other
        // clipboard data.
        return true;
    }
    const auto dated = [this](const QString &stem) {
        return ResearchNaming::generatedStem(stem, m_model.now(), QTimeZone::systemTimeZone());
    };
    const QString pdf = QStringLiteral("application/pdf");
    if (pasted.hasFormat(pdf))
        return addDataToBoard(pasted.data(pdf), dated(QStringLiteral("Scan")) + QStringLiteral(".pdf"), board, x, y)
            .has_value();
    if (pasted.hasImage()) {
        const std::optional<QByteArray> png = pngData(qvariant_cast<QImage>(pasted.imageData()));
        return png
               && addDataToBoard(*png, dated(QStringLiteral("Pasted_Image")) + QStringLiteral(".png"), board, x, y);
    }
    return false;
}

std::optional<BoardItem> BoardEditing::addWebLinkToBoard(const QString &text, const QUuid &board, double x, double y)
{
    const QString trimmed = text.trimmed();
    // Only "://" counts as naming a scheme. Text with another one, such as ftp, keeps it and is
    // then refused by isOpenableWebAddress.
    const QString address = trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !isOpenableWebAddress(address)) {
        m_model.presentError(QCoreApplication::translate("BoardFiles", "%1 doesn't look like a web address.").arg(Unicode::quotedName(trimmed)));
        return std::nullopt;
    }
    // The object shows the host alone; the whole address goes into linkURL.
    BoardItem item(UuidText::create(), BoardItem::Kind::Link, x, y, 190, 34, url.host(), std::nullopt, std::nullopt,
                   std::nullopt, std::nullopt);
    appendObject(board, item);
    // appendObject stored a copy without the address, so updateBoardItem has to write the object
    // again.
    item.linkURL = address;
    updateBoardItem(item, board);
    return item;
}

// Used both when a link is added and when one is opened, so the two agree on what counts. Strict
// parsing makes malformed text invalid instead of repairing it.
bool BoardEditing::isOpenableWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool BoardEditing::openBoardLink(const QUuid &objectID, const QUuid &board)
{
    const std::optional<BoardItem> object = findObject(objectID, board);
    if (!object || object->kind != BoardItem::Kind::Link || !object->linkURL)
        return false;
    const QString address = object->linkURL->trimmed();
    if (!isOpenableWebAddress(address) || !m_model.services().openAddress)
        return false;
    m_model.services().openAddress(QUrl(address, QUrl::StrictMode).toString(QUrl::FullyEncoded));
    return true;
}

// No copy of the file is made: the object stores the item's own fileName, so both refer to one
// file.
std::optional<BoardItem> BoardEditing::addResearchFileToBoard(const QUuid &itemID, const QUuid &board)
{
    const std::optional<BinderItem> item = m_model.itemWithID(itemID);
    if (!item || !item->isResource || !item->fileName)
        return std::nullopt;
    const QString file = m_model.fileURL(*item);
    if (file.isEmpty())
        return std::nullopt;
    if (!QFileInfo::exists(file)) {
        m_model.presentError(QCoreApplication::translate("BoardFiles", "%1 isn't available on disk yet (it may still be downloading from the cloud drive).")
                                 .arg(Unicode::quotedName(item->title)));
        return std::nullopt;
    }
    // Worked out before the object is appended, as the position depends on how many objects the
    // board has.
    const QPointF at = boardCascadePosition(board);
    addBoardItemForFile(*item->fileName, file, lastComponent(file), board, at.x(), at.y());
    return m_boards.boardItemsForBoard(board).last();
}

// Finds or makes Research and, under it, a chain of folders, one for each title; no titles gives
// Research itself. A folder matches by its exact title, case included, and the first match wins.
// Writing the manifest is left to the caller.
QUuid BoardEditing::researchFolderPath(const QStringList &titles)
{
    BinderItem root = m_model.root();
    bool created = false;
    // The references point into the local `root` and die with it, which is why only the folder's
    // id leaves this method.
    const auto childFolder = [&created](BinderItem &parent, const QString &title) -> BinderItem & {
        for (BinderItem &child : parent.children)
            if (child.isFolder && child.title == title)
                return child;
        parent.children.append(newFolder(title));
        created = true;
        return parent.children.last();
    };
    BinderItem *node = &childFolder(root, QStringLiteral("Research"));
    for (const QString &title : titles)
        node = &childFolder(*node, title);
    const QUuid id = node->id;
    if (created) {
        m_model.setRoot(root);
        m_model.invalidateTreeIndex();
    }
    return id;
}

// Works in two steps: a bare file name is first moved into Research on disk and renamed on all
// boards, then a binder item is made for the path the object now has. A file that already has an
// item gets no second one, and the result is none.
std::optional<QUuid> BoardEditing::moveBoardItemToResearch(const QUuid &objectID, const QUuid &board)
{
    std::optional<BoardItem> object = findObject(objectID, board);
    if (!object || !carriesFile(*object))
        return std::nullopt;
    const QString folder = m_model.projectURL();

    if (!object->fileName->contains(u'/')) {
        // A file of the old "Board Assets" folder moves into Research, and
        // every object showing it follows.
        const QString bare = *object->fileName;
        const std::optional<QString> source = boardAssetPath(*object);
        if (!source || !QFileInfo::exists(*source) || folder.isEmpty())
            return std::nullopt;
        const Result<QString> confined = PathGuard::sideFolder(folder, QStringLiteral("Research"));
        if (!confined) {
            m_model.presentError(QCoreApplication::translate("BoardFiles", "Could not move to Research: %1").arg(confined.error()));
            return std::nullopt;
        }
        const QString research = *confined;
        const QString name = BoardAssets::freeName(research, bare);
        if (const Status moved = FileMoves::moveNoReplace(*source, QDir(research).filePath(name)); !moved) {
            m_model.presentError(QCoreApplication::translate("BoardFiles", "Could not move to Research: %1").arg(moved.error()));
            return std::nullopt;
        }
        const QString moved = QStringLiteral("Research/") + name;
        // A copy of the map, since setBoardList changes the boards while the loop runs.
        const BoardSidecar::BoardMap boards = m_boards.boardItems();
        for (auto it = boards.cbegin(); it != boards.cend(); ++it) {
            QList<BoardItem> list = it.value();
            bool changed = false;
            for (BoardItem &item : list)
                if (item.fileName == bare) {
                    item.fileName = moved;
                    changed = true;
                }
            if (changed)
                m_boards.setBoardList(it.key(), list);
        }
        m_boards.saveBoard();
        // The local copy needs the new name as well: everything below reads it.
        object->fileName = moved;
    }

    const std::optional<QString> path = boardAssetPath(*object);
    if (!path || !QFileInfo::exists(*path) || BoardAssets::binderItemForFile(m_model.root(), *object, false))
        return std::nullopt;

    BinderItem resource;
    resource.id = UuidText::create();
    // A file object is titled by its text, so "Report.v2.pdf" gives "Report.v2"; an image, or a
    // file without text, is titled by the last part of its path.
    const bool namedFile = object->kind == BoardItem::Kind::File && !object->text.isEmpty();
    resource.title = withoutExtension(namedFile ? object->text : lastComponent(*object->fileName));
    resource.fileName = object->fileName;
    resource.isResource = true;
    resource.includeInCompile = false;
    resource.onBoard = false;
    // A filled note wins. An image that has no note at all passes on its text instead; one whose
    // note is set but empty gives the item no notes.
    if (object->note && !object->note->isEmpty())
        resource.notes = *object->note;
    else if (!object->note && object->kind == BoardItem::Kind::Image)
        resource.notes = object->text;

    // A path under "Research/Freeform/" gets its item in the Freeform folder of Research; any
    // other path, a deeper one included, gets it directly in Research.
    const bool freeform = object->fileName->startsWith(freeformPrefix);
    const QUuid parent = researchFolderPath(freeform ? QStringList{QStringLiteral("Freeform")} : QStringList{});
    m_model.mutateItem(parent, [&resource](BinderItem &folderItem) { folderItem.children.append(resource); });
    if (freeform) {
        m_model.setExpandedFolders(m_model.expandedFolders() + IdSet{parent});
        m_model.saveExpandedFolders();
    }
    writeManifest();
    return resource.id;
}

void BoardEditing::removeBoardFileFromResearch(const QUuid &objectID, const QUuid &board)
{
    std::optional<BoardItem> object = findObject(objectID, board);
    if (!object || !carriesFile(*object) || !object->fileName->contains(u'/'))
        return;
    QList<BinderItem> resources;
    // Collected as copies first, because the loop further down replaces the tree. One file may
    // have several items, and all of them go.
    for (const auto &[item, depth] : m_model.root().flattened(0)) {
        Q_UNUSED(depth);
        if (item.isResource && item.fileName == object->fileName)
            resources.append(item);
    }
    if (resources.isEmpty())
        return;
    // The object keeps what the writer noted on the item.
    if (!object->note || object->note->isEmpty())
        for (const BinderItem &resource : resources)
            if (!resource.notes.isEmpty()) {
                // The first item with notes decides; a filled note on the object is not
                // overwritten.
                object->note = resource.notes;
                updateBoardItem(*object, board);
                break;
            }
    IdSet removed;
    QList<QUuid> ids;
    for (const BinderItem &resource : resources) {
        // Read anew each round, so it already lacks the items removed before.
        BinderItem root = m_model.root();
        root.remove(resource.id);
        m_model.setRoot(root);
        m_model.invalidateTreeIndex();
        removed.insert(resource.id);
        ids.append(resource.id);
    }
    m_model.recordDeletions(ids);
    // Both selections drop the removed ids, so neither names an item that has left the binder.
    m_model.setEditorSelection(m_model.editorSelection() - removed);
    m_model.groupSelection().setIds(m_model.groupSelection().ids() - removed);
    writeManifest();
}

QList<BinderItem> BoardEditing::boardsShowingResearchFile(const QUuid &itemID) const
{
    const std::optional<BinderItem> item = m_model.root().find(itemID);
    // The fileName test matters below: two unset names compare equal, so an item without one would
    // match every object that has no file.
    if (!item || !item->isResource || !item->fileName)
        return {};
    QList<BinderItem> containers;
    const BoardSidecar::BoardMap &boards = m_boards.boardItems();
    for (auto it = boards.cbegin(); it != boards.cend(); ++it) {
        const bool shows = std::any_of(it.value().cbegin(), it.value().cend(),
                                       [&](const BoardItem &object) { return object.fileName == item->fileName; });
        // A board whose container is not found in the binder is passed over.
        if (shows)
            if (const std::optional<BinderItem> found = container(it.key()))
                containers.append(*found);
    }
    // QString's < compares code units, so capitals come before small letters: "Zoo" precedes
    // "apple". Boards with equal titles come in no fixed order.
    std::sort(containers.begin(), containers.end(),
              [](const BinderItem &a, const BinderItem &b) { return a.title < b.title; });
    return containers;
}

} // namespace velto
