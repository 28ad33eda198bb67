#pragma once

namespace velto {

class ProjectModel;

// Marks the panels that show or hide because the window's own width
// changed (the inspector and the binder that a narrowed window hides and a
// widened one brings back). While one lives, the window is not widened or
// narrowed for the panels the model shows or hides: the width caused them,
// and resizing for them would hide or bring back the next panel in turn.
class PanesFollowWindowWidth final {
public:
    explicit PanesFollowWindowWidth(ProjectModel &model);
    ~PanesFollowWindowWidth();
    PanesFollowWindowWidth(const PanesFollowWindowWidth &) = delete;
    PanesFollowWindowWidth &operator=(const PanesFollowWindowWidth &) = delete;

    // Whether the model's panels are changing for the window's width now.
    static bool active(const ProjectModel &model);

private:
    ProjectModel &m_model;
};

} // namespace velto
