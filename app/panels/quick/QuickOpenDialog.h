#pragma once

#include "app/model/navigation/QuickOpenRows.h"
#include "app/panels/quick/QuickList.h"

#include <QPointer>

namespace velto {

class ProjectModel;

// "Quick Open Document…": jump to any document by typing a few letters of
// its title. Without a filter the recently visited documents come first;
// with one, every matching document, best first, with its binder path.
// Opening a row closes the sheet and then selects the document and
// reveals it in the binder. The rows are taken once, when it opens.
class QuickOpenDialog final : public QuickListDialog {
    Q_OBJECT
public:
    explicit QuickOpenDialog(ProjectModel &model, QWidget *parent = nullptr);

    // The sheet factory of a project window.
    static QDialog *create(ProjectModel &model, QWidget *window);

    const QuickOpenRows::Sections &sections() const { return m_sections; }

protected:
    void refill() override;
    void activate(int row) override;

private:
    QPointer<ProjectModel> m_model;
    QList<QuickOpenRows::Row> m_all;
    QList<qsizetype> m_recent;
    QuickOpenRows::Sections m_sections;
};

} // namespace velto
