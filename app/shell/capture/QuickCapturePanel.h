#pragma once

#include "app/shell/capture/QuickCaptureRules.h"

#include <QComboBox>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace velto {

class Preferences;
class ProjectModel;

// The project pop-up of quick capture: it lists the projects open at the
// moment it opens, long names shortened in the middle.
class QuickCaptureProjectBox final : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> aboutToShow;

protected:
    void showPopup() override
    {
        if (aboutToShow)
            aboutToShow();
        QComboBox::showPopup();
    }
};

// Quick capture: a small scratchpad, opened from the tray icon, whose note
// goes with one click or Return into today's journal entry or the Inbox of
// an open project, or, while no project is open, waits for the next one.
// BibTeX goes to the project's References. The draft survives closing the
// panel and quitting.
class QuickCapturePanel final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // The open projects, by name; the one the writer most likely works in.
        std::function<QList<ProjectModel *>()> projects;
        std::function<ProjectModel *()> frontmost;
        std::function<void()> quit;
        // Brings the project's window to the front.
        std::function<void(ProjectModel &)> raise;
        // Chooses files for "Add Files to Research" (tests answer).
        std::function<QStringList(const QString &title, const QString &message)> chooseFiles;
    };

    QuickCapturePanel(Preferences &preferences, Hooks hooks, QWidget *parent = nullptr);
    ~QuickCapturePanel() override;

    // Reads the open projects again (the panel is about to show).
    void refresh();
    ProjectModel *targetProject() const;
    void chooseProject(ProjectModel *model);

    QPlainTextEdit *editor() const { return m_editor; }
    QPushButton *journalButton() const { return m_journal; }
    QPushButton *inboxButton() const { return m_inbox; }
    QPushButton *referencesButton() const { return m_references; }
    QPushButton *calendarButton() const { return m_calendar; }
    QPushButton *researchButton() const { return m_research; }
    QToolButton *clearButton() const { return m_clear; }
    QComboBox *projectBox() const { return m_projectBox; }
    QLabel *message() const { return m_message; }
    QuickCaptureRules::ReturnButton returnButton() const;

    void capture(QuickCaptureRules::Destination destination);
    void addBibTeX();
    void openJournalCalendar();
    void addFilesToResearch();

signals:
    // The panel is done (a capture was filed, Escape): its host hides it.
    void finished();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillProjects();
    void updateControls();
    void storeDraft();
    void applyColours();

    Preferences &m_preferences;
    Hooks m_hooks;
    QList<QPointer<ProjectModel>> m_open;
    QPointer<ProjectModel> m_chosen;
    QLabel *m_title;
    QToolButton *m_quit;
    QWidget *m_projectRow;
    QLabel *m_projectLabel;
    QuickCaptureProjectBox *m_projectBox;
    QPlainTextEdit *m_editor;
    QToolButton *m_clear;
    QPushButton *m_calendar;
    QPushButton *m_research;
    QPushButton *m_journal;
    QPushButton *m_inbox;
    QPushButton *m_references;
    QLabel *m_message;
    QTimer *m_draftSave;
};

} // namespace velto
