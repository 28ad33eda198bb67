/*
 * Checks the file names a cached project list gets and what comes back after it is written for an
 * account, read again, damaged and removed.
 */
#include "VeltoCore/cloud/CloudProjectCache.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace velto;

TEST(CloudProjectCache, FileNamesEscapeEveryOtherScalar)
{
    EXPECT_EQ(CloudProjectCache::fileName("a.b"), "a%2Eb.json");
    EXPECT_EQ(CloudProjectCache::fileName(""), "account.json");
    // Escapes are the code point in hex, not UTF-8 bytes: U+00E9 becomes %E9 and U+20AC becomes
    // %20AC.
    EXPECT_EQ(CloudProjectCache::escapeKey(QString::fromUtf8("a b\u00e9\u20ac_-Z9/")), "a%20b%E9%20AC_-Z9%2F");
    EXPECT_EQ(CloudProjectCache::escapeKey(QString::fromUtf8("\U0001F600")), "%1F600");
}

TEST(CloudProjectCache, KeepsNoOwnerKeyAndRemembersTheLastAccount)
{
    QTemporaryDir dir;
    const CloudProjectCache cache(dir.filePath("Velto/CloudProjects"));
    EXPECT_FALSE(cache.read());
    CloudProjectSummary a{"p1", "One", "owner-secret", true, 4, "2026-01-01T00:00:00Z", false, true};
    CloudProjectSummary b{"p2", "Two", "other-secret", false, 0, "", true, false};
    cache.write({a, b}, "u.1");
    QFile file(dir.filePath("Velto/CloudProjects/u%2E1.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searches the raw bytes, so an owner token stored under any key would be found.
    EXPECT_FALSE(file.readAll().contains("secret"));
    // Without an account, read() falls back to the one last written, here u.1.
    const auto back = cache.read();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2);
    a.ownerToken.clear();
    b.ownerToken.clear();
    EXPECT_EQ(back->at(0), a);
    EXPECT_EQ(back->at(1), b);
    EXPECT_EQ(cache.read(QString("u.1")), back);
    EXPECT_FALSE(cache.read(QString("nobody")));

    QFile damaged(dir.filePath("Velto/CloudProjects/u%2E1.json"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // JSON cut off midway must read as no cache, not as an empty list.
    damaged.write("[{\"title\":");
    damaged.close();
    EXPECT_FALSE(cache.read());
    cache.remove();
    EXPECT_FALSE(QFile::exists(dir.filePath("Velto/CloudProjects/last")));
}
