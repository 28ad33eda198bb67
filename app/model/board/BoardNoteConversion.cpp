// Board notes turned into documents of the binder and back.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/board/BoardEditing.h"

#include "VeltoCore/foundation/Uuid.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/projectcopy/DesktopTrash.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBoundaryFinder>

namespace velto {

namespace {

const QString noteColorKey = QStringLiteral("freeformNoteColor");
const QString defaultNoteColor = QStringLiteral("Yellow");
constexpr qsizetype maxTitleLength = 80;

// White space within a line: a title never runs past its first line.
bool isInlineSpace(QChar c)
{
    return c.isSpace() && c != u'\n' && c != u'\r' && c != QChar::LineSeparator && c != QChar::ParagraphSeparator;
}

QString trimInline(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isInlineSpace(text[start]))
        ++start;
    while (end > start && isInlineSpace(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

bool isClosingMark(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == QChar(0x3002) || c == QChar(0xFF01) || c == QChar(0xFF1F);
}

// The path is captured by value, so the caller may return before the move runs. The result is
// dropped: a failed move is not reported.
void trashInBackground(const QString &path)
{
    BackgroundWork::start([path] { (void)DesktopTrash::moveToTrash(path); });
}

} // namespace

// Takes the first line of the first sentence, strips all closing marks from its end and cuts it to
// 80 UTF-16 units. "Buy milk! Then bread." gives "Buy milk", and a text of marks alone, such as
// "...", gives "Untitled".
QString BoardEditing::noteTitle(const QString &text)
{
    QString sentence;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    if (!text.isEmpty()) {
        const qsizetype end = finder.toNextBoundary();
        sentence = text.left(end < 0 ? text.size() : end);
    }
    QString title = trimInline(sentence.section(u'\n', 0, 0));
    while (!title.isEmpty() && isClosingMark(title.back()))
        title.chop(1);
    title = title.left(maxTitleLength);
    return title.isEmpty() ? QStringLiteral("Untitled") : title;
}

std::optional<QUuid> BoardEditing::convertNoteToDocument(const QUuid &noteID, const QUuid &board)
{
    const QList<BoardItem> list = m_boards.boardItemsForBoard(board);
    const auto found =
        std::find_if(list.cbegin(), list.cend(), [&](const BoardItem &item) { return item.id == noteID; });
    if (found == list.cend() || found->kind != BoardItem::Kind::Text || m_model.projectURL().isEmpty()
        || !container(board))
        return std::nullopt;
    const BoardItem note = *found;
    // Trimmed before the title is taken, because a leading line break would leave the first line
    // empty and the title "Untitled".
    const QString text = note.text.trimmed();
    const QString title = noteTitle(text);

    const QUuid id = UuidText::create();
    const QString fileName = NewDocumentFiles::uniqueFileName(m_model, title, id, QStringLiteral("md"), false);
    const QString path = QDir(QDir(m_model.projectURL()).filePath(m_model.draftFolderName())).filePath(fileName);
    NewDocumentFiles::writeNewText(text, path);
    // The file is written before the tree is touched, and its existence is the test of success. A
    // failure here therefore returns with the tree, the manifest and the note as they were.
    if (!QFileInfo::exists(path)) {
        m_model.presentError(QCoreApplication::translate("BoardNoteConversion", "Could not create the document file — the note was left unchanged."));
        return std::nullopt;
    }

    BinderItem document;
    document.id = id;
    document.title = title;
    document.isFolder = false;
    document.fileName = fileName;
    document.includeInCompile = true;
    document.onBoard = true;
    // Cards are stored in unscaled units, notes in scaled ones: a note at x = 300 with a scale of
    // 1.5 becomes a card at 200. `convertDocumentToNote` multiplies by the same factor on the way
    // back.
    const double scale = cardScale();
    document.boardX = note.x / scale;
    document.boardY = note.y / scale;

    BinderItem root = m_model.root();
    if (board == root.id) {
        ProjectModel::appendChild(root, document);
        m_model.setRoot(root);
        m_model.invalidateTreeIndex();
    } else {
        m_model.mutateItem(board, [&document](BinderItem &folder) { ProjectModel::appendChild(folder, document); });
        m_model.setExpandedFolders(m_model.expandedFolders() + IdSet{board});
        m_model.saveExpandedFolders();
    }
    m_model.setStayInGroupViewOnce(true);
    m_model.setEditorSelection({id});
    writeManifest();
    // The note goes last, once the document is in the tree and the manifest has been written, so
    // its text is not dropped before it has a new home.
    removeBoardItems(noteID, board, true);
    return id;
}

std::optional<BoardItem> BoardEditing::convertDocumentToNote(const QUuid &itemID, const QUuid &board)
{
    const std::optional<BinderItem> item = m_model.itemWithID(itemID);
    // A note takes the text of a single item, so folders, resources and items with children are
    // refused, as is anything already in the trash.
    if (!item || item->isFolder || item->isResource || !item->children.isEmpty() || m_model.isInTrash(itemID))
        return std::nullopt;

    const QString file = m_model.fileURL(*item);
    QString text = m_model.documents().readText(itemID, file).trimmed();
    // An empty document still gives a note with something to read: its title.
    if (text.isEmpty())
        text = item->title;

    const QPointF at = boardCascadePosition(board);
    BoardItem note(UuidText::create(), BoardItem::Kind::Text, at.x(), at.y(), 180, 120, text, std::nullopt,
                   std::nullopt, std::nullopt, std::nullopt);
    const QString color = m_model.preferences().stringValue(noteColorKey, defaultNoteColor);
    // The default colour is not stored; the note's colour stays unset.
    if (color != defaultNoteColor)
        note.color = color;
    QList<BoardItem> list = m_boards.boardItemsForBoard(board);
    list.append(note);
    m_boards.setBoardList(board, list);
    m_boards.saveBoard();
    // The note is already saved at the cascade position; a card that has both coordinates then
    // passes its own place on. A card at x = 200 with a scale of 1.5 puts the note at 300.
    if (item->boardX && item->boardY) {
        const double scale = cardScale();
        note.x = *item->boardX * scale;
        note.y = *item->boardY * scale;
        updateBoardItem(note, board);
    }

    // From here on the document is taken apart. Its text was read and the board saved above, so
    // the note holds the words before the item and its file go.
    m_model.documents().close(itemID);
    // Has to be read before the id is taken out of the selection below; afterwards the answer
    // would be no every time.
    const bool wasSelected = m_model.editorSelection().contains(itemID);
    BinderItem root = m_model.root();
    root.remove(itemID);
    m_model.setRoot(root);
    m_model.invalidateTreeIndex();
    m_model.forgetItemCaches(itemID);
    m_model.recordDeletions({itemID});
    m_model.setEditorSelection(m_model.editorSelection() - IdSet{itemID});
    m_model.groupSelection().setIds(m_model.groupSelection().ids() - IdSet{itemID});
    if (wasSelected) {
        m_model.setStayInGroupViewOnce(true);
        m_model.setEditorSelection(board == root.id ? IdSet{} : IdSet{board});
    }
    writeManifest();
    // The file is trashed after the manifest is written without the item. A set `m_systemTrash`
    // handler is called directly instead of the background move.
    if (!file.isEmpty()) {
        if (m_systemTrash)
            m_systemTrash(file);
        else
            trashInBackground(file);
    }
    return note;
}

} // namespace velto
