#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace velto {

class MarkdownEditor;
class ProjectModel;

// Which editor of a window the writer types in: the one whose text view
// holds the window's keyboard focus. Commands that change text go to it and
// to no other; the model learns whether an editor has the focus, so the
// binder's commands stand aside while the writer types.
//
// The window's own focus is read, not the application's: a menu that opens
// over the window, or a floating window beside it, leaves it as it was, and
// while the menu bar holds the keyboard the widget that had it before counts.
class FocusedEditor final : public QObject {
    Q_OBJECT
public:
    // Follows the focus within `window` for as long as both live.
    FocusedEditor(QWidget &window, ProjectModel &model, QObject *parent = nullptr);

    MarkdownEditor *editor() const;

    // The editor whose text view holds the focus of `within`'s window, when
    // that editor lies inside `within` (none otherwise).
    static MarkdownEditor *in(const QWidget *within);

signals:
    void changed(velto::MarkdownEditor *editor);

private:
    void follow();

    QPointer<QWidget> m_window;
    QPointer<ProjectModel> m_model;
    QPointer<MarkdownEditor> m_editor;
    bool m_told = false;
};

} // namespace velto
