/*
 * Feeds one text full of fence edge cases to the label scanner and expects the same result for all
 * three kinds of line ending.
 */
#include "VeltoCore/history/QuartoCrossReferenceLabels.h"

#include <gtest/gtest.h>

using velto::QuartoCrossReferenceLabels::labels;

TEST(QuartoCrossReferenceLabels, FindsLabelsInRAndPythonCells)
{
    // A cell closes only on its own fence character, at least as long as the opening and with
    // nothing after it, so the ``` inside ```` is content. Four spaces of indentation make no
    // fence.
    const QString text = QStringLiteral(
        "#| label: fig-outside\n"
        "````{r}\n"
        "#| label: fig-one\n"
        "```\n"
        "#| label: \"tbl:two\"\n"
        "   ````  \n"
        "~~~{Python, echo=false}\n"
        "#| label: 'lst-three' # a comment\n"
        "```\n"
        "#| label: fig-four\n"
        "~~~\n"
        "    ```{r}\n"
        "#| label: fig-indented\n"
        "```\n"
        "```{julia}\n"
        "#| label: fig-julia\n"
        "```\n"
        "```{r}\n"
        "#| label: custom-x\n"
        "#| Label: fig-upper\n"
        "```` text\n"
        "#| label: fig-one\n");
    // The repeated label stays, in text order.
    const QStringList expected = {"fig-one", "tbl:two", "lst-three", "fig-four", "fig-one"};
    EXPECT_EQ(labels(text), expected);
    QString crlf = text;
    crlf.replace("\n", "\r\n");
    EXPECT_EQ(labels(crlf), expected);
    QString cr = text;
    cr.replace("\n", "\r");
    EXPECT_EQ(labels(cr), expected);
    EXPECT_TRUE(labels(QString()).isEmpty());
}
