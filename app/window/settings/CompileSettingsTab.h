#pragma once

#include "app/model/projectsettings/PandocDefaultsFiles.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace velto {

class ProjectModel;
class ProjectSettingsSheet;
struct ProjectSettingsDraft;

// The Compile tab: the project's Lua filters in run order, its pandoc data
// folder, compile and preview defaults files (created, chosen and edited
// raw), extra pandoc arguments and the post-process command. Below them
// the tab lists plainly what the project will run and read when it
// compiles: the compile uses none of it until the writer trusts the project.
class CompileSettingsTab final : public QWidget {
    Q_OBJECT
public:
    CompileSettingsTab(ProjectModel &model, ProjectSettingsDraft &draft, ProjectSettingsSheet &sheet);

    // Row actions, also for tests.
    void createDefaults(PandocDefaultsFiles::Kind kind);
    void openDefaultsEditor(PandocDefaultsFiles::Kind kind);
    void addLuaFilter(const QString &entry);
    void addChosenLuaFilters(const QStringList &files);
    void moveLuaFilter(int row, int step);
    void removeLuaFilter(int row);
    void setDataFolder(const QString &chosenFolder);

    QLabel *runsSummary() const { return m_runs; }
    QLineEdit *extraArgumentsField() const { return m_extraArgs; }
    QLineEdit *postProcessField() const { return m_postProcess; }
    QToolButton *addFilterButton() const { return m_addFilter; }

private:
    QWidget *defaultsRow(PandocDefaultsFiles::Kind kind);
    void updateDefaultsRow(PandocDefaultsFiles::Kind kind);
    void updateFilterRows();
    void updateDataFolder();
    void updateRuns();
    void fillAddMenu();
    QString &defaultsField(PandocDefaultsFiles::Kind kind);

    QPointer<ProjectModel> m_model;
    ProjectSettingsDraft &m_draft;
    ProjectSettingsSheet &m_sheet;
    QToolButton *m_addFilter;
    QVBoxLayout *m_filterRows;
    QList<QWidget *> m_filterRowWidgets;
    QLabel *m_dataFolderValue;
    QPushButton *m_dataFolderClear;
    struct DefaultsRow {
        QLabel *value = nullptr;
        QPushButton *edit = nullptr;
        QPushButton *create = nullptr;
        QPushButton *clear = nullptr;
    };
    DefaultsRow m_compileRow;
    DefaultsRow m_previewRow;
    QLineEdit *m_extraArgs;
    QLineEdit *m_postProcess;
    QLabel *m_runs;
};

} // namespace velto
