#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace velto {

class ProjectModel;

// The project's references in a small window of their own that stays above
// its project window while the writer types there. Made on first use and
// kept (with its search text and selection) until the project window goes;
// each time it is shown it goes back to the project window's top right
// corner, with the size it last had.
class FloatingReferences final : public QObject {
    Q_OBJECT
public:
    static constexpr int startWidth = 330;
    static constexpr int startHeight = 480;

    // The references window goes with this object.
    FloatingReferences(ProjectModel &model, QWidget *projectWindow, QObject *parent = nullptr);
    ~FloatingReferences() override;

    // Shows the window, or hides it when it is showing.
    void toggle();
    QWidget *window() const;

private:
    ProjectModel &m_model;
    QPointer<QWidget> m_projectWindow;
    QPointer<QWidget> m_window;
};

} // namespace velto
