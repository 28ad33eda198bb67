#include "app/navigation/replace/FindReplaceTexts.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <QSet>

namespace velto::FindReplaceTexts {

namespace {

QString counted(qsizetype count, const char *one)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QString::fromLatin1(one),
                                                   count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

qsizetype selectedCount(const QList<ReplaceMatch> &matches)
{
    return std::count_if(matches.begin(), matches.end(), [](const ReplaceMatch &match) { return match.enabled; });
}

qsizetype selectedDocumentCount(const QList<ReplaceMatch> &matches)
{
    IdSet documents;
    for (const ReplaceMatch &match : matches) {
        if (match.enabled)
            documents.insert(match.documentID);
    }
    return documents.size();
}

bool allSelected(const QList<ReplaceMatch> &matches)
{
    return std::all_of(matches.begin(), matches.end(), [](const ReplaceMatch &match) { return match.enabled; });
}

QString summary(const QList<ReplaceMatch> &matches)
{
    if (matches.isEmpty())
        return QString();
    return QStringLiteral("%1 of %2 selected, in %3")
        .arg(selectedCount(matches))
        .arg(matches.size())
        .arg(counted(selectedDocumentCount(matches), "document"));
}

QString report(qsizetype selected, const ProjectReplace::Report &outcome)
{
    QStringList parts;
    if (outcome.documentsChanged > 0) {
        // The occurrences replaced: those chosen, less those that had
        // changed since the search and were left alone.
        parts << QStringLiteral("Replaced %1 in %2.")
                     .arg(counted(std::max<qsizetype>(0, selected - outcome.skipped), "occurrence"),
                          counted(outcome.documentsChanged, "document"));
    } else {
        parts << QStringLiteral("Nothing was changed.");
    }
    // A file that could not be rewritten says so itself.
    if (outcome.skipped > 0 && outcome.failures.isEmpty())
        parts << QStringLiteral("%1 had changed since the search and %2 left as %3.")
                     .arg(counted(outcome.skipped, "occurrence"))
                     .arg(outcome.skipped == 1 ? QStringLiteral("was") : QStringLiteral("were"))
                     .arg(outcome.skipped == 1 ? QStringLiteral("it was") : QStringLiteral("they were"));
    parts << outcome.failures;
    return parts.join(u' ');
}

} // namespace velto::FindReplaceTexts
