// The real program under a private X server: what the writer types is on
// disk within about a second however steadily they type, so a crash (a kill
// mid-burst) loses only the last moment and the next opening brings the
// journalled rest back where it was typed; a logout right after the last key
// leaves every word in the file; and the writer's Undo takes back the
// writer's own typing, never a comment an assistant added meanwhile.

#include "tests/app/shell/support/EndToEndFixture.h"
#include "tests/app/support/WorkDeadline.h"

#include "app/model/storage/TypingJournal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <algorithm>
#include <QJsonDocument>
#include <QJsonObject>

namespace velto::testing {
namespace {

// Where the writer clicks, in the coordinates of the window as it first opens:
// the editor alone, and the two panes of a split editor.
const QPoint editorPlace(700, 440);
const QPoint leftPane(470, 440);
const QPoint rightPane(960, 440);

// The pane the writer types in.
enum class Pane { alone, left, right };

std::string paneName(Pane pane)
{
    return pane == Pane::alone ? "one pane" : pane == Pane::left ? "left of split panes" : "right of split panes";
}

class TypingSurvivesEndToEndTest : public EndToEndFixture {
protected:
    QString text() const { return QString::fromUtf8(ProjectFiles::document(project, firstChapterID())); }
    // Where the program keeps the typing it has not saved yet.
    QString journals() const { return session.home() + QStringLiteral("/XDG_STATE_HOME/Velto/Typing"); }
    // Arrival's text as the next opening would take it from the journal,
    // or nothing when there is no whole journal of it.
    std::optional<QString> journalledText() const
    {
        for (const auto &[id, fileName] : ProjectFiles::documentFiles(project)) {
            if (id != firstChapterID())
                continue;
            const std::optional<TypingJournal::Contents> journal =
                TypingJournal::read(journals(), project + u'/' + fileName);
            return journal ? std::optional<QString>(journal->text) : std::nullopt;
        }
        return std::nullopt;
    }

    // Opens a fresh copy of the sample (nothing an earlier round left meets
    // it) with the editor on Arrival taking the keys: alone, or one pane of
    // a split editor.
    std::optional<QString> openFreshCopy(Pane pane)
    {
        project = temp.filePath(QStringLiteral("copy%1/Sample.velto").arg(++m_copies));
        if (!QDir().mkpath(QFileInfo(project).path()) || !copySampleProject(project))
            return std::nullopt;
        const std::optional<QString> window = openSample();
        if (!window || !session.clickAt(*window, editorPlace))
            return std::nullopt;
        if (pane == Pane::alone)
            return window;
        const QString preferences = session.home() + QStringLiteral("/XDG_CONFIG_HOME/Velto/Writer/preferences.json");
        const QRegularExpression splitOnArrival(QStringLiteral("splitDoc\\W+") + firstChapterID());
        if (!session.pressKeys(*window, QStringLiteral("ctrl+alt+backslash"))
            || !waitUntil([&] { return splitOnArrival.match(QString::fromUtf8(ProjectFiles::read(preferences))).hasMatch(); },
                          60000)
            || !session.clickAt(*window, pane == Pane::left ? leftPane : rightPane))
            return std::nullopt;
        return window;
    }

    // One key at a time into whatever has the keyboard, as steady typing.
    bool key(QChar character) const
    {
        return session
            .run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"),
                                             QStringLiteral("--"), QString(character)})
            .has_value();
    }

private:
    int m_copies = 0;
};

TEST_F(TypingSurvivesEndToEndTest, AKillMidBurstLosesOnlyTheLastMomentOfSteadyTyping)
{
    const std::optional<QString> window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    ASSERT_TRUE(session.clickAt(*window, editorPlace));
    ASSERT_TRUE(session.pressKeys(*window, QStringLiteral("ctrl+End")));
    ASSERT_TRUE(session.waitForQuiet());
    const QString before = text();
    ASSERT_FALSE(before.isEmpty());

    // Keys without a pause (each about 30 ms after the last), and the
    // program killed three seconds in: before the autosave that waits for
    // a pause or four seconds of typing.
    const QString burst = QStringLiteral(
        "The keeper climbed the stair at dusk and lit the lamp while gulls wheeled over the black water below the "
        "rocks of the point");
    constexpr qint64 killAtMs = 3000;
    // The last moment: the journal's half second and a margin, and the
    // time the program or its X server was kept from a processor
    // meanwhile (keys it could not yet read).
    qint64 allowedLossMs = 1500;
    WorkDeadline heldBack(0);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> sentAt;
    for (const QChar character : burst) {
        if (clock.elapsed() >= killAtMs)
            break;
        ASSERT_TRUE(key(character));
        sentAt.append(clock.elapsed());
        heldBack.sample();
        QThread::msleep(20);
    }
    heldBack.sample();
    allowedLossMs += heldBack.heldMs();
    session.program().kill();
    ASSERT_TRUE(session.program().waitForFinished(10000));
    const qint64 killedAt = clock.elapsed();
    const qsizetype sent = sentAt.size();
    const qsizetype sentLongBefore =
        std::count_if(sentAt.cbegin(), sentAt.cend(), [&](qint64 at) { return at <= killedAt - allowedLossMs; });
    ASSERT_GT(sentLongBefore, 10) << "the keys came too slowly to tell";

    // The next opening of the project brings back what was typed.
    ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {project}));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Sample$")));
    const auto survived = [&]() -> qsizetype {
        const QString now = text();
        if (!now.startsWith(before))
            return -1;
        const QString typed = now.mid(before.size());
        return burst.startsWith(typed) ? typed.size() : -1;
    };
    EXPECT_TRUE(waitUntil([&] { return survived() >= sentLongBefore; }, 30000))
        << survived() << " of " << sent << " characters typed survived (" << sentLongBefore
        << " were typed over " << allowedLossMs << " ms before the kill); the document reads:\n"
        << text().toStdString();
    std::cout << "Survived the kill: " << survived() << " of " << sent << " characters typed" << std::endl;
    EXPECT_EQ(session.terminateProgram(), 0);
    EXPECT_LE(survived(), sent);
}

// A logout (SIGTERM) right after the last key typed at the document's end,
// in one pane or in two, at once or a moment later: the program ends with
// every word in the file, and leaves no typing to bring back.
TEST_F(TypingSurvivesEndToEndTest, WordsTypedRightBeforeALogoutAreInTheFileAtTheEnd)
{
    const QByteArray original = ProjectFiles::document(project, firstChapterID());
    ASSERT_TRUE(original.endsWith("would be.\n"));
    struct Round {
        Pane pane;
        int pauseMs; // between the last key and the signal
    };
    const Round rounds[] = {{Pane::alone, 0}, {Pane::alone, 3}, {Pane::alone, 30}, {Pane::left, 0},
                            {Pane::left, 3},  {Pane::left, 30}, {Pane::right, 0}, {Pane::right, 30}};
    for (const Round &round : rounds) {
        SCOPED_TRACE(paneName(round.pane) + ", " + std::to_string(round.pauseMs) + " ms");
        const std::optional<QString> window = openFreshCopy(round.pane);
        ASSERT_TRUE(window);
        ASSERT_TRUE(session.pressKeys(*window, QStringLiteral("ctrl+End")));
        ASSERT_TRUE(session.waitForQuiet());
        const QString words = QStringLiteral("The ferry left at noon");
        ASSERT_TRUE(session.typeInto(*window, words));
        if (round.pauseMs > 0)
            QThread::msleep(round.pauseMs);
        ASSERT_EQ(session.terminateProgram(), 0);
        EXPECT_EQ(text(), QString::fromUtf8(original) + words);
        EXPECT_TRUE(QDir(journals()).isEmpty(QDir::Files)) << "typing was left to bring back";
        if (HasFailure())
            return;
    }
}

// Typing at the end of the last line, before the file's final line break,
// and a kill before the save: the next opening brings it back on that line,
// typed in one pane or in either of two.
TEST_F(TypingSurvivesEndToEndTest, TypingAtTheEndOfTheLastLineComesBackThereAfterAKill)
{
    const QString original = text();
    ASSERT_TRUE(original.endsWith(QStringLiteral("would be.\n")));
    const QString words = QStringLiteral(" Zed wrote");
    int checked = 0;
    for (const Pane pane : {Pane::alone, Pane::left, Pane::right}) {
        SCOPED_TRACE(paneName(pane));
        const std::optional<QString> window = openFreshCopy(pane);
        ASSERT_TRUE(window);
        ASSERT_TRUE(session.pressKeys(*window, QStringList{QStringLiteral("ctrl+End"), QStringLiteral("Left")}));
        ASSERT_TRUE(session.waitForQuiet());
        // Only this round's journal counts.
        ASSERT_TRUE(QDir(journals()).removeRecursively());
        ASSERT_TRUE(session.typeInto(*window, words));
        // Journalled whole, not yet saved (the save waits for a second's
        // pause). The journal's file is there a moment before its first
        // record is in it, and its records trail the keys by half a second:
        // a kill at the file's first sight can leave nothing to bring back.
        const QString expected = original.chopped(1) + words + u'\n';
        ASSERT_TRUE(waitUntil([&] { return journalledText() == expected || text().contains(words); }, 30000))
            << "the journal ends:\n" << journalledText().value_or(QStringLiteral("(none)")).right(80).toStdString();
        session.program().kill();
        ASSERT_TRUE(session.program().waitForFinished(10000));
        if (text().contains(words)) {
            std::cout << paneName(pane) << ": the save came before the kill" << std::endl;
            continue;
        }
        ++checked;

        ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {project}));
        ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Sample$")));
        EXPECT_TRUE(waitUntil([&] { return text() == expected; }, 30000)) << "Arrival ends:\n"
                                                                          << text().right(80).toStdString();
        EXPECT_EQ(session.terminateProgram(), 0);
    }
    if (checked == 0)
        GTEST_SKIP() << "every save came before the kill";
}

// velto-mcp, as an assistant's client runs it: one request line in, one
// answer line out.
QString callTool(const DesktopSession &session, const QString &project, const QString &tool,
                 const QJsonObject &arguments)
{
    QProcess process;
    QProcessEnvironment environment = session.environment();
    environment.insert(QStringLiteral("VELTO_MCP_AUTHOR"), QStringLiteral("Claude"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTO_MCP_BINARY), {project});
    if (!process.waitForStarted(10000))
        return QStringLiteral("(not started)");
    const QJsonObject request{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                              {QStringLiteral("id"), 1},
                              {QStringLiteral("method"), QStringLiteral("tools/call")},
                              {QStringLiteral("params"),
                               QJsonObject{{QStringLiteral("name"), tool}, {QStringLiteral("arguments"), arguments}}}};
    process.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    QDeadlineTimer deadline(30000);
    while (!process.canReadLine() && !deadline.hasExpired())
        process.waitForReadyRead(100);
    const QString answer = QString::fromUtf8(process.readLine());
    process.closeWriteChannel();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(5000);
    return answer;
}

TEST_F(TypingSurvivesEndToEndTest, UndoTakesBackTheWritersTypingNotTheAssistantsComment)
{
    // The program says when it takes in a change another program wrote.
    QProcessEnvironment logging;
    logging.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.velto.writer.presenter.info=true"));
    ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {project}, logging));
    const std::optional<QString> window = session.waitForWindow(QStringLiteral("^Sample$"));
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    ASSERT_TRUE(session.clickAt(*window, editorPlace));
    ASSERT_TRUE(session.waitForQuiet());

    const QString commented =
        callTool(session, project, QStringLiteral("add_comment"),
                 {{QStringLiteral("document"), QStringLiteral("Arrival")},
                  {QStringLiteral("quote"), QStringLiteral("letter said it would be")},
                  {QStringLiteral("comment"), QStringLiteral("Which letter?")}});
    ASSERT_TRUE(commented.contains(QStringLiteral("\"isError\":false"))) << commented.toStdString();
    ASSERT_TRUE(waitUntil([&] { return session.programOutput().contains(QStringLiteral("Silent reload of")); }, 30000))
        << "the window never took the comment in";
    ASSERT_TRUE(session.waitForQuiet());

    ASSERT_TRUE(session.pressKeys(*window, QStringLiteral("ctrl+End")));
    ASSERT_TRUE(session.typeInto(*window, QStringLiteral("Zebra crossing")));
    ASSERT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), QStringLiteral("Zebra crossing")));
    ASSERT_TRUE(session.pressKeys(*window, QStringList(6, QStringLiteral("ctrl+z"))));
    EXPECT_TRUE(waitUntil([&] { return !text().contains(QStringLiteral("Zebra")); }, 20000))
        << "Undo left the typing; Arrival reads:\n" << text().toStdString();
    EXPECT_EQ(session.terminateProgram(), 0);
    const QString saved = text();
    EXPECT_FALSE(saved.contains(QStringLiteral("Zebra"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("{==letter said it would be==}"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("Which letter?<<}"))) << saved.toStdString();
}

} // namespace
} // namespace velto::testing
