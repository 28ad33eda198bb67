/*
 * Takes one assistant job from the press of Run to a reply and what is done with it. run() asks
 * the service whether the provider can be used, then start() builds the message and either hands
 * it to the Claude app or sends it and waits. Both waits are guarded by m_run: a callback holds
 * the number it began with and drops out once cancel() has raised it. The text ends in m_reply,
 * which can also be pasted or edited, and from there it is copied, made a synopsis or turned into
 * comments. Views redraw on changed(), which setStatus() also emits.
 */
#include "app/model/assist/AssistantPanelState.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "app/model/assist/AIContextSources.h"
#include "app/model/assist/AssistantPreferenceKeys.h"
#include "app/model/assist/AssistantService.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ReviewDocuments.h"

#include <QDateTime>

namespace velto {

AssistantPanelState::AssistantPanelState(AssistantJob job, ProjectModel &model, AssistantService &service,
                                         Clipboard clipboard, QObject *parent)
    : QObject(parent), m_job(job), m_model(model), m_service(service), m_clipboard(std::move(clipboard))
{
    // Provider and context toggle live in the preferences and may be changed from elsewhere, while
    // the captions and the run title are worked out from them on demand, so a change of either has
    // to reach the views as changed().
    Preferences &prefs = m_service.preferences();
    for (const QString &key :
         {Prefs::assistantUseManuscript.key(), Prefs::aiProvider.key()})
        prefs.observe(key, this, [this] { emit changed(); });
}

AssistantPanelState::~AssistantPanelState()
{
    // The pointer is a QPointer, so a request that has already finished and deleted itself reads
    // as null here.
    if (m_request)
        m_request->cancel();
}

void AssistantPanelState::setQuestion(const QString &question)
{
    // Equal text emits nothing, so a view that writes its text back on changed() does not set off
    // an endless round of signals.
    if (question == m_question)
        return;
    m_question = question;
    emit changed();
}

void AssistantPanelState::setReply(const QString &reply)
{
    if (reply == m_reply)
        return;
    m_reply = reply;
    emit changed();
}

void AssistantPanelState::setEditingReply(bool editing)
{
    m_editingReply = editing;
    emit changed();
}

bool AssistantPanelState::usesWholeManuscript() const { return m_service.preferences().get(Prefs::assistantUseManuscript); }
// Emits nothing itself; the views hear of the switch through the observer registered in the
// constructor.
void AssistantPanelState::setUsesWholeManuscript(bool on) { m_service.preferences().set(Prefs::assistantUseManuscript, on); }
AIProvider AssistantPanelState::provider() const { return AIProviders::current(m_service.preferences()); }

qsizetype AssistantPanelState::selectedCount() const { return AIContextSources::selectionSources(m_model).size(); }

QString AssistantPanelState::providerSentence() const
{
    return AssistantJobs::providerSentence(m_job, selectedCount(), isWhole(), provider());
}

QString AssistantPanelState::contextCaption() const
{
    return AssistantJobs::contextCaption(selectedCount(), isWhole(), selectionLabel());
}

// Follows the count: two or more documents give "3 documents", a single one gives its title. With
// none, or when the single item can't be found, the primary selection's title stands in, and "no
// document" comes last.
QString AssistantPanelState::selectionLabel() const
{
    const QList<QUuid> ids = AIContextSources::selectionSources(m_model);
    if (ids.size() >= 2)
        return tr("%1 documents").arg(ids.size());
    if (ids.size() == 1)
        if (const auto item = m_model.itemWithID(ids.front()))
            return item->title;
    if (const auto primary = m_model.primarySelectionID())
        if (const auto item = m_model.itemWithID(*primary))
            return item->title;
    return tr("no document");
}

bool AssistantPanelState::canRun() const
{
    // run() itself tests only m_working, so its callers rely on this method for the job's other
    // conditions.
    if (m_working)
        return false;
    if (m_job == AssistantJob::ask)
        return !questionIsBlank();
    if (m_job == AssistantJob::critique)
        return selectedCount() > 0;
    return true;
}

std::optional<QUuid> AssistantPanelState::synopsisTarget() const
{
    // The same test as isWhole(): a reply about the whole manuscript belongs to no single item.
    if (usesWholeManuscript() || selectedCount() == 0)
        return std::nullopt;
    // Counts the selected items themselves, not the documents selectionSources() finds for them.
    // An empty editor selection falls back to the primary item; with two or more items there is no
    // telling whose synopsis the reply is.
    IdSet selection = m_model.editorSelection();
    if (selection.isEmpty())
        if (const auto primary = m_model.primarySelectionID())
            selection.insert(*primary);
    if (selection.size() != 1)
        return std::nullopt;
    return *selection.begin();
}

AssistantJobs::Sections AssistantPanelState::contextSections() const
{
    AssistantJobs::Sections sections;
    if (isWhole()) {
        // The manuscript: the draft's non-empty documents in binder order.
        for (const AISource &source : AIContextSources::projectSources(m_model))
            if (source.inlineText && !source.inlineText->isEmpty())
                sections.append({source.source, *source.inlineText});
        return sections;
    }
    for (const SelectedSource &source : AIContextSources::resolvedSelectionSources(m_model))
        sections.append({source.title, source.text});
    return sections;
}

PromptExcerpt AssistantPanelState::buildMessage() const
{
    AssistantJobs::Sections selection;
    // The critique always works on the selected documents, even with the manuscript toggle on, so
    // its context stays empty. The other jobs do the reverse and leave `selection` empty.
    if (m_job == AssistantJob::critique) {
        for (const SelectedSource &source : AIContextSources::resolvedSelectionSources(m_model))
            selection.append({source.title, source.text});
        return AssistantJobs::buildMessage(m_job, m_question, isWhole(), {}, selection);
    }
    return AssistantJobs::buildMessage(m_job, m_question, isWhole(), contextSections(), selection);
}

void AssistantPanelState::setStatus(const std::optional<QString> &status, bool isError)
{
    m_status = status;
    m_isError = isError;
    emit changed();
}

void AssistantPanelState::run()
{
    if (m_working)
        return;
    // Working while readiness is checked, so a second press starts nothing.
    m_working = true;
    // Marks this press. If it makes m_run 5 and cancel() raises it to 6 during the check, the
    // callback still holds 5 and returns without touching the newer state.
    const quint64 run = ++m_run;
    emit changed();
    m_service.readinessProblem(this, [this, run](std::optional<QString> problem) {
        if (run != m_run)
            return;
        // Cleared before start() because the handoff to the Claude app leaves the panel idle; the
        // sending path sets it again at once, with no changed() in between.
        m_working = false;
        if (problem) {
            setStatus(problem, true);
            return;
        }
        start();
    });
}

void AssistantPanelState::start()
{
    const AIPromptKind kind = AssistantJobs::promptKind(m_job);
    const PromptExcerpt message = buildMessage();
    const QString system = aiSystemPrompt(kind);
    // The app gives no reply back to this object, so the writer returns it through pasteReply().
    // It takes a single text, hence the system prompt and the message joined by a rule; if opening
    // fails, only the message goes to the clipboard.
    if (provider() == AIProvider::claudeApp) {
        const QString prompt = system + QStringLiteral("\n\n---\n\n") + message.text;
        const QString userText = message.text;
        m_service.sendToClaudeApp(prompt, this, [this, userText](std::optional<AIError> error) {
            if (!error) {
                setStatus(tr("Opened in Claude with the prompt filled in \u2014 press Return there, then Paste Reply "
                             "to bring the answer back."),
                          false);
                return;
            }
            if (m_clipboard.setText)
                m_clipboard.setText(userText);
            setStatus(error->description() + tr(" The text is on your clipboard instead."), true);
        });
        return;
    }
    m_working = true;
    m_status.reset();
    m_isError = false;
    // The old reply goes before the new request starts, so a failure or a cancel leaves the field
    // empty. The handoff above keeps it.
    m_reply.clear();
    emit changed();
    const quint64 run = m_run;
    const bool cut = message.truncated;
    m_request = m_service.send(system, message.text, 1500, this, [this, run, cut](const AIReply &reply) {
        if (run != m_run)
            return;
        m_request.clear();
        m_working = false;
        if (!reply.ok()) {
            setStatus(reply.message(), true);
            return;
        }
        // Set directly rather than through setReply(), so that reply, working flag and status
        // reach the views in one changed(), from whichever branch follows.
        m_reply = reply.text;
        if (cut)
            setStatus(AssistantJobs::cutNote(), false);
        else
            emit changed();
    });
}

void AssistantPanelState::submitQuestion()
{
    if (m_working || questionIsBlank())
        return;
    run();
}

void AssistantPanelState::cancel()
{
    if (!m_working)
        return;
    // Raised before the request is told to stop, so that an answer arriving during or after the
    // stop is already out of date. During the readiness check there is no request yet, and this
    // number alone ends the run.
    ++m_run;
    if (m_request)
        m_request->cancel();
    m_request.clear();
    m_working = false;
    setStatus(tr("Cancelled."), false);
}

void AssistantPanelState::pasteReply()
{
    // Both clipboard functions may be unset; a missing reader counts as an empty clipboard, and so
    // does one holding only white space.
    const QString text = m_clipboard.text ? m_clipboard.text().trimmed() : QString();
    if (text.isEmpty()) {
        setStatus(tr("The clipboard is empty \u2014 copy Claude's answer first."), true);
        return;
    }
    m_reply = text;
    setStatus(tr("Pasted."), false);
}

void AssistantPanelState::copyReply()
{
    if (m_clipboard.setText)
        m_clipboard.setText(m_reply);
    setStatus(tr("Copied."), false);
}

void AssistantPanelState::useAsSynopsis()
{
    const std::optional<QUuid> target = synopsisTarget();
    if (!target)
        return;
    const QString synopsis = m_reply.trimmed();
    // The manifest save is scheduled only when mutateItem() returns true and the project has
    // supplied the hook.
    if (m_model.mutateItem(*target, [&synopsis](BinderItem &item) { item.synopsis = synopsis; })
        && m_model.services().scheduleManifestSave)
        m_model.services().scheduleManifestSave();
    setStatus(tr("Set as this document's synopsis."), false);
}

void AssistantPanelState::addAsComments()
{
    const QList<QUuid> ids = AIContextSources::selectionSources(m_model);
    if (ids.isEmpty())
        return;
    const QString providerTitle = AIProviders::title(provider());
    const QString author = ReviewDocuments::collaboratorName(m_service.preferences());
    bool anyPoints = false;
    int added = 0;
    // The one reply is matched against every selected document in turn, so a quote that occurs in
    // two of them gets a comment in both.
    for (const QUuid &id : ids) {
        const QList<AssistantJobs::AnchoredPoint> points =
            AssistantJobs::anchoredPoints(m_reply, m_model.documentText(id), providerTitle);
        if (points.isEmpty())
            continue;
        anyPoints = true;
        // Latest first, so each insertion leaves the earlier ranges where they were.
        for (const AssistantJobs::AnchoredPoint &point : points) {
            // Read again for each point, since the previous pass stored a text with a comment
            // added; working from the first copy would drop that comment.
            const QString text = m_model.documentText(id);
            if (point.range.location + point.range.length > text.size())
                continue;
            const auto inserted =
                InlineComments::addToDocument(text, point.range, author, QDateTime::currentDateTime(), point.body);
            if (!inserted)
                continue;
            m_model.setDocumentText(inserted->first, id);
            // A comment counts only if parsing the new text finds one starting exactly where it
            // was inserted.
            for (const InlineComment &comment : InlineComments::parse(inserted->first))
                if (comment.commentRange.location == inserted->second) {
                    ++added;
                    break;
                }
        }
    }
    if (anyPoints)
        setStatus(AssistantJobs::commentsAddedSentence(added), false);
    else
        setStatus(AssistantJobs::noAnchorSentence(), true);
}

} // namespace velto
