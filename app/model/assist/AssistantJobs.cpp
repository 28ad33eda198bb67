/*
 * Holds the fixed tables and texts behind the assistant pane, and the steps before and after a
 * request. AssistantModes describes the pane's modes, and its job function leads from a mode to
 * the job that AssistantJobs works with. For a job, promptKind picks the prompt and buildMessage
 * assembles the user text from the question and the document sections. A critique's reply then
 * goes through anchoredPoints, which ties each objection to a place in the text. Apart from one
 * constant list there is no state.
 */
#include "app/model/assist/AssistantJobs.h"

#include <QCoreApplication>
#include <algorithm>

namespace velto {

namespace AssistantModes {

// fromRawValue searches this list, so a new mode must be added here too or its raw value can't be
// read back. The reference stays valid until the program ends.
const QList<AssistantPaneMode> &all()
{
    static const QList<AssistantPaneMode> modes{AssistantPaneMode::chat,   AssistantPaneMode::rewrite,
                                                AssistantPaneMode::ask,    AssistantPaneMode::review,
                                                AssistantPaneMode::abstract, AssistantPaneMode::synopsis};
    return modes;
}

// Never translated, unlike title, so a value written under one interface language reads back under
// another. Each string must be unique, because fromRawValue returns the first match.
QString rawValue(AssistantPaneMode mode)
{
    switch (mode) {
    case AssistantPaneMode::chat: return QStringLiteral("chat");
    case AssistantPaneMode::rewrite: return QStringLiteral("rewrite");
    case AssistantPaneMode::ask: return QStringLiteral("ask");
    case AssistantPaneMode::review: return QStringLiteral("review");
    case AssistantPaneMode::abstract: return QStringLiteral("abstract");
    case AssistantPaneMode::synopsis: return QStringLiteral("synopsis");
    }
    // Reached only by a value outside the enumeration. The switches here have no default label, so
    // a compiler can warn when a new mode lacks a case.
    return QStringLiteral("chat");
}

// The comparison is exact and case-sensitive: "review" gives the mode, "Review" gives nothing. The
// caller chooses what to fall back on.
std::optional<AssistantPaneMode> fromRawValue(const QString &raw)
{
    for (const AssistantPaneMode mode : all())
        if (rawValue(mode) == raw)
            return mode;
    return std::nullopt;
}

QString title(AssistantPaneMode mode)
{
    switch (mode) {
    case AssistantPaneMode::chat: return QCoreApplication::translate("AssistantJobs", "Chat");
    case AssistantPaneMode::rewrite: return QCoreApplication::translate("AssistantJobs", "Rewrite");
    case AssistantPaneMode::ask: return QCoreApplication::translate("AssistantJobs", "Ask");
    case AssistantPaneMode::review: return QCoreApplication::translate("AssistantJobs", "Review");
    case AssistantPaneMode::abstract: return QCoreApplication::translate("AssistantJobs", "Abstract");
    case AssistantPaneMode::synopsis: return QCoreApplication::translate("AssistantJobs", "Synopsis");
    }
    return QString();
}

QString symbolName(AssistantPaneMode mode)
{
    switch (mode) {
    case AssistantPaneMode::chat: return QStringLiteral("bubble.left.and.bubble.right");
    case AssistantPaneMode::rewrite: return QStringLiteral("wand.and.stars");
    case AssistantPaneMode::ask: return QStringLiteral("questionmark.circle");
    case AssistantPaneMode::review: return QStringLiteral("checkmark.bubble");
    case AssistantPaneMode::abstract: return QStringLiteral("doc.plaintext");
    case AssistantPaneMode::synopsis: return QStringLiteral("text.append");
    }
    return QString();
}

// The review mode runs the critique job; the other names agree. Chat and rewrite have no job here,
// so callers must check for an empty result before using the AssistantJobs functions.
std::optional<AssistantJob> job(AssistantPaneMode mode)
{
    switch (mode) {
    case AssistantPaneMode::ask: return AssistantJob::ask;
    case AssistantPaneMode::review: return AssistantJob::critique;
    case AssistantPaneMode::abstract: return AssistantJob::abstract;
    case AssistantPaneMode::synopsis: return AssistantJob::synopsis;
    case AssistantPaneMode::chat:
    case AssistantPaneMode::rewrite: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace AssistantModes

namespace AssistantJobs {

AIPromptKind promptKind(AssistantJob job)
{
    switch (job) {
    case AssistantJob::ask: return {AIPromptKind::Kind::Ask, QString()};
    case AssistantJob::abstract: return {AIPromptKind::Kind::Abstract, QString()};
    case AssistantJob::synopsis: return {AIPromptKind::Kind::Synopsis, QString()};
    case AssistantJob::critique: return {AIPromptKind::Kind::Critique, QString()};
    }
    return {};
}

QString helpText(AssistantJob job)
{
    switch (job) {
    case AssistantJob::ask:
        return QCoreApplication::translate("AssistantJobs", "Answered from the documents selected in the binder (Ctrl-click several, or select a folder) "
                       "or the whole manuscript \u2014 and if the text doesn't say, the answer says so.");
    case AssistantJob::abstract:
        return QCoreApplication::translate("AssistantJobs", "Drafts a journal-style abstract from the manuscript, or from the documents selected in the "
                       "binder. Copy it; nothing is inserted.");
    case AssistantJob::synopsis:
        return QCoreApplication::translate("AssistantJobs", "Summarizes the selected document, folder or documents \u2014 or the whole manuscript \u2014 "
                       "in up to three sentences; one document or folder can take it as its synopsis.");
    case AssistantJob::critique:
        return QCoreApplication::translate("AssistantJobs", "Reads the selected document \u2014 or several selected in the binder (Ctrl-click), together "
                       "\u2014 as a referee would, and returns objections tied to passages, added as comments you "
                       "can resolve.");
    }
    return QString();
}

QString runTitle(AssistantJob job, AIProvider provider)
{
    // Tested before the job, so with this provider the button reads the same for every job.
    if (provider == AIProvider::claudeApp)
        return QCoreApplication::translate("AssistantJobs", "Send to Claude");
    switch (job) {
    case AssistantJob::ask: return QCoreApplication::translate("AssistantJobs", "Ask");
    case AssistantJob::abstract: return QCoreApplication::translate("AssistantJobs", "Draft Abstract");
    case AssistantJob::synopsis: return QCoreApplication::translate("AssistantJobs", "Summarize Document");
    case AssistantJob::critique: return QCoreApplication::translate("AssistantJobs", "Review Document");
    }
    return QString();
}

// Tells the user what is about to leave the editor and where it goes, so its choice of words has
// to follow what buildMessage puts in the message.
QString providerSentence(AssistantJob job, qsizetype selected, bool whole, AIProvider provider)
{
    const int count = int(selected);
    // The count fills %n and also selects the plural form in a translation.
    const QString several = QCoreApplication::translate("AssistantJobs", "the %n selected documents", nullptr, count);
    QString what;
    // Critique comes first because it reads the selection even when whole is set, just as
    // buildMessage does. For one selected document, critique and synopsis say "this document",
    // while ask and abstract say "the selected document".
    if (job == AssistantJob::critique)
        what = selected >= 2 ? several : QCoreApplication::translate("AssistantJobs", "this document");
    else if (whole)
        what = QCoreApplication::translate("AssistantJobs", "the manuscript (up to ~40,000 characters)");
    else if (selected >= 2)
        what = several;
    else
        what = job == AssistantJob::synopsis ? QCoreApplication::translate("AssistantJobs", "this document")
                                             : QCoreApplication::translate("AssistantJobs", "the selected document");
    if (AIProviders::staysOnThisComputer(provider))
        return QCoreApplication::translate("AssistantJobs", "Sends %1 to %2 \u2014 stays on this computer.")
            .arg(what, AIProviders::title(provider));
    return QCoreApplication::translate("AssistantJobs", "Sends %1 to %2.").arg(what, AIProviders::title(provider));
}

QString contextCaption(qsizetype selected, bool whole, const QString &selectionLabel)
{
    // The whole manuscript takes precedence over any selection. The label is used only for exactly
    // one document; every other number, zero included, goes to the counted sentence.
    if (whole)
        return QCoreApplication::translate("AssistantJobs", "Context: the whole manuscript.");
    if (selected == 1)
        return QCoreApplication::translate("AssistantJobs", "Context: the selected document \u2014 \u201c%1\u201d.")
            .arg(selectionLabel);
    const int count = int(selected);
    return QCoreApplication::translate("AssistantJobs", "Context: the %n selected documents.", nullptr, count);
}

// Returns the user text and whether part of it was cut. Critique takes its text from selection,
// the other jobs from context. The English headings are meant for the model and so aren't
// translated.
PromptExcerpt buildMessage(AssistantJob job, const QString &question, bool whole, const Sections &context,
                           const Sections &selection)
{
    switch (job) {
    case AssistantJob::ask: {
        // Only the documents are trimmed; the question is added afterwards and is always sent in
        // full.
        const PromptExcerpt joined = trimmedPromptExcerpt(context);
        return {QStringLiteral("Question: ") + question + QStringLiteral("\n\n")
                    + (whole ? QStringLiteral("Manuscript") : QStringLiteral("Documents")) + QStringLiteral(":\n\n")
                    + joined.text,
                joined.truncated};
    }
    case AssistantJob::abstract:
        return trimmedPromptExcerpt(context);
    case AssistantJob::synopsis:
        // A single section skips the trimming: its text goes out whole, without the first part of
        // the pair, and is reported as not cut whatever its length.
        if (context.size() == 1)
            return {context.front().second, false};
        return trimmedPromptExcerpt(context);
    case AssistantJob::critique:
        // Same rule as for the synopsis, but on the selection. A lone document is sent exactly as
        // it stands, which helps the quotes in the reply to be found again in anchoredPoints.
        if (selection.size() == 1)
            return {selection.front().second, false};
        return trimmedPromptExcerpt(selection);
    }
    return {};
}

QString cutNote()
{
    // Integer division rounds down: a limit of 40999 would read as 40k.
    return QCoreApplication::translate("AssistantJobs",
                                       "Answered from the first %1k characters \u2014 the manuscript is longer than "
                                       "that.")
        .arg(promptExcerptLimit / 1000);
}

// Turns a critique's reply into comments with positions. Each parsed item's quote is looked up in
// the text, and the provider's title is put under the note as a signature. Positions are offsets
// into the text given here, so they hold only as long as that text is unchanged.
QList<AnchoredPoint> anchoredPoints(const QString &reply, const QString &text, const QString &providerTitle)
{
    QList<AnchoredPoint> points;
    for (const CritiqueItem &item : parseCritiqueItems(reply, text)) {
        const qsizetype at = findQuotedPassage(text, item.quote);
        // A quote that isn't found has no place to attach to, so its point is dropped. If this
        // happens to all of them the list is empty, the case noAnchorSentence describes.
        if (at < 0)
            continue;
        points.append({TextRange(at, item.quote.size()),
                       item.note + QStringLiteral("\n\n\u2014 ") + providerTitle});
    }
    // Sorted from the end of the text to its start, so a caller that inserts something at each
    // point in turn doesn't shift the ones still to come. The sort is stable: points at 120, 40
    // and 120 come out as 120, 120, 40, with the two at 120 in the order of the reply.
    std::stable_sort(points.begin(), points.end(), [](const AnchoredPoint &a, const AnchoredPoint &b) {
        return a.range.location > b.range.location;
    });
    return points;
}

QString commentsAddedSentence(int added)
{
    // The "(s)" is resolved by the plural forms of a loaded translation; without one, 3 gives
    // "Added 3 comment(s)".
    return QCoreApplication::translate("AssistantJobs", "Added %n comment(s) \u2014 see the inspector.", nullptr, added);
}

QString noAnchorSentence() { return QCoreApplication::translate("AssistantJobs", "None of the points quoted the document closely enough to anchor."); }

} // namespace AssistantJobs
} // namespace velto
