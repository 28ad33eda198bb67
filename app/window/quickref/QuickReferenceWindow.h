#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QToolButton;

namespace velto {

class Preferences;
class ProjectModel;
class SecondaryEditorPane;

// One document of a project in a small window of its own beside the
// project window, to read or edit it while working elsewhere: its place in
// the binder and a pin that keeps the window on top, over the document's
// editor (a research file in its viewer) with its word count. There is one
// window per document and project; closing hides it, and it goes with its
// project window, so no window outlives the project it shows. Under Wayland
// the compositor may ignore the pin.
class QuickReferenceWindow final : public QWidget {
    Q_OBJECT
public:
    // Shows the document's window, made on first use; nothing for an id
    // the project does not hold. `projectWindow` is the window it goes with.
    static QuickReferenceWindow *open(ProjectModel &model, Preferences &prefs, const QUuid &document,
                                      QWidget *projectWindow);
    // The windows of the model that exist (tests).
    static QList<QuickReferenceWindow *> windowsOf(const ProjectModel &model);

    QUuid document() const { return m_document; }
    bool isPinned() const { return m_pinned; }
    void setPinned(bool pinned);
    QString breadcrumbText() const;
    QString statsText() const;
    QString placeholderText() const;
    SecondaryEditorPane *pane() const { return m_pane; }
    // The inspector button, shown for a document only, and the inspector it
    // opens in a popup below it (null while closed).
    QToolButton *inspectorButton() const { return m_inspectorButton; }
    QWidget *inspectorPopup() const { return m_inspectorPopup; }
    void showInspector();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QuickReferenceWindow(ProjectModel &model, Preferences &prefs, const QUuid &document);
    void refresh();
    void updateStats();
    void applyColours();
    void placeStats();

    ProjectModel &m_model;
    QUuid m_document;
    bool m_pinned = false;
    QLabel *m_breadcrumb;
    QToolButton *m_pin;
    QToolButton *m_inspectorButton;
    QPointer<QWidget> m_inspectorPopup;
    QStackedWidget *m_body;
    SecondaryEditorPane *m_pane;
    QWidget *m_placeholder;
    QLabel *m_placeholderIcon;
    QLabel *m_placeholderText;
    QLabel *m_stats;
};

} // namespace velto
