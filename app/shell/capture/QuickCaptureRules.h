#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class ProjectModel;

// What quick capture decides without a window: where a capture goes, which
// open project it goes to, how a project is named in its list, and which
// button Return presses.
namespace QuickCaptureRules {

enum class Destination { inbox, journal };
// "inbox" or "journal"; anything else is no destination.
std::optional<Destination> destinationFromRaw(const QString &raw);
QString rawValue(Destination destination);

struct ProjectName {
    QString name;
    QString parentFolder; // the name of the folder the project lies in
};
// The project's name, with " — " and its parent folder's name when another
// open project has the same name (compared without case).
QString projectLabel(const ProjectName &project, const QList<ProjectName> &open);

// The index of the project captures go to among `count` open ones: the
// only one; else the one chosen; else the frontmost; else the first.
std::optional<int> targetIndex(int count, std::optional<int> chosen, std::optional<int> frontmost);

bool isBlank(const QString &text);
// Begins with "@", holds "{" and reads as at least one BibTeX entry.
bool looksLikeBibTeX(const QString &text);

enum class ReturnButton { references, journal, inbox };
ReturnButton returnButton(const QString &text, const QString &lastDestination, bool hasTarget);

// Files a capture: into the project's today's journal entry or its Inbox,
// or, with no project, into the pending-captures file with the Inbox
// template. A blank text files nothing; false when nothing was filed.
bool fileCapture(const QString &text, ProjectModel *project, Destination destination);

} // namespace QuickCaptureRules
} // namespace velto
