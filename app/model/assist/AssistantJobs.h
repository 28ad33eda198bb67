#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/model/assist/AIProvider.h"
#include "app/model/prompts/RewritePrompts.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace velto {

// The assistant pane's modes, in the order of its picker; stored under
// "assistantPaneMode" as the raw value.
enum class AssistantPaneMode { chat, rewrite, ask, review, abstract, synopsis };

// The panel's one-shot jobs over the selection or the manuscript.
enum class AssistantJob { ask, abstract, synopsis, critique };

namespace AssistantModes {

const QList<AssistantPaneMode> &all();
QString rawValue(AssistantPaneMode mode);
// Nothing for a string that is no raw value (the pane then shows chat).
std::optional<AssistantPaneMode> fromRawValue(const QString &raw);
QString title(AssistantPaneMode mode);
QString symbolName(AssistantPaneMode mode);
// The job of a panel mode (review runs the critique); none for chat and rewrite.
std::optional<AssistantJob> job(AssistantPaneMode mode);

} // namespace AssistantModes

// What the panel sends and says. "whole" means the whole manuscript is the
// context: the toggle is on or nothing is selected; `selected` is the
// number of documents the selection covers.
namespace AssistantJobs {

AIPromptKind promptKind(AssistantJob job);
QString helpText(AssistantJob job);
QString runTitle(AssistantJob job, AIProvider provider);
QString providerSentence(AssistantJob job, qsizetype selected, bool whole, AIProvider provider);
QString contextCaption(qsizetype selected, bool whole, const QString &selectionLabel);

using Sections = QList<std::pair<QString, QString>>;
// The user text of a job and whether its context was cut at 40,000 characters.
// `context` holds the sections of ask, abstract and synopsis; `selection`
// the selected documents, which the critique always takes.
PromptExcerpt buildMessage(AssistantJob job, const QString &question, bool whole, const Sections &context,
                           const Sections &selection);

// "Answered from the first 40k characters — …".
QString cutNote();

// One objection of a critique placed in a document's text: the first
// occurrence of its quote, and the comment's body (the objection and the
// provider's name). Latest in the text first, so inserting one after
// another leaves the earlier ranges valid.
struct AnchoredPoint {
    TextRange range;
    QString body;
};
QList<AnchoredPoint> anchoredPoints(const QString &reply, const QString &text, const QString &providerTitle);

// "Added 3 comments — see the inspector."
QString commentsAddedSentence(int added);
QString noAnchorSentence();

} // namespace AssistantJobs
} // namespace velto
