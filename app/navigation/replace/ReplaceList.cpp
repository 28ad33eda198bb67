#include "app/navigation/replace/ReplaceList.h"

#include "app/model/search/ContextExcerpt.h"
#include "app/panels/PanelStyle.h"

#include <QApplication>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace velto {

void ReplaceListModel::setMatches(const QList<ReplaceMatch> &matches)
{
    beginResetModel();
    m_matches = matches;
    m_lines.clear();
    // Documents in the order of their first match, each with its matches.
    QList<QUuid> order;
    QHash<QUuid, QList<qsizetype>> byDocument;
    for (qsizetype index = 0; index < m_matches.size(); ++index) {
        const QUuid &document = m_matches.at(index).documentID;
        if (!byDocument.contains(document))
            order.append(document);
        byDocument[document].append(index);
    }
    for (const QUuid &document : std::as_const(order)) {
        const QList<qsizetype> &indices = byDocument.value(document);
        m_lines.append({-1, m_matches.at(indices.first()).documentTitle, indices.size()});
        for (const qsizetype index : indices)
            m_lines.append({index, QString(), 0});
    }
    endResetModel();
    emit selectionChanged();
}

void ReplaceListModel::setEnabled(qsizetype match, bool enabled)
{
    if (match < 0 || match >= m_matches.size() || m_matches.at(match).enabled == enabled)
        return;
    m_matches[match].enabled = enabled;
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
    if (!m_lines.isEmpty())
        emit dataChanged(index(0), index(int(m_lines.size()) - 1));
    emit selectionChanged();
}

qsizetype ReplaceListModel::matchAt(int row) const
{
    return row >= 0 && row < m_lines.size() ? m_lines.at(row).match : -1;
}

int ReplaceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ReplaceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const Line &line = m_lines.at(index.row());
    switch (role) {
    case HeaderRole:
        return line.match < 0 ? QVariant(line.title) : QVariant();
    case CountRole:
        return line.count;
    case MatchRole:
        return line.match;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return line.match < 0 ? line.title : m_matches.at(line.match).context;
    case Qt::CheckStateRole:
        return line.match < 0 ? QVariant() : QVariant(m_matches.at(line.match).enabled ? Qt::Checked : Qt::Unchecked);
    default:
        return {};
    }
}

namespace {

constexpr int replaceHeaderHeight = 26;

// Whether `offset` lies on a boundary between user-perceived characters.
bool onCharacterBoundary(const QString &text, qsizetype offset)
{
    if (offset <= 0 || offset >= text.size())
        return offset == 0 || offset == text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(int(offset));
    return finder.isAtBoundary();
}

} // namespace

QRect ReplaceRowDelegate::checkRect(const QRect &row)
{
    return QRect(row.left() + 10, row.top() + 6, 16, 16);
}

QSize ReplaceRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = option.rect.width() > 0 ? option.rect.width() : 400;
    if (index.data(ReplaceListModel::HeaderRole).isValid())
        return {width, replaceHeaderHeight};
    const QFont callout = PanelStyle::font(option.font, PanelStyle::TextStyle::callout);
    const QFontMetrics metrics(callout);
    const QString text = index.data(Qt::DisplayRole).toString();
    const int room = std::max(40, width - 44);
    const int lines = metrics.horizontalAdvance(text) > room ? 2 : 1;
    return {width, lines * metrics.lineSpacing() + 12};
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
        painter->restore();
        return;
    }
    const ReplaceMatch &match = model->matches().at(matchIndex);
    painter->setOpacity(match.enabled ? 1.0 : 0.45);
    QStyleOptionButton box;
    box.rect = checkRect(option.rect);
    box.state = QStyle::State_Enabled | (match.enabled ? QStyle::State_On : QStyle::State_Off);
    box.palette = palette;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);

    const QFont callout = PanelStyle::font(option.font, PanelStyle::TextStyle::callout);
    const QFontMetrics metrics(callout);
    const int x = option.rect.left() + 34;
    const int width = std::max(40, option.rect.right() - 10 - x);
    // Two lines at most: the second ends in an ellipsis when the line is
    // longer. A match far into a long paragraph shows with the words before
    // it, not the paragraph's start.
    const ContextExcerpt::Excerpt excerpt = ContextExcerpt::around(match.context, match.contextRange);
    QString text = excerpt.text;
    QTextLayout probe(text, callout, painter->device());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    probe.setTextOption(wrap);
    probe.beginLayout();
    QTextLine first = probe.createLine();
    if (first.isValid())
        first.setLineWidth(width);
    probe.endLayout();
    const qsizetype kept = first.isValid() ? first.textStart() + first.textLength() : 0;
    if (kept < text.size())
        text = text.left(kept) + metrics.elidedText(text.mid(kept), Qt::ElideRight, width);
    QTextLayout layout(text, callout, painter->device());
    layout.setTextOption(wrap);
    const TextRange range = excerpt.range;
    if (!range.isAbsent() && range.location >= 0 && range.end() <= excerpt.text.size()
        && onCharacterBoundary(excerpt.text, range.location) && onCharacterBoundary(excerpt.text, range.end())
        && range.location < text.size()) {
        QTextLayout::FormatRange mark;
        mark.start = int(range.location);
        mark.length = int(std::min<qint64>(range.length, text.size() - range.location));
        QColor tint = PanelStyle::accent(palette);
        tint.setAlphaF(0.25f);
        mark.format.setBackground(tint);
        mark.format.setFontWeight(QFont::Bold);
        layout.setFormats({mark});
    }
    layout.beginLayout();
    qreal height = 0;
    for (int line = 0; line < 2; ++line) {
        QTextLine next = layout.createLine();
        if (!next.isValid())
            break;
        next.setLineWidth(width);
        next.setPosition(QPointF(0, height));
        height += next.height();
    }
    layout.endLayout();
    painter->setPen(palette.color(QPalette::Text));
    layout.draw(painter, QPointF(x, option.rect.top() + 6));
    painter->restore();
}

} // namespace velto
