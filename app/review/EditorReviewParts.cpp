/*
 * Keeps the review bar and the review of suggested edits in step with the shown document and the
 * window's state. A new document, a change of window state and a change of suggestions all lead to
 * update(), which works everything out afresh from the stored item and the current state. The
 * review and the editor share one place in the column, so one is hidden or gone while the other
 * shows.
 */
#include "app/review/EditorReviewParts.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/model/review/Suggestions.h"
#include "app/review/ReviewBar.h"
#include "app/review/ReviewDiffView.h"

#include <QVBoxLayout>

namespace velto {

EditorReviewParts::EditorReviewParts(ProjectModel &model, QVBoxLayout &column, QWidget &header, QWidget &editor,
                                     QWidget &page)
    : QObject(&page), m_model(model), m_column(column), m_editor(editor), m_page(page), m_bar(new ReviewBar(model, &page))
{
    // The bar is placed by the header's position, so the header must already be in the column.
    m_column.insertWidget(m_column.indexOf(&header) + 1, m_bar);
    m_bar->hide();
    ProjectReview &review = ProjectReview::of(m_model);
    connect(&review.windowState(), &ReviewWindowState::reviewBarShownChanged, this, &EditorReviewParts::update);
    connect(&review.windowState(), &ReviewWindowState::reviewingChangesChanged, this, &EditorReviewParts::update);
    connect(&review.suggestions(), &ProjectSuggestions::suggestionsChanged, this, &EditorReviewParts::update);
}

ReviewDiffView *EditorReviewParts::review() const { return m_review.data(); }

void EditorReviewParts::showDocument(const std::optional<BinderItem> &item)
{
    m_item = item;
    update();
}

void EditorReviewParts::update()
{
    const ReviewWindowState &state = ProjectReview::of(m_model).windowState();
    // Folders and resources get no bar, though the test for the review below leaves out resources
    // only.
    const bool isText = m_item && !m_item->isFolder && !m_item->isResource;
    m_bar->setDocument(isText ? std::optional<QUuid>(m_item->id) : std::nullopt);
    m_bar->setVisible(isText && state.isReviewBarShown());
    const bool reviewing = m_item && !m_item->isResource && state.isReviewingChanges() &&
                           ReviewDiffView::hasOpenSuggestions(m_model, m_item->id);
    // A review already open on this document is kept, so repeated updates don't rebuild it.
    if (reviewing && (!m_review || m_review->document() != m_item->id)) {
        delete m_review;
        m_review = new ReviewDiffView(m_model, m_item->id, &m_page);
        m_column.insertWidget(m_column.indexOf(&m_editor) + 1, m_review, 1);
    } else if (!reviewing && m_review) {
        // The QPointer clears itself on deletion, so later checks see that there is no review.
        delete m_review;
    }
    m_editor.setVisible(!reviewing);
}

} // namespace velto
