// A window that opens another copy of its project in place (Move to Velto
// Cloud… switches the window to the published working copy, whose items
// keep their identifiers) shows and watches the new copy's files at once:
// a line another program appends to the open document's file reaches the
// editor, and nothing of the old copy is watched any more.

#include "support/WholeWindow.h"

#include "app/model/project/ProjectStorage.h"
#include "app/model/storage/DocumentStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>

namespace velto::testing {
namespace {

using ProjectSwitchWatchTest = WholeWindowFixture;

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

TEST_F(ProjectSwitchWatchTest, TheWindowWatchesTheFilesOfTheCopyItSwitchedTo)
{
    select(sample::arrival);
    const QString oldFile = model().fileURL(*model().itemWithID(sample::arrival));
    ASSERT_TRUE(waitFor([&] { return textOf(mainEditor()).contains(u"Arrival"); }));

    // The copy: the same items, in another folder.
    const QString copy = QFileInfo(temp.path()).canonicalFilePath() + QStringLiteral("/Copy.velto");
    ASSERT_TRUE(copySampleProject(copy));
    window->storage().openProject(copy);
    ASSERT_TRUE(waitFor([&] { return model().projectURL() == copy; }));
    select(sample::arrival);
    const QString newFile = model().fileURL(*model().itemWithID(sample::arrival));
    ASSERT_TRUE(newFile.startsWith(copy + u'/')) << qPrintable(newFile);
    ASSERT_TRUE(waitFor([&] { return model().documents().text(sample::arrival).has_value(); }));
    const QString shown = textOf(mainEditor());
    ASSERT_EQ(model().documents().text(sample::arrival), shown);

    // Nothing of the old copy is watched.
    const auto *watcher = window->storage().documentStore().findChild<QFileSystemWatcher *>();
    ASSERT_NE(watcher, nullptr);
    const QString oldFolder = QFileInfo(project).canonicalFilePath() + u'/';
    for (const QString &path : watcher->files() + watcher->directories())
        EXPECT_FALSE((path + u'/').startsWith(oldFolder)) << qPrintable(path);
    EXPECT_TRUE(watcher->files().contains(newFile));

    // Another program appends a line to the open document's new file.
    QTest::qWait(1100); // past the date its reading saw
    QFile disk(newFile);
    ASSERT_TRUE(disk.open(QIODevice::Append));
    disk.write("A line from a shell.\n");
    disk.close();
    EXPECT_TRUE(waitFor([&] { return textOf(mainEditor()) == shown + QStringLiteral("A line from a shell.\n"); }))
        << qPrintable(textOf(mainEditor()));
    EXPECT_EQ(model().documents().text(sample::arrival), shown + QStringLiteral("A line from a shell.\n"));
    EXPECT_NE(oldFile, newFile);
}

} // namespace
} // namespace velto::testing
