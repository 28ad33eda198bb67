#pragma once

#include "app/window/inspectors/InspectorRules.h"

#include <QMap>
#include <QUuid>
#include <QWidget>
#include <optional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace velto {

class InspectorCommentRow;
class ProjectModel;
class ToneLabel;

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

// The inspector of one binder item: its title and word count over the
// panes this build has (Synopsis & Notes, and Comments & Suggestions when
// fixed to it). The item is held by identifier and read again from the
// model whenever the binder or the text changes; the view is made anew
// only when another item is inspected.
class InspectorView final : public QWidget {
    Q_OBJECT
public:
    InspectorView(ProjectModel &model, const QUuid &itemID, std::optional<InspectorTab> fixedPane,
                  QWidget *parent = nullptr);
    ~InspectorView() override;

    // The panes this build has views for.
    static QList<InspectorTab> builtTabs();

    QUuid itemID() const { return m_itemID; }
    std::optional<InspectorTab> fixedPane() const { return m_fixedPane; }
    QList<InspectorTab> offeredTabs() const { return m_offered; }
    InspectorTab activeTab() const { return m_active; }
    void chooseTab(InspectorTab tab);

    QString titleText() const;
    QString summaryText() const;
    QString commentsTitle() const;
    QString suggestionsTitle() const;
    QStringList commentTexts() const { return m_commentTexts; }
    // The rows of the open comments, in order (tests).
    QList<InspectorCommentRow *> commentRows() const;
    QPlainTextEdit *synopsisEditor() const { return m_synopsis; }
    QPlainTextEdit *notesEditor() const { return m_notes; }
    QCheckBox *suggestingSwitch() const { return m_suggesting; }

    // Writes synopsis or notes typed but not yet stored.
    void commitPendingText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader(QVBoxLayout *column);
    void buildStrip(QVBoxLayout *column);
    QWidget *buildNotesPage();
    QWidget *buildReviewPage();
    void refreshItem();
    void refreshReview();
    void showActiveTab();

    ProjectModel &m_model;
    QUuid m_itemID;
    std::optional<InspectorTab> m_fixedPane;
    QList<InspectorTab> m_offered;
    InspectorTab m_active = InspectorTab::notes;

    ToneLabel *m_title = nullptr;
    ToneLabel *m_summary = nullptr;
    QWidget *m_strip = nullptr;
    QMap<InspectorTab, QToolButton *> m_tabButtons;
    QStackedWidget *m_pages = nullptr;
    QMap<InspectorTab, QWidget *> m_pageOf;

    QPlainTextEdit *m_synopsis = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QTimer *m_commitTimer = nullptr;

    ToneLabel *m_commentsTitle = nullptr;
    QVBoxLayout *m_commentRows = nullptr;
    ToneLabel *m_suggestionsTitle = nullptr;
    QCheckBox *m_suggesting = nullptr;
    QPushButton *m_reviewSuggested = nullptr;
    QTimer *m_reviewTimer = nullptr;
    QStringList m_commentTexts;
    QList<qint64> m_commentPlaces;
};

} // namespace velto
