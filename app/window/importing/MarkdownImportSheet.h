#pragma once

#include <QDialog>
#include <QPointer>

class QButtonGroup;
class QCheckBox;

namespace velto {

class ProjectModel;

// "Import Markdown": how the chosen Markdown file is cut into binder
// documents (not at all, at one, two or three heading levels, or at every
// heading) and whether sub-sections become child documents. Import hands
// the file and both choices to the import; Cancel adds nothing. The choices
// start afresh each time.
class MarkdownImportSheet final : public QDialog {
    Q_OBJECT
public:
    explicit MarkdownImportSheet(ProjectModel &model, QWidget *parent = nullptr);

    int splitLevel() const;
    void setSplitLevel(int level);
    QCheckBox *nestToggle() const { return m_nested; }
    void import();

    static QDialog *create(ProjectModel &model, QWidget *window);

private:
    QPointer<ProjectModel> m_model;
    QButtonGroup *m_levels;
    QCheckBox *m_nested;
};

} // namespace velto
