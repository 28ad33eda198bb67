#pragma once

#include "app/model/projectsettings/ProjectSettingsDraft.h"

#include <QDialog>
#include <QPointer>

class QStackedWidget;
class QTabBar;

namespace velto {

class ProjectModel;

// "Project Settings": the settings that travel with a project's manifest,
// edited on a working copy in four tabs (Workflow, Canvas, Compile,
// Journal). Save writes every setting into the project model and the
// manifest once; Cancel writes nothing. Choosing or removing the canvas
// picture and writing a defaults file act at once. The selected tab is
// remembered in the preference "projectSettingsTab".
class ProjectSettingsSheet final : public QDialog {
    Q_OBJECT
public:
    static constexpr auto tabPreference = "projectSettingsTab";

    explicit ProjectSettingsSheet(ProjectModel &model, QWidget *parent = nullptr);

    ProjectSettingsDraft &draft() { return m_draft; }
    QTabBar *tabs() const { return m_tabs; }
    // The tab identifiers in order: "workflow", "canvas", "compile", "journal".
    static const QStringList &tabIdentifiers();

    void save();
    // A defaults file or filter was written from the sheet: Save records the
    // writer's trust for the files as they are now.
    void noteToolFileWritten() { m_toolFilesEdited = true; }

    static QDialog *create(ProjectModel &model, QWidget *window);

private:
    QPointer<ProjectModel> m_model;
    ProjectSettingsDraft m_draft;
    QTabBar *m_tabs;
    QStackedWidget *m_pages;
    bool m_toolFilesEdited = false;
};

} // namespace velto
