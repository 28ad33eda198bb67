#pragma once

#include "VeltoCore/history/ProjectTemplate.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velto {

class YAMLEditor;

// "Edit Template": the name, summary and format metadata of one of the
// writer's templates. "Save" is offered while the name holds more than
// spaces and tabs; a failed save keeps the sheet open with what was typed.
class TemplateEditorSheet final : public QDialog {
    Q_OBJECT
public:
    // `save` writes the values and answers whether it succeeded.
    using Save = std::function<bool(const QString &name, const QString &summary, const QString &yaml)>;

    TemplateEditorSheet(const ProjectTemplate &projectTemplate, Save save, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QPlainTextEdit *summaryField() const { return m_summary; }
    YAMLEditor *yamlField() const { return m_yaml; }
    QPushButton *saveButton() const { return m_save; }

private:
    void saveAndClose();

    Save m_saveAction;
    QLineEdit *m_name;
    QPlainTextEdit *m_summary;
    YAMLEditor *m_yaml;
    QPushButton *m_save;
};

} // namespace velto
