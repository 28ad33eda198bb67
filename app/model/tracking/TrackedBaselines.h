#pragma once

#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// "Show My Edits": everything changed in a document since change tracking
// started, rewritten as review markup attributed to the writer, against
// the document's tracked baseline.
namespace TrackedBaselines {

// The label of the snapshot taken when tracking starts.
inline constexpr QLatin1StringView trackingSnapshotLabel{"Track Changes started"};
// The user default choosing word-level (true, default) or sentence-level marks.
inline constexpr QLatin1StringView wordLevelKey{"trackChangeWordLevel"};

// The tracked entry, else (while tracking) the newest "Track Changes
// started" snapshot's text, else nothing.
std::optional<QString> trackedBaseline(ProjectModel &model, const QUuid &id);

// True when the text holds a highlight or a comment that is not an author tag.
bool holdsInlineComments(const QString &text);

// Whether Show My Edits has something to show for the editor's document.
bool hasEditsSinceSnapshot(ProjectModel &model);

// Rewrites the editor's document as its baseline plus tracked changes; a
// document holding inline comments is left alone (and logged).
void showMyEdits(ProjectModel &model);

// A two-way binding of a document's text that holds the model weakly: the
// getter gives "" and the setter does nothing once the model is gone.
struct TextBinding {
    std::function<QString()> get;
    std::function<void(const QString &)> set;
};
TextBinding textBinding(ProjectModel &model, const QUuid &id);

} // namespace TrackedBaselines
} // namespace velto
