/*
 * Runs the dialog that lists a document's snapshots, local and on the server, and shows how the
 * selected one differs from the current text or from another snapshot. A local and a server
 * selection exclude each other, and the code that sets one clears the other. A selection leads to
 * compare, which works on a background thread, then to showComparison, which picks the page on the
 * right and ends in updateBar. A generation number lets late comparisons be told from the latest
 * one. Actions that change snapshots go through the store and then call reload, which reads the
 * list again and drops selections that are gone.
 */
#include "app/review/SnapshotsView.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "app/model/snapshots/DocumentSnapshots.h"
#include "app/panels/PanelWidgets.h"
#include "app/review/DiffLineList.h"
#include "app/review/ReviewSheetParts.h"
#include "app/review/SheetRowDelegate.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// Starting at 1 keeps 0, which toInt gives for an item with no kind set, from matching any row
// kind.
enum SnapshotRowKind { localRow = 1, cloudHeaderRow, cloudRow, loadingRow, emptyRow };
// These two roles lie below the ones SheetRowDelegate stores on the same items, which begin at
// Qt::UserRole + 20, so neither overwrites the other.
constexpr int snapshotRowKindRole = Qt::UserRole;
constexpr int snapshotRowIndexRole = Qt::UserRole + 1;

QPushButton *barButton(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    // Push buttons in a dialog are auto-default unless told otherwise, and the focused one would
    // then take Return. With that off, the default is the one updateBar sets.
    button->setAutoDefault(false);
    return button;
}

} // namespace

SnapshotsView::SnapshotsView(ProjectModel &model, DocumentSnapshots &snapshots, const QUuid &documentID,
                             Preferences &prefs, QWidget *parent)
    : QDialog(parent), m_model(model), m_store(&snapshots), m_document(documentID), m_prefs(prefs)
{
    // rename asks for the label through this member and not through the dialog directly.
    // Cancelling gives no value, which differs from accepting an empty label: that one is passed
    // on to the store. The text is read before the dialog is deleted.
    askLabel = [this](const QString &current) -> std::optional<QString> {
        QInputDialog *alert = renameAlert(current);
        const bool renamed = alert->exec() == QDialog::Accepted;
        const QString label = alert->textValue();
        delete alert;
        return renamed ? std::optional(label) : std::nullopt;
    };
    setWindowTitle(tr("Snapshots"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(760, 480);
    resize(900, 580);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(6);
    m_title = ReviewSheetParts::heading(QString(), this);
    header->addWidget(m_title);
    header->addStretch(1);
    m_label = new QLineEdit(this);
    m_label->setPlaceholderText(tr("Label (optional)"));
    m_label->setFixedWidth(190);
    header->addWidget(m_label);
    auto *take = barButton(tr("Take Snapshot"), this);
    header->addWidget(take);
    column->addLayout(header);
    column->addWidget(new Divider(this));
    connect(take, &QPushButton::clicked, this, &SnapshotsView::takeSnapshot);
    // Return in the label field takes a snapshot, and only that (the sheet's
    // default button, Restore…, must not act on it too).
    m_label->installEventFilter(this);

    auto *split = new QSplitter(Qt::Horizontal, this);
    auto *left = new QWidget(split);
    auto *leftColumn = tightColumn(left);
    m_list = new QListWidget(left);
    m_list->setMinimumWidth(240);
    m_list->setAlternatingRowColors(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setItemDelegate(new SheetRowDelegate(m_list));
    leftColumn->addWidget(m_list);
    m_emptyState = ReviewSheetParts::emptyState(
        QStringLiteral("camera.on.rectangle"), 26, tr("No snapshots yet."),
        tr("Take one before a big revision \u2014 restoring and comparing are always one click from here."),
        240, left);
    leftColumn->addWidget(m_emptyState);
    m_pane = new QStackedWidget(split);
    m_pane->setMinimumWidth(380);
    m_placeholder = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::body, m_pane);
    m_placeholder->setAlignment(Qt::AlignCenter);
    // The order in which pages are added matters: the placeholder is page 0, the progress page is
    // 1 and the lines are 2. showComparison and placeholderText find the progress page by its
    // number, so a page added before it would break both.
    m_pane->addWidget(m_placeholder);
    auto *progress = new QProgressBar(m_pane);
    // An empty range makes the bar a busy indicator, as the time a server read takes isn't known.
    progress->setRange(0, 0);
    progress->setMaximumWidth(120);
    progress->setTextVisible(false);
    auto *progressPage = new QWidget(m_pane);
    auto *progressColumn = new QVBoxLayout(progressPage);
    progressColumn->addStretch(1);
    progressColumn->addWidget(progress, 0, Qt::AlignHCenter);
    progressColumn->addStretch(1);
    m_pane->addWidget(progressPage);
    m_lines = new DiffLineList(DiffLineList::Look{.dimRemovedText = true}, m_pane);
    m_pane->addWidget(m_lines);
    split->addWidget(left);
    split->addWidget(m_pane);
    split->setSizes({280, 620});
    split->setChildrenCollapsible(false);
    column->addWidget(split, 1);
    column->addWidget(new Divider(this));

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(12, 12, 12, 12);
    bar->setSpacing(10);
    m_added = new ToneLabel(PanelStyle::Tone::green, PanelStyle::TextStyle::callout, this);
    m_removed = new ToneLabel(PanelStyle::Tone::red, PanelStyle::TextStyle::callout, this);
    for (ToneLabel *count : {m_added, m_removed}) {
        count->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::callout));
        bar->addWidget(count);
    }
    m_changesOnly = new QCheckBox(tr("Changes only"), this);
    m_sideBySide = new QCheckBox(tr("Side by side"), this);
    bar->addWidget(m_changesOnly);
    bar->addWidget(m_sideBySide);
    m_compare = new QToolButton(this);
    m_compare->setPopupMode(QToolButton::InstantPopup);
    m_compare->setToolTip(tr("Compare the selected snapshot against the current text or another snapshot"));
    m_compare->setMenu(new QMenu(m_compare));
    // The menu is filled each time it opens, so it follows the current snapshots and selection.
    // The selected snapshot is left out, since comparing it with itself would show no change, and
    // the separator appears only when another snapshot follows. compareMenuItems lists the same
    // entries and has to be kept in step.
    connect(m_compare->menu(), &QMenu::aboutToShow, this, [this] {
        QMenu *menu = m_compare->menu();
        menu->clear();
        menu->addAction(tr("Current text"), this, [this] { setCompareWith(std::nullopt); });
        bool divided = false;
        for (const Snapshot &snapshot : std::as_const(m_snapshots)) {
            if (m_selected && snapshot == *m_selected)
                continue;
            if (!divided) {
                menu->addSeparator();
                divided = true;
            }
            // The action holds a copy of the snapshot, so it doesn't depend on a place in
            // m_snapshots, which reload replaces.
            menu->addAction(nameOf(snapshot), this, [this, snapshot] { setCompareWith(snapshot); });
        }
    });
    bar->addWidget(m_compare);
    m_versusCurrent = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, this);
    m_versusCurrent->setText(tr("vs current text"));
    bar->addWidget(m_versusCurrent);
    m_placeholder->setWordWrap(true);
    auto *hint = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, this);
    hint->setObjectName(QStringLiteral("snapshotsHint"));
    hint->setText(tr("Select a snapshot to compare it with the current text."));
    bar->addWidget(hint);
    bar->addStretch(1);
    m_delete = barButton(tr("Delete"), this);
    m_keepCopy = barButton(tr("Keep a Local Copy"), this);
    m_keepCopy->setToolTip(
        tr("Copy this snapshot into the project on this computer (it keeps its id, so it lists once)"));
    m_review = barButton(tr("Review as Changes\u2026"), this);
    m_review->setToolTip(tr("Bring this snapshot in as tracked changes to accept or reject each difference, "
                                        "instead of replacing the text."));
    m_restore = barButton(tr("Restore\u2026"), this);
    m_done = barButton(tr("Done"), this);
    for (QPushButton *button : {m_delete, m_keepCopy, m_review, m_restore, m_done})
        bar->addWidget(button);
    column->addLayout(bar);

    // The box says "changes only" while the state is "show unchanged", hence the negation here and
    // again in setShowUnchanged.
    connect(m_changesOnly, &QCheckBox::toggled, this, [this](bool on) { setShowUnchanged(!on); });
    connect(m_sideBySide, &QCheckBox::toggled, this, [this](bool on) { setSideBySide(on); });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (m_selected)
            deleteSnapshot(*m_selected);
    });
    connect(m_review, &QPushButton::clicked, this, [this] {
        if (m_selected)
            reviewAsChanges(*m_selected);
        else if (m_cloudSelected)
            reviewCloud(*m_cloudSelected);
    });
    // A server snapshot can be restored only once its text has been read, the same condition under
    // which updateBar enables the button.
    connect(m_restore, &QPushButton::clicked, this, [this] {
        if (m_selected)
            restore(*m_selected);
        else if (m_cloudSelected && m_cloudText)
            restoreCloud(*m_cloudSelected);
    });
    connect(m_keepCopy, &QPushButton::clicked, this, [this] {
        if (m_cloudSelected)
            keepCloudCopy(*m_cloudSelected);
    });
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    // m_filling is set while code rebuilds the list or moves its current row, so only a change
    // made by the user gets past this check. Section titles and the loading row match neither kind
    // and leave the selection alone.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (m_filling || !item)
            return;
        const int kind = item->data(snapshotRowKindRole).toInt();
        const int index = item->data(snapshotRowIndexRole).toInt();
        if (kind == localRow)
            select(m_snapshots.value(index));
        else if (kind == cloudRow && index < m_cloud.size())
            selectCloudSnapshot(m_cloud.at(index));
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, &SnapshotsView::showContextMenu);
    connect(m_lines, &DiffLineList::rollBackRequested, this, &SnapshotsView::rollBack);
    // The toggle handler is already connected, so a stored "on" runs setSideBySide and
    // showComparison from here. That needs the panes and bar above to exist already. reload comes
    // last for the same reason.
    m_sideBySide->setChecked(sideBySide());
    reload();
}

SnapshotsView::~SnapshotsView() = default;

bool SnapshotsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            takeSnapshot();
            // Returning true ends the key press here. Passed on, it could reach the dialog and
            // press the default button as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool SnapshotsView::sideBySide() const { return m_prefs.boolValue(sideBySideKey, false); }

// Rolling back writes to the document, so it makes sense only when the newer side is the
// document's own text. Comparing with another snapshot or showing a server snapshot rules it out.
bool SnapshotsView::canRollBackHunks() const { return m_selected.has_value() && !m_compareWith.has_value(); }

QString SnapshotsView::rowTitle(const QString &label)
{
    return label.isEmpty() ? tr("Snapshot") : ShownNames::snapshotLabel(label);
}

QString SnapshotsView::rowSubtitle(const QDateTime &date, qint64 words)
{
    return ReviewSheetParts::rowDate(date) + QStringLiteral(" \u00B7 ") + tr("%Ln word(s)", nullptr, int(words));
}

QString SnapshotsView::nameOf(const Snapshot &snapshot) const
{
    // An unlabelled snapshot is named by its date here, where rowTitle says "Snapshot", because
    // the compare menu has no second line to show the date on.
    return snapshot.label.isEmpty() ? ReviewSheetParts::rowDate(snapshot.date) : ShownNames::snapshotLabel(snapshot.label);
}

QString SnapshotsView::titleText() const { return m_title->text(); }

QString SnapshotsView::countsText() const { return m_added->text() + u' ' + m_removed->text(); }

QString SnapshotsView::compareMenuTitle() const { return m_compare->text(); }

QStringList SnapshotsView::compareMenuItems() const
{
    QStringList items{tr("Current text")};
    for (const Snapshot &snapshot : m_snapshots)
        if (!m_selected || !(snapshot == *m_selected))
            items.append(nameOf(snapshot));
    return items;
}

QString SnapshotsView::placeholderText() const
{
    if (m_pane->currentWidget() == m_placeholder)
        return m_placeholder->text();
    return m_pane->currentIndex() == 1 ? QStringLiteral("progress") : QString();
}

// Asked relative to the dialog, so the answer is right even before the dialog itself is shown.
bool SnapshotsView::showsEmptyState() const { return m_emptyState->isVisibleTo(this); }

QString SnapshotsView::rowText(int row) const
{
    const QListWidgetItem *item = m_list->item(row);
    return item ? item->text() : QString();
}

int SnapshotsView::currentRow() const
{
    return m_list->currentRow();
}

void SnapshotsView::reload()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_document);
    m_title->setText(tr("Snapshots of \u201C%1\u201D").arg(item ? item->title : QString()));
    m_snapshots = m_store ? m_store->snapshots(m_document) : QList<Snapshot>{};
    // Selections are looked up by value in the fresh list and dropped when no equal snapshot is
    // found. This has to come before fillList, which marks the selected row, and recomputeDiff,
    // which reads its text.
    if (m_selected && !m_snapshots.contains(*m_selected))
        m_selected.reset();
    if (m_compareWith && !m_snapshots.contains(*m_compareWith))
        m_compareWith.reset();
    fillList();
    recomputeDiff();
    // Comes last: it adds to the loading count and fills the list once more, now with the loading
    // row, so the local rows don't wait for the server.
    loadCloudSnapshots();
}

void SnapshotsView::fillList()
{
    // Clearing the list and setting its current item both signal a change of row. Without this
    // flag each would be taken for a click and start a selection in the middle of the rebuild.
    m_filling = true;
    m_list->clear();
    const QColor tint = palette().color(QPalette::Highlight);
    for (qsizetype i = 0; i < m_snapshots.size(); ++i) {
        const Snapshot &snapshot = m_snapshots.at(i);
        auto *row = new QListWidgetItem(m_list);
        SheetRowDelegate::setRow(*row, rowTitle(snapshot.label), rowSubtitle(snapshot.date, snapshot.wordCount));
        row->setData(snapshotRowKindRole, localRow);
        // Rows carry an index into m_snapshots or m_cloud, not the entry itself, so the list must
        // be filled again whenever either of them changes.
        row->setData(snapshotRowIndexRole, int(i));
        if (m_selected && snapshot == *m_selected)
            m_list->setCurrentItem(row);
    }
    // The section appears when there are entries or a load is running. During a later load the
    // known entries stay, with the loading row below them.
    if (!m_cloud.isEmpty() || m_cloudLoading > 0) {
        auto *header = new QListWidgetItem(m_list);
        SheetRowDelegate::setHeader(*header, tr("On Velto Cloud \u2014 taken on the web or another device"));
        header->setData(snapshotRowKindRole, cloudHeaderRow);
        for (qsizetype i = 0; i < m_cloud.size(); ++i) {
            const SnapshotServer::Entry &entry = m_cloud.at(i);
            const std::optional<QDateTime> date = DocumentSnapshots::serverDate(entry.date);
            // A date that can't be parsed is shown as the server sent it.
            const QString when = (date ? ReviewSheetParts::rowDate(*date) : entry.date) + QStringLiteral(" \u00B7 ") +
                                 tr("%Ln word(s)", nullptr, int(entry.wordCount));
            auto *row = new QListWidgetItem(PanelStyle::symbol(QStringLiteral("icloud"), tint, 14), QString(), m_list);
            SheetRowDelegate::setRow(*row, rowTitle(entry.label), when);
            row->setData(snapshotRowKindRole, cloudRow);
            row->setData(snapshotRowIndexRole, int(i));
            // The id and file name together pick out the entry, so the mark survives a fresh list
            // in which its label or word count differs.
            if (m_cloudSelected && entry.id == m_cloudSelected->id && entry.fileName == m_cloudSelected->fileName)
                m_list->setCurrentItem(row);
        }
        if (m_cloudLoading > 0) {
            auto *loading = new QListWidgetItem(m_list);
            SheetRowDelegate::setHeader(*loading, tr("Checking Velto Cloud\u2026"));
            loading->setData(snapshotRowKindRole, loadingRow);
        }
    }
    // Without a selection no row is marked (the list would mark its first).
    if (!m_selected && !m_cloudSelected)
        m_list->setCurrentItem(nullptr);
    // The empty state waits until no load is running; otherwise it would show for a moment before
    // server entries come in.
    const bool empty = m_snapshots.isEmpty() && m_cloud.isEmpty() && m_cloudLoading == 0;
    m_emptyState->setVisible(empty);
    m_list->setVisible(!empty);
    m_filling = false;
}

void SnapshotsView::select(const std::optional<Snapshot> &snapshot)
{
    m_selected = snapshot;
    // Choosing a local snapshot clears the server selection and its text. Passing none clears only
    // the local one.
    if (snapshot) {
        m_cloudSelected.reset();
        m_cloudText.reset();
    }
    // The current row is moved under the flag, so a selection made from code doesn't come back
    // through the list's own handler.
    m_filling = true;
    if (!snapshot) {
        m_list->setCurrentItem(nullptr);
    } else {
        for (int row = 0; row < m_list->count(); ++row) {
            QListWidgetItem *item = m_list->item(row);
            if (item->data(snapshotRowKindRole).toInt() == localRow &&
                m_snapshots.value(item->data(snapshotRowIndexRole).toInt()) == *snapshot)
                m_list->setCurrentItem(item);
        }
    }
    m_filling = false;
    recomputeDiff();
}

void SnapshotsView::setCompareWith(const std::optional<Snapshot> &snapshot)
{
    m_compareWith = snapshot;
    recomputeDiff();
}

void SnapshotsView::setShowUnchanged(bool show)
{
    if (show == m_showUnchanged)
        return;
    m_showUnchanged = show;
    // Setting the box would signal a toggle and call this method again, so its signals are held
    // back until the blocker goes out of scope. The comparison itself stays valid: only the choice
    // of rows changes, so nothing is worked out again.
    const QSignalBlocker quiet(m_changesOnly);
    m_changesOnly->setChecked(!show);
    showComparison();
}

void SnapshotsView::setSideBySide(bool on)
{
    // The preference is the only store of this setting. showComparison reads it back through
    // sideBySide, so it has to be written first.
    m_prefs.setBool(sideBySideKey, on);
    const QSignalBlocker quiet(m_sideBySide);
    m_sideBySide->setChecked(on);
    showComparison();
}

void SnapshotsView::recomputeDiff()
{
    if (m_selected)
        m_cloudSelected.reset(), m_cloudText.reset();
    // No value comes back either when nothing local is selected or when the snapshot's text can't
    // be had; both go on to the code below.
    const std::optional<QString> old = m_selected && m_store ? m_store->snapshotText(*m_selected, m_document)
                                                             : std::nullopt;
    if (old) {
        std::optional<QString> newer =
            m_compareWith && m_store ? m_store->snapshotText(*m_compareWith, m_document) : std::nullopt;
        compare(*old, newer ? *newer : m_model.documentText(m_document), true);
        return;
    }
    // With nothing from the server selected, the old result is dropped, and raising the generation
    // keeps a comparison still running from bringing it back. A server selection keeps its
    // comparison and is only drawn again.
    if (!m_cloudSelected) {
        ++m_comparisonGeneration;
        m_comparing = false;
        m_comparison = SnapshotComparison();
    }
    showComparison();
}

// Both texts go to the worker as its own copies, so later edits don't touch a running comparison.
// If request 4 finishes after request 5 was made, 4 no longer equals the generation and its result
// is thrown away.
void SnapshotsView::compare(const QString &oldText, const QString &newText, bool local)
{
    Q_UNUSED(local);
    // Worked out on a worker; only the answer for the latest request is shown.
    const quint64 generation = ++m_comparisonGeneration;
    m_comparing = true;
    QPointer<SnapshotsView> self(this);
    BackgroundWork::start([self, generation, oldText, newText] {
        auto made = std::make_shared<SnapshotComparison>(oldText, newText);
        // The answer is queued to the application object and not to the dialog, which may be gone
        // by then. The QPointer is looked at only in that queued call, on the thread where widgets
        // are created and destroyed.
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, made] {
                if (!self || generation != self->m_comparisonGeneration)
                    return;
                self->m_comparing = false;
                self->m_comparison = std::move(*made);
                self->showComparison();
            },
            Qt::QueuedConnection);
    });
    // Draws at once with the previous comparison, which stays in place until the new one arrives.
    // m_comparing marks that time, and rollBack refuses to act on the old rows while it is set.
    showComparison();
}

void SnapshotsView::showComparison()
{
    if (!m_selected && !m_cloudSelected) {
        m_placeholder->setText(tr("Nothing selected"));
        m_pane->setCurrentWidget(m_placeholder);
    } else if (m_cloudSelected && !m_cloudText) {
        m_pane->setCurrentIndex(1);
    } else {
        // The same answer goes to the row builder and to the list, so the rows and the list agree
        // on whether changes can be rolled back.
        const bool rollBack = canRollBackHunks();
        m_lines->setRows(sideBySide() ? DiffLineList::sideRows(m_comparison, m_showUnchanged, rollBack)
                                      : DiffLineList::unifiedRows(m_comparison, m_showUnchanged, rollBack),
                         rollBack);
        // A comparison with no lines ends up here too, as an empty list and not as the
        // placeholder.
        m_pane->setCurrentWidget(m_lines);
    }
    updateBar();
}

void SnapshotsView::updateBar()
{
    const bool local = m_selected.has_value();
    const bool cloud = !local && m_cloudSelected.has_value();
    // The counts come from the comparison now held, so while a new one is being worked out they
    // still match the rows on show. Right after a server snapshot is picked they read +0 and −0.
    const auto [added, removed] = m_comparison.counts();
    m_added->setText(QStringLiteral("+%1").arg(added));
    m_removed->setText(QStringLiteral("\u2212%1").arg(removed));
    QString versus = tr("vs current text");
    if (m_compareWith)
        versus = tr("vs %1").arg(nameOf(*m_compareWith));
    m_compare->setText(versus);
    for (QWidget *part : std::initializer_list<QWidget *>{m_added, m_removed, m_changesOnly, m_review, m_restore})
        part->setVisible(local || cloud);
    for (QWidget *part : std::initializer_list<QWidget *>{m_sideBySide, m_compare, m_delete})
        part->setVisible(local);
    m_versusCurrent->setVisible(cloud);
    m_keepCopy->setVisible(cloud);
    if (QWidget *hint = findChild<QWidget *>(QStringLiteral("snapshotsHint")))
        hint->setVisible(!local && !cloud);
    m_restore->setEnabled(local || (cloud && m_cloudText.has_value()));
    // Return presses Restore only when there is a snapshot to restore. Without a selection the
    // dialog has no default button from here.
    m_restore->setDefault(local || cloud);
}

void SnapshotsView::takeSnapshot()
{
    if (m_store)
        m_store->takeSnapshot(m_document, m_label->text());
    m_label->clear();
    reload();
}

// The dialog has this view as its parent, but a caller should delete it when done; otherwise one
// stays behind for each rename until the view closes.
QInputDialog *SnapshotsView::renameAlert(const QString &current)
{
    auto *alert = new QInputDialog(this);
    alert->setWindowTitle(tr("Rename Snapshot"));
    alert->setLabelText(tr("Label"));
    alert->setTextValue(current);
    alert->setOkButtonText(tr("Rename"));
    alert->setCancelButtonText(tr("Cancel"));
    alert->setMinimumWidth(360); // room for its title and a label
    return alert;
}

// The snapshot is used again after reload, which may reset m_selected, so it must not refer to
// that member. The context menu passes its own copy.
void SnapshotsView::rename(const Snapshot &snapshot)
{
    const std::optional<QString> label = askLabel ? askLabel(ShownNames::snapshotLabel(snapshot.label)) : std::nullopt;
    if (!label)
        return;
    if (m_store)
        m_store->relabelSnapshot(snapshot.id, *label, m_document);
    reload();
    // The writer goes on with the snapshot just renamed, under its new label.
    for (const Snapshot &renamed : std::as_const(m_snapshots)) {
        // Found by id, since the label is just what changed and the old value may no longer equal
        // the one in the list.
        if (renamed.id == snapshot.id) {
            select(renamed);
            break;
        }
    }
}

void SnapshotsView::deleteSnapshot(const Snapshot &snapshot)
{
    // Worked out before the deletion because the Delete button passes *m_selected itself. After
    // the reset below the reference may be dead, so it isn't used again.
    const bool wasSelected = m_selected && *m_selected == snapshot;
    if (m_store)
        m_store->deleteSnapshot(snapshot, m_document);
    if (wasSelected)
        m_selected.reset();
    reload();
}

void SnapshotsView::restore(const Snapshot &snapshot)
{
    if (m_store)
        m_store->restoreSnapshot(snapshot, m_document);
    reload();
}

void SnapshotsView::reviewAsChanges(const Snapshot &snapshot)
{
    if (m_store)
        m_store->restoreSnapshotForReview(snapshot, m_document);
    accept();
}

void SnapshotsView::loadCloudSnapshots()
{
    if (!m_store || !m_store->isLinked()) {
        m_cloud.clear();
        return;
    }
    // A count and not a flag, because reload can start a second load before the first has
    // answered. With two running the loading row stays until both are in. It is raised before the
    // call, so an answer given at once still finds it.
    ++m_cloudLoading;
    fillList();
    QPointer<SnapshotsView> self(this);
    m_store->loadSnapshotList(m_document, [self](QList<SnapshotServer::Entry> listed) {
        if (!self)
            return;
        self->m_cloud = std::move(listed);
        self->m_cloudLoading = std::max(0, self->m_cloudLoading - 1);
        // Stricter than the match in fillList: a changed date, label or word count also ends the
        // selection, since the entry and text held here may no longer be what the server has.
        const auto same = [&](const SnapshotServer::Entry &e) {
            return self->m_cloudSelected && e.id == self->m_cloudSelected->id && e.date == self->m_cloudSelected->date &&
                   e.label == self->m_cloudSelected->label && e.wordCount == self->m_cloudSelected->wordCount &&
                   e.fileName == self->m_cloudSelected->fileName;
        };
        if (self->m_cloudSelected && std::none_of(self->m_cloud.begin(), self->m_cloud.end(), same)) {
            self->m_cloudSelected.reset();
            self->m_cloudText.reset();
            self->recomputeDiff();
        }
        self->fillList();
    });
}

void SnapshotsView::selectCloudSnapshot(const SnapshotServer::Entry &entry)
{
    m_selected.reset();
    m_cloudSelected = entry;
    m_cloudText.reset();
    // Makes a local comparison still running out of date, so its result can't appear under the
    // server entry just chosen.
    ++m_comparisonGeneration;
    m_comparing = false;
    m_comparison = SnapshotComparison();
    showComparison();
    // Asked for last, when the selection and the empty comparison are in place. An answer that
    // came at once would otherwise be overwritten by the steps above.
    loadCloudText(entry);
}

void SnapshotsView::loadCloudText(const SnapshotServer::Entry &entry)
{
    if (!m_store)
        return;
    QPointer<SnapshotsView> self(this);
    m_store->readFromServer(entry, m_document, [self, entry](std::optional<QString> text) {
        if (!self || !self->m_cloudSelected || self->m_cloudSelected->id != entry.id ||
            self->m_cloudSelected->fileName != entry.fileName || self->m_cloudSelected->date != entry.date)
            return; // another snapshot was picked meanwhile
        self->m_cloudText = text;
        // The newer side is the text as it stands when the answer arrives, not when the entry was
        // picked.
        if (text)
            self->compare(*text, self->m_model.documentText(self->m_document), false);
        else
            self->showComparison();
    });
}

void SnapshotsView::keepCloudCopy(const SnapshotServer::Entry &entry)
{
    if (!m_store)
        return;
    QPointer<SnapshotsView> self(this);
    // The result isn't looked at: the list is read again whether or not a copy was made.
    m_store->fetchServerSnapshot(entry, m_document, [self](std::optional<Snapshot>) {
        if (self)
            self->reload();
    });
}

void SnapshotsView::restoreCloud(const SnapshotServer::Entry &entry)
{
    if (!m_store)
        return;
    m_store->restoreServerSnapshot(entry, m_document);
    // The restore waits for the text; the lists follow once it is in.
    connect(m_store, &DocumentSnapshots::changed, this, &SnapshotsView::reload, Qt::SingleShotConnection);
    reload();
}

void SnapshotsView::reviewCloud(const SnapshotServer::Entry &entry)
{
    if (m_store)
        m_store->reviewServerSnapshot(entry, m_document);
    accept();
}

void SnapshotsView::rollBack(const SnapshotComparison::Hunk &hunk)
{
    // While a comparison is being worked out the rows on show belong to the one before, so their
    // hunks may not fit the text.
    if (!canRollBackHunks() || m_comparing)
        return;
    const std::optional<QString> reverted = m_comparison.revertedText(hunk, m_model.documentText(m_document));
    // No value means the document no longer equals the newer side. An empty text is a valid
    // result, for instance when the only lines are rolled back to nothing.
    if (!reverted) {
        refuseRollBack();
        return;
    }
    m_model.setDocumentText(*reverted, m_document);
    // The held comparison no longer matches the text just written, so a second rollback would be
    // refused until this new one is in.
    recomputeDiff();
}

void SnapshotsView::refuseRollBack()
{
    m_refusalShown = true;
    auto *alert = new QMessageBox(QMessageBox::Warning, tr("Can't roll back this change"),
                                  tr("Can't roll back this change"), QMessageBox::Ok, this);
    alert->setInformativeText(tr("The document changed since this comparison was made. The comparison has been refreshed \u2014 try again."));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    connect(alert, &QMessageBox::finished, this, [this] {
        // Closing the box clears the flag and compares again with the text of that moment. open
        // returns at once, so this runs later, from the event loop.
        m_refusalShown = false;
        recomputeDiff();
    });
    alert->open();
}

void SnapshotsView::showContextMenu(const QPoint &at)
{
    QListWidgetItem *item = m_list->itemAt(at);
    if (!item)
        return;
    const int kind = item->data(snapshotRowKindRole).toInt();
    const int index = item->data(snapshotRowIndexRole).toInt();
    QMenu menu(this);
    if (kind == localRow && index < m_snapshots.size()) {
        // The menu runs its own event loop, in which a server answer can rebuild the list and
        // replace the entries. The actions therefore hold copies and use neither the item nor the
        // index.
        const Snapshot snapshot = m_snapshots.at(index);
        menu.addAction(tr("Rename\u2026"), this, [this, snapshot] { rename(snapshot); });
        menu.addAction(tr("Restore\u2026"), this, [this, snapshot] { restore(snapshot); });
        menu.addAction(tr("Review as Tracked Changes\u2026"), this,
                       [this, snapshot] { reviewAsChanges(snapshot); });
        menu.addSeparator();
        menu.addAction(tr("Delete"), this, [this, snapshot] { deleteSnapshot(snapshot); });
    } else if (kind == cloudRow && index < m_cloud.size()) {
        const SnapshotServer::Entry entry = m_cloud.at(index);
        menu.addAction(tr("Keep a Local Copy"), this, [this, entry] { keepCloudCopy(entry); });
        menu.addAction(tr("Restore\u2026"), this, [this, entry] { restoreCloud(entry); });
        menu.addAction(tr("Review as Tracked Changes\u2026"), this, [this, entry] { reviewCloud(entry); });
    } else {
        // Section titles and the loading row have no menu.
        return;
    }
    // The position is given in the viewport's coordinates, so it is the viewport that maps it to
    // the screen.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}

} // namespace velto
