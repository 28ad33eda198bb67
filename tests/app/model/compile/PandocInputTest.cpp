/*
 * Covers the text work around a pandoc run: preparing Markdown input, finding metadata keys,
 * dropping references to folders, and turning tool output into messages. The functions are called
 * directly, without starting any tool, and compared with exact strings, including line endings.
 * Temporary files appear only where a function must tell a file from a folder or read a defaults
 * file.
 */
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/ToolResult.h"

using namespace velto;
using namespace velto::testing;

TEST(PandocInput, NormalizeMarkdownForPandoc)
{
    // Each case pairs an input with its full expected output, so a change made anywhere else in
    // the text fails as well. The rewrites seen here are "---" rules to "* * *", "==x==" to
    // "[x]{.mark}" and "[[x]]" to "[x]{.wikilink}".
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        // Nothing to do: byte for byte, fences and all.
        {QStringLiteral("```\ncode\n```\r\nText\n"), QStringLiteral("```\ncode\n```\r\nText\n")},
        // Front matter opens on the first line and closes at "---" or "...".
        {QStringLiteral("---\ntitle: A\n\n---\nBody\n\n---\nEnd"),
         QStringLiteral("---\ntitle: A\n\n---\nBody\n\n* * *\nEnd")},
        {QStringLiteral("---\ntitle: A\n...\n\n---"), QStringLiteral("---\ntitle: A\n...\n\n* * *")},
        // A setext underline stays; spaced hyphens and asterisks are not rules here.
        {QStringLiteral("Text\n---\n\n- - -\n\n***"), QStringLiteral("Text\n---\n\n- - -\n\n***")},
        // Grid-table borders stay; "+ item" is text.
        {QStringLiteral("+---+---+\n+===+:==+\n+ item ==x=="),
         QStringLiteral("+---+---+\n+===+:==+\n+ item [x]{.mark}")},
        // Inside a fence nothing changes; a "~~~" line closes a backtick fence.
        {QStringLiteral("```\n==w==\n---\n~~~\n==w=="), QStringLiteral("```\n==w==\n---\n~~~\n[w]{.mark}")},
        {QStringLiteral("==this== and `==that==` [[Chapter One]]"),
         QStringLiteral("[this]{.mark} and `==that==` [Chapter One]{.wikilink}")},
        {QStringLiteral("{==text==}{>>note<<} and {==alone==}"),
         QStringLiteral("{==text==}{>>note<<} and [alone]{.mark}")},
        // CR LF lines: rules and fences are found, and every ending is kept
        // (a passage between two "---" lines would otherwise read as metadata).
        {QStringLiteral("Intro\r\n\r\n---\r\n\r\nPassage\r\n\r\n---\r\n\r\nEnd"),
         QStringLiteral("Intro\r\n\r\n* * *\r\n\r\nPassage\r\n\r\n* * *\r\n\r\nEnd")},
        {QStringLiteral("---\r\ntitle: A\r\n---\r\n```\r\n==w==\r\n```\r\n==x=="),
         QStringLiteral("---\r\ntitle: A\r\n---\r\n```\r\n==w==\r\n```\r\n[x]{.mark}")},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(PandocService::normalizeMarkdownForPandoc(testCase.text), testCase.expected)
            << testCase.text.toStdString();
}

TEST(PandocInput, FrontMatterKeysOfCrLfText)
{
    // The carriage return before each line feed must not become part of the "---" marker, or the
    // block would not be recognised.
    EXPECT_TRUE(PandocService::frontMatterHasKey(QStringLiteral("title"), QStringLiteral("---\r\ntitle: A\r\n---\r\n")));
    // The key stands after the closing "---" here, so it is body text and does not count.
    EXPECT_FALSE(PandocService::frontMatterHasKey(QStringLiteral("title"),
                                                  QStringLiteral("---\r\nx: 1\r\n---\r\ntitle: body\r\n")));
}

TEST(PandocInput, StripDirectoryReferencesRemovesFolders)
{
    // The folder and the file both exist on disk, because the function has to tell them apart by
    // more than their spelling.
    QTemporaryDir temp;
    const QString folder = temp.path();
    const QString file = temp.filePath(QStringLiteral("refs.bib"));
    writeBytes(file, "@book{a,}");
    const QString text = QStringLiteral("bibliography: \"") + folder + QStringLiteral("\"\ncsl: ") + file
        + QStringLiteral("\nSee [x](") + folder + QStringLiteral(") and [y](") + file + QStringLiteral(")");
    // The bibliography line that names the folder is emptied but its newline stays, so later lines
    // keep their numbers. A link to the folder gets the target "#", which keeps its label "x" in
    // the document. Both references to the file are unchanged.
    EXPECT_EQ(PandocService::stripDirectoryReferences(text),
              QStringLiteral("\ncsl: ") + file + QStringLiteral("\nSee [x](#) and [y](") + file + QStringLiteral(")"));
    // An absent text stays absent and does not turn into an empty one.
    EXPECT_EQ(PandocService::stripDirectoryReferences(std::nullopt), std::nullopt);
    EXPECT_EQ(PandocService::stripDirectoryReferences(QStringLiteral("no colon")), QStringLiteral("no colon"));
}

TEST(PandocInput, CleanToolMessagesPutsErrorsFirst)
{
    // The colour codes go first, then the lines are sorted into two groups that keep their own
    // order. "Error x" and its indented "  detail" move ahead of warning a, the empty line between
    // them is dropped, and one empty line separates the groups.
    EXPECT_EQ(PandocService::cleanToolMessages(
                  QStringLiteral("\x1B[33m[WARNING] a\x1B[0m\n\x1B[31mError x\x1B[0m\n\n  detail\n[WARNING] b\n")),
              QStringLiteral("Error x\n  detail\n\n[WARNING] a\n[WARNING] b"));
    // With warnings alone there is nothing to reorder, so only the outer white space is trimmed
    // and the inner empty line stays.
    EXPECT_EQ(PandocService::cleanToolMessages(QStringLiteral("  [WARNING] a\n\n[WARNING] b  ")),
              QStringLiteral("[WARNING] a\n\n[WARNING] b"));
    EXPECT_EQ(PandocService::cleanToolMessages(QStringLiteral("only\nerrors")), QStringLiteral("only\nerrors"));
}

TEST(PandocInput, MetadataKeysDefaultsAndFrontMatter)
{
    // Only top-level "key:" lines count. The "- B" item, the comment, the line without a colon and
    // the key with a space in it yield nothing, while a hyphen inside a key is allowed.
    EXPECT_EQ(PandocService::metadataKeys(QStringLiteral("title: A\nauthor:\n  - B\n# c: d\nlink-citations: true\n"
                                                         "no colon\nbad key: 1")),
              (QSet<QString>{QStringLiteral("title"), QStringLiteral("author"), QStringLiteral("link-citations")}));
    // Text that starts with "{" after trimming is read as JSON, and its member names are the keys.
    EXPECT_EQ(PandocService::metadataKeys(QStringLiteral(" {\"lang\": \"de\"} ")), QSet<QString>{QStringLiteral("lang")});
    // JSON that does not parse gives an empty set, not a partial one.
    EXPECT_TRUE(PandocService::metadataKeys(QStringLiteral("{broken")).isEmpty());

    QTemporaryDir temp;
    const QString defaults = temp.filePath(QStringLiteral("d.yaml"));
    writeBytes(defaults, "filters:\n  - pandoc-crossref\n  - citeproc\n");
    EXPECT_EQ(PandocService::defaultsFileMentionsFilters(defaults), (PandocService::DefaultsFilters{true, true}));
    // A defaults file that does not exist counts as naming neither filter.
    EXPECT_EQ(PandocService::defaultsFileMentionsFilters(temp.filePath(QStringLiteral("missing"))),
              (PandocService::DefaultsFilters{false, false}));

    EXPECT_TRUE(PandocService::frontMatterHasKey(QStringLiteral("mainfont"),
                                                 QStringLiteral("---\ntitle: A\nmainfont: X\n---\n")));
    EXPECT_FALSE(PandocService::frontMatterHasKey(QStringLiteral("mainfont"),
                                                  QStringLiteral("---\ntitle: A\n---\nmainfont: X")));
    // Without an opening "---" line there is no front matter, even if the text starts with a
    // matching key.
    EXPECT_FALSE(PandocService::frontMatterHasKey(QStringLiteral("mainfont"), QStringLiteral("mainfont: X")));
}

TEST(ToolResults, ErrorMessagesAndWarnings)
{
    // Imitates a TeX run whose real error is on standard output while standard error holds just a
    // warning.
    ToolResult texFailure;
    QStringList log;
    for (int i = 1; i <= 40; ++i)
        log.append(QStringLiteral("line %1").arg(i));
    log.append(QStringLiteral("! Undefined control sequence."));
    texFailure.standardOutput = log.join(u'\n').toUtf8();
    texFailure.standardError = QStringLiteral("[WARNING] Missing character");
    texFailure.exitCode = 43;
    // This is what makes errorMessage() bring in standard output: warnings alone do not explain
    // the failure.
    EXPECT_TRUE(texFailure.stderrHasOnlyWarnings());
    const QString message = texFailure.errorMessage(QStringLiteral("pandoc"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("line 12\n")));
    EXPECT_TRUE(message.endsWith(QStringLiteral("! Undefined control sequence.\n\n[WARNING] Missing character")));

    ToolResult silent;
    silent.exitCode = 2;
    // These two bytes are not valid UTF-8, and standard error is empty, so no readable text is
    // left and the message falls back to the tool's name and exit status.
    silent.standardOutput = QByteArray("\xff\xfe", 2);
    EXPECT_EQ(silent.errorMessage(QStringLiteral("typst")), QStringLiteral("typst exited with status 2"));

    ToolResult plain;
    plain.standardError = QStringLiteral("  pandoc: bad  \n");
    plain.exitCode = 1;
    EXPECT_FALSE(plain.stderrHasOnlyWarnings());
    // Standard error with a real error is used by itself, trimmed at both ends.
    EXPECT_EQ(plain.errorMessage(QStringLiteral("pandoc")), QStringLiteral("pandoc: bad"));
}
