/*
 * Draws and drives a filterable list whose entries may be mixed with header lines. The model keeps
 * two numberings: a position counts everything shown, a row counts only what can be highlighted,
 * and positionOfRow() and rowAt() convert between them. A QuickEntrySource holds the count and the
 * header positions, and makes an entry when asked for its position, so measuring can avoid
 * building entries. The delegate paints the entry it gets from the model. The dialog sends edits
 * of the filter field to refill() and clicks or Return to activate(), which takes a row; a refill
 * hands its results back through setEntries() or setSource().
 */
#include "app/panels/quick/QuickList.h"

#include "app/model/navigation/FuzzyMatch.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

namespace velto {

// ---- Model -------------------------------------------------------------------

void QuickListModel::setEntries(QList<QuickEntry> entries)
{
    // Wraps a ready list as a source, so both ways of filling the model end in setSource().
    // Headers are gathered in ascending order, which the binary searches and positionOfRow()
    // depend on.
    QuickEntrySource source;
    // Read before the list is moved into the lambda below, which leaves `entries` unspecified.
    source.count = entries.size();
    int mostLines = 1;
    for (qsizetype position = 0; position < entries.size(); ++position) {
        if (entries.at(position).kind == QuickEntry::Kind::header)
            source.headers.append(position);
        else
            mostLines = std::max(mostLines, entries.at(position).maxLines);
    }
    // Lets lineCount() answer without making an entry. With entries of 1, 1 and 3 lines mostLines
    // is 3, rowLines is left alone and heights are not declared uniform.
    if (mostLines == 1)
        source.rowLines = 1;
    source.entryAt = [entries = std::move(entries)](qsizetype position) { return entries.at(position); };
    setSource(std::move(source));
}

// The headers must be sorted and lie within the count. The highlighted row number survives the
// reset, clamped to the new rows: row 7 becomes 4 when five rows remain, and 0 when there are
// none.
void QuickListModel::setSource(QuickEntrySource source)
{
    beginResetModel();
    m_source = std::move(source);
    m_selectable = int(m_source.count - m_source.headers.size());
    m_highlighted = std::clamp(m_highlighted, 0, std::max(m_selectable - 1, 0));
    endResetModel();
}

// Makes the entry afresh on each call, so callers should keep the result rather than ask
// repeatedly. An out-of-range position gives a default entry; a header gets row -1.
QuickEntry QuickListModel::entry(int position) const
{
    if (position < 0 || position >= m_source.count)
        return {};
    QuickEntry made = m_source.entryAt(position);
    made.row = rowAt(position);
    return made;
}

QList<QuickEntry> QuickListModel::entries() const
{
    QList<QuickEntry> all;
    all.reserve(m_source.count);
    for (qsizetype position = 0; position < m_source.count; ++position)
        all.append(entry(int(position)));
    return all;
}

bool QuickListModel::isHeader(int position) const
{
    return std::binary_search(m_source.headers.cbegin(), m_source.headers.cend(), qsizetype(position));
}

// A positive rowLines holds for every row and saves making the entry; otherwise the entry is built
// just to read its maxLines, with a minimum of one line.
int QuickListModel::lineCount(int position) const
{
    if (isHeader(position))
        return 1;
    return m_source.rowLines > 0 ? m_source.rowLines : std::max(1, entry(position).maxLines);
}

int QuickListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_source.count);
}

QVariant QuickListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_source.count)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        const QuickEntry made = entry(index.row());
        return made.detail.isEmpty() ? made.title : made.title + QStringLiteral(", ") + made.detail;
    }
    case Qt::ToolTipRole: {
        const QString tip = entry(index.row()).toolTip;
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case HighlightedRole:
        // A header's row is -1 while the highlight is clamped to 0 or above, so a header does not
        // show as highlighted.
        return rowAt(index.row()) == m_highlighted;
    default:
        return {};
    }
}

Qt::ItemFlags QuickListModel::flags(const QModelIndex &index) const
{
    // Rows are enabled but not selectable: the highlight is the model's own state, not the view's
    // selection.
    if (!index.isValid() || index.row() >= m_source.count || isHeader(index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled;
}

void QuickListModel::setHighlighted(int row)
{
    // Out-of-range rows are clamped rather than refused, so callers may pass one past either end.
    row = std::clamp(row, 0, std::max(m_selectable - 1, 0));
    if (row == m_highlighted)
        return;
    const int before = positionOfRow(m_highlighted);
    m_highlighted = row;
    const int after = positionOfRow(row);
    // Only the old and the new row are repainted; no reset is needed, so the view keeps its scroll
    // position.
    for (const int position : {before, after}) {
        if (position >= 0)
            emit dataChanged(index(position), index(position), {HighlightedRole});
    }
}

// Inverse of rowAt(), or -1 for a row that does not exist. With headers at positions 0 and 3, row
// 2 starts as 2, header 0 pushes it to 3, header 3 then pushes it to 4. The walk can stop at the
// first header beyond the position because headers are sorted.
int QuickListModel::positionOfRow(int row) const
{
    if (row < 0 || row >= m_selectable)
        return -1;
    // Each header at or before the position found so far pushes it on.
    qsizetype position = row;
    for (const qsizetype header : m_source.headers) {
        if (header > position)
            break;
        ++position;
    }
    return int(position);
}

int QuickListModel::rowAt(int position) const
{
    if (position < 0 || position >= m_source.count || isHeader(position))
        return -1;
    // The iterator's distance from the start is the number of headers above this position. With
    // headers at 0 and 3, position 4 has two above it and is row 2.
    const auto before = std::lower_bound(m_source.headers.cbegin(), m_source.headers.cend(), qsizetype(position));
    return int(position - (before - m_source.headers.cbegin()));
}

// ---- Delegate ----------------------------------------------------------------

namespace {

constexpr int rowHeight = 28;
constexpr int headerHeight = 24;
constexpr int symbolWidth = 18;

// Null when the index belongs to another kind of model, a proxy included, or lies outside the
// list; callers must check it.
const QuickListModel *listOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const QuickListModel *>(index.model());
    return model && index.row() >= 0 && index.row() < model->rowCount() ? model : nullptr;
}

QColor faded(QColor color, bool enabled)
{
    // Scales the alpha instead of setting it, so a colour that is already translucent keeps its
    // proportion: 0.5 becomes 0.225.
    if (!enabled)
        color.setAlphaF(color.alphaF() * 0.45f);
    return color;
}

// The title as it fits `width` on the entry's lines: whole when it fits,
// else cut with an ellipsis at the end of its last line.
QString shownTitle(const QuickEntry &entry, const QFont &font, int width, QPaintDevice *device)
{
    const QFontMetrics metrics(font);
    if (entry.maxLines <= 1)
        return metrics.elidedText(entry.title, Qt::ElideRight, width);
    QTextLayout layout(entry.title, font, device);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    qsizetype kept = 0;
    // Lays out all lines but the last to find where the last one starts; what follows is then
    // elided to a single width. With maxLines 3, two lines are kept whole and the rest must fit
    // the third. If the text ends sooner, `kept` reaches its end and nothing is left to elide.
    for (int count = 0; count < entry.maxLines - 1; ++count) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        kept = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return entry.title.left(kept) + metrics.elidedText(entry.title.mid(kept), Qt::ElideRight, width);
}

} // namespace

QSize QuickRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Asked of every entry when the list lays itself out: it must not make them.
    const QuickListModel *model = listOf(index);
    // The rectangle may have no width yet, so a fallback keeps the hint usable.
    const int width = option.rect.width() > 0 ? option.rect.width() : 400;
    if (model && model->isHeader(index.row()))
        return {width, headerHeight};
    const int lines = model ? model->lineCount(index.row()) : 1;
    // Text height plus 8 pixels, but not below rowHeight: at a line spacing of 16, one line gives
    // 24 and becomes 28, while two lines give 40.
    return {width, std::max(rowHeight, option.fontMetrics.lineSpacing() * lines + 8)};
}

void QuickRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QuickListModel *model = listOf(index);
    if (!model)
        return;
    const QuickEntry made = model->entry(index.row());
    const QuickEntry *entry = &made;
    const QPalette &palette = option.palette;
    const QFont base = option.font;
    // Paired with a restore() on both ways out, the header's early return included, so fonts and
    // pens do not leak into the next item.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect area = option.rect.adjusted(12, 0, -12, 0);
    if (entry->kind == QuickEntry::Kind::header) {
        QFont font = PanelStyle::font(base, PanelStyle::TextStyle::caption2);
        font.setWeight(QFont::DemiBold);
        painter->setFont(font);
        painter->setPen(PanelStyle::secondary(palette));
        painter->drawText(area.adjusted(2, 6, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entry->title.toUpper());
        painter->restore();
        return;
    }
    if (index.data(QuickListModel::HighlightedRole).toBool()) {
        QColor fill = PanelStyle::accent(palette);
        fill.setAlphaF(0.14f);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(option.rect.adjusted(4, 1, -4, -1)), 6, 6);
        painter->fillPath(shape, fill);
    }
    // `x` moves right past indent and symbol, and `right` moves left past the detail; the title
    // gets the space left between them.
    int x = area.left();
    const int middle = area.center().y();
    x += entry->indent;
    if (!entry->symbol.isEmpty()) {
        const QColor tint = entry->symbolColor.isValid() ? entry->symbolColor : PanelStyle::secondary(palette);
        const QPixmap pixmap =
            PanelStyle::symbolPixmap(entry->symbol, faded(tint, entry->enabled), 14, painter->device()->devicePixelRatioF());
        painter->drawPixmap(x + (symbolWidth - 14) / 2, middle - 7, pixmap);
        x += symbolWidth + 8;
    }
    int right = area.right();
    if (!entry->detail.isEmpty()) {
        const QFont font = entry->detailMonospace ? PanelStyle::monospaced(base, PanelStyle::TextStyle::caption)
                                                  : PanelStyle::font(base, PanelStyle::TextStyle::caption);
        const QFontMetrics metrics(font);
        // The detail may take at most half of the space after the symbol, so a long one cannot
        // crowd out the title. With 400 pixels there, it is elided at 200.
        const int room = std::max(0, (area.right() - x) / 2);
        const QString shown =
            metrics.elidedText(entry->detail, entry->detailElidesHead ? Qt::ElideLeft : Qt::ElideRight, room);
        const int width = metrics.horizontalAdvance(shown);
        painter->setFont(font);
        painter->setPen(faded(entry->detailColor.isValid() ? entry->detailColor : PanelStyle::tertiary(palette),
                              entry->enabled));
        painter->drawText(QRect(right - width, area.top(), width, area.height()), Qt::AlignRight | Qt::AlignVCenter,
                          shown);
        right -= width + 12;
    }
    // The title on one line, with the characters that matched drawn bold in
    // the accent colour.
    QFont titleFont = base;
    if (entry->strong)
        titleFont.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(titleFont);
    const int room = std::max(0, right - x);
    const QString title = shownTitle(*entry, titleFont, room, painter->device());
    QTextLayout layout(title, titleFont, painter->device());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    QList<QTextLayout::FormatRange> formats;
    // Fuzzy marks are worked out here, for painted rows only, and against the full title. Their
    // offsets still fit the shown text because eliding at the right keeps the start of the title
    // unchanged.
    const QList<std::pair<qsizetype, qsizetype>> marks =
        entry->fuzzyFilter.isEmpty() ? entry->marks : FuzzyMatch::marks(entry->fuzzyFilter, entry->title);
    for (const auto &[start, length] : marks) {
        if (start >= title.size())
            continue;
        QTextLayout::FormatRange range;
        range.start = int(start);
        // Clips a mark that runs past the cut: a mark at 8 of length 5 in a shown title of 10
        // characters gets length 2.
        range.length = int(std::min<qsizetype>(length, title.size() - start));
        range.format.setForeground(faded(PanelStyle::accent(palette), entry->enabled));
        range.format.setFontWeight(QFont::Bold);
        formats.append(range);
    }
    layout.setFormats(formats);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    // The same width, wrapping and line limit as in shownTitle(). Each line is placed below the
    // last, and the total height then centres the block: 32 pixels around a middle of 40 start at
    // 24.
    for (int count = 0; count < std::max(1, entry->maxLines); ++count) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(room);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    painter->setPen(faded(palette.color(QPalette::Text), entry->enabled));
    layout.draw(painter, QPointF(x, middle - height / 2));
    // The subtitle follows the widest title line after a gap of 8 pixels, and is dropped when the
    // title has used up the room.
    const int titleEnd = x + int(std::ceil(widest)) + 8;
    if (!entry->subtitle.isEmpty() && titleEnd < right) {
        const QFont font = PanelStyle::font(base, PanelStyle::TextStyle::caption);
        painter->setFont(font);
        painter->setPen(faded(PanelStyle::secondary(palette), entry->enabled));
        const QString shown = QFontMetrics(font).elidedText(entry->subtitle, Qt::ElideRight, right - titleEnd);
        painter->drawText(QRect(titleEnd, area.top(), right - titleEnd, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          shown);
    }
    painter->restore();
}

// ---- Dialog ------------------------------------------------------------------

QuickListDialog::QuickListDialog(const QString &placeholder, const QSize &size, QWidget *parent) : QDialog(parent)
{
    setFixedSize(size);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(14, 12, 14, 12);
    searchRow->setSpacing(8);
    auto *icon = new QLabel(this);
    icon->setPixmap(PanelStyle::symbolPixmap(QStringLiteral("magnifyingglass"), PanelStyle::secondary(palette()), 16,
                                             devicePixelRatioF()));
    searchRow->addWidget(icon);
    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(placeholder);
    m_filter->setAccessibleName(placeholder);
    m_filter->setFrame(false);
    QFont large = font();
    // pointSizeF() is negative for a font sized in pixels; 10 points then serve as the base,
    // giving 13.
    large.setPointSizeF((large.pointSizeF() > 0 ? large.pointSizeF() : 10) * 1.3);
    m_filter->setFont(large);
    tintPlaceholder();
    // The field keeps the keyboard focus while the list takes none, so eventFilter() sees the
    // navigation keys before the field does.
    m_filter->installEventFilter(this);
    searchRow->addWidget(m_filter, 1);
    layout->addLayout(searchRow);

    layout->addWidget(new Divider(this));

    m_model = new QuickListModel(this);
    m_list = new QListView(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new QuickRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFocusPolicy(Qt::NoFocus);
    // Headers and rows differ in height, so the view must ask for each size hint.
    m_list->setUniformItemSizes(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_list, 1);

    m_empty = new QLabel(this);
    m_empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_empty->setWordWrap(true);
    m_empty->setContentsMargins(20, 24, 20, 20);
    m_empty->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    PanelStyle::setForeground(m_empty, PanelStyle::secondary(palette()));
    m_empty->hide();
    layout->addWidget(m_empty, 1);

    // textEdited fires for the user's typing but not for setText(), so code that sets the text
    // must refill by itself. The highlight goes to the top before refill(), which may read it, and
    // again afterwards in case refill() moved it.
    connect(m_filter, &QLineEdit::textEdited, this, [this] {
        m_model->setHighlighted(0);
        refill();
        m_model->setHighlighted(0);
        m_list->scrollToTop();
    });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        // A click on a header gives row -1 and is ignored.
        if (const int row = m_model->rowAt(index.row()); row >= 0)
            activate(row);
    });
}

void QuickListDialog::tintPlaceholder()
{
    // A placeholder every theme shows, light or dark.
    QPalette field = m_filter->palette();
    field.setColor(QPalette::PlaceholderText, PanelStyle::tertiary(palette()));
    m_filter->setPalette(field);
}

void QuickListDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The tint is derived from the dialog's palette, so it must be redone when that changes. It is
    // written to the field's palette only, which does not bring the event back here.
    if (event->type() == QEvent::PaletteChange)
        tintPlaceholder();
}

void QuickListDialog::centreEmptyText()
{
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setContentsMargins(20, 20, 20, 20);
    m_empty->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
}

void QuickListDialog::addStrip(QWidget *strip)
{
    // The cast relies on the constructor having installed a QVBoxLayout. Items 0 and 1 are the
    // search row and its divider, so the strip lands above the list; a second call would put its
    // strip above the first.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->insertWidget(2, strip);
    layout->insertWidget(3, new Divider(this));
}

void QuickListDialog::setHighlighted(int row)
{
    m_model->setHighlighted(row);
    // Reads the highlight back because the model may have clamped `row`; the position is -1 when
    // there are no rows to scroll to.
    const int position = m_model->positionOfRow(m_model->highlighted());
    if (position >= 0)
        m_list->scrollTo(m_model->index(position), QAbstractItemView::EnsureVisible);
}

void QuickListDialog::setEntries(QList<QuickEntry> entries, const QString &emptyText)
{
    m_model->setEntries(std::move(entries));
    showListOrEmptyText(emptyText);
}

void QuickListDialog::setSource(QuickEntrySource source, const QString &emptyText)
{
    m_model->setSource(std::move(source));
    showListOrEmptyText(emptyText);
}

void QuickListDialog::showListOrEmptyText(const QString &emptyText)
{
    // Headers count as content here, so a list holding only headers is still shown. List and empty
    // text share the same stretch, and just one of them is visible.
    const bool empty = m_model->rowCount() == 0;
    m_empty->setText(emptyText);
    m_empty->setVisible(empty);
    m_list->setVisible(!empty);
}

// Returning true keeps a key from the field; other keys go on to it as ordinary typing. The
// highlight stops at both ends and does not wrap.
bool QuickListDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        switch (press->key()) {
        case Qt::Key_Down:
            setHighlighted(std::min(highlighted() + 1, std::max(m_model->selectableCount() - 1, 0)));
            return true;
        case Qt::Key_Up:
            setHighlighted(std::max(highlighted() - 1, 0));
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            // The subclass decides: true uses the key up, false lets the caret move in the field.
            return sideKey(press->key());
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_model->selectableCount() > 0)
                activate(std::min(highlighted(), m_model->selectableCount() - 1));
            // Return is consumed even when there is nothing to activate, so it does not travel on
            // to QDialog, where it could press a default button.
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void QuickListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_filter->setFocus(Qt::OtherFocusReason);
}

} // namespace velto
