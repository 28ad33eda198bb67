// The texts a project search keeps between keys are read again whenever the
// file is no longer the one that was read: another size, another time, moved
// away, or no longer a regular file.
#include "app/model/search/SearchCorpus.h"

#include "tests/QStringPrinting.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class SearchTextStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString &name) const { return folder.filePath(name); }

    // Writes the file and gives it the modification time `second` (seconds
    // since the epoch), so that two writes are told apart, or not, by the
    // test rather than by the clock's grain.
    void write(const QString &name, const QByteArray &bytes, qint64 second)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Written out first: a write after the time is set would set it anew.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(second, QTimeZone::utc()),
                                     QFileDevice::FileModificationTime));
        file.close();
    }

    QTemporaryDir folder;
    SearchTextStore store;
};

} // namespace

TEST_F(SearchTextStoreTest, AFileIsReadAgainOnlyWhenItsSizeOrTimeChanged)
{
    write(u"tide.md"_qs, "The tide turns.\n", 1'700'000'000);
    EXPECT_EQ(store.fileText(path(u"tide.md"_qs)), u"The tide turns.\n"_qs);

    // The same size and time: the kept text is what is searched (the file is
    // not read at each key).
    write(u"tide.md"_qs, "The tide holds.\n", 1'700'000'000);
    EXPECT_EQ(store.fileText(path(u"tide.md"_qs)), u"The tide turns.\n"_qs);

    struct Case {
        const char *what;
        QByteArray bytes;
        qint64 second;
    };
    const Case cases[] = {
        {"same size, another time", "The tide falls.\n", 1'700'000'001},
        {"same time, another size", "The tide is out.\n", 1'700'000'001},
        {"an older time", "The tide is in.\n", 1'600'000'000},
    };
    for (const Case &change : cases) {
        write(u"tide.md"_qs, change.bytes, change.second);
        EXPECT_EQ(store.fileText(path(u"tide.md"_qs)), QString::fromUtf8(change.bytes)) << change.what;
    }
}

TEST_F(SearchTextStoreTest, AMovedRemovedOrIrregularFileIsNotSearchedInItsOldText)
{
    write(u"harbour.md"_qs, "Boats at dawn.\n", 1'700'000'000);
    ASSERT_EQ(store.fileText(path(u"harbour.md"_qs)), u"Boats at dawn.\n"_qs);

    // Renamed: the new path is read, and the old one has nothing.
    ASSERT_TRUE(QFile::rename(path(u"harbour.md"_qs), path(u"quay.md"_qs)));
    EXPECT_EQ(store.fileText(path(u"quay.md"_qs)), u"Boats at dawn.\n"_qs);
    EXPECT_EQ(store.fileText(path(u"harbour.md"_qs)), QString());

    // A file of that name again, with the same size and time as the text
    // that was kept for it: read, not taken from before it went.
    write(u"harbour.md"_qs, "Gulls at dawn.\n", 1'700'000'000);
    EXPECT_EQ(store.fileText(path(u"harbour.md"_qs)), u"Gulls at dawn.\n"_qs);

    // A pipe in its place is never opened (reading it would wait for a writer).
    ASSERT_TRUE(QFile::remove(path(u"harbour.md"_qs)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(u"harbour.md"_qs)).constData(), 0600), 0);
    EXPECT_EQ(store.fileText(path(u"harbour.md"_qs)), QString());
}
