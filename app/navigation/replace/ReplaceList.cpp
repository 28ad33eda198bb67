/*
 * Groups a flat list of search matches into rows under document headers, then measures and paints
 * those rows. setMatches builds the row table and raises the generation, which the delegate
 * compares with the one its cached heights were measured for. Ticking a box changes a flag in
 * m_matches and repaints, leaving the heights alone, as they don't depend on it. sizeHint and
 * paint both take the text width from rowWidth, so a line is drawn with the wrapping it was
 * measured with.
 */
#include "app/navigation/replace/ReplaceList.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/navigation/replace/ReplaceRowLayout.h"
#include "app/panels/PanelStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

namespace velto {

void ReplaceListModel::setMatches(const QList<ReplaceMatch> &matches)
{
    beginResetModel();
    m_matches = matches;
    // Raised before endResetModel, so a view that then asks for sizes finds the old heights
    // outdated, even when the new set has as many matches as the old one.
    ++m_generation;
    m_lines.clear();
    // Documents in the order of their first match, each with its matches.
    QList<QUuid> order;
    IdTable<QList<qsizetype>> byDocument;
    // Matches of documents A, B, A become the rows: header A with 2, match 0, match 2, header B
    // with 1, match 1. `order` keeps the sequence, the table only groups.
    for (qsizetype index = 0; index < m_matches.size(); ++index) {
        const QUuid &document = m_matches.at(index).documentID;
        if (!byDocument.contains(document))
            order.append(document);
        byDocument[document].append(index);
    }
    for (const QUuid &document : std::as_const(order)) {
        const QList<qsizetype> &indices = byDocument.value(document);
        // A document enters `order` together with its first index, so first() has an element here.
        m_lines.append({-1, m_matches.at(indices.first()).documentTitle, indices.size()});
        for (const qsizetype index : indices)
            m_lines.append({index, QString(), 0});
    }
    endResetModel();
    emit selectionChanged();
}

void ReplaceListModel::setEnabled(qsizetype match, bool enabled)
{
    // An index out of range or a value that is already set returns before any signal.
    if (match < 0 || match >= m_matches.size() || m_matches.at(match).enabled == enabled)
        return;
    m_matches[match].enabled = enabled;
    // Headers shift the rows, so a match's index is not its row: in A, B, A above, match 1 stands
    // on row 4.
    for (int row = 0; row < m_lines.size(); ++row) {
        if (m_lines.at(row).match == match)
            emit dataChanged(index(row), index(row));
    }
    emit selectionChanged();
}

void ReplaceListModel::setAllEnabled(bool enabled)
{
    for (ReplaceMatch &match : m_matches)
        match.enabled = enabled;
    // One signal spans all rows. Without rows there is no first or last index to name, so only
    // selectionChanged goes out.
    if (!m_lines.isEmpty())
        emit dataChanged(index(0), index(int(m_lines.size()) - 1));
    emit selectionChanged();
}

qsizetype ReplaceListModel::matchAt(int row) const
{
    // Rows out of range give -1 too, so a caller can treat "no row" like a header.
    return row >= 0 && row < m_lines.size() ? m_lines.at(row).match : -1;
}

int ReplaceListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ReplaceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const Line &line = m_lines.at(index.row());
    switch (role) {
    case HeaderRole:
        // Validity is what marks a header for the delegate, so a document with an empty title
        // still counts as one.
        return line.match < 0 ? QVariant(line.title) : QVariant();
    case CountRole:
        return line.count;
    case MatchRole:
        return line.match;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // A header's match is -1, which must not reach m_matches.at().
        return line.match < 0 ? line.title : m_matches.at(line.match).context;
    case Qt::CheckStateRole:
        return line.match < 0 ? QVariant() : QVariant(m_matches.at(line.match).enabled ? Qt::Checked : Qt::Unchecked);
    default:
        return {};
    }
}

namespace {

constexpr int replaceHeaderHeight = 26;

// The width the rows' lines are laid out in: the list's, less a scroll
// bar's even while none shows, so that rows keep their heights when one
// comes with a long list (a list view asks for sizes with no rectangle).
int rowWidth(const QStyleOptionViewItem &option)
{
    const auto *view = qobject_cast<const QAbstractScrollArea *>(option.widget);
    if (!view)
        return option.rect.width() > 0 ? option.rect.width() : 400;
    // With a viewport of 400 and a bar of 15 this gives 385; once the bar shows and takes its
    // room, the viewport itself is 385 and the result stays.
    int width = view->viewport()->width();
    if (!view->verticalScrollBar()->isVisible())
        width -= view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    return std::max(1, width);
}

} // namespace

QRect ReplaceRowDelegate::checkRect(const QRect &row)
{
    return ReplaceRowLayout::checkRect(row);
}

QSize ReplaceRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = rowWidth(option);
    if (index.data(ReplaceListModel::HeaderRole).isValid())
        return {width, replaceHeaderHeight};
    // The cast fails when the index comes from a model of another class; the row then gets the
    // header's height.
    const auto *model = qobject_cast<const ReplaceListModel *>(index.model());
    const qsizetype matchIndex = index.data(ReplaceListModel::MatchRole).toLongLong();
    if (!model || matchIndex < 0 || matchIndex >= model->matches().size())
        return {width, replaceHeaderHeight};
    const QFont font = PanelStyle::font(option.font, PanelStyle::TextStyle::callout);
    // One difference drops all heights. The size test also keeps m_heights as long as the matches,
    // so the index checked above is valid in it.
    if (m_heightsModel != model || m_heightsGeneration != model->generation() || m_heightsWidth != width
        || m_heightsFont != font || m_heights.size() != model->matches().size()) {
        m_heightsModel = model;
        m_heightsGeneration = model->generation();
        m_heightsWidth = width;
        m_heightsFont = font;
        m_heights = QList<int>(model->matches().size(), -1);
        m_measured = 0;
    }
    int &height = m_heights[matchIndex];
    if (height < 0) {
        // The character widths depend on the font alone, so they outlive a new width or a new set
        // of matches.
        if (!m_measures || m_measures->font() != font)
            m_measures.emplace(ReplaceRowLayout::measures(font));
        const ReplaceMatch &match = model->matches().at(matchIndex);
        height = ReplaceRowLayout::rowHeight(match.context, match.contextRange, *m_measures, width);
        ++m_measured;
    }
    const auto *view = qobject_cast<const QAbstractScrollArea *>(option.widget);
    // The row spans the whole viewport, while its height was measured at the narrower text width.
    return {view ? view->viewport()->width() : width, height};
}

void ReplaceRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPalette &palette = option.palette;
    painter->save();
    if (const QVariant header = index.data(ReplaceListModel::HeaderRole); header.isValid()) {
        QFont bold = PanelStyle::font(option.font, PanelStyle::TextStyle::callout);
        bold.setWeight(QFont::DemiBold);
        painter->setFont(bold);
        painter->setPen(palette.color(QPalette::WindowText));
        // A row 300 wide leaves 276 here, of which the title may take 236; the other 40 are kept
        // for the count at the right.
        const QRect area = option.rect.adjusted(12, 4, -12, 0);
        const QString count = QString::number(index.data(ReplaceListModel::CountRole).toLongLong());
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(bold).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                        area.width() - 40));
        painter->setFont(PanelStyle::font(option.font, PanelStyle::TextStyle::caption));
        painter->setPen(PanelStyle::tertiary(palette));
        painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, count);
        painter->restore();
        return;
    }
    // Alternating backgrounds.
    if (index.row() % 2 == 1) {
        QColor band = palette.color(QPalette::WindowText);
        band.setAlphaF(0.035f);
        painter->fillRect(option.rect, band);
    }
    const auto *model = qobject_cast<const ReplaceListModel *>(index.model());
    const qsizetype matchIndex = index.data(ReplaceListModel::MatchRole).toLongLong();
    if (!model || matchIndex < 0 || matchIndex >= model->matches().size()) {
        // Balances the save() at the top, as each way out of this method must.
        painter->restore();
        return;
    }
    const ReplaceMatch &match = model->matches().at(matchIndex);
    // Set after the band is filled, so the box and the text fade but the background doesn't.
    painter->setOpacity(match.enabled ? 1.0 : 0.45);
    QStyleOptionButton box;
    box.rect = checkRect(option.rect);
    box.state = QStyle::State_Enabled | (match.enabled ? QStyle::State_On : QStyle::State_Off);
    box.palette = palette;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);

    // At most two lines; a match far into a long paragraph shows with the
    // words before it, not the paragraph's start.
    QColor tint = PanelStyle::accent(palette);
    tint.setAlphaF(0.25f);
    ReplaceRowLayout row(match.context, match.contextRange,
                         PanelStyle::font(option.font, PanelStyle::TextStyle::callout), rowWidth(option),
                         painter->device(), tint);
    painter->setPen(palette.color(QPalette::Text));
    row.layout().draw(painter, QPointF(option.rect.left() + ReplaceRowLayout::textLeft,
                                 option.rect.top() + ReplaceRowLayout::padding));
    painter->restore();
}

} // namespace velto
