#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/journal/JournalEntryList.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace velto {

class BinderOperations;
class JournalEntries;
class JournalMonthGrid;
class ProjectModel;

// The journal among the window's right-hand panels: a bar to turn the
// months, the month calendar, "Today's Entry", and every entry of the
// journal by year and month (a small calendar sheet each) with the entries
// whose titles are no date after them. The calendar follows the document
// being edited when it is a journal entry of another month. Nothing of its
// state is stored: shown again, it starts on this month.
class JournalPanel final : public QWidget {
    Q_OBJECT
public:
    // `operations` deletes entries; without it "Delete" is left out.
    JournalPanel(ProjectModel &model, JournalEntries &journal, BinderOperations *operations,
                 QWidget *parent = nullptr);

    const JournalPanelState &state() const { return m_state; }
    JournalMonthGrid *monthGrid() const { return m_grid; }
    QToolButton *monthMenuButton() const { return m_monthButton; }
    QLabel *emptyNote() const { return m_empty; }
    const JournalGroups &groups() const { return m_groups; }
    // The clock (tests set the day).
    void setToday(std::function<QDate()> today);

    void shiftMonth(int delta);
    void showToday();
    void setAnchorYear(int year);
    void openToday();
    void openEntry(const QUuid &id);
    void setYearCollapsed(int year, bool collapsed);
    void setMonthCollapsed(int year, int month, bool collapsed);
    // The context menu of an entry's tile or row.
    void fillEntryMenu(QMenu &menu, const JournalEntryRef &entry);
    // The list's widgets for an entry (a tile or an undated row), for tests.
    QWidget *entryWidget(const QUuid &id) const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString titlePattern() const;
    void rebuildList();
    void updateCalendar();
    void updateSelectionMarks();
    void followSelection();
    void fillMonthMenu();
    void applyColours();
    QWidget *yearSection(const JournalYearGroup &year);
    QWidget *monthSection(int year, const JournalMonthGroup &month);
    QWidget *dayTile(const JournalEntryRef &entry);
    QWidget *undatedRow(const JournalEntryRef &entry);
    int wordsOf(const QUuid &id) const;

    ProjectModel &m_model;
    JournalEntries &m_journal;
    QPointer<BinderOperations> m_operations;
    std::function<QDate()> m_today;
    JournalPanelState m_state;
    QList<JournalEntryRef> m_refs;
    JournalGroups m_groups;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_monthButton;
    QMenu *m_monthMenu;
    JournalMonthGrid *m_grid;
    QToolButton *m_todayEntry;
    QScrollArea *m_scroll;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QLabel *m_empty = nullptr;
    IdTable<QWidget *> m_entryWidgets;
    bool m_refreshPending = false;
};

} // namespace velto
