#pragma once

#include "app/panels/details/DocumentDetailsEdits.h"

#include <QUuid>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace velto {

class InspectorBox;
class MarkdownNotesEditor;
class ProjectModel;
class SynopsisImage;
class TargetRing;
class ToneLabel;

// The Synopsis & Notes tab of the inspector: for an item of the manuscript
// its Section Type and word Target, then the synopsis (for a resource file,
// a caption under the file's picture, with Use Synopsis as Caption for an
// image) and the notes on their paper, each editor resizable by the grip
// under it. Both texts belong to the item's record in the binder, never to
// the document's file.
class InspectorNotesPage final : public QWidget {
    Q_OBJECT
public:
    static inline const QString synopsisHeightKey = QStringLiteral("inspectorSynopsisHeight");
    static inline const QString mediaSynopsisHeightKey = QStringLiteral("inspectorMediaSynopsisHeight");
    static inline const QString notesHeightKey = QStringLiteral("inspectorNotesHeight");

    InspectorNotesPage(ProjectModel &model, const QUuid &itemID, QWidget *parent = nullptr);

    MarkdownNotesEditor *synopsisEditor() const { return m_synopsis; }
    MarkdownNotesEditor *notesEditor() const { return m_notes; }
    SynopsisImage *synopsisImage() const { return m_image; }
    QCheckBox *captionBox() const { return m_caption; }
    QComboBox *sectionTypePicker() const { return m_sectionType; }
    QLineEdit *targetField() const { return m_target; }
    TargetRing *targetRing() const { return m_ring; }
    ToneLabel *targetPercent() const { return m_percent; }
    bool showsSectionFields() const;

    // Shows the item as the binder has it now.
    void refresh();
    // Writes what was typed and not yet stored.
    void flushTyping();
    void commitTarget();

private:
    QWidget *buildSectionFields();
    QWidget *buildSynopsis(const QString &mediaPath, bool isImage);
    QWidget *buildNotes();
    QWidget *resizable(InspectorBox *box, const QString &heightKey, double fallback, double minimum,
                       double maximum);

    ProjectModel &m_model;
    QUuid m_itemID;
    DocumentDetailsEdits m_edits;
    QWidget *m_sectionFields = nullptr;
    QComboBox *m_sectionType = nullptr;
    QWidget *m_targetRow = nullptr;
    QLineEdit *m_target = nullptr;
    TargetRing *m_ring = nullptr;
    ToneLabel *m_percent = nullptr;
    SynopsisImage *m_image = nullptr;
    MarkdownNotesEditor *m_synopsis = nullptr;
    MarkdownNotesEditor *m_notes = nullptr;
    QCheckBox *m_caption = nullptr;
    bool m_refreshing = false;
};

} // namespace velto
