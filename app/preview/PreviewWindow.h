#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QStackedWidget;

namespace velto {

class Preferences;
class PreviewPane;
class ProjectModel;
class WindowPin;

// A project's live preview in a window of its own, movable and resizable,
// beside the project window: the same pane, for the first document selected
// in the project window, following the selection. One per project; closing
// hides it, and the next opening shows the same window again. All preview
// windows share one remembered frame.
class PreviewWindow final : public QWidget {
    Q_OBJECT
public:
    using Reveal = std::function<void(const QString &word, const QString &context)>;

    static constexpr auto frameKey = "VeltoPreviewWindow";

    // Shows the project's window (made when needed), or closes it when it
    // is visible.
    static void toggle(ProjectModel &model, Preferences &prefs, Reveal reveal);
    static bool isVisibleFor(ProjectModel &model);
    // Brings a visible window forward; false (nothing changes) otherwise.
    static bool bringToFront(ProjectModel &model);
    static PreviewWindow *windowFor(ProjectModel &model);

    PreviewPane *pane() const { return m_pane; }
    QWidget *emptyState() const { return m_emptyState; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    PreviewWindow(ProjectModel &model, Preferences &prefs, Reveal reveal);
    void followSelection();
    void refreshTitle();
    void storeFrame();

    QPointer<ProjectModel> m_model;
    Preferences &m_prefs;
    QStackedWidget *m_stack;
    QWidget *m_emptyState;
    PreviewPane *m_pane;
    WindowPin *m_pin;
};

} // namespace velto
