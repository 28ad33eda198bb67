/*
 * Lists one document's snapshots above a detail area and runs the actions on them through a
 * DocumentSnapshots store. The selection is kept as an id, not as a row, so it survives refilling
 * the list. reload() fetches the list, loadSelected() reads the chosen text and, in Compare, works
 * out the diff, and showDetail() only turns the resulting state into pages and button states.
 * m_filling mutes the list's own signals while code changes its rows, and m_generation tells a
 * late comparison that it has been overtaken.
 */
#include "app/window/inspectors/SnapshotsInspectorPane.h"

#include "app/editor/rules/EditorPreferences.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/model/snapshots/DocumentSnapshots.h"
#include "app/panels/PanelWidgets.h"
#include "app/review/ReviewSheetParts.h"
#include "app/window/inspectors/InspectorDiffList.h"
#include "app/window/inspectors/InspectorHistoryParts.h"
#include "app/window/inspectors/InspectorWindowParts.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velto {

namespace {

// Column 0 of each row carries the snapshot's id under this role; it is the one link from a row
// back to m_snapshots, so fillList() must set it for every row.
constexpr int snapshotIDRole = Qt::UserRole + 1;

} // namespace

SnapshotsInspectorPane::SnapshotsInspectorPane(ProjectModel &model, const QUuid &docID, QWidget *parent)
    : QWidget(parent), m_model(model), m_docID(docID)
{
    confirm = InspectorPrompts::confirmOver(this);
    askText = InspectorPrompts::askTextOver(this);
    using namespace InspectorHistoryParts;
    auto *column = tightColumn(this);

    auto *controls = new QWidget(this);
    auto *rows = new QVBoxLayout(controls);
    rows->setContentsMargins(10, 8, 10, 8);
    rows->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(headline(tr("Snapshots"), controls));
    top->addStretch(1);
    m_take = symbolButton(QStringLiteral("plus"), tr("Take a snapshot of the text as it is now (Alt+S)"),
                          controls);
    m_delete = symbolButton(QStringLiteral("minus"), tr("Delete the selected snapshot"), controls);
    top->addWidget(m_take);
    top->addWidget(m_delete);
    rows->addLayout(top);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(6);
    m_compare = smallButton(tr("Compare"),
                            tr("Show what changed between the selected snapshot and the current text"),
                            controls);
    m_compare->setCheckable(true);
    actions->addWidget(m_compare);
    m_more = InspectorHistoryParts::moreButton(tr("More \u2014 rename, review as tracked changes, the full Snapshots window"),
                        controls);
    auto *menu = new QMenu(m_more);
    QAction *renameAction = menu->addAction(tr("Rename\u2026"), this, [this] {
        if (const auto snapshot = selected())
            rename(*snapshot);
    });
    QAction *reviewAction = menu->addAction(tr("Review as Tracked Changes\u2026"), this, [this] {
        if (const auto snapshot = selected())
            review(*snapshot);
    });
    menu->addSeparator();
    menu->addAction(tr("Open Snapshots Window\u2026"), this, &SnapshotsInspectorPane::openSnapshotsWindow);
    // The enabled states are worked out as the menu opens, since a change of selection does not
    // touch these two actions.
    connect(menu, &QMenu::aboutToShow, this, [this, renameAction, reviewAction] {
        renameAction->setEnabled(selected().has_value());
        reviewAction->setEnabled(selected().has_value());
    });
    m_more->setMenu(menu);
    actions->addWidget(m_more);
    actions->addStretch(1);
    m_rollBack = smallButton(tr("Roll Back"),
                             tr("Replace the text with the selected snapshot (the current text is "
                                            "snapshotted first)"),
                             controls);
    actions->addWidget(m_rollBack);
    rows->addLayout(actions);
    column->addWidget(controls);
    column->addWidget(new Divider(this));

    auto *split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    m_listArea = new QStackedWidget(split);
    m_listArea->setMinimumHeight(90);
    const EmptyState empty = emptyState(QStringLiteral("camera.on.rectangle"), m_listArea);
    empty.line->setText(tr("No snapshots yet"));
    empty.caption->setText(tr("Click + before a big revision; rolling back is one click from here."));
    m_empty = empty.widget;
    m_listArea->addWidget(m_empty);
    m_list = twoColumnList(tr("Date"), tr("Title"), m_listArea);
    m_listArea->addWidget(m_list);
    m_detail = new QStackedWidget(split);
    m_detail->setMinimumHeight(120);
    m_detail->setAutoFillBackground(true);
    m_detail->setBackgroundRole(QPalette::Base);
    m_message = detailMessage(m_detail);
    m_detail->addWidget(m_message);
    m_diff = new InspectorDiffList(identicalText(), m_detail);
    m_detail->addWidget(m_diff);
    m_textView = new QPlainTextEdit(m_detail);
    m_textView->setReadOnly(true);
    m_textView->setFrameShape(QFrame::NoFrame);
    QFont text = m_textView->font();
    EditorPreferences::setEditorSize(text, 12);
    m_textView->setFont(text);
    m_textView->document()->setDocumentMargin(10);
    m_detail->addWidget(m_textView);
    split->addWidget(m_listArea);
    split->addWidget(m_detail);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({180, 300});
    column->addWidget(split, 1);

    connect(m_take, &QToolButton::clicked, this, &SnapshotsInspectorPane::takeSnapshot);
    connect(m_delete, &QToolButton::clicked, this, [this] {
        if (const auto snapshot = selected())
            askToDelete(*snapshot);
    });
    // Listens to clicked, not toggled: showDetail() calls setChecked() on this button, and with
    // toggled that would come back here as a request from the user.
    connect(m_compare, &QPushButton::clicked, this, [this](bool on) { setCompare(on); });
    connect(m_rollBack, &QPushButton::clicked, this, [this] {
        if (const auto snapshot = selected())
            askToRollBack(*snapshot);
    });
    // Runs when the user moves through the list. The row is already current, so this sets
    // m_selection and loads directly instead of going through select(), which would walk the rows
    // to make it current again.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (m_filling)
            return;
        const std::optional<QUuid> id =
            current ? std::optional(current->data(0, snapshotIDRole).toUuid()) : std::nullopt;
        if (id != m_selection) {
            m_selection = id;
            loadSelected();
        }
    });
    // A double-click renames the row under the pointer, found by its id; a row whose id is no
    // longer in m_snapshots does nothing.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *row) {
        const QUuid id = row->data(0, snapshotIDRole).toUuid();
        for (const Snapshot &snapshot : std::as_const(m_snapshots))
            if (snapshot.id == id)
                return rename(snapshot);
    });
    connect(m_list, &QTreeWidget::customContextMenuRequested, this, &SnapshotsInspectorPane::showContextMenu);
    // Changes made through the store elsewhere, such as in another view, arrive by this signal;
    // reload() keeps the selection if it still exists.
    if (DocumentSnapshots *snapshots = store())
        connect(snapshots, &DocumentSnapshots::changed, this, &SnapshotsInspectorPane::reload);

    // The newest snapshot is selected when the pane comes up.
    reload();
    select(m_snapshots.isEmpty() ? std::nullopt : std::optional(m_snapshots.first().id));
}

// Prefers the store found for the model and otherwise creates one, once, as a child of this pane.
// The lookup is repeated on each call, so callers should ask here and not hold on to the pointer.
DocumentSnapshots *SnapshotsInspectorPane::store()
{
    if (DocumentSnapshots *shared = InspectorWindowParts::find<DocumentSnapshots>(m_model))
        return shared;
    if (!m_ownStore)
        m_ownStore = new DocumentSnapshots(m_model, this);
    return m_ownStore;
}

// Returns a copy, looked up by id each time. An id that is set but missing from m_snapshots counts
// as no selection, which is how reload() notices a deleted snapshot.
std::optional<Snapshot> SnapshotsInspectorPane::selected() const
{
    if (!m_selection)
        return std::nullopt;
    for (const Snapshot &snapshot : m_snapshots)
        if (snapshot.id == *m_selection)
            return snapshot;
    return std::nullopt;
}

// The setting lives in the preferences and not in the pane, so the toggle's checked state is only
// a picture of it, refreshed by showDetail().
bool SnapshotsInspectorPane::compare() const { return m_model.preferences().boolValue(compareKey, false); }

void SnapshotsInspectorPane::setCompare(bool on)
{
    if (on != compare())
        m_model.preferences().setBool(compareKey, on);
    // Loads even when the setting did not change. A diff is made only while Compare is on, so
    // turning it on has to start one; turning it off raises the generation and so drops a
    // comparison still running.
    loadSelected();
}

void SnapshotsInspectorPane::select(const std::optional<QUuid> &id)
{
    // The same id is skipped only if a row is current as well; without one, the rows are walked
    // again so that list and selection agree.
    if (id == m_selection && (!id || m_list->currentItem()))
        return;
    m_selection = id;
    // Clearing and setting the current row both emit currentItemChanged. Unmuted, the first would
    // reset m_selection to nothing and the second would load the text, ahead of the single load
    // below.
    m_filling = true;
    m_list->setCurrentItem(nullptr);
    for (int i = 0; id && i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->data(0, snapshotIDRole).toUuid() == *id)
            m_list->setCurrentItem(m_list->topLevelItem(i));
    m_filling = false;
    loadSelected();
}

void SnapshotsInspectorPane::reload()
{
    DocumentSnapshots *snapshots = store();
    m_snapshots = snapshots ? snapshots->snapshots(m_docID) : QList<Snapshot>{};
    // Kept means the selected id is in the new list. If C is selected among A, B and C and a new
    // snapshot D arrives, C stays selected and its text and diff are not read again, only shown; a
    // comparison under way also goes on. If C has been deleted, the selection is dropped and
    // loadSelected() empties the detail.
    const bool kept = m_selection && selected().has_value();
    if (!kept)
        m_selection.reset();
    fillList();
    if (!kept)
        loadSelected();
    else
        showDetail();
}

void SnapshotsInspectorPane::fillList()
{
    // clear() and setCurrentItem() emit currentItemChanged, which would otherwise overwrite the
    // very m_selection that the loop uses to find the row to mark.
    m_filling = true;
    m_list->clear();
    for (const Snapshot &snapshot : std::as_const(m_snapshots)) {
        auto *row = new QTreeWidgetItem(m_list);
        row->setData(0, snapshotIDRole, snapshot.id);
        row->setText(0, ReviewSheetParts::rowDate(snapshot.date));
        row->setText(1, snapshot.label.isEmpty() ? tr("Untitled") : ShownNames::snapshotLabel(snapshot.label));
        if (snapshot.label.isEmpty())
            row->setForeground(1, PanelStyle::secondary(palette()));
        if (m_selection && snapshot.id == *m_selection)
            m_list->setCurrentItem(row);
    }
    m_filling = false;
    m_listArea->setCurrentWidget(m_snapshots.isEmpty() ? m_empty : static_cast<QWidget *>(m_list));
}

void SnapshotsInspectorPane::loadSelected()
{
    // Raised before anything else, on every path, so that a comparison started for an earlier
    // selection or setting can no longer deliver its result.
    const quint64 generation = ++m_generation;
    m_comparing = false;
    const std::optional<Snapshot> snapshot = selected();
    DocumentSnapshots *snapshots = store();
    const std::optional<QString> text = snapshot && snapshots ? snapshots->snapshotText(*snapshot, m_docID) : std::nullopt;
    m_text = text.value_or(QString());
    // Tells a snapshot whose text is empty from one whose text could not be read; m_text is an
    // empty string in both cases, and showDetail() compares only the first.
    m_textRead = text.has_value();
    m_diff->setDiff({});
    if (!text || !compare()) {
        showDetail();
        return;
    }
    // The current text is taken once, at load time. Later typing does not alter the diff until
    // something loads the selection again.
    const QString current = m_model.documentText(m_docID);
    if (!InspectorDiffList::comparesOffMainThread(*text, current)) {
        m_diff->setDiff(InspectorDiffList::compare(*text, current));
        showDetail();
        return;
    }
    // A long text is compared on the thread pool; the answer counts only
    // while the same snapshot is selected and compared.
    m_comparing = true;
    // Shows the "Comparing…" message at once, which depends on m_comparing having been set just
    // before.
    showDetail();
    QPointer<SnapshotsInspectorPane> self(this);
    const QString earlier = *text;
    const QUuid id = snapshot->id;
    // The worker gets copies of both texts and touches nothing of the pane. The answer is queued
    // to the application object, which lives on the main thread, and not to the pane, which may be
    // gone by then.
    BackgroundWork::start([self, generation, earlier, current, id] {
        QList<DiffLine> diff = InspectorDiffList::compare(earlier, current);
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, diff, id] {
                // Checked on the main thread, where the pane cannot vanish between test and use.
                // If A is loaded as generation 5 and B is then selected as 6, A's answer still
                // carries 5 and is dropped. It leaves m_comparing alone, because that flag now
                // belongs to the newer load.
                if (!self || generation != self->m_generation || self->m_selection != id || !self->compare())
                    return;
                self->m_comparing = false;
                self->m_diff->setDiff(diff);
                self->showDetail();
            },
            Qt::QueuedConnection);
    });
}

// Changes no loaded text and starts no work, so it can be called at any time to bring buttons and
// pages in line with the state.
void SnapshotsInspectorPane::showDetail()
{
    const bool chosen = selected().has_value();
    m_delete->setEnabled(chosen);
    m_compare->setEnabled(chosen);
    m_rollBack->setEnabled(chosen);
    m_compare->setChecked(compare());
    if (!chosen) {
        m_message->setText(m_snapshots.isEmpty() ? QString() : tr("Select a snapshot to see its text."));
        m_detail->setCurrentWidget(m_message);
    } else if (compare() && m_textRead) {
        if (m_comparing) {
            m_message->setText(tr("Comparing\u2026"));
            m_detail->setCurrentWidget(m_message);
        } else {
            m_detail->setCurrentWidget(m_diff);
        }
    } else if (compare()) {
        // Compare is on but the text could not be read: a blank page, not a diff against nothing
        // that would show the whole document as changed.
        m_diff->setDiff({});
        m_message->setText(QString());
        m_detail->setCurrentWidget(m_message);
    } else {
        // An empty text puts a single space in the view, so detailText() returns " " here and not
        // an empty string.
        m_textView->setPlainText(m_text.isEmpty() ? QStringLiteral(" ") : m_text);
        m_detail->setCurrentWidget(m_textView);
    }
}

void SnapshotsInspectorPane::takeSnapshot()
{
    if (DocumentSnapshots *snapshots = store())
        snapshots->takeSnapshot(m_docID, QString());
    // The list must be fetched before selecting, since the new snapshot's id is known only from
    // there. It relies on the store listing the newest first.
    reload();
    select(m_snapshots.isEmpty() ? std::nullopt : std::optional(m_snapshots.first().id));
}

void SnapshotsInspectorPane::askToDelete(const Snapshot &snapshot)
{
    // Selected before the question, so that the pane shows the snapshot the question is about,
    // even when it came from the context menu.
    select(snapshot.id);
    // Without a confirm function the answer counts as no, so nothing is deleted unasked.
    if (!confirm || !confirm(tr("Delete this snapshot?"),
                             tr("The snapshot is removed from the project. The document itself isn't "
                                            "changed."),
                             tr("Delete"), true))
        return;
    if (DocumentSnapshots *snapshots = store())
        snapshots->deleteSnapshot(snapshot, m_docID);
    // Dropping the selection makes reload() take its "not kept" path, which clears the text and
    // diff; no neighbouring row is selected in its place.
    m_selection.reset();
    reload();
}

void SnapshotsInspectorPane::askToRollBack(const Snapshot &snapshot)
{
    select(snapshot.id);
    if (!confirm || !confirm(tr("Roll back to this snapshot?"),
                             tr("The document's text is replaced by the snapshot's. The current text is kept as a "
                                "snapshot first (“Before restore\u201D), and %1 works too.")
                                 .arg(MenuPaths::path({"Edit", "Undo"})),
                             tr("Roll Back"), false))
        return;
    // The store snapshots the current text as "Before restore" first.
    if (DocumentSnapshots *snapshots = store())
        snapshots->restoreSnapshot(snapshot, m_docID);
    // Brings in the snapshot just made of the replaced text; the selection stays on the one rolled
    // back to.
    reload();
    // Needed on top of reload(), which only shows a kept selection again: the document's text is
    // now a different one, so a diff made before the roll back is out of date.
    loadSelected();
}

void SnapshotsInspectorPane::rename(const Snapshot &snapshot)
{
    const std::optional<QString> label =
        askText ? askText(tr("Rename Snapshot"), tr("Title"), ShownNames::snapshotLabel(snapshot.label),
                          tr("Rename"))
                : std::nullopt;
    // No value means the prompt was cancelled or there is none. An empty string is a value and is
    // passed on as the new title; fillList() lists such a snapshot as "Untitled".
    if (!label)
        return;
    if (DocumentSnapshots *snapshots = store())
        snapshots->relabelSnapshot(snapshot.id, *label, m_docID);
    reload();
}

// Asks nothing and does not select the snapshot; the list here is refreshed only through the
// store's changed signal.
void SnapshotsInspectorPane::review(const Snapshot &snapshot)
{
    if (DocumentSnapshots *snapshots = store())
        snapshots->restoreSnapshotForReview(snapshot, m_docID);
}

void SnapshotsInspectorPane::openSnapshotsWindow()
{
    // The document is set before the sheet is presented, so the window's state already names it
    // when the sheet comes up.
    ProjectReview::of(m_model).windowState().setSnapshotsDocID(m_docID);
    m_model.sheets().present(ProjectSheet::Snapshots);
}

void SnapshotsInspectorPane::showContextMenu(const QPoint &at)
{
    // The position is in viewport coordinates, as itemAt() expects, and is mapped back through the
    // viewport below. A click under the last row finds no item and opens no menu.
    QTreeWidgetItem *row = m_list->itemAt(at);
    if (!row)
        return;
    const QUuid id = row->data(0, snapshotIDRole).toUuid();
    std::optional<Snapshot> snapshot;
    for (const Snapshot &candidate : std::as_const(m_snapshots))
        if (candidate.id == id)
            snapshot = candidate;
    if (!snapshot)
        return;
    QMenu menu(this);
    // Each action holds its own copy, which stays valid when a reload replaces m_snapshots while
    // the menu is open or the action runs.
    const Snapshot chosen = *snapshot;
    menu.addAction(tr("Rename\u2026"), this, [this, chosen] { rename(chosen); });
    menu.addAction(tr("Roll Back\u2026"), this, [this, chosen] { askToRollBack(chosen); });
    menu.addAction(tr("Review as Tracked Changes\u2026"), this, [this, chosen] { review(chosen); });
    menu.addSeparator();
    menu.addAction(tr("Delete\u2026"), this, [this, chosen] { askToDelete(chosen); });
    menu.exec(m_list->viewport()->mapToGlobal(at));
}

bool SnapshotsInspectorPane::showsEmptyState() const { return m_listArea->currentWidget() == m_empty; }

// Reads back the page that is showing, not the stored state: the message, the text, the "matches"
// sentence, or the diff's lines joined by line breaks without any mark of added or removed.
QString SnapshotsInspectorPane::detailText() const
{
    if (m_detail->currentWidget() == m_message)
        return m_message->text();
    if (m_detail->currentWidget() == m_textView)
        return m_textView->toPlainText();
    if (m_diff->showsIdentical())
        return m_diff->identicalText();
    QStringList lines;
    for (const DiffLine &line : m_diff->diff())
        lines.append(line.text);
    return lines.join(u'\n');
}

} // namespace velto
