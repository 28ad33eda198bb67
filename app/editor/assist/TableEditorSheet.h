#pragma once

#include "app/editor/tables/TableModel.h"

#include <QDialog>
#include <functional>
#include <optional>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto {

// The table editor: a window-modal sheet over the project window in which
// the writer edits the table at the caret as a grid of fields (headers,
// cells, each column's alignment) and adds or deletes rows and columns.
// Every edit changes the sheet's own copy of the table; "Done" hands the
// table written back as Markdown to `onCommit`, "Cancel" (or Escape) calls
// `onCancel`. The fields write into the copy as they are typed in, so
// Return in an open field commits the table with that field's text.
class TableEditorSheet final : public QDialog {
    Q_OBJECT
public:
    // A field of the grid; row -1 is the header row.
    struct Position {
        qsizetype row = 0;
        qsizetype column = 0;
        friend bool operator==(const Position &, const Position &) = default;
    };

    TableEditorSheet(TableModel model, bool serializeAsGrid, QWidget *parent);

    // The written-back table; answering false keeps the sheet open (the
    // caller has told the writer why).
    std::function<bool(const QString &text)> onCommit;
    std::function<void()> onCancel;

    const TableModel &model() const { return m_model; }
    std::optional<Position> focusedField() const { return m_focus; }
    // The table as it would be written now.
    QString writtenTable() const;

    void addRow();
    void addColumn();
    void setAlign(qsizetype column, TableModel::ColumnAlign align);
    void deleteColumn(qsizetype column);
    // The focused field's row, or the last row when no field has focus.
    void deleteFocusedRow();
    // "Done": hands the table over; closes the sheet unless refused.
    void commit();
    void reject() override;

    QLineEdit *field(Position position) const;
    QToolButton *columnMenuButton(qsizetype column) const;
    QPushButton *deleteRowButton() const { return m_deleteRow; }
    QPushButton *doneButton() const { return m_done; }
    QSize sizeHint() const override { return {640, 380}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildGrid();
    void updateButtons();

    TableModel m_model;
    bool m_serializeAsGrid = false;
    std::optional<Position> m_focus;
    QWidget *m_grid = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    QList<QList<QLineEdit *>> m_fields; // [row + 1][column]
    QList<QToolButton *> m_columnButtons;
    QPushButton *m_deleteRow = nullptr;
    QPushButton *m_done = nullptr;
};

} // namespace velto
