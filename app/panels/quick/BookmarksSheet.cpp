/*
 * Fills the bookmarks dialog and keeps its rows, its preview and the hovered row's remove button
 * in step with the project model. Actions of the writer call the model, and its published signal
 * leads back to rebuild, which refills the list and goes on through showSelection to
 * updatePreview. Rows, selection and hover are tied to bookmarks by id, so they outlast a refill
 * that destroys the list items. m_rebuilding silences the change handlers while code, not the
 * writer, fills the widgets. Typing in the preview waits for a timer and must be written before
 * m_previewDocument changes, because savePreview writes to that document.
 */
#include "app/panels/quick/BookmarksSheet.h"

#include "app/model/project/ShownNames.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include "VeltoCore/text/frontmatter/LineText.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velto {

namespace {

// Each list item carries its bookmark's id under this role. Rows are looked up by it and not by
// position, so a reorder cannot make a click act on a neighbour.
constexpr int bookmarkIDRole = Qt::UserRole + 1;

// Returns a copy, which stays good while a model call such as openBookmark changes the list. An id
// that is no longer there gives nothing, and the callers then do nothing.
std::optional<ProjectBookmark> bookmarkWithID(const ProjectModel &model, const QUuid &id)
{
    for (const ProjectBookmark &bookmark : model.bookmarks()) {
        if (bookmark.id == id)
            return bookmark;
    }
    return std::nullopt;
}

} // namespace

// The model is held by a QPointer, because the sheet can outlive it; handlers that run later test
// it before use.
BookmarksSheet::BookmarksSheet(ProjectModel &model, QWidget *parent) : QDialog(parent), m_model(&model)
{
    setWindowTitle(tr("Bookmarks"));
    setMinimumSize(360, 420);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    m_toggle = new QPushButton(this);
    m_toggle->setFlat(true);
    // Return in the link field adds the link; it must not press this.
    m_toggle->setAutoDefault(false);
    m_toggle->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
    m_toggle->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 2px 4px; }"));
    // The open document is asked for at the click and not remembered, so the button acts on the
    // one open now. Its text and icon are refreshed by the published handler, not here.
    connect(m_toggle, &QPushButton::clicked, this, [this] {
        if (!m_model)
            return;
        if (const auto item = m_model->currentDocumentItem())
            m_model->toggleBookmark(item->id);
    });
    layout->addWidget(m_toggle);

    auto *linkRow = new QHBoxLayout;
    linkRow->setSpacing(4);
    m_link = new QLineEdit(this);
    m_link->setPlaceholderText(QStringLiteral("https://\u2026"));
    m_link->setAccessibleName(tr("Link"));
    m_add = new QPushButton(tr("Add"), this);
    m_add->setAutoDefault(false);
    linkRow->addWidget(m_link, 1);
    linkRow->addWidget(m_add);
    layout->addLayout(linkRow);
    connect(m_link, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_add->setEnabled(!LineText::trimmedSpacesAndTabs(text).isEmpty()); });
    connect(m_link, &QLineEdit::returnPressed, this, &BookmarksSheet::addLink);
    connect(m_add, &QPushButton::clicked, this, &BookmarksSheet::addLink);
    // The field starts empty and textChanged has not fired yet, so the first state is set by hand.
    m_add->setEnabled(false);

    layout->addWidget(new Divider(this));

    m_list = new QListWidget(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // The list has no keys of its own: Return and Escape belong to the fields.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A double click opens the row, so it must not start an editor as well. Editing begins only in
    // startRename, which asks for it directly.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setToolTip(tr("Click to preview below \u00B7 double-click to open"));
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setSpacing(2);
    layout->addWidget(m_list, 1);
    // The hovered row's remove button: one button, moved to that row.
    m_list->setMouseTracking(true);
    // Without tracking, move events arrive only while a mouse button is held, and the hover could
    // not follow the pointer.
    m_list->viewport()->setMouseTracking(true);
    // Pointer and resize events of the rows go to the viewport, not to the list itself. The filter
    // can be called before m_remove is set on the next line, which is why eventFilter tests it.
    m_list->viewport()->installEventFilter(this);
    // As a child of the viewport the button shares the coordinates of visualItemRect and is
    // clipped together with the rows.
    m_remove = new SymbolButton(QStringLiteral("xmark.circle.fill"), PanelStyle::Tone::tertiary, m_list->viewport());
    m_remove->setToolTip(tr("Remove bookmark"));
    m_remove->setAccessibleName(tr("Remove bookmark"));
    m_remove->setFocusPolicy(Qt::NoFocus);
    m_remove->setCursor(Qt::ArrowCursor);
    m_remove->hide();
    connect(m_remove, &QToolButton::clicked, this, [this] {
        if (m_hovered)
            removeBookmark(*m_hovered);
    });
    // Scrolling moves the rows without a mouse move; the button follows the row of its bookmark.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &BookmarksSheet::placeRemoveButton);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        clickRow(item->data(bookmarkIDRole).toUuid());
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (!m_model)
            return;
        if (const auto bookmark = bookmarkWithID(*m_model, item->data(bookmarkIDRole).toUuid()))
            m_model->openBookmark(*bookmark);
    });
    connect(m_list, &QListWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        QListWidgetItem *item = m_list->itemAt(position);
        if (!item)
            return;
        // exec runs its own event loop, so the list can be refilled while the menu is open. The
        // entries therefore carry the bookmark's id, never the list item.
        QMenu menu(this);
        fillMenu(menu, item->data(bookmarkIDRole).toUuid());
        menu.exec(m_list->viewport()->mapToGlobal(position));
    });
    // A rename typed into a link's row.
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        // itemChanged also fires for an icon, a flag or a background. Without this test, filling
        // or tinting the rows would be taken for renames.
        if (m_rebuilding || !m_model)
            return;
        const QUuid id = item->data(bookmarkIDRole).toUuid();
        m_model->renameBookmark(id, item->text());
        rebuild(); // an empty name keeps the old title
    });

    m_empty = new QLabel(tr("No bookmarks yet \u2014 bookmark the open document above, or add a URL."), this);
    m_empty->setWordWrap(true);
    m_empty->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    PanelStyle::setForeground(m_empty, PanelStyle::tertiary(palette()));
    m_empty->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The list and this label have the same stretch and take turns being visible, so swapping them
    // leaves the rest of the layout in place.
    layout->addWidget(m_empty, 1);

    m_previewTitle = new QLabel(this);
    QFont heading = PanelStyle::font(font(), PanelStyle::TextStyle::caption);
    heading.setWeight(QFont::DemiBold);
    m_previewTitle->setFont(heading);
    PanelStyle::setForeground(m_previewTitle, PanelStyle::secondary(palette()));
    layout->addWidget(m_previewTitle);
    m_preview = new QPlainTextEdit(this);
    m_preview->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
    m_preview->setMinimumHeight(110);
    m_preview->setMaximumHeight(180);
    layout->addWidget(m_preview);
    m_linkPreview = new QLabel(this);
    m_linkPreview->setWordWrap(true);
    m_linkPreview->setTextFormat(Qt::RichText);
    m_linkPreview->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_linkPreview->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    // The link opens by the model's rules, never by the desktop's own.
    m_linkPreview->setOpenExternalLinks(false);
    // The href is only a marker set in updatePreview; what opens is the selected bookmark, looked
    // up afresh.
    connect(m_linkPreview, &QLabel::linkActivated, this, [this] {
        if (!m_model || !m_selected)
            return;
        if (const auto bookmark = bookmarkWithID(*m_model, *m_selected))
            m_model->openBookmark(*bookmark);
    });
    layout->addWidget(m_linkPreview);

    m_previewSave.setSingleShot(true);
    m_previewSave.setInterval(previewSaveDelayMilliseconds);
    connect(&m_previewSave, &QTimer::timeout, this, &BookmarksSheet::savePreview);
    // start() restarts a running timer, so the save follows the last change: typing at 0, 200 and
    // 350 ms saves once, at 750 ms.
    connect(m_preview, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_rebuilding && m_previewDocument)
            m_previewSave.start();
    });

    layout->addWidget(new Divider(this));
    auto *buttons = new QDialogButtonBox(this);
    // With the reject role the button ends the sheet the way Escape does, through reject(), so
    // there is one way out and no separate step that applies changes.
    QPushButton *done = buttons->addButton(tr("Done"), QDialogButtonBox::RejectRole);
    done->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // "bookmarks" and "root" refresh both the rows and the button; "editorSelection" refreshes the
    // button alone, since the rows do not depend on the open document.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QStringLiteral("bookmarks") || name == QStringLiteral("root"))
            rebuild();
        if (name == QStringLiteral("editorSelection") || name == QStringLiteral("root") || name == u"bookmarks")
            updateToggle();
    });
    // The first fill is done by hand, without waiting for a signal. It touches the remove button
    // and both previews, so it must come after all of them exist.
    rebuild();
    updateToggle();
}

// QObject deletes the child widgets after this body has run, so savePreview can still read the
// preview's text here.
BookmarksSheet::~BookmarksSheet()
{
    // Typing in the preview is never lost by closing the sheet.
    if (m_previewSave.isActive())
        savePreview();
}

QDialog *BookmarksSheet::create(ProjectModel &model, QWidget *window)
{
    return new BookmarksSheet(model, window);
}

void BookmarksSheet::updateToggle()
{
    // A model that is gone counts as no open document: the button hides, and the lines after the
    // return can use m_model without another test.
    const auto item = m_model ? m_model->currentDocumentItem() : std::nullopt;
    m_toggle->setVisible(item.has_value());
    if (!item)
        return;
    const bool marked = m_model->isBookmarked(item->id);
    const QString title = ShownNames::binderTitle(*item, m_model->root());
    m_toggle->setText(marked ? tr("Remove \u201C%1\u201D").arg(title) : tr("Bookmark \u201C%1\u201D").arg(title));
    m_toggle->setIcon(PanelStyle::symbol(marked ? QStringLiteral("bookmark.slash") : QStringLiteral("bookmark"),
                                         PanelStyle::accent(palette())));
}

// Destroys every item and makes new ones, so no QListWidgetItem pointer may be kept across a call.
// An open rename field goes with its row.
void BookmarksSheet::rebuild()
{
    if (!m_model)
        return;
    // The items join the list as they are constructed, so setData, setIcon and setFlags below each
    // raise itemChanged.
    m_rebuilding = true;
    m_list->clear();
    const QList<ProjectBookmark> &bookmarks = m_model->bookmarks();
    for (const ProjectBookmark &bookmark : bookmarks) {
        auto *item = new QListWidgetItem(m_model->bookmarkTitle(bookmark), m_list);
        item->setData(bookmarkIDRole, bookmark.id);
        item->setIcon(PanelStyle::symbol(bookmark.itemID ? QStringLiteral("bookmark.fill") : QStringLiteral("link"),
                                         PanelStyle::secondary(palette())));
        // Only a link has a name of its own to edit. Without this flag editItem opens no field, so
        // a document's row cannot be renamed even if asked.
        if (!bookmark.itemID)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    m_empty->setVisible(bookmarks.isEmpty());
    m_list->setVisible(!bookmarks.isEmpty());
    m_rebuilding = false;
    // Looks up the hovered id among the new rows: the button moves to the bookmark's new place, or
    // hides when it has gone.
    placeRemoveButton();
    // showSelection raises and clears the same plain flag, which does not nest; called inside the
    // fill it would clear the flag too early.
    showSelection();
}

void BookmarksSheet::showSelection()
{
    // The rows stay: a click that selects keeps the row under the pointer,
    // so the second click of a double click still opens it.
    QColor fill = PanelStyle::accent(palette());
    fill.setAlphaF(0.15f);
    m_rebuilding = true;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        // An empty m_selected equals no id, so every row then gets the empty brush, which takes an
        // earlier tint away.
        item->setBackground(m_selected == item->data(bookmarkIDRole).toUuid() ? QBrush(fill) : QBrush());
    }
    m_rebuilding = false;
    updatePreview();
}

// Shows the text of a document, the address of a link, or neither. A bookmark whose item is
// missing, a folder or a resource counts as no document; it shows a link if it has an address and
// nothing otherwise.
void BookmarksSheet::updatePreview()
{
    const auto bookmark = m_model && m_selected ? bookmarkWithID(*m_model, *m_selected) : std::nullopt;
    const auto item = bookmark && bookmark->itemID ? m_model->itemWithID(*bookmark->itemID) : std::nullopt;
    const bool document = item && !item->isFolder && !item->isResource;
    const bool link = bookmark && !document && bookmark->urlString;
    m_previewTitle->setVisible(document);
    m_preview->setVisible(document);
    m_linkPreview->setVisible(link);
    if (document) {
        // The text is loaded only when the document changes. Bookmark and root changes also lead
        // here, and setting the same text again would lose the caret and any typing not yet
        // written.
        if (m_previewDocument != item->id) {
            // The old text is written while m_previewDocument, the editor's content and its
            // read-only state all still belong to the old document.
            if (m_previewSave.isActive())
                savePreview();
            m_previewDocument = item->id;
            m_rebuilding = true;
            m_preview->setPlainText(m_model->documentText(item->id));
            m_rebuilding = false;
        }
        m_previewTitle->setText(m_model->bookmarkTitle(*bookmark));
        // A document that opens read-only (its file outside the project,
        // or unreadable) is read-only here too.
        m_preview->setReadOnly(m_model->documentRefusal(item->id).has_value());
    } else {
        if (m_previewSave.isActive())
            savePreview();
        // Forgetting the document makes it load afresh when it is selected again, with whatever
        // changed in it meanwhile.
        m_previewDocument.reset();
    }
    if (link) {
        // The label reads rich text, so the address is escaped: the ampersand in ?a=1&b=2 becomes
        // an entity, and anything like a tag shows as plain text.
        const QString address = bookmark->urlString->toHtmlEscaped();
        m_linkPreview->setText(QStringLiteral("<a href=\"#open\">%1</a>").arg(address));
    }
}

void BookmarksSheet::savePreview()
{
    // Also called directly, before a switch and on destruction. Stopping here keeps a running
    // timer equal to "typing not yet written", which the callers test.
    m_previewSave.stop();
    if (!m_model || !m_previewDocument || m_preview->isReadOnly())
        return;
    const QString text = m_preview->toPlainText();
    // QPlainTextEdit turns line separators into line feeds; only a real
    // change is written, so merely looking never rewrites a file.
    if (text != m_model->documentText(*m_previewDocument))
        m_model->setDocumentText(text, *m_previewDocument);
}

void BookmarksSheet::addLink()
{
    if (!m_model)
        return;
    m_model->addBookmark(m_link->text(), QString());
    // Clearing fires textChanged, which turns the Add button off again. The new row comes from the
    // published handler.
    m_link->clear();
}

void BookmarksSheet::clickRow(const QUuid &bookmarkID)
{
    if (m_selected == bookmarkID)
        m_selected.reset();
    else
        m_selected = bookmarkID;
    showSelection();
}

void BookmarksSheet::removeBookmark(const QUuid &bookmarkID)
{
    if (!m_model)
        return;
    // Deselected before the model changes, so a rebuild answering the removal already finds no
    // selection and hides the preview.
    if (m_selected == bookmarkID)
        m_selected.reset();
    m_model->removeBookmark(bookmarkID);
}

bool BookmarksSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (m_remove && watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            // Entering the next row moves the button there; the gap between
            // rows and the space below them leave every row.
            const QListWidgetItem *item = m_list->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            hover(item ? std::optional(item->data(bookmarkIDRole).toUuid()) : std::nullopt);
            break;
        }
        case QEvent::Leave:
            hover(std::nullopt);
            break;
        // A new width moves the rows' right edge, where the button sits.
        case QEvent::Resize:
            placeRemoveButton();
            break;
        default:
            break;
        }
    }
    // Events are only watched here; passing them on lets the list handle them as usual.
    return QDialog::eventFilter(watched, event);
}

void BookmarksSheet::hover(const std::optional<QUuid> &bookmarkID)
{
    // Moves within one row arrive in a stream and change nothing, so the button is not placed
    // again for each.
    if (m_hovered == bookmarkID)
        return;
    m_hovered = bookmarkID;
    placeRemoveButton();
}

// Works everything out from m_hovered, so it can follow any change: a hover, a scroll, a resize or
// a refill. With nothing hovered the search loop does not run and the button is hidden.
void BookmarksSheet::placeRemoveButton()
{
    QListWidgetItem *row = nullptr;
    for (int index = 0; m_hovered && index < m_list->count(); ++index) {
        if (m_list->item(index)->data(bookmarkIDRole).toUuid() == *m_hovered) {
            row = m_list->item(index);
            break;
        }
    }
    // The hovered bookmark is gone (removed here or elsewhere): no row is
    // hovered until the pointer moves again.
    if (!row) {
        m_hovered.reset();
        m_remove->hide();
        return;
    }
    const QRect rect = m_list->visualItemRect(row);
    // A row being renamed shows only its field.
    for (const QLineEdit *field : m_list->viewport()->findChildren<QLineEdit *>()) {
        if (field->isVisible() && field->geometry().intersects(rect)) {
            m_remove->hide();
            return;
        }
    }
    const QSize size = m_remove->sizeHint();
    const int side = std::min(size.height(), rect.height());
    // right() is the last pixel inside the row, hence the + 1. For a row ending at 299, 24 high
    // from 40, and a side of 16, the button starts at x 280 and y 44 and leaves four pixels free
    // on its right.
    m_remove->setGeometry(rect.right() - 4 - side + 1, rect.top() + (rect.height() - side) / 2, side, side);
    m_remove->show();
    m_remove->raise();
}

// Searches by id because the rows may have been rebuilt since the menu opened; an id without a row
// does nothing. The typed name comes back through itemChanged.
void BookmarksSheet::startRename(const QUuid &bookmarkID)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(bookmarkIDRole).toUuid() == bookmarkID) {
            m_list->editItem(item);
            return;
        }
    }
}

void BookmarksSheet::fillMenu(QMenu &menu, const QUuid &bookmarkID)
{
    if (!m_model)
        return;
    const QList<ProjectBookmark> &bookmarks = m_model->bookmarks();
    const auto bookmark = bookmarkWithID(*m_model, bookmarkID);
    // The menu stays empty for a bookmark that has gone. Getting past this line also proves the
    // list is not empty, which first() and last() below need.
    if (!bookmark)
        return;
    QPointer<BookmarksSheet> self(this);
    menu.addAction(tr("Open"), this, [self, bookmarkID] {
        if (!self || !self->m_model)
            return;
        if (const auto current = bookmarkWithID(*self->m_model, bookmarkID))
            self->m_model->openBookmark(*current);
    });
    if (!bookmark->itemID)
        menu.addAction(tr("Rename\u2026"), this, [this, bookmarkID] { startRename(bookmarkID); });
    menu.addSeparator();
    QAction *up = menu.addAction(tr("Move Up"), this, [this, bookmarkID] {
        if (m_model)
            m_model->moveBookmark(bookmarkID, -1);
    });
    // With A, B and C, A cannot move up and C cannot move down; a single bookmark has both entries
    // off.
    up->setEnabled(bookmarks.first().id != bookmarkID);
    QAction *down = menu.addAction(tr("Move Down"), this, [this, bookmarkID] {
        if (m_model)
            m_model->moveBookmark(bookmarkID, 1);
    });
    down->setEnabled(bookmarks.last().id != bookmarkID);
    menu.addSeparator();
    menu.addAction(tr("Remove Bookmark"), this, [this, bookmarkID] { removeBookmark(bookmarkID); });
}

} // namespace velto
