// A Scrivener project imported into the sample in the real program, as a
// writer does it: File ▸ Import ▸ Scrivener Project…, the package typed
// into the file panel, and the import on the window's worker; the converted
// texts and the copied research reach the project folder.

#include "tests/app/shell/support/EndToEndFixture.h"
#include "tests/app/support/WorkDeadline.h"

#include <QDirIterator>
#include <QThread>

namespace velto::testing {
namespace {

class ImportEndToEndTest : public EndToEndFixture {};

bool waitForFile(const QString &path, int timeoutMs = 60000)
{
    WorkDeadline deadline(timeoutMs);
    while (!QFileInfo(path).isFile()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

TEST_F(ImportEndToEndTest, AScrivenerProjectArrivesInTheOpenProject)
{
    const std::optional<QString> window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    // The File menu opens from its title; the keys then walk it: thirteen
    // entries down to Import, into the submenu, four down to "Scrivener
    // Project…".
    ASSERT_TRUE(session.clickAt(*window, QPoint(20, 10)));
    ASSERT_TRUE(session.waitForMenu()) << "the File menu did not open";
    QStringList keys;
    for (int i = 0; i < 13; ++i)
        keys << QStringLiteral("Down");
    keys << QStringLiteral("Right");
    for (int i = 0; i < 4; ++i)
        keys << QStringLiteral("Down");
    keys << QStringLiteral("Return");
    ASSERT_TRUE(session.run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                                                   QStringLiteral("80")} + keys));
    const std::optional<QString> panel = session.waitForWindow(QStringLiteral("^Import Scrivener Project"), 20000);
    ASSERT_TRUE(panel) << "the file panel did not open";
    ASSERT_TRUE(session.typeInto(*panel, QStringLiteral(VELTO_SOURCE_DIR "/tests/fixtures/scrivener/Novel.scriv")));
    ASSERT_TRUE(session.pressKeys(*panel, QStringLiteral("Return")));

    ASSERT_TRUE(waitForFile(project + QStringLiteral("/Research/Novel/Paper_2020.pdf")))
        << "the research file was not copied";
    WorkDeadline deadline(30000);
    QByteArray manifest;
    while (!deadline.hasExpired() && !manifest.contains("Research\\/Novel\\/Chart.png")) {
        manifest = readFile(project + QStringLiteral("/velto.json"));
        QThread::msleep(100);
    }
    EXPECT_TRUE(manifest.contains("\"Chapter One\"")) << manifest.toStdString();
    EXPECT_TRUE(manifest.contains("Research\\/Novel\\/Chart.png")) << manifest.toStdString();
    bool converted = false;
    QDirIterator it(project, {QStringLiteral("*.md")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        converted |= readFile(it.next()).contains("[[Results]]");
    EXPECT_TRUE(converted) << "no converted chapter holds its wiki link";
    EXPECT_EQ(session.terminateProgram(), 0);
}

} // namespace
} // namespace velto::testing
