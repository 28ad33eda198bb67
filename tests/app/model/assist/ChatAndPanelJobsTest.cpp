// The chat and the assistant panel's jobs without a window: the stored
// conversation and its cap, how a chat request and a job's request are put
// together, a critique's points placed as comments, and whole turns against
// the loopback stand-in (three chat turns, ask, synopsis, critique, cancel).

#include "tests/QStringPrinting.h"
#include "VeltoCore/foundation/BackgroundWork.h"
#include "tests/app/model/assist/support/AssistantTestSupport.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/support/WaitUntil.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "app/model/assist/AIChatHistory.h"
#include "app/model/assist/AssistantJobs.h"
#include "app/model/assist/AssistantPanelState.h"
#include "app/model/assist/ChatPanelState.h"
#include "app/model/assist/ChatPrompt.h"
#include "app/model/assist/NewestRowFollow.h"

#include <QFile>
#include <QThreadPool>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// Odd numbers are the user's and even ones the assistant's, as in a real conversation. Each text
// is the message's position counted from 1, so a test can read from the texts which messages are
// left after a cut. A count of 0 gives an empty list.
QList<AIChatMessage> numbered(int count)
{
    QList<AIChatMessage> messages;
    for (int i = 1; i <= count; ++i)
        messages.append(AIChatMessage::make(i % 2 ? AIChatMessage::Role::user : AIChatMessage::Role::assistant,
                                            QString::number(i)));
    return messages;
}

TEST(NewestRowFollow, TheListFollowsItsEndUntilTheWriterScrollsUpAndAgainAtTheEnd)
{
    // rangeChanged() takes the new end of the list and returns the position to scroll to, or
    // nothing when the view should stay put. moved() takes the position and the end: 300 of 300
    // keeps following, 120 of 520 stops it, and 640 of 640 starts it again.
    NewestRowFollow follow;
    EXPECT_EQ(follow.rangeChanged(300), 300) << "from the start";
    follow.moved(300, 300);
    EXPECT_EQ(follow.rangeChanged(520), 520) << "a row laid itself out";
    follow.moved(120, 520); // the writer scrolls up to read
    EXPECT_EQ(follow.rangeChanged(600), std::nullopt);
    follow.follow(); // a new row, a turn begins
    EXPECT_EQ(follow.rangeChanged(640), 640);
    follow.moved(100, 640);
    follow.moved(640, 640); // back at the end: followed again
    EXPECT_TRUE(follow.following());
}

TEST(ChatHistory, KeysEncodingAndTranscript)
{
    // The project's path wins over the document's, so all documents of a project share one
    // conversation. The document's path counts when there is no project, and with neither there is
    // no key.
    EXPECT_EQ(AIChatHistory::key(u"/p/Book.velto"_qs, u"/p/x.md"_qs), u"aiChat:/p/Book.velto"_qs);
    EXPECT_EQ(AIChatHistory::key(QString(), u"/p/x.md"_qs), u"aiChat:/p/x.md"_qs);
    EXPECT_FALSE(AIChatHistory::key(QString(), QString()));

    const QList<AIChatMessage> messages = numbered(3);
    const QByteArray data = AIChatHistory::encode(messages);
    // Ids are stored in upper case and without braces, while QUuid writes lower case by itself,
    // hence the conversion before comparing.
    EXPECT_TRUE(data.contains(messages[0].id.toString(QUuid::WithoutBraces).toUpper().toLatin1()));
    EXPECT_EQ(AIChatHistory::decode(data), messages);
    EXPECT_EQ(AIChatHistory::transcript(messages), u"User: 1\n\nAssistant: 2\n\nUser: 3"_qs);

    // One bad element fails the whole array.
    const char *bad[] = {
        R"([{"id":"6F9619FF-8B86-D011-B42D-00CF4FC964FF","role":"system","text":"x"}])",
        R"([{"id":"not-a-uuid","role":"user","text":"x"}])",
        R"([{"id":"6F9619FF-8B86-D011-B42D-00CF4FC964FF","role":"user"}])",
        R"({"id":"6F9619FF-8B86-D011-B42D-00CF4FC964FF"})",
    };
    // The four are an unknown role, an id that isn't a UUID, a missing text, and an object where
    // the array should be.
    for (const char *text : bad)
        EXPECT_FALSE(AIChatHistory::decode(text)) << text;
}

// ChatConversation::of() leads to the conversation that belongs to a model, so the store set here
// is the one each test works with. A second model, used below as another window, has a
// conversation of its own and needs the same store set on it.
class ChatConversationTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        store = std::make_unique<ChatHistoryStore>(temp.filePath(u"config/AI Chats"_qs));
        ChatConversation::of(*model).setStore(store.get());
    }
    std::unique_ptr<ChatHistoryStore> store;
};

TEST_F(ChatConversationTest, SavedPerProjectCappedAtTwoHundredAndErased)
{
    ChatConversation &chat = ChatConversation::of(*model);
    chat.append(numbered(1).front()); // no project: nothing stored
    EXPECT_TRUE(QDir(store->folder()).entryList(QDir::Files).isEmpty());

    open({folder(u"Draft"_qs)});
    // Starts the count from an empty conversation, whatever the append without a project left
    // behind.
    chat.erase();
    // One more than the cap: the oldest message drops out, so 200 remain and the first of them
    // reads "2".
    for (const AIChatMessage &message : numbered(201))
        chat.append(message);
    ASSERT_EQ(chat.messages().size(), 200);
    EXPECT_EQ(chat.messages().front().text, u"2"_qs);
    const QString file = store->filePath(*chat.historyKey());
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(file.contains(u"Book"_qs)); // no path of the writer's in the name
    // Neither the group nor others may read the file, so the conversation stays with the user's
    // own account.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // Another window of the same project finds it again.
    ProjectModel other;
    // The same folder gives the same key and so the same file, though the two models share nothing
    // in memory.
    other.adoptProject(projectFolder, {folder(u"Draft"_qs)});
    ChatConversation::of(other).setStore(store.get());
    ChatConversation::of(other).load();
    EXPECT_EQ(ChatConversation::of(other).messages(), chat.messages());

    // A stored value that does not decode leaves the conversation as it is.
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("{\"key\":\"x\"}");
    broken.close();
    ChatConversation::of(other).load();
    // The count stays at 200 rather than dropping to 0: a failed load doesn't clear what is on
    // screen.
    EXPECT_EQ(ChatConversation::of(other).messages().size(), 200);

    chat.erase();
    EXPECT_FALSE(QFileInfo::exists(file));
    // Loading again shows that the erase reached the disk too and the old messages don't come
    // back.
    chat.load();
    EXPECT_TRUE(chat.messages().isEmpty());
}

TEST_F(ChatConversationTest, ReadOnAWorkerKeepsWhatIsSentMeanwhileAndAnEraseMeanwhileWins)
{
    open({folder(u"Draft"_qs)});
    ChatConversation &chat = ChatConversation::of(*model);
    for (const AIChatMessage &message : numbered(3))
        chat.append(message);
    const QString key = *chat.historyKey();

    ProjectModel other;
    other.adoptProject(projectFolder, {folder(u"Draft"_qs)});
    ChatConversation &reopened = ChatConversation::of(other);
    reopened.setStore(store.get());
    // Returns before the stored messages are in. They are taken over later, when this thread's
    // event loop runs inside waitUntil().
    reopened.loadInBackground();
    EXPECT_TRUE(reopened.messages().isEmpty()) << "nothing is read on the window's thread";
    const AIChatMessage sent = AIChatMessage::make(AIChatMessage::Role::user, u"Meanwhile"_qs);
    // Sent while the read is still under way. Saving now would write a list of one over the three
    // stored messages, so the file still has 3 until the read is done.
    reopened.append(sent);
    EXPECT_EQ(store->load(key)->size(), 3) << "the stored conversation is not replaced before it is read";
    ASSERT_TRUE(waitUntil([&] { return !reopened.isLoading(); }, 10000));
    // The three stored messages come first and the one sent meanwhile follows. The store then
    // holds the same four, so the held-back save has been made up for.
    ASSERT_EQ(reopened.messages().size(), 4);
    EXPECT_EQ(reopened.messages().mid(0, 3), chat.messages());
    EXPECT_EQ(reopened.messages().last(), sent);
    EXPECT_EQ(store->load(key), reopened.messages());

    reopened.loadInBackground();
    reopened.erase();
    // The read's answer arrives after the erase and is dropped.
    ASSERT_TRUE(BackgroundWork::waitForDone(10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(reopened.messages().isEmpty());
    EXPECT_FALSE(store->load(key).has_value());
}

TEST(ChatPrompt, SelectedDocumentsAndTheStatusAfterTheReply)
{
    // Each document goes in under its title as a heading, and the titles are also kept as the
    // sources named after the reply.
    const ChatPrompt::Context two =
        ChatPrompt::selectedDocuments({{QUuid(), u"A"_qs, u"alpha"_qs}, {QUuid(), u"B"_qs, u"beta"_qs}});
    EXPECT_EQ(two.block, u"The writer's selected documents \u2014 answer from these, and name the document you draw "
                         u"on:\n\n## A\n\nalpha\n\n## B\n\nbeta"_qs);
    // The documents come first, then a rule, then the conversation. Without context the
    // conversation goes alone, with no rule in front.
    EXPECT_EQ(ChatPrompt::userText(two, u"User: hi"_qs), two.block + u"\n\n---\n\nUser: hi"_qs);
    EXPECT_EQ(ChatPrompt::userText(std::nullopt, u"User: hi"_qs), u"User: hi"_qs);
    EXPECT_EQ(ChatPrompt::statusAfterReply(two.sources, true), u"Answered using: A, B"_qs);

    // Past 40,000 characters: a document with fewer than 201 characters of
    // room is left out, and so is every one after it, yet all are named.
    const ChatPrompt::Context big = ChatPrompt::selectedDocuments(
        {{QUuid(), u"Long"_qs, QString(39900, u'x')}, {QUuid(), u"Cut"_qs, QString(500, u'y')},
         {QUuid(), u"After"_qs, u"z"_qs}});
    // The first document takes 39,900 of the 40,000 characters, which leaves at most 100, fewer
    // than the 201 needed to take in a part of the second. The third has a single character and
    // would fit, but it is left out as well.
    EXPECT_FALSE(big.block.contains(u"## Cut"_qs));
    EXPECT_FALSE(big.block.contains(u"## After"_qs));
    EXPECT_EQ(big.sources, (QStringList{u"Long"_qs, u"Cut"_qs, u"After"_qs}));

    // With no sources the flag decides: true gives a sentence saying that nothing matched, false
    // gives no status at all.
    EXPECT_EQ(ChatPrompt::statusAfterReply({}, true),
              u"No matching passages in the project \u2014 answered without project context."_qs);
    EXPECT_FALSE(ChatPrompt::statusAfterReply({}, false));
}

TEST(AssistantJobs, ModesMessagesAndSentences)
{
    // Raw values are matched by case, so "Review" is no mode. Chat is a mode without a job, so
    // asking for its job gives nothing.
    EXPECT_EQ(AssistantModes::fromRawValue(u"review"_qs), AssistantPaneMode::review);
    EXPECT_EQ(AssistantModes::job(AssistantPaneMode::review), AssistantJob::critique);
    EXPECT_FALSE(AssistantModes::fromRawValue(u"Review"_qs));
    EXPECT_FALSE(AssistantModes::job(AssistantPaneMode::chat));

    const AssistantJobs::Sections one{{u"T"_qs, u"Body."_qs}};
    const AssistantJobs::Sections two{{u"A"_qs, u"a"_qs}, {u"B"_qs, u"b"_qs}};
    // One row of buildMessage() arguments and the text they should give. The question is the same
    // in each row, "why? ", whose trailing space is kept in the expected text.
    struct Case {
        AssistantJob job;
        bool whole;
        AssistantJobs::Sections context, selection;
        QString expected;
    };
    // The label follows the whole-manuscript flag: "Manuscript" when set, "Documents" when not. A
    // single section keeps its heading for a question but goes bare for a synopsis. A critique
    // looks at the selection even with the flag set, and without a selection its message is empty.
    const QList<Case> cases{
        {AssistantJob::ask, true, two, {}, u"Question: why? \n\nManuscript:\n\n## A\n\na\n\n## B\n\nb"_qs},
        {AssistantJob::ask, false, one, one, u"Question: why? \n\nDocuments:\n\n## T\n\nBody."_qs},
        {AssistantJob::abstract, true, two, {}, u"## A\n\na\n\n## B\n\nb"_qs},
        {AssistantJob::synopsis, false, one, one, u"Body."_qs},
        {AssistantJob::critique, true, two, one, u"Body."_qs},
        {AssistantJob::critique, true, two, {}, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AssistantJobs::buildMessage(c.job, u"why? "_qs, c.whole, c.context, c.selection).text, c.expected);
    // One synopsis section goes whole, past the 40,000 characters.
    EXPECT_EQ(AssistantJobs::buildMessage(AssistantJob::synopsis, {}, false, {{u"L"_qs, QString(50000, u'x')}}, {})
                  .text.size(),
              50000);

    // The wording depends on job and count: three documents are counted out, while a critique
    // speaks of "this document". A local model also gets the note that the text stays on the
    // computer.
    EXPECT_EQ(AssistantJobs::providerSentence(AssistantJob::ask, 3, false, AIProvider::gemini),
              u"Sends the 3 selected documents to Gemini API."_qs);
    EXPECT_EQ(AssistantJobs::providerSentence(AssistantJob::critique, 1, true, AIProvider::local),
              u"Sends this document to Local model \u2014 stays on this computer."_qs);
    EXPECT_EQ(AssistantJobs::contextCaption(3, false, {}), u"Context: the 3 selected documents."_qs);
    EXPECT_EQ(AssistantJobs::runTitle(AssistantJob::critique, AIProvider::claudeApp), u"Send to Claude"_qs);
    // Just 1 takes the singular; 0 is written as a plural.
    EXPECT_EQ(AssistantJobs::commentsAddedSentence(1), u"Added 1 comment \u2014 see the inspector."_qs);
    EXPECT_EQ(AssistantJobs::commentsAddedSentence(0), u"Added 0 comments \u2014 see the inspector."_qs);
}

TEST(AssistantJobs, CritiquePointsAnchorLatestFirstWithEitherQuotes)
{
    // The text has curly quotes and a curly apostrophe, the reply mostly straight ones, so the two
    // must be matched as equal. The third point also has quotes inside its quote, and the inner
    // ones must not end it.
    const QString text = QString::fromUtf8("It \u201cworks\u201d well. The sample was small. It doesn\u2019t scale.");
    const QString reply = QString::fromUtf8("1. \u201cThe sample was small\u201d \u2014 How small?\n"
                                            "2. \"It doesn't scale\" \u2014 Show it.\n"
                                            "3. \"It \"works\" well\" \u2014 Says who?\n"
                                            "4. \"not in the text\" \u2014 Dropped.");
    const QList<AssistantJobs::AnchoredPoint> points = AssistantJobs::anchoredPoints(reply, text, u"Claude API"_qs);
    // Four points give three anchors, since the last quotes words that aren't in the text.
    ASSERT_EQ(points.size(), 3);
    // The points come back by position, last in the text first: the reply's second, then its
    // first, then its third. Comments inserted in this order don't shift the ranges still to be
    // used, as each insertion lies behind them.
    EXPECT_EQ(points[0].range.location, text.indexOf(u"It doesn"));
    EXPECT_EQ(points[0].body, u"Show it.\n\n\u2014 Claude API"_qs);
    EXPECT_EQ(points[1].range.location, text.indexOf(u"The sample"));
    // The range covers the 15 characters from the start up to the full stop, the curly quotes
    // included.
    EXPECT_EQ(points[2].range, TextRange(0, text.indexOf(u". The sample")));
}

// Whole requests against the loopback stand-in.
class AssistantPanelsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // ASSERT_TRUE returns from SetUp() on failure, before a bench is built on a server that
        // isn't running.
        ASSERT_TRUE(server.start()) << server.failure().toStdString();
        bench = std::make_unique<AssistantBench>(&server);
        bench->storeKey(u"openai-api-key"_qs, u"k"_qs);
        AIProviders::makeCurrent(bench->prefs, AIProvider::openAI);
        bench->prefs.setString(u"collaboratorName"_qs, u"Ada"_qs);
        store = std::make_unique<ChatHistoryStore>(temp.filePath(u"config/AI Chats"_qs));
        ChatConversation::of(*model).setStore(store.get());
        // The panels' clipboard is a pair of functions over the board string, so a test can put
        // text there and read it back without the system clipboard. The bench's desktop has a
        // clipboard of its own, which the hand-off to the Claude app fills.
        clipboard.text = [this] { return board; };
        clipboard.setText = [this](const QString &text) { board = text; };

        // The files are written before the project is opened on them. Their exact words matter, as
        // the tests compare sent texts and quotes with them.
        writeFile(u"Draft/One.md"_qs, "The river ran past the mill. The wheel turned slowly.");
        writeFile(u"Draft/Two.md"_qs, "The stone bridge held.");
        one = document(u"One"_qs, u"Draft/One.md"_qs);
        two = document(u"Two"_qs, u"Draft/Two.md"_qs);
        open({folder(u"Draft"_qs, {one, two})});
    }

    void answer(const QString &text, int delayMs = 0)
    {
        server.scenario(u"chat"_qs, 200,
                        QJsonObject{{u"choices"_qs, QJsonArray{QJsonObject{
                                                        {u"message"_qs, QJsonObject{{u"content"_qs, text}}},
                                                        {u"finish_reason"_qs, u"stop"_qs}}}}},
                        delayMs);
    }
    // The system text comes first and the user's last. A body without messages gives an empty
    // string, so a comparison fails with a readable text.
    QString lastUserText()
    {
        const QJsonArray messages = FakeAIServer::bodyOf(server.lastRequest()).value(u"messages").toArray();
        return messages.isEmpty() ? QString() : messages.last().toObject().value(u"content").toString();
    }

    FakeAIServer server;
    std::unique_ptr<AssistantBench> bench;
    std::unique_ptr<ChatHistoryStore> store;
    RewriteSheetState::Clipboard clipboard;
    QString board;
    BinderItem one, two;
};

TEST_F(AssistantPanelsTest, ThreeChatTurnsCarryTheConversationAndTheSelection)
{
    ChatPanelState chat(*model, *bench->service, clipboard);
    chat.setUsesProjectContext(false);
    const QStringList replies{u"First."_qs, u"Second."_qs, u"Third."_qs};
    for (int turn = 0; turn < 3; ++turn) {
        // The project context joins in at the third turn, so the last request shows both the
        // earlier turns and the selected documents.
        if (turn == 2) {
            chat.setUsesProjectContext(true);
            model->setEditorSelection({one.id, two.id});
        }
        answer(replies[turn]);
        // The spaces and the newline are there to be trimmed; the third question is stored as
        // "Question 3?".
        chat.setInput(u"  Question %1?\n"_qs.arg(turn + 1));
        chat.send();
        // send() returns with the turn still open; the reply comes in while waitUntil() runs.
        EXPECT_TRUE(chat.isWorking());
        waitUntil([&] { return !chat.isWorking(); }, 10000);
    }
    const QList<AIChatMessage> &messages = chat.conversation().messages();
    // Three turns of two messages each, so 4 and 5 are the last question and its reply.
    ASSERT_EQ(messages.size(), 6);
    EXPECT_EQ(messages[4].text, u"Question 3?"_qs);
    EXPECT_EQ(messages[5].text, u"Third."_qs);
    const QString user = lastUserText();
    EXPECT_TRUE(user.startsWith(u"The writer's selected documents"_qs)) << user.toStdString();
    // The earlier turns travel inside the one user message, as a transcript that ends with the
    // newest question.
    EXPECT_TRUE(user.endsWith(u"User: Question 1?\n\nAssistant: First.\n\nUser: Question 2?\n\nAssistant: Second."
                              u"\n\nUser: Question 3?"_qs))
        << user.toStdString();
    EXPECT_EQ(chat.status(), u"Answered using: One, Two"_qs);
    const QJsonArray sent = FakeAIServer::bodyOf(server.lastRequest()).value(u"messages").toArray();
    EXPECT_EQ(sent.first().toObject().value(u"content").toString(), ChatPrompt::systemText());

    // A reply goes to the editor of the selected document, or as a suggestion.
    chat.insertAsSuggestion(messages[5]);
    EXPECT_EQ(chat.status(), u"Inserted as a suggestion \u2014 review it in the inspector."_qs);
    // With nothing selected there is no editor to insert into, so the reply stays out and the
    // status says why.
    model->setEditorSelection({});
    chat.insertReply(u"x"_qs);
    EXPECT_EQ(chat.status(), u"Select a document first \u2014 there's no cursor to insert at."_qs);
}

TEST_F(AssistantPanelsTest, CancelEndsTheTurnAndNothingIsAnswered)
{
    ChatPanelState chat(*model, *bench->service, clipboard);
    chat.setUsesProjectContext(false);
    answer(u"Too late."_qs, 3000);
    chat.setInput(u"Slow?"_qs);
    chat.send();
    // Cancelling makes sense only once the server has the request; the reply is held back for 3
    // seconds, so the turn is still open at this point.
    waitUntil([&] { return server.requests().size() == 1; }, 5000);
    chat.cancel();
    EXPECT_FALSE(chat.isWorking());
    spin(300);
    // The question stays in the conversation after a cancel; there is just no assistant message
    // after it.
    ASSERT_EQ(chat.conversation().messages().size(), 1);
    EXPECT_EQ(chat.conversation().messages()[0].role, AIChatMessage::Role::user);

    // The panel's job too: cancelled, then nothing arrives.
    AssistantPanelState panel(AssistantJob::abstract, *model, *bench->service, clipboard);
    panel.run();
    // The count goes on from the chat's cancelled request, so the panel's own request is the
    // second.
    waitUntil([&] { return server.requests().size() == 2; }, 5000);
    panel.cancel();
    spin(300);
    EXPECT_FALSE(panel.isWorking());
    EXPECT_TRUE(panel.reply().isEmpty());
}

TEST_F(AssistantPanelsTest, TheServerMenuIsOfferedOnlyWhileARemoteServerIsEnabled)
{
    ChatPanelState chat(*model, *bench->service, clipboard);
    chat.setUsesProjectContext(false);
    // No server, or only a switched-off one: nothing to pick.
    EXPECT_FALSE(chat.offersServers());
    EXPECT_FALSE(chat.canPickServer());
    // The last value is the enabled flag, so this server is known but switched off.
    MCPRemoteServer notes{QUuid::createUuid(), u"Notes"_qs, u"http://127.0.0.1:9/mcp"_qs, false};
    MCPRemoteServers::saveAll(bench->prefs, {notes});
    EXPECT_FALSE(chat.offersServers());

    // Switching it on in the settings offers the menu at once.
    int changes = 0;
    // The context object of the connection. It is declared after the counter, so it is destroyed
    // first and takes the connection with it before the counter goes.
    QObject watcher;
    QObject::connect(&chat, &ChatPanelState::changed, &watcher, [&] { ++changes; });
    notes.enabled = true;
    MCPRemoteServers::saveAll(bench->prefs, {notes});
    // Checked without waiting, so the signal has to come while the servers are being saved. More
    // than one is allowed.
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(chat.offersServers());
    EXPECT_TRUE(chat.canPickServer());

    // Shown but not for picking while a turn runs.
    answer(u"Later."_qs, 600);
    chat.setInput(u"Anything?"_qs);
    chat.send();
    ASSERT_TRUE(chat.isWorking());
    // The two answers part here: the menu stays visible because a server is enabled, but the
    // choice is locked until the turn ends.
    EXPECT_TRUE(chat.offersServers());
    EXPECT_FALSE(chat.canPickServer());
    ASSERT_TRUE(waitUntil([&] { return !chat.isWorking(); }, 10000));
    EXPECT_TRUE(chat.canPickServer());

    MCPRemoteServers::saveAll(bench->prefs, {});
    EXPECT_FALSE(chat.offersServers());
}

TEST_F(AssistantPanelsTest, AskSynopsisAndCritiqueIntoComments)
{
    AssistantPanelState ask(AssistantJob::ask, *model, *bench->service, clipboard);
    // A question is needed before this job can run.
    EXPECT_FALSE(ask.canRun());
    ask.setQuestion(u"What turned?"_qs);
    answer(u"The **wheel**."_qs);
    ask.submitQuestion();
    waitUntil([&] { return !ask.isWorking(); }, 10000);
    EXPECT_EQ(ask.reply(), u"The **wheel**."_qs);
    // No document has been selected yet, and the question goes out with the whole manuscript,
    // beginning with the first document's heading.
    EXPECT_TRUE(lastUserText().startsWith(u"Question: What turned?\n\nManuscript:\n\n## One"_qs)) << lastUserText().toStdString();

    // From here on the jobs work on this one document: the synopsis sends its text, and the
    // critique puts its comments into it.
    model->setEditorSelection({one.id});
    AssistantPanelState synopsis(AssistantJob::synopsis, *model, *bench->service, clipboard);
    answer(u"  A mill on a river.  "_qs);
    synopsis.run();
    waitUntil([&] { return !synopsis.isWorking(); }, 10000);
    // A single document goes out bare, without the heading seen in the question above.
    EXPECT_EQ(lastUserText(), u"The river ran past the mill. The wheel turned slowly."_qs);
    ASSERT_EQ(synopsis.synopsisTarget(), one.id);
    synopsis.useAsSynopsis();
    EXPECT_EQ(model->itemWithID(one.id)->synopsis, u"A mill on a river."_qs);
    // A synopsis belongs to one document. With the whole manuscript as the source there is none to
    // give it to, so the target is empty until the switch goes back.
    synopsis.setUsesWholeManuscript(true);
    EXPECT_FALSE(synopsis.synopsisTarget());
    synopsis.setUsesWholeManuscript(false);

    AssistantPanelState critique(AssistantJob::critique, *model, *bench->service, clipboard);
    // Two points quote the document, one in curly and one in straight quotes; the third quotes
    // words it doesn't have and is dropped, which leaves 2 comments.
    answer(QString::fromUtf8("1. \u201cThe wheel turned slowly\u201d \u2014 How slowly?\n"
                             "2. \"The river ran past the mill\" \u2014 Which river?\n"
                             "3. \"A bridge\" \u2014 Not in the text."));
    critique.run();
    waitUntil([&] { return !critique.isWorking(); }, 10000);
    critique.addAsComments();
    EXPECT_EQ(critique.status(), u"Added 2 comments \u2014 see the inspector."_qs);
    EXPECT_FALSE(critique.isError());
    // The comments live in the document's text, so they are read back from there and come in the
    // order of the text: the river before the wheel, the reverse of the reply. The author is the
    // name stored in SetUp(), and the provider is named at the end of each body.
    const QList<InlineComment> comments = InlineComments::parse(model->documentText(one.id));
    ASSERT_EQ(comments.size(), 2);
    EXPECT_EQ(comments[0].author, u"Ada"_qs);
    EXPECT_EQ(comments[0].body, u"Which river?\n\n\u2014 OpenAI API"_qs);
    EXPECT_EQ(comments[1].body, u"How slowly?\n\n\u2014 OpenAI API"_qs);

    // Replaces the reply with a point that can't be anchored; with nothing to add, the status
    // becomes an error instead of "Added 0 comments".
    critique.setReply(u"- \"nothing here\" \u2014 x"_qs);
    critique.addAsComments();
    EXPECT_EQ(critique.status(), u"None of the points quoted the document closely enough to anchor."_qs);
    EXPECT_TRUE(critique.isError());
}

TEST_F(AssistantPanelsTest, TheClaudeAppGetsThePromptAndTheAnswerIsPastedBack)
{
    // Replaces the OpenAI choice made in SetUp(). With this provider run() hands the text to the
    // app and sends no request, so the reply stays as it was.
    AIProviders::makeCurrent(bench->prefs, AIProvider::claudeApp);
    model->setEditorSelection({two.id});
    AssistantPanelState panel(AssistantJob::critique, *model, *bench->service, clipboard);
    panel.setReply(u"Earlier."_qs);
    EXPECT_EQ(panel.runTitle(), u"Send to Claude"_qs);
    panel.run();
    // Not installed: the user text alone is on the clipboard.
    ASSERT_TRUE(waitUntil([&] { return panel.isError(); }, 15000));
    EXPECT_TRUE(panel.status()->endsWith(u" The text is on your clipboard instead."_qs));
    // The panel puts the document's text on its own clipboard here, without the instructions that
    // go with it in the hand-off.
    EXPECT_EQ(board, u"The stone bridge held."_qs);

    bench->desktop->handled = true;
    // The second run has to clear the first one's error as well, since the wait below ends once
    // the error is gone.
    panel.run();
    ASSERT_TRUE(waitUntil([&] { return !panel.isError(); }, 15000));
    EXPECT_TRUE(panel.status()->startsWith(u"Opened in Claude with the prompt filled in"_qs));
    // The hand-off text is the instructions, a rule and then the document; the end is compared, so
    // the wording of the instructions may change.
    EXPECT_TRUE(bench->desktop->clipboard.endsWith(u"\n\n---\n\nThe stone bridge held."_qs));
    EXPECT_EQ(panel.reply(), u"Earlier."_qs); // kept until a paste replaces it
    EXPECT_TRUE(server.requests().isEmpty());

    // Spaces and newlines alone count as an empty clipboard.
    board = u" \n "_qs;
    panel.pasteReply();
    EXPECT_EQ(panel.status(), u"The clipboard is empty \u2014 copy Claude's answer first."_qs);
    board = u"\n- \"The stone bridge held\" \u2014 How?\n"_qs;
    panel.pasteReply();
    // The newlines around the pasted text are gone, and the points in it can be turned into
    // comments like those of a reply from a server.
    EXPECT_EQ(panel.reply(), u"- \"The stone bridge held\" \u2014 How?"_qs);
    panel.addAsComments();
    EXPECT_EQ(panel.status(), u"Added 1 comment \u2014 see the inspector."_qs);
}

} // namespace
