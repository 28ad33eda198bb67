/*
 * Runs the chat panel's side of a conversation: it holds the typed question, the status text, the
 * tool pick and the local project index, and turns a question into one model reply. A turn passes
 * from send() through startTurn(), which chooses the project text to go along, to ask(), which may
 * run a remote tool first, and then to answer(), which sends the prompt and appends the reply.
 * Searching and building the index run in the background and queue their results back to the main
 * thread, where the panel's state is changed. Late results are recognised by the turn number they
 * captured.
 */
#include "app/model/assist/ChatPanelState.h"

#include "app/model/assist/AIContextSources.h"
#include "app/model/assist/AssistantPreferenceKeys.h"
#include "app/model/assist/AssistantService.h"
#include "app/model/assist/ChatPrompt.h"
#include "app/model/core/Preferences.h"
#include "app/model/mcp/remote/RemoteToolTurn.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/foundation/BackgroundWork.h"
#include "app/model/settings/SettingsPane.h"

#include <QCoreApplication>
#include <QDir>

namespace velto {

ChatPanelState::ChatPanelState(ProjectModel &model, AssistantService &service, Clipboard clipboard, QObject *parent)
    : QObject(parent), m_model(model), m_service(service), m_clipboard(std::move(clipboard))
{
    connect(&conversation(), &ChatConversation::changed, this, &ChatPanelState::changed);
    // The context line names what the binder selection sends.
    connect(&m_model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"editorSelection" || name == u"root")
            emit changed();
    });
    // These settings feed texts the panel computes on demand. The server list is among them
    // because serverMenuTitle() falls back to "Tools" once the picked server is no longer enabled.
    Preferences &prefs = m_service.preferences();
    for (const QString &key : {Prefs::chatUsesProjectContext.key(),
                               Prefs::assistantUseManuscript.key(),
                               Prefs::aiProvider.key(),
                               MCPRemoteServers::preferenceKey})
        prefs.observe(key, this, [this] { emit changed(); });
}

// The callbacks of a running request or tool turn hold a bare pointer to this panel, so both are
// stopped before its members go.
ChatPanelState::~ChatPanelState()
{
    if (m_request)
        m_request->cancel();
    delete m_toolTurn;
}

ChatConversation &ChatPanelState::conversation() const { return ChatConversation::of(m_model); }

void ChatPanelState::setInput(const QString &input)
{
    // Unchanged text emits nothing, so a view that writes its text back on changed() does not
    // loop.
    if (input == m_input)
        return;
    m_input = input;
    emit changed();
}

bool ChatPanelState::usesProjectContext() const { return m_service.preferences().get(Prefs::chatUsesProjectContext); }
void ChatPanelState::setUsesProjectContext(bool on) { m_service.preferences().set(Prefs::chatUsesProjectContext, on); }
bool ChatPanelState::usesWholeManuscript() const { return m_service.preferences().get(Prefs::assistantUseManuscript); }
void ChatPanelState::setUsesWholeManuscript(bool on) { m_service.preferences().set(Prefs::assistantUseManuscript, on); }

AIProvider ChatPanelState::provider() const { return AIProviders::current(m_service.preferences()); }

// Identifies the open work, so that an index can be matched to it: the project path, else the
// single file's path, else a fixed word. Cleaning makes spellings of one path equal:
// "/books/novel/" and "/books/novel" both give "/books/novel".
QString ChatPanelState::projectKey() const
{
    const QString &path = m_model.projectURL().isEmpty() ? m_model.singleFileURL() : m_model.projectURL();
    return path.isEmpty() ? QStringLiteral("open-project") : QDir::cleanPath(path);
}

// The key is compared on every call, so an index built for another project is never returned, even
// before appeared() has dropped it.
const AIProjectStudy *ChatPanelState::currentStudy() const
{
    return m_study && m_studiedKey == projectKey() ? m_study.get() : nullptr;
}

// Tests the same settings and selection as startTurn(), in matching order, so the line tells what
// the next question will send. Keep the two in step. With the whole-manuscript setting off and
// three documents selected, it names 3 documents; with none selected, it names the whole
// manuscript.
QString ChatPanelState::contextLine() const
{
    if (!usesProjectContext())
        return tr("Off: answers draw only on this conversation and the model's general knowledge \u2014 nothing "
                  "from your project files is read or sent.");
    const qsizetype selected = AIContextSources::selectionSources(m_model).size();
    if (usesWholeManuscript() || selected == 0)
        return tr("Context: the whole manuscript \u2014 the passages of your draft and Research most relevant to "
                  "each question are found by a local search (no extra tokens) and sent with it. The files used "
                  "are listed under each reply.");
    if (selected == 1)
        return tr("Context: the document selected in the binder, sent with each question. Ctrl-click more "
                  "documents, or select a folder, to ask about several.");
    return tr("Context: the %1 documents selected in the binder, sent with each question.").arg(selected);
}

QString ChatPanelState::indexButtonTitle() const
{
    if (m_studying)
        return tr("Studying\u2026");
    return currentStudy() ? tr("Refresh index") : tr("Study project");
}

QString ChatPanelState::indexButtonSymbol() const
{
    return m_studying ? QStringLiteral("hourglass") : QStringLiteral("books.vertical");
}

QString ChatPanelState::indexStatus() const
{
    // A finished index takes precedence over a running study, so its counts stay visible during a
    // refresh while the button reads "Studying…".
    if (const AIProjectStudy *study = currentStudy()) {
        const QString sources =
            study->sourceCount == 1 ? tr("1 source") : tr("%1 sources").arg(study->sourceCount);
        QString line = sources + tr(" indexed locally \u00b7 %1 PDFs \u00b7 %2 Word files")
                                     .arg(study->pdfCount)
                                     .arg(study->wordDocumentCount);
        if (study->wordDocumentsSkipped > 0)
            line += tr(" \u00b7 %1 Word file(s) couldn\u2019t be read").arg(study->wordDocumentsSkipped);
        return line;
    }
    return m_studying ? tr("Reading and indexing locally\u2026") : QString();
}

QString ChatPanelState::twoWayNotice()
{
    return tr("Chat needs a two-way provider \u2014 choose Claude Code, a local model, or an API key in %1.")
        .arg(SettingsPanes::menuPath(SettingsPane::assistant));
}

QList<MCPRemoteServer> ChatPanelState::enabledServers() const
{
    return MCPRemoteServers::enabled(m_service.preferences());
}

// Looks the pick up by id among the servers enabled now, so changed settings take effect at once.
// A server that was disabled or removed gives nothing, although its id is still held.
std::optional<MCPRemoteServer> ChatPanelState::pickedServer() const
{
    if (!m_serverID)
        return std::nullopt;
    for (const MCPRemoteServer &server : enabledServers())
        if (server.id == *m_serverID)
            return server;
    return std::nullopt;
}

void ChatPanelState::setServerID(const std::optional<QUuid> &id)
{
    if (id == m_serverID)
        return;
    m_serverID = id;
    emit changed();
}

QString ChatPanelState::serverMenuTitle() const
{
    const std::optional<MCPRemoteServer> server = pickedServer();
    return server ? server->name : tr("Tools");
}

void ChatPanelState::setStatus(const std::optional<QString> &status)
{
    m_status = status;
    emit changed();
}

void ChatPanelState::appeared()
{
    // Opening the panel loads the saved conversation and frees an index that belongs to another
    // project.
    conversation().loadInBackground();
    if (m_studiedKey != projectKey()) {
        m_study.reset();
        m_studiedKey.reset();
    }
    emit changed();
}

void ChatPanelState::send()
{
    const QString question = m_input.trimmed();
    // Text of blanks alone counts as empty, and a turn already under way blocks a second one.
    if (m_working || question.isEmpty() || !isTwoWay())
        return;
    // Working from here on, so a second Ctrl+Return cannot start another turn
    // while readiness is checked.
    m_working = true;
    // Each turn gets a new number, and cancel() raises it as well. A callback whose captured
    // number differs from m_turn belongs to an ended turn and must change nothing.
    const quint64 turn = ++m_turn;
    emit changed();
    m_service.readinessProblem(this, [this, question, turn](std::optional<QString> problem) {
        if (turn != m_turn)
            return;
        if (problem) {
            // Cleared before setStatus(), which emits changed(), so views see the panel idle. The
            // typed question is still in the input, because only startTurn() empties it.
            m_working = false;
            setStatus(problem);
            return;
        }
        startTurn(question);
    });
}

void ChatPanelState::startTurn(const QString &question)
{
    const quint64 turn = m_turn;
    m_status.reset();
    m_input.clear();
    // A server no longer enabled is no pick: the message goes without a tool.
    m_turnServer = pickedServer();
    // Reset only after pickedServer() has read it. A pick serves one message; the next one needs a
    // new pick.
    m_serverID.reset();
    // Appended before the transcript is built, since the transcript is what carries the question
    // to the model. The question stays in the conversation even if the turn later fails or is
    // cancelled.
    conversation().append(AIChatMessage::make(AIChatMessage::Role::user, question));
    const QString transcript = AIChatHistory::transcript(conversation().messages());

    const bool context = usesProjectContext();
    const bool whole = usesWholeManuscript();
    const QList<QUuid> selection = AIContextSources::selectionSources(m_model);
    if (!context) {
        ask(ChatPrompt::userText(std::nullopt, transcript), {}, false, turn);
        return;
    }
    // Selected documents are used only when the whole-manuscript setting is off. With the setting
    // on, or nothing selected, the turn goes on to the excerpt search.
    if (!whole && !selection.isEmpty()) {
        const ChatPrompt::Context block =
            ChatPrompt::selectedDocuments(AIContextSources::resolvedSelectionSources(m_model));
        ask(ChatPrompt::userText(block, transcript), block.sources, true, turn);
        return;
    }
    // Excerpts of the project: searched in the index when one was built,
    // else the project is read and indexed for this question alone; either
    // way off the main thread, with the question's own words.
    QPointer<ChatPanelState> self(this);
    const auto answer = [self, transcript, turn](std::optional<std::pair<QString, QStringList>> found) {
        if (!self || turn != self->m_turn)
            return;
        // When the search finds nothing, the question is still asked, without excerpts. The true
        // flag records that context was wanted, which statusAfterReply() receives with the empty
        // source list.
        if (!found) {
            self->ask(ChatPrompt::userText(std::nullopt, transcript), {}, true, turn);
            return;
        }
        self->ask(ChatPrompt::userText(ChatPrompt::Context{found->first, found->second}, transcript),
                  found->second, true, turn);
    };
    if (currentStudy()) {
        // The worker shares ownership of the index, so a refresh that replaces m_study during the
        // search cannot free it.
        std::shared_ptr<const AIProjectStudy> held = m_study;
        BackgroundWork::start([held, question, self, answer] {
            // Only `held` is touched here; the answer hops back to the main thread.
            const auto found = held->excerptBlock(question);
            // Queued on the application object because the panel may be gone by then; self is
            // tested on the main thread, where the panel lives.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [self, answer, found] { if (self) answer(found); },
                Qt::QueuedConnection);
        });
        return;
    }
    AIStudy::projectExcerpts(m_model, question, this, answer);
}

void ChatPanelState::ask(const QString &userText, const QStringList &sources, bool usedContext, quint64 turn)
{
    // Takes the server out of the member, so one pick leads to one tool turn at most.
    const std::optional<MCPRemoteServer> server = std::exchange(m_turnServer, std::nullopt);
    if (!server) {
        answer(userText, sources, usedContext, turn, QString());
        return;
    }
    m_toolTurn = new RemoteToolTurn(
        m_service, *server, userText, this,
        [this, turn](const QString &progress) {
            if (turn == m_turn)
                setStatus(progress);
        },
        [this, sources, usedContext, turn](Result<RemoteToolTurn::Outcome> outcome) {
            if (turn != m_turn)
                return;
            // deleteLater() rather than delete, because the tool turn is still running this
            // callback.
            if (m_toolTurn)
                m_toolTurn->deleteLater();
            if (!outcome) {
                m_status = outcome.error();
                finishTurn();
                return;
            }
            // The tool's outcome supplies a new user text, which replaces the original one in the
            // request to the model.
            answer(outcome->userText, sources, usedContext, turn, outcome->toolLabel);
        });
}

void ChatPanelState::answer(const QString &userText, const QStringList &sources, bool usedContext, quint64 turn,
                            const QString &toolLabel)
{
    // The service answers later on the main thread, so m_request is set before the completion
    // clears it.
    m_request = m_service.send(ChatPrompt::systemText(), userText, 1500, this,
                               [this, sources, usedContext, turn, toolLabel](const AIReply &reply) {
                                   if (turn != m_turn)
                                       return;
                                   m_request.clear();
                                   if (!reply.ok()) {
                                       m_status = toolLabel.isEmpty()
                                                      ? reply.message()
                                                      : tr("%1 completed. The assistant reply failed. %2")
                                                            .arg(toolLabel, reply.message());
                                   } else {
                                       // The reply is shown as text; nothing in it is run.
                                       conversation().append(
                                           AIChatMessage::make(AIChatMessage::Role::assistant, reply.text));
                                       // With a tool, the status lists the sources and then the
                                       // tool: sources "Chapter 1" and "Notes" with the label
                                       // "Search" give "Used Chapter 1, Notes, Search".
                                       if (!toolLabel.isEmpty())
                                           m_status = tr("Used %1").arg((sources + QStringList{toolLabel}).join(u", "));
                                       else if (const auto line = ChatPrompt::statusAfterReply(sources, usedContext))
                                           m_status = line;
                                   }
                                   finishTurn();
                               });
}

// Ends the busy state. Callers set m_status directly beforehand, so this single changed() covers
// both the status and the end of the turn.
void ChatPanelState::finishTurn()
{
    m_working = false;
    emit changed();
}

void ChatPanelState::cancel()
{
    if (!m_working)
        return;
    // Raised first, so that a readiness check, index search or tool result still on its way is
    // ignored. The request itself is also aborted, and its completion is then never called.
    ++m_turn;
    if (m_request)
        m_request->cancel();
    m_request.clear();
    delete m_toolTurn;
    m_status = tr("Cancelled \u2014 no answer was added.");
    finishTurn();
}

void ChatPanelState::buildIndex()
{
    if (!canBuildIndex())
        return;
    const QString key = projectKey();
    // The sources are gathered from the model here on the main thread; the worker gets its own
    // copy and does not touch the model.
    const QList<AISource> sources = AIContextSources::projectSources(m_model);
    // Both settings are switched on because startTurn() reaches the index only with project
    // context on, and a binder selection would otherwise take its place.
    setUsesProjectContext(true);
    setUsesWholeManuscript(true);
    m_studying = true;
    m_status.reset();
    emit changed();
    QPointer<ChatPanelState> self(this);
    BackgroundWork::start([sources, key, self] {
        auto study = std::make_shared<const AIProjectStudy>(AIStudy::studyProject(sources));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, key, study] {
                if (!self)
                    return;
                self->m_studying = false;
                // If another project was opened meanwhile, the result is dropped, but m_studying
                // has already been cleared so a new study can start.
                if (self->projectKey() == key) {
                    self->m_study = study;
                    self->m_studiedKey = key;
                    self->m_status = study->sourceCount != 0
                                         ? tr("Project indexed locally. Ask a question to retrieve relevant passages.")
                                         : tr("No readable project text was found to index.");
                }
                emit self->changed();
            },
            Qt::QueuedConnection);
    });
}

void ChatPanelState::insertReply(const QString &text)
{
    const std::optional<QUuid> id = m_model.primarySelectionID();
    if (!id) {
        setStatus(tr("Select a document first \u2014 there's no cursor to insert at."));
        return;
    }
    // Into this window's document only (a copy of the project open in
    // another window has the same document ids). A reply, not a piece of
    // markup: it reads on from the words at the caret with a blank between.
    NotificationBus::instance().postFor(&m_model, NotificationBus::Name::InsertText,
                                        QVariantMap{{QStringLiteral("text"), text},
                                                    {QStringLiteral("docID"), id->toString(QUuid::WithoutBraces).toUpper()},
                                                    {QStringLiteral("reply"), true}});
    // The message follows the text's opening mark, which insertAsSuggestion() adds: "Hello"
    // arrives as "{++Hello++}" and is reported as a suggestion.
    setStatus(text.startsWith(QStringLiteral("{++")) ? tr("Inserted as a suggestion \u2014 review it in the inspector.")
                                                     : tr("Inserted at the cursor."));
}

void ChatPanelState::insertAsSuggestion(const AIChatMessage &message)
{
    insertReply(QStringLiteral("{++") + message.text + QStringLiteral("++}"));
}

void ChatPanelState::copyReply(const AIChatMessage &message)
{
    if (m_clipboard.setText)
        m_clipboard.setText(message.text);
    setStatus(tr("Copied."));
}

void ChatPanelState::eraseHistory()
{
    conversation().erase();
    // Drops a status that may speak of a reply just erased.
    setStatus(std::nullopt);
}

} // namespace velto
