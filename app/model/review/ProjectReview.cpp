/*
 * Creates the review parts of a project model and connects them to it. The constructor makes the
 * parts, fills the model's service callbacks with calls into them and subscribes to project
 * changes and suggestion requests. Afterwards the model reaches the parts through those callbacks,
 * while projectChanged resets or reloads their state when a different project folder is published.
 */
#include "app/model/review/ProjectReview.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ExportBadges.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/model/review/RevisionMarks.h"
#include "app/model/review/Suggestions.h"
#include "app/model/review/TrackedChangeReview.h"
#include "app/model/tags/ProjectTags.h"
#include "VeltoCore/text/review/TrackedDiff.h"

namespace velto {

// Being a child of the model lets of() find this object and lets Qt delete it; the parts are
// children of this object in turn, so the raw pointers need no delete. The parts must exist before
// installServices, which copies their pointers into the callbacks.
ProjectReview::ProjectReview(ProjectModel &model)
    : QObject(&model),
      m_model(model),
      m_comments(new ProjectComments(model, this)),
      m_suggestions(new ProjectSuggestions(model, this)),
      m_marks(new RevisionMarks(model, this)),
      m_changes(new TrackedChangeReview(model, this)),
      m_badges(new ExportBadges(model, this)),
      m_tags(new ProjectTags(model, this)),
      m_window(new ReviewWindowState(this))
{
    installServices();
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QLatin1String("projectURL"))
            projectChanged();
    });
    // The bus is shared, so a request may be meant for another model and isFor filters it. Without
    // a primary selection there is no document to attach the suggestion to, and the request is
    // dropped.
    connect(&NotificationBus::instance(), &NotificationBus::addSuggestion, this, [this](const QVariant &object) {
        if (!NotificationBus::instance().isFor(&m_model, false))
            return;
        if (const std::optional<QUuid> document = m_model.primarySelectionID())
            m_suggestions->addFromRequest(object, *document);
    });
}

// The services hold pointers to the parts, which go after the model's
// services (children are deleted after the model's own members).
ProjectReview::~ProjectReview() = default;

// The model must already have its ProjectReview as a direct child; the assertion checks this in
// debug builds only. A const model still yields a modifiable review.
ProjectReview &ProjectReview::of(const ProjectModel &model)
{
    auto *review = model.findChild<ProjectReview *>(QString(), Qt::FindDirectChildrenOnly);
    Q_ASSERT(review);
    return *review;
}

void ProjectReview::installServices()
{
    ProjectServices &services = m_model.services();
    RevisionMarks *marks = m_marks;
    ProjectComments *comments = m_comments;
    ExportBadges *badges = m_badges;
    ProjectModel *model = &m_model;
    // These callbacks capture the part pointers by value, so each call goes straight to the part.
    // They replace whatever was set before.
    services.hasRevisionMarks = [marks](const QUuid &id) { return marks->hasMarks(id); };
    services.recordRevisionMark = [marks](const QUuid &id, qint64 location, qint64 removed, qint64 inserted) {
        marks->recordEdit(id, location, removed, inserted);
    };
    services.saveRevisionMarks = [marks] { marks->save(); };
    services.hasSidecarComments = [comments](const QUuid &id) { return comments->hasSidecarComments(id); };
    services.reanchorSidecarComments = [comments](const QUuid &id) { comments->reanchorSidecarComments(id); };
    services.refreshExportChangedIDs = [badges] { badges->refreshExportChangedIDs(); };
    services.collaboratorName = [model] { return ReviewDocuments::collaboratorName(model->preferences()); };
    // An earlier version comes back as word-level changes of the current
    // text, so each difference can be accepted or rejected on its own.
    if (!services.sentenceDiff)
        services.sentenceDiff = [](const QString &current, const QString &version, bool) {
            return TrackedDiff::trackedMarkup(current, version);
        };
}

void ProjectReview::projectChanged()
{
    const QString folder = m_model.projectURL();
    // Publishing the same folder again must not discard the state in memory. The remembered folder
    // starts as a null string, which equals an empty one, so an empty folder published before any
    // project opens does nothing.
    if (folder == m_openedFolder)
        return;
    // Remembered before the parts load, so that a repeated publication of this folder during
    // loading returns at the test above.
    m_openedFolder = folder;
    m_marks->reset();
    m_comments->load();
    m_suggestions->load();
    m_comments->compileCommentIDs.clear();
    // The author filter and the document ids below belong to the previous project and would point
    // at nothing useful in the new one.
    m_changes->setReviewAuthorFilter(std::nullopt);
    m_window->setReviewingChanges(false);
    m_window->setSnapshotsDocID(std::nullopt);
    m_window->setVersionBrowserDocID(std::nullopt);
    m_badges->loadExportBadges();
}

} // namespace velto
