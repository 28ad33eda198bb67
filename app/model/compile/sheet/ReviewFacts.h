#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/model/project/PlannedTexts.h"
#include "app/model/review/DocComments.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// What the Compile sheet tells of the project's review state before a
// compile: an unresolved comment anywhere outside the Trash, and review
// markup in what this compile takes in.
struct ReviewFacts {
    bool hasComments = false;
    bool hasReviewMarkup = false;
};

// The project as those facts are learnt from it. Taken on the window's
// thread without walking the binder (the tree is shared, not copied); the
// walks, the planning of each document and the reading of its file (found
// and confined to the project then) are left to learn() on a worker: on a
// binder of a hundred thousand documents they held the window a fifth of a
// second as the sheet opened.
class ReviewFactsSource {
public:
    // `selection` limits the review markup to those items (the selection
    // scope); without it the documents included in compile count.
    static ReviewFactsSource of(ProjectModel &model, std::optional<IdSet> selection);

    // Any thread; reads each document at most once, and stops reading for
    // a question once it is answered.
    ReviewFacts learn() const;

private:
    BinderItem m_root;
    std::optional<QUuid> m_trashFolder;
    std::optional<IdSet> m_selection;
    QList<SidecarComment> m_sidecarComments;
    TextPlanner m_planner;
};

} // namespace velto
