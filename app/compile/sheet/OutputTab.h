/*
 * Declares the tab as a view on a CompileSheet: the settings live in the sheet, and the tab holds
 * only widgets and the reference. The constructor builds the widgets and connects them, and the
 * private refresh() alone brings them in line with the sheet afterwards. The public getters hand
 * out the live widgets and give no access to the settings themselves.
 */
#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

namespace velto {

class CompileSheet;
class HelpTip;

// The "Output" tab: renderer, headings and numbering, contents, Typst
// source, LaTeX division and font, splitting, the submission bundle, the
// manuscript check, snapshots, comments and tracked changes. Every control
// writes its setting at once; a control that does not apply is hidden or
// disabled and keeps its value.
class OutputTab final : public QWidget {
    Q_OBJECT
public:
    // The sheet is kept by reference and used by refresh() and the handlers, so it must outlive
    // the tab.
    explicit OutputTab(CompileSheet &sheet, QWidget *parent = nullptr);

    QWidget *rendererRow() const { return m_rendererRow; }
    // The widgets returned here belong to the tab. Calling setChecked() on a checkbox from outside
    // acts like a click and changes the setting, while setCurrentIndex() on a combo box changes
    // only the display, as its handler listens to user choices.
    QCheckBox *insertTitles() const { return m_insertTitles; }
    QCheckBox *dropRepeated() const { return m_dropRepeated; }
    QCheckBox *numberSections() const { return m_numberSections; }
    QCheckBox *tableOfContents() const { return m_toc; }
    QCheckBox *typstStandalone() const { return m_typstStandalone; }
    QComboBox *topLevel() const { return m_topLevel; }
    QComboBox *fontPicker() const { return m_font; }
    QCheckBox *splitFiles() const { return m_split; }
    QWidget *splitRow() const { return m_splitRow; }
    HelpTip *splitSummary() const { return m_splitHelp; }
    QWidget *alsoIncludeRow() const { return m_alsoRow; }
    QWidget *commentsRow() const { return m_commentsRow; }
    QWidget *trackedRow() const { return m_trackedRow; }
    QLabel *defaultsNote() const { return m_defaultsNote; }
    HelpTip *commentsHelp() const { return m_commentsHelp; }
    HelpTip *trackedHelp() const { return m_trackedHelp; }

private:
    void refresh();
    QCheckBox *toggle(const QString &text, const char *settingKey, const QString &help = {});
    void fillFonts();

    CompileSheet &m_sheet;
    // None of these pointers has an initial value. A new widget must be created in the constructor
    // before its closing refresh() call.
    QWidget *m_rendererRow;
    QWidget *m_rendererDivider;
    QButtonGroup *m_renderers;
    QToolButton *m_quartoButton;
    QToolButton *m_typstButton;
    HelpTip *m_typstHelp;
    QCheckBox *m_insertTitles;
    QCheckBox *m_dropRepeated;
    QCheckBox *m_numberSections;
    QCheckBox *m_toc;
    QCheckBox *m_typstStandalone;
    QLabel *m_defaultsNote;
    QWidget *m_latexBlock;
    QComboBox *m_topLevel;
    QCheckBox *m_unnumbered;
    // Lies inside m_latexBlock, so it is seen only if both the block and the row are visible.
    QWidget *m_fontRow;
    QComboBox *m_font;
    QCheckBox *m_split;
    QWidget *m_splitRow;
    QComboBox *m_splitDepth;
    HelpTip *m_splitHelp;
    QCheckBox *m_bundle;
    QWidget *m_alsoRow;
    QCheckBox *m_includePDF;
    QCheckBox *m_includeDocx;
    QCheckBox *m_includeSource;
    QCheckBox *m_checkFirst;
    QCheckBox *m_snapshot;
    QWidget *m_commentsRow;
    QComboBox *m_comments;
    HelpTip *m_commentsHelp;
    QWidget *m_trackedRow;
    QComboBox *m_tracked;
    HelpTip *m_trackedHelp;
};

} // namespace velto
