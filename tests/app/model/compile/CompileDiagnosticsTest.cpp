/*
 * Error text from the converter and from LaTeX is turned into something a writer can act on, and
 * these tests fix the wording and the matching. crossReferenceHint explains missing citations that
 * are really cross-reference labels. latexErrorExcerpts recovers the source text around an error,
 * and lineNumber finds such text in a document. locate searches the compiled documents of a model
 * for the place, and describeFailure puts the place and the hint in front of the error.
 */
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/diagnostics/CompileDiagnostics.h"

using namespace velto;
using namespace velto::testing;

TEST(CompileDiagnostics, CrossReferenceHints)
{
    // A key such as smith2020 has no label prefix like "fig-", so it is an ordinary missing
    // citation and gets no hint.
    EXPECT_EQ(CompileDiagnostics::crossReferenceHint(QStringLiteral("[WARNING] Citeproc: citation smith2020 not found")),
              std::nullopt);
    EXPECT_EQ(*CompileDiagnostics::crossReferenceHint(QStringLiteral("[WARNING] Citeproc: citation fig-map not found")),
              QStringLiteral("Cross-reference @fig-map points at nothing: no figure, table, or equation in the compiled "
                             "documents carries that label ({#fig-map}). Either the anchor was renamed or removed, or "
                             "the label is on a Quarto code cell (#| label: fig-map), which only the Quarto engine can "
                             "number — choose Quarto in the Export sheet for that."));
    // Three warnings name two labels, with either a hyphen or a colon after the prefix. Each label
    // is listed once in order of first appearance, and the example anchors use the first.
    const QString two = *CompileDiagnostics::crossReferenceHint(
        QStringLiteral("Citeproc: citation fig-a not found\nCiteproc: citation tbl:b not found\n"
                       "Citeproc: citation fig-a not found"));
    EXPECT_TRUE(two.startsWith(QStringLiteral("Cross-references @fig-a, @tbl:b point at nothing")));
    EXPECT_TRUE(two.contains(QStringLiteral("({#fig-a})")));
    EXPECT_TRUE(two.contains(QStringLiteral("(#| label: fig-a)")));
}

TEST(CompileDiagnostics, LatexErrorExcerptsAndLines)
{
    const QString log = QStringLiteral("! Undefined control sequence.\n"
                                       "l.42 The keeper wrote \\foo\n"
                                       "                          bar of the log\n"
                                       "l.7 abc\n"
                                       "\n"
                                       " l.8 indented is not a context\n"
                                       "l.9 short tail\n");
    // LaTeX breaks the source line at the error and indents the rest, so the halves are joined
    // without a space: "\foo" and "bar" become "\foobar". The bare "abc" yields no excerpt, while
    // "short tail" does.
    EXPECT_EQ(CompileDiagnostics::latexErrorExcerpts(log),
              (QStringList{QStringLiteral("The keeper wrote \\foobar of the log"), QStringLiteral("short tail")}));

    const QString text = QStringLiteral("First line\nThe keeper wrote carefully\nA slanting hand\n");
    EXPECT_EQ(CompileDiagnostics::lineNumber(QStringLiteral("First line"), text), 1);
    // Not verbatim, but its first four words are.
    EXPECT_EQ(CompileDiagnostics::lineNumber(QStringLiteral("The keeper wrote carefully \\emph{x}"), text), 2);
    // The longest word, at least six characters.
    EXPECT_EQ(CompileDiagnostics::lineNumber(QStringLiteral("a slanting"), text), 3);
    // "hand" does occur in the third line, but the excerpt is not there verbatim, has fewer than
    // four words and no word of six characters, so no line is guessed.
    EXPECT_EQ(CompileDiagnostics::lineNumber(QStringLiteral("hand xx"), text), std::nullopt);
}

TEST_F(CompileFixture, FailuresAreLocatedInTheCompiledDocuments)
{
    const QString error = QStringLiteral("Error producing PDF.\n! Undefined control sequence.\nl.88 a \\badmacro in text\n");
    const BinderItem trashed = doc(QStringLiteral("Trashed"), QStringLiteral("a \\badmacro in text"));
    const BinderItem excludedDoc = doc(QStringLiteral("Excluded"), QStringLiteral("a \\badmacro in text"), excluded());
    const BinderItem first = doc(QStringLiteral("Chapter 1"), QStringLiteral("Intro\n\nThen a \\badmacro in text."));
    const BinderItem second = doc(QStringLiteral("Chapter 2"), QStringLiteral("a \\badmacro in text"));
    // Four documents contain the macro. The trashed and the excluded one come earlier in the
    // binder but are not compiled, so the first match has to be Chapter 1, where the text stands
    // on the third line after an empty one.
    open({folder(QStringLiteral("Trash"), {trashed}), folder(QStringLiteral("Draft"), {excludedDoc, first, second})});

    const auto location = CompileDiagnostics::locate(error, *model);
    ASSERT_TRUE(location.has_value());
    EXPECT_EQ(location->documentID, first.id);
    EXPECT_EQ(location->line, 3);
    EXPECT_EQ(CompileDiagnostics::describeFailure(error, *model),
              QStringLiteral("In “Chapter 1”, line 3:\n\n    a \\badmacro in text\n\n") + error);

    // With both kinds of problem, the place comes first, then the hint, then the whole error
    // unchanged, separated by blank lines.
    const QString both = QStringLiteral("Citeproc: citation fig-x not found\n") + error;
    const QString described = CompileDiagnostics::describeFailure(both, *model);
    EXPECT_TRUE(described.startsWith(QStringLiteral("In “Chapter 1”, line 3:\n\n    a \\badmacro in text\n\nCross-reference @fig-x")));
    EXPECT_TRUE(described.endsWith(QStringLiteral("\n\n") + both));

    // An error that gives neither a place nor a hint passes through untouched.
    EXPECT_EQ(CompileDiagnostics::describeFailure(QStringLiteral("plain failure"), *model), QStringLiteral("plain failure"));
}
