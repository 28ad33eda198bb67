#pragma once

#include "app/model/health/ProjectDiskUsage.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace velto {

class ConflictCopies;
class ProjectHealthState;
class ProjectModel;
class SheetRegistry;
class SyncStatusStore;
class StatusRow;
class SymbolLabel;

// A command of the window the report hands over to once it has closed,
// offered while the window can run it.
struct HealthHandOver {
    std::function<bool()> available;
    std::function<void()> run;
    bool offered() const { return run && (!available || available()); }
};

// What the health report reads besides the project model: the window's
// sync state and Sync Now, its conflict copies, the sheets and commands it
// can hand over to, and where the automatic backups are kept. Any may be
// missing: the row then tells what it can.
struct ProjectHealthContext {
    QPointer<SyncStatusStore> sync;
    std::function<void()> syncNow;
    QPointer<ConflictCopies> conflicts;
    const SheetRegistry *sheets = nullptr;
    QString backupsFolder; // empty: the default folder
    // The window's snapshot browser for the selected document, and its
    // recovery of synced edits (the conflict copies).
    HealthHandOver browseSnapshots;
    HealthHandOver reviewConflicts;
};

// "Project Health": a read-only report on the open project — saving,
// backups, conflict copies, the manuscript check, linked files, the size on
// disk, the largest files and the outside tools. It changes nothing; its
// buttons sync, show a folder or file in the file manager, select a file in
// the binder, or close and hand over to another sheet of the window.
class ProjectHealthSheet final : public QDialog {
    Q_OBJECT
public:
    ProjectHealthSheet(ProjectModel &model, ProjectHealthContext context, QWidget *parent = nullptr);
    ~ProjectHealthSheet() override;

    ProjectHealthState &state() const { return *m_state; }
    // Recomputes every row from the model and the checks.
    void updateRows();
    // Scans and measures again.
    void refresh();

    // What a project window offers the report (its sync state, conflict
    // copies and the sheets it can hand over to).
    static ProjectHealthContext windowContext(QWidget *window, const SheetRegistry *sheets);

private:
    void buildBigFiles();
    // Closes this sheet, then asks for another one once it is gone.
    void closeThen(std::function<void(ProjectModel &)> next);
    void closeThen(const HealthHandOver &handOver);
    QWidget *section(const QString &title, const QString &symbol, QVBoxLayout *into);

    QPointer<ProjectModel> m_model;
    ProjectHealthContext m_context;
    ProjectHealthState *m_state;
    SymbolLabel *m_headerSymbol = nullptr;
    QLabel *m_subtitle = nullptr;
    StatusRow *m_sync = nullptr;
    StatusRow *m_backups = nullptr;
    StatusRow *m_cloud = nullptr;
    StatusRow *m_conflicts = nullptr;
    StatusRow *m_check = nullptr;
    StatusRow *m_snapshots = nullptr;
    StatusRow *m_linked = nullptr;
    StatusRow *m_size = nullptr;
    StatusRow *m_pandoc = nullptr;
    StatusRow *m_engines = nullptr;
    QVBoxLayout *m_bigFilesLayout = nullptr;
    QList<QWidget *> m_bigFileRows;
    bool m_bigFilesShown = false;
    QList<ProjectDiskUsage::BigFile> m_shownBigFiles;
};

} // namespace velto
