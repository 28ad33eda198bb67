/*
 * Rebuilds the revision and suggestion marks of an editor's inputs from the project's review data.
 * Both lists are emptied before they are filled, so a second call for the same inputs leaves no
 * marks of an earlier document.
 */
#include "app/window/state/ReviewInputs.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/RevisionMarks.h"
#include "app/model/review/Suggestions.h"

namespace velto::ReviewInputs {

QColor suggestionColor() { return QColor(0xFF, 0x95, 0x00); }

void fill(ProjectModel &model, const QUuid &documentID, EditorInputs &inputs)
{
    ProjectReview &review = ProjectReview::of(model);
    inputs.revisionMarks.clear();
    for (const RevisionPassMark &mark : review.revisionMarks().marks(documentID))
        inputs.revisionMarks.append({int(mark.pass), TextRange(mark.location, mark.length)});
    inputs.suggestionMarks.clear();
    const QList<Suggestion> open = review.suggestions().suggestionsForDocument(documentID, false);
    if (open.isEmpty())
        return;
    const QString text = model.documentText(documentID);
    for (const Suggestion &suggestion : open) {
        // An empty quote would be found at 0 and give a mark of no length.
        if (suggestion.location < 0 || suggestion.quote.isEmpty())
            continue;
        // The stored location only rules out negative values; the mark's place comes from this
        // search, so two suggestions with the same quote mark the same passage.
        const qsizetype at = text.indexOf(suggestion.quote);
        if (at >= 0)
            inputs.suggestionMarks.append({TextRange(at, suggestion.quote.size()), suggestionColor()});
    }
}

} // namespace velto::ReviewInputs
