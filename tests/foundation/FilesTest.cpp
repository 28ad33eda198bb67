#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/FileFaults.h"
#include "VeltoCore/foundation/PathGuard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velto;

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(AtomicFile, WritesKeepsPermissionsAndRefusesLinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.md"));
    ASSERT_TRUE(AtomicFile::write(path, "one").ok());
    EXPECT_EQ(readAll(path), QByteArray("one"));

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(AtomicFile::write(path, "two").ok());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(readAll(path), QByteArray("two"));

    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    ASSERT_TRUE(AtomicFile::write(outside, "secret").ok());
    const QString link = dir.filePath(QStringLiteral("link.md"));
    ASSERT_TRUE(QFile::link(outside, link));
    const Status throughLink = AtomicFile::write(link, "overwritten");
    EXPECT_FALSE(throughLink.ok());
    EXPECT_FALSE(throughLink.error().isEmpty());
    EXPECT_EQ(readAll(outside), QByteArray("secret"));

    AtomicFile::Options exclusive;
    exclusive.refuseExisting = true;
    EXPECT_FALSE(AtomicFile::write(path, "three", exclusive).ok());
    EXPECT_EQ(readAll(path), QByteArray("two"));

    AtomicFile::Options privateNew;
    privateNew.newFileMode = 0600;
    privateNew.createFolders = true;
    const QString nested = dir.filePath(QStringLiteral("a/b/c.zip"));
    ASSERT_TRUE(AtomicFile::write(nested, "z", privateNew).ok());
    ASSERT_EQ(::stat(QFile::encodeName(nested).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary files are left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(AtomicFile, TextIsWrittenAsItsUtf8AcrossPieces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.md"));
    // A pair split by the 1 MiB piece boundary, a lone surrogate, and text
    // on both sides of them.
    QString text = QString(QChar(u'a')).repeated((1 << 20) - 1);
    text += QString::fromUtf8("\xF0\x9F\x93\x9D caf\xC3\xA9 ") + QChar(0xD800) + QStringLiteral(" end");
    for (const QString &written : {text, QString(), QStringLiteral("short")}) {
        ASSERT_TRUE(AtomicFile::writeText(path, written).ok());
        EXPECT_EQ(readAll(path), written.toUtf8());
    }
    const Status throughLink = [&] {
        const QString link = dir.filePath(QStringLiteral("link.md"));
        EXPECT_EQ(::symlink(path.toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
        return AtomicFile::writeText(link, QStringLiteral("overwritten"));
    }();
    EXPECT_FALSE(throughLink.ok());
    EXPECT_EQ(readAll(path), QByteArray("short"));
}

TEST(AtomicFile, ABatchPutsEveryFileInPlaceAtCommitUnlessItChangedMeanwhile)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.md"));
    const QString changed = dir.filePath(QStringLiteral("changed.md"));
    const QString fresh = dir.filePath(QStringLiteral("sub/fresh.md"));
    ASSERT_TRUE(AtomicFile::write(kept, "old").ok());
    ASSERT_TRUE(AtomicFile::write(changed, "old").ok());
    {
        AtomicFile::Batch batch;
        const auto holds = [](const QString &path, const QByteArray &bytes) {
            return [path, bytes] { return readAll(path) == bytes; };
        };
        ASSERT_TRUE(batch.stage(kept, "new", {}, holds(kept, "old")).ok());
        ASSERT_TRUE(batch.stage(changed, "new", {}, holds(changed, "old")).ok());
        AtomicFile::Options folders;
        folders.createFolders = true;
        ASSERT_TRUE(batch.stage(fresh, "fresh", folders).ok());
        EXPECT_EQ(batch.size(), 3);
        // Nothing is in place before the commit; a file written meanwhile stays.
        EXPECT_EQ(readAll(kept), QByteArray("old"));
        ASSERT_TRUE(AtomicFile::write(changed, "by hand").ok());
        const QStringList failures = batch.commit();
        ASSERT_EQ(failures.size(), 3);
        EXPECT_TRUE(failures.at(0).isEmpty());
        EXPECT_TRUE(failures.at(1).contains(QStringLiteral("changed meanwhile"))) << failures.at(1).toStdString();
        EXPECT_TRUE(failures.at(2).isEmpty());
    }
    EXPECT_EQ(readAll(kept), QByteArray("new"));
    EXPECT_EQ(readAll(changed), QByteArray("by hand"));
    EXPECT_EQ(readAll(fresh), QByteArray("fresh"));
    // A batch given up leaves no staged file behind.
    {
        AtomicFile::Batch abandoned;
        ASSERT_TRUE(abandoned.stage(kept, "never").ok());
    }
    EXPECT_EQ(readAll(kept), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// Batches staged apart and appended are committed as one: each keeps its
// own order (its second file goes in only after its first), failures come
// back at the entries' places, and folders go side by side.
TEST(AtomicFile, AppendedBatchesKeepTheirOrderAndTheirPlaces)
{
    QTemporaryDir dir;
    AtomicFile::Batch batch;
    QStringList seconds;
    for (int part = 0; part < 20; ++part) {
        const QString first = dir.filePath(QStringLiteral("history/%1/first").arg(part));
        const QString second = dir.filePath(QStringLiteral("folder%1/second.md").arg(part % 5));
        const QString secondName = second + QString::number(part);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(secondName).absolutePath()));
        ASSERT_TRUE(AtomicFile::write(secondName, "old").ok());
        AtomicFile::Options folders;
        folders.createFolders = true;
        AtomicFile::Batch one;
        ASSERT_TRUE(one.stage(first, "first", folders).ok());
        // Part 7's file changed meanwhile; every other goes in after its first.
        ASSERT_TRUE(one.stage(secondName, "second", {}, [first, part] {
                           return part != 7 && readAll(first) == QByteArray("first");
                       }).ok());
        batch.append(std::move(one));
        EXPECT_EQ(one.size(), 0);
        seconds.append(secondName);
    }
    ASSERT_EQ(batch.size(), 40);
    const QStringList failures = batch.commit();
    ASSERT_EQ(failures.size(), 40);
    for (int part = 0; part < 20; ++part) {
        EXPECT_TRUE(failures.at(2 * part).isEmpty()) << part;
        EXPECT_EQ(failures.at(2 * part + 1).isEmpty(), part != 7) << part;
        EXPECT_EQ(readAll(seconds.at(part)), QByteArray(part == 7 ? "old" : "second")) << part;
    }
    // No staged file is left anywhere.
    QDirIterator files(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        EXPECT_FALSE(QFileInfo(files.next()).fileName().startsWith(u'.'));
        ++count;
    }
    EXPECT_EQ(count, 40);
}

// A lane goes in as soon as its own files are on the disk: a file whose
// flush the disk holds back keeps only its own lane waiting, never one in
// another folder, and is itself put in place only once it is flushed.
TEST(AtomicFile, ALaneGoesInWhileAnotherLaneIsStillBeingFlushed)
{
    QTemporaryDir dir;
    const QString slow = dir.filePath(QStringLiteral("slow/doc.md"));
    const QString quick = dir.filePath(QStringLiteral("quick/doc.md"));
    AtomicFile::Options folders;
    folders.createFolders = true;
    for (const QString &path : {slow, quick})
        ASSERT_TRUE(AtomicFile::write(path, "old", folders).ok());
    std::mutex mutex;
    std::condition_variable told;
    bool quickIn = false;
    bool slowInEarly = false;
    std::optional<QByteArray> quickWhileHeld;
    QByteArray slowWhileHeld;
    const FileFaults::Scope disk([&](FileFaults::Step step, const QString &path) {
        std::unique_lock<std::mutex> lock(mutex);
        if (step == FileFaults::Step::rename && path == quick) {
            quickIn = true;
            told.notify_all();
        }
        if (step == FileFaults::Step::rename && path == slow && !quickWhileHeld)
            slowInEarly = true;
        if (step == FileFaults::Step::flush && path == slow) {
            // Held until the other lane is in, or long enough to tell that
            // it waits for this one.
            told.wait_for(lock, std::chrono::seconds(20), [&quickIn] { return quickIn; });
            // The check comes just before the rename itself: give the quick
            // lane's rename the moment it needs to land.
            for (int i = 0; quickIn && readAll(quick) != "new" && i < 2000; ++i)
                told.wait_for(lock, std::chrono::milliseconds(10));
            slowWhileHeld = readAll(slow);
            quickWhileHeld = readAll(quick);
        }
        return 0;
    });
    AtomicFile::Batch batch;
    for (const QString &path : {slow, quick}) {
        AtomicFile::Batch one;
        ASSERT_TRUE(one.stage(path, "new").ok());
        batch.append(std::move(one));
    }
    const QStringList failures = batch.commit();
    EXPECT_EQ(failures, QStringList(2));
    EXPECT_EQ(quickWhileHeld, std::optional<QByteArray>("new"));
    EXPECT_EQ(slowWhileHeld, QByteArray("old"));
    EXPECT_FALSE(slowInEarly);
    EXPECT_EQ(readAll(slow), QByteArray("new"));
    EXPECT_EQ(readAll(quick), QByteArray("new"));
}

// A process killed at any point of a batch (staging, flushing, or between
// any two files put in place, lanes side by side) leaves every file wholly
// as it was or wholly as it became, never cut short or empty; the batch's
// own check before each placement is where the child kills itself, so the
// points are exact.
TEST(AtomicFile, ABatchKilledAtAnyPointLeavesEachFileWhollyOldOrNew)
{
    constexpr int fileCount = 60;
    const auto oldBytes = [](int i) { return QByteArray("old ") + QByteArray::number(i).repeated(50 + 7 * i); };
    const auto newBytes = [](int i) { return QByteArray("new ") + QByteArray::number(i).repeated(900 + 13 * i); };
    // 0: killed after staging, before the commit; n: killed as the n-th file
    // is about to go in; beyond the count: not killed.
    for (const int killAt : {0, 1, 2, 9, 30, 59, 60, 61}) {
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < fileCount; ++i) {
            paths.append(dir.filePath(QStringLiteral("folder%1/doc%2.md").arg(i % 4).arg(i)));
            AtomicFile::Options folders;
            folders.createFolders = true;
            ASSERT_TRUE(AtomicFile::write(paths.last(), oldBytes(i), folders).ok());
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Only what is async-safe enough for a test child: no gtest.
            std::atomic<int> asked{0};
            AtomicFile::Batch batch;
            for (int i = 0; i < fileCount; ++i) {
                AtomicFile::Batch one;
                if (!one.stage(paths.at(i), newBytes(i), {}, [&asked, killAt] {
                             if (++asked == killAt)
                                 ::raise(SIGKILL);
                             return true;
                         }).ok())
                    ::_exit(2);
                batch.append(std::move(one));
            }
            if (killAt == 0)
                ::raise(SIGKILL);
            const QStringList failures = batch.commit();
            ::_exit(failures.join(QString()).isEmpty() ? 0 : 3);
        }
        int status = 0;
        pid_t done = 0;
        for (int wait = 0; wait < 3000 && done == 0; ++wait) {
            done = ::waitpid(child, &status, WNOHANG);
            if (done == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "the child did not finish";
        }
        const bool killed = killAt <= fileCount;
        ASSERT_EQ(WIFSIGNALED(status), killed) << killAt;
        ASSERT_TRUE(killed || WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
        int renewed = 0;
        for (int i = 0; i < fileCount; ++i) {
            const QByteArray bytes = readAll(paths.at(i));
            EXPECT_TRUE(bytes == oldBytes(i) || bytes == newBytes(i))
                << "file " << i << " killed at " << killAt << " holds " << bytes.size() << " bytes";
            renewed += bytes == newBytes(i);
        }
        // Nothing is in place before the commit, and the file whose
        // check killed the process never is; the other lanes may have
        // gone on a little while the kill reached them.
        EXPECT_TRUE(killAt != 0 || renewed == 0) << renewed;
        EXPECT_EQ(renewed == fileCount, !killed) << killAt;
    }
}

TEST(PathGuard, ConfinesOutsidePaths)
{
    QTemporaryDir outer;
    const QString root = outer.filePath(QStringLiteral("Novel.velto"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Draft")));
    ASSERT_TRUE(AtomicFile::write(root + QStringLiteral("/Draft/a.md"), "a").ok());
    ASSERT_TRUE(AtomicFile::write(outer.filePath(QStringLiteral("secret")), "s").ok());
    ASSERT_TRUE(QFile::link(outer.filePath(QStringLiteral("secret")), root + QStringLiteral("/escape.md")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Draft/a.md"), root + QStringLiteral("/inside.md")));
    ASSERT_TRUE(QFile::link(outer.path(), root + QStringLiteral("/outerdir")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + QStringLiteral("/pipe.md")).constData(), 0600), 0);

    using PathGuard::Access;
    EXPECT_TRUE(PathGuard::confine(root, QStringLiteral("Draft/a.md"), Access::ReadFile).ok());
    EXPECT_TRUE(PathGuard::confine(root, QStringLiteral("inside.md"), Access::ReadFile).ok());
    EXPECT_TRUE(PathGuard::confine(root, QStringLiteral("Draft/new.md"), Access::WriteFile).ok());
    EXPECT_TRUE(PathGuard::confine(root, QStringLiteral("New Folder/new.md"), Access::WriteFile).ok());
    EXPECT_TRUE(PathGuard::confine(root, QStringLiteral("Draft"), Access::Folder).ok());

    struct Case {
        const char *path;
        Access access;
    };
    for (const Case &c : {Case{"../secret", Access::ReadFile}, Case{"Draft/../../secret", Access::ReadFile},
                          Case{"/etc/passwd", Access::ReadFile}, Case{"", Access::ReadFile},
                          Case{"escape.md", Access::ReadFile}, Case{"escape.md", Access::WriteFile},
                          Case{"inside.md", Access::WriteFile}, Case{"outerdir/secret", Access::ReadFile},
                          Case{"outerdir/new.md", Access::WriteFile}, Case{"pipe.md", Access::ReadFile},
                          Case{"pipe.md", Access::WriteFile}, Case{"Draft/missing.md", Access::ReadFile},
                          Case{"Draft", Access::ReadFile}, Case{"./Draft/a.md", Access::ReadFile},
                          Case{"outerdir", Access::Folder}, Case{"..\\secret", Access::ReadFile}}) {
        const auto result = PathGuard::confine(root, QString::fromUtf8(c.path), c.access);
        EXPECT_FALSE(result.ok()) << c.path;
        if (!result.ok()) {
            EXPECT_FALSE(result.error().isEmpty());
        }
    }

    EXPECT_TRUE(PathGuard::isInside(root, root + QStringLiteral("/Draft/a.md")));
    EXPECT_FALSE(PathGuard::isInside(root, root + QStringLiteral("/escape.md")));
    // A sibling whose name merely starts with the root's name is outside.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral(" 2")));
    EXPECT_FALSE(PathGuard::isInside(root, root + QStringLiteral(" 2/x.md")));
}

TEST(PathGuard, SafeRelativePathsHaveNoPartThatLeavesOrStays)
{
    for (const char *safe : {"a.md", "Draft/a.md", "Draft//a.md", "a..b/c.md", "...", ".hidden", "a/.b",
                             "a/..\\b", "x\\y", "Draft/a.md/"})
        EXPECT_TRUE(PathGuard::isSafeRelativePath(QString::fromUtf8(safe))) << safe;
    for (const char *unsafe : {"", "/a.md", "~/a.md", "..", ".", "./a.md", "a/./b", "a/..", "../a", "a/../b",
                               "..\\a", "a\\..", "a\\..\\b", "Draft/.."})
        EXPECT_FALSE(PathGuard::isSafeRelativePath(QString::fromUtf8(unsafe))) << unsafe;
    EXPECT_FALSE(PathGuard::isSafeRelativePath(QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
}
