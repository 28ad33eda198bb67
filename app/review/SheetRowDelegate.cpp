/*
 * Lays out and paints list rows made of a title, a caption and a short tag, or of a single section
 * title. The static setters store the parts on the item under separate roles, and sizeHint and
 * paint read them back through the model index. The spacing is written out in both, so a change to
 * one needs the same change in the other. An ordinary row's title is painted from its own role, so
 * filling the item with setText alone would leave it blank.
 */
#include "app/review/SheetRowDelegate.h"

#include <QApplication>
#include <QListWidgetItem>
#include <QPainter>

namespace velto {

namespace {

QFont titleFontOf(const QFont &base)
{
    QFont medium = base;
    medium.setWeight(QFont::Medium);
    return medium;
}

} // namespace

void SheetRowDelegate::setRow(QListWidgetItem &item, const QString &title, const QString &subtitle, const QString &tag,
                              PanelStyle::Tone tagTone, bool tagOnItsOwnLine)
{
    // The plain text stays what the row reads as (copying, tests, screen readers).
    QString text = title;
    if (!subtitle.isEmpty())
        text += u'\n' + subtitle;
    // Title "Draft", subtitle "3 words" and tag "new" read as "Draft", a line break, then "3 words
    // new"; with tagOnItsOwnLine the last space is a line break too.
    if (!tag.isEmpty())
        text += (tagOnItsOwnLine ? u'\n' : u' ') + tag;
    item.setText(text);
    item.setData(Qt::AccessibleTextRole, text);
    item.setData(subtitleRole, subtitle);
    item.setData(tagRole, tag);
    item.setData(tagToneRole, int(tagTone));
    item.setData(tagLineRole, tagOnItsOwnLine);
    item.setData(headerRole, false);
    // Kept apart because the display text also holds the subtitle and tag, while paint draws the
    // title alone.
    item.setData(Qt::UserRole + 30, title);
}

void SheetRowDelegate::setHeader(QListWidgetItem &item, const QString &title)
{
    item.setText(title);
    item.setData(headerRole, true);
    // Enabled but not selectable, so a click can't select a section title.
    item.setFlags(Qt::ItemIsEnabled);
}

QSize SheetRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QFontMetrics body(option.font);
    const QFontMetrics caption(PanelStyle::font(option.font, PanelStyle::TextStyle::caption));
    if (index.data(headerRole).toBool())
        return QSize(option.rect.width(), caption.height() + 14);
    const bool hasSubtitle = !index.data(subtitleRole).toString().isEmpty();
    const bool hasTag = !index.data(tagRole).toString().isEmpty();
    // The caption lines: the subtitle (with the tag after it), or the tag
    // alone, and the tag below the subtitle when it has a line of its own.
    int captionLines = hasSubtitle || hasTag ? 1 : 0;
    if (hasSubtitle && hasTag && index.data(tagLineRole).toBool())
        ++captionLines;
    // Follows the steps of paint: 4 above the title, 2 after it and 2 after each caption line.
    // With a body height of 16 and a caption height of 13, the final row is 24 high without a
    // caption, 39 with one line and 54 with two.
    const int height = 4 + body.height() + 2 + captionLines * (caption.height() + 2);
    return QSize(option.rect.width(), height + 2);
}

void SheetRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    const bool header = index.data(headerRole).toBool();
    // The style still draws the background, selection and icon; its text is emptied so that it
    // doesn't show under the lines painted below.
    base.text.clear();
    base.icon = header ? QIcon() : base.icon;
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    if (!header)
        style->drawControl(QStyle::CE_ItemViewItem, &base, painter, option.widget);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    const QColor text = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
    const QColor secondary = selected ? text : PanelStyle::secondary(palette);
    const QFont caption = PanelStyle::font(option.font, PanelStyle::TextStyle::caption);
    painter->save();
    QRect area = option.rect.adjusted(8, 4, -8, -2);
    if (!index.data(Qt::DecorationRole).isNull() && !header) {
        const QRect icon = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &base, option.widget);
        area.setLeft(icon.right() + 6);
    }
    if (header) {
        QFont bold = caption;
        bold.setWeight(QFont::DemiBold);
        painter->setFont(bold);
        painter->setPen(PanelStyle::secondary(palette));
        painter->drawText(option.rect.adjusted(8, 6, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    const QString title = index.data(Qt::UserRole + 30).toString();
    painter->setFont(titleFontOf(option.font));
    painter->setPen(text);
    const QFontMetrics titleMetrics(painter->font());
    painter->drawText(QRect(area.left(), area.top(), area.width(), titleMetrics.height()), Qt::AlignLeft,
                      titleMetrics.elidedText(title, Qt::ElideRight, area.width()));
    int y = area.top() + titleMetrics.height() + 2;
    painter->setFont(caption);
    const QFontMetrics captionMetrics(caption);
    const QString subtitle = index.data(subtitleRole).toString();
    const QString tag = index.data(tagRole).toString();
    const bool tagLine = index.data(tagLineRole).toBool();
    const QColor tagColor = selected ? text : PanelStyle::color(palette, PanelStyle::Tone(index.data(tagToneRole).toInt()));
    int x = area.left();
    if (!subtitle.isEmpty()) {
        painter->setPen(secondary);
        const QString shown = captionMetrics.elidedText(subtitle, Qt::ElideRight, area.width());
        // Drawing at a point places the baseline there, while y is the top of the line, hence the
        // ascent.
        painter->drawText(QPoint(x, y + captionMetrics.ascent()), shown);
        x += captionMetrics.horizontalAdvance(shown) + 4;
    }
    if (!tag.isEmpty()) {
        // A tag without a subtitle stays on the first caption line even when it asked for its own,
        // as sizeHint counts one line for it.
        if (tagLine && !subtitle.isEmpty()) {
            y += captionMetrics.height() + 2;
            x = area.left();
        }
        painter->setPen(tagColor);
        painter->drawText(QPoint(x, y + captionMetrics.ascent()), tag);
    }
    painter->restore();
}

} // namespace velto
