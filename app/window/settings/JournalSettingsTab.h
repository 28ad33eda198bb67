#pragma once

#include <QWidget>

class QComboBox;

namespace velto {

class ProjectModel;
struct ProjectSettingsDraft;

// The Journal tab: the folder entries live in, the document a new entry
// starts from, how entries are filed in dated folders and how one is titled.
class JournalSettingsTab final : public QWidget {
    Q_OBJECT
public:
    JournalSettingsTab(ProjectModel &model, ProjectSettingsDraft &draft, QWidget *parent = nullptr);

    QComboBox *locationBox() const { return m_location; }
    QComboBox *templateBox() const { return m_template; }
    QComboBox *groupingBox() const { return m_grouping; }
    QComboBox *titleBox() const { return m_title; }

private:
    ProjectSettingsDraft &m_draft;
    QComboBox *m_location;
    QComboBox *m_template;
    QComboBox *m_grouping;
    QComboBox *m_title;
};

} // namespace velto
