// The rewrite sheet in the real program, against the loopback stand-in of a
// local model server: the writer selects a line, asks for a rewrite with
// the Review menu's key, sends the instruction with Return, and applies the
// rewrite from the keyboard; the passage in the file is the rewrite.

#include "tests/app/model/assist/support/FakeAIServer.h"
#include "tests/app/shell/support/EndToEndFixture.h"

#include <QJsonArray>
#include <QPoint>
#include <algorithm>

namespace velto::testing {
namespace {

constexpr int rewritePatience = 60000;

class RewriteEndToEndTest : public EndToEndFixture {};

TEST_F(RewriteEndToEndTest, ASelectedLineIsRewrittenThroughTheLocalServerAndReplaced)
{
    FakeAIServer server;
    if (!server.start())
        GTEST_SKIP() << server.failure().toStdString();
    ASSERT_TRUE(server.scenario(
        u"chat"_qs, 200,
        QJsonObject{{u"choices"_qs, QJsonArray{QJsonObject{{u"message"_qs, QJsonObject{{u"content"_qs, u"# Landfall"_qs}}},
                                                            {u"finish_reason"_qs, u"stop"_qs}}}}}));
    // The assistant switched on and pointed at the stand-in; Return applies
    // the rewrite as a replacement.
    const QString preferences = session.home() + u"/XDG_CONFIG_HOME/Velto/Writer/preferences.json"_qs;
    QDir().mkpath(QFileInfo(preferences).path());
    QFile file(preferences);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{u"writingPresetAsked"_qs, true},
                                         {u"aiEnabled"_qs, true},
                                         {u"aiProvider"_qs, u"local"_qs},
                                         {u"aiLocalEndpoint"_qs, server.url().toString()},
                                         {u"assistantSuggestsByDefault"_qs, false}})
                   .toJson());
    file.close();

    const std::optional<QString> window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    ASSERT_TRUE(session.clickAt(*window, QPoint(700, 440)));
    ASSERT_TRUE(session.pressKeys(*window, {u"ctrl+Home"_qs, u"shift+End"_qs}));
    const std::optional<QSize> before = session.windowSize(*window);
    ASSERT_TRUE(session.pressKeys(*window, u"alt+shift+r"_qs));
    // The sheet takes the keyboard in its instruction field: Return sends.
    session.waitForQuiet();
    // The rewrite comes beside the text, in the assistant's panel: the
    // right-hand column was hidden, so the window widens by the column
    // (340) as far as the 1600-wide screen lets it, and no further.
    ASSERT_TRUE(before);
    EXPECT_EQ(session.windowSize(*window), QSize(std::min(1600, before->width() + 340), before->height()))
        << "the assistant's column should widen the window by its width";
    ASSERT_TRUE(session.pressKeys(*window, u"Return"_qs));
    QJsonObject sent;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QJsonArray requests = server.requests();
            if (requests.isEmpty())
                return false;
            sent = requests.last().toObject();
            return true;
        },
        rewritePatience));
    const QJsonArray messages = FakeAIServer::bodyOf(sent).value(u"messages").toArray();
    EXPECT_EQ(messages.at(1).toObject().value(u"content").toString(), u"# Arrival"_qs);
    EXPECT_TRUE(messages.at(0).toObject().value(u"content").toString().contains(
        u"Task: rewrite the passage the user gives you. Tighten it without changing the meaning."_qs));
    // From the instruction to the next control, then Return: the default
    // button (Replace) applies the rewrite.
    session.waitForQuiet();
    ASSERT_TRUE(session.pressKeys(*window, {u"Tab"_qs, u"Return"_qs}));
    EXPECT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), u"# Landfall\n"_qs, rewritePatience))
        << ProjectFiles::document(project, firstChapterID()).toStdString();
    EXPECT_FALSE(ProjectFiles::document(project, firstChapterID()).contains("# Arrival"));
    EXPECT_EQ(session.terminateProgram(), 0);
}

} // namespace
} // namespace velto::testing
