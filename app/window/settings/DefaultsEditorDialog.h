#pragma once

#include "app/model/projectsettings/LuaFilterChoices.h"
#include "app/model/projectsettings/PandocFilterList.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace velto {

// The raw editor of a pandoc defaults file: its "filters:" list as a list
// to reorder, with the whole YAML text below, the two kept in step. Save
// writes the text as typed; pandoc validates it on the next compile. What
// the compile's check would refuse in the file is said under the text.
class DefaultsEditorDialog final : public QDialog {
    Q_OBJECT
public:
    DefaultsEditorDialog(const QString &path, const QString &text, const QString &projectFolder,
                         QList<LuaFilterChoices::Choice> luaFilters, QWidget *parent = nullptr);

    QPlainTextEdit *textEditor() const { return m_text; }
    QListWidget *filterList() const { return m_list; }
    const QList<PandocFilterList::Filter> &filters() const { return m_filters; }
    // Replaces the filter list and rewrites the text's "filters:" list.
    void setFilters(const QList<PandocFilterList::Filter> &filters);
    QString refusalText() const;

signals:
    void written();

private:
    void textChanged();
    void showFilters();
    void moveSelected(int step);
    void save();

    QString m_path;
    QString m_projectFolder;
    QList<LuaFilterChoices::Choice> m_luaFilters;
    QList<PandocFilterList::Filter> m_filters;
    QListWidget *m_list;
    QPlainTextEdit *m_text;
    QLabel *m_check;
    bool m_updating = false;
};

} // namespace velto
