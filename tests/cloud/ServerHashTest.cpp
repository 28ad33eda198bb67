/*
 * Checks that the digests of a text, of bytes and of a file agree, and that the sentence for an
 * oversized file states figures a reader can tell apart. Both parts run without a server, on
 * temporary files and fixed sizes.
 */
#include "VeltoCore/cloud/ServerErrors.h"
#include "VeltoCore/cloud/ServerHash.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace velto;

TEST(ServerHashTest, DigestsOfTextsBytesAndFilesAgree)
{
    const QString empty = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    EXPECT_EQ(ServerHash::hex(QString()), empty);
    EXPECT_EQ(ServerHash::hexData({}), empty);
    EXPECT_EQ(ServerHash::hexData("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Characters outside ASCII show that the digest is taken over the UTF-8 bytes and not over
    // QString's UTF-16 units.
    const QString text = QString::fromUtf8("Grüße 😀");
    EXPECT_EQ(ServerHash::hex(text), ServerHash::hexData(text.toUtf8()));
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}$").match(ServerHash::hex(text)).hasMatch());

    QTemporaryDir dir;
    // Around the 4 MiB chunk: one byte short, exactly, one byte over.
    for (qint64 size : {qint64(0), ServerHash::chunkBytes - 1, ServerHash::chunkBytes, ServerHash::chunkBytes + 1}) {
        QByteArray bytes(size, Qt::Uninitialized);
        // The pattern repeats every 251 bytes, which does not divide the chunk size, so a chunk
        // read twice, skipped or swapped would change the digest.
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char((i * 131) % 251);
        const QString path = dir.filePath(QString::number(size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes, so hexFile finds the whole file when it opens the
        // path.
        file.close();
        const auto digest = ServerHash::hexFile(path);
        ASSERT_TRUE(digest);
        EXPECT_EQ(*digest, ServerHash::hexData(bytes)) << size;
    }
    EXPECT_FALSE(ServerHash::hexFile(dir.filePath("missing")));
}

TEST(ServerHashTest, TooLargeSentenceNamesTheFileAndTheLimitThatApplies)
{
    // Units step by 1000, not 1024. Megabytes get one decimal, dropped when it is zero, so
    // 536,870,912 gives 536.9 MB; kilobytes are rounded to whole ones.
    EXPECT_EQ(fileSizeText(100'000'000), "100 MB");
    EXPECT_EQ(fileSizeText(536'870'912), "536.9 MB");
    EXPECT_EQ(fileSizeText(999), "999 bytes");
    EXPECT_EQ(fileSizeText(12'345), "12 kB");
    // Only the last part of the path is named, and the flag picks the limit and the wording.
    EXPECT_EQ(ServerResourceTooLarge({"Research/big.mov", 150'000'000, false}).errorDescription(),
              "“big.mov” (150 MB) is larger than Velto Cloud accepts in one file (100 MB). It stays on this computer.");
    EXPECT_EQ(ServerResourceTooLarge({"big.mov", 600'000'000, true}).errorDescription(),
              "“big.mov” (600 MB) is too large to sync in an encrypted project (the limit is 536.9 MB per file). It "
              "stays on this computer.");
    // Just over the limit: the two figures are told apart.
    EXPECT_EQ(ServerResourceTooLarge({"big.mov", 100'000'001, false}).errorDescription(),
              "“big.mov” (100,000,001 bytes) is larger than Velto Cloud accepts in one file (100,000,000 bytes). It "
              "stays on this computer.");
    // 536,900,000 and the limit of 536,870,912 both round to 536.9 MB, so the sentence switches to
    // bytes; 600 MB above needed no such switch.
    EXPECT_EQ(ServerResourceTooLarge({"big.mov", 536'900'000, true}).errorDescription(),
              "“big.mov” (536,900,000 bytes) is too large to sync in an encrypted project (the limit is 536,870,912 "
              "bytes per file). It stays on this computer.");
    // Given to the byte, the figures are grouped as the writer's locale does.
    const QLocale before;
    // The default locale is shared by the whole process, so it is put back before the check;
    // otherwise later tests would format with German grouping.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = ServerResourceTooLarge({"big.mov", 100'000'001, false}).errorDescription();
    QLocale::setDefault(before);
    EXPECT_TRUE(german.contains(u"(100.000.001 bytes)") && german.contains(u"(100.000.000 bytes)")) << german.toStdString();
}
