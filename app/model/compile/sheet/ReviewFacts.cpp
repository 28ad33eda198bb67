/*
 * Finds out whether a project has open comments and review markup, in two stages. of() gathers the
 * binder root, the trash id, the comments kept outside the texts and a planner; learn() then
 * answers from those members alone, without the ProjectModel. It tries the cheapest evidence first
 * and opens documents only while a question is still open.
 */
#include "app/model/compile/sheet/ReviewFacts.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/assembly/ManuscriptAssembly.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewDocuments.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>
#include <QLatin1StringView>
#include <utility>

namespace velto {

ReviewFactsSource ReviewFactsSource::of(ProjectModel &model, std::optional<IdSet> selection)
{
    ReviewFactsSource source;
    source.m_root = model.root();
    if (const std::optional<BinderItem> trash = model.trashFolder())
        source.m_trashFolder = trash->id;
    source.m_selection = std::move(selection);
    source.m_sidecarComments = ProjectReview::of(model).comments().sidecarComments();
    source.m_planner = TextPlanner::of(model);
    return source;
}

ReviewFacts ReviewFactsSource::learn() const
{
    // Both questions may read one document: it is read once.
    IdTable<QString> texts;
    // Reads a document on first request and keeps its text for the second walk. The reference
    // points into the table, so use it up before asking for another document, as an insertion may
    // move the entries.
    const auto text = [&](const BinderItem &item) -> const QString & {
        auto found = texts.find(item.id);
        if (found == texts.end())
            found = texts.insert(item.id, m_planner.plan(item).read());
        return *found;
    };
    ReviewFacts facts;
    for (const SidecarComment &comment : m_sidecarComments)
        facts.hasComments = facts.hasComments || !comment.resolved;
    // One unresolved sidecar comment settles the question, and no document is read for it.
    if (!facts.hasComments) {
        for (const BinderItem &item : ReviewDocuments::documents(m_root, m_trashFolder)) {
            // A plain search for the opening mark of an inline comment spares most of the work of
            // parsing texts that have none.
            if (!text(item).contains(QLatin1StringView("{>>")))
                continue;
            for (const InlineComment &comment : InlineComments::parse(text(item)))
                facts.hasComments = facts.hasComments || !comment.resolved;
            if (facts.hasComments)
                break;
        }
    }
    // This walk visits every descendant even after a hit. The order of the tests keeps that cheap:
    // the flag first, then the candidate check, and the text, which may need a file read, last.
    m_root.forEachDescendant([&](const BinderItem &item) {
        if (!facts.hasReviewMarkup && ManuscriptAssembly::isReviewMarkupCandidate(item, m_selection))
            facts.hasReviewMarkup = CriticMarkup::containsMarkup(text(item));
    });
    return facts;
}

} // namespace velto
