#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QLatin1String>

namespace velto {

// Whether a top-level item is a folder whose documents never reach the
// manuscript: Research, Bibliography, Templates, and a Journal left out
// of the compile.
inline bool isOutsideCompileFolder(const BinderItem &top)
{
    return top.isFolder
        && (top.title == QLatin1String("Research") || top.title == QLatin1String("Bibliography")
            || top.title == QLatin1String("Templates")
            || (top.title == QLatin1String("Journal") && !top.includeInCompile));
}

} // namespace velto
