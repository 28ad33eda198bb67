#pragma once

#include "app/model/projectsettings/LuaFilterChoices.h"
#include "app/model/projectsettings/PandocFilterList.h"

#include <QList>
#include <QWidget>

class QLabel;
class QListWidget;
class QToolButton;

namespace velto {

// The editor of a pandoc filter chain, top to bottom in run order: add
// citeproc, pandoc-crossref, a built-in Lua filter, one of the project's
// Lua filter documents or a Lua file; remove a row (every equal entry
// goes); drag rows into order. `changed` follows every edit it makes.
class FilterListEditor final : public QWidget {
    Q_OBJECT
public:
    FilterListEditor(QList<PandocFilterList::Filter> filters, QList<LuaFilterChoices::Choice> templateFilters,
                     QWidget *parent = nullptr);

    const QList<PandocFilterList::Filter> &filters() const { return m_filters; }
    void setFilters(const QList<PandocFilterList::Filter> &filters);

    // The editor's operations, as its menu, buttons and drags call them.
    void add(const PandocFilterList::Filter &filter);
    // Files chosen in "Lua Filter File…": each new ".lua" path (any case) is
    // appended; `changed` follows once, also when nothing was new.
    void addLuaFiles(const QStringList &files);
    void remove(int row);
    void move(const QList<qsizetype> &rows, qsizetype destination);

    QListWidget *list() const { return m_list; }
    QToolButton *addButton() const { return m_add; }
    QLabel *emptyCaption() const { return m_empty; }
    // "Filter order" above the list; a sheet with that headline hides it.
    QLabel *heading() const { return m_heading; }
    // 46 points a row plus 12, at most 240.
    static int listHeight(int rows);

signals:
    void changed();

private:
    void fillAddMenu();
    void chooseLuaFiles();
    void showFilters();
    void rowsDropped();

    QList<PandocFilterList::Filter> m_filters;
    QList<LuaFilterChoices::Choice> m_templateFilters;
    QLabel *m_heading;
    QToolButton *m_add;
    QListWidget *m_list;
    QLabel *m_empty;
    bool m_showing = false;
};

} // namespace velto
