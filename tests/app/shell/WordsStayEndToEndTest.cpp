// The real program under a private X server, with velto-mcp writing the
// same project as an assistant does, and the writer dragging text and cards
// about: the writer's words change only where the writer changes them.
// Typing at the edge of a passage the assistant marks stays outside its
// marks, and typing inside it stays out of the suggestion.

#include "tests/app/shell/support/EndToEndFixture.h"

#include "VeltoCore/text/review/CriticMarkup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace velto::testing {
namespace {

// Generous: a sanitizer build on a loaded machine.
constexpr int assistantPatience = 60000;

// Where the writer clicks, in the coordinates of the window as it first opens.
namespace place {
const QPoint editor(700, 440);
} // namespace place

// velto-mcp on the project, as an assistant's client runs it: one request
// line in, one answer line out.
class AssistantPeer {
public:
    AssistantPeer(const DesktopSession &session, const QString &project)
    {
        QProcessEnvironment environment = session.environment();
        environment.insert(QStringLiteral("VELTO_MCP_AUTHOR"), QStringLiteral("Claude"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(VELTO_MCP_BINARY), {project});
    }

    ~AssistantPeer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool started() { return m_process.waitForStarted(10000); }

    // Calls a tool; answers its reply's text, or what went wrong.
    QString call(const QString &tool, const QJsonObject &arguments)
    {
        const QJsonObject request{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                  {QStringLiteral("id"), ++m_id},
                                  {QStringLiteral("method"), QStringLiteral("tools/call")},
                                  {QStringLiteral("params"),
                                   QJsonObject{{QStringLiteral("name"), tool}, {QStringLiteral("arguments"), arguments}}}};
        m_process.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
        QDeadlineTimer deadline(30000);
        while (!m_process.canReadLine() && !deadline.hasExpired())
            m_process.waitForReadyRead(100);
        if (!m_process.canReadLine())
            return QStringLiteral("(no answer) ") + QString::fromLocal8Bit(m_process.readAllStandardError());
        return QString::fromUtf8(m_process.readLine());
    }

private:
    QProcess m_process;
    int m_id = 0;
};

class WordsStayEndToEndTest : public EndToEndFixture {
protected:
    void SetUp() override
    {
        EndToEndFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        original = ProjectFiles::documents(project);
    }

    // Tests call it inside ASSERT_NO_FATAL_FAILURE: a window that never
    // showed ends the test there, before any step reaches for it.
    void openTheSample(const QStringList &moreArguments = {})
    {
        window = openSample(moreArguments);
        ASSERT_TRUE(window) << "no window named Sample was mapped";
    }

    // Presses the left button at a point of one window, moves the pointer
    // in steps to a point of another (or the same) window and lets go, as a
    // writer's drag does; answers whether the X tools ran.
    bool drag(const QString &fromWindow, const QPoint &from, const QString &toWindow, const QPoint &to)
    {
        // (Not --sync: while the drag holds the pointer, that would wait.)
        const auto move = [this](const QString &windowId, const QPoint &point) {
            return session
                .run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), windowId,
                                                 QString::number(point.x()), QString::number(point.y())})
                .has_value();
        };
        if (!session.activate(fromWindow) || !session.waitForQuiet() || !move(fromWindow, from))
            return false;
        if (!session.run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")}))
            return false;
        // Past the drag distance first, then on to the target window, a
        // little at a time as a hand moves.
        for (int step = 1; step <= 5; ++step) {
            QThread::msleep(80);
            move(fromWindow, from + QPoint(6 * step, 4 * step));
        }
        for (int step = 1; step <= 8; ++step) {
            QThread::msleep(80);
            move(toWindow, to + QPoint((8 - step) * 12, 0));
        }
        QThread::msleep(300);
        const bool released = session.run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")}).has_value();
        session.waitForQuiet();
        return released;
    }

    // The width of a window as the window manager has it now.
    int windowWidth(const QString &windowId) const
    {
        const QString geometry =
            session.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId})
                .value_or(QString());
        static const QRegularExpression width(QStringLiteral("WIDTH=(\\d+)"));
        return width.match(geometry).captured(1).toInt();
    }

    // Gives a window a place and a size on the screen.
    bool place(const QString &windowId, const QRect &frame)
    {
        const bool placed = session
                                .run(QStringLiteral("xdotool"),
                                     {QStringLiteral("windowsize"), windowId, QString::number(frame.width()),
                                      QString::number(frame.height()), QStringLiteral("windowmove"), windowId,
                                      QString::number(frame.x()), QString::number(frame.y())})
                                .has_value();
        session.waitForQuiet();
        return placed;
    }

    // The manifest's item with that identifier, as the program left it.
    QJsonObject manifestItem(const QString &id) const
    {
        std::function<QJsonObject(const QJsonArray &)> find = [&](const QJsonArray &items) {
            for (const QJsonValue &value : items) {
                const QJsonObject item = value.toObject();
                if (item.value(QStringLiteral("id")).toString() == id)
                    return item;
                if (const QJsonObject inside = find(item.value(QStringLiteral("children")).toArray()); !inside.isEmpty())
                    return inside;
            }
            return QJsonObject();
        };
        return find(QJsonDocument::fromJson(ProjectFiles::read(project + QStringLiteral("/velto.json")))
                        .object()
                        .value(QStringLiteral("items"))
                        .toArray());
    }

    QMap<QString, QByteArray> original;

    bool press(const QStringList &keys) { return session.pressKeys(*window, keys); }
    bool type(const QString &text) { return session.typeInto(*window, text); }
    QString text(const QString &id) const { return QString::fromUtf8(ProjectFiles::document(project, id)); }

    // Types into and presses keys on whatever has the keyboard now (a
    // popup that no window manager activates).
    bool typeHere(const QString &text) const
    {
        return session
            .run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("25"),
                                             QStringLiteral("--"), text})
            .has_value();
    }
    bool pressHere(const QString &keys) const
    {
        return session.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys})
            .has_value();
    }

    // Key names that press `key` `count` times.
    static QStringList repeated(const QString &key, int count)
    {
        QStringList keys;
        for (int i = 0; i < count; ++i)
            keys << key;
        return keys;
    }

    std::optional<QString> window;
};

TEST_F(WordsStayEndToEndTest, TypingBesideAPassageTheAssistantMarksStaysOutsideTheMarks)
{
    ASSERT_NO_FATAL_FAILURE(openTheSample());
    AssistantPeer assistant(session, project);
    ASSERT_TRUE(assistant.started());

    // Between "box of seed" and " packets": the paragraph's fifteenth word
    // ends there. The writer types part of the words, the assistant
    // suggests deleting the passage that follows before they are saved, and
    // the writer goes on.
    ASSERT_TRUE(session.clickAt(*window, place::editor));
    ASSERT_TRUE(press(QStringList{QStringLiteral("ctrl+Home"), QStringLiteral("Down"), QStringLiteral("Down")}
                      + repeated(QStringLiteral("ctrl+Right"), 15) + QStringList{QStringLiteral("Left")}));
    ASSERT_TRUE(type(QStringLiteral(" and a sack")));
    const QString suggested = assistant.call(
        QStringLiteral("suggest_edit"),
        {{QStringLiteral("document"), QStringLiteral("Arrival")},
         {QStringLiteral("find"), QStringLiteral("packets she had not meant to bring")},
         {QStringLiteral("replace"), QString()}});
    ASSERT_TRUE(suggested.contains(QStringLiteral("\"isError\":false"))) << suggested.toStdString();
    ASSERT_TRUE(type(QStringLiteral(" of bulbs")));
    const QString deletion =
        QStringLiteral("box of seed and a sack of bulbs {--packets she had not meant to bring--}{>>@Claude<<}.");
    EXPECT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), deletion, assistantPatience))
        << "the typed words are not before the suggested deletion; Arrival reads:\n"
        << text(firstChapterID()).toStdString();

    // Before a passage the assistant comments on, at the end of the text.
    // (The text ends in a line feed: the last line is empty.)
    ASSERT_TRUE(press(QStringList{QStringLiteral("ctrl+End"), QStringLiteral("Left"), QStringLiteral("Left")}
                      + repeated(QStringLiteral("ctrl+Left"), 5) + QStringList{QStringLiteral("Left")}));
    ASSERT_TRUE(type(QStringLiteral(" old")));
    const QString commented =
        assistant.call(QStringLiteral("add_comment"), {{QStringLiteral("document"), QStringLiteral("Arrival")},
                                                       {QStringLiteral("quote"), QStringLiteral("letter said it would be")},
                                                       {QStringLiteral("comment"), QStringLiteral("Which letter?")}});
    ASSERT_TRUE(commented.contains(QStringLiteral("\"isError\":false"))) << commented.toStdString();
    ASSERT_TRUE(type(QStringLiteral(" torn")));
    EXPECT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), QStringLiteral("where the old torn {==letter said it would be==}"),
                                          assistantPatience))
        << "the typed words are not before the commented passage; Arrival reads:\n"
        << text(firstChapterID()).toStdString();

    EXPECT_EQ(session.terminateProgram(), 0);
    const QString saved = text(firstChapterID());
    EXPECT_TRUE(saved.contains(deletion)) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("Which letter?<<}."))) << saved.toStdString();
}

// The writer types inside a passage while the assistant suggests deleting
// it: what was typed stays out of the suggestion, so accepting it keeps the
// typed word and rejecting it gives the writer's text.
TEST_F(WordsStayEndToEndTest, TypingInsideAPassageTheAssistantDeletesStaysOutOfTheSuggestion)
{
    ASSERT_NO_FATAL_FAILURE(openTheSample());
    AssistantPeer assistant(session, project);
    ASSERT_TRUE(assistant.started());
    // After "she had not": the paragraph's nineteenth word ends there.
    ASSERT_TRUE(session.clickAt(*window, place::editor));
    ASSERT_TRUE(press(QStringList{QStringLiteral("ctrl+Home"), QStringLiteral("Down"), QStringLiteral("Down")}
                      + repeated(QStringLiteral("ctrl+Right"), 19) + QStringList{QStringLiteral("Left")}));
    // The writer is typing while the assistant writes the file.
    QProcess typing;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), session.display());
    typing.setProcessEnvironment(environment);
    typing.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("120"),
                                              QStringLiteral("--"), QStringLiteral(" ever")});
    ASSERT_TRUE(typing.waitForStarted(10000));
    const QString suggested = assistant.call(
        QStringLiteral("suggest_edit"),
        {{QStringLiteral("document"), QStringLiteral("Arrival")},
         {QStringLiteral("find"), QStringLiteral("packets she had not meant to bring")},
         {QStringLiteral("replace"), QString()}});
    ASSERT_TRUE(typing.waitForFinished(30000));
    ASSERT_TRUE(suggested.contains(QStringLiteral("\"isError\":false"))) << suggested.toStdString();
    const auto settled = [&] {
        const QString saved = text(firstChapterID());
        return saved.contains(QStringLiteral("{--")) && saved.contains(QStringLiteral("ever"))
               && CriticMarkup::reject(saved).contains(QStringLiteral("packets she had not ever meant to bring."));
    };
    EXPECT_TRUE(waitUntil(settled, assistantPatience)) << "Arrival reads:\n" << text(firstChapterID()).toStdString();

    EXPECT_EQ(session.terminateProgram(), 0);
    const QString saved = text(firstChapterID());
    EXPECT_TRUE(CriticMarkup::reject(saved).contains(QStringLiteral("a box of seed packets she had not ever meant to bring.")))
        << saved.toStdString();
    const QString accepted = CriticMarkup::accept(saved);
    EXPECT_TRUE(accepted.contains(QRegularExpression(QStringLiteral("a box of seed\\s+ever\\s*\\.")))) << saved.toStdString();
    EXPECT_FALSE(accepted.contains(QStringLiteral("packets"))) << saved.toStdString();
}

// The writer drags all of a chapter's text from one project window onto
// another window's board, which has no use for it: the drop is refused and
// the chapter keeps its text. Dragged onto the other window's editor, the
// text is copied there and stays here too.
TEST_F(WordsStayEndToEndTest, TextDraggedOntoAnotherWindowStaysInItsDocument)
{
    const QString second = temp.filePath(QStringLiteral("Second.velto"));
    ASSERT_TRUE(copySampleProject(second));
    ASSERT_NO_FATAL_FAILURE(openTheSample({second}));
    const std::optional<QString> other = session.waitForWindow(QStringLiteral("^Second$"));
    ASSERT_TRUE(other) << "no window named Second was mapped";
    ASSERT_TRUE(place(*window, QRect(0, 0, 800, 880)));
    ASSERT_TRUE(place(*other, QRect(800, 0, 800, 880)));
    // The other window shows its board (View > Freeform Board).
    ASSERT_TRUE(session.pressKeys(*other, QStringLiteral("ctrl+4")));
    // All of Arrival selected, then dragged by its first line.
    ASSERT_TRUE(session.clickAt(*window, QPoint(500, 400)) && press({QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(drag(*window, QPoint(420, 208), *other, QPoint(560, 560)));
    // Then onto the other window's editor (View > Editor), at the end of
    // its Arrival: a copy of another document's text, not a move.
    ASSERT_TRUE(session.pressKeys(*other, QStringLiteral("ctrl+1")));
    ASSERT_TRUE(session.clickAt(*other, QPoint(500, 400)) && session.pressKeys(*other, QStringLiteral("ctrl+End")));
    ASSERT_TRUE(session.clickAt(*window, QPoint(500, 400)) && press({QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(drag(*window, QPoint(420, 208), *other, QPoint(500, 700)));

    EXPECT_EQ(session.terminateProgram(), 0);
    EXPECT_EQ(text(firstChapterID()), QString::fromUtf8(original.value(firstChapterID())))
        << "text dragged onto the other window left Arrival";
    const QString copied = QString::fromUtf8(ProjectFiles::document(second, firstChapterID()));
    EXPECT_EQ(copied.count(QStringLiteral("The ferry left Orla")), 2) << copied.toStdString();
    EXPECT_TRUE(ProjectFiles::documents(project) == original);
    const QByteArray board = ProjectFiles::read(second + QStringLiteral("/.velto-board.json"));
    EXPECT_FALSE(board.contains("Orla")) << board.toStdString();
}

// Corkboard + Editor with the inspector: a card dragged onto the
// inspector's notes, synopsis and title types no identifier into any of
// them and renames nothing.
TEST_F(WordsStayEndToEndTest, ACardDraggedOntoTheInspectorsFieldsChangesNoneOfThem)
{
    const QString lettersID = QStringLiteral("4C5D6E7F-8091-42A3-B4C5-D6E7F8091A2B");
    ASSERT_NO_FATAL_FAILURE(openTheSample());
    ASSERT_TRUE(press({QStringLiteral("ctrl+7"), QStringLiteral("ctrl+alt+i")}));
    session.waitForQuiet();
    // The Letters card onto the notes, the synopsis and the title of the
    // inspector (which shows Letters once its card is pressed), then a
    // click in the title and one in the editor: the title field commits
    // when it loses the keyboard. The inspector's fields keep to the
    // window's right edge (showing it widens the window).
    const int inspector = windowWidth(*window) - 170;
    ASSERT_GT(inspector, 900);
    const QPoint letters(315, 458);
    const QPoint title(inspector, 110);
    for (const QPoint &field : {QPoint(inspector, 596), QPoint(inspector, 308), title})
        ASSERT_TRUE(drag(*window, letters, *window, field));
    ASSERT_TRUE(session.clickAt(*window, title - QPoint(40, 0)) && session.clickAt(*window, QPoint(700, 300)));

    EXPECT_EQ(session.terminateProgram(), 0);
    const QJsonObject item = manifestItem(lettersID);
    EXPECT_EQ(item.value(QStringLiteral("title")).toString(), QStringLiteral("Letters"));
    EXPECT_EQ(item.value(QStringLiteral("synopsis")).toString(), QString());
    EXPECT_EQ(item.value(QStringLiteral("notes")).toString(), QString());
    EXPECT_TRUE(ProjectFiles::documents(project) == original);
    const QList<std::pair<QString, QString>> files = ProjectFiles::documentFiles(project);
    EXPECT_TRUE(std::any_of(files.cbegin(), files.cend(), [&](const auto &file) {
        return file.first == lettersID && file.second == QStringLiteral("Draft/Letters-4c5d.md");
    })) << "Letters' file was renamed";
}

// Review > Suggesting on, a comment added, then replied to and resolved in
// the Comments & Suggestions panel: the comment itself holds the reply and
// the mark, and nothing of it is a suggested insertion.
TEST_F(WordsStayEndToEndTest, RepliesAndResolvesWhileSuggestingChangeTheCommentItself)
{
    ASSERT_NO_FATAL_FAILURE(openTheSample());
    ASSERT_TRUE(session.clickAt(*window, place::editor) && press({QStringLiteral("ctrl+End")}));
    // Review > Suggesting: the menu's first item.
    ASSERT_TRUE(session.clickAt(*window, QPoint(306, 9)) && press({QStringLiteral("Down"), QStringLiteral("Return")}));
    // "be" of the last sentence, Review > Add Comment… (Alt+M).
    ASSERT_TRUE(press({QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("ctrl+shift+Left"),
                       QStringLiteral("alt+m")}));
    const std::optional<QString> sheet = session.waitForWindow(QStringLiteral("^Add Comment"));
    ASSERT_TRUE(sheet) << "Alt+M showed no Add Comment window";
    ASSERT_TRUE(session.typeInto(*sheet, QStringLiteral("Why here?"))
                && session.pressKeys(*sheet, QStringLiteral("ctrl+Return")));
    ASSERT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), QStringLiteral("Why here?<<}"), assistantPatience))
        << text(firstChapterID()).toStdString();
    // View > Comments & Suggestions, from the command palette, typed once
    // it is on screen with the keyboard (keys typed before it shows go to
    // the text), and gone again before the window is clicked (the window
    // manager hands the keyboard to the palette while it is there).
    ASSERT_TRUE(press({QStringLiteral("ctrl+shift+p")}));
    const std::optional<QString> palette = session.waitForWindow(QStringLiteral("^Command Palette"));
    ASSERT_TRUE(palette) << "Ctrl+Shift+P showed no command palette";
    ASSERT_TRUE(session.typeInto(*palette, QStringLiteral("Comments & Suggestions"))
                && session.pressKeys(*palette, QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return session.visibleWindows(QStringLiteral("^Command Palette")).isEmpty(); },
                          assistantPatience))
        << "the palette stayed open after Return";
    session.waitForQuiet();
    // The panel keeps to the window's right edge: its one card's Reply
    // button, then the card's menu (a right click) with Resolve first.
    const int right = windowWidth(*window);
    ASSERT_GT(right, 900);
    ASSERT_TRUE(session.clickAt(*window, QPoint(right - 286, 215)));
    session.waitForQuiet();
    ASSERT_TRUE(typeHere(QStringLiteral("Which stone?")) && pressHere(QStringLiteral("Return")));
    ASSERT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), QStringLiteral("Which stone?<<}"), assistantPatience))
        << "the reply did not reach the comment; Arrival ends:\n"
        << text(firstChapterID()).right(200).toStdString();
    ASSERT_TRUE(session.run(QStringLiteral("xdotool"),
                            {QStringLiteral("mousemove"), QStringLiteral("--window"), *window,
                             QString::number(right - 280), QStringLiteral("177"), QStringLiteral("click"),
                             QStringLiteral("3")}));
    session.waitForQuiet();
    ASSERT_TRUE(pressHere(QStringLiteral("Down")) && pressHere(QStringLiteral("Return")));
    EXPECT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), QStringLiteral("[resolved]"), assistantPatience))
        << "Resolve did not mark the comment; Arrival ends:\n"
        << text(firstChapterID()).right(200).toStdString();

    EXPECT_EQ(session.terminateProgram(), 0);
    const QString saved = text(firstChapterID());
    EXPECT_FALSE(saved.contains(QStringLiteral("{++")) || saved.contains(QStringLiteral("{--"))) << saved.toStdString();
    EXPECT_EQ(saved.count(QStringLiteral("{>>")), 1) << saved.toStdString();
    const QRegularExpression comment(QStringLiteral("would \\{==be==\\}\\{>>[^<]*\\[resolved\\]: Why here\\? [^<]*: Which stone\\?<<\\}\\."));
    EXPECT_TRUE(comment.match(saved).hasMatch()) << saved.toStdString();
}

} // namespace
} // namespace velto::testing
