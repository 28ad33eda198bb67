/*
 * Holds the decisions behind the capture panel as functions of their arguments; only fileCapture()
 * writes anything. The panel asks targetIndex() for the project and returnButton() for the default
 * action, then hands the text to fileCapture(). Text is judged and filed without its surrounding
 * white space.
 */
#include "app/shell/capture/QuickCaptureRules.h"

#include "VeltoCore/text/bibliography/BibTeXParser.h"
#include "app/model/core/Preferences.h"
#include "app/model/journal/InboxCapture.h"
#include "app/model/journal/JournalCapture.h"
#include "app/model/journal/JournalEntries.h"
#include "app/model/project/ProjectModel.h"

#include <QDateTime>

namespace velto::QuickCaptureRules {

std::optional<Destination> destinationFromRaw(const QString &raw)
{
    if (raw == u"inbox")
        return Destination::inbox;
    if (raw == u"journal")
        return Destination::journal;
    return std::nullopt;
}

QString rawValue(Destination destination)
{
    return destination == Destination::journal ? QStringLiteral("journal") : QStringLiteral("inbox");
}

// The count includes the project itself, so `open` must contain it and only a count above 1 means
// a clash. With "Novel" in Books and "novel" in Drafts, the first becomes "Novel — Books".
QString projectLabel(const ProjectName &project, const QList<ProjectName> &open)
{
    const auto same = std::count_if(open.cbegin(), open.cend(), [&](const ProjectName &other) {
        return other.name.compare(project.name, Qt::CaseInsensitive) == 0;
    });
    if (same > 1 && !project.parentFolder.isEmpty())
        return project.name + QStringLiteral(" — ") + project.parentFolder;
    return project.name;
}

// An index outside the list is passed over, not clamped: with 3 open, chosen 5 and frontmost 1,
// the result is 1.
std::optional<int> targetIndex(int count, std::optional<int> chosen, std::optional<int> frontmost)
{
    if (count <= 0)
        return std::nullopt;
    if (count == 1)
        return 0;
    if (chosen && *chosen >= 0 && *chosen < count)
        return chosen;
    if (frontmost && *frontmost >= 0 && *frontmost < count)
        return frontmost;
    return 0;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

bool looksLikeBibTeX(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The two cheap tests come first because this runs on every edit; "@home" has no brace and is
    // never parsed.
    return trimmed.startsWith(u'@') && trimmed.contains(u'{') && !BibTeXParser::parse(trimmed).isEmpty();
}

// BibTeX wins even without a target. A last destination that is empty or unknown leads to the
// Inbox.
ReturnButton returnButton(const QString &text, const QString &lastDestination, bool hasTarget)
{
    if (looksLikeBibTeX(text))
        return ReturnButton::references;
    if (hasTarget && destinationFromRaw(lastDestination) == Destination::journal)
        return ReturnButton::journal;
    return ReturnButton::inbox;
}

bool fileCapture(const QString &text, ProjectModel *project, Destination destination)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (project && destination == Destination::journal) {
        // A project without journal entries gives false; the note is not diverted to the Inbox.
        if (JournalEntries *journal = JournalEntries::of(*project)) {
            journal->captureToJournal(trimmed);
            return true;
        }
        return false;
    }
    if (project) {
        InboxCapture::captureToInbox(*project, trimmed, false);
        return true;
    }
    // With no project the destination plays no part. The entry is formatted now, with the time of
    // capture, not when a project is opened later.
    const QString entry = JournalCapture::formatEntry(trimmed, JournalCapture::inboxTemplate(Preferences::shared()),
                                                      QDateTime::currentDateTime());
    return InboxCapture::addPendingCapture(entry);
}

} // namespace velto::QuickCaptureRules
