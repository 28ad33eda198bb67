#include "app/shell/StandardWindowParts.h"

#include "app/binder/BinderSidebar.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/project/ProjectStorage.h"
#include "app/shell/VeltoApplication.h"
#include "app/window/RenameProjectAlert.h"
#include "app/window/RootWindow.h"
#include "app/window/RootWindowSheets.h"
#include "app/window/SnapshotNamerAlert.h"
#include "app/window/content/ProjectLayoutFactory.h"

namespace velto {

StandardWindowParts::StandardWindowParts(VeltoApplication &application)
    : m_layout(std::make_unique<ProjectLayoutFactory>([](ProjectModel &model, QWidget *parent) {
          auto *sidebar = new BinderSidebar(model, parent);
          if (auto *root = qobject_cast<RootWindow *>(parent ? parent->window() : nullptr)) {
              if (auto *operations = root->storage().findChild<BinderOperations *>())
                  sidebar->setOperations(operations);
          }
          return sidebar;
      }))
{
    application.setProjectContentFactory(m_layout.get());
    application.sheets().add(ProjectSheet::RenameProject, &RenameProjectAlert::create);
    application.sheets().add(ProjectSheet::SnapshotNamer, &SnapshotNamerAlert::create);
}

StandardWindowParts::~StandardWindowParts() = default;

} // namespace velto
