#pragma once

#include "app/model/templates/TemplatePicker.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace velto {

class ProjectModel;

// "New Project": the templates by category, with their summaries and
// badges, and the buttons that import a template, cancel, or create the
// project from the selected one ("Choose…" asks where to save it). Each
// template's menu duplicates, customises, edits, resets or deletes it.
// Failures go to the window's error alert.
class TemplatePickerDialog final : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        // Opens a project folder in a window (the window manager's).
        std::function<void(const QString &folder)> openProject;
        // The open panel of "Import Template…": the chosen paths.
        std::function<QStringList(QWidget *parent)> chooseTemplates;
        // The save panel of the new project: the chosen path, or none.
        std::function<QString(QWidget *parent)> chooseDestination;
        // Asked before a template whose Lua filters are not the program's own.
        TemplatePicker::ConfirmForeignFilters confirmForeignFilters;
        // Where the writer's templates live (tests).
        QString templateFolder;
        // "Save to Velto Cloud…": the project from the chosen template is
        // made in the cloud (none: the button is not offered).
        std::function<void(const ProjectTemplate &projectTemplate)> saveToCloud;
    };

    TemplatePickerDialog(ProjectModel &model, Hooks hooks, QWidget *parent = nullptr);
    ~TemplatePickerDialog() override;

    static QDialog *create(ProjectModel &model, QWidget *window, Hooks hooks);

    TemplatePicker &picker() { return *m_picker; }
    QListWidget *categoryList() const { return m_categories; }
    QListWidget *templateList() const { return m_templates; }
    QPushButton *chooseButton() const { return m_choose; }
    QPushButton *importButton() const { return m_import; }
    // The menu a template's row offers (tests and the context menu).
    void fillMenu(QMenu &menu, const ProjectTemplate &projectTemplate);
    // The edit sheet, while one is open.
    QDialog *editSheet() const { return m_editSheet; }

    void importTemplates();
    // "Choose…": the picker closes, then the save panel asks where.
    void createProject();
    // "Save to Velto Cloud…": the picker closes, then the cloud asks.
    void saveToCloud();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showLists();
    void showTemplates();
    void openEditSheetIfAsked();

    QPointer<ProjectModel> m_model;
    Hooks m_hooks;
    std::unique_ptr<TemplatePicker> m_picker;
    QListWidget *m_categories;
    QListWidget *m_templates = nullptr;
    QPushButton *m_import;
    QPushButton *m_choose;
    QPointer<QDialog> m_editSheet;
    bool m_showing = false;
};

} // namespace velto
