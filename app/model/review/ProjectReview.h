#pragma once

#include <QObject>

namespace velto {

class ExportBadges;
class ProjectComments;
class ProjectModel;
class ProjectSuggestions;
class ProjectTags;
class ReviewWindowState;
class RevisionMarks;
class TrackedChangeReview;

// The review side of one project window: its comments, suggestions,
// revision marks, tracked-change review and export badges. Made with the
// project model (one per model, its child); reads the side files when a
// project opens, indexes its tags, and answers the model's review services (revision marks of
// every edit, re-anchoring after typing, the author name, the badge refresh).
class ProjectReview final : public QObject {
    Q_OBJECT
public:
    explicit ProjectReview(ProjectModel &model);
    ~ProjectReview() override;

    static ProjectReview &of(const ProjectModel &model);

    ProjectComments &comments() const { return *m_comments; }
    ProjectSuggestions &suggestions() const { return *m_suggestions; }
    RevisionMarks &revisionMarks() const { return *m_marks; }
    TrackedChangeReview &changes() const { return *m_changes; }
    ExportBadges &exportBadges() const { return *m_badges; }
    ProjectTags &tags() const { return *m_tags; }
    ReviewWindowState &windowState() const { return *m_window; }

private:
    void projectChanged();
    void installServices();

    ProjectModel &m_model;
    ProjectComments *m_comments;
    ProjectSuggestions *m_suggestions;
    RevisionMarks *m_marks;
    TrackedChangeReview *m_changes;
    ExportBadges *m_badges;
    ProjectTags *m_tags;
    ReviewWindowState *m_window;
    QString m_openedFolder;
};

} // namespace velto
