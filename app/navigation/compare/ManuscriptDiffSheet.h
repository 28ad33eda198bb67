#pragma once

#include "app/model/review/ManuscriptViews.h"

#include "VeltoCore/history/TextDiff.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class QComboBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace velto {

class DiffLinesModel;
class ProjectModel;

// "Compare Manuscript": the whole manuscript now beside the manuscript as
// it stood at a point where snapshots were taken, as a line diff with the
// unchanged stretches folded, the lines added and removed counted, and the
// diff copied as Markdown for a response to reviewers. The diff runs on the
// thread pool; only the newest comparison's result is shown. It only reads.
class ManuscriptDiffSheet final : public QDialog {
    Q_OBJECT
public:
    explicit ManuscriptDiffSheet(ProjectModel &model, QWidget *parent = nullptr);

    static QDialog *create(ProjectModel &model, QWidget *window);

    // Compares from the point at `index` of the points shown.
    void choosePoint(int index);
    bool isWorking() const { return m_working; }
    const QList<DiffLine> &lines() const { return m_lines; }
    // What the list shows (the folded lines).
    QList<DiffLine> shownLines() const;
    void copyAsMarkdown() const;

    QComboBox *pointPicker() const { return m_picker; }
    QLabel *noSnapshotsLabel() const { return m_noSnapshots; }
    QLabel *countsLabel() const { return m_counts; }
    QPushButton *copyButton() const { return m_copy; }
    QWidget *unchangedPlaceholder() const { return m_unchanged; }
    QListView *lineList() const { return m_list; }

private:
    void compare();
    void updateState();

    QPointer<ProjectModel> m_model;
    QList<ManuscriptViews::ComparisonPoint> m_points;
    std::optional<QDateTime> m_chosen;
    QList<DiffLine> m_lines;
    bool m_working = false;
    quint64 m_generation = 0;
    QLabel *m_noSnapshots;
    QWidget *m_pickerRow;
    QComboBox *m_picker;
    QProgressBar *m_busy;
    QLabel *m_counts;
    QStackedWidget *m_content;
    QWidget *m_unchanged;
    QListView *m_list;
    DiffLinesModel *m_diffModel;
    QPushButton *m_copy;
};

} // namespace velto
