/*
 * Checks three ways of making pandoc arguments usable: dropping options whose paths cannot be
 * used, copying files with awkward names into a private folder, and percent-encoding reference
 * paths. Each is called directly and pandoc is not run. The first two depend on what is on disk,
 * so their tests create real files in a temporary folder that goes away with the test. The
 * encoding works on the text of the arguments, so its paths need not exist.
 */
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/tools/PandocArguments.h"
#include "app/model/compile/tools/PrivateScratch.h"

#include <sys/stat.h>

using namespace velto;
using namespace velto::testing;

TEST(PandocArguments, SanitizeDropsUnusablePathsAndKeepsOutputs)
{
    QTemporaryDir temp;
    const QString folder = temp.path();
    const QString csl = temp.filePath(QStringLiteral("style.csl"));
    // This file is deliberately not written, so the path leads nowhere.
    const QString missing = temp.filePath(QStringLiteral("missing.lua"));
    writeBytes(csl, "<style/>");
    writeBytes(temp.filePath(QStringLiteral("relative.bib")), "@book{a,}");

    // Each case is an argument list and what should be left of it. An option goes together with
    // its unusable value: --csl with a folder leaves just -t html5. Output options keep their
    // value even when it is a folder, and a final --csl without a value passes through.
    const struct {
        QStringList arguments;
        // When true, --filter and --lua-filter keep a value that is not on disk; when false, the
        // same option is dropped.
        bool keepFilterPaths;
        QStringList expected;
    } cases[] = {
        {{QStringLiteral("--csl"), folder, QStringLiteral("-t"), QStringLiteral("html5")}, false,
         {QStringLiteral("-t"), QStringLiteral("html5")}},
        {{QStringLiteral("--csl=") + csl, QStringLiteral("--csl"), csl}, false,
         {QStringLiteral("--csl=") + csl, QStringLiteral("--csl"), csl}},
        {{QStringLiteral("--lua-filter=") + missing}, true, {QStringLiteral("--lua-filter=") + missing}},
        {{QStringLiteral("--lua-filter=") + missing}, false, {}},
        {{QStringLiteral("--filter"), missing}, true, {QStringLiteral("--filter"), missing}},
        {{QStringLiteral("-o"), folder, QStringLiteral("--output"), folder}, false,
         {QStringLiteral("-o"), folder, QStringLiteral("--output"), folder}},
        // A folder option keeps its folder; a lone folder argument goes.
        {{QStringLiteral("--data-dir"), folder, QStringLiteral("--defaults"), csl}, false,
         {QStringLiteral("--data-dir"), folder, QStringLiteral("--defaults"), csl}},
        {{folder, QStringLiteral("input.md"), QStringLiteral("--csl")}, false,
         {QStringLiteral("input.md"), QStringLiteral("--csl")}},
        // Relative values are checked in the working folder.
        {{QStringLiteral("--bibliography"), QStringLiteral("relative.bib")}, false,
         {QStringLiteral("--bibliography"), QStringLiteral("relative.bib")}},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(PandocService::sanitizeArguments(testCase.arguments, testCase.keepFilterPaths, folder),
                  testCase.expected)
            << testCase.arguments.join(u' ').toStdString();
}

TEST(PandocArguments, AwkwardPathsAreCopiedIntoThePrivateFolder)
{
    QTemporaryDir temp;
    // The space, the # and the ? make this name awkward.
    const QString awkward = temp.filePath(QStringLiteral("refs #1?.bib"));
    writeBytes(awkward, "@book{first,}");
    const QString copy = PandocService::safeArgumentPath(awkward);
    const QString scratch = PrivateScratch::folder();
    ASSERT_FALSE(scratch.isEmpty());
    // The name is built from a hash of the whole source path plus the original extension. The same
    // source therefore gets the same copy path on each call, which is what lets a later call
    // replace the copy.
    EXPECT_EQ(copy, scratch + QStringLiteral("/velto-arg-") + PandocService::djb2Hex(awkward) + QStringLiteral(".bib"));
    EXPECT_EQ(readBytes(copy), QByteArray("@book{first,}"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(scratch).constData(), &info), 0);
    // Just the owner may enter the folder, so other users cannot read the copies.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A later call replaces the copy with the file's new content.
    writeBytes(awkward, "@book{second,}");
    EXPECT_EQ(PandocService::safeArgumentPath(awkward), copy);
    EXPECT_EQ(readBytes(copy), QByteArray("@book{second,}"));

    EXPECT_EQ(PandocService::safeArgumentPath(QStringLiteral("/plain/path.bib")), QStringLiteral("/plain/path.bib"));
    // A missing awkward file keeps its path.
    EXPECT_EQ(PandocService::safeArgumentPath(temp.filePath(QStringLiteral("gone#.bib"))),
              temp.filePath(QStringLiteral("gone#.bib")));
    // The hash starts at 5381, and each character multiplies it by 33 and adds its code. For "a"
    // that is 5381 * 33 + 97 = 177670, or 2b606 in hexadecimal.
    EXPECT_EQ(PandocService::djb2Hex(QStringLiteral("a")), QString::number(5381ull * 33 + 'a', 16));
}

TEST(PandocArguments, ReferencePathsArePercentEncoded)
{
    // A percent sign is encoded as well, so c%d#e? becomes c%25d%23e%3F and decodes to the
    // original name. A metadata value is encoded when its key is csl, while title:A B is plain
    // text and keeps its space.
    EXPECT_EQ(PandocService::encodeReferenceArguments(
                  {QStringLiteral("--csl"), QStringLiteral("/a b/c%d#e?.csl"), QStringLiteral("--metadata"),
                   QStringLiteral("csl:/my style.csl"), QStringLiteral("--metadata"), QStringLiteral("title:A B"),
                   QStringLiteral("--bibliography"), QStringLiteral("/plain.bib"), QStringLiteral("--toc")}),
              (QStringList{QStringLiteral("--csl"), QStringLiteral("/a%20b/c%25d%23e%3F.csl"),
                           QStringLiteral("--metadata"), QStringLiteral("csl:/my%20style.csl"),
                           QStringLiteral("--metadata"), QStringLiteral("title:A B"), QStringLiteral("--bibliography"),
                           QStringLiteral("/plain.bib"), QStringLiteral("--toc")}));
    // An option at the end with no value after it comes back as it is.
    EXPECT_EQ(PandocService::encodeReferenceArguments({QStringLiteral("--csl")}), QStringList{QStringLiteral("--csl")});
}
