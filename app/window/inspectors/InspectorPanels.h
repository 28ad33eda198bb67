#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/window/inspectors/InspectorRules.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QWidget>

class QComboBox;
class QFormLayout;
class QLabel;

namespace velto {

class InspectorView;
class SecondaryEditorPane;
class ToneLabel;
class ProjectModel;

// A panel of the right-hand column that shows one inspector chosen from
// the selection. The chosen view is made again only when the choice
// changes (another item, another kind of view), never for an edit.
class InspectorPanelBase : public QWidget {
    Q_OBJECT
public:
    ~InspectorPanelBase() override;
    QWidget *content() const { return m_content; }
    InspectorView *inspector() const;

protected:
    InspectorPanelBase(ProjectModel &model, QWidget *parent);
    // Makes the content for the current selection when the choice changed.
    void follow();
    virtual QString choiceKey() = 0;
    virtual QWidget *makeContent() = 0;
    // The document of the split or third pane while the writer works in it.
    std::optional<QUuid> focusedPaneDocument() const;
    // A panel opened while the writer is in a pane starts on that pane.
    void showEvent(QShowEvent *event) override;

    ProjectModel &m_model;

private:
    void followFocusedPane();

    QString m_key;
    QPointer<SecondaryEditorPane> m_focusedPane;
    IdSet m_selectionAtFocus;
    QWidget *m_content = nullptr;
};

// Comments and suggested changes of the selected document.
class ReviewPanel final : public InspectorPanelBase {
    Q_OBJECT
public:
    explicit ReviewPanel(ProjectModel &model, QWidget *parent = nullptr);

private:
    std::optional<QUuid> target();
    QString choiceKey() override;
    QWidget *makeContent() override;
};

// The inspector of the editor's selected item.
class DocumentInspectorPanel final : public InspectorPanelBase {
    Q_OBJECT
public:
    explicit DocumentInspectorPanel(ProjectModel &model, QWidget *parent = nullptr);

private:
    std::optional<QUuid> target();
    QString choiceKey() override;
    QWidget *makeContent() override;
};

// The inspector slot of the board modes: one card, several cards, or the
// editor's selection.
class GroupInspector final : public InspectorPanelBase {
    Q_OBJECT
public:
    explicit GroupInspector(ProjectModel &model, QWidget *parent = nullptr);

private:
    InspectorRules::GroupChoice choice();
    QString choiceKey() override;
    QWidget *makeContent() override;
};

// Label, status and section type of several items at once.
class MultiSelectionInspector final : public QWidget {
    Q_OBJECT
public:
    MultiSelectionInspector(ProjectModel &model, QList<QUuid> ids, QWidget *parent = nullptr);

    const QList<QUuid> &ids() const { return m_ids; }
    QString headerText() const;
    QComboBox *labelPicker() const { return m_label; }
    QComboBox *statusPicker() const { return m_status; }
    QComboBox *sectionTypePicker() const { return m_sectionType; }
    bool showsSectionType() const;

    // Follows the binder: the pickers show the current common values.
    void refresh();

private:
    ProjectModel &m_model;
    QList<QUuid> m_ids;
    ToneLabel *m_header = nullptr;
    QFormLayout *m_form = nullptr;
    QComboBox *m_label = nullptr;
    QComboBox *m_status = nullptr;
    QComboBox *m_sectionType = nullptr;
    bool m_refreshing = false;
};

} // namespace velto
