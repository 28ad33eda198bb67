#pragma once

#include "app/model/readability/ReadabilityStats.h"
#include "app/panels/details/DocumentDetailsEdits.h"

#include <QUuid>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;

namespace velto {

class InspectorCard;
class ProjectModel;
class SectionMarkupField;
class TagChipsEditor;
class ToneLabel;

// The Metadata & Compile tab of the inspector: the item's tags, its file's
// dates, its compile flags, the raw markup compiled before and after it,
// and its text's readability, each card only for the kinds of item it
// concerns. Every edit lands in the item's record in the binder and so in
// "velto.json", never in the document's file. The readability figures are
// worked out on the thread pool when the tab is first shown.
class InspectorMetadataPage final : public QWidget {
    Q_OBJECT
public:
    InspectorMetadataPage(ProjectModel &model, const QUuid &itemID, QWidget *parent = nullptr);

    // The titles of the cards shown, in order (tests).
    QStringList cardTitles() const;
    TagChipsEditor *tagEditor() const { return m_tags; }
    QCheckBox *includeBox() const { return m_include; }
    QCheckBox *unnumberedBox() const { return m_unnumbered; }
    QCheckBox *unlistedBox() const { return m_unlisted; }
    QWidget *notesNotice() const { return m_notesNotice; }
    SectionMarkupField *prefixField() const { return m_prefix; }
    SectionMarkupField *suffixField() const { return m_suffix; }
    QStringList readabilityRows() const;
    QStringList dateRows() const;
    const std::optional<ReadabilityStats> &readability() const { return m_readability; }
    bool isMeasuring() const { return m_measuring; }

    void refresh();

private:
    void buildKeywords();
    void buildDates(const QString &file);
    void buildCompile();
    void buildReadability();
    void measure();
    void showReadability();

    ProjectModel &m_model;
    QUuid m_itemID;
    DocumentDetailsEdits m_edits;
    QList<InspectorCard *> m_cards;
    TagChipsEditor *m_tags = nullptr;
    InspectorCard *m_datesCard = nullptr;
    QList<QLabel *> m_dateLabels;
    InspectorCard *m_compileCard = nullptr;
    InspectorCard *m_markupCard = nullptr;
    QWidget *m_notesNotice = nullptr;
    QCheckBox *m_include = nullptr;
    QCheckBox *m_unnumbered = nullptr;
    QCheckBox *m_unlisted = nullptr;
    SectionMarkupField *m_prefix = nullptr;
    SectionMarkupField *m_suffix = nullptr;
    InspectorCard *m_readabilityCard = nullptr;
    QList<QLabel *> m_readabilityValues;
    std::optional<ReadabilityStats> m_readability;
    bool m_measuring = false;
    bool m_refreshing = false;
};

} // namespace velto
