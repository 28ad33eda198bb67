/*
 * Paints and measures the cells of the outline: the title cell with chevron, icon, title and
 * synopsis, and the smaller cells for label, status, section type, words and target. The title
 * cell's parts are all placed by rectangles derived from contentRect(), and sizeHint() reserves
 * the height those rectangles count on, so the two must change together. Font heights come from a
 * small cache in measures(). The row being dragged and the synopsis being edited are kept as state
 * that changes how their rows look or how tall they are.
 */
#include "app/outliner/OutlineRowDelegate.h"

#include "app/binder/BinderSymbols.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/colours/NamedColours.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "app/outliner/OutlineItemModel.h"
#include "app/outliner/OutlineRowRules.h"
#include "app/panels/PanelStyle.h"

#include <QLocale>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace velto {

namespace {

using Column = OutlineRowRules::Column;

// Answers null for an index of another kind of model, an invalid index or a row out of range, so
// callers must test it. The entry belongs to the model; use it at once and don't keep the pointer.
const OutlineEntry *entryOf(const QModelIndex &index)
{
    const auto *rows = qobject_cast<const OutlineItemModel *>(index.model());
    if (!rows || index.row() < 0 || index.row() >= rows->rowCount())
        return nullptr;
    return &rows->entry(index.row());
}

bool titleOnlyOf(const QModelIndex &index)
{
    const auto *rows = qobject_cast<const OutlineItemModel *>(index.model());
    return rows && rows->titleOnly();
}

// Empty when the item has no label colour or its label is not a named colour; callers then fall
// back to a colour of their own. The shade depends on whether the palette is dark.
std::optional<QColor> labelColor(const BinderItem &item, const QPalette &palette)
{
    if (!item.labelColor())
        return std::nullopt;
    const std::optional<NamedColours::Colour> colour = NamedColours::labelColour(item.label);
    if (!colour)
        return std::nullopt;
    return QColor::fromRgb(colour->rgb(PanelStyle::isDark(palette)));
}

QColor green(const QPalette &palette)
{
    return PanelStyle::isDark(palette) ? QColor(48, 209, 88) : QColor(40, 160, 70);
}

// Up to `lines` lines of `text` wrapped into `box`, the last one elided.
void drawWrapped(QPainter *painter, const QRect &box, const QString &text, const QFont &font, int lines)
{
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    // Start and length of each laid-out line. Layout ends early when the text runs out, so a short
    // text gives fewer ranges than `lines`.
    QList<std::pair<int, int>> ranges;
    while (ranges.size() < lines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        ranges.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    painter->setFont(font);
    int y = box.top();
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        QString part = text.mid(ranges.at(i).first, ranges.at(i).second);
        // The last line drawn takes all the remaining text, not just its own range, so that
        // eliding shows there is more. With five lines of text and `lines` at 2, the second is cut
        // from everything after the first. simplified() turns line breaks in that rest into
        // spaces.
        if (i == ranges.size() - 1)
            part = metrics.elidedText(text.mid(ranges.at(i).first).simplified(), Qt::ElideRight, box.width());
        painter->drawText(QRect(box.left(), y, box.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          part.trimmed());
        y += metrics.lineSpacing();
    }
}

// A progress ring filled to `fraction` (0…1).
void paintRing(QPainter *painter, const QRectF &box, double fraction, const QColor &track, const QColor &fill)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(track, 2));
    // Half of the 2-pixel pen falls outside the ellipse, so the ring is drawn one pixel inside the
    // box to stay within it.
    const QRectF ring = box.adjusted(1, 1, -1, -1);
    painter->drawEllipse(ring);
    // At zero no arc is drawn, as the round caps would leave a dot.
    if (fraction > 0) {
        QPen pen(fill, 2);
        pen.setCapStyle(Qt::RoundCap);
        painter->setPen(pen);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
        // starts at the top and runs clockwise: 0.25 gives a span of -1440, a quarter turn.
        // Anything above 1 is held to one full turn.
        painter->drawArc(ring, 90 * 16, -int(std::clamp(fraction, 0.0, 1.0) * 360 * 16));
    }
    painter->restore();
}

} // namespace

OutlineRowDelegate::OutlineRowDelegate(ProjectModel &model, QObject *parent) : PanelRowDelegate(parent), m_model(model)
{
}

// Only stores the size. The cached measures need no clearing because the size is part of their
// key, but the rows are not laid out again from here.
void OutlineRowDelegate::setPanelTextSize(const QString &size)
{
    m_titlePointSize = OutlineRowRules::titlePointSize(size);
}

// The size is set in pixels, whatever size `base` has. Folders are heavier, which is why
// measures() takes the folder's face for the height.
QFont OutlineRowDelegate::titleFont(const QFont &base, bool folder) const
{
    QFont font = base;
    font.setPixelSize(m_titlePointSize);
    font.setWeight(folder ? QFont::DemiBold : QFont::Normal);
    return font;
}

QFont OutlineRowDelegate::synopsisFont(const QFont &base) const
{
    return PanelStyle::font(base, PanelStyle::TextStyle::caption);
}

// Looks up the line heights by font and title size, and measures only on a miss. The reference
// points into the cache, which the next call may shift or grow, so read the value needed and let
// go of it.
const OutlineRowDelegate::Measures &OutlineRowDelegate::measures(const QFont &base) const
{
    for (const Measures &each : m_measures) {
        if (each.titlePointSize == m_titlePointSize && each.base == base)
            return each;
    }
    // Few faces are ever asked for (the application's, the view's).
    if (m_measures.size() >= 4)
        m_measures.removeFirst();
    // The title line is at least 16 pixels and is measured with the folder weight, so folders and
    // documents get the same height: a face of 14 pixels gives 16, one of 19 gives 19.
    m_measures.append(Measures{base, m_titlePointSize, std::max(16, QFontMetrics(titleFont(base, true)).height()),
                               QFontMetrics(synopsisFont(base)).lineSpacing()});
    return m_measures.last();
}

int OutlineRowDelegate::titleLineHeight(const QFont &base) const
{
    return measures(base).titleLine;
}

// Base of all the rectangles in the title cell. Depths 0 and 1 both start at the left inset; depth
// 3 is moved in by two levels.
QRect OutlineRowDelegate::contentRect(const QRect &cell, int depth) const
{
    const int indent = std::max(depth - 1, 0) * indentPerLevel;
    return cell.adjusted(leadingInset + indent, verticalInset, -4, -verticalInset);
}

// The square is centred on the title line, not on the whole cell, so it stays beside the title
// when a synopsis makes the row taller. These rectangles get no view font and all measure with the
// application's, as sizeHint() does for the title line.
QRect OutlineRowDelegate::disclosureRect(const QRect &cell, int depth) const
{
    const QRect content = contentRect(cell, depth);
    const int line = titleLineHeight(QFont());
    return QRect(content.left(), content.top() + (line - disclosureWidth) / 2, disclosureWidth, disclosureWidth);
}

QRect OutlineRowDelegate::iconRect(const QRect &cell, int depth) const
{
    const QRect content = contentRect(cell, depth);
    const int line = titleLineHeight(QFont());
    return QRect(content.left() + disclosureWidth + lineSpacing, content.top() + (line - iconSize) / 2, iconSize,
                 iconSize);
}

QRect OutlineRowDelegate::titleRect(const QRect &cell, int depth) const
{
    const QRect content = contentRect(cell, depth);
    // QRect::right() is the last pixel inside, hence the + 1 before the gap. In a column too
    // narrow for the icon the width stops at 0.
    const int left = iconRect(cell, depth).right() + 1 + lineSpacing;
    return QRect(left, content.top(), std::max(0, content.right() - left), titleLineHeight(QFont()));
}

// Takes what is left of the content below the title line and a 2-pixel gap. With the content from
// 5 to 54 and a title line of 18, it starts at 25 and is 30 high. It is empty when only titles are
// shown.
QRect OutlineRowDelegate::synopsisRect(const QRect &cell, int depth, bool titleOnly) const
{
    if (titleOnly)
        return {};
    const QRect content = contentRect(cell, depth);
    const int top = content.top() + titleLineHeight(QFont()) + 2;
    return QRect(content.left() + synopsisInset, top, std::max(0, content.width() - synopsisInset),
                 std::max(0, content.bottom() - top + 1));
}

QSize OutlineRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const OutlineEntry *entry = entryOf(index);
    int height = 2 * verticalInset + titleLineHeight(QFont());
    if (entry && !titleOnlyOf(index)) {
        const int synopsisLine = measures(option.font).synopsisLine;
        // Tested before the text, so that an empty synopsis being edited gets room for its field
        // too. With a line of 13 pixels, editing asks for 60 and showing for 26, unless the
        // minimum height is larger. The added 2 is the gap in synopsisRect().
        if (m_editingSynopsis == entry->item.id)
            height += 2 + std::max(synopsisMinHeight, 4 * synopsisLine + 8);
        else if (!entry->item.synopsis.isEmpty())
            height += 2 + std::max(synopsisMinHeight, 2 * synopsisLine);
    }
    return QSize(std::max(option.rect.width(), 40), height);
}

// The painter is saved and restored around each cell so that pens, fonts and opacity don't carry
// over to the next one. A row without an entry paints nothing, not even a background.
void OutlineRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const OutlineEntry *entry = entryOf(index);
    if (!entry)
        return;
    painter->save();
    const RowColors colors = paintBackground(painter, option, index);
    // Set after the background is painted, so only the contents of the dragged row fade.
    if (m_dragged && *m_dragged == entry->item.id)
        painter->setOpacity(0.45);
    if (index.column() == int(Column::title))
        paintTitleCell(painter, option, entry->item, entry->depth, colors, titleOnlyOf(index));
    else
        paintMetaCell(painter, option, entry->item, index.column(), colors);
    painter->restore();
}

void OutlineRowDelegate::paintTitleCell(QPainter *painter, const QStyleOptionViewItem &option, const BinderItem &item,
                                        int depth, const RowColors &colors, bool titleOnly) const
{
    const QPalette &palette = option.palette;
    const QRect cell = option.rect;
    // A document with children can be opened as well, so it gets a chevron like a folder.
    const bool opens = item.isFolder || !item.children.isEmpty();
    if (opens) {
        const QColor chevron = colors.selected ? colors.dimmed : PanelStyle::secondary(palette);
        BinderSymbols::paintChevron(*painter, QRectF(disclosureRect(cell, depth)).adjusted(2, 2, -2, -2),
                                    !m_model.outlineCollapsed().contains(item.id), chevron);
    }
    // A label's colour comes first, then the accent for folders and the secondary colour for
    // documents.
    QColor tint = labelColor(item, palette).value_or(item.isFolder ? PanelStyle::accent(palette)
                                                                   : PanelStyle::secondary(palette));
    // On the selection's highlight a label colour may vanish (blue on
    // blue): the icon takes the highlighted text's colour there, the Label
    // cell keeps the colour.
    if (colors.selected)
        tint = colors.text;
    const QRect icon = iconRect(cell, depth);
    // Looked up from the root because the draft folder is told apart by its id, not by its title.
    // There may be none, and then folders get their usual icon.
    const std::optional<BinderItem> draft = BinderPlacement::draftFolder(m_model.root());
    if (item.isFolder && draft && draft->id == item.id)
        BinderSymbols::paintDraftFolder(*painter, icon, tint);
    else
        BinderSymbols::paint(*painter, icon, item.systemImage(), tint);

    // While the title is being edited it is not drawn, as it could show around the field laid over
    // it.
    if (!option.state.testFlag(QStyle::State_Editing)) {
        const QFont font = titleFont(option.font, item.isFolder);
        painter->setFont(font);
        painter->setPen(colors.selected ? colors.text : item.isFolder ? PanelStyle::accent(palette)
                                                                      : palette.color(QPalette::Text));
        const QRect title = titleRect(cell, depth);
        const QString shown = item.title.isEmpty() ? tr("Untitled") : ShownNames::binderTitle(item, m_model.root());
        painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(shown, Qt::ElideRight, title.width()));
    }
    // The two lines here match the two that sizeHint() makes room for; change both together. An
    // edited synopsis is left to its field.
    if (!titleOnly && !item.synopsis.isEmpty() && m_editingSynopsis != item.id) {
        painter->setPen(colors.selected ? colors.dimmed : PanelStyle::secondary(palette));
        drawWrapped(painter, synopsisRect(cell, depth, false), item.synopsis, synopsisFont(option.font), 2);
    }
}

void OutlineRowDelegate::paintMetaCell(QPainter *painter, const QStyleOptionViewItem &option, const BinderItem &item,
                                       int column, const RowColors &colors) const
{
    const QPalette &palette = option.palette;
    const QColor secondary = colors.selected ? colors.dimmed : PanelStyle::secondary(palette);
    const QColor tertiary = colors.selected ? colors.dimmed : PanelStyle::tertiary(palette);
    const QColor primary = colors.text;
    const QFont small = PanelStyle::font(option.font, PanelStyle::TextStyle::callout);
    const QFontMetrics metrics(small);
    // Measured with the view's font, whereas the rectangles of the title cell use the
    // application's.
    const int line = titleLineHeight(option.font);
    // Cells line up with the title line, not with the synopsis below it.
    const QRect box(option.rect.left() + 4, option.rect.top() + verticalInset, option.rect.width() - 8, line);
    painter->setFont(small);
    // Elides with the metrics of `small`, so it fits only while that font is set on the painter.
    // Cells with another face draw their text themselves.
    const auto text = [&](const QRect &area, const QString &value, const QColor &color, Qt::Alignment align) {
        painter->setPen(color);
        painter->drawText(area, align | Qt::AlignVCenter, metrics.elidedText(value, Qt::ElideRight, area.width()));
    };
    // The small mark of a pull-down menu, right of its face.
    const auto menuMark = [&](int x) {
        // The mark ends 9 pixels right of `x`; when that would pass the box it is left out rather
        // than cut. A text that fills its cell therefore has no mark.
        if (x + 9 > box.right())
            return;
        BinderSymbols::paintChevron(*painter, QRectF(x + 2, box.center().y() - 3, 7, 7), true, tertiary);
    };

    switch (Column(column)) {
    case Column::title:
        return;
    case Column::label: {
        const std::optional<QColor> color = labelColor(item, palette);
        if (!color) {
            text(box, tr("No Label"), tertiary, Qt::AlignLeft);
            menuMark(box.left() + metrics.horizontalAdvance(tr("No Label")));
            return;
        }
        painter->setRenderHint(QPainter::Antialiasing);
        // A ring in the text's colour keeps the dot in sight on the highlight.
        painter->setPen(colors.selected ? QPen(colors.text, 1.2) : QPen(Qt::NoPen));
        painter->setBrush(*color);
        // The dot is 9 pixels wide and centred on the line; the name starts at 13, which leaves a
        // gap of 4.
        painter->drawEllipse(QRectF(box.left(), box.center().y() - 4.5, 9, 9));
        const QRect name = box.adjusted(13, 0, 0, 0);
        const QString shown = m_model.labelName(item.label);
        text(name, shown, secondary, Qt::AlignLeft);
        // The advance is that of the full name, so it is held to the width the elided name can
        // take.
        menuMark(name.left() + std::min(metrics.horizontalAdvance(shown), name.width()));
        return;
    }
    case Column::status: {
        const QString shown = item.status.isEmpty() ? tr("No Status") : ShownNames::status(item.status);
        text(box, shown, item.status.isEmpty() ? tertiary : secondary, Qt::AlignLeft);
        menuMark(box.left() + std::min(metrics.horizontalAdvance(shown), box.width()));
        return;
    }
    case Column::sectionType: {
        if (!OutlineRowRules::takesSectionSettings(m_model, item.id))
            return;
        const OutlineRowRules::SectionFace face = OutlineRowRules::sectionFace(item);
        QFont font = small;
        font.setItalic(face.placeholder);
        painter->setFont(font);
        const QFontMetrics faceMetrics(font);
        // Keeps 16 pixels for the sign: a gap of 4, the sign's 10 and 2 to spare. In a box of 80,
        // a longer text is elided to 64 and the sign covers 68 to 78; no room is left for the menu
        // mark then.
        const int width = std::min(faceMetrics.horizontalAdvance(face.text), box.width() - (face.noSign ? 16 : 0));
        painter->setPen(face.placeholder ? tertiary : primary);
        painter->drawText(QRect(box.left(), box.top(), width, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          faceMetrics.elidedText(face.text, Qt::ElideRight, width));
        int x = box.left() + width;
        if (face.noSign) {
            BinderSymbols::paint(*painter, QRectF(x + 4, box.center().y() - 5, 10, 10), QStringLiteral("nosign"),
                                 tertiary);
            x += 14;
        }
        menuMark(x);
        return;
    }
    case Column::words: {
        const bool takes = OutlineRowRules::takesSectionSettings(m_model, item.id);
        if (!takes)
            return;
        // A folder shows the words of all it holds, a document its cached count. A count that is
        // not known is passed on as 0, and wordsCell() decides whether the cell shows anything.
        const std::optional<int> count =
            item.isFolder ? m_model.subtreeWordCount(item.id) : m_model.cachedWordCount(item.id);
        const std::optional<OutlineRowRules::WordsCell> cell = OutlineRowRules::wordsCell(item, count.value_or(0), true);
        if (!cell)
            return;
        // Green is kept on a selected row, while the other two tones turn to the dimmed colour
        // there.
        const QColor color = cell->tone == OutlineRowRules::WordsCell::Tone::green      ? green(palette)
                             : cell->tone == OutlineRowRules::WordsCell::Tone::tertiary ? tertiary
                                                                                        : secondary;
        // Digits beside a ring are set in the smaller caption style.
        QFont digits = PanelStyle::monospaced(option.font, cell->ringFraction ? PanelStyle::TextStyle::caption
                                                                              : PanelStyle::TextStyle::callout);
        painter->setFont(digits);
        const QFontMetrics digitMetrics(digits);
        const int width = digitMetrics.horizontalAdvance(cell->text);
        painter->setPen(color);
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, cell->text);
        if (cell->ringFraction) {
            // The ring is placed from the right, 4 pixels before the digits: with the box ending
            // at 100 and digits 30 wide, it spans 55 to 66. It moves left as the number grows.
            const QRectF ring(box.right() - width - 4 - 11, box.center().y() - 5.5, 11, 11);
            QColor track = tertiary;
            track.setAlphaF(0.35f);
            paintRing(painter, ring, *cell->ringFraction, track,
                      *cell->ringFraction >= 1 ? green(palette) : PanelStyle::accent(palette));
        }
        return;
    }
    case Column::target: {
        // Folders have no target of their own, so their cell stays blank instead of showing the
        // dash of a document without one.
        if (item.isFolder || !OutlineRowRules::takesSectionSettings(m_model, item.id))
            return;
        QFont digits = PanelStyle::monospaced(option.font, PanelStyle::TextStyle::callout);
        painter->setFont(digits);
        painter->setPen(item.target > 0 ? secondary : tertiary);
        // The number is grouped as the user's locale does it, so 1500 reads "1,500" in US English.
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                          item.target > 0 ? QLocale().toString(item.target) : QStringLiteral("—"));
        return;
    }
    }
}

} // namespace velto
