/*
 * Archives are built in memory or in a temporary folder, some are damaged at chosen bytes, and the
 * reader must return either the exact members or the matching error text. The patch helpers rely
 * on the ZIP record layout and on an end record that closes the archive without a comment, so they
 * fit only what MiniZip::archiveBytes() writes. In a central record they use offset 8 for the
 * flags, 10 for the method, 16 for the CRC, 24 for the uncompressed size and 46 for the name.
 * Where python3 or unzip is installed, an outside program confirms the result.
 */
#include "app/archive/MiniZip.h"
#include "app/archive/ZipStreamWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

#include <sys/stat.h>

using namespace velto;

namespace {

// Compresses to a bare deflate stream. The negative window bits leave out zlib's header and
// checksum, which a ZIP member must not contain.
QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() needs the initialised stream. A buffer of that size lets the single Z_FINISH
    // call below write everything.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    // zlib declares its input pointer as non-const by default, hence the cast; deflate() only
    // reads from it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case and left uninitialised, so the unused tail is cut
    // off.
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// ZIP numbers are little-endian: 0x0800 is written as 00 08. The two bytes must already exist, as
// nothing is appended.
void set16(QByteArray &bytes, qsizetype at, quint16 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

// Low byte first as well: 0x12345678 is written as 78 56 34 12.
void set32(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// A one-member archive whose member is stored; the offsets of its records are
// fixed by the writer's layout.
QByteArray oneMember(const QString &name, const QByteArray &data)
{
    // The result is dereferenced unchecked, so this is only for input the writer accepts.
    return *MiniZip::archiveBytes({{name, data}});
}

// Finds the central directory through the end record, whose offset field starts 6 bytes before the
// end. Only its low two bytes are read, so the directory must start below 65536. For a member "a"
// holding "b" the answer is 32: 30 bytes of local header, one of name and one of data.
qsizetype centralOffset(const QByteArray &archive)
{
    return qsizetype(uchar(archive[archive.size() - 6]) | (uchar(archive[archive.size() - 5]) << 8));
}

// Turns the only member of `archive` into a deflated one holding `stored`,
// recorded as `uncompressedSize` bytes with the CRC-32 of `original`.
QByteArray withDeflatedMember(const QByteArray &stored, quint32 uncompressedSize, const QByteArray &original)
{
    QByteArray archive = oneMember(QStringLiteral("a"), stored);
    const qsizetype central = centralOffset(archive);
    // Only the central record is changed, and the local header still says stored, so these tests
    // depend on the reader taking method, CRC and size from the central record. The compressed
    // size needs no change: it is already the length of `stored`.
    set16(archive, central + 10, 8);
    set32(archive, central + 16, MiniZip::crc32(original));
    set32(archive, central + 24, uncompressedSize);
    return archive;
}

} // namespace

TEST(MiniZip, WrittenArchiveReadsBackInOrderAndIsDeterministic)
{
    QTemporaryDir dir;
    // The list mixes a folder entry without data, a non-ASCII name and data with a zero byte
    // inside. That last one needs its length of 6 spelled out, or it would end at the zero.
    const QList<MiniZip::Entry> entries = {
        {QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")},
        {QStringLiteral("word/document.xml"), QByteArray(5000, 'x')},
        {QStringLiteral("word/"), QByteArray()},
        {QStringLiteral("médias/ü.png"), QByteArray("\x89PNG\0\1", 6)},
    };
    const QString a = dir.filePath(QStringLiteral("a.zip"));
    const QString b = dir.filePath(QStringLiteral("b.zip"));
    ASSERT_TRUE(MiniZip::writeArchive(entries, a).ok());
    ASSERT_TRUE(MiniZip::writeArchive(entries, b).ok());
    QFile fa(a), fb(b);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    // Both files must match byte for byte, so nothing that differs between two calls may enter the
    // archive.
    EXPECT_EQ(fa.readAll(), fb.readAll());

    auto read = MiniZip::readEntries(a);
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    ASSERT_EQ(read->size(), entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        EXPECT_EQ((*read)[i].name, entries[i].name);
        EXPECT_EQ((*read)[i].data, entries[i].data);
    }
}

TEST(MiniZip, EmptyArchiveIsTwentyTwoBytesAndRefused)
{
    const QByteArray empty = *MiniZip::archiveBytes({});
    // Without members only the end record is left, and its fixed part is 22 bytes long.
    EXPECT_EQ(empty.size(), 22);
    auto read = MiniZip::readEntries(empty);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), QStringLiteral("That file isn't a readable Word archive."));
}

TEST(MiniZip, ReadingFailuresCarryTheirSentences)
{
    // An end record hidden behind a comment longer than 66000 bytes.
    QByteArray longComment = oneMember(QStringLiteral("a"), "b");
    longComment.append(QByteArray(66001, ' '));
    EXPECT_EQ(MiniZip::readEntries(longComment).error(), MiniZip::notAnArchiveText());

    // A zero total ignores a central offset beyond the end.
    QByteArray zeroTotal = oneMember(QStringLiteral("a"), "b");
    // Counted from the end of the 22-byte end record, 12 bytes back is the total number of entries
    // and 6 bytes back is the offset of the central directory.
    set16(zeroTotal, zeroTotal.size() - 12, 0);
    set32(zeroTotal, zeroTotal.size() - 6, 0x7FFFFFFF);
    // No entries to read is a success with an empty list here, unlike the bare end record in the
    // test above.
    auto none = MiniZip::readEntries(zeroTotal);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->isEmpty());

    // A central record with a wrong signature.
    QByteArray badCentral = oneMember(QStringLiteral("a"), "b");
    set32(badCentral, centralOffset(badCentral), 0x12345678);
    EXPECT_EQ(MiniZip::readEntries(badCentral).error(), MiniZip::truncatedText());

    // A local header with a wrong signature.
    QByteArray badLocal = oneMember(QStringLiteral("a"), "b");
    // The first local header starts at byte 0. The central record stays intact, so the failure
    // comes from following it to the member.
    set32(badLocal, 0, 0x12345678);
    EXPECT_EQ(MiniZip::readEntries(badLocal).error(), MiniZip::truncatedText());

    // Method 12.
    QByteArray bzip = oneMember(QStringLiteral("a"), "b");
    // The method number read from the central record reappears in the message.
    set16(bzip, centralOffset(bzip) + 10, 12);
    EXPECT_EQ(MiniZip::readEntries(bzip).error(),
              QStringLiteral("The Word file uses an unsupported compression method (12)."));

    // A missing file.
    EXPECT_FALSE(MiniZip::readEntries(QStringLiteral("/nonexistent/velto.zip")).ok());
}

TEST(MiniZip, DeflatedMembersInflateAndDamagedOnesAreRefused)
{
    const QByteArray text = QByteArray("chapter one ").repeated(100);
    auto ok = MiniZip::readEntries(withDeflatedMember(rawDeflate(text), quint32(text.size()), text));
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok->first().data, text);

    // A stream that cannot be decoded, one that decodes to other data than
    // its CRC says, and one cut at the inflate cap are all refused.
    const QString damaged = MiniZip::damagedText(QStringLiteral("a"));
    // The low bits of the first 0xFF announce a final block of type 3, which deflate reserves, so
    // decoding stops at once.
    EXPECT_EQ(MiniZip::readEntries(withDeflatedMember(QByteArray("\xff\xff\xff\xff", 4), 100, text)).error(),
              damaged);
    QByteArray otherText = text;
    // The sixth letter of "chapter" changes but the length does not, so the size still agrees and
    // only the CRC gives the change away.
    otherText[5] = 'X';
    EXPECT_EQ(MiniZip::readEntries(withDeflatedMember(rawDeflate(otherText), quint32(text.size()), text)).error(),
              damaged);
    // 200000 zero bytes deflate to a few hundred; a hint of 10 caps the output at 65536.
    const QByteArray zeros(200000, '\0');
    // The CRC belongs to all 200000 bytes, so output cut at 65536 cannot match it.
    EXPECT_EQ(MiniZip::readEntries(withDeflatedMember(rawDeflate(zeros), 10, zeros)).error(), damaged);
    // The same stream with its true size reads back whole, which shows that the declared size
    // alone caused the refusal above.
    auto whole = MiniZip::readEntries(withDeflatedMember(rawDeflate(zeros), 200000, zeros));
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole->first().data, zeros);

    // A stored member with one byte flipped.
    QByteArray flipped = oneMember(QStringLiteral("notes.txt"), "draft text");
    // The data starts after 30 bytes of local header and the 9 bytes of "notes.txt", so this
    // changes the first letter of "draft text".
    flipped[30 + 9] = 'D';
    EXPECT_EQ(MiniZip::readEntries(flipped).error(), MiniZip::damagedText(QStringLiteral("notes.txt")));
}

TEST(MiniZip, NonAsciiNamesCarryTheUtf8Flag)
{
    const QByteArray archive = *MiniZip::archiveBytes(
        {{QStringLiteral("R\u00E9sum\u00E9.txt"), "cv"}, {QStringLiteral("plain.txt"), "p"}});
    // Reads a little-endian 16-bit field. The flags sit at offset 6 in a local header and at
    // offset 8 in a central record; bit 11, 0x0800, marks a UTF-8 name.
    auto flags = [&](qsizetype at) { return quint16(uchar(archive[at]) | (uchar(archive[at + 1]) << 8)); };
    const qsizetype central = centralOffset(archive);
    EXPECT_EQ(flags(6), 0x0800);            // local header of the first member
    EXPECT_EQ(flags(central + 8), 0x0800);  // its central record
    // A central record is 46 bytes plus its name when it has no extra field or comment. The name
    // has 10 characters but 12 bytes in UTF-8, so the next record starts 58 bytes further on.
    const qsizetype secondCentral = central + 46 + QStringLiteral("R\u00E9sum\u00E9.txt").toUtf8().size();
    EXPECT_EQ(flags(secondCentral + 8), 0); // ASCII names stay as they were

    // An outside reader takes the name as UTF-8.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Skipping leaves the test here, after the flag checks above have already run.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cv.zip"));
    ASSERT_TRUE(MiniZip::writeArchive({{QStringLiteral("R\u00E9sum\u00E9.txt"), "cv"}}, path).ok());
    QProcess process;
    // The script writes encoded bytes to the raw output buffer, so the locale of the Python
    // process cannot alter the name.
    process.start(python, {QStringLiteral("-c"),
                           QStringLiteral("import sys, zipfile\n"
                                          "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).namelist()[0].encode())"),
                           path});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), QStringLiteral("R\u00E9sum\u00E9.txt"));
}

TEST(MiniZip, InvalidUtf8NameIsEmptyAndCrcMatchesZlib)
{
    auto read = MiniZip::readEntries(*MiniZip::archiveBytes({{QStringLiteral("ab"), "x"}}));
    ASSERT_TRUE(read.ok());
    QByteArray archive = oneMember(QStringLiteral("ab"), "x");
    // The name starts 46 bytes into the central record. 0xC3 opens a two-byte sequence, and the
    // 'b' after it cannot continue one.
    archive[centralOffset(archive) + 46] = char(0xC3); // a lead byte without its continuation
    archive[centralOffset(archive) + 47] = 'b';
    auto bad = MiniZip::readEntries(archive);
    // A name that cannot be decoded does not fail the archive; the member is returned with an
    // empty name.
    ASSERT_TRUE(bad.ok());
    EXPECT_EQ(bad->first().name, QString());

    EXPECT_EQ(MiniZip::crc32({}), 0u);
    // This is the well-known check value of CRC-32 for these nine digits.
    EXPECT_EQ(MiniZip::crc32("123456789"), 0xCBF43926u);
}

TEST(ZipStreamWriter, ArchiveOfFilesFoldersAndLinksReadsBackAndPassesUnzip)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("chapter.md"));
    // 32 bytes repeated 4000 times give 128000 bytes that compress very well.
    QByteArray text = QByteArray("It was a dark and stormy night. ").repeated(4000);
    {
        // The inner scope closes the file, so its buffered bytes are on disk before the writer
        // reads it.
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    const QString noise = dir.filePath(QStringLiteral("noise.bin"));
    QByteArray random(70000, Qt::Uninitialized);
    quint32 seed = 12345;
    // A fixed seed gives the same bytes on every run, and unsigned arithmetic wraps without harm.
    // The top byte is taken because the low bits of such a generator repeat quickly.
    for (char &c : random) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    {
        QFile f(noise);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(random);
    }
    const QString archive = dir.filePath(QStringLiteral("out.zip"));
    ZipStreamWriter writer;
    ASSERT_TRUE(writer.open(archive).ok());
    const QDateTime when(QDate(2024, 3, 14), QTime(10, 20, 30));
    ASSERT_TRUE(writer.addDirectory(QStringLiteral("Novel.velto"), when).ok());
    ASSERT_TRUE(writer.addFile(QStringLiteral("Novel.velto/chapter.md"), source, when).ok());
    ASSERT_TRUE(writer.addFile(QStringLiteral("Novel.velto/noise.bin"), noise, when).ok());
    ASSERT_TRUE(writer.addSymbolicLink(QStringLiteral("Novel.velto/link"), QStringLiteral("chapter.md"), when).ok());
    ASSERT_TRUE(writer.addData(QStringLiteral("Große Notiz.txt"), QByteArray("note\n"), when).ok());
    // The archive can be read only after finish(), as a ZIP reader starts from the directory at
    // the end.
    ASSERT_TRUE(writer.finish().ok());

    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(archive).constData(), &status), 0);
    // Only the owner may read or write the finished archive.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    auto read = MiniZip::readEntries(archive);
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    ASSERT_EQ(read->size(), 5);
    // The folder was added without a slash; the writer supplies the one that marks a folder entry.
    EXPECT_EQ((*read)[0].name, QStringLiteral("Novel.velto/"));
    EXPECT_EQ((*read)[1].data, text);
    EXPECT_EQ((*read)[2].data, random);
    // A link is stored as a member whose data is the path it points to.
    EXPECT_EQ((*read)[3].data, QByteArray("chapter.md"));
    EXPECT_EQ((*read)[4].name, QStringLiteral("Große Notiz.txt"));
    // The noise hardly shrinks, so the archive stays below the 128000 bytes of text only if the
    // text was really compressed.
    EXPECT_LT(QFileInfo(archive).size(), text.size());

    // An existing file is never replaced.
    ZipStreamWriter again;
    EXPECT_FALSE(again.open(archive).ok());

    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is not installed";
    QProcess process;
    process.start(unzip, {QStringLiteral("-tqq"), archive});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString();

    const QString into = dir.filePath(QStringLiteral("x"));
    process.start(unzip, {QStringLiteral("-qq"), archive, QStringLiteral("-d"), into});
    ASSERT_TRUE(process.waitForFinished(30000));
    // The link must come out as a real link. symLinkTarget() gives an absolute path, so the
    // expected side is made absolute too.
    EXPECT_EQ(QFileInfo(into + QStringLiteral("/Novel.velto/link")).symLinkTarget(),
              QFileInfo(into + QStringLiteral("/Novel.velto/chapter.md")).absoluteFilePath());
}

TEST(MiniZip, OutsideArchivesAreReadWithinTheirCaps)
{
    // Names that could leave the folder they are unpacked into.
    const std::pair<const char *, bool> names[] = {
        {"word/document.xml", true}, {"word/", true},       {"../evil.xml", false},   {"word/../../x", false},
        {"/etc/passwd", false},      {"word\\..\\x", false}, {"C:/x.xml", false},      {"a/./b", false},
        {"", false},                 {"ctl\x01.xml", false}, {"m\xC3\xA9" "dia/a.png", true},
    };
    // Parent steps, absolute paths, backslashes, a drive prefix, a lone dot, control characters
    // and an empty name are refused; a trailing slash and accented letters pass. The last literal
    // is split before "dia" because the d would otherwise be read as part of the hex escape.
    for (const auto &[name, safe] : names)
        EXPECT_EQ(MiniZip::isSafeEntryName(QString::fromUtf8(name)), safe) << name;
    MiniZip::ReadLimits caps;
    caps.safeNamesOnly = true;
    EXPECT_EQ(MiniZip::readEntries(oneMember(QStringLiteral("../evil.xml"), "x"), caps).error(),
              MiniZip::unsafeNameText(QStringLiteral("../evil.xml")));

    // A bomb: the declared sizes are refused before anything is inflated,
    // and a member that claims little but inflates to more is damaged.
    const QByteArray zeros(4 << 20, '\0');
    // The same limits object serves the rest of the test, so this cap of 1048576 bytes also holds
    // for the checks further down.
    caps.maximumTotalBytes = 1 << 20;
    EXPECT_EQ(MiniZip::readEntries(withDeflatedMember(rawDeflate(zeros), quint32(zeros.size()), zeros), caps).error(),
              MiniZip::tooLargeText(1 << 20));
    // The CRC given is that of the first 100 zeros, so a reader that merely cut the output at 100
    // bytes would find it correct. The extra output itself has to be refused.
    EXPECT_EQ(MiniZip::readEntries(withDeflatedMember(rawDeflate(zeros), 100, zeros.left(100)), caps).error(),
              MiniZip::damagedText(QStringLiteral("a")));
    QList<MiniZip::Entry> many;
    // Twelve members of one byte stay far below the byte cap, so only the limit of 10 entries can
    // refuse them.
    for (int i = 0; i < 12; ++i)
        many.append({QStringLiteral("f%1").arg(i), "x"});
    caps.maximumEntries = 10;
    EXPECT_EQ(MiniZip::readEntries(*MiniZip::archiveBytes(many), caps).error(), MiniZip::tooManyEntriesText(10));

    // A file larger than the cap is refused unread.
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.docx"));
    ASSERT_TRUE(MiniZip::writeArchive({{QStringLiteral("a"), QByteArray(2 << 20, 'x')}}, big).ok());
    EXPECT_EQ(MiniZip::readEntries(big, caps).error(), MiniZip::tooLargeText(1 << 20));
}
