#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QFormLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace velto {

class CompileSheet;
class HelpTip;
class YAMLEditor;

// The "Style" tab: the bibliography in use, the citation style and the
// Word template (project choices, saved with the project), the window's
// Lua filters, the filter order of the project's Defaults file, and the
// project's format metadata.
class StyleTab final : public QWidget {
    Q_OBJECT
public:
    explicit StyleTab(CompileSheet &sheet, QWidget *parent = nullptr);

    QToolButton *citationMenu() const { return m_csl; }
    QToolButton *templateMenu() const { return m_template; }
    QToolButton *luaMenu() const { return m_lua; }
    QPushButton *filterOrderButton() const { return m_filterOrder; }
    YAMLEditor *metadataEditor() const { return m_metadata; }
    QWidget *bibliographyRow() const { return m_bibliographyRow; }
    QLabel *bibliographyValue() const { return m_bibliography; }
    QWidget *templateRow() const { return m_templateRow; }

    // The actions of the menus (also for tests). A common style is taken
    // installed, else downloaded (the repository's address is the
    // "cslStylesAddress" preference), and copied into the project.
    void useCommonStyle(const QString &name, const QString &file);
    void chooseCSLFile();
    void chooseWordTemplate();
    void addLuaFilters();

signals:
    void filterOrderRequested();

private:
    void refresh();
    void fillCitationMenu();
    void fillTemplateMenu();
    void fillLuaMenu();
    void useFetchedStyle(const QString &path);

    CompileSheet &m_sheet;
    QFormLayout *m_form;
    QWidget *m_bibliographyRow;
    QLabel *m_bibliography;
    QToolButton *m_csl;
    QWidget *m_templateRow;
    QToolButton *m_template;
    QToolButton *m_lua;
    QPushButton *m_filterOrder;
    HelpTip *m_filterHelp;
    YAMLEditor *m_metadata;
    bool m_writingMetadata = false;
};

} // namespace velto
