/*
 * Checks the functions that write front matter back out: fencing it, laying one block over
 * another, trimming it for the preview and adding LaTeX preamble snippets. Snippets go into
 * header-includes as raw LaTeX blocks or, with the Quarto flag, into include-in-header as text
 * items. Header includes already present are first read or reshaped into list items, so that new
 * snippets can be appended after them.
 */
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using FM = FrontMatter;

TEST(FrontMatterWriting, Fenced)
{
    // Fences and blank lines alone count as no content, so no empty block is written.
    EXPECT_EQ(FM::fenced(QStringLiteral("---\n\n...\n")), QString());
    EXPECT_EQ(FM::fenced(QStringLiteral("\ntitle: A\n")), QStringLiteral("---\ntitle: A\n---"));
}

TEST(FrontMatterWriting, OverlayKeysWin)
{
    // Title in the overlay removes both title entries of the base despite the different case, and
    // the overlay text follows with its own spelling. An empty overlay leaves even the repeated
    // key alone. Entries are copied as text, so the # who comment survives.
    const QString base = QStringLiteral("---\ntitle: Base\nauthor: A # who\ntitle: Again\n---");
    EXPECT_EQ(FM::overriding(base, QStringLiteral("Title: Doc")), QStringLiteral("author: A # who\nTitle: Doc"));
    EXPECT_EQ(FM::overriding(base, QString()), QStringLiteral("title: Base\nauthor: A # who\ntitle: Again"));
    EXPECT_EQ(FM::overriding(QString(), QStringLiteral("\n# c\nk: v\n\n")), QStringLiteral("# c\nk: v"));
}

TEST(FrontMatterWriting, PreviewMetadataDropsTheAuthorBlock)
{
    // The address goes together with the authors, while institution is kept as an ordinary field.
    EXPECT_EQ(FM::documentPreviewMetadata(QStringLiteral("title: T\nauthors:\n  - A\naddress: X\ninstitution: I")),
              QStringLiteral("title: T\ninstitution: I"));
}

TEST(FrontMatterWriting, AddingPreambleToADocument)
{
    const QString doc = QStringLiteral("---\ntitle: T\n---\nBody");
    EXPECT_EQ(FM::addingLaTeXPreambleToDocument({}, doc, false), doc);
    // The lines of a snippet are indented by four to stay inside the block scalar. A blank line is
    // put between the closing fence and the body.
    EXPECT_EQ(FM::addingLaTeXPreambleToDocument({QStringLiteral("\\usepackage{a}\n\\usepackage{b}")}, doc, false),
              QStringLiteral("---\ntitle: T\nheader-includes:\n  - |\n    ```{=latex}\n    \\usepackage{a}\n"
                             "    \\usepackage{b}\n    ```\n---\n\nBody"));
    // A document without front matter gets a new block holding just the include.
    EXPECT_EQ(FM::addingLaTeXPreambleToDocument({QStringLiteral("x")}, QStringLiteral("Plain"), true),
              QStringLiteral("---\ninclude-in-header:\n  - text: |\n      x\n---\n\nPlain"));
    // The body already starts with blank lines, so no further one is added.
    EXPECT_EQ(FM::addingLaTeXPreambleToDocument({QStringLiteral("x")}, QStringLiteral("---\na: 1\n---\n\n\nB"), true),
              QStringLiteral("---\na: 1\ninclude-in-header:\n  - text: |\n      x\n---\n\n\nB"));
}

TEST(FrontMatterWriting, FencedHeaderIncludes)
{
    // The raw LaTeX fence is taken off, leaving the bare snippet.
    EXPECT_EQ(FM::fencedHeaderIncludes(
                  QStringLiteral("header-includes:\n  - |\n    ```{=latex}\n    \\usepackage{x}\n    ```")),
              QStringList{QStringLiteral("\\usepackage{x}")});
    // Comments and blank lines between items are skipped. The block loses its common indent of
    // six, so a line indented by eight keeps two spaces.
    EXPECT_EQ(FM::fencedHeaderIncludes(QStringLiteral("header-includes:\n  # c\n  - \\usepackage{y}\n\n  - |\n"
                                                      "      one\n        two\n")),
              (QStringList{QStringLiteral("\\usepackage{y}"), QStringLiteral("one\n  two")}));
    // A scalar, a flow list inside an item, an unindented list and a missing key all give no
    // result instead of an empty list.
    EXPECT_FALSE(FM::fencedHeaderIncludes(QStringLiteral("header-includes: \\usepackage{x}")));
    EXPECT_FALSE(FM::fencedHeaderIncludes(QStringLiteral("header-includes:\n  - [a]")));
    EXPECT_FALSE(FM::fencedHeaderIncludes(QStringLiteral("header-includes:\n- a")));
    EXPECT_FALSE(FM::fencedHeaderIncludes(QStringLiteral("title: x")));
}

TEST(FrontMatterWriting, QuartoMovesHeaderIncludesIntoIncludeInHeader)
{
    // The order matters because later LaTeX can depend on earlier definitions: existing
    // include-in-header items come first, then those moved from header-includes, then the new
    // snippet.
    const QString yaml = QStringLiteral("title: T\nheader-includes:\n  - \\usepackage{old}\n"
                                        "include-in-header:\n  - text: |\n      \\usepackage{kept}\n");
    EXPECT_EQ(FM::addingLaTeXPreamble({QStringLiteral("\\usepackage{new}")}, yaml, true),
              QStringLiteral("title: T\ninclude-in-header:\n  - text: |\n      \\usepackage{kept}\n"
                             "  - text: |\n      \\usepackage{old}\n  - text: |\n      \\usepackage{new}"));
}

TEST(FrontMatterWriting, ExistingHeaderIncludeForms)
{
    // A scalar must become a list item before another item can follow it.
    EXPECT_EQ(FM::addingLaTeXPreamble({QStringLiteral("n")}, QStringLiteral("header-includes: \\usepackage{p}"), false),
              QStringLiteral("header-includes:\n  - \\usepackage{p}\n  - |\n    ```{=latex}\n    n\n    ```"));
    // The block scalar moves two columns deeper as a list item, and b keeps its extra indent
    // relative to a.
    EXPECT_EQ(FM::addingLaTeXPreamble({QStringLiteral("n")}, QStringLiteral("header-includes: |\n  a\n    b"), false),
              QStringLiteral("header-includes:\n  - |\n    a\n      b\n  - |\n    ```{=latex}\n    n\n    ```"));
    // A flow list is not reshaped: the input comes back unchanged, fences included, and the
    // snippet is not added.
    const QString flow = QStringLiteral("---\nheader-includes: [a]\n---");
    EXPECT_EQ(FM::addingLaTeXPreamble({QStringLiteral("n")}, flow, false), flow);
    const QString noSnippets = QStringLiteral("---\ntitle: T\n---");
    EXPECT_EQ(FM::addingLaTeXPreamble({}, noSnippets, true), noSnippets);
}
