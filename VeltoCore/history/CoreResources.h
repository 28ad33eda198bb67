#pragma once

#include <QString>

// The core library's own data (built-in templates and Lua filters), compiled
// into the library as Qt resources under ":/VeltoCore".
namespace velto::CoreResources {

// Registers the resources once per process; safe from any thread.
void ensureLoaded();
// ":/VeltoCore/<name>" after registering the resources.
QString folder(const QString &name);

} // namespace velto::CoreResources
