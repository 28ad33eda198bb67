#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// What the writing room shows and when, read from the window's model.
namespace CompositionRoom {

// The document the room shows: while the window is in the editor
// composition and its selection designates a binder document that is
// neither a folder nor a resource. Otherwise the window shows its ordinary
// layout, and the room comes back when a document is selected again.
std::optional<QUuid> shownDocument(ProjectModel &model);

// The document's place in the binder: its ancestors' titles from the
// outermost down and its own, empty titles left out, joined by " › ".
QString breadcrumb(ProjectModel &model, const QUuid &docID);

// The room's target status: the document's own target, else the draft's,
// else the session's; none without a target.
struct Target {
    qint64 done = 0;
    qint64 goal = 0;
    QString scope; // "document", "draft" or "session"
    friend bool operator==(const Target &, const Target &) = default;
};
std::optional<Target> currentTarget(ProjectModel &model, const QUuid &docID);
// The ring's share: done over the goal (at least 1), at most 1.
double targetFraction(const Target &target);
// "620/500": whole numbers without grouping.
QString targetText(const Target &target);
// "620 of 500 words toward the document goal".
QString targetHelp(const Target &target);

// A key press the room takes for itself as "leave": Escape with no
// modifier, while the window shows the room, is the active window and has
// no dialog of its own open.
struct EscapeContext {
    bool isEscape = false;
    bool hasModifiers = false;
    bool modelExists = false;
    bool isComposition = false;
    bool inHostWindow = false;
    bool hostIsActive = false;
    bool dialogOpen = false;
};
bool takesEscape(const EscapeContext &context);

} // namespace CompositionRoom

} // namespace velto
