#pragma once

#include "app/window/inspectors/InspectorRules.h"

#include <QMap>
#include <QUuid>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace velto {

class CompactSwitch;

class CommentsSection;
class InspectorCard;
class InspectorLinksPage;
class InspectorMetadataPage;
class InspectorNotesPage;
class InspectorTitleField;
class ProjectModel;
class SnapshotsInspectorPane;
class SuggestionsSection;
class ToneLabel;
class VersionsInspectorPane;

// A centred symbol over one line of explanation, on the window colour:
// what an inspector panel shows when there is nothing to inspect.
class InspectorPlaceholder final : public QWidget {
    Q_OBJECT
public:
    InspectorPlaceholder(const QString &symbol, const QString &text, bool inset, QWidget *parent = nullptr);
    QString text() const;

private:
    ToneLabel *m_text;
};

// The inspector of one binder item: a strip of the tabs its kind offers
// (Synopsis & Notes, Metadata & Compile, Links, Snapshots, File History),
// its title and word count, the chosen tab, and its label and status at the
// bottom; or one pane alone when fixed to it (the review panel shows
// Comments & Suggestions, a bibliography panel the references). A tab's
// page is made the first time it is shown. The item is held by identifier
// and read again from the model whenever the binder changes; the view is
// made anew only when another item is inspected.
class InspectorView final : public QWidget {
    Q_OBJECT
public:
    static inline const QString storedTabKey = QStringLiteral("inspectorPane");

    InspectorView(ProjectModel &model, const QUuid &itemID, std::optional<InspectorTab> fixedPane,
                  QWidget *parent = nullptr);
    ~InspectorView() override;

    QUuid itemID() const { return m_itemID; }
    std::optional<InspectorTab> fixedPane() const { return m_fixedPane; }
    QList<InspectorTab> offeredTabs() const { return m_offered; }
    InspectorTab activeTab() const { return m_active; }
    void chooseTab(InspectorTab tab);
    QToolButton *tabButton(InspectorTab tab) const { return m_tabButtons.value(tab); }

    InspectorTitleField *titleField() const { return m_title; }
    QString titleText() const;
    QString summaryText() const;
    QString commentsTitle() const;
    QString suggestionsTitle() const;
    CompactSwitch *suggestingSwitch() const { return m_suggesting; }
    bool showsLabelStatusBar() const;
    QComboBox *labelPicker() const { return m_label; }
    QComboBox *statusPicker() const { return m_status; }

    // The pages, made on first use (null for a tab this view does not show).
    InspectorNotesPage *notesPage();
    InspectorMetadataPage *metadataPage();
    InspectorLinksPage *linksPage();
    SnapshotsInspectorPane *snapshotsPane();
    VersionsInspectorPane *versionsPane();
    CommentsSection *commentsSection();

private:
    void buildHeader(QVBoxLayout *column);
    void buildStrip(QVBoxLayout *column);
    void buildLabelStatusBar(QVBoxLayout *column);
    QWidget *pageFor(InspectorTab tab);
    QWidget *buildReviewPage();
    void refreshItem();
    void refreshSummary();
    void refreshReviewTitles();
    void showActiveTab();

    ProjectModel &m_model;
    QUuid m_itemID;
    std::optional<InspectorTab> m_fixedPane;
    QList<InspectorTab> m_offered;
    InspectorTab m_active = InspectorTab::notes;

    InspectorTitleField *m_title = nullptr;
    ToneLabel *m_summary = nullptr;
    QWidget *m_strip = nullptr;
    QMap<InspectorTab, QToolButton *> m_tabButtons;
    QStackedWidget *m_pages = nullptr;
    QMap<InspectorTab, QWidget *> m_pageOf;
    QMap<InspectorTab, QWidget *> m_contentOf;

    QWidget *m_bar = nullptr;
    QComboBox *m_label = nullptr;
    QComboBox *m_status = nullptr;

    InspectorCard *m_commentsCard = nullptr;
    CommentsSection *m_comments = nullptr;
    InspectorCard *m_suggestionsCard = nullptr;
    CompactSwitch *m_suggesting = nullptr;
    QPushButton *m_reviewSuggested = nullptr;
    bool m_refreshing = false;
};

} // namespace velto
