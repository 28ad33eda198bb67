/*
 * Lists the conflict copies of a project and compares the chosen one with its document. Each
 * refresh runs one way: reload fetches the copies and fills the list, recomputeDiff reads the
 * chosen copy and builds the line diff, and showSelection puts the result on screen. A click in
 * the list enters that path at select, and taking back or deleting a copy starts it again from
 * reload. The m_filling flag keeps the list's own signals out while code changes its rows.
 */
#include "app/review/RecoverView.h"

#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/history/HistoryFolder.h"
#include "app/model/conflicts/ConflictCopies.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelWidgets.h"
#include "app/review/DiffLineList.h"
#include "app/review/ReviewSheetParts.h"
#include "app/review/SheetRowDelegate.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <limits>

namespace velto {

namespace {

// In this sheet the copy is the older side: its own lines are green "+",
// the document's own lines red "−".
DiffLineList::Look recoverLook()
{
    // The look is swapped because the diff runs from the copy to the document: what it calls added
    // is found only in the document, and what it calls removed only in the copy.
    DiffLineList::Look look;
    look.addedMarker = QStringLiteral("\u2212");
    look.removedMarker = QStringLiteral("+");
    look.addedTint = PanelStyle::Tone::red;
    look.removedTint = PanelStyle::Tone::green;
    return look;
}

} // namespace

RecoverView::RecoverView(ProjectModel &model, ConflictCopies &copies, QWidget *parent)
    : QDialog(parent), m_model(model), m_store(&copies)
{
    setWindowTitle(tr("Recover"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(780, 480);
    resize(860, 540);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->addWidget(ReviewSheetParts::heading(tr("Recover"), this));
    header->addStretch(1);
    m_count = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    header->addWidget(m_count);
    column->addLayout(header);
    column->addWidget(new Divider(this));

    // The order of the pages matters: page 0 is the empty state and page 1 the split view, and
    // reload and showsEmptyState go by those numbers.
    m_body = new QStackedWidget(this);
    m_body->addWidget(ReviewSheetParts::emptyState(
        QStringLiteral("checkmark.circle"), 34, tr("Nothing has been lost."),
        tr("When two devices edit one document at once, the copy that loses is kept here instead of being "
                       "discarded."),
        380, m_body));
    auto *split = new QSplitter(Qt::Horizontal, m_body);
    m_list = new QListWidget(split);
    m_list->setMinimumWidth(260);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setItemDelegate(new SheetRowDelegate(m_list));
    m_pane = new QStackedWidget(split);
    m_pane->setMinimumWidth(420);
    m_hint = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::body, m_pane);
    m_hint->setText(tr("Select a copy to compare it with the document."));
    m_hint->setAlignment(Qt::AlignCenter);
    m_pane->addWidget(m_hint);
    m_lines = new DiffLineList(recoverLook(), m_pane);
    m_pane->addWidget(m_lines);
    split->addWidget(m_list);
    split->addWidget(m_pane);
    split->setSizes({300, 560});
    split->setChildrenCollapsible(false);
    m_body->addWidget(split);
    column->addWidget(m_body, 1);
    column->addWidget(new Divider(this));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 10, 12, 10);
    footer->setSpacing(10);
    m_inCopy = new ToneLabel(PanelStyle::Tone::green, PanelStyle::TextStyle::callout, this);
    m_notInCopy = new ToneLabel(PanelStyle::Tone::red, PanelStyle::TextStyle::callout, this);
    for (ToneLabel *count : {m_inCopy, m_notInCopy}) {
        count->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::callout));
        footer->addWidget(count);
    }
    footer->addStretch(1);
    m_delete = new QPushButton(tr("Delete Copy"), this);
    m_takeBack = new QPushButton(tr("Take Back\u2026"), this);
    m_done = new QPushButton(tr("Done"), this);
    for (QPushButton *button : {m_delete, m_takeBack, m_done}) {
        button->setAutoDefault(false);
        footer->addWidget(button);
    }
    m_takeBack->setDefault(true);
    column->addLayout(footer);

    // The row is turned into a copy by its index in m_copies, which holds the same order as the
    // list. Row -1, sent when nothing is current, becomes an empty selection.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling)
            return;
        select(row >= 0 && row < m_copies.size() ? std::optional(m_copies.at(row)) : std::nullopt);
    });
    connect(m_delete, &QPushButton::clicked, this, &RecoverView::deleteCopy);
    connect(m_takeBack, &QPushButton::clicked, this, &RecoverView::takeBack);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last, because it writes to nearly all the widgets made above.
    reload();
}

QString RecoverView::countText() const { return m_count->text(); }

QString RecoverView::rowSubtitle(int row) const
{
    // A row outside the list has no item, and the answer is then an empty string. The text itself
    // is put under this role by reload.
    const QListWidgetItem *item = m_list->item(row);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

bool RecoverView::showsEmptyState() const { return m_body->currentIndex() == 0; }

QString RecoverView::paneHint() const { return m_pane->currentWidget() == m_hint ? m_hint->text() : QString(); }

void RecoverView::reload()
{
    m_copies = m_store ? m_store->copies() : QList<ConflictCopy>{};
    // The selection survives a reload only if an equal copy is still listed; otherwise the pane
    // would go on comparing a copy that is gone.
    if (m_selected && !m_copies.contains(*m_selected))
        m_selected.reset();
    const int count = int(m_copies.size());
    m_count->setText(m_copies.isEmpty() ? tr("No conflict copies") : tr("%n conflict copy(s)", nullptr, count));
    m_body->setCurrentIndex(m_copies.isEmpty() ? 0 : 1);
    // Clearing the list reports row -1. Without the flag that would reach select and wipe
    // m_selected before its row is looked up again below, and the diff would be worked out along
    // the way for nothing.
    m_filling = true;
    m_list->clear();
    for (const ConflictCopy &copy : std::as_const(m_copies)) {
        const std::optional<BinderItem> origin = m_store ? m_store->origin(copy) : std::nullopt;
        QString subtitle = ReviewSheetParts::rowDate(copy.date);
        QString note;
        // A copy without an origin is explained in its row: either several documents share its
        // name, so that none can be picked, or the document is gone. Its title then falls back to
        // the source file name.
        if (!origin)
            note = m_store && m_store->hasSharedName(copy) ? tr("\u00B7 several documents have this name")
                                                           : tr("\u00B7 document deleted");
        auto *row = new QListWidgetItem(m_list);
        SheetRowDelegate::setRow(*row, origin ? origin->title : copy.sourceFileName, subtitle, note,
                                 PanelStyle::Tone::orange);
        // Keeps the date and the note as one string for rowSubtitle, since the delegate was given
        // them separately.
        row->setData(Qt::UserRole, note.isEmpty() ? subtitle : subtitle + u' ' + note);
    }
    // When nothing is selected, or nothing was kept, the index is -1, which leaves the list
    // without a current row.
    const qsizetype index = m_selected ? m_copies.indexOf(*m_selected) : -1;
    m_list->setCurrentRow(int(index));
    m_filling = false;
    // Run even if the selection stayed the same, because the document's text may have changed, for
    // instance after taking a copy back.
    recomputeDiff();
}

void RecoverView::select(const std::optional<ConflictCopy> &copy)
{
    m_selected = copy;
    // Moving the current row sends currentRowChanged, which would call select again from inside
    // itself. After a click the row is already the right one, and the call changes nothing.
    m_filling = true;
    m_list->setCurrentRow(copy ? int(m_copies.indexOf(*copy)) : -1);
    m_filling = false;
    recomputeDiff();
}

void RecoverView::recomputeDiff()
{
    // Emptied first, so that each way out (no selection, no project folder, a file that can't be
    // read or decoded) leaves an empty diff and not the lines of the copy shown before.
    m_diff.clear();
    if (m_selected && !m_model.projectURL().isEmpty()) {
        const std::optional<QByteArray> bytes = HistoryFolder::readFile(m_selected->path);
        const std::optional<QString> copyText = bytes ? TextDecoding::decode(*bytes) : std::nullopt;
        if (copyText) {
            const std::optional<BinderItem> origin = m_store ? m_store->origin(*m_selected) : std::nullopt;
            // Without an origin the copy is compared with an empty text, so its lines all count as
            // its own and can still be read.
            const QString documentText = origin ? m_model.documentText(origin->id) : QString();
            // The copy is the old side and the document the new one. With lines a, b in the copy
            // and a, c in the document, b is removed and c added, shown as a green + and a red
            // minus.
            m_diff = TextDiff::lines(*copyText, documentText, std::numeric_limits<int>::max());
        }
    }
    showSelection();
}

void RecoverView::showSelection()
{
    m_lines->setRows(DiffLineList::lineRows(m_diff));
    // The cast gives both branches one pointer type; the two widget classes do not convert to each
    // other.
    m_pane->setCurrentWidget(m_selected ? static_cast<QWidget *>(m_lines) : m_hint);
    const auto [added, removed] = TextDiff::summary(m_diff);
    // The numbers cross over for the same reason as the markers: lines removed on the way to the
    // document are those in the copy. In the example of b and c both labels show 1.
    m_inCopy->setText(tr("+%1 in copy").arg(removed));
    m_notInCopy->setText(tr("\u2212%1 not in copy").arg(added));
    const bool chosen = m_selected.has_value();
    m_inCopy->setVisible(chosen);
    m_notInCopy->setVisible(chosen);
    m_delete->setVisible(chosen);
    m_takeBack->setVisible(chosen);
    // Taking back needs a document to write into, so the button stays visible but off when the
    // copy has no single origin. Deleting has no such condition.
    m_takeBack->setEnabled(chosen && m_store && m_store->origin(*m_selected).has_value());
}

void RecoverView::takeBack()
{
    // Both the selection and the store can be missing here: the method is public, and m_store
    // turns null by itself when the store is destroyed.
    if (!m_selected || !m_store)
        return;
    m_store->recover(*m_selected);
    // Whether the copy stays selected is left to reload, which keeps it only if the store still
    // lists it.
    reload();
}

void RecoverView::deleteCopy()
{
    if (!m_selected || !m_store)
        return;
    m_store->discard(*m_selected);
    // Given up outright, so the sheet goes back to its hint and no neighbouring copy is chosen in
    // place of the deleted one.
    m_selected.reset();
    reload();
}

} // namespace velto
