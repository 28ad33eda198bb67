/*
 * Checks that a file or a block of data is recognised as a copy of a resource already in the
 * Research folder. A finder gathers its entries from the model, size narrows them down and the
 * contents decide. The tests therefore use data of equal size with other bytes, empty data, files
 * that vanish, and a file larger than one read chunk.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/binder/ResearchDuplicateFinder.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>

using namespace velto;
using namespace velto::testing;

namespace {

class ResearchDuplicateFinderTest : public ProjectFixture {
protected:
    // A Research folder of files "a" (bytes A), "b" (empty), "c" (same
    // size as "a", other bytes) and "d" (the same bytes as "a").
    void openResearch(const QString &title = QStringLiteral("Research"))
    {
        writeFile(QStringLiteral("Research/a.txt"), "alpha");
        writeFile(QStringLiteral("Research/b.txt"), "");
        writeFile(QStringLiteral("Research/c.txt"), "omega");
        writeFile(QStringLiteral("Research/d.txt"), "alpha");
        writeFile(QStringLiteral("Research/notes.md"), "alpha");
        open({document(QStringLiteral("Draft"), QStringLiteral("draft.md")),
              folder(title, {resource(QStringLiteral("A"), QStringLiteral("Research/a.txt")),
                             document(QStringLiteral("Notes"), QStringLiteral("notes.md")),
                             folder(QStringLiteral("Inner"), {resource(QStringLiteral("B"), QStringLiteral("Research/b.txt"))}),
                             resource(QStringLiteral("C"), QStringLiteral("Research/c.txt")),
                             resource(QStringLiteral("D"), QStringLiteral("Research/d.txt"))})});
    }
    // Reduces a match to its title, so that "no match" can be compared as an empty optional.
    std::optional<QString> titleOf(const std::optional<BinderItem> &item) { return item ? std::optional(item->title) : std::nullopt; }
};

TEST_F(ResearchDuplicateFinderTest, SameBytesMatchTheFirstEntryAndNothingElseDoes)
{
    openResearch();
    writeFile(QStringLiteral("../outside/x.txt"), "alpha");
    // Five bytes like "alpha" and "omega", so size alone would let it through.
    writeFile(QStringLiteral("../outside/y.txt"), "gamma");
    writeFile(QStringLiteral("../outside/e.txt"), "");
    ResearchDuplicateFinder finder(*model);
    const QString outside = projectFolder + QStringLiteral("/../outside/");
    // A and D hold the same bytes; the earlier entry wins.
    EXPECT_EQ(titleOf(finder.duplicateOfFile(outside + "x.txt")), QStringLiteral("A"));
    EXPECT_EQ(titleOf(finder.duplicateOfFile(outside + "y.txt")), std::nullopt);
    // Empty files match each other. B lies in a subfolder, so nested resources are entries too.
    EXPECT_EQ(titleOf(finder.duplicateOfFile(outside + "e.txt")), QStringLiteral("B"));
    // A file that can't be read matches nothing, not even the empty entry.
    EXPECT_EQ(titleOf(finder.duplicateOfFile(outside + "missing.txt")), std::nullopt);
    EXPECT_EQ(titleOf(finder.duplicateOfData("omega")), QStringLiteral("C"));
    EXPECT_EQ(titleOf(finder.duplicateOfData("")), QStringLiteral("B"));
    // A document inside Research is never an entry.
    EXPECT_EQ(titleOf(finder.duplicateOfData("alphabet")), std::nullopt);
}

TEST_F(ResearchDuplicateFinderTest, OnlyTheTopLevelResearchFolderCounts)
{
    // The title is compared by case: "research" is an ordinary folder, so there are no entries.
    openResearch(QStringLiteral("research"));
    ResearchDuplicateFinder finder(*model);
    EXPECT_EQ(titleOf(finder.duplicateOfData("alpha")), std::nullopt);
}

TEST_F(ResearchDuplicateFinderTest, AddedFilesAreFoundAndVanishedOnesNeverMatch)
{
    openResearch();
    ResearchDuplicateFinder finder(*model);
    // Gone after collection: still a size candidate, never equal; the next
    // entry of the same bytes wins.
    QFile::remove(projectFolder + QStringLiteral("/Research/a.txt"));
    EXPECT_EQ(titleOf(finder.duplicateOfData("alpha")), QStringLiteral("D"));
    writeFile(QStringLiteral("Research/new.bin"), "fresh!");
    // An added resource is found without building a new finder.
    finder.add(resource(QStringLiteral("New"), QStringLiteral("Research/new.bin")), projectFolder + QStringLiteral("/Research/new.bin"));
    EXPECT_EQ(titleOf(finder.duplicateOfData("fresh!")), QStringLiteral("New"));
}

TEST_F(ResearchDuplicateFinderTest, DigestsAgreeWithSha256sumAcrossChunks)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sha256sum"));
    if (tool.isEmpty())
        GTEST_SKIP() << "sha256sum is not installed";
    // Larger than two 1 MiB chunks, ending part way into the third.
    QByteArray big;
    // 5 << 19 is 2.5 MiB, so two full chunks are followed by half a MiB and 17 bytes. The pattern
    // repeats every 251 bytes, which doesn't divide 1 MiB, so the chunks differ and their order
    // matters.
    for (int i = 0; i < (5 << 19) + 17; ++i)
        big.append(char(i * 31 % 251));
    writeFile(QStringLiteral("Research/big.bin"), big);
    open({folder(QStringLiteral("Research"), {resource(QStringLiteral("Big"), QStringLiteral("Research/big.bin"))})});
    QProcess sum;
    sum.start(tool, {projectFolder + QStringLiteral("/Research/big.bin")});
    ASSERT_TRUE(sum.waitForFinished(30000));
    // The tool prints 64 hex digits and then the file name; the digits decode to the 32 bytes of
    // the digest.
    const QByteArray expected = QByteArray::fromHex(sum.readAllStandardOutput().left(64));
    EXPECT_EQ(QCryptographicHash::hash(big, QCryptographicHash::Sha256), expected);
    ResearchDuplicateFinder finder(*model);
    EXPECT_EQ(titleOf(finder.duplicateOfData(big)), QStringLiteral("Big"));
    // One flipped bit in the last byte keeps the size the same, so the match fails only if the
    // partial last chunk is compared too.
    big[big.size() - 1] = char(big.back() ^ 1);
    EXPECT_EQ(titleOf(finder.duplicateOfData(big)), std::nullopt);
}

} // namespace
