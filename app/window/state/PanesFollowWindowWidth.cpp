/*
 * Keeps two notes as dynamic properties on the project model: a depth that a mark raises while it
 * lives, and a one-time note that the window was resized for its panes. Code that holds the model
 * can read both without access to the mark itself.
 */
#include "app/window/state/PanesFollowWindowWidth.h"

#include "app/model/project/ProjectModel.h"

#include <QVariant>

namespace velto {

namespace {

// A count rather than a flag, so that nested marks end in order.
constexpr char depthProperty[] = "velto.panesFollowWindowWidth";
constexpr char resizedProperty[] = "velto.windowResizedForPanes";

// A model that was never marked has no such property; toInt then gives 0, so active answers false.
int depthOf(const ProjectModel &model) { return model.property(depthProperty).toInt(); }

} // namespace

PanesFollowWindowWidth::PanesFollowWindowWidth(ProjectModel &model) : m_model(model)
{
    m_model.setProperty(depthProperty, depthOf(m_model) + 1);
}

PanesFollowWindowWidth::~PanesFollowWindowWidth()
{
    m_model.setProperty(depthProperty, depthOf(m_model) - 1);
}

bool PanesFollowWindowWidth::active(const ProjectModel &model) { return depthOf(model) > 0; }

void PanesFollowWindowWidth::windowResizedForPanes(ProjectModel &model) { model.setProperty(resizedProperty, true); }

bool PanesFollowWindowWidth::takeWindowResizedForPanes(ProjectModel &model)
{
    const bool resized = model.property(resizedProperty).toBool();
    // Taking the note clears it, so several resizes noted before this call count as one.
    if (resized)
        model.setProperty(resizedProperty, false);
    return resized;
}

} // namespace velto
