#pragma once

#include "app/model/project/ProjectSheets.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QDialog;
class QEvent;
class QMessageBox;
class QWidget;

namespace velto {

class ProjectModel;

// The dialogs that stand for the project-wide sheets, registered by the
// features that own them (compile, find and replace, …). A command whose
// sheet is not registered has nothing to show.
class SheetRegistry {
public:
    using Factory = std::function<QDialog *(ProjectModel &model, QWidget *parent)>;

    void add(ProjectSheet sheet, Factory factory) { m_factories.insert(int(sheet), std::move(factory)); }
    bool has(ProjectSheet sheet) const { return m_factories.contains(int(sheet)); }
    Factory find(ProjectSheet sheet) const { return m_factories.value(int(sheet)); }

private:
    QHash<int, Factory> m_factories;
};

// Shows a window's sheets from its model: a sheet asked for appears as a
// window-modal dialog, one at a time in the fixed order of the sheets;
// closing it withdraws the request, and withdrawing the request closes it.
// The model's message appears as an alert over whatever is shown. Sheets
// and alerts are window-modal and take the keyboard while shown (for a
// moment the keys that answer an alert wait, so a Return typed as it
// appears does not dismiss it unread). Both wait for
// a window that is being shown to reach the screen (a project's alerts come
// while it opens): shown before it, a window manager may put the window
// over them, and the writer would face a window that takes no input.
class RootWindowSheets final : public QObject {
    Q_OBJECT
public:
    RootWindowSheets(ProjectModel &model, const SheetRegistry *registry, QWidget *window);
    ~RootWindowSheets() override;

    // The sheet dialog on screen, if any.
    QDialog *currentDialog() const;
    QMessageBox *errorAlert() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sheetChanged(ProjectSheet sheet, bool presented);
    void presentNext();
    void errorChanged();
    // True while the window is being shown but is not on the screen yet:
    // presenting is then put off until it is (or a little while has
    // passed, for a window system that never says so).
    bool awaitWindowOnScreen();
    void windowReachedScreen();

    ProjectModel &m_model;
    const SheetRegistry *m_registry;
    QWidget *m_window;
    // Held as widgets so this header needs no dialog classes.
    QPointer<QWidget> m_dialog;
    ProjectSheet m_shown = ProjectSheet::Compile;
    QPointer<QWidget> m_errorAlert;
    bool m_awaitingScreen = false;
};

} // namespace velto
