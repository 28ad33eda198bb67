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

    // The other way round: the window was just widened or narrowed for a
    // column the writer showed or hid. The width it settles at next is the
    // panes', not the writer's: it hides or brings back no other panel
    // (hiding the inspector of a window 1100 wide would collapse its binder).
    static void windowResizedForPanes(ProjectModel &model);
    // Whether the width settling now is that one; forgets it either way.
    static bool takeWindowResizedForPanes(ProjectModel &model);

private:
    ProjectModel &m_model;
};

} // namespace velto
