#pragma once

#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/history/TextDiff.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class QListWidget;
class QPushButton;
class QStackedWidget;

namespace velto {

class ConflictCopies;
class DiffLineList;
class ProjectModel;
class ToneLabel;

// The sheet of the project's conflict copies (the texts that lost when two
// computers edited one document at once): each copy compared line by line
// with the document it came from, taken back into it behind a snapshot, or
// deleted. A copy whose document is gone can be compared and deleted, not
// taken back.
class RecoverView final : public QDialog {
    Q_OBJECT
public:
    RecoverView(ProjectModel &model, ConflictCopies &copies, QWidget *parent = nullptr);

    const QList<ConflictCopy> &copies() const { return m_copies; }
    std::optional<ConflictCopy> selected() const { return m_selected; }
    void select(const std::optional<ConflictCopy> &copy);
    const QList<DiffLine> &diff() const { return m_diff; }
    QString countText() const;
    QString rowSubtitle(int row) const;
    QPushButton *takeBackButton() const { return m_takeBack; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *doneButton() const { return m_done; }
    DiffLineList *lines() const { return m_lines; }
    bool showsEmptyState() const;
    QString paneHint() const;

    void reload();
    void takeBack();
    void deleteCopy();

private:
    void recomputeDiff();
    void showSelection();

    ProjectModel &m_model;
    QPointer<ConflictCopies> m_store;
    QList<ConflictCopy> m_copies;
    std::optional<ConflictCopy> m_selected;
    QList<DiffLine> m_diff;
    bool m_filling = false;

    ToneLabel *m_count = nullptr;
    QStackedWidget *m_body = nullptr;
    QListWidget *m_list = nullptr;
    QStackedWidget *m_pane = nullptr;
    ToneLabel *m_hint = nullptr;
    DiffLineList *m_lines = nullptr;
    ToneLabel *m_inCopy = nullptr;
    ToneLabel *m_notInCopy = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_takeBack = nullptr;
    QPushButton *m_done = nullptr;
};

} // namespace velto
