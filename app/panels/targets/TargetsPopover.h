#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace velto {

class ProjectModel;
class SprintController;
class ToneLabel;
class WritingHistoryView;

// One word target: its title and subtitle, the words done (with the reading
// time when there is no goal, else a bar toward the goal) and the goal
// field, with "Clear" while a goal is set. Entering a goal is its only
// effect (`goalEntered`).
class TargetEditorRow final : public QWidget {
    Q_OBJECT
public:
    TargetEditorRow(const QString &title, QWidget *parent = nullptr);

    void setSubtitle(const QString &subtitle);
    void setValues(qint64 done, qint64 goal);

    QLineEdit *goalField() const { return m_field; }
    QProgressBar *progressBar() const { return m_bar; }
    QString progressText() const;
    QToolButton *clearButton() const { return m_clear; }

signals:
    void goalEntered(qint64 goal);

private:
    void commit();

    ToneLabel *m_subtitle;
    ToneLabel *m_words;
    QProgressBar *m_bar;
    ToneLabel *m_barLabel;
    QLineEdit *m_field;
    QToolButton *m_clear;
    qint64 m_goal = -1;
};

// The writing-targets popover of a project or single-file window: the
// current document's goal, the project's goal with its deadline and daily
// pace, the session's goal, the writing sprint and the writing history. A
// popup over the window (a click outside closes it); every entry goes into
// the model at once, and the model's changes show in it.
class TargetsPopover final : public QWidget {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 300;

    TargetsPopover(ProjectModel &model, SprintController &sprint, QWidget *parent = nullptr);

    // Shows the popover above `anchor` (a rectangle in global coordinates),
    // recording today's words first; below it when only there is room, and
    // as tall as the screen allows, scrolling, when neither side has room.
    void popUpAbove(const QRect &anchor);
    // Whether the targets are taller than the popover and scroll in it.
    bool scrolls() const;

    TargetEditorRow *documentRow() const { return m_document; }
    TargetEditorRow *projectRow() const { return m_project; }
    TargetEditorRow *sessionRow() const { return m_session; }
    QCheckBox *deadlineSwitch() const { return m_deadline; }
    QDateEdit *deadlinePicker() const { return m_deadlineDate; }
    QString paceText() const;
    QList<QPushButton *> sprintButtons() const { return m_sprintButtons; }
    QPushButton *endSprintButton() const { return m_endSprint; }
    QString sprintTime() const;
    WritingHistoryView *history() const { return m_history; }

private:
    void refresh();
    void scheduleRefresh();
    // Sizes and places the popover next to its anchor on the screen's free
    // area (see PopoverPlacement).
    void place();

    QPointer<ProjectModel> m_model;
    SprintController &m_sprint;
    QRect m_anchor;
    QScrollArea *m_scroll;
    QWidget *m_content;
    QWidget *m_documentBlock;
    TargetEditorRow *m_document;
    QWidget *m_projectBlock;
    TargetEditorRow *m_project;
    QCheckBox *m_deadline;
    QDateEdit *m_deadlineDate;
    ToneLabel *m_pace;
    TargetEditorRow *m_session;
    QLabel *m_sprintClock;
    QWidget *m_sprintRunning;
    ToneLabel *m_sprintWords;
    QPushButton *m_endSprint;
    QWidget *m_sprintIdle;
    QList<QPushButton *> m_sprintButtons;
    QWidget *m_singleFileNote;
    QWidget *m_historyBlock;
    WritingHistoryView *m_history;
    bool m_refreshQueued = false;
    bool m_refreshing = false;
};

} // namespace velto
