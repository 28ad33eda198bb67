/*
 * Paints the binder's rows, answers their tooltips and supplies the inline rename field. Painting
 * and tooltips take the places of the marks and the capsule from the same two rect functions, so
 * the pointer hits what was drawn; both must also build the mark list from the same inputs.
 * Renaming writes nothing to the model here: the field's commit goes out as a signal with the
 * item's id and the typed text.
 */
#include "app/binder/BinderRowDelegate.h"

#include "app/model/project/ShownNames.h"
#include "app/binder/BinderRowFace.h"
#include "app/binder/BinderRowModel.h"
#include "app/binder/BinderRows.h"
#include "app/binder/BinderSymbols.h"
#include "app/binder/BinderViewState.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/binder/BinderRowPreview.h"
#include "app/model/colours/NamedColours.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/rename/RenameField.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace velto {

namespace {

constexpr int badgeSize = 12;

// Gives null for an index of another model or one outside the rows, so callers check before use.
// The pointer leads to the model's row, not to a copy: use it within the call and do not store it.
const FlatRow *rowOf(const QModelIndex &index)
{
    const auto *rows = qobject_cast<const BinderRowModel *>(index.model());
    if (!rows || index.row() < 0 || index.row() >= rows->rowCount())
        return nullptr;
    return &rows->flatRow(index.row());
}

// No colour when the item has none or its label is not among the named colours; otherwise the
// shade that fits a light or dark palette.
std::optional<QColor> labelColor(const BinderItem &item, const QPalette &palette)
{
    if (!item.labelColor())
        return std::nullopt;
    const std::optional<NamedColours::Colour> colour = NamedColours::labelColour(item.label);
    if (!colour)
        return std::nullopt;
    return QColor::fromRgb(colour->rgb(PanelStyle::isDark(palette)));
}

// Position 0 is the rightmost mark and higher positions go left in steps of 15 pixels. In a row
// from x 0 to 199 without insets, right is 191: position 0 covers 179 to 190 and position 1 covers
// 164 to 175, which leaves 3 pixels between them.
QRect badgeRect(const QRect &row, const BinderRowMetrics &metrics, int position)
{
    const std::optional<QMargins> insets = metrics.rowInsets();
    const int right = row.right() - (insets ? insets->right() : 8);
    return QRect(right - (position + 1) * badgeSize - position * 3, row.center().y() - badgeSize / 2 + 1, badgeSize,
                 badgeSize);
}

} // namespace

// The view state is held by reference, so changes to it show at the next paint without a call
// here; both the state and the model must outlive the delegate.
BinderRowDelegate::BinderRowDelegate(ProjectModel &model, const BinderViewState &state, QObject *parent)
    : PanelRowDelegate(parent), m_model(model), m_state(state), m_reviewCounts(model)
{
}

// The capsule ends 4 pixels left of the leftmost mark, or where the rightmost mark would end when
// there is none. With two marks whose leftmost starts at 164, it ends at 160, and a width of 16
// makes it cover 145 to 160.
QRect BinderRowDelegate::capsuleRect(const QStyleOptionViewItem &option, int count, qsizetype badges) const
{
    if (count <= 0)
        return {};
    QFont font = rowFont(option.font);
    // Three pixels smaller than the title but at least 8: 13 gives 10, and 10 gives 8. The paint
    // method sets the same size for the number, so a change here must be made there too, or the
    // text no longer fits the measured width.
    font.setPixelSize(std::max(8, font.pixelSize() - 3));
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QString::number(count)) + 10;
    const int height = metrics.height() + 2;
    const int right = badges > 0 ? badgeRect(option.rect, m_state.metrics, int(badges) - 1).left() - 4
                                 : badgeRect(option.rect, m_state.metrics, 0).right();
    return QRect(right - width + 1, option.rect.center().y() - height / 2 + 1, width, height);
}

QFont BinderRowDelegate::rowFont(const QFont &base) const
{
    QFont font = base;
    // Sizes are in device-independent pixels, as the settings name them.
    font.setPixelSize(m_state.metrics.fontSize());
    return font;
}

// Looks the draft folder up from the root at each call, so callers test isFolder first and spare
// other rows the search.
bool BinderRowDelegate::isDraftFolder(const QUuid &id) const
{
    const std::optional<BinderItem> draft = BinderPlacement::draftFolder(m_model.root());
    return draft && draft->id == id;
}

QColor BinderRowDelegate::iconColor(const QStyleOptionViewItem &option, const BinderItem &item, bool selected) const
{
    const QPalette &palette = option.palette;
    return BinderRowFace::iconColour(item.isFolder, labelColor(item, palette), selected,
                                     {PanelStyle::accent(palette), PanelStyle::secondary(palette),
                                      palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)});
}

void BinderRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const FlatRow *row = rowOf(index);
    if (!row)
        return;
    const BinderItem &item = row->item;
    const BinderRowMetrics &metrics = m_state.metrics;
    // Saved only after the early return, so each save meets the restore at the end.
    painter->save();

    // The label tint lies under the selection.
    if (const std::optional<QColor> label = labelColor(item, option.palette)) {
        QColor tint = *label;
        tint.setAlphaF(0.12f);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(tint);
        painter->drawRoundedRect(QRectF(option.rect).adjusted(2, 1, -2, -1), 5, 5);
    }
    // The returned colours carry whether the row is selected; the chevron, icon, marks, capsule
    // and title below all follow them.
    const RowColors colors = paintBackground(painter, option, index);

    if (BinderRows::canOpen(item)) {
        QColor chevron = colors.selected ? colors.text : PanelStyle::secondary(option.palette);
        BinderSymbols::paintChevron(*painter, BinderRowGeometry::disclosureRect(option.rect, row->depth, metrics),
                                    m_model.expandedFolders().contains(item.id), chevron);
    }
    const QRect icon = BinderRowGeometry::iconRect(option.rect, row->depth, metrics);
    const QColor tint = iconColor(option, item, colors.selected);
    if (item.isFolder && isDraftFolder(item.id))
        BinderSymbols::paintDraftFolder(*painter, icon, tint);
    else
        BinderSymbols::paint(*painter, icon, item.systemImage(), tint);

    // Marks at the right edge, rightmost last in the row's order.
    const QList<BinderRowFace::Badge> badges = BinderRowFace::badges(item, m_state.notDownloaded.contains(item.id), m_state.exportChanged.contains(item.id),
                              BinderRowFace::isStaleFigure(item, m_state.staleFigures));
    // Positions run from the right while the list runs from the left, so the index is reversed.
    // With three marks, i = 0 puts badges[2] at the right edge and i = 2 puts badges[0] furthest
    // left.
    for (qsizetype i = 0; i < badges.size(); ++i) {
        const BinderRowFace::Badge &badge = badges.at(badges.size() - 1 - i);
        QColor color = badge.tone == BinderRowFace::Badge::Tone::green       ? QColor(52, 168, 83)
                       : badge.tone == BinderRowFace::Badge::Tone::orange    ? PanelStyle::orange(option.palette)
                       : badge.tone == BinderRowFace::Badge::Tone::secondary ? PanelStyle::secondary(option.palette)
                                                                             : PanelStyle::tertiary(option.palette);
        // On a selected row the marks give up their own tones for the dimmed text colour.
        if (colors.selected)
            color = colors.dimmed;
        BinderSymbols::paint(*painter, badgeRect(option.rect, metrics, int(i)), badge.symbol, color);
    }

    // The number of open comments, in a capsule left of the marks.
    const int reviewCount = m_reviewCounts.count(item);
    const QRect capsule = capsuleRect(option, reviewCount, badges.size());
    // The rect is empty when the count is 0; the title below uses the same test to decide where it
    // must stop.
    if (!capsule.isEmpty()) {
        QFont font = rowFont(option.font);
        font.setPixelSize(std::max(8, font.pixelSize() - 3));
        QColor fill = colors.selected ? colors.dimmed : PanelStyle::secondary(option.palette);
        fill.setAlphaF(0.18f);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(capsule), capsule.height() / 2.0, capsule.height() / 2.0);
        painter->setFont(font);
        painter->setPen(colors.selected ? colors.text : PanelStyle::secondary(option.palette));
        painter->drawText(capsule, Qt::AlignCenter, QString::number(reviewCount));
    }

    const bool editing = option.state.testFlag(QStyle::State_Editing);
    // While the row is being edited only the title is left out; marks, capsule and drop marker are
    // still drawn.
    if (!editing) {
        const BinderRowPreview::RowText text = BinderRowPreview::binderPreviewText(m_model, item);
        QFont font = rowFont(option.font);
        font.setItalic(text.isPreview);
        // Documents that have children get the heavier weight as well, not only folders.
        if (item.isFolder || !item.children.isEmpty())
            font.setWeight(QFont::Medium);
        painter->setFont(font);
        painter->setPen(text.isPreview && !colors.selected ? PanelStyle::secondary(option.palette) : colors.text);
        // The title ends 4 pixels before whatever stands leftmost on the right side. The capsule
        // is tested first because it lies left of the marks. The cut must come before eliding,
        // which uses the remaining width.
        QRect title = BinderRowGeometry::titleRect(option.rect, row->depth, metrics);
        if (!capsule.isEmpty())
            title.setRight(capsule.left() - 4);
        else if (!badges.isEmpty())
            title.setRight(badgeRect(option.rect, metrics, int(badges.size()) - 1).left() - 4);
        // The file extension is added to a title only, never to preview text.
        const QString shown = text.isPreview ? text.text
                                             : ShownNames::binderTitle(item, m_model.root())
                                                   + BinderRowFace::extensionSuffix(item, m_state.showFileExtensions);
        painter->drawText(title, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(font).elidedText(shown, Qt::ElideRight, title.width()));
    }

    // The drop marker of a drag over this row.
    const DropIndicator &drop = m_state.drop;
    if (drop.target && *drop.target == item.id) {
        const QColor accent = PanelStyle::accent(option.palette);
        const QColor green(52, 168, 83);
        painter->setRenderHint(QPainter::Antialiasing);
        if (drop.drawsBox(item.isFolder)) {
            QColor fill = accent;
            fill.setAlphaF(0.12f);
            const QRectF box = QRectF(option.rect).adjusted(2, 1, -2, -1);
            painter->setBrush(fill);
            painter->setPen(QPen(accent, 2));
            // The pen is 2 pixels wide and centred on its path, so the extra inset of 1 keeps the
            // whole stroke inside the box.
            painter->drawRoundedRect(box.adjusted(1, 1, -1, -1), 5, 5);
            if (drop.fileImport)
                BinderSymbols::paint(*painter, QRectF(box.right() - 6 - 14, box.center().y() - 7, 14, 14),
                                     QStringLiteral("plus.circle.fill"), accent);
        } else {
            const QColor color = drop.copy ? green : accent;
            // The line starts at this row's depth. The dot spans start to start + 6 and the bar
            // continues from there, 2 pixels high and centred on y.
            const int start = BinderRowGeometry::insertionLineStart(option.rect, row->depth, metrics) +
                              BinderRowGeometry::leadingInset(metrics);
            const qreal y = drop.after ? option.rect.bottom() - 2 : option.rect.top() + 2;
            painter->setPen(Qt::NoPen);
            painter->setBrush(color);
            painter->drawEllipse(QPointF(start + 3, y), 3, 3);
            // The lower bound of 0 keeps the bar from getting a negative width when a deep row is
            // wider than the view.
            painter->drawRect(QRectF(start + 6, y - 1, std::max(0, option.rect.right() - start - 6), 2));
        }
        if (drop.copy)
            BinderSymbols::paint(*painter,
                                 QRectF(option.rect.right() - 6 - 14, option.rect.center().y() - 7, 14, 14),
                                 QStringLiteral("plus.circle.fill"), green);
    }
    painter->restore();
}

// The width is a constant because titles are elided to fit. Without a fixed row height the font
// can stretch the row: a row height of 24 and a font height of 16 give 26. With a fixed one the
// result stays 24.
QSize BinderRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const int fontHeight = QFontMetrics(rowFont(option.font)).height();
    return QSize(100, std::max(m_state.metrics.rowHeight(), m_state.metrics.fixedRowHeight() ? 0 : fontHeight + 10));
}

QWidget *BinderRowDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const FlatRow *row = rowOf(index);
    if (!row)
        return nullptr;
    // Copied out because the commit handler runs later, when the row pointer may no longer be
    // valid.
    const QUuid id = row->item.id;
    // Only a null rename text falls back to the title. A text that was set is not cleared here, so
    // it serves later fields too until setRenameText replaces it.
    auto *field = new RenameField(m_renameText.isNull() ? ShownNames::binderTitle(row->item, m_model.root()) : m_renameText,
                                  parent);
    field->setFont(rowFont(option.font));
    field->setFrame(false);
    // A field of its own over the selected row: the title drawn beneath
    // and the row's highlight would show through a clear one.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, option.palette.color(QPalette::Base));
    palette.setColor(QPalette::Text, option.palette.color(QPalette::Text));
    field->setPalette(palette);
    field->setAutoFillBackground(true);
    // This method is const but closeEditor is a non-const signal. Being the connection's context,
    // the delegate also ends the connection when it is destroyed.
    auto *self = const_cast<BinderRowDelegate *>(this);
    connect(field, &RenameField::committed, self, [self, field, id](const QString &text, bool changed) {
        // A field the view has already taken off (its row went, the view
        // was reset) is hidden: the view no longer holds it to close.
        if (field->isVisible())
            emit self->closeEditor(field, QAbstractItemDelegate::NoHint);
        // Sent after the view has been told to close the field, and also when the text is
        // unchanged or the field was already hidden, so receivers hear of each commit.
        emit self->renameFinished(id, text, changed);
    });
    return field;
}

bool BinderRowDelegate::eventFilter(QObject *object, QEvent *event)
{
    // False lets the event go on to the field itself instead of the base class's handling.
    if (qobject_cast<RenameField *>(object))
        return false;
    return PanelRowDelegate::eventFilter(object, event);
}

void BinderRowDelegate::setEditorData(QWidget *, const QModelIndex &) const
{
    // The field starts with its own text; a model refresh must not reset it.
}

void BinderRowDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
    // Titles change through the binder operations when the field commits.
}

void BinderRowDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // A vanished row counts as depth 0, so the field still gets a place. Unlike the painted title,
    // the field is not shortened for the marks or the capsule.
    const FlatRow *row = rowOf(index);
    const int depth = row ? row->depth : 0;
    QRect title = BinderRowGeometry::titleRect(option.rect, depth, m_state.metrics);
    title.adjust(-3, 1, 0, -1);
    editor->setGeometry(title);
}

bool BinderRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    const FlatRow *row = rowOf(index);
    if (!row || !event || event->type() != QEvent::ToolTip)
        return PanelRowDelegate::helpEvent(event, view, option, index);
    const BinderItem &item = row->item;
    QString tip;
    const QList<BinderRowFace::Badge> badges = BinderRowFace::badges(item, m_state.notDownloaded.contains(item.id), m_state.exportChanged.contains(item.id),
                              BinderRowFace::isStaleFigure(item, m_state.staleFigures));
    // The same reversal as in painting: the rect at position i belongs to the mark counted from
    // the end of the list.
    for (qsizetype i = 0; i < badges.size(); ++i) {
        if (badgeRect(option.rect, m_state.metrics, int(i)).contains(event->pos()))
            tip = badges.at(badges.size() - 1 - i).help;
    }
    if (tip.isEmpty()) {
        // The breakdown is needed for the wording, and its sum equals the count used in painting,
        // so the rect matches. For a sum of 0 the rect is empty and contains no point.
        const ReviewSideFiles::Counts counts = m_reviewCounts.breakdown(item);
        if (capsuleRect(option, counts.comments + counts.suggestions, badges.size()).contains(event->pos()))
            tip = BinderReviewCounts::help(counts.comments, counts.suggestions);
    }
    if (tip.isEmpty() && item.isFolder && isDraftFolder(item.id) &&
        BinderRowGeometry::iconRect(option.rect, row->depth, m_state.metrics).contains(event->pos()))
        tip = tr("The draft folder: what Compile builds and where new writing goes. To use a different folder, "
                 "right-click it and choose Set as Draft Folder.");
    if (tip.isEmpty()) {
        // Takes away a tip still showing from a spot the pointer has left.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}

} // namespace velto
