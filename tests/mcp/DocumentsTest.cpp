// Arguments, text documents and their files, word counts, document
// resolution, unique passages and the compare-then-write save.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "support/McpFixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velto::ToolError;
using velto::VeltoMCPWorkspace;

namespace {

// Checks the parts that the tools are built from by calling them directly, without a tool call
// between. Arguments, file types, word counts and passages need no project, and documents are
// resolved against a manifest decoded in memory; only the tests of file locations and saving touch
// the disk. Refusals are thrown as ToolError, which messageOf turns into text, so that a test can
// compare the exact words a user would get.
velto::BinderItem item(const QString &fileName, bool folder = false)
{
    velto::BinderItem result;
    result.id = QUuid::createUuid();
    result.isFolder = folder;
    // A null name leaves fileName unset, which is how the tests make an item that has no file.
    if (!fileName.isNull())
        result.fileName = fileName;
    return result;
}

// Runs the action and returns the message of the ToolError it throws. An action that throws
// nothing gives a marker that matches no expected message, so a missing refusal shows up as a
// failed comparison; other exceptions pass through and fail the test.
QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ToolError &error) {
        return error.message;
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST(Documents, ArgumentsKeepOnlyTheirType)
{
    // A value of the wrong type reads as absent and is not converted: the text "40" is no integer,
    // the number 40 is no boolean, and 40.5 is not rounded. 40.0 does count as 40, as JSON has a
    // single number type.
    const QJsonObject args{{"project", 5}, {"empty", ""}, {"a", 40}, {"b", 40.0}, {"c", 40.5}, {"d", "40"},
                           {"t", true}, {"n", QJsonValue::Null}};
    EXPECT_FALSE(VeltoMCPWorkspace::argument("project", args).has_value());
    EXPECT_EQ(VeltoMCPWorkspace::argument("empty", args), QString(""));
    EXPECT_FALSE(VeltoMCPWorkspace::argument("n", args).has_value());
    EXPECT_EQ(VeltoMCPWorkspace::integerArgument("a", args), 40);
    EXPECT_EQ(VeltoMCPWorkspace::integerArgument("b", args), 40);
    EXPECT_FALSE(VeltoMCPWorkspace::integerArgument("c", args).has_value());
    EXPECT_FALSE(VeltoMCPWorkspace::integerArgument("d", args).has_value());
    EXPECT_EQ(VeltoMCPWorkspace::booleanArgument("t", args), true);
    EXPECT_FALSE(VeltoMCPWorkspace::booleanArgument("a", args).has_value());
}

TEST(Documents, TextDocumentsAndWordCounts)
{
    EXPECT_TRUE(VeltoMCPWorkspace::isTextDocument(item("Chapter.MD")));
    EXPECT_TRUE(VeltoMCPWorkspace::isTextDocument(item("refs/a.bib")));
    EXPECT_FALSE(VeltoMCPWorkspace::isTextDocument(item("figure.png")));
    // The folder flag wins over the extension: a folder whose name ends in .md is still no text
    // document.
    EXPECT_FALSE(VeltoMCPWorkspace::isTextDocument(item("notes.md", true)));
    EXPECT_FALSE(VeltoMCPWorkspace::isTextDocument(item(QString())));
    EXPECT_TRUE(VeltoMCPWorkspace::isBibliographyFile(item("x.BIB")));

    EXPECT_EQ(VeltoMCPWorkspace::wordCount("one  two\tthree\r\nfour"), 4);
    EXPECT_EQ(VeltoMCPWorkspace::wordCount(""), 0);
    // A no-break space joins its neighbours into one word, while the line separator U+2028 and the
    // next-line character U+0085 both split, giving three words. The \r\n above adds no empty word
    // between its two characters.
    EXPECT_EQ(VeltoMCPWorkspace::wordCount(QString::fromUtf8("a\u00A0b")), 1);
    EXPECT_EQ(VeltoMCPWorkspace::wordCount(QString::fromUtf8("x\u2028y\u0085z")), 3);
}

TEST(Documents, FileLocationsStayInsideTheProject)
{
    QTemporaryDir dir;
    const QString project = dir.path() + "/P.velto";
    QDir().mkpath(project + "/sub");
    QTemporaryDir outside;
    mcptest::writeFile(outside.path() + "/secret.md", "secret");
    // Two links lead out of the project, one to a file and one to a folder; the third stays inside
    // it. Comparing path text alone could not tell them apart.
    ASSERT_TRUE(QFile::link(outside.path() + "/secret.md", project + "/leak.md"));
    ASSERT_TRUE(QFile::link(outside.path(), project + "/out"));
    ASSERT_TRUE(QFile::link(project + "/sub", project + "/inside"));

    // The file need not exist: sub/a.md is never created. Below, the path through the inner link
    // comes back as it was written, not as the link's target.
    EXPECT_EQ(VeltoMCPWorkspace::documentURL(item("sub/a.md"), project), project + "/sub/a.md");
    EXPECT_EQ(VeltoMCPWorkspace::documentURL(item("inside/a.md"), project), project + "/inside/a.md");
    // Each name leaves in its own way: upwards at once, upwards after a step down (sub, the
    // project, its parent), by an absolute path, through a linked file, and through a linked
    // folder with no ".." in the name.
    for (const QString &refused : {QString("../x.md"), QString("sub/../../x.md"), QString("/etc/passwd"),
                                   QString("leak.md"), QString("out/secret.md"), QString("")})
        EXPECT_FALSE(VeltoMCPWorkspace::documentURL(item(refused), project).has_value()) << refused.toStdString();
}

TEST(Documents, ResolveByIdPrefixTitlePathAndFileName)
{
    // The ids and titles are chosen to collide: "beef" is a title that could also be the start of
    // an id, the two Twins share a title and three digits, and Kept exists both in Draft and in
    // Trash.
    const QJsonArray items{
        mcptest::folder("11111111-0000-4000-8000-000000000000", "Draft",
                        {mcptest::doc("3F2A0000-0000-4000-8000-000000000001", "Arrival", "draft/arrival.md"),
                         mcptest::doc("AAAA0000-0000-4000-8000-000000000002", "beef", "beef.md"),
                         mcptest::doc("BBBB0000-0000-4000-8000-000000000003", "Twin", "t1.md"),
                         mcptest::doc("BBBC0000-0000-4000-8000-000000000004", "Twin", "t2.md"),
                         mcptest::doc("CCCC0000-0000-4000-8000-000000000005", "Kept", "k1.md"),
                         mcptest::doc("CCCD0000-0000-4000-8000-000000000007", QString::fromUtf8("Caf\u00E9"), "c.md")}),
        mcptest::folder("22222222-0000-4000-8000-000000000000", "Trash",
                        {mcptest::doc("DDDD0000-0000-4000-8000-000000000006", "Kept", "k2.md")}),
    };
    const auto manifest = velto::ProjectManifest::decode(QJsonDocument(QJsonObject{{"items", items}}).toJson());
    ASSERT_TRUE(manifest.ok());
    // No project is served here; resolveDocument works on the manifest it is given.
    const VeltoMCPWorkspace workspace({}, {});
    auto titleOf = [&](const QString &value) {
        return workspace.resolveDocument(value, *manifest).item.title;
    };
    // Seven ways to name one document: the first four digits or the whole id in either case, the
    // title with spaces around it and in other case, the folder path with spaces at the slash, and
    // the file name.
    for (const QString &value : {QString("3f2a"), QString("3F2A"), QString("3f2a0000-0000-4000-8000-000000000001"),
                                 QString("3F2A0000-0000-4000-8000-000000000001"), QString(" ARRIVAL "),
                                 QString("draft / arrival"), QString("draft/arrival.md")})
        EXPECT_EQ(titleOf(value), "Arrival") << value.toStdString();
    // Four hexadecimal digits, but no id starts with them, so the lookup has to go on to the
    // titles.
    EXPECT_EQ(titleOf("beef"), "beef");
    // Canonically equivalent spellings of a title match.
    EXPECT_EQ(titleOf(QString::fromUtf8("CAFE\u0301")), QString::fromUtf8("Caf\u00E9"));
    // Two documents have this title, yet it is not ambiguous: the one outside Trash is preferred.
    EXPECT_EQ(titleOf("kept"), "Kept");
    EXPECT_EQ(workspace.resolveDocument(QString("Kept"), *manifest).inTrash, false);

    // Arrival's id does start with 3f2, but three digits are too few for a prefix; the four in
    // 3f2a are enough.
    EXPECT_EQ(messageOf([&] { titleOf("3f2"); }),
              QString::fromUtf8("No document matches \u201C3f2\u201D. Use get_binder to see ids and titles."));
    EXPECT_EQ(messageOf([&] { titleOf("Twin"); }),
              QString::fromUtf8("\u201CTwin\u201D matches 2 documents \u2014 use an id instead: Draft / Twin (BBBB0000); "
                                "Draft / Twin (BBBC0000)"));
    EXPECT_EQ(messageOf([&] { workspace.resolveDocument(std::nullopt, *manifest); }),
              "Pass `document`: a document's id (from get_binder) or its exact title.");
    EXPECT_EQ(messageOf([&] { titleOf(" \t"); }),
              "Pass `document`: a document's id (from get_binder) or its exact title.");

    // The ids run from EEEE0000 to EEEE0008 under one title. The message gives the full number, 9,
    // but spells out only eight, which keeps it short however many documents match.
    QJsonArray nine;
    for (int i = 0; i < 9; ++i)
        nine.append(mcptest::doc(QString("EEEE000%1-0000-4000-8000-000000000000").arg(i), "Same", "s.md"));
    const auto many = velto::ProjectManifest::decode(QJsonDocument(QJsonObject{{"items", nine}}).toJson());
    const QString message = messageOf([&] { workspace.resolveDocument(QString("same"), *many); });
    EXPECT_TRUE(message.contains(QString::fromUtf8("matches 9 documents \u2014")));
    EXPECT_EQ(message.count("Same ("), 8);
}

TEST(Documents, UniqueRange)
{
    // "aa" fits at index 1 and again at index 2, but the two overlap and count as one match: the
    // range starts at 1 and is 2 long.
    EXPECT_EQ(VeltoMCPWorkspace::uniqueRange("aa", "xaaa", "quote"), velto::TextRange(1, 2));
    EXPECT_EQ(messageOf([] { VeltoMCPWorkspace::uniqueRange("a", "", "quote"); }),
              "That quote wasn't found in the document. It must match the text exactly, including punctuation and "
              "line breaks (read_document with view \"raw\" shows it as stored).");
    // Case matters, so "Ab" is not counted and four similar words give 3 matches. The last
    // argument is the wording put into the message after "That".
    EXPECT_EQ(messageOf([] { VeltoMCPWorkspace::uniqueRange("ab", "ab ab Ab ab", "`find` text"); }),
              QString::fromUtf8("That `find` text appears 3 times in the document \u2014 quote a longer, unique passage."));
}

TEST(Documents, SaveComparesBeforeWritingAndWritesUtf8)
{
    QTemporaryDir dir;
    const QString project = mcptest::writeProject(dir.path(), "P.velto", "P", {});
    const VeltoMCPWorkspace workspace({project}, {});
    const auto served = workspace.resolveProject(std::nullopt);

    // UTF-16 with a byte-order mark comes back as UTF-8.
    const QString path = project + "/a.md";
    QByteArray utf16("\xFF\xFE", 2);
    for (QChar c : QString::fromUtf8("caf\u00E9"))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    mcptest::writeFile(path, utf16);
    // The third argument is the text the edit was prepared from. It is compared with the decoded
    // text of the file, so a different encoding on disk does not count as a change.
    workspace.saveDocument(QString::fromUtf8("caf\u00E9!"), path, QString::fromUtf8("caf\u00E9"), QUuid(), served);
    EXPECT_EQ(mcptest::readFile(path), QByteArray("caf\xC3\xA9!"));

    // A file that changed since it was read is left as it is.
    EXPECT_EQ(messageOf([&] { workspace.saveDocument("new", path, "old", QUuid(), served); }),
              QString::fromUtf8("The document changed on disk while this edit was being prepared. Nothing was "
                                "written \u2014 read it again and retry."));
    EXPECT_EQ(mcptest::readFile(path), QByteArray("caf\xC3\xA9!"));

    // Never through a link, even one that stays inside.
    mcptest::writeFile(project + "/real.md", "same");
    // The expected text matches what the link leads to, so the comparison with the disk would
    // pass; only the link itself can cause this refusal.
    ASSERT_TRUE(QFile::link(project + "/real.md", project + "/alias.md"));
    const QString refused = messageOf([&] { workspace.saveDocument("changed", project + "/alias.md", "same", QUuid(), served); });
    EXPECT_TRUE(refused.startsWith("Couldn't save the document: ")) << refused.toStdString();
    EXPECT_EQ(mcptest::readFile(project + "/real.md"), QByteArray("same"));
}
