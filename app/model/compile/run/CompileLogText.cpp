/*
 * Formats run records into plain log text, with the list version built from the single-run one.
 */
#include "app/model/compile/run/CompileLogText.h"

#include "VeltoCore/foundation/Dates.h"

#include <QStringList>

namespace velto::CompileLogText {

QString runText(const PandocService::RunRecord &run)
{
    return u'[' + Dates::formatStyled(run.date, Dates::Style::Medium, Dates::Style::Medium) + QStringLiteral("] ")
        + run.tool + QStringLiteral(" exit=") + QString::number(run.exitCode) + QStringLiteral("\n$ ") + run.tool + u' '
        + run.args + QStringLiteral("\nexecutable: ") + run.executable + u'\n'
        + (run.standardError.isEmpty() ? QStringLiteral("(no stderr)") : run.standardError);
}

QString allRunsText(const QList<PandocService::RunRecord> &oldestFirst)
{
    QStringList texts;
    // Walks the list backwards, since it arrives oldest first: runs A, B, C come out as C, B, A.
    // An empty list gives an empty string.
    for (auto it = oldestFirst.crbegin(); it != oldestFirst.crend(); ++it)
        texts.append(runText(*it));
    return texts.join(QStringLiteral("\n\n"));
}

} // namespace velto::CompileLogText
