#include "app/window/state/PanesFollowWindowWidth.h"

#include "app/model/project/ProjectModel.h"

#include <QVariant>

namespace velto {

namespace {

// A count rather than a flag, so that nested marks end in order.
constexpr char depthProperty[] = "velto.panesFollowWindowWidth";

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

} // namespace velto
