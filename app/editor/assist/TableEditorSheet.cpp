/*
 * Lets a writer edit a private copy of a table in a grid of line edits, and hands the result out
 * as text. Typing goes straight into the model, while adding or deleting a row or column changes
 * the model first and then calls rebuildGrid, which drops the widgets and makes new ones from the
 * model. An event filter on the fields remembers the last focused position, which picks the row to
 * delete and the field to refocus after a rebuild. The result leaves through commit, whose
 * callback may refuse it and so keep the dialog open.
 */
#include "app/editor/assist/TableEditorSheet.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

using Align = TableModel::ColumnAlign;

// The order here is the order of the choices in each column's menu.
constexpr Align allTableAligns[] = {Align::none, Align::left, Align::center, Align::right};

// Align::none leaves the switch for the shared return at the end. The icon can be null when the
// theme lacks the name, so the column buttons test for that and fall back to a glyph.
QIcon tableAlignIcon(Align align)
{
    switch (align) {
    case Align::left: return QIcon::fromTheme(QStringLiteral("format-justify-left"));
    case Align::center: return QIcon::fromTheme(QStringLiteral("format-justify-center"));
    case Align::right: return QIcon::fromTheme(QStringLiteral("format-justify-right"));
    case Align::none: break;
    }
    return QIcon::fromTheme(QStringLiteral("list-remove"));
}

// Without an icon theme the button still says which alignment it holds.
QString tableAlignGlyph(Align align)
{
    switch (align) {
    case Align::left: return QStringLiteral("⇤");
    case Align::center: return QStringLiteral("↔");
    case Align::right: return QStringLiteral("⇥");
    case Align::none: break;
    }
    return QStringLiteral("–");
}

} // namespace

TableEditorSheet::TableEditorSheet(TableModel model, bool serializeAsGrid, QWidget *parent)
    : QDialog(parent), m_model(std::move(model)), m_serializeAsGrid(serializeAsGrid)
{
    setWindowTitle(tr("Edit Table"));
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // With a resizable widget the scroll area follows the grid's size hint, so fields added later
    // come into scrolling range by themselves.
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(480, 240);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid = new QWidget(scroll);
    m_gridLayout = new QGridLayout(m_grid);
    m_gridLayout->setContentsMargins(16, 16, 16, 16);
    m_gridLayout->setHorizontalSpacing(6);
    m_gridLayout->setVerticalSpacing(6);
    m_gridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(m_grid);
    layout->addWidget(scroll, 1);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(12, 12, 12, 12);
    bar->setSpacing(12);
    // Each call also appends the button to the bar, so the order of the calls below is the order
    // from left to right.
    const auto button = [this, bar](const QString &title, const QString &icon) {
        auto *b = new QPushButton(QIcon::fromTheme(icon), title, this);
        // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
        // take Return for itself. With this off, Return goes to "Done", the one default button.
        b->setAutoDefault(false);
        // A click leaves the keyboard in the field it was in, so "Delete
        // Row" knows the row the writer is in.
        b->setFocusPolicy(Qt::TabFocus);
        bar->addWidget(b);
        return b;
    };
    connect(button(tr("Row"), QStringLiteral("list-add")), &QPushButton::clicked, this, &TableEditorSheet::addRow);
    connect(button(tr("Column"), QStringLiteral("list-add")), &QPushButton::clicked, this, &TableEditorSheet::addColumn);
    m_deleteRow = button(tr("Delete Row"), QStringLiteral("list-remove"));
    m_deleteRow->setToolTip(tr("Deletes the focused row (or the last one)"));
    connect(m_deleteRow, &QPushButton::clicked, this, &TableEditorSheet::deleteFocusedRow);
    bar->addStretch(1);
    QPushButton *cancel = button(tr("Cancel"), QString());
    connect(cancel, &QPushButton::clicked, this, &TableEditorSheet::reject);
    m_done = button(tr("Done"), QString());
    m_done->setDefault(true);
    connect(m_done, &QPushButton::clicked, this, &TableEditorSheet::commit);
    layout->addLayout(bar);

    // Has to come last: rebuildGrid fills m_gridLayout and ends in updateButtons, which
    // dereferences m_deleteRow.
    rebuildGrid();
}

QString TableEditorSheet::writtenTable() const
{
    return m_serializeAsGrid ? m_model.serializeGrid() : m_model.serialize();
}

// Nothing typed is lost here, because textChanged has already put it in the model. New fields are
// needed after a change of shape since each one's handler holds its row and column numbers by
// value.
void TableEditorSheet::rebuildGrid()
{
    // Copied because m_focus is cleared below. It is set again through eventFilter when the
    // refocused field receives its FocusIn.
    const std::optional<Position> focus = m_focus;
    // The old fields stop reporting focus before they go, or the focus
    // passing between them on the way out would be taken as the writer's.
    for (const QList<QLineEdit *> &row : std::as_const(m_fields))
        for (QLineEdit *f : row)
            f->removeEventFilter(this);
    // takeAt hands over the layout item but not its widget, so both are disposed of. The widget
    // goes by deleteLater because deleteColumn is called from a menu belonging to one of these
    // buttons, which must outlive its own signal; hiding it keeps it off the screen until then.
    while (QLayoutItem *item = m_gridLayout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_fields.clear();
    m_columnButtons.clear();
    m_focus.reset();
    const qsizetype columns = m_model.columnCount();

    // Layout row 0 holds these buttons, row 1 the headers, row 2 the divider, and model row r sits
    // in layout row r + 3.
    for (qsizetype c = 0; c < columns; ++c) {
        auto *menuButton = new QToolButton(m_grid);
        menuButton->setAutoRaise(true);
        menuButton->setPopupMode(QToolButton::InstantPopup);
        menuButton->setFocusPolicy(Qt::TabFocus);
        // value() checks its range, so an alignment list shorter than the column count gives a
        // default instead of reading past its end.
        const Align current = m_model.aligns.value(c);
        menuButton->setIcon(tableAlignIcon(current));
        if (menuButton->icon().isNull())
            menuButton->setText(tableAlignGlyph(current));
        menuButton->setToolTip(TableModel::label(current));
        auto *menu = new QMenu(menuButton);
        for (Align align : allTableAligns)
            menu->addAction(tableAlignIcon(align), TableModel::label(align), this, [this, c, align] { setAlign(c, align); });
        menu->addSeparator();
        QAction *remove = menu->addAction(tr("Delete Column"), this, [this, c] { deleteColumn(c); });
        remove->setEnabled(m_model.canDeleteColumn());
        menuButton->setMenu(menu);
        m_gridLayout->addWidget(menuButton, 0, int(c), Qt::AlignLeft);
        m_columnButtons.append(menuButton);
    }

    // Row -1 stands for the header, here and in the model's cellText and setCellText. The text is
    // set before textChanged is connected, so building the grid writes nothing back.
    const auto makeField = [this](qsizetype row, qsizetype column) {
        auto *field = new QLineEdit(m_model.cellText(row, column), m_grid);
        field->setMinimumWidth(110);
        // eventFilter reads these two properties back by the same names and as qsizetype.
        field->setProperty("tableRow", row);
        field->setProperty("tableColumn", column);
        if (row < 0) {
            field->setPlaceholderText(tr("Header"));
            QFont font = field->font();
            font.setWeight(QFont::DemiBold);
            field->setFont(font);
        }
        connect(field, &QLineEdit::textChanged, this,
                [this, row, column](const QString &text) { m_model.setCellText(row, column, text); });
        field->installEventFilter(this);
        return field;
    };
    // The header goes in first, which gives model row r the index r + 1 in m_fields.
    m_fields.append(QList<QLineEdit *>());
    for (qsizetype c = 0; c < columns; ++c) {
        m_fields[0].append(makeField(-1, c));
        m_gridLayout->addWidget(m_fields[0].last(), 1, int(c));
    }
    auto *divider = new QFrame(m_grid);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    // The span is at least 1 so that the divider still has a cell when there are no columns.
    m_gridLayout->addWidget(divider, 2, 0, 1, int(std::max<qsizetype>(columns, 1)));
    for (qsizetype r = 0; r < m_model.rowCount(); ++r) {
        m_fields.append(QList<QLineEdit *>());
        for (qsizetype c = 0; c < columns; ++c) {
            m_fields.last().append(makeField(r, c));
            m_gridLayout->addWidget(m_fields.last().last(), int(r) + 3, int(c));
        }
    }
    // Keyboard focus goes back to the field it was in when that field is
    // still there.
    if (focus)
        if (QLineEdit *f = field(*focus))
            f->setFocus();
    updateButtons();
}

void TableEditorSheet::updateButtons()
{
    m_deleteRow->setEnabled(m_model.canDeleteRow());
}

// The header's row -1 becomes index 0 and row 2 becomes index 3. A position outside the grid gives
// null, which rebuildGrid relies on when the remembered field is gone.
QLineEdit *TableEditorSheet::field(Position position) const
{
    const qsizetype r = position.row + 1;
    if (r < 0 || r >= m_fields.size() || position.column < 0 || position.column >= m_fields[r].size())
        return nullptr;
    return m_fields[r][position.column];
}

QToolButton *TableEditorSheet::columnMenuButton(qsizetype column) const
{
    return column >= 0 && column < m_columnButtons.size() ? m_columnButtons[column] : nullptr;
}

// m_focus is kept, so the rebuild returns the keyboard to the same row and column numbers.
void TableEditorSheet::addRow()
{
    m_model.addRow();
    rebuildGrid();
}

void TableEditorSheet::addColumn()
{
    m_model.addColumn();
    rebuildGrid();
}

// The shape of the table stays the same, so only this column's button is refreshed and the fields
// keep their cursor and undo history.
void TableEditorSheet::setAlign(qsizetype column, TableModel::ColumnAlign align)
{
    m_model.setAlign(column, align);
    if (QToolButton *b = columnMenuButton(column)) {
        b->setIcon(tableAlignIcon(align));
        b->setText(b->icon().isNull() ? tableAlignGlyph(align) : QString());
        b->setToolTip(TableModel::label(align));
    }
}

void TableEditorSheet::deleteColumn(qsizetype column)
{
    if (!m_model.deleteColumn(column))
        return;
    // The remaining columns may have new numbers, so the old position could name a different field
    // and must not be restored.
    m_focus.reset();
    rebuildGrid();
}

void TableEditorSheet::deleteFocusedRow()
{
    // With three rows and no remembered field the target is 3 - 1 = 2. When the model refuses the
    // deletion, grid and focus stay as they are.
    const qsizetype target = m_focus ? m_focus->row : m_model.rowCount() - 1;
    if (!m_model.deleteRow(target))
        return;
    m_focus.reset();
    rebuildGrid();
}

// Without a callback the sheet simply closes as accepted.
void TableEditorSheet::commit()
{
    if (!onCommit || onCommit(writtenTable()))
        done(QDialog::Accepted);
}

// Escape and closing the window come through here too. commit ends in done() instead, so onCancel
// is not called after an accepted table.
void TableEditorSheet::reject()
{
    if (onCancel)
        onCancel();
    QDialog::reject();
}

// Only FocusIn is recorded, so the position survives when focus moves on to a button. The event is
// passed on, as the field needs it too.
bool TableEditorSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const QVariant row = watched->property("tableRow");
        if (row.isValid())
            m_focus = Position{row.value<qsizetype>(), watched->property("tableColumn").value<qsizetype>()};
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velto
