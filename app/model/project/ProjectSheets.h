#pragma once

#include <QObject>
#include <QSet>

namespace velto {

// The project-wide sheets a window presents over its content. Menus, the
// command palette and panes only ask for one; the window shows it and
// withdraws the request when it closes. Listed in the order a window
// presents them when several are asked for at once.
enum class ProjectSheet {
    Compile,
    ProjectHealth,
    Audit,
    ManuscriptDiff,
    FigureBrowser,
    NameIndex,
    TagIndex,
    ToolSetup,
    FindReplace,
    ZoteroSearch,
    DOILookup,
    Navigator,
    QuickOpen,
    Bookmarks,
    SnapshotNamer,
    CommandPalette,
    TemplatePicker,
    WebCapture,
    MarkdownImport,
    ProjectSettings,
    RenameProject,
    RecoverConflicts,
    // One document's snapshots and earlier versions: the document is the
    // review's (ReviewWindowState).
    Snapshots,
    VersionBrowser,
    // What this computer kept of files deleted on the cloud service.
    CloudTrash,
    // The manuscript compiled by the cloud service.
    CloudCompile,
};

inline constexpr int projectSheetCount = int(ProjectSheet::CloudCompile) + 1;

inline size_t qHash(ProjectSheet sheet, size_t seed = 0) { return ::qHash(int(sheet), seed); }

// Which sheets of a window are asked for. A nested store of the project
// model, so a view that follows the sheets is not woken by other changes.
class ProjectSheetsStore final : public QObject {
    Q_OBJECT
public:
    explicit ProjectSheetsStore(QObject *parent = nullptr) : QObject(parent) {}

    bool isPresented(ProjectSheet sheet) const { return m_presented.contains(sheet); }
    void setPresented(ProjectSheet sheet, bool presented)
    {
        if (presented == isPresented(sheet))
            return;
        if (presented)
            m_presented.insert(sheet);
        else
            m_presented.remove(sheet);
        emit presentedChanged(sheet, presented);
    }
    void present(ProjectSheet sheet) { setPresented(sheet, true); }
    void dismiss(ProjectSheet sheet) { setPresented(sheet, false); }

signals:
    void presentedChanged(ProjectSheet sheet, bool presented);

private:
    QSet<ProjectSheet> m_presented;
};

} // namespace velto
