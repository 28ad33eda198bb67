#pragma once

// The Word file a writer sends out for review: the project compiled to
// .docx with its comments in the document and its changes as tracked
// changes, through the real compile run.

#include "app/model/compile/run/CompileTask.h"
#include "tests/app/model/compile/support/CompileRunSupport.h"

namespace velto::testing {

inline QString compileForReview(ProjectModel &model, const Preferences &prefs, const ToolContext &tools,
                                const QString &path)
{
    ScriptedHost host;
    host.saveFile = path;
    CompileRequest request = CompileRequest::fromSettings(prefs);
    request.format = CompileFormat::docx;
    request.checkBeforeCompiling = false;
    request.insertTitles = false;
    request.commentsRaw = QStringLiteral("inline");
    request.trackedChangeRaw = QStringLiteral("show");
    CompileTask task(model, request, host);
    task.setToolContext(tools);
    runToEnd(task);
    EXPECT_EQ(task.outcome(), CompileTask::Outcome::succeeded) << outcomeText(task).toStdString();
    return path;
}

} // namespace velto::testing
