#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PrivateFolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <sys/stat.h>

using namespace velto;

namespace {

int modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The process's umask for the test, as a desktop session commonly has it.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

} // namespace

// What is written into a folder only its owner may enter stays as private,
// however far down it is made; elsewhere the umask decides as before.
TEST(PrivateFolders, WhatIsMadeInAPrivateFolderIsPrivate)
{
    const Umask mask(022);
    QTemporaryDir temp;
    const QString open = temp.filePath(QStringLiteral("open"));
    const QString closed = temp.filePath(QStringLiteral("closed"));
    ASSERT_TRUE(QDir().mkdir(open));
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther));
    ASSERT_TRUE(QDir().mkdir(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(PrivateFolders::isPrivate(open));
    EXPECT_TRUE(PrivateFolders::isPrivate(closed));
    EXPECT_TRUE(PrivateFolders::isPrivate(closed + QStringLiteral("/not/yet/made")));

    ASSERT_TRUE(PrivateFolders::make(closed + QStringLiteral("/a/b")));
    EXPECT_EQ(modeOf(closed + QStringLiteral("/a")), 0700);
    EXPECT_EQ(modeOf(closed + QStringLiteral("/a/b")), 0700);
    ASSERT_TRUE(PrivateFolders::make(open + QStringLiteral("/a")));
    EXPECT_EQ(modeOf(open + QStringLiteral("/a")), 0755);

    ASSERT_TRUE(AtomicFile::write(closed + QStringLiteral("/a/b/file.txt"), "text"));
    EXPECT_EQ(modeOf(closed + QStringLiteral("/a/b/file.txt")), 0600);
    AtomicFile::Options folders;
    folders.createFolders = true;
    ASSERT_TRUE(AtomicFile::write(closed + QStringLiteral("/c/d/file.txt"), "text", folders));
    EXPECT_EQ(modeOf(closed + QStringLiteral("/c")), 0700);
    EXPECT_EQ(modeOf(closed + QStringLiteral("/c/d/file.txt")), 0600);
    ASSERT_TRUE(AtomicFile::write(open + QStringLiteral("/file.txt"), "text"));
    EXPECT_EQ(modeOf(open + QStringLiteral("/file.txt")), 0644);

    // An existing file keeps its permissions; one another writer made open
    // is made private.
    const QString kept = closed + QStringLiteral("/kept.txt");
    ASSERT_TRUE(AtomicFile::write(kept, "one"));
    ASSERT_TRUE(QFile::setPermissions(kept, QFileDevice::ReadOwner));
    ASSERT_TRUE(AtomicFile::write(kept, "two"));
    EXPECT_EQ(modeOf(kept), 0400);
    const QString other = closed + QStringLiteral("/other.lock");
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(modeOf(other), 0644);
    PrivateFolders::keepPrivate(other);
    EXPECT_EQ(modeOf(other), 0600);
}

// Asking for the mode a new file gets, from many threads at once, neither
// changes the process's umask nor ever answers with another one.
TEST(PrivateFolders, TheUmaskIsReadWithoutChangingItWhileManyThreadsAsk)
{
    const Umask mask(077);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&wrong] {
            for (int i = 0; i < 5000; ++i) {
                if (AtomicFile::defaultFileMode() != 0600)
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    const mode_t now = ::umask(077);
    EXPECT_EQ(now, mode_t(077));
}
