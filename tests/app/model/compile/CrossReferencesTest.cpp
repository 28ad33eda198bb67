#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/assembly/CrossReferences.h"

using namespace velto;

TEST(CrossReferences, LabelsAndDefinedReferencesTakeTheRenderersSeparator)
{
    const struct {
        QString text;
        bool toQuarto;
        QString expected;
    } cases[] = {
        {QStringLiteral("![Map](m.png){#fig:map}\nSee @fig:map."), true,
         QStringLiteral("![Map](m.png){#fig-map}\nSee @fig-map.")},
        {QStringLiteral("{#tbl-results}\n@tbl-results, and [@tbl-results]"), false,
         QStringLiteral("{#tbl:results}\n@tbl:results, and [@tbl:results]")},
        // A reference to a label defined nowhere stays as written.
        {QStringLiteral("{#fig:map} @fig:other @fig:map"), true, QStringLiteral("{#fig-map} @fig:other @fig-map")},
        // References end before ] ) . , ; : and white space; definitions before ] } : and white space.
        {QStringLiteral("{#eq:a} (@eq:a) @eq:a; @eq:a: @eq:a,"), true,
         QStringLiteral("{#eq-a} (@eq-a) @eq-a; @eq-a: @eq-a,")},
        // Fenced code is untouched, so a label defined only there counts for nothing.
        {QStringLiteral("```\n{#fig:code} @fig:code\n```\nSee @fig:code"), true,
         QStringLiteral("```\n{#fig:code} @fig:code\n```\nSee @fig:code")},
        // Inline code is untouched, but a label defined in it still counts.
        {QStringLiteral("`{#sec:x}` and `@sec:x` then @sec:x"), true,
         QStringLiteral("`{#sec:x}` and `@sec:x` then @sec-x")},
        {QStringLiteral("No labels here"), true, QStringLiteral("No labels here")},
        {QString(), false, QString()},
        {QStringLiteral("#figure not a label, @lst:x"), true, QStringLiteral("#figure not a label, @lst:x")},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(CrossReferences::convertCrossReferenceIDs(testCase.text, testCase.toQuarto), testCase.expected)
            << testCase.text.toStdString();
}

TEST(CrossReferences, SplitAtBackticksKeepsEachBacktickAlone)
{
    EXPECT_EQ(CrossReferences::splitAtBackticks(QStringLiteral("a`b``c`")),
              (QStringList{QStringLiteral("a"), QStringLiteral("`"), QStringLiteral("b"), QStringLiteral("`"),
                           QStringLiteral("`"), QStringLiteral("c"), QStringLiteral("`")}));
    EXPECT_TRUE(CrossReferences::splitAtBackticks(QString()).isEmpty());
}

TEST(CrossReferences, MermaidFencesBecomeCellsOutsideOtherFences)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("```mermaid\ngraph TD\n```"), QStringLiteral("```{mermaid}\ngraph TD\n```")},
        {QStringLiteral("  ~~~~ mermaid \nA-->B\n~~~~"), QStringLiteral("  ~~~~{mermaid}\nA-->B\n~~~~")},
        {QStringLiteral("```{mermaid}\nx\n```"), QStringLiteral("```{mermaid}\nx\n```")},
        {QStringLiteral("```mermaid title\nx\n```"), QStringLiteral("```mermaid title\nx\n```")},
        // Inside another fence it stays.
        {QStringLiteral("````markdown\n```mermaid\n```\n````"), QStringLiteral("````markdown\n```mermaid\n```\n````")},
        // A tilde line does not close a backtick fence, so the second opening is inside it.
        {QStringLiteral("```mermaid\nx\n~~~\n```mermaid\n```"), QStringLiteral("```{mermaid}\nx\n~~~\n```mermaid\n```")},
        {QStringLiteral("    ```mermaid"), QStringLiteral("    ```mermaid")},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(CrossReferences::rewriteMermaidFences(testCase.text), testCase.expected)
            << testCase.text.toStdString();
}
