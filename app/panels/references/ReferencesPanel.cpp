/*
 * Builds the references panel and links its search field, list, paste box and buttons to the
 * project's bibliography. A changed search text or index leads to refreshList(), which filters the
 * entries into the model, restores the selection and updates the bottom bar. The selection proper
 * is m_selected, a set of keys that outlasts filtering and model resets; the view's selection is
 * only its visible part. Changes travel both ways, from the view through takeSelectionFromView()
 * and to it through applySelectionToView(), with m_syncingSelection keeping the second from
 * setting off the first. Deleting and cleaning up ask through confirm before the bibliography is
 * changed.
 */
#include "app/panels/references/ReferencesPanel.h"

#include "app/model/bibliography/CitationInsertion.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/references/BibTeXPasteBox.h"
#include "app/panels/references/ReferenceList.h"
#include "app/panels/references/ReferenceListRules.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

using PanelStyle::TextStyle;
using PanelStyle::Tone;

namespace {

// Blocks until the question is answered and returns true only for the destructive button, so
// Escape or closing the box counts as a refusal.
bool askInMessageBox(QWidget *parent, const QString &title, const QString &message, const QString &action)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(title);
    box.setInformativeText(message);
    QPushButton *destructive = box.addButton(action, QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    // Cancel is the default, so pressing Return by reflex deletes nothing.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    return box.clickedButton() == destructive;
}

} // namespace

ReferencesPanel::ReferencesPanel(ProjectModel &model, ProjectBibliography &bibliography, QWidget *parent)
    : QWidget(parent), m_model(&model), m_bibliography(&bibliography)
{
    // The question goes through a replaceable function; confirmDelete() and confirmCleanUp() do
    // nothing when it is unset.
    confirm = [this](const QString &title, const QString &message, const QString &action) {
        return askInMessageBox(this, title, message, action);
    };

    // 1. Search row.
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search references…"));
    m_search->setFrame(false);
    QPalette searchPalette = m_search->palette();
    // With a transparent base and no frame the field blends into the panel.
    searchPalette.setColor(QPalette::Base, Qt::transparent);
    m_search->setPalette(searchPalette);
    auto *reload = new SymbolButton(QStringLiteral("arrow.clockwise"), Tone::secondary, this);
    reload->setToolTip(tr("Reload .bib files and refresh the reference list"));
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(8, 8, 8, 8);
    searchRow->setSpacing(6);
    searchRow->addWidget(new SymbolLabel(QStringLiteral("magnifyingglass"), Tone::secondary, 14, this));
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(reload);

    // 3. The import row: a reference by DOI, or from Zotero.
    auto *importRow = new QHBoxLayout;
    importRow->setContentsMargins(8, 5, 8, 5);
    importRow->setSpacing(8);
    // Makes one button of the import row, which does no more than ask the model to present the
    // given sheet.
    const auto importButton = [this, &model](const QString &symbol, const QString &title, const QString &help,
                                             ProjectSheet sheet) {
        auto *button = new SymbolButton(symbol, Tone::secondary, this);
        button->setText(title);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(PanelStyle::font(font(), TextStyle::caption));
        button->setToolTip(help);
        // The click may come after the model is gone; the QPointer turns null then and the click
        // is ignored.
        QPointer<ProjectModel> weak(&model);
        connect(button, &QToolButton::clicked, this, [weak, sheet] {
            if (weak)
                weak->sheets().present(sheet);
        });
        return button;
    };
    m_fromDOI = importButton(QStringLiteral("number"), tr("DOI…"), tr("Import a reference by DOI"),
                             ProjectSheet::DOILookup);
    m_fromZotero = importButton(QStringLiteral("books.vertical"), tr("Zotero…"),
                                tr("Find and import a reference from Zotero"), ProjectSheet::ZoteroSearch);
    importRow->addWidget(m_fromDOI);
    importRow->addWidget(m_fromZotero);
    importRow->addStretch(1);

    // 5. Paste box.
    m_paste = new BibTeXPasteBox(bibliography, this);

    // 7. The list with its bottom bar, or the empty state.
    m_entries = new ReferenceListModel(this);
    m_delegate = new ReferenceRowDelegate(this);
    // Evaluated each time a tip is asked for, so the text follows the selection of that moment.
    m_delegate->insertHelp = [this](const QString &key) { return ReferenceListRules::rowInsertHelp(key, m_selected); };
    m_list = new QListView(this);
    // Neither this call nor setItemDelegate() takes ownership; model and delegate belong to the
    // panel as their parent.
    m_list->setModel(m_entries);
    m_list->setItemDelegate(m_delegate);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setResizeMode(QListView::Adjust);
    // With this policy the list emits customContextMenuRequested, which is connected below,
    // instead of handling the menu itself.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Sends the list's key presses through eventFilter() first, where the Delete key is caught.
    m_list->installEventFilter(this);

    m_status = new ToneLabel(Tone::tertiary, TextStyle::caption2, this);
    m_status->setElided(true);
    m_cleanUp = new SymbolButton(QString(), Tone::orange, this);
    m_cleanUp->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_cleanUp->setFont(PanelStyle::font(font(), TextStyle::caption));
    m_cleanUp->setToolTip(
        tr("Repeated keys: keep each key's FIRST entry (the one citations already use) and remove the repeats"));
    m_trash = new SymbolButton(QStringLiteral("trash"), Tone::secondary, this);
    m_trash->setToolTip(tr("Delete the selected entries from the bibliography (Delete)"));
    m_insert = new QPushButton(this);
    m_insert->setFont(PanelStyle::font(font(), TextStyle::caption));
    m_insert->setToolTip(tr("Cite the selected entries at the cursor — one [@a; @b; …] citation"));
    styleProminentButton();

    auto *bottomBar = new QHBoxLayout;
    bottomBar->setContentsMargins(6, 6, 6, 6);
    bottomBar->setSpacing(8);
    bottomBar->addWidget(m_status, 1);
    bottomBar->addWidget(m_cleanUp);
    bottomBar->addWidget(m_trash);
    bottomBar->addWidget(m_insert);

    auto *listPage = new QWidget(this);
    auto *listColumn = tightColumn(listPage);
    listColumn->addWidget(m_list, 1);
    listColumn->addWidget(new Divider(listPage));
    listColumn->addLayout(bottomBar);

    auto *empty = new ToneLabel(Tone::secondary, TextStyle::caption, this);
    empty->setText(tr("No references yet.\nPaste a BibTeX entry above, or add .bib files\n"
                                  "to the project's Bibliography folder."));
    empty->setAlignment(Qt::AlignCenter);
    m_pages = new QStackedWidget(this);
    // The order counts: page 0 is the list and page 1 the empty state, and refreshList() and
    // showsEmptyState() use these numbers.
    m_pages->addWidget(listPage);
    m_pages->addWidget(empty);

    auto *column = tightColumn(this);
    column->addLayout(searchRow);
    column->addWidget(new Divider(this));
    column->addLayout(importRow);
    column->addWidget(new Divider(this));
    column->addWidget(m_paste);
    column->addWidget(new Divider(this));
    column->addWidget(m_pages, 1);

    connect(m_search, &QLineEdit::textChanged, this, &ReferencesPanel::refreshList);
    connect(reload, &QToolButton::clicked, &bibliography, &ProjectBibliography::reload);
    connect(&bibliography, &ProjectBibliography::indexChanged, this, &ReferencesPanel::refreshList);
    // A cleared key is passed over, so the reset at the end of reveal() doesn't start another one.
    connect(&bibliography, &ProjectBibliography::pendingRevealKeyChanged, this, [this] {
        if (m_bibliography && m_bibliography->pendingRevealKey())
            reveal();
    });
    // Has to follow setModel(), which creates the selection model connected here.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ReferencesPanel::takeSelectionFromView);
    // The plus button of a row inside a larger selection cites the shown part of that selection;
    // on another row it cites that row alone.
    connect(m_delegate, &ReferenceRowDelegate::insertClicked, this,
            [this](const QString &key) { insertCitations(rowKeys(key)); });
    // The position is in viewport coordinates, which both indexAt() and the mapping to the screen
    // rely on. A click below the last row opens no menu.
    connect(m_list, &QListView::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = m_list->indexAt(at);
        if (index.isValid())
            showRowMenu(index.data(ReferenceListModel::KeyRole).toString(), m_list->viewport()->mapToGlobal(at));
    });
    connect(m_cleanUp, &QToolButton::clicked, this, &ReferencesPanel::confirmCleanUp);
    connect(m_trash, &QToolButton::clicked, this, &ReferencesPanel::confirmDelete);
    connect(m_insert, &QPushButton::clicked, this, [this] {
        insertCitations(ReferenceListRules::selectedInListOrder(m_entries->entries(), m_selected));
    });

    // Comes last because it uses the list, the pages and the bottom bar, which must exist by now.
    refreshList();
}

const QList<BibEntry> &ReferencesPanel::shownEntries() const { return m_entries->entries(); }

bool ReferencesPanel::showsEmptyState() const { return m_pages->currentIndex() == 1; }
// isHidden() tells whether the button itself was switched off, so the answer holds even while the
// panel is not on screen; the page has to be checked separately.
bool ReferencesPanel::showsCleanUp() const { return !showsEmptyState() && !m_cleanUp->isHidden(); }
bool ReferencesPanel::showsSelectionButtons() const { return !showsEmptyState() && !m_insert->isHidden(); }
QString ReferencesPanel::insertButtonTitle() const { return m_insert->text(); }
QString ReferencesPanel::statusText() const { return m_status->text(); }

// Rebuilds the rows from the bibliography and the search text. Keys the search hides stay in
// m_selected and are marked again once a later search shows them.
void ReferencesPanel::refreshList()
{
    if (!m_bibliography)
        return;
    const QList<BibEntry> &all = m_bibliography->entries();
    // Chosen by all entries, not the filtered ones: a search without a match in 40 entries shows
    // an empty list with "0 of 40 entries", not the hint for an empty bibliography.
    m_pages->setCurrentIndex(all.isEmpty() ? 1 : 0);
    // A selection change during the reset is not the writer's and must not overwrite m_selected.
    m_syncingSelection = true;
    m_entries->setEntries(ReferenceListRules::filtered(all, m_search->text()), m_bibliography->duplicateCounts(),
                          m_bibliography->similarKeys());
    m_syncingSelection = false;
    applySelectionToView();
    refreshBottomBar();
}

void ReferencesPanel::refreshBottomBar()
{
    if (!m_bibliography)
        return;
    const QMap<QString, int> &duplicates = m_bibliography->duplicateCounts();
    m_status->setText(ReferenceListRules::statusText(m_entries->rowCount(), m_bibliography->entries().size(),
                                                     m_selected.size(), duplicates, m_bibliography->similarKeys()));
    m_cleanUp->setText(ReferenceListRules::cleanUpButtonTitle(duplicates.size()));
    // Clean-up and the selection buttons take turns: the first shows only with nothing selected
    // and at least one repeated key, the others only with a selection.
    m_cleanUp->setVisible(m_selected.isEmpty() && !duplicates.isEmpty());
    m_trash->setVisible(!m_selected.isEmpty());
    m_insert->setVisible(!m_selected.isEmpty());
    m_insert->setText(ReferenceListRules::insertButtonTitle(m_selected.size()));
}

// Stores the keys before touching the view, since applySelectionToView() reads them from
// m_selected. The bottom bar is refreshed by hand because the view's own signal is ignored
// meanwhile.
void ReferencesPanel::setSelectedKeys(const QSet<QString> &keys)
{
    m_selected = keys;
    applySelectionToView();
    refreshBottomBar();
}

void ReferencesPanel::applySelectionToView()
{
    // Without the flag the signal would reach takeSelectionFromView(), which sees only shown rows
    // and could drop the hidden keys from m_selected.
    m_syncingSelection = true;
    QItemSelection selection;
    for (int row = 0; row < m_entries->rowCount(); ++row) {
        if (m_selected.contains(m_entries->entries()[row].key)) {
            const QModelIndex index = m_entries->index(row);
            selection.select(index, index);
        }
    }
    // One call with the finished selection replaces the old one, so the view passes through no
    // half-selected states.
    m_list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncingSelection = false;
}

// Turns a change made in the list into m_selected; changes made by the panel itself return at
// once.
void ReferencesPanel::takeSelectionFromView()
{
    if (m_syncingSelection)
        return;
    QSet<QString> visible;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        visible.insert(index.data(ReferenceListModel::KeyRole).toString());
    // A plain click selects just what was clicked; with Ctrl or Shift the
    // selected entries the search hides stay selected.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Keeps what was selected but is not shown. With a, b and the hidden h selected,
        // Ctrl-clicking c gives a, b, c and h; Ctrl-clicking a away instead gives b and h, because
        // a is a shown key and so is taken from the view alone.
        QSet<QString> hidden = m_selected;
        for (const BibEntry &entry : m_entries->entries())
            hidden.remove(entry.key);
        m_selected = visible | hidden;
    } else {
        m_selected = visible;
    }
    refreshBottomBar();
}

QStringList ReferencesPanel::rowKeys(const QString &key) const
{
    return ReferenceListRules::rowKeys(key, m_entries->entries(), m_selected);
}

// Passes the keys on together with the id of the current document, or with no id when no document
// is current. An empty list of keys does nothing.
void ReferencesPanel::insertCitations(const QStringList &keys)
{
    if (keys.isEmpty() || !m_model)
        return;
    const auto document = m_model->currentDocumentItem();
    CitationInsertion::post(m_model.data(), keys, document ? std::optional<QUuid>(document->id) : std::nullopt);
}

void ReferencesPanel::copyCitations(const QStringList &keys)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(CitationInsertion::markdownCitation(keys));
}

void ReferencesPanel::showRowMenu(const QString &key, const QPoint &globalPosition)
{
    // Worked out once before the menu opens and copied into the actions, so each acts on just the
    // keys its title counted.
    const QStringList keys = rowKeys(key);
    QMenu menu(this);
    menu.addAction(ReferenceListRules::insertMenuTitle(keys.size()), this, [this, keys] { insertCitations(keys); });
    menu.addAction(ReferenceListRules::copyMenuTitle(keys.size()), this, [this, keys] { copyCitations(keys); });
    menu.addSeparator();
    menu.addAction(ReferenceListRules::deleteMenuTitle(keys.size()), this, [this, keys] {
        // confirmDelete() works on m_selected, so the row's keys become the selection first. This
        // also drops selected keys the search hides, and the list shows what the question is
        // about. After a refusal this selection remains.
        setSelectedKeys(QSet<QString>(keys.cbegin(), keys.cend()));
        confirmDelete();
    });
    menu.exec(globalPosition);
}

// Deletes the entries of all selected keys once the question is answered with yes. The count in
// the question and the deletion both come from m_selected, so they include selected entries the
// search hides.
void ReferencesPanel::confirmDelete()
{
    if (m_selected.isEmpty() || !m_bibliography || !confirm)
        return;
    const qsizetype count = m_selected.size();
    if (!confirm(ReferenceListRules::deleteConfirmationTitle(count),
                 tr("The BibTeX source is removed from the project's .bib file. Documents citing these "
                                "keys keep the raw @key text."),
                 ReferenceListRules::deleteActionTitle(count)))
        return;
    m_bibliography->deleteEntries(m_selected);
    // The deleted keys must not linger in the set, or the bottom bar would go on counting them.
    setSelectedKeys({});
}

// Doesn't depend on the selection: the bibliography itself finds the repeated keys.
void ReferencesPanel::confirmCleanUp()
{
    if (!m_bibliography || !confirm)
        return;
    if (confirm(tr("Remove repeated BibTeX entries?"),
                tr("For every key that appears more than once, the FIRST entry is kept (the one citations "
                               "already resolve to) and the repeats are removed. Entries flagged as “similar” (same "
                               "title under different keys) are left alone."),
                tr("Clean Up Duplicates")))
        m_bibliography->removeDuplicateEntries();
}

// Starts from the panel's palette, not from the button's, which already carries the colours set
// here the last time.
void ReferencesPanel::styleProminentButton()
{
    // Filled with the accent colour, as the one main action of the bar.
    QPalette prominent = palette();
    prominent.setColor(QPalette::Button, PanelStyle::accent(palette()));
    prominent.setColor(QPalette::ButtonText, palette().color(QPalette::HighlightedText));
    m_insert->setPalette(prominent);
}

// The button's colours are a copy, so they are derived again whenever the palette changes. This
// sets the palette of the button only and therefore doesn't bring the panel back here.
void ReferencesPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        styleProminentButton();
}

bool ReferencesPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The list answers the Delete key (and Backspace) when entries are selected.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // With nothing selected the key goes on to the list as usual; otherwise it is consumed,
        // even if the writer then refuses the deletion.
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) && !m_selected.isEmpty()) {
            confirmDelete();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReferencesPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Covers a key that was set before the panel existed to hear the signal. Only the first
    // showing needs this, as later keys arrive through pendingRevealKeyChanged.
    if (!m_revealedOnShow) {
        m_revealedOnShow = true;
        reveal();
    }
}

// Selects and scrolls to the entry the bibliography wants shown, replacing the earlier selection.
void ReferencesPanel::reveal()
{
    if (!m_bibliography)
        return;
    const std::optional<QString> key = m_bibliography->pendingRevealKey();
    if (!key)
        return;
    // An entry filtered out by the search would have no row to scroll to.
    m_search->clear();
    setSelectedKeys({*key});
    QPointer<ReferencesPanel> self(this);
    const QString wanted = *key;
    // The row is looked up only when the timer fires, since the list may have been refilled by
    // then. If the key has no row, nothing scrolls, but the request is still cleared.
    QTimer::singleShot(revealDelayMilliseconds, this, [self, wanted] {
        if (!self || !self->m_bibliography)
            return;
        const int row = self->m_entries->rowOfKey(wanted);
        if (row >= 0)
            self->m_list->scrollTo(self->m_entries->index(row), QAbstractItemView::PositionAtCenter);
        // Another key may have been requested during the delay; it is kept for its own reveal, and
        // only the one handled here is cleared.
        if (self->m_bibliography->pendingRevealKey() == wanted)
            self->m_bibliography->setPendingRevealKey(std::nullopt);
    });
}

} // namespace velto
