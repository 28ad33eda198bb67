#pragma once

#include "app/model/navigation/NavigatorReview.h"
#include "app/model/navigation/NavigatorTabRows.h"
#include "app/model/navigation/NavigatorTextSearch.h"
#include "app/model/navigation/NavigatorTexts.h"
#include "app/panels/quick/QuickList.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

class QButtonGroup;
class QPushButton;

namespace velto {

class Preferences;
class ProjectModel;

// The navigator ("Go To…"): one filter field over the tabs All, Documents,
// Tags, Headings, Figures, References and Review. Down and Up move the
// highlight, Left and Right change the tab while the field is empty, and
// Return jumps to the highlighted entry: a document is selected, a heading
// or a line of text is shown in the editor, a reference in the
// bibliography panel, and the sheet closes; a tag lists its documents. It
// reopens on the tab last used.
//
// The expensive reads (the binder, the tag index, the current document's
// headings) happen when it opens, on a tab change and when the current
// document changes; typing only filters them. The All tab searches the
// documents' text 0.12 s after the last keystroke, off the window's thread,
// and shows its lines when it ends; the Review and Figures tabs read the
// texts off the window's thread too and show their rows when they arrive.
class NavigatorDialog final : public QuickListDialog {
    Q_OBJECT
public:
    static constexpr int textSearchDelayMilliseconds = 120;

    NavigatorDialog(ProjectModel &model, Preferences &preferences, QWidget *parent = nullptr);

    static QDialog *create(ProjectModel &model, QWidget *window);

    QString tab() const { return m_tab; }
    void setTab(const QString &tab);
    // The full-text search started now, as the timer would start it
    // (tests); textHits() holds its lines once it has ended.
    void runTextSearch();
    bool isTextSearchPending() const { return m_search.isActive(); }
    const QList<NavigatorRows::TextHit> &textHits() const { return m_hits; }
    // The Review or Figures rows are being gathered off the window's thread.
    bool isLoadingRows() const { return m_tabRows.isLoading(); }
    QPushButton *tabButton(const QString &tab) const;
    // The "Rename Tag" alert for a tag row (open while it is shown).
    QDialog *renameTagAlert(const QString &tag);

protected:
    void refill() override;
    void activate(int row) override;
    bool sideKey(int key) override;

private:
    void reload();
    void scheduleTextSearch();
    void setFilter(const QString &text);
    std::optional<QUuid> currentDocument() const;
    QList<NavigatorRows::SearchedDocument> searchedDocuments() const;
    void reveal(const QString &word, const QString &context, const QUuid &document);
    void showReference(const QString &key);
    void openDocument(const QUuid &id);
    void citeAtCaret(const QString &key);
    // The reference a row stands for, if it is one.
    std::optional<BibEntry> referenceAt(int row) const;
    void showRowMenu(const QPoint &position);
    void styleTabs();

    QPointer<ProjectModel> m_model;
    Preferences &m_preferences;
    QString m_tab;
    QHash<QString, QPushButton *> m_tabButtons;

    QList<NavigatorRows::Heading> m_headings;
    QList<NavigatorRows::DocRow> m_documents;
    QList<NavigatorRows::TagRow> m_tags;
    QList<BibEntry> m_bibliography;
    QList<NavigatorRows::TextHit> m_hits;
    QList<NavigatorRows::Figure> m_figures;
    QList<NavigatorRows::ReviewStop> m_stops;
    QTimer m_search;
    NavigatorTexts m_texts;
    NavigatorTextSearch m_textSearch;
    NavigatorTabRows m_tabRows;

    // What the rows shown stand for, by row number.
    NavigatorRows::AllList m_all;
    QList<NavigatorRows::DocRow> m_shownDocuments;
    QList<NavigatorRows::TagRow> m_shownTags;
    QList<NavigatorRows::Heading> m_shownHeadings;
    QList<BibEntry> m_shownReferences;
    QList<NavigatorRows::Figure> m_shownFigures;
    QList<NavigatorRows::ReviewStop> m_shownStops;
};

} // namespace velto
