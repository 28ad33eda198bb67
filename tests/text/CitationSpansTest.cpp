/*
 * Follows citations from the text of a single part, through the spans found in a document, to the
 * document with its citations replaced. All of it depends on a label map: render, spans and
 * resolved look keys up there and leave unknown ones alone. The table of cases pins down both the
 * replacement text and the exact range it covers, since a wrong offset would replace the wrong
 * characters.
 */
#include "VeltoCore/text/bibliography/Citations.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::Citations;

namespace {

// "nod" has a label without a year, to exercise the forms that need one.
const LabelMap labels{{"alpha2020", "Alpha 2020"}, {"beta2019", "Beta et al. 2019"}, {"nod", "nod"}};

struct Found {
    qint64 location, length;
    QString text;
};

// Flattens the spans to plain offsets, lengths and texts so that they can be set against the
// table.
std::vector<Found> found(const QString &text, const LabelMap &map = labels)
{
    std::vector<Found> out;
    for (const CitationSpan &s : spans(text, map))
        out.push_back({s.range.location, s.range.length, s.text});
    return out;
}

} // namespace

TEST(CitationSpans, PartsOfClusters)
{
    EXPECT_EQ(render("see @alpha2020, p. 33", labels), "see Alpha 2020, p. 33");
    EXPECT_EQ(render("-@beta2019", labels), "2019");
    EXPECT_EQ(render("see -@alpha2020", labels), "see 2020");
    // The minus sign asks for the year alone, and this label has none to give.
    EXPECT_EQ(render("-@nod", labels), std::nullopt);
    EXPECT_EQ(render("@missing", labels), std::nullopt);
    EXPECT_EQ(render("no key", labels), std::nullopt);
    EXPECT_EQ(render("@alpha2020", {}), std::nullopt);

    EXPECT_EQ(authorYear("Alpha et al. 2020").name, "Alpha et al.");
    EXPECT_EQ(authorYear("Alpha et al. 2020").year, "2020");
    // Only a separate, purely numeric last word counts as a year here: neither "2020a" nor the
    // digits inside "alpha2020" do.
    EXPECT_EQ(authorYear("Alpha 2020a").year, std::nullopt);
    EXPECT_EQ(authorYear("alpha2020").year, std::nullopt);
}

TEST(CitationSpans, ClustersAndBareCitations)
{
    struct Case {
        QString text;
        std::vector<std::tuple<qint64, qint64, QString>> expected;
    };
    // One unknown key leaves the whole cluster alone, known keys included. A bracket after a bare
    // citation joins its range even when blank, hence length 14 for "@alpha2020 [ ]". Code, math
    // and front matter are skipped, but image alt text is not. Offsets count both characters of CR
    // LF: the three line ends before "@nod" move it from 25 to 28.
    const Case cases[] = {
        {"[see @alpha2020, p. 33; -@beta2019]", {{0, 35, "(see Alpha 2020, p. 33; 2019)"}}},
        {"[@nokey; @alpha2020]", {}},
        {"@alpha2020 [p. 4]", {{0, 17, "Alpha (2020, p. 4)"}}},
        {"@alpha2020.", {{0, 10, "Alpha (2020)"}}},
        {"@nod [ch. 2]", {{0, 12, "nod (ch. 2)"}}},
        {"[-@nod]", {}},
        {"@alpha2020 [ ]", {{0, 14, "Alpha (2020)"}}},
        {"mail a@alpha2020", {}},
        {"[@alpha2020](link)", {}},
        {"![alt @alpha2020](x.png)", {{6, 10, "Alpha (2020)"}}},
        {"`code @alpha2020`", {}},
        {"$x @alpha2020$", {}},
        {"```\n@alpha2020\n```\n", {}},
        {"---\ncite: @alpha2020\n---\n@nod", {{25, 4, "nod"}}},
        {"---\r\ncite: @alpha2020\r\n---\r\n@nod", {{28, 4, "nod"}}},
        {"```\r\n@alpha2020\r\n```\r\nx", {}},
        {"a\r\n[@alpha2020]\r\n@beta2019\r\n", {{3, 12, "(Alpha 2020)"}, {17, 9, "Beta et al. (2019)"}}},
    };
    for (const Case &c : cases) {
        const std::vector<Found> got = found(c.text);
        // Stops the test on a count mismatch, before the loop below indexes the expected list by
        // the positions of the spans found.
        ASSERT_EQ(got.size(), c.expected.size()) << c.text.toStdString();
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].location, std::get<0>(c.expected[i])) << c.text.toStdString();
            EXPECT_EQ(got[i].length, std::get<1>(c.expected[i])) << c.text.toStdString();
            EXPECT_EQ(got[i].text, std::get<2>(c.expected[i])) << c.text.toStdString();
        }
    }
    // A key whose author is suppressed by the minus sign is still reported.
    EXPECT_EQ(spans("[see @alpha2020, p. 33; -@beta2019]", labels)[0].keys,
              (QStringList{"alpha2020", "beta2019"}));
    EXPECT_TRUE(spans("@alpha2020", {}).isEmpty());
}

TEST(CitationSpans, DecomposedAccentsInKeys)
{
    const QString precomposed = QString::fromUtf8("m\u00fcller2020");
    const QString decomposed = QString::fromUtf8("mu\u0308ller2020");
    // Both spellings of the accent must find each other, in the map and in the text, although the
    // two strings differ in length and compare unequal.
    for (const QString &mapKey : {precomposed, decomposed}) {
        const LabelMap map{{mapKey, QString::fromUtf8("M\u00fcller 2020")}};
        for (const QString &textKey : {precomposed, decomposed}) {
            const QString bare = "see @" + textKey + " now";
            const QList<CitationSpan> s = spans(bare, map);
            ASSERT_EQ(s.size(), 1);
            // The range follows the spelling in the text: 11 units with the precomposed letter, 12
            // with the combining mark. The reported key likewise stays as typed.
            EXPECT_EQ(s[0].range, TextRange(4, 1 + textKey.size()));
            EXPECT_EQ(s[0].text, QString::fromUtf8("M\u00fcller (2020)"));
            EXPECT_EQ(s[0].keys, QStringList{textKey});

            const QList<CitationSpan> cluster = spans("[@" + textKey + "]", map);
            ASSERT_EQ(cluster.size(), 1);
            EXPECT_EQ(cluster[0].text, QString::fromUtf8("(M\u00fcller 2020)"));
        }
    }
}

TEST(CitationSpans, ResolvedTextAndCitedKeys)
{
    const Resolved r = resolved("@alpha2020 and [@alpha2020; @beta2019]", labels);
    EXPECT_EQ(r.text, "Alpha (2020) and (Alpha 2020; Beta et al. 2019)");
    // A key cited twice is listed once, in order of first appearance.
    EXPECT_EQ(r.cited, (QStringList{"alpha2020", "beta2019"}));
    const Resolved none = resolved("no citations @nokey", labels);
    EXPECT_EQ(none.text, "no citations @nokey");
    EXPECT_TRUE(none.cited.isEmpty());
}
