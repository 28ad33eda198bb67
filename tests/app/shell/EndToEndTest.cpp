// The real program under a private X server: it opens the sample project in
// a window, a second launch hands over instead of opening it twice, and a
// desktop logout (SIGTERM) writes everything before it ends.

#include "support/DesktopSession.h"
#include "support/ShellTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velto::testing {
namespace {

// Words typed into the first chapter reach its file through the editor's
// autosave. Turn on once the project window shows the editor.
constexpr bool projectWindowHasAnEditor = true;

const QString arrivalID = QStringLiteral("2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9");

// The text of every document of the project by its identifier, found
// through the manifest (the folder layout may rename files after titles).
QMap<QString, QByteArray> documentsOf(const QString &project)
{
    QMap<QString, QByteArray> texts;
    const QJsonObject manifest =
        QJsonDocument::fromJson(readFile(project + QStringLiteral("/velto.json"))).object();
    std::function<void(const QJsonArray &)> walk = [&](const QJsonArray &items) {
        for (const QJsonValue &value : items) {
            const QJsonObject item = value.toObject();
            const QString fileName = item.value(QStringLiteral("fileName")).toString();
            if (!fileName.isEmpty())
                texts.insert(item.value(QStringLiteral("id")).toString(), readFile(project + u'/' + fileName));
            walk(item.value(QStringLiteral("children")).toArray());
        }
    };
    walk(manifest.value(QStringLiteral("items")).toArray());
    return texts;
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::optional<QString> missing = DesktopSession::missingTool())
            GTEST_SKIP() << missing->toStdString();
        ensureGuiApplication();
        ASSERT_TRUE(session.start());
        project = temp.filePath(QStringLiteral("Sample.velto"));
        ASSERT_TRUE(copySampleProject(project));
    }

    // The one place where the test writes as a writer would.
    void typeIntoFirstChapter(const QString &window, const QString &words)
    {
        ASSERT_TRUE(session.typeInto(window, words));
        EXPECT_TRUE(waitUntil([&] { return documentsOf(project).value(arrivalID).contains(words.toUtf8()); }, 20000))
            << "the typed words did not reach the chapter's file";
    }

    DesktopSession session;
    QTemporaryDir temp;
    QString project;
};

TEST_F(EndToEndTest, TheSampleOpensInAWindowAndSigtermLosesNothing)
{
    const QMap<QString, QByteArray> before = documentsOf(project);
    ASSERT_GE(before.size(), 4);
    ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {project}));
    const std::optional<QString> window = session.waitForWindow(QStringLiteral("^Sample$"));
    ASSERT_TRUE(window) << "no window named Sample was mapped";

    // A second launch on the same project hands it over and ends.
    EXPECT_EQ(session.runToEnd(QStringLiteral(VELTO_BINARY), {project + QStringLiteral("/velto.json")}), 0);
    QThread::msleep(300);
    EXPECT_EQ(session.visibleWindows(QStringLiteral("^Sample$")).size(), 1);

    const QString words = QStringLiteral(" The tide came in while she wrote.");
    if (projectWindowHasAnEditor)
        typeIntoFirstChapter(*window, words);

    EXPECT_EQ(session.terminateProgram(), 0);
    const QMap<QString, QByteArray> after = documentsOf(project);
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        if (projectWindowHasAnEditor && it.key() == arrivalID)
            EXPECT_TRUE(after.value(it.key()).contains(words.toUtf8()));
        else
            EXPECT_EQ(after.value(it.key()), it.value());
    }
    // The project is remembered for the next launch.
    const QByteArray preferences =
        readFile(session.home() + QStringLiteral("/XDG_CONFIG_HOME/Velto/Writer/preferences.json"));
    EXPECT_TRUE(preferences.contains(QFileInfo(project).fileName().toUtf8())) << preferences.toStdString();
}

// The writer quits from the keyboard; launching again with no arguments
// brings the project back in its window.
TEST_F(EndToEndTest, QuitFromTheKeyboardAndTheNextLaunchReopensTheProject)
{
    ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {project}));
    std::optional<QString> window = session.waitForWindow(QStringLiteral("^Sample"));
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    ASSERT_TRUE(session.pressKeys(*window, QStringLiteral("ctrl+q")));
    ASSERT_TRUE(session.program().waitForFinished(30000)) << "Ctrl+Q did not quit";
    EXPECT_EQ(session.program().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(session.program().exitCode(), 0);

    ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {}));
    window = session.waitForWindow(QStringLiteral("^Sample"));
    EXPECT_TRUE(window) << "the project was not reopened";
    EXPECT_TRUE(session.visibleWindows(QStringLiteral("^Velto Writer$")).isEmpty())
        << "an empty window stayed beside the reopened project";
    EXPECT_EQ(session.terminateProgram(), 0);
}

TEST(NoDisplayTest, WithoutADisplayTheProgramSaysSoInOneLine)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTO_BINARY), {});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(message.count(u'\n'), 1) << message.toStdString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("velto: no display"))) << message.toStdString();
}

} // namespace
} // namespace velto::testing
