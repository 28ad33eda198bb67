/*
 * Turns an editing lock or a list of YAML problems into plain values that a strip can show. A
 * default presentation is invisible, and that is what comes back when there is no lock or no
 * problem. The current time is passed in, so results depend on the arguments and the active
 * translation.
 */
#include "app/panels/strips/NoticeStripRules.h"

#include <QCoreApplication>

namespace velto::NoticeStripRules {

bool isActive(const EditingLock &lock, const QDateTime &now)
{
    if (!lock.lastEditedAt)
        return false;
    // Positive when the edit lies in the past: an edit 45 seconds ago gives 45000 and is active,
    // one 121 seconds ago is not.
    const qint64 milliseconds = lock.lastEditedAt->msecsTo(now);
    return milliseconds >= -30'000 && milliseconds <= 120'000;
}

LockPresentation lockPresentation(const std::optional<EditingLock> &lock, const std::optional<QString> &notice,
                                  const QDateTime &now)
{
    LockPresentation presentation;
    if (!lock)
        return presentation;
    presentation.visible = true;
    presentation.active = isActive(*lock, now);
    presentation.text = notice.value_or(QString());
    presentation.symbol = presentation.active ? QStringLiteral("person.2") : QStringLiteral("eye");
    return presentation;
}

QString frontMatterSummary(qsizetype errors, qsizetype count)
{
    // Errors hide the total: one error among five problems reads as a single refused line. `count`
    // matters only without errors, and the caller never passes 0.
    if (errors == 1)
        return QCoreApplication::translate("NoticeStripRules", "YAML: a line pandoc will refuse");
    if (errors >= 2)
        return QCoreApplication::translate("NoticeStripRules", "YAML: %1 lines pandoc will refuse").arg(errors);
    if (count == 1)
        return QCoreApplication::translate("NoticeStripRules", "YAML: one thing worth a look");
    return QCoreApplication::translate("NoticeStripRules", "YAML: %1 things worth a look").arg(count);
}

FrontMatterPresentation frontMatterPresentation(const QList<YAMLProblem> &problems)
{
    FrontMatterPresentation presentation;
    if (problems.isEmpty())
        return presentation;
    const qsizetype errors = std::count_if(problems.begin(), problems.end(), [](const YAMLProblem &p) {
        return p.severity == YAMLProblem::Severity::Error;
    });
    presentation.visible = true;
    presentation.hasError = errors > 0;
    presentation.summary = frontMatterSummary(errors, problems.size());
    presentation.symbol = errors > 0 ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("info.circle");
    // Twelve problems give eight rows and "…and 4 more"; exactly eight give no extra row. The
    // message is inserted last, so a %1 inside it stays as it is.
    for (qsizetype i = 0; i < problems.size() && i < listedProblems; ++i)
        presentation.rows.append(QCoreApplication::translate("NoticeStripRules", "Line %1: %2").arg(problems[i].line).arg(problems[i].message));
    if (problems.size() > listedProblems)
        presentation.moreRow = QCoreApplication::translate("NoticeStripRules", "…and %1 more").arg(problems.size() - listedProblems);
    return presentation;
}

} // namespace velto::NoticeStripRules
