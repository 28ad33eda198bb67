// The real program under a private X server, with velto-mcp writing the
// same project as an assistant does, and the writer dragging text and cards
// about: the writer's words change only where the writer changes them.
// Typing at the edge of a passage the assistant marks stays outside its
// marks.

#include "tests/app/shell/support/EndToEndFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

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
        window = openSample();
        ASSERT_TRUE(window) << "no window named Sample was mapped";
    }

    bool press(const QStringList &keys) { return session.pressKeys(*window, keys); }
    bool type(const QString &text) { return session.typeInto(*window, text); }
    QString text(const QString &id) const { return QString::fromUtf8(ProjectFiles::document(project, id)); }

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

} // namespace
} // namespace velto::testing
