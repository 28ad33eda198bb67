#pragma once

#include "app/panels/details/DocumentDetailsEdits.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

namespace velto {

class ProjectModel;

// The small form, opened from the document header, that shows and edits
// one binder item's label, status, compile options (section type, inclusion,
// unnumbered heading, word target) and synopsis. A popup: a click outside
// closes it. It keeps nothing of its own: every change goes into the
// project's binder at once (DocumentDetailsEdits), and every change of the
// binder shows in the form; an item that has gone leaves only the text
// "No document selected.".
class DocumentDetailsPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr int formWidth = 340;
    static constexpr int minimumFormHeight = 280;

    DocumentDetailsPopover(ProjectModel &model, const QUuid &itemID, QWidget *parent = nullptr);

    // Shows the popup below `anchor` (a rectangle in global coordinates).
    void popUp(const QRect &anchor);

    QComboBox *labelPicker() const { return m_label; }
    QComboBox *statusPicker() const { return m_status; }
    QComboBox *sectionTypePicker() const { return m_sectionType; }
    QCheckBox *includeInCompileSwitch() const { return m_include; }
    QCheckBox *unnumberedHeadingSwitch() const { return m_unnumbered; }
    QLineEdit *targetField() const { return m_target; }
    QPlainTextEdit *synopsisEditor() const { return m_synopsis; }
    bool showsItem() const;
    bool showsCompileOptions() const;
    bool showsTarget() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void scheduleRefresh();
    void commitTarget();

    QPointer<ProjectModel> m_model;
    QUuid m_itemID;
    DocumentDetailsEdits m_edits;
    QStackedWidget *m_pages;
    QFormLayout *m_fields;
    QComboBox *m_label;
    QComboBox *m_status;
    QWidget *m_compileDivider;
    QComboBox *m_sectionType;
    QCheckBox *m_include;
    QCheckBox *m_unnumbered;
    QLineEdit *m_target;
    bool m_showsCompileOptions = false;
    QPlainTextEdit *m_synopsis;
    bool m_refreshing = false;
    bool m_refreshQueued = false;
};

} // namespace velto
