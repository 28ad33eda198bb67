/*
 * Carries one rewrite from instruction to applied text. The rewrite comes from a service request,
 * from the clipboard or from the writer's own typing, and ends up in m_suggestion; a comparison
 * with the passage is then made on a worker and handed back to the main thread. Applying it goes
 * through the session's callbacks, and finished follows only if the callback accepts it. Answers
 * may come late, so callbacks check a QPointer to this object, and comparisons carry a generation
 * number as well.
 */
#include "app/model/assist/RewriteSheetState.h"

#include "app/model/assist/AssistantService.h"
#include "app/model/assist/ReplyPlacement.h"
#include "app/model/core/Preferences.h"
#include "app/model/prompts/RewritePrompts.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace velto {

// Both functions fetch the clipboard at each call, so no pointer to it is kept.
RewriteSheetState::Clipboard RewriteSheetState::Clipboard::system()
{
    Clipboard clipboard;
    clipboard.text = [] {
        QClipboard *board = QGuiApplication::clipboard();
        return board ? board->text() : QString();
    };
    clipboard.setText = [](const QString &text) {
        if (QClipboard *board = QGuiApplication::clipboard()) {
            board->clear();
            board->setText(text);
        }
    };
    return clipboard;
}

RewriteSheetState::RewriteSheetState(RewriteSession session, AssistantService &service, Clipboard clipboard,
                                     QObject *parent)
    : QObject(parent), m_session(std::move(session)), m_service(service), m_clipboard(std::move(clipboard)),
      m_instruction(RewritePrompts::builtIn().first())
{
    reloadPrompts();
    // A provider chosen elsewhere (the provider menu, the settings) changes
    // the run button and the paste button at once.
    for (const QString &key : {Prefs::aiProvider.key(), Prefs::assistantSuggestsByDefault.key()})
        m_service.preferences().observe(key, this, [this] { emit changed(); });
}

RewriteSheetState::~RewriteSheetState()
{
    // The writer has left the sheet: its request has no one to answer.
    if (m_request)
        m_request->cancel();
}

QString RewriteSheetState::passageGoneText()
{
    return tr("The passage was changed or closed in the editor after it was sent, so the rewrite can't be "
                          "put in its place. Copy what you need from it, then Cancel and rewrite the passage again.");
}

// An equal text emits nothing, so a field that writes back what it was just given starts no loop.
void RewriteSheetState::setInstruction(const QString &instruction)
{
    if (m_instruction == instruction)
        return;
    m_instruction = instruction;
    emit changed();
}

void RewriteSheetState::setSuggestion(const QString &suggestion)
{
    if (m_suggestion == suggestion)
        return;
    m_suggestion = suggestion;
    // While the writer types, the comparison waits until editing ends. Until then m_segmentsFor
    // holds an older text, and segmentsReady answers false once the two differ.
    if (!m_editingSuggestion)
        computeSegments();
    emit changed();
}

void RewriteSheetState::setEditingSuggestion(bool editing)
{
    if (m_editingSuggestion == editing)
        return;
    m_editingSuggestion = editing;
    if (!editing)
        computeSegments();
    emit changed();
}

void RewriteSheetState::reloadPrompts()
{
    m_prompts = RewritePrompts::load(m_service.preferences());
    emit changed();
}

AIProvider RewriteSheetState::provider() const { return AIProviders::current(m_service.preferences()); }

bool RewriteSheetState::suggestsByDefault() const { return m_service.preferences().get(Prefs::assistantSuggestsByDefault); }

QString RewriteSheetState::runTitle() const
{
    return isHandoff() ? tr("Send to Claude") : tr("Rewrite");
}

bool RewriteSheetState::canSaveInstruction() const
{
    return !m_instruction.trimmed().isEmpty() && !RewritePrompts::exists(m_service.preferences(), m_instruction);
}

int RewriteSheetState::wordCount(const QString &text)
{
    // SkipEmptyParts drops the empty pieces that doubled spaces make: "a  b\nc" counts as 2, "a"
    // and "b\nc".
    return int(text.split(u' ', Qt::SkipEmptyParts).size());
}

QString RewriteSheetState::sendsLine() const
{
    // The count is passed as tr's number, which picks the plural form and fills in %Ln in the
    // locale's format.
    return tr("%Ln word(s) \u00b7 sends the selected text", nullptr, wordCount(m_session.original));
}

QString RewriteSheetState::systemText() const
{
    return aiSystemPrompt(AIPromptKind{AIPromptKind::Kind::Rewrite, m_instruction});
}

// Takes one of two paths. For the Claude app, the system text and the passage go out as one text,
// and m_working and the present suggestion stay as they are, since the answer comes back through
// pasteRewrite. Otherwise the old result is cleared, a request is sent, and its reply fills in the
// suggestion or the error.
void RewriteSheetState::run()
{
    if (isHandoff()) {
        const QString text = systemText() + QStringLiteral("\n\n---\n\n") + m_session.original;
        QPointer<RewriteSheetState> self(this);
        m_service.sendToClaudeApp(text, this, [self](std::optional<AIError> failure) {
            if (!self)
                return;
            if (!failure) {
                self->m_error.reset();
                self->m_notice = tr("Opened in Claude with the prompt filled in. Press Return there, copy "
                                                "the rewrite, then Paste Rewrite.");
            } else {
                self->m_clipboard.setText(self->m_session.original);
                self->m_error = failure->description() + tr(" The passage is on your clipboard instead.");
            }
            emit self->changed();
        });
        return;
    }
    // A new send replaces one still running: only the latest answer counts.
    if (m_request)
        m_request->cancel();
    m_working = true;
    m_error.reset();
    m_notice.reset();
    m_suggestion.clear();
    m_segments.clear();
    m_segmentsFor.clear();
    QPointer<RewriteSheetState> self(this);
    m_request = m_service.send(systemText(), m_session.original, 1500, this, [self](const AIReply &reply) {
        if (!self)
            return;
        self->m_working = false;
        if (reply.ok()) {
            // Set directly rather than through setSuggestion, so the comparison starts even while
            // the rewrite is being edited, and one changed below covers all the fields.
            self->m_suggestion = reply.text;
            self->computeSegments();
        } else {
            self->m_error = reply.error->description();
        }
        emit self->changed();
    });
    emit changed();
}

// Emits nothing itself: run emits changed at once when it sends a request, and with the handoff's
// answer when it goes to the Claude app.
void RewriteSheetState::choosePrompt(const QString &prompt)
{
    m_instruction = prompt;
    run();
}

void RewriteSheetState::pasteRewrite()
{
    // An unset text function counts as an empty clipboard. Trimming drops blanks at the edges,
    // which keepingEdges restores from the passage when the rewrite is applied.
    const QString pasted = m_clipboard.text ? m_clipboard.text().trimmed() : QString();
    if (pasted.isEmpty()) {
        m_error = tr("The clipboard is empty \u2014 copy Claude's rewrite first.");
    } else if (pasted == m_session.original.trimmed()) {
        // Both sides are trimmed for this test, so the passage copied back without its final line
        // break is still recognised. Here and for an empty clipboard, an earlier suggestion is
        // left alone.
        m_error = tr("That's the passage you sent, not a rewrite of it.");
    } else {
        m_error.reset();
        m_notice = tr("Pasted \u2014 check the diff, then Replace.");
        m_suggestion = pasted;
        computeSegments();
    }
    emit changed();
}

void RewriteSheetState::saveInstruction()
{
    RewritePrompts::add(m_service.preferences(), m_instruction);
    // Reading the list again brings the new prompt into m_prompts, and its changed lets the view
    // ask canSaveInstruction afresh.
    reloadPrompts();
}

// Shared by replace and suggest. An empty rewrite is refused without a message. An unset callback
// and one that answers false both show the passage as gone and hold back finished, so the rewrite
// stays in place to be copied.
bool RewriteSheetState::apply(const std::function<bool(const QString &)> &callback)
{
    if (m_suggestion.isEmpty())
        return false;
    // The rewrite takes the passage's place with the passage's own edges
    // (a paragraph selected with its line break stays a paragraph).
    if (!callback || !callback(ReplyPlacement::keepingEdges(m_session.original, m_suggestion))) {
        m_error = passageGoneText();
        emit changed();
        return false;
    }
    emit finished();
    return true;
}

bool RewriteSheetState::replace() { return apply(m_session.onReplace); }

bool RewriteSheetState::suggest() { return apply(m_session.onSuggest); }

void RewriteSheetState::cancel()
{
    if (m_request)
        m_request->cancel();
    // An unset onCancel is no error here: finished follows either way.
    if (m_session.onCancel)
        m_session.onCancel();
    emit finished();
}

void RewriteSheetState::computeSegments()
{
    // Counted up before the empty test, so clearing the rewrite also voids a comparison still
    // running. If comparisons 4 and 5 overlap and 4 ends last, its number no longer matches and
    // its result is dropped.
    const quint64 generation = ++m_segmentGeneration;
    const QString original = m_session.original;
    const QString rewrite = m_suggestion;
    if (rewrite.isEmpty()) {
        m_segments.clear();
        m_segmentsFor.clear();
        return;
    }
    // Long passages compare for a while: never on the main thread.
    QPointer<RewriteSheetState> self(this);
    // The worker uses its own copies of the texts and does not look inside self. Only the inner
    // function does, queued to the application object and so run on the main thread, where this
    // object cannot go away between the check and the use.
    BackgroundWork::start([self, generation, original, rewrite] {
        QList<AISentenceDiff::Segment> segments = AISentenceDiff::alignTokens(original, rewrite);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, rewrite, segments = std::move(segments)]() mutable {
                if (!self || self->m_segmentGeneration != generation)
                    return;
                self->m_segments = std::move(segments);
                // Records which text the segments belong to, which is what segmentsReady compares
                // with the present suggestion.
                self->m_segmentsFor = rewrite;
                emit self->changed();
            },
            Qt::QueuedConnection);
    });
}

} // namespace velto
