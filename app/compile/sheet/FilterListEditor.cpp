/*
 * Edits an ordered list of filters that is kept twice: m_filters is the truth, and the list widget
 * is a view rebuilt from it by showFilters(). Menu choices, picked files and the remove button
 * change m_filters first, then rebuild the rows and emit changed. A drag runs the other way: the
 * view moves its rows, and rowsDropped() derives the new m_filters from the old positions stored
 * in them. The delegate paints straight from m_filters by row number, so both must be in the same
 * order whenever the list is painted.
 */
#include "app/compile/sheet/FilterListEditor.h"

#include "app/panels/PanelRowDelegate.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include "VeltoCore/history/BuiltInLuaFilters.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

constexpr int filterRowHeight = 46;
constexpr int removeSize = 16;

// A filter row: symbol, title over subtitle, remove button, drag handle.
class FilterRowDelegate final : public PanelRowDelegate {
public:
    FilterRowDelegate(FilterListEditor &editor) : PanelRowDelegate(&editor), m_editor(editor) {}

    // Shared by paint() and editorEvent(), so the clickable area is the drawn one. From the right
    // edge come a margin of 8, the handle of 14, a gap of 8 and the button of 16: in a row whose
    // right() is 299 the button starts at x = 253.
    static QRect removeRect(const QRect &row)
    {
        return QRect(row.right() - 8 - 14 - 8 - removeSize, row.center().y() - removeSize / 2, removeSize, removeSize);
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {200, filterRowHeight}; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const RowColors colors = paintBackground(painter, option, index);
        const int row = index.row();
        // Returns before painter->save(), so save and restore stay paired; a row without a filter
        // gets just its background.
        if (row < 0 || row >= m_editor.filters().size())
            return;
        const PandocFilterList::Filter &filter = m_editor.filters().at(row);
        const QRect rect = option.rect.adjusted(8, 0, -8, 0);
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawPixmap(rect.left() + 1, rect.center().y() - 8,
                            PanelStyle::symbolPixmap(filter.symbol(), colors.dimmed, 16, ratio));
        // The symbol has a slot of 18 and a gap of 8 after it. In a row from x = 0 with right()
        // 299, the text runs from 34 to 245, which is 8 short of the remove button.
        const int textLeft = rect.left() + 18 + 8;
        const int textRight = removeRect(option.rect).left() - 8;
        const QFont title = option.font;
        const QFont subtitle = PanelStyle::font(option.font, PanelStyle::TextStyle::caption2);
        const QFontMetrics titleMetrics(title);
        const QFontMetrics subtitleMetrics(subtitle);
        // Title, one pixel and subtitle form one block, centred in the row by its total height.
        const int textHeight = titleMetrics.height() + 1 + subtitleMetrics.height();
        int y = rect.center().y() - textHeight / 2;
        painter->setFont(title);
        painter->setPen(colors.text);
        painter->drawText(QRect(textLeft, y, textRight - textLeft, titleMetrics.height()), Qt::AlignLeft,
                          titleMetrics.elidedText(filter.title(), Qt::ElideRight, textRight - textLeft));
        y += titleMetrics.height() + 1;
        painter->setFont(subtitle);
        painter->setPen(colors.dimmed);
        // Elided in the middle, so a long path keeps both its beginning and its file name.
        painter->drawText(QRect(textLeft, y, textRight - textLeft, subtitleMetrics.height()), Qt::AlignLeft,
                          subtitleMetrics.elidedText(filter.detail(), Qt::ElideMiddle, textRight - textLeft));
        painter->drawPixmap(removeRect(option.rect).topLeft(),
                            PanelStyle::symbolPixmap(QStringLiteral("minus.circle"), colors.dimmed, removeSize, ratio));
        const QColor handle = PanelStyle::tertiary(option.palette);
        painter->drawPixmap(rect.right() - 14, rect.center().y() - 7,
                            PanelStyle::symbolPixmap(QStringLiteral("line.3.horizontal"), handle, 14, ratio));
        painter->restore();
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && removeRect(option.rect).contains(mouse->position().toPoint())) {
                const int row = index.row();
                // Queued because remove() clears the list, which must not happen while the view is
                // still handling this mouse event. The row number is captured instead of the
                // index, which the rebuild would invalidate, and with the editor as context the
                // call is dropped if the editor is gone by then.
                QMetaObject::invokeMethod(&m_editor, [editor = &m_editor, row] { editor->remove(row); },
                                          Qt::QueuedConnection);
                // Reports the click as handled, so the base class does not see it.
                return true;
            }
        }
        return PanelRowDelegate::editorEvent(event, model, option, index);
    }

private:
    // The editor is also the delegate's QObject parent, so the reference lasts as long as the
    // delegate.
    FilterListEditor &m_editor;
};

} // namespace

FilterListEditor::FilterListEditor(QList<PandocFilterList::Filter> filters,
                                   QList<LuaFilterChoices::Choice> templateFilters, QWidget *parent)
    : QWidget(parent), m_filters(std::move(filters)), m_templateFilters(std::move(templateFilters))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *header = new QHBoxLayout;
    m_heading = new QLabel(tr("Filter order"), this);
    QFont titleFont = m_heading->font();
    titleFont.setWeight(QFont::DemiBold);
    m_heading->setFont(titleFont);
    header->addWidget(m_heading);
    header->addStretch(1);
    m_add = new QToolButton(this);
    m_add->setText(tr("Add"));
    m_add->setIcon(PanelStyle::symbol(QStringLiteral("plus"), palette().color(QPalette::ButtonText)));
    m_add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_add->setAutoRaise(true);
    m_add->setPopupMode(QToolButton::InstantPopup);
    m_add->setMenu(new QMenu(m_add));
    connect(m_add->menu(), &QMenu::aboutToShow, this, &FilterListEditor::fillAddMenu);
    // Filled once here so the menu has its entries before its first opening; later openings
    // rebuild it through aboutToShow.
    fillAddMenu();
    header->addWidget(m_add);
    column->addLayout(header);

    m_empty = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    m_empty->setText(tr("No filters — @citations and cross-references stay raw."));
    m_empty->setContentsMargins(0, 4, 0, 4);
    column->addWidget(m_empty);
    m_list = new QListWidget(this);
    m_list->setItemDelegate(new FilterRowDelegate(*this));
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setAccessibleName(tr("Filters, in run order"));
    // An internal drag reaches the editor through the model's rowsMoved, since the view reorders
    // its own items.
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this, &FilterListEditor::rowsDropped);
    column->addWidget(m_list);

    auto *footnote = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    footnote->setWordWrap(true);
    footnote->setText(tr("Runs top to bottom — citeproc counts as a filter. For linguistic examples, place "
                         "pandoc-ling above citeproc so example refs resolve before citations claim them."));
    column->addWidget(footnote);
    showFilters();
}

int FilterListEditor::listHeight(int rows)
{
    // Four rows give 46 * 4 + 12 = 196; five would give 242 and are held at 240, from where the
    // list scrolls.
    return std::min(240, filterRowHeight * rows + 12);
}

// Replaces the chain without emitting changed, so a caller that loads a value does not get it back
// as an edit.
void FilterListEditor::setFilters(const QList<PandocFilterList::Filter> &filters)
{
    m_filters = filters;
    showFilters();
}

void FilterListEditor::add(const PandocFilterList::Filter &filter)
{
    // When the model refuses the entry, nothing is rebuilt and no change is announced.
    if (!PandocFilterList::add(m_filters, filter))
        return;
    showFilters();
    emit changed();
}

void FilterListEditor::addLuaFiles(const QStringList &files)
{
    for (const QString &file : files) {
        // The dialog also offers all files, so the suffix is checked again here; other files are
        // skipped without a message.
        if (QFileInfo(file).suffix().toLower() != QLatin1String("lua"))
            continue;
        const PandocFilterList::Filter filter = PandocFilterList::Filter::lua(QFileInfo(file).absoluteFilePath());
        // Checked against the growing list, so a path repeated within one pick is also added once.
        // Paths are made absolute first, so that the comparison does not depend on how the file
        // was named.
        if (!m_filters.contains(filter))
            m_filters.append(filter);
    }
    showFilters();
    emit changed();
}

void FilterListEditor::remove(int row)
{
    // More than one entry can go, so the rows are rebuilt as a whole rather than taking out a
    // single item.
    PandocFilterList::remove(m_filters, row);
    showFilters();
    emit changed();
}

void FilterListEditor::move(const QList<qsizetype> &rows, qsizetype destination)
{
    PandocFilterList::move(m_filters, rows, destination);
    showFilters();
    emit changed();
}

void FilterListEditor::rowsDropped()
{
    if (m_showing)
        return;
    // The view moved its rows; each row keeps its place in the old order.
    QList<PandocFilterList::Filter> reordered;
    for (int row = 0; row < m_list->count(); ++row) {
        // UserRole holds the row's index in m_filters from the last rebuild. After C is dragged to
        // the top of A, B, C the rows carry 2, 0, 1, which reads back as C, A, B.
        const int was = m_list->item(row)->data(Qt::UserRole).toInt();
        if (was >= 0 && was < m_filters.size())
            reordered.append(m_filters.at(was));
    }
    // A row with a number out of range was left out above; the sizes then differ and the old order
    // stands, so no filter is lost to a partial read.
    if (reordered.size() != m_filters.size())
        return;
    // Set at once, so the delegate paints the dropped order correctly even before the rows are
    // rebuilt. The rebuild itself waits for the event loop, because it clears the list while the
    // view may still be finishing the drop; it also renumbers the rows for the next drag.
    m_filters = reordered;
    QMetaObject::invokeMethod(this, [this] {
        showFilters();
        emit changed();
    }, Qt::QueuedConnection);
}

void FilterListEditor::showFilters()
{
    // Makes rowsDropped() ignore model signals until the rows and their numbers match m_filters
    // again.
    m_showing = true;
    // clear() drops the current row, so its number is kept and restored below if the new list
    // still reaches that far.
    const int current = m_list->currentRow();
    m_list->clear();
    for (qsizetype row = 0; row < m_filters.size(); ++row) {
        auto *item = new QListWidgetItem(m_list);
        item->setData(Qt::UserRole, int(row));
        item->setData(Qt::AccessibleTextRole, m_filters.at(row).title());
        item->setToolTip(m_filters.at(row).detail());
        // Without ItemIsDropEnabled a dragged row can land between rows but not on top of another
        // one.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
    if (current >= 0 && current < m_list->count())
        m_list->setCurrentRow(current);
    m_list->setFixedHeight(listHeight(int(m_filters.size())));
    m_list->setVisible(!m_filters.isEmpty());
    m_empty->setVisible(m_filters.isEmpty());
    m_list->viewport()->update();
    m_showing = false;
}

void FilterListEditor::fillAddMenu()
{
    QMenu *menu = m_add->menu();
    menu->clear();
    menu->addAction(tr("citeproc (citations)"), this, [this] { add(PandocFilterList::Filter::citeproc()); });
    menu->addAction(QStringLiteral("pandoc-crossref"), this, [this] { add(PandocFilterList::Filter::crossref()); });
    menu->addSeparator();
    QMenu *builtIn = menu->addMenu(tr("Built-in Lua Filter"));
    for (const BuiltInLuaFilters::Filter &filter : BuiltInLuaFilters::all()) {
        const QString entry = BuiltInLuaFilters::entry(filter.file);
        // The entry is captured by value because the action runs long after the loop variable is
        // gone.
        QAction *action = builtIn->addAction(filter.name, this, [this, entry] {
            add(PandocFilterList::Filter::lua(entry));
        });
        action->setToolTip(BuiltInLuaFilters::summary(filter.file));
    }
    builtIn->setToolTipsVisible(true);
    if (builtIn->isEmpty())
        builtIn->addAction(tr("No built-in filters"))->setEnabled(false);
    QMenu *templates = menu->addMenu(tr("From Templates ▸ Lua Filters"));
    if (m_templateFilters.isEmpty())
        templates->addAction(tr("No .lua documents in Templates ▸ Lua Filters"))->setEnabled(false);
    for (const LuaFilterChoices::Choice &choice : std::as_const(m_templateFilters)) {
        const QString entry = choice.entry;
        templates->addAction(choice.title, this, [this, entry] { add(PandocFilterList::Filter::lua(entry)); });
    }
    menu->addAction(tr("Lua Filter File…"), this, &FilterListEditor::chooseLuaFiles);
}

void FilterListEditor::chooseLuaFiles()
{
    auto *dialog = new QFileDialog(this, tr("Choose one or more pandoc Lua filter (.lua) files."));
    // The dialog is opened without blocking and frees itself on closing. filesSelected is emitted
    // only on acceptance, so cancelling leaves the chain as it is and emits nothing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilters({tr("Lua filters (*.lua *.LUA)"), tr("All files (*)")});
    connect(dialog, &QFileDialog::filesSelected, this, &FilterListEditor::addLuaFiles);
    dialog->open();
}

} // namespace velto
