/*
 * Holds the data and the drawing of the references list. The model keeps a copy of the entries
 * with two maps looked up by key, and hands them out through its own roles, which are the
 * delegate's only source of row data. The delegate works out where a row's key, badge and mark lie
 * in one place, so painting and tool tips agree, and it takes the row height from the same fonts
 * and spacings. Clicks on the plus button leave the delegate as a signal carrying the row's key.
 */
#include "app/panels/references/ReferenceList.h"

#include "app/panels/PanelStyle.h"
#include "app/panels/WrappedText.h"
#include "app/panels/references/ReferenceListRules.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace velto {

using PanelStyle::TextStyle;

namespace {

constexpr int padding = 6;
constexpr int buttonSize = 18;
constexpr int keyGap = 6;
constexpr int referenceLineGap = 2;
// Both sizeHint() and paint() pass this limit on; if they differed, rows would be too tall or
// their text cut short.
constexpr int descriptionLines = 3;

QFont keyFont(const QFont &base)
{
    QFont font = PanelStyle::monospaced(base, TextStyle::callout);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont badgeFont(const QFont &base)
{
    QFont font = PanelStyle::font(base, TextStyle::caption2);
    font.setBold(true);
    return font;
}

QFont descriptionFont(const QFont &base) { return PanelStyle::font(base, TextStyle::caption); }

} // namespace

// ---- Model ------------------------------------------------------------------------

void ReferenceListModel::setEntries(const QList<BibEntry> &entries, const QMap<QString, int> &duplicateCounts,
                                    const QMap<QString, QStringList> &similarKeys)
{
    // The reset makes the view drop its indexes and its selection, so the caller has to select
    // again afterwards, as ReferencesPanel::refreshList() does.
    beginResetModel();
    m_entries = entries;
    m_duplicateCounts = duplicateCounts;
    m_similarKeys = similarKeys;
    endResetModel();
}

// Finds the first row with exactly this key, or returns -1 when the key is not among the shown
// entries, for instance because the search filtered it out.
int ReferenceListModel::rowOfKey(const QString &key) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].key == key)
            return i;
    return -1;
}

int ReferenceListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows, so a valid parent reports none.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ReferenceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const BibEntry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case KeyRole:
        return entry.key;
    case Qt::AccessibleTextRole:
        return u'@' + entry.key + u' ' + entry.displayLine();
    case DisplayLineRole:
        return entry.displayLine();
    case DuplicateCountRole:
        // A key missing from the map counts as 0, which parts() takes as "no badge".
        return m_duplicateCounts.value(entry.key, 0);
    case SimilarKeysRole:
        return m_similarKeys.value(entry.key);
    default:
        return {};
    }
}

// ---- Delegate ---------------------------------------------------------------------

QRect ReferenceRowDelegate::insertButtonRect(const QRect &row)
{
    return {row.right() - padding - buttonSize, row.top() + padding, buttonSize, buttonSize};
}

// Lays out the top line from leading to trailing edge: key, then badge, then mark, each present
// one pushing the next along. With a key 40 wide in a row at x 0, the key spans 6 to 46 and the
// badge starts at 52; a badge 15 wide puts the mark at 73. Parts that don't apply stay null
// rectangles, which paint() skips and which contain no point in helpEvent().
ReferenceRowDelegate::Parts ReferenceRowDelegate::parts(const QStyleOptionViewItem &option,
                                                        const QModelIndex &index) const
{
    Parts parts;
    const QRect row = option.rect;
    const QFontMetricsF keyMetrics(keyFont(option.font));
    const QString key = u'@' + index.data(ReferenceListModel::KeyRole).toString();
    const qreal textRight = insertButtonRect(row).left() - padding;
    // The key gets its natural width, but no more than the space up to the button; paint() elides
    // it to this width.
    const qreal keyWidth = std::min(keyMetrics.horizontalAdvance(key), textRight - row.left() - padding);
    // In a very narrow row the space left can be negative, hence the floor of 0.
    parts.key = QRectF(row.left() + padding, row.top() + padding, std::max<qreal>(0, keyWidth), keyMetrics.height());
    qreal x = parts.key.right() + keyGap;
    const QFontMetricsF badgeMetrics(badgeFont(option.font));
    const int duplicates = index.data(ReferenceListModel::DuplicateCountRole).toInt();
    if (duplicates > 0) {
        const qreal width = badgeMetrics.horizontalAdvance(ReferenceListRules::duplicateBadge(duplicates));
        parts.badge = QRectF(x, parts.key.top(), width, parts.key.height());
        x += width + keyGap;
    }
    if (!index.data(ReferenceListModel::SimilarKeysRole).toStringList().isEmpty()) {
        const qreal size = badgeMetrics.height();
        parts.similar = QRectF(x, parts.key.center().y() - size / 2, size, size);
    }
    return parts;
}

QSize ReferenceRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const qreal width = rowWidth(option, 260);
    // Three paddings: before the text, between text and button, and after the button. A width of
    // 260 leaves 260 - 18 - 18 = 224 for the text.
    const qreal textWidth = width - 3 * padding - buttonSize;
    qreal height = 2 * padding + QFontMetricsF(keyFont(option.font)).height();
    const QString line = index.data(ReferenceListModel::DisplayLineRole).toString();
    height += referenceLineGap + WrappedText::height(line, descriptionFont(option.font), textWidth, descriptionLines);
    // Rounded up so that no fraction of a line is lost, and never lower than the button with its
    // paddings, 12 + 18 = 30.
    return QSize(int(width), int(std::ceil(std::max<qreal>(height, 2 * padding + buttonSize))));
}

void ReferenceRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base class paints the background first and returns the colours that go with it, so the
    // row's own parts are drawn over it.
    const RowColors colors = paintBackground(painter, option, index);
    const bool selected = colors.selected;
    const QColor &text = colors.text;
    const QPalette &palette = option.palette;
    const Parts parts = this->parts(option, index);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QFont key = keyFont(option.font);
    painter->setFont(key);
    painter->setPen(selected ? text : PanelStyle::link(palette));
    const QFontMetricsF keyMetrics(key);
    // Drawing at a point places the baseline there, so the ascent is added to bring the text's top
    // to the top of the key's rectangle.
    painter->drawText(QPointF(parts.key.left(), parts.key.top() + keyMetrics.ascent()),
                      keyMetrics.elidedText(u'@' + index.data(ReferenceListModel::KeyRole).toString(),
                                            Qt::ElideRight, parts.key.width()));

    const int duplicates = index.data(ReferenceListModel::DuplicateCountRole).toInt();
    if (!parts.badge.isNull()) {
        const QFont badge = badgeFont(option.font);
        painter->setFont(badge);
        painter->setPen(PanelStyle::orange(palette));
        painter->drawText(parts.badge, Qt::AlignLeft | Qt::AlignVCenter, ReferenceListRules::duplicateBadge(duplicates));
    }
    if (!parts.similar.isNull()) {
        const int size = int(parts.similar.height());
        painter->drawPixmap(parts.similar.topLeft(),
                            PanelStyle::symbolPixmap(QStringLiteral("exclamationmark.triangle"),
                                                     PanelStyle::yellow(palette), size, painter->device()->devicePixelRatioF()));
    }

    const QRect button = insertButtonRect(option.rect);
    const QRectF description(parts.key.left(), parts.key.bottom() + referenceLineGap,
                             button.left() - padding - parts.key.left(), option.rect.bottom() - parts.key.bottom());
    painter->setPen(colors.dimmed);
    WrappedText::draw(*painter, description, index.data(ReferenceListModel::DisplayLineRole).toString(),
                      descriptionFont(option.font), descriptionLines);
    // On a selected row the symbol takes the row's text colour, since the accent colour could
    // vanish against the selection.
    painter->drawPixmap(button.topLeft(),
                        PanelStyle::symbolPixmap(QStringLiteral("plus.circle"), selected ? text : PanelStyle::accent(palette),
                                                 buttonSize, painter->device()->devicePixelRatioF()));
    painter->restore();
}

// Takes left-button presses, releases and double-clicks inside the plus button and reports them as
// handled; everything else goes to the base class. Consuming the press matters as well as the
// release, because the view would otherwise go on to select the row.
bool ReferenceRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress
        || event->type() == QEvent::MouseButtonDblClick) {
        // The cast depends on the type test above, which lets only mouse events through.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && insertButtonRect(option.rect).contains(mouse->position().toPoint())) {
            // The button acts on release and leaves the selection alone.
            if (event->type() == QEvent::MouseButtonRelease)
                emit insertClicked(index.data(ReferenceListModel::KeyRole).toString());
            return true;
        }
    }
    return PanelRowDelegate::editorEvent(event, model, option, index);
}

// Picks the tip by testing the button first, then the badge, then the mark, against the rectangles
// that paint() uses. Events other than tool tips, and places without a row, are left to the base
// class.
bool ReferenceRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return PanelRowDelegate::helpEvent(event, view, option, index);
    const QPoint at = event->pos();
    const Parts parts = this->parts(option, index);
    const QString key = index.data(ReferenceListModel::KeyRole).toString();
    QString tip;
    // An unset insertHelp must not be called, as an empty std::function throws.
    if (insertButtonRect(option.rect).contains(at) && insertHelp)
        tip = insertHelp(key);
    else if (parts.badge.contains(at))
        tip = ReferenceListRules::duplicateBadgeHelp(index.data(ReferenceListModel::DuplicateCountRole).toInt());
    else if (parts.similar.contains(at))
        tip = ReferenceListRules::similarMarkHelp(index.data(ReferenceListModel::SimilarKeysRole).toStringList());
    // Hiding the tip here keeps the text of a part the pointer has left from staying up over
    // another part of the row.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}

} // namespace velto
