#pragma once

#include "app/model/compile/run/CompileFormat.h"

#include <QObject>
#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// The compile a window is asked for before its compile window opens: a
// quick compile of one format through one renderer (the Compile menu's
// format items), Export Again, or an export of the selected documents. The
// compile window takes the request over and clears it when it opens. One
// per project model (`of`). Main thread.
class CompileRequests final : public QObject {
    Q_OBJECT
public:
    static CompileRequests &of(ProjectModel &model);

    std::optional<CompileFormat> pendingQuickCompile() const { return m_quickFormat; }
    std::optional<QString> pendingQuickRenderer() const { return m_quickRenderer; }
    bool pendingReexport() const { return m_reexport; }
    bool pendingExportSelectionScope() const { return m_selectionScope; }
    // The window takes the request: every field is cleared.
    void clearPending();

    // Each asks for the compile window unless it is shown already (then the
    // request is dropped): the documents are saved first.
    void quickCompile(CompileFormat format, const QString &renderer);
    // Nothing without an earlier export of this project.
    void exportAgain();
    void exportSelection();
    // Whether the project has an export to write again.
    bool hasEarlierExport() const;

    // The project's files brought up to date with the window before a
    // compile: open documents saved at once, the manifest written (a
    // project, not a single file), the writing statistics recorded.
    static void saveBeforeCompile(ProjectModel &model);

signals:
    void changed();

private:
    explicit CompileRequests(ProjectModel &model);
    bool compileSheetShown() const;
    void present();

    ProjectModel &m_model;
    std::optional<CompileFormat> m_quickFormat;
    std::optional<QString> m_quickRenderer;
    bool m_reexport = false;
    bool m_selectionScope = false;
};

} // namespace velto
