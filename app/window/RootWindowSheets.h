#pragma once

#include "app/model/project/ProjectSheets.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QDialog;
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
// The model's error message appears as the "Error" alert over whatever is
// shown: window-modal, except while the keyboard is in a text field of the
// window, where it stands aside without taking the keyboard.
class RootWindowSheets final : public QObject {
    Q_OBJECT
public:
    RootWindowSheets(ProjectModel &model, const SheetRegistry *registry, QWidget *window);
    ~RootWindowSheets() override;

    // The sheet dialog on screen, if any.
    QDialog *currentDialog() const;
    QMessageBox *errorAlert() const;

private:
    void sheetChanged(ProjectSheet sheet, bool presented);
    void presentNext();
    void errorChanged();
    // The keyboard is in a field of this window that takes typing.
    bool isTypingInWindow() const;

    ProjectModel &m_model;
    const SheetRegistry *m_registry;
    QWidget *m_window;
    // Held as widgets so this header needs no dialog classes.
    QPointer<QWidget> m_dialog;
    ProjectSheet m_shown = ProjectSheet::Compile;
    QPointer<QWidget> m_errorAlert;
};

} // namespace velto
