#pragma once

#include "app/model/singlefile/OpenFileList.h"
#include "app/model/singlefile/OpenFilesSnapshot.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace velto {

class Preferences;
class ProjectModel;
class SingleFileRow;

// The sidebar of a window that edits one loose file: every open single
// file as one small binder ("Document Binder"), sorted by date or name,
// each with its date, a preview and the folder that tells it apart; the
// outline of the window's own file; a filter that, from two characters on,
// searches the text of all open files; the card of the window's own file;
// and buttons to search, make a new file or open one. What it shows is
// worked out after a pause in typing, away from the main thread, so a
// keystroke in any open file costs it one restarted timer.
class SingleFileSidebar final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // The models of the open single-file windows.
        std::function<QList<ProjectModel *>()> openFiles;
        // Calls `changed` (for as long as `context` lives) whenever a
        // window opens or closes.
        std::function<void(QObject *context, std::function<void()> changed)> onWindowsChanged;
        std::function<void(ProjectModel &)> bringToFront;
        std::function<void(ProjectModel &)> closeWindow;
        std::function<void()> newFile;
        std::function<void()> openFile;
        std::function<void(const QString &path)> reveal;
    };

    static constexpr int refreshDelayMs = 250;

    SingleFileSidebar(ProjectModel &model, Preferences &prefs, Hooks hooks, QWidget *parent = nullptr);
    ~SingleFileSidebar() override;

    OpenFileList::Sort sort() const { return m_sort; }
    void setSort(OpenFileList::Sort sort);
    // The open files in display order, as last worked out.
    QList<ProjectModel *> shownFiles() const;
    const OpenFilesSnapshot::Result &snapshot() const { return m_snapshot; }
    QLineEdit *filterField() const { return m_filter; }
    QToolButton *sortButton() const { return m_sortButton; }
    SingleFileRow *rowOf(const ProjectModel &model) const;
    // Works out what to show now, on this thread.
    void refreshNow();

    // Row and section actions.
    void activateFile(ProjectModel &model);
    void beginRename(ProjectModel &model);
    void revealFile(const QString &path);
    void closeFile(ProjectModel &model);

public slots:
    // "Find in Project…" and the search button: the filter takes the keyboard.
    void startSearch();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchOpenFiles();
    void scheduleRefresh(int delay = refreshDelayMs);
    void startRefresh();
    void apply(const QList<QPointer<ProjectModel>> &models, const OpenFilesSnapshot::Result &result);
    void rebuildSections();
    void updateSortButton();
    QWidget *sectionHeader(const QString &symbol, const QString &title, qsizetype count);
    QWidget *placeholder(const QString &text);
    QWidget *hitRow(const OpenFileSearch::Hit &hit);
    QWidget *outlineRow(const DocumentNavigator::Heading &heading);
    QWidget *currentFileCard();
    QWidget *bottomBar();

    QPointer<ProjectModel> m_model;
    Preferences &m_prefs;
    Hooks m_hooks;
    OpenFileList::Sort m_sort = OpenFileList::Sort::modified;
    QToolButton *m_sortButton = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_viewport = nullptr;
    QVBoxLayout *m_sections = nullptr;
    QLineEdit *m_filter = nullptr;
    QToolButton *m_clear = nullptr;
    QTimer *m_refresh = nullptr;
    QList<QPointer<ProjectModel>> m_files; // display order
    QList<QPointer<ProjectModel>> m_sourceModels; // the snapshot's sources
    QHash<const ProjectModel *, SingleFileRow *> m_rows;
    OpenFilesSnapshot::Result m_snapshot;
    QList<QMetaObject::Connection> m_watches;
    quint64 m_generation = 0;
    int m_base = 13;
};

} // namespace velto
