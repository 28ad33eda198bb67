#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>

class QLabel;
class QToolButton;

namespace velto {

class CompositionBackdrop;
class CompositionSettingsMenu;
class GoToPopUpButton;
class MarkdownEditor;
class Preferences;
class ProjectModel;
class TargetsPopover;
class ToneLabel;
class ZoomControl;

// The writing room: one document on its backdrop, a one-line header with
// the document's place in the binder, and a slim bar at the foot (go to
// another document, the word count, the target, the room's zoom, the
// inspector, the room's settings and "esc to exit"). Its editor follows the
// room's own text size and zoom and every other editor setting as the
// ordinary editor does. It holds no project data: everything is read from
// the model and the preferences as they change.
class CompositionView final : public QWidget {
    Q_OBJECT
public:
    CompositionView(ProjectModel &model, Preferences &prefs, const QUuid &docID, QWidget *parent = nullptr);
    ~CompositionView() override;

    // Shows another document (the room shows the selected one).
    void showDocument(const QUuid &docID);
    QUuid docID() const { return m_docID; }

    // The backdrop's picture: chosen in a file dialog, or removed.
    void chooseBackgroundPicture();
    void removeBackgroundPicture();
    void showTargets();
    void showInspector();

    MarkdownEditor *editor() const { return m_editor; }
    CompositionBackdrop &backdrop() const { return *m_backdrop; }
    CompositionSettingsMenu &settingsMenu() const { return *m_menu; }
    QString headerText() const;
    QString targetText() const;
    QToolButton *targetButton() const { return m_target; }

signals:
    // The writer asked to leave (Escape in the editor).
    void leaveRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applySettings();
    void refresh();
    void refreshTarget();

    ProjectModel &m_model;
    Preferences &m_prefs;
    QUuid m_docID;
    CompositionBackdrop *m_backdrop;
    ToneLabel *m_header;
    MarkdownEditor *m_editor = nullptr;
    GoToPopUpButton *m_goTo;
    ToneLabel *m_words;
    QToolButton *m_target;
    ZoomControl *m_zoom;
    QToolButton *m_inspector;
    QToolButton *m_settings;
    CompositionSettingsMenu *m_menu;
    QPointer<TargetsPopover> m_targets;
    QPointer<QWidget> m_inspectorPopover;
    bool m_refreshQueued = false;
    bool m_applyQueued = false;
};

} // namespace velto
