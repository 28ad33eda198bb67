#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

// How a host that holds a project open (the application's in-process MCP
// endpoint) serves it to the workspace instead of its files. The closures are
// called synchronously, one at a time, on the thread that handles the request.
struct LiveProject {
    // The binder and settings as the host holds them now, unsaved changes included.
    std::function<ProjectManifest()> manifest;
    // The document's current text, or nothing when the host has none.
    std::function<std::optional<QString>(const BinderItem &item)> text;
    // Applies `newText` only when the host's text still equals `expected`;
    // throws (a ToolError or a std::exception) otherwise or when it cannot.
    std::function<void(const QUuid &itemID, const QString &expected, const QString &newText)> update;
};

} // namespace velto
