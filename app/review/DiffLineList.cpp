/*
 * Shows the lines of a comparison as a list whose rows wrap, carry tints and can offer a roll-back
 * button. The static functions turn a comparison or a plain list of lines into rows, and setRows()
 * hands them to the model. The delegate reads those rows straight from the model, and its
 * measuring, painting and hit-testing all take their geometry from columnsOf(), so these stay in
 * agreement. A click on a button leaves the list as a signal carrying the hunk; the list itself
 * changes no text.
 */
#include "app/review/DiffLineList.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

namespace velto {

namespace {

constexpr int diffRowRollBackWidth = 26;
constexpr int diffRowPadding = 8;
QString rollBackHelp()
{
    return QCoreApplication::translate("velto::DiffLineList",
                                       "Roll back this change to the snapshot's text, leaving the rest of the "
                                       "document as it is");
}

} // namespace

// Holds the rows as plain data. Only their text goes out through data(), for copying and for
// accessibility; the delegate reads the remaining fields directly from the rows.
class DiffLineList::Model final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The list is flat, so a valid parent has no children.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size())
            return {};
        const Row &row = rows.at(index.row());
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            if (!row.sideBySide)
                return row.text;
            // The tab stays even when a cell is absent, so a copied row keeps its two columns:
            // left "a" with no right gives "a" and a tab.
            return row.left.value_or(QString()) + u'\t' + row.right.value_or(QString());
        }
        return {};
    }
    // The column flag changes inside the same reset as the rows, because it alters the text width
    // and with it the height of wrapped rows.
    void reset(QList<Row> next, bool column)
    {
        beginResetModel();
        rows = std::move(next);
        rollBackColumn = column;
        endResetModel();
    }
    QList<Row> rows;
    bool rollBackColumn = false;
};

// Draws and measures rows and handles the roll-back button, which is painted rather than being a
// widget of its own. It keeps its own copy of the look.
class DiffLineList::Delegate final : public QStyledItemDelegate {
public:
    Delegate(const Look &look, DiffLineList &list) : QStyledItemDelegate(&list), m_look(look), m_list(list) {}

    // Used for both measuring and painting. A font set in only one of the two places would give
    // rows whose height doesn't fit their text.
    QFont rowFont() const
    {
        if (!m_look.monospaced)
            return m_list.font();
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSizeF(12);
        return fixed;
    }

    // The text columns of a row of the given width.
    struct Columns {
        QRect marker;
        QRect text;  // unified
        QRect left;  // side by side
        QRect right;
        QRect rollBack;
    };
    // For a row 300 wide starting at 0, without the roll-back column, the inner area runs from 8
    // to 291. Side by side, half is (284 - 1) / 2 = 141, so the left cell covers 8 to 148, pixel
    // 149 is left for the divider, and the right cell takes the other 142 from 150.
    Columns columnsOf(const QRect &rect, const Row &row) const
    {
        Columns c;
        // The space is reserved on every row once the column is on, also on rows without a button,
        // so the text lines up down the list.
        const int reserve = m_model().rollBackColumn ? diffRowRollBackWidth : 0;
        const QRect inner = rect.adjusted(diffRowPadding, 1, -diffRowPadding - reserve, -1);
        c.rollBack = QRect(rect.right() - diffRowPadding - reserve + 1, rect.top(), reserve, rect.height());
        if (row.sideBySide) {
            const int half = (inner.width() - 1) / 2;
            c.left = QRect(inner.left(), inner.top(), half, inner.height());
            c.right = QRect(inner.left() + half + 1, inner.top(), inner.width() - half - 1, inner.height());
        } else {
            c.marker = QRect(inner.left(), inner.top(), m_look.markerWidth, inner.height());
            c.text = inner.adjusted(m_look.markerWidth + 6, 0, 0, 0);
        }
        return c;
    }

    // An empty line is measured and drawn as a space, so it still takes up the height of a line.
    static QString shown(const QString &text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

    // Measures at the viewport's width, since the height depends on where the text wraps. The 1000
    // passed as the height is a placeholder: only the column widths are used here. The lower
    // bounds of 80 and 10 keep the wrapping width positive in a very narrow list.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        Q_UNUSED(option);
        const Row &row = m_model().rows.at(index.row());
        const QFontMetrics metrics(rowFont());
        const int width = std::max(80, m_list.viewport()->width());
        const Columns c = columnsOf(QRect(0, 0, width, 1000), row);
        const auto heightOf = [&](const QRect &column, const QString &text) {
            return metrics.boundingRect(QRect(0, 0, std::max(10, column.width()), 100000),
                                        Qt::TextWordWrap, shown(text))
                .height();
        };
        // Both cells share one row, so the taller one decides.
        int height = row.sideBySide ? std::max(heightOf(c.left, row.left.value_or(QString())),
                                               heightOf(c.right, row.right.value_or(QString())))
                                    : heightOf(c.text, row.text);
        // The extra 2 gives back the one pixel that columnsOf() takes off at the top and at the
        // bottom.
        return QSize(width, height + 2);
    }

    QColor tint(PanelStyle::Tone tone, const QPalette &palette) const
    {
        QColor color = PanelStyle::color(palette, tone);
        color.setAlphaF(float(m_look.tintOpacity));
        return color;
    }

    // Paints in layers: tints, then text, then the translucent selection, which leaves the text
    // readable, and the roll-back icon last so that the selection doesn't veil it.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Row &row = m_model().rows.at(index.row());
        const QPalette &palette = option.palette;
        painter->save();
        painter->setFont(rowFont());
        const Columns c = columnsOf(option.rect, row);
        const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
        const QColor primary = palette.color(QPalette::Text);
        if (row.sideBySide) {
            // The tint runs from the row's outer edge to the end of the left column, while the
            // right one stops at its column and leaves the roll-back area plain.
            const QRect leftCell(option.rect.left(), option.rect.top(), c.left.right() - option.rect.left() + 1,
                                 option.rect.height());
            const QRect rightCell(c.right.left(), option.rect.top(), c.right.width(), option.rect.height());
            // Only a side that has a line is tinted: a changed row with no left text colours just
            // its right cell.
            if (row.changed && row.left)
                painter->fillRect(leftCell, tint(m_look.removedTint, palette));
            if (row.changed && row.right)
                painter->fillRect(rightCell, tint(m_look.addedTint, palette));
            painter->setPen(PanelStyle::separator(palette));
            // Falls on the single pixel that columnsOf() leaves between the two cells.
            painter->drawLine(c.right.left() - 1, option.rect.top(), c.right.left() - 1, option.rect.bottom());
            painter->setPen(row.changed ? PanelStyle::secondary(palette) : primary);
            painter->drawText(c.left, flags, shown(row.left.value_or(QString())));
            painter->setPen(primary);
            painter->drawText(c.right, flags, shown(row.right.value_or(QString())));
        } else {
            const bool added = row.kind == DiffLine::Kind::Added;
            const bool removed = row.kind == DiffLine::Kind::Removed;
            if (added || removed)
                painter->fillRect(option.rect, tint(added ? m_look.addedTint : m_look.removedTint, palette));
            const QString marker = added ? m_look.addedMarker : removed ? m_look.removedMarker : QStringLiteral(" ");
            QColor markerColor = PanelStyle::secondary(palette);
            if (m_look.colouredMarkers && (added || removed))
                markerColor = PanelStyle::color(palette, added ? m_look.addedTint : m_look.removedTint);
            painter->setPen(markerColor);
            painter->drawText(c.marker, Qt::AlignHCenter | Qt::AlignTop, marker);
            QColor textColor = primary;
            // A gap row takes the tertiary colour, whatever the look says about removed text.
            if (row.gap || (removed && m_look.dimRemovedText))
                textColor = row.gap ? PanelStyle::tertiary(palette) : PanelStyle::secondary(palette);
            painter->setPen(textColor);
            painter->drawText(c.text, flags, shown(row.text));
        }
        if (option.state & QStyle::State_Selected) {
            QColor selection = palette.color(QPalette::Highlight);
            selection.setAlphaF(0.22f);
            painter->fillRect(option.rect, selection);
        }
        if (row.rollBack) {
            const QRect button = rollBackButton(c.rollBack);
            // Rendered for the device's pixel ratio so it stays sharp on dense screens; the size
            // of 14 is in logical pixels, as is the centring below.
            const QPixmap icon = PanelStyle::symbolPixmap(QStringLiteral("arrow.uturn.backward"),
                                                          PanelStyle::secondary(palette), 14,
                                                          painter->device()->devicePixelRatioF());
            painter->drawPixmap(button.topLeft() + QPoint((button.width() - 14) / 2, (button.height() - 14) / 2), icon);
        }
        painter->restore();
    }

    // Centres a 20 by 18 button across the column and sets it at the top of the row, beside the
    // first line of wrapped text. In a column 26 wide that leaves 3 pixels on either side.
    static QRect rollBackButton(const QRect &column)
    {
        return QRect(column.left() + (column.width() - 20) / 2, column.top() + 1, 20, 18);
    }

    QRect rollBackRectOf(const QRect &rowRect, const Row &row) const
    {
        return rollBackButton(columnsOf(rowRect, row).rollBack);
    }

    // Acts on the release of the left button inside the painted rectangle; other events go on to
    // the base class.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        const Row &row = m_model().rows.at(index.row());
        if (row.rollBack && event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && rollBackRectOf(option.rect, row).contains(mouse->position().toPoint())) {
                // Copied before the signal goes out, because a slot may call setRows(), which
                // replaces the rows and leaves the reference dangling.
                const SnapshotComparison::Hunk hunk = *row.rollBack;
                emit m_list.rollBackRequested(hunk);
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

    // The button isn't a widget, so its tooltip has to be found by position, with the same
    // rectangle that clicks use.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const Row &row = m_model().rows.at(index.row());
        if (row.rollBack && rollBackRectOf(option.rect, row).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), rollBackHelp(), view);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    // The cast is unchecked and relies on the constructor having set a Model on the list. Giving
    // the list a model of another type would break it.
    const Model &m_model() const { return *static_cast<const Model *>(m_list.model()); }
    Look m_look;
    DiffLineList &m_list;
};

// The model and the delegate are children of the list and are deleted with it.
DiffLineList::DiffLineList(const Look &look, QWidget *parent)
    : QListView(parent), m_model(new Model(this)), m_delegate(new Delegate(look, *this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Wrapped rows can be tall, so scrolling goes by pixels instead of jumping a whole row at a
    // time.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    // Rows are laid out 400 at a time with events handled in between, so a long comparison doesn't
    // block the window.
    setLayoutMode(QListView::Batched);
    setBatchSize(400);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    // Turns off inline editors only; the delegate's editorEvent() still receives the mouse events.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void DiffLineList::setRows(QList<Row> rows, bool rollBackColumn)
{
    // A new comparison of the same texts keeps the place the writer read at.
    const int place = verticalScrollBar()->value();
    // The scroll position has to be read before this reset. It is put back from the event loop,
    // once the pending call returns there, and the scroll bar clamps it if the new list is
    // shorter.
    m_model->reset(std::move(rows), rollBackColumn);
    QPointer<DiffLineList> self(this);
    QTimer::singleShot(0, this, [self, place] {
        if (self)
            self->verticalScrollBar()->setValue(place);
    });
}

// The reference shows the model's own list, so its contents change with the next setRows().
const QList<DiffLineList::Row> &DiffLineList::rows() const { return m_model->rows; }

QList<DiffLineList::Row> DiffLineList::unifiedRows(const SnapshotComparison &comparison, bool showUnchanged,
                                                   bool rollBack)
{
    QHash<qsizetype, SnapshotComparison::Hunk> starts;
    if (rollBack)
        for (const SnapshotComparison::Hunk &hunk : comparison.hunks())
            starts.insert(hunk.start, hunk);
    QList<Row> rows;
    const QList<DiffLine> &lines = comparison.lines();
    for (const qsizetype index : comparison.unifiedRows(showUnchanged)) {
        Row row;
        row.id = index;
        row.kind = lines[index].kind;
        row.text = lines[index].text;
        if (const auto hunk = starts.constFind(index); hunk != starts.constEnd())
            row.rollBack = *hunk;
        rows.append(row);
    }
    return rows;
}

// Fills only the side-by-side fields and leaves kind and text at their defaults, since data() and
// the delegate check sideBySide before reading either.
QList<DiffLineList::Row> DiffLineList::sideRows(const SnapshotComparison &comparison, bool showUnchanged,
                                                bool rollBack)
{
    QList<Row> rows;
    for (const SnapshotComparison::SideRow &side : comparison.sideRows(showUnchanged)) {
        Row row;
        row.id = side.id;
        row.sideBySide = true;
        row.left = side.left;
        row.right = side.right;
        row.changed = side.changed;
        if (rollBack)
            row.rollBack = side.hunkStart;
        rows.append(row);
    }
    return rows;
}

QList<DiffLineList::Row> DiffLineList::lineRows(const QList<DiffLine> &lines, const QString &gapText)
{
    QList<Row> rows;
    rows.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Row row;
        row.id = i;
        row.kind = lines[i].kind;
        row.text = lines[i].text;
        // The kind is checked too, so an added or removed line that reads like the gap text isn't
        // dimmed. An empty gapText turns the test off; otherwise unchanged blank lines would count
        // as gaps.
        row.gap = !gapText.isEmpty() && lines[i].kind == DiffLine::Kind::Same && lines[i].text == gapText;
        rows.append(row);
    }
    return rows;
}

// Gives viewport coordinates, or an empty rectangle for a row out of range. It tells where the
// button belongs, not whether the row has one; that is in the row's rollBack.
QRect DiffLineList::rollBackRect(int row) const
{
    const QModelIndex index = m_model->index(row);
    if (!index.isValid())
        return {};
    return m_delegate->rollBackRectOf(visualRect(index), m_model->rows.at(row));
}

void DiffLineList::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Wrapped rows take new heights at a new width.
    scheduleDelayedItemsLayout();
}

// Copies all selected rows, one per line, where the base class would copy just the current one.
void DiffLineList::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QModelIndexList chosen = selectionModel()->selectedIndexes();
        // The selection model returns indexes in no promised order, so they are sorted to copy the
        // lines as they read from top to bottom.
        std::sort(chosen.begin(), chosen.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        QStringList lines;
        for (const QModelIndex &index : std::as_const(chosen))
            lines.append(index.data().toString());
        QApplication::clipboard()->setText(lines.join(u'\n'));
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace velto
