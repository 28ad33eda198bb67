#pragma once

#include "app/model/compile/run/CompileTask.h"

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velto {

// Where a submission bundle or a split export has got to.
struct CompileTask::RunState {
    QString defaultName;
    bool accessGranted = true;

    // Submission bundle.
    QString bundleFolder;
    QString baseName;
    CompileFormat sheetFormat = CompileFormat::pdf;
    QList<CompileFormat> deliverables;
    qsizetype nextDeliverable = 0;
    QStringList written;
    QString sheetFormatOutput;

    // Split export.
    QString splitFolder;
    QString sectionFolder;
    QList<BinderItem> sections;
    qsizetype nextSection = 0;
    QStringList relativePaths;
};

} // namespace velto
