/*
 * Turns a list of matches and the report of a replace into counts and translated sentences for the
 * sheet. The functions keep no state and change nothing, so the numbers follow the ticks in the
 * list passed in. The sheet also uses the counts to enable replacing and to label its Select All
 * button.
 */
#include "app/navigation/replace/FindReplaceTexts.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <QCoreApplication>
#include <QSet>

namespace velto::FindReplaceTexts {

namespace {

// translate() takes the number for %n as an int, from which it picks the plural form.
QString documents(qsizetype count)
{
    const int n = int(count);
    return QCoreApplication::translate("FindReplaceTexts", "%n document(s)", nullptr, n);
}

QString occurrences(qsizetype count)
{
    const int n = int(count);
    return QCoreApplication::translate("FindReplaceTexts", "%n occurrence(s)", nullptr, n);
}

} // namespace

qsizetype selectedCount(const QList<ReplaceMatch> &matches)
{
    return std::count_if(matches.begin(), matches.end(), [](const ReplaceMatch &match) { return match.enabled; });
}

// The set counts a document once: 5 ticked matches in 2 documents give 2, and a document with none
// ticked is left out.
qsizetype selectedDocumentCount(const QList<ReplaceMatch> &matches)
{
    IdSet documents;
    for (const ReplaceMatch &match : matches) {
        if (match.enabled)
            documents.insert(match.documentID);
    }
    return documents.size();
}

// True for an empty list as well; the sheet hides the button in that case.
bool allSelected(const QList<ReplaceMatch> &matches)
{
    return std::all_of(matches.begin(), matches.end(), [](const ReplaceMatch &match) { return match.enabled; });
}

QString summary(const QList<ReplaceMatch> &matches)
{
    if (matches.isEmpty())
        return QString();
    return QCoreApplication::translate("FindReplaceTexts", "%1 of %2 selected, in %3")
        .arg(selectedCount(matches))
        .arg(matches.size())
        .arg(documents(selectedDocumentCount(matches)));
}

QString report(qsizetype selected, const ProjectReplace::Report &outcome)
{
    QStringList parts;
    // With 10 chosen and 2 skipped, this tells of 8. The floor of 0 keeps a negative count out of
    // the sentence.
    if (outcome.documentsChanged > 0) {
        // The occurrences replaced: those chosen, less those that had
        // changed since the search and were left alone.
        parts << QCoreApplication::translate("FindReplaceTexts", "Replaced %1 in %2.")
                     .arg(occurrences(std::max<qsizetype>(0, selected - outcome.skipped)),
                          documents(outcome.documentsChanged));
    } else {
        parts << QCoreApplication::translate("FindReplaceTexts", "Nothing was changed.");
    }
    // A file that could not be rewritten says so itself.
    if (outcome.skipped > 0 && outcome.failures.isEmpty()) {
        const int skipped = int(outcome.skipped);
        parts << QCoreApplication::translate("FindReplaceTexts", "%n occurrence(s) had changed since the search and were left as they were.", nullptr, skipped);
    }
    // Failures are added whether or not a document was changed.
    parts << outcome.failures;
    return parts.join(u' ');
}

} // namespace velto::FindReplaceTexts
