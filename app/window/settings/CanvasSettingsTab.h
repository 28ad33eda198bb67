#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace velto {

class ProjectModel;
struct ProjectSettingsDraft;

// The Canvas tab: the freeform board's default surface for the project —
// a backdrop, a custom colour, or a picture copied into the project folder
// (choosing and removing the picture act at once).
class CanvasSettingsTab final : public QWidget {
    Q_OBJECT
public:
    CanvasSettingsTab(ProjectModel &model, ProjectSettingsDraft &draft, QWidget *parent = nullptr);

    QComboBox *styleBox() const { return m_style; }
    // Copies the picture into the project as its canvas background.
    void useImage(const QString &path);
    void removeImage();

private:
    void updateRows();
    void chooseColour();

    QPointer<ProjectModel> m_model;
    ProjectSettingsDraft &m_draft;
    QComboBox *m_style;
    QPushButton *m_colour;
    QWidget *m_imageRow;
    QLabel *m_imageName;
    QLabel *m_imageSymbol;
    QPushButton *m_remove;
    QLabel *m_noFolder;
};

} // namespace velto
