#pragma once

#include "app/model/compile/sheet/FilterOrder.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace velto {

class FilterListEditor;

// The filter order sheet of the compile window: the project's compile
// Defaults file's "filters:" list in run order. Nothing is written before
// Save; Save writes the file (and registers a new one as the project's
// Defaults file, which the caller does on `saved`).
class FilterOrderDialog final : public QDialog {
    Q_OBJECT
public:
    FilterOrderDialog(FilterOrder::Draft draft, QList<LuaFilterChoices::Choice> templateFilters,
                      QWidget *parent = nullptr);

    const FilterOrder::Draft &draft() const { return m_draft; }
    FilterListEditor *editor() const { return m_editor; }
    QPushButton *saveButton() const { return m_save; }
    QLabel *refusal() const { return m_refusal; }

signals:
    // The file was written.
    void saved(const FilterOrder::Draft &draft);

private:
    void save();

    FilterOrder::Draft m_draft;
    FilterListEditor *m_editor;
    QLabel *m_refusal;
    QPushButton *m_save;
};

} // namespace velto
