#pragma once

#include "app/model/replace/ProjectReplace.h"

#include <atomic>
#include <memory>
#include <optional>

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace velto {

class ProjectModel;
class ReplaceListModel;

// "Replace in Project…": finds a text in every document at once, lists
// the occurrences by document with their lines, lets the writer untick the
// ones to keep, and replaces the rest in one step (each document kept as a
// snapshot first). A click on a line shows it in the editor. The search runs
// on the thread pool over copies of the texts; only the newest search's
// result is ever shown or replaced.
class FindReplaceSheet final : public QDialog {
    Q_OBJECT
public:
    explicit FindReplaceSheet(ProjectModel &model, QWidget *parent = nullptr);

    static QDialog *create(ProjectModel &model, QWidget *window);

    void search();
    // Replaces on a worker, showing how far it got with a way to stop;
    // the whole replace is one step of the window's undo history.
    void replaceSelected();
    void stopReplacing();
    bool isSearching() const { return m_searching; }
    bool isReplacing() const { return m_replacing; }
    bool hasSearched() const { return m_searched; }
    const QList<ReplaceMatch> &matches() const;

    QLineEdit *findField() const { return m_find; }
    QLineEdit *replaceField() const { return m_replace; }
    QCheckBox *matchCaseBox() const { return m_matchCase; }
    QCheckBox *wholeWordsBox() const { return m_wholeWords; }
    QPushButton *findButton() const { return m_findButton; }
    QPushButton *replaceButton() const { return m_replaceButton; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *selectAllButton() const { return m_selectAll; }
    QLabel *statusLabel() const { return m_status; }
    QLabel *idleLabel() const { return m_idleText; }
    QListView *list() const { return m_list; }
    ReplaceListModel &listModel() const { return *m_model; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a search looked for.
    struct Terms {
        QString needle;
        bool caseSensitive = false;
        bool wholeWords = false;
        friend bool operator==(const Terms &, const Terms &) = default;
    };
    Terms terms() const;
    void updateState();
    void revealMatch(const ReplaceMatch &match);
    // The sheet's side of a finished replace (the project's is done by then:
    // its open documents set and one step on the undo stack).
    // `after` is what the replace left to find for `searched`, when it knows.
    void finishReplacing(quint64 run, qsizetype selected, const ProjectReplace::Outcome &outcome,
                         const Terms &searched, const std::optional<QList<ReplaceMatch>> &after);

    QPointer<ProjectModel> m_project;
    QLineEdit *m_find;
    QLineEdit *m_replace;
    QCheckBox *m_matchCase;
    QCheckBox *m_wholeWords;
    QPushButton *m_findButton;
    QStackedWidget *m_results;
    QProgressBar *m_busy;
    QListView *m_list;
    QLabel *m_idleSymbol;
    QLabel *m_idleText;
    QLabel *m_status;
    QPushButton *m_selectAll;
    QPushButton *m_replaceButton;
    QPushButton *m_stop;
    ReplaceListModel *m_model;
    std::optional<QString> m_report;
    Terms m_shown; // what the listed matches were found for
    bool m_searching = false;
    bool m_searched = false;
    bool m_replacing = false;
    quint64 m_generation = 0;
    quint64 m_replaceRun = 0;
    std::shared_ptr<std::atomic<bool>> m_stopReplace;
};

} // namespace velto
