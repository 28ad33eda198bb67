#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QList>
#include <QTemporaryDir>

#include <algorithm>

namespace velto::bench {

// A project model over a binder made in memory, with its own preferences
// and caches in a temporary folder: what the window's views are given.
struct BenchProject {
    explicit BenchProject(const QList<BinderItem> &items)
    {
        model.setPreferences(&prefs);
        model.setCachesFolder(temp.filePath(QStringLiteral("caches")));
        model.adoptProject(temp.filePath(QStringLiteral("Bench.velto")), items);
    }

    QTemporaryDir temp;
    Preferences prefs{temp.filePath(QStringLiteral("prefs.json"))};
    ProjectModel model;
};

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace velto::bench
