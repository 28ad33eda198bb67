#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace velto {

class SpanStylesEditor;
struct ProjectSettingsDraft;

// The Editor tab: whether the project follows the application-wide span
// styles or carries a list of its own in its manifest, and that list.
class EditorSettingsTab final : public QWidget {
    Q_OBJECT
public:
    EditorSettingsTab(ProjectSettingsDraft &draft, QWidget *parent = nullptr);

    QAbstractButton *appDefaultButton() const { return m_appDefault; }
    QAbstractButton *thisProjectButton() const { return m_thisProject; }
    SpanStylesEditor *stylesEditor() const { return m_editor; }

private:
    void updateRows();

    ProjectSettingsDraft &m_draft;
    QAbstractButton *m_appDefault;
    QAbstractButton *m_thisProject;
    SpanStylesEditor *m_editor;
    QLabel *m_appWideNote;
};

} // namespace velto
