// The rewrite sheet's rules without its widgets: sending a passage to the
// local stand-in, the Claude app's hand-off and paste back, saving an
// instruction, and applying the rewrite only where the passage still is.

#include "tests/QStringPrinting.h"
#include "support/AssistantTestSupport.h"

#include "app/model/assist/RewriteSheetState.h"
#include "app/model/prompts/RewritePrompts.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// Held through a shared_ptr that the session's lambdas copy, so the test and the sheet look at the
// same record, and flipping passageThere in mid-test changes what the next callback answers.
struct Callbacks {
    QStringList replaced;
    QStringList suggested;
    int cancelled = 0;
    bool passageThere = true;
};

RewriteSession sessionFor(const QString &original, const std::shared_ptr<Callbacks> &calls)
{
    RewriteSession session;
    session.id = QUuid::createUuid();
    session.original = original;
    session.onReplace = [calls](const QString &text) {
        // The refusal comes before the append, so replaced lists accepted text alone. onSuggest
        // records first and answers afterwards, so suggested would also hold text that was
        // refused.
        if (!calls->passageThere)
            return false;
        calls->replaced.append(text);
        return true;
    };
    session.onSuggest = [calls](const QString &text) {
        calls->suggested.append(text);
        return calls->passageThere;
    };
    session.onCancel = [calls] { ++calls->cancelled; };
    return session;
}

class RewriteSheetStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip leaves bench and state null; GoogleTest then passes over the test body, which
        // would dereference them.
        if (!server.start())
            GTEST_SKIP() << server.failure().toStdString();
        bench = std::make_unique<AssistantBench>(&server);
        AIProviders::makeCurrent(bench->prefs, AIProvider::local);
        bench->prefs.set(Prefs::aiLocalEndpoint, server.url().toString());
        // Both lambdas work on board through the fixture, so a test plays the user's copying by
        // assigning to board between two calls.
        clipboard.text = [this] { return board; };
        clipboard.setText = [this](const QString &text) { board = text; };
        state = std::make_unique<RewriteSheetState>(sessionFor(u"one  two\nthree"_qs, calls), *bench->service, clipboard);
    }

    FakeAIServer server;
    std::unique_ptr<AssistantBench> bench;
    std::shared_ptr<Callbacks> calls = std::make_shared<Callbacks>();
    QString board;
    RewriteSheetState::Clipboard clipboard;
    // Declared last and so destroyed first, while the service and the server it was built on are
    // still alive.
    std::unique_ptr<RewriteSheetState> state;
};

TEST_F(RewriteSheetStateTest, APassageIsSentAndItsRewriteComparedWithIt)
{
    EXPECT_EQ(state->instruction(), u"Tighten it without changing the meaning."_qs);
    EXPECT_EQ(state->sendsLine(), u"2 words · sends the selected text"_qs);
    EXPECT_EQ(state->runTitle(), u"Rewrite"_qs);
    EXPECT_FALSE(state->canApply());
    server.scenario(u"chat"_qs, 200, QJsonObject{{u"choices"_qs, QJsonArray{QJsonObject{
                                                    {u"message"_qs, QJsonObject{{u"content"_qs, u"one two three"_qs}}}}}}});
    // Replaces the default instruction checked above; the request body below must carry this text
    // after "Task:".
    state->setInstruction(u"Fix the spacing."_qs);
    state->run();
    // run() returns before the answer is in, and canRun() is false meanwhile, which bars a second
    // send.
    EXPECT_TRUE(state->isWorking());
    EXPECT_FALSE(state->canRun());
    // Waits for the diff as well as the answer, since the segments read below have a readiness of
    // their own.
    ASSERT_TRUE(waitUntil([&] { return !state->isWorking() && state->segmentsReady(); }, 15000));
    EXPECT_EQ(state->suggestion(), u"one two three"_qs);
    const QJsonObject body = FakeAIServer::bodyOf(server.lastRequest());
    const QJsonArray messages = body.value(u"messages").toArray();
    EXPECT_TRUE(messages.at(0).toObject().value(u"content").toString().contains(
        u"Task: rewrite the passage the user gives you. Fix the spacing.\nReturn ONLY the rewritten passage"_qs));
    EXPECT_EQ(messages.at(1).toObject().value(u"content").toString(), u"one  two\nthree"_qs);
    // Unchanged segments go into both strings, so leaving out the added ones must give back the
    // passage and leaving out the removed ones the rewrite. The double space and the line break in
    // the passage would show any whitespace the diff lost.
    QString before;
    QString after;
    for (const AISentenceDiff::Segment &segment : state->segments()) {
        if (segment.kind != AISentenceDiff::SegmentKind::added)
            before += segment.text;
        if (segment.kind != AISentenceDiff::SegmentKind::removed)
            after += segment.text;
    }
    EXPECT_EQ(before, u"one  two\nthree"_qs);
    EXPECT_EQ(after, u"one two three"_qs);
    EXPECT_TRUE(state->canApply());

    EXPECT_TRUE(state->suggest());
    EXPECT_EQ(calls->suggested, QStringList{u"one two three"_qs});
}

TEST_F(RewriteSheetStateTest, AFailureLeavesTheSheetUsableAndAPassageThatMovedIsNotGuessedAt)
{
    server.scenario(u"chat"_qs, 500, u"server down"_qs);
    state->run();
    ASSERT_TRUE(waitUntil([&] { return !state->isWorking(); }, 15000));
    EXPECT_EQ(state->error(), u"The model replied with an error (500). server down"_qs);
    EXPECT_TRUE(state->suggestion().isEmpty());
    // With no suggestion to apply, replace() fails even though passageThere is still true.
    EXPECT_FALSE(state->replace());

    // Editing by hand supplies a suggestion without a successful run, so the failed request does
    // not block the rest of the test.
    state->setEditingSuggestion(true);
    state->setSuggestion(u"Edited by hand."_qs);
    calls->passageThere = false;
    EXPECT_FALSE(state->replace());
    EXPECT_EQ(state->error(), RewriteSheetState::passageGoneText());
    // The refused replace kept the edited text: once the passage is back, the same call succeeds
    // with no new run and no retyping, and replaced holds one entry.
    calls->passageThere = true;
    EXPECT_TRUE(state->replace());
    EXPECT_EQ(calls->replaced, QStringList{u"Edited by hand."_qs});
}

TEST_F(RewriteSheetStateTest, TheClaudeAppGetsThePromptAndTheRewriteIsPastedBack)
{
    // The provider changes after the state was built, and the title still follows it, so the state
    // must not settle on a provider at construction.
    AIProviders::makeCurrent(bench->prefs, AIProvider::claudeApp);
    EXPECT_EQ(state->runTitle(), u"Send to Claude"_qs);
    state->run();
    ASSERT_TRUE(waitUntil([&] { return state->error().has_value(); }, 15000));
    EXPECT_EQ(*state->error(), u"Claude doesn't seem to be installed on this computer. Install it, or choose another "
                               "provider in Edit ▸ Preferences… ▸ Assistant. The passage is on your clipboard instead."_qs);
    // Two clipboards are in play. The sheet's own gets the bare passage that the message promises,
    // while the desktop's gets the whole prompt with the passage after the "---" line.
    EXPECT_EQ(board, u"one  two\nthree"_qs);
    EXPECT_TRUE(bench->desktop->clipboard.startsWith(u"You are assisting a working scholar"_qs));
    EXPECT_TRUE(bench->desktop->clipboard.endsWith(u"\n\n---\n\none  two\nthree"_qs));

    bench->desktop->handled = true;
    state->run();
    // The error of the first run is still set when the second starts, so the wait asks for a
    // notice and for that error to be gone.
    ASSERT_TRUE(waitUntil([&] { return state->notice().has_value() && !state->error(); }, 15000));
    EXPECT_EQ(*state->notice(), u"Opened in Claude with the prompt filled in. Press Return there, copy the rewrite, then "
                                "Paste Rewrite."_qs);

    board.clear();
    state->pasteRewrite();
    EXPECT_EQ(state->error(), u"The clipboard is empty — copy Claude's rewrite first."_qs);
    // The line breaks around the passage are ignored in the comparison; otherwise this paste would
    // pass for a rewrite. The suggestion stays empty after the refusal.
    board = u"\n\none  two\nthree\n\n"_qs;
    state->pasteRewrite();
    EXPECT_EQ(state->error(), u"That's the passage you sent, not a rewrite of it."_qs);
    EXPECT_TRUE(state->suggestion().isEmpty());
    // An accepted paste is trimmed at both ends and clears the earlier error.
    board = u"  One, two, three.  "_qs;
    state->pasteRewrite();
    EXPECT_FALSE(state->error());
    EXPECT_EQ(state->notice(), u"Pasted — check the diff, then Replace."_qs);
    EXPECT_EQ(state->suggestion(), u"One, two, three."_qs);
}

TEST_F(RewriteSheetStateTest, InstructionsAreSavedOnceAndChosenPromptsSendAtOnce)
{
    EXPECT_FALSE(state->canSaveInstruction()); // a built-in prompt
    // Differs from a prompt already in the list by case and outer blanks alone, which is not
    // enough to make it a new one.
    state->setInstruction(u"  fix GRAMMAR and punctuation only. "_qs);
    EXPECT_FALSE(state->canSaveInstruction());
    state->setInstruction(u"Say it in plain words."_qs);
    EXPECT_TRUE(state->canSaveInstruction());
    state->saveInstruction();
    // The text just saved now counts as known, so a second save cannot add it twice.
    EXPECT_FALSE(state->canSaveInstruction());
    EXPECT_EQ(state->prompts().last(), u"Say it in plain words."_qs);
    state->setInstruction(QString());
    EXPECT_FALSE(state->canRun());
    // Choosing a prompt sets the instruction and starts the run itself, with no call to run(). The
    // cancel that follows must reach onCancel once, even with a request under way.
    state->choosePrompt(u"Make it clearer and less abstract."_qs);
    EXPECT_EQ(state->instruction(), u"Make it clearer and less abstract."_qs);
    EXPECT_TRUE(state->isWorking());
    state->cancel();
    EXPECT_EQ(calls->cancelled, 1);
    EXPECT_EQ(RewriteSheetState::wordCount(u"one  two\nthree"_qs), 2);
}

} // namespace
