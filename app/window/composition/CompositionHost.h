#pragma once

#include "app/model/composition/CompositionWindow.h"
#include "app/window/composition/CompositionView.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class QBoxLayout;
class QWidget;

namespace velto {

class Preferences;
class ProjectModel;

// Puts the writing room in place of a window's whole layout while the
// window is in the editor composition and a document is selected, and the
// layout back when it is not: on the room's way in it takes the window to
// full screen or narrows it to the column, and on its way out it puts the
// window back. While the room shows, a plain Escape in the window (no
// dialog of its own open) leaves it.
class CompositionHost final : public QObject, private CompositionWindowHost {
    Q_OBJECT
public:
    // `content` is the window's content; `layout` the layout that holds
    // `mainWidgets`, the widgets the room stands in for.
    CompositionHost(QWidget &content, ProjectModel &model, Preferences &prefs, QBoxLayout &layout,
                    QList<QWidget *> mainWidgets);
    ~CompositionHost() override;

    CompositionView *room() const { return m_room; }
    CompositionWindow *windowSteps() const { return m_steps.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    void enter(const QUuid &docID);
    void leave();

    // The window, as the room's steps use it.
    bool exists() const override;
    QRect frame() const override;
    void setFrame(const QRect &frame) override;
    bool isFullScreen() const override;
    void setFullScreen(bool on) override;
    double columnWidth() const override;
    void post(std::function<void()> step) override;
    QRect screenArea() const override;
    QMargins decorations() const override;
    bool isMaximized() const override;
    void setMaximized(bool on) override;
    int minimumWidth() const override;

    QWidget &m_content;
    QPointer<ProjectModel> m_model;
    Preferences &m_prefs;
    QBoxLayout &m_layout;
    QList<QPointer<QWidget>> m_main;
    QPointer<CompositionView> m_room;
    std::unique_ptr<CompositionWindow> m_steps;
    QPointer<QWidget> m_window;
    bool m_ownStateChange = false;
    bool m_updating = false;
};

} // namespace velto
