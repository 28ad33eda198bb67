/*
 * Checks that a line consisting of a slash and a project path is replaced by the content of that
 * file, and that lines which don't qualify stay exactly as typed. Each fixture test writes files
 * below a fresh temporary folder, expands a text and compares the whole result, so line breaks
 * count as well. The last test feeds CSV text straight to the table conversion and needs no files.
 */
#include "app/model/links/IncludeLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velto::IncludeLines::csvMarkdownTable;
using velto::IncludeLines::expandIncludes;

namespace {

// The project is a subfolder of the temporary one, which leaves room beside it for files that must
// not be reachable.
class IncludeLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        project = temp.filePath(QStringLiteral("Book.velto"));
        QDir().mkpath(project);
    }
    // Writes below the project unless another base is given, as for files outside it. Missing
    // folders are created first, because opening a file for writing does not create them.
    void write(const QString &relative, const QByteArray &bytes, const QString &base = {})
    {
        const QString path = (base.isEmpty() ? project : base) + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Deletes the folder and all its files when the test object is destroyed.
    QTemporaryDir temp;
    QString project;
};

TEST_F(IncludeLinesTest, ReplacesIncludeLinesAndLeavesOthers)
{
    write(QStringLiteral("notes/a.md"), "Alpha text");
    EXPECT_EQ(expandIncludes(project, QStringLiteral("Start\n/notes/a.md\nEnd")), QStringLiteral("Start\nAlpha text\nEnd"));
    // Two trailing spaces are allowed and not part of the path.
    EXPECT_EQ(expandIncludes(project, QStringLiteral("/notes/a.md  ")), QStringLiteral("Alpha text"));

    // The path must start the line, fill it and name an existing file; a leading space or
    // following words make it ordinary text.
    const QStringList unchanged = {
        QStringLiteral("x\n/notes/missing.md\ny"),
        QStringLiteral("x\n/notes/a.MD"),
        QStringLiteral("x\n /notes/a.md"),
        QStringLiteral("x\n/notes/a.md and more"),
        QStringLiteral("/notes/a.md\r\nafter"), // the CR stays in the path
        QStringLiteral("no include lines here"),
    };
    for (const QString &text : unchanged)
        EXPECT_EQ(expandIncludes(project, text), text) << text.toStdString();
    // Without a project folder there is nothing to resolve the path against, so the line stays
    // although a.md exists.
    EXPECT_EQ(expandIncludes(QString(), QStringLiteral("/notes/a.md")), QStringLiteral("/notes/a.md"));
}

TEST_F(IncludeLinesTest, NestedPathsAreFromTheProjectFolderAndSelfInclusionStops)
{
    // "/inner.md" is found at the top of the project, not beside outer.md in "parts".
    write(QStringLiteral("parts/outer.md"), "Outer\n/inner.md");
    write(QStringLiteral("inner.md"), "Inner");
    EXPECT_EQ(expandIncludes(project, QStringLiteral("/parts/outer.md")), QStringLiteral("Outer\nInner"));

    write(QStringLiteral("self.md"), "S\n/self.md");
    const QString expanded = expandIncludes(project, QStringLiteral("/self.md"));
    // Each expansion adds one "S" and the include line again. After five of them the line is left
    // as text, which ends the recursion.
    EXPECT_EQ(expanded, QStringLiteral("S\nS\nS\nS\nS\n/self.md"));
}

TEST_F(IncludeLinesTest, PathsLeavingTheProjectAreNeverRead)
{
    write(QStringLiteral("secret.md"), "SECRET", temp.path());
    // The file this path leads to does exist, so the line stays because of where it is and not
    // because it is missing.
    const QString dotted = QStringLiteral("/../secret.md");
    EXPECT_EQ(expandIncludes(project, dotted), dotted);

    // The path itself looks as if it were inside the project; only following the link shows that
    // the file is not.
    ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("secret.md")), project + QStringLiteral("/link.md")));
    EXPECT_EQ(expandIncludes(project, QStringLiteral("/link.md")), QStringLiteral("/link.md"));

    QDir().mkpath(temp.filePath(QStringLiteral("outside")));
    write(QStringLiteral("outside/b.md"), "OUTSIDE", temp.path());
    // The same for a linked folder, where the last component is an ordinary file.
    ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("outside")), project + QStringLiteral("/linked")));
    EXPECT_EQ(expandIncludes(project, QStringLiteral("/linked/b.md")), QStringLiteral("/linked/b.md"));
}

TEST_F(IncludeLinesTest, InvalidUtf8StaysAsALine)
{
    // The bytes ff and fe occur nowhere in UTF-8. The include line is kept whole, without the
    // readable "ok" part.
    write(QStringLiteral("bad.txt"), QByteArray("ok \xff\xfe"));
    EXPECT_EQ(expandIncludes(project, QStringLiteral("/bad.txt")), QStringLiteral("/bad.txt"));
}

TEST_F(IncludeLinesTest, CsvFilesBecomeTablesFollowedByAnEmptyLine)
{
    // Spaces around a cell are trimmed, and the short row is not padded to three cells. The table
    // ends with its own line break and the include line's break follows, which makes the empty
    // line.
    write(QStringLiteral("data/r.csv"), "a, b ,c\n1,2\n");
    EXPECT_EQ(expandIncludes(project, QStringLiteral("Before\n/data/r.csv\nAfter")),
              QStringLiteral("Before\n| a | b | c |\n| --- | --- | --- |\n| 1 | 2 |\n\nAfter"));
    // A file with no rows gives an empty table, so the include line becomes an empty line.
    write(QStringLiteral("data/empty.csv"), "\n\n");
    EXPECT_EQ(expandIncludes(project, QStringLiteral("x\n/data/empty.csv\ny")), QStringLiteral("x\n\ny"));
}

TEST(CsvMarkdownTableTest, Cases)
{
    struct Case {
        QString csv;
        QString table;
    };
    // The first row sets the number of dividers, and longer rows keep their extra cells. Quotes
    // have no meaning, so "x,y" is split at its comma. A CR LF pair does not end a row: the fifth
    // case is one row of three cells with the breaks left inside them.
    const QList<Case> cases = {
        {QString(), QString()},
        {QStringLiteral("\n\n"), QString()},
        {QStringLiteral("   "), QStringLiteral("|  |\n| --- |\n")},
        {QStringLiteral("h1,h2\n\"x,y\",z"), QStringLiteral("| h1 | h2 |\n| --- | --- |\n| \"x | y\" | z |\n")},
        {QStringLiteral("a,b\r\nc,d\r\n"), QStringLiteral("| a | b\r\nc | d\r\n |\n| --- | --- | --- |\n")},
        {QStringLiteral("a\n1,2,3"), QStringLiteral("| a |\n| --- |\n| 1 | 2 | 3 |\n")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(csvMarkdownTable(c.csv), c.table) << c.csv.toStdString();
}

} // namespace
