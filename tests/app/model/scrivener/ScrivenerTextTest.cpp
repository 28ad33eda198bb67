/*
 * Tests how RTF becomes Markdown and how the notations left in that Markdown are then resolved.
 * ScrivenerRtf swaps the notations for placeholders, has pandoc convert the RTF and puts them
 * back, so they reach ScrivenerText::rewrite intact. That function turns links, image
 * placeholders, captions and footnotes into their final form, using lookups the caller fills. The
 * rule tests call single helpers with literal input, while the rewrite tests share a fixture
 * holding the lookups. A conversion test that finds no pandoc is skipped from that point on, so
 * checks placed before the lookup still run.
 */
#include "app/model/scrivener/ScrivenerRtf.h"
#include "app/model/scrivener/ScrivenerText.h"

#include <gtest/gtest.h>
#include "tests/QStringPrinting.h"

#include <QStandardPaths>

using namespace velto;
using namespace velto::ScrivenerText;

namespace {

// The default type and a title together make a node that a link can name as [[title]]. Another
// type or an empty title leaves just the link's own words.
ScrivenerCatalog::Node textNode(const QString &title, const QString &type = QStringLiteral("Text"))
{
    ScrivenerCatalog::Node node;
    node.title = title;
    node.type = type;
    return node;
}

struct RewriteCase {
    const char *name;
    QString markdown;
    QString expected;
};

class ScrivenerRewriteTest : public ::testing::Test {
protected:
    QString rewritten(const QString &markdown)
    {
        Inputs inputs;
        // Nodes and paths go in by address, so they must outlive the call; as fixture members they
        // do.
        inputs.nodes = &nodes;
        inputs.paths = &paths;
        inputs.footnotes = footnotes;
        inputs.captionParagraphs = captions;
        return rewrite(markdown, inputs);
    }

    // Keys are upper case without dashes. The cases also write aaaa-0001 for AAAA0001, so an id
    // has to be normalised before it is looked up here.
    QHash<QString, ScrivenerCatalog::Node> nodes{
        {QStringLiteral("AAAA0001"), textNode(QStringLiteral("Results"))},
        {QStringLiteral("AAAA0002"), textNode(QStringLiteral("Part Two"), QStringLiteral("Folder"))},
        {QStringLiteral("AAAA0003"), textNode(QString())},
    };
    // The space and parentheses in the first path are there to be percent-encoded: a bare closing
    // parenthesis could end the Markdown link early.
    QHash<QString, QString> paths{{QStringLiteral("BBBB0001"), QStringLiteral("Research/Paper (2020).pdf")},
                                  {QStringLiteral("BBBB0002"), QStringLiteral("Research/fig1.png")}};
    // Line ends are mixed on purpose: both the LF and the CRLF must give a continuation line
    // indented by four spaces, with no stray carriage return.
    QHash<QString, QString> footnotes{{QStringLiteral("CCCC0001"), QStringLiteral("One.\nTwo.\r\nThree.")}};
    // Matches the number in the marker <$Scr_Ps::3>, which is how a caption line is tied to its
    // paragraph style.
    QSet<int> captions{3};
};

} // namespace

TEST(ScrivenerTextRules, CrossReferencesMarkersAndLabels)
{
    // The kind is matched in any case and written in lower case, so #TBL(data) becomes @tbl:data.
    // Empty parentheses name no target, so #fig() stays as it is.
    EXPECT_EQ(convertCrossReferences(QStringLiteral("#Fig(growth), #sec(intro-2), #TBL(data) and #fig() stay")),
              QStringLiteral("@fig:growth, @sec:intro-2, @tbl:data and #fig() stay"));
    EXPECT_EQ(withoutMarkers(QStringLiteral("a<$Scr_Ps::0>b<!$Scr_Cs::1>c<$Other>")), QStringLiteral("abc<$Other>"));

    // The map carries the labels already given from call to call. A label is the first six
    // characters of the id in lower case; the same id gets the same label again, while 0A1B2CEF,
    // which shares 0a1b2c with the first, takes a seventh character. An id shorter than six is
    // used whole.
    QHash<QString, QString> used;
    EXPECT_EQ(footnoteLabel(QStringLiteral("0A1B2C3D"), used), QStringLiteral("scriv-0a1b2c"));
    EXPECT_EQ(footnoteLabel(QStringLiteral("0A1B2C3D"), used), QStringLiteral("scriv-0a1b2c"));
    EXPECT_EQ(footnoteLabel(QStringLiteral("0A1B2CEF"), used), QStringLiteral("scriv-0a1b2ce"));
    EXPECT_EQ(footnoteLabel(QStringLiteral("AB"), used), QStringLiteral("scriv-ab"));

    const QHash<QString, QString> notes{{QStringLiteral("X"), QStringLiteral("First\n\nThird")}};
    // Lines after the first are indented by four spaces, the blank one too, so that Markdown reads
    // them as part of the note. An id with no label gives no definition.
    EXPECT_EQ(footnoteDefinition(QStringLiteral("X"), notes, {{QStringLiteral("X"), QStringLiteral("scriv-x")}}),
              QStringLiteral("[^scriv-x]: First\n    \n    Third"));
    EXPECT_FALSE(footnoteDefinition(QStringLiteral("X"), notes, {}));
    // The slash stays a separator, and a character outside ASCII is encoded byte by byte from its
    // UTF-8 form, so é gives %C3%A9.
    EXPECT_EQ(encodedPath(QStringLiteral("Research/Paper (2020) é.pdf")),
              QStringLiteral("Research/Paper%20%282020%29%20%C3%A9.pdf"));
}

TEST(ScrivenerTextRules, FootnoteSourcesAndCaptionStyles)
{
    // One of the three comments counts: the second is marked as no footnote and the third has no
    // id to be found by.
    const QByteArray comments = "<Comments><Comment ID='ab-12' Footnote='yes'><![CDATA[{\\rtf1 note}]]></Comment>"
                                "<Comment ID='cd-34' Footnote='No'>annotation</Comment>"
                                "<Comment Footnote='Yes'>no identifier</Comment></Comments>";
    const QHash<QString, QByteArray> sources = footnoteSources(comments);
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources.value(QStringLiteral("AB12")), QByteArray("{\\rtf1 note}"));
    EXPECT_TRUE(footnoteSources("<not xml").isEmpty());

    const QByteArray styles = "<S><Style ID='c-1' Name='caption'/><Style ID='q-2' Name='Quote'/><Style Name='Caption'/></S>";
    EXPECT_EQ(captionParagraphs(QStringLiteral("q-2,C1\n\nc-1\r"), styles), (QSet<int>{1, 3}));
    EXPECT_TRUE(captionParagraphs(QStringLiteral("c-1"), "<broken").isEmpty());
}

TEST_F(ScrivenerRewriteTest, LinksImagesCaptionsAndFootnotes)
{
    // A link whose words are "see" and the title collapses to [[Results]], but other words after
    // "See" keep it in front. Image placeholders with an unknown id or an odd shape vanish, and
    // the space left at the end goes too. A caption moves into the figure above it, replacing the
    // old alt text, and its name becomes the anchor: "growth rate" gives growth-rate and * gives
    // figure. With no figure above, the caption's words stay in place.
    const RewriteCase cases[] = {
        {"wiki link to a text", QStringLiteral("[Results section](scrivlnk://aaaa-0001)"), QStringLiteral("[[Results]]")},
        {"see with the title", QStringLiteral("[see Results](scrivlnk://AAAA0001)"), QStringLiteral("[[Results]]")},
        {"see with other words", QStringLiteral("[See the results](scrivlnk://AAAA0001)"),
         QStringLiteral("See [[Results]]")},
        {"folder and untitled nodes", QStringLiteral("[part](scrivlnk://AAAA0002) [x](scrivlnk://AAAA0003)"),
         QStringLiteral("part x")},
        {"unknown node", QStringLiteral("[gone](scrivlnk://DEAD0000)"), QStringLiteral("gone")},
        {"copied file", QStringLiteral("[the paper](scrivlnk://BBBB0001)"),
         QStringLiteral("[the paper](Research/Paper%20%282020%29.pdf)")},
        {"annotation that is no footnote", QStringLiteral("a [key point](scrivcmt://5E6F7A8B) b"),
         QStringLiteral("a key point b")},
        {"image placeholders", QStringLiteral("{$SCRImageLink[x]=$PROJECT://BBBB0002.png} and "
                                              "{$SCRImageLink[y]=$PROJECT://FFFF0000.png}{$SCRImageLink[odd shape}"),
         QStringLiteral("![](Research/fig1.png) and")},
        {"caption below a figure", QStringLiteral("![old](Research/fig1.png)\n\n**!fig(growth rate)** — Growth over time"),
         QStringLiteral("![Growth over time](Research/fig1.png){#fig:growth-rate}")},
        {"caption by paragraph style", QStringLiteral("![](a.png)\n<$Scr_Ps::3>_!fig(*)_ - Plain"),
         QStringLiteral("![Plain](a.png){#fig:figure}")},
        {"caption without a figure above", QStringLiteral("Text\n\n!fig(x) Caption"),
         QStringLiteral("Text\n\n!fig(x) Caption")},
        {"caption on the first line", QStringLiteral("<$Scr_Ps::3>!fig(x) Caption"), QStringLiteral("!fig(x) Caption")},
        {"blank runs", QStringLiteral("a\n\n\n\n\nb"), QStringLiteral("a\n\nb")},
        {"footnote referenced twice",
         QStringLiteral("A[x](scrivcmt://CCCC-0001) and B[y](scrivcmt://cccc0001)."),
         QStringLiteral("Ax[^scriv-cccc00] and By[^scriv-cccc00].\n\n[^scriv-cccc00]: One.\n    Two.\n    Three.")},
    };
    for (const RewriteCase &c : cases)
        EXPECT_EQ(rewritten(c.markdown), c.expected) << c.name;
}

TEST(ScrivenerRtfConversion, NotationsComeBackVerbatimThroughPandoc)
{
    // The RTF escapes the braces of the image notation, yet originals[0] must hold them bare, as
    // the later steps look for them.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl\\f0 Palatino;}\\pard\\f0 Hello {\\b bold} caf\\'e9 "
                           "\\{$SCRImageLink[a]=$PROJECT://AB-12.png\\} #Fig(growth) !fig(x_y) <$Scr_Ps::0>*lit*\\par}";
    const ScrivenerRtf::Protected prepared = ScrivenerRtf::protect(rtf);
    ASSERT_EQ(prepared.originals.size(), 4);
    EXPECT_EQ(prepared.originals[0], QStringLiteral("{$SCRImageLink[a]=$PROJECT://AB-12.png}"));
    // Placeholders carry their index in originals, so 1 and 3 bring back the second and fourth
    // notation. Standing side by side, their QQ ends meet and must still be told apart.
    EXPECT_EQ(ScrivenerRtf::restore(QStringLiteral("QQVELTOSCRIV1QQQQVELTOSCRIV3QQ"), prepared.originals),
              QStringLiteral("#Fig(growth)<$Scr_Ps::0>"));

    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    const std::optional<QString> markdown = ScrivenerRtf::convert(pandoc, {rtf, false});
    ASSERT_TRUE(markdown);
    // The asterisks around lit come back escaped, as pandoc does with ordinary text; the
    // underscore in !fig(x_y) does not, because it was behind a placeholder.
    EXPECT_EQ(markdown->trimmed(), QStringLiteral("Hello **bold** café {$SCRImageLink[a]=$PROJECT://AB-12.png} "
                                                  "#Fig(growth) !fig(x_y) <$Scr_Ps::0>\\*lit\\*"));
    EXPECT_FALSE(ScrivenerRtf::convert(pandoc, {QByteArray(ScrivenerRtf::maximumInputBytes + 1, 'x'), false}));
}

TEST(ScrivenerRtfConversion, UnderlineIsDroppedAndItsTextKeptPlain)
{
    // Every underline style goes; a literal backslash before "ul", a
    // character escape and binary data are not control words.
    EXPECT_EQ(ScrivenerRtf::withoutUnderline("{\\rtf1 a {\\ul b}\\uldb0 c\\ulnone d\\\\ulcer \\'e9\\bin3 \\ul\\ul\\b\\ul\\ulc2 x}"),
              QByteArray("{\\rtf1 a {b}cd\\\\ulcer \\'e9\\bin3 \\ul\\b x}"));

    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    const QByteArray rtf = "{\\rtf1\\ansi Plain {\\ul under} and \\ul on\\ulnone  off, \\ulwave wavy\\ul0  then "
                           "{\\i italic} and {\\b\\ul both}.\\par}";
    const std::optional<QString> markdown = ScrivenerRtf::convert(pandoc, {rtf, false});
    ASSERT_TRUE(markdown);
    EXPECT_EQ(markdown->trimmed(), QStringLiteral("Plain under and on off, wavy then *italic* and **both**."));
    // Many to a run, the same.
    const QList<std::optional<QString>> together = ScrivenerRtf::convertAll(pandoc, {{rtf, false}, {rtf, true}}, 1, {});
    ASSERT_EQ(together.size(), 2);
    EXPECT_EQ(together[0], markdown);
    ASSERT_TRUE(together[1]);
    // The job with plain set keeps the same words but drops the emphasis marks.
    EXPECT_EQ(together[1]->trimmed(), QStringLiteral("Plain under and on off, wavy then italic and both."));
}

// Apple's RTF writer (a Scrivener text from a Mac) ends each paragraph with a
// backslash and a line feed, which RTF reads as a paragraph mark.
TEST(ScrivenerRtfConversion, ABackslashAtALinesEndIsAParagraph)
{
    // The space after \par ends the control word, or "\par" and "b" would run together. In a CRLF
    // the line feed stays behind, where RTF ignores it. An escaped backslash before a line feed is
    // text, and the two bytes after \bin2 are data, so neither becomes a mark.
    EXPECT_EQ(ScrivenerRtf::withParagraphMarks("a\\\nb\\\r\nc \\\\\nd \\'e9\\\n\\bin2 \\\ne\\\n"),
              QByteArray("a\\par b\\par \nc \\\\\nd \\'e9\\par \\bin2 \\\ne\\par "));
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    // The line feeds in the header have no backslash before them and must not start paragraphs.
    const QByteArray mac = "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\n{\\fonttbl\\f0\\froman\\fcharset0 Palatino-Roman;}\n"
                           "\\pard\\tx560\\pardirnatural\\partightenfactor0\n\\f0\\fs26 \\cf0 The ferry left Orla on the quay.\\\n"
                           "Nobody met her.\\\n{\\i She had expected that.}\\\nThe key was under the third stone.}";
    const std::optional<QString> markdown = ScrivenerRtf::convert(pandoc, {mac, false});
    ASSERT_TRUE(markdown);
    EXPECT_EQ(markdown->trimmed(), QStringLiteral("The ferry left Orla on the quay.\n\nNobody met her.\n\n*She had expected "
                                                  "that.*\n\nThe key was under the third stone."));
    // Many to a run, the same.
    const QList<std::optional<QString>> together = ScrivenerRtf::convertAll(pandoc, {{mac, false}, {mac, true}}, 1, {});
    ASSERT_EQ(together.size(), 2);
    EXPECT_EQ(together[0], markdown);
}

TEST(ScrivenerRtfConversion, TextsConvertedManyToARunComeOutAsEachAlone)
{
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    // Each keeps its own fonts, code page escapes and character state; a
    // footnote, a picture and unbalanced braces send a text through alone;
    // one that reads like the separator too.
    const QList<ScrivenerRtf::Job> jobs{
        {"{\\rtf1\\ansi\\ansicpg1252\\cocoartf2580{\\fonttbl\\f0\\fswiss Helvetica;}{\\colortbl;\\red255\\green255\\blue255;}"
         "\\pard\\tx720\\f0\\fs24 \\cf0 Caf\\'e9 \\uc0\\u8220 quoted\\u8221 {\\i it}\\par}",
         false},
        {"{\\rtf1\\ansi}", false},
        {"{\\rtf1\\ansi\\uc1 A\\u8212? dash and {\\b bold\\par}not bold \\par}", false},
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times;}}\\pard\\ls1\\ilvl0{\\listtext \\'95 }One\\par{\\listtext \\'95 }Two\\par}",
         false},
        {"{\\rtf1\\ansi Text{\\footnote\\pard A note.}\\par}", false},
        {"{\\rtf1\\ansi {\\b open\\par}", false},
        {"{\\rtf1\\ansi QQVELTOSPLIT0QQ\\par}", false},
        {"{\\rtf1\\ansi \\pard #Fig(growth) <$Scr_Cs::1>{\\field{\\*\\fldinst{HYPERLINK \"scrivlnk://AB\"}}{\\fldrslt next}}\\par}",
         false},
        {"{\\rtf1\\ansi \\pard Scene {\\b one}.\\par}", true},
        {"{\\rtf1\\ansi \\pard Scene two.\\par\\pard Second line.\\par}", true},
    };
    // Atomic, so the count holds even if the callback runs on several threads.
    std::atomic<int> reported{0};
    const QList<std::optional<QString>> together =
        ScrivenerRtf::convertAll(pandoc, jobs, 2, {}, [&reported](qsizetype) { ++reported; });
    ASSERT_EQ(together.size(), jobs.size());
    EXPECT_EQ(reported.load(), jobs.size());
    // These three lists run in step: entry k of each belongs to the job at indexes[k].
    QList<ScrivenerRtf::Protected> batchable;
    QList<QByteArray> texts;
    QList<qsizetype> indexes;
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        // Whole optionals are compared, so a text that gives no result alone must give none here
        // either.
        EXPECT_EQ(together[i], ScrivenerRtf::convert(pandoc, jobs[i])) << i;
        if (!jobs[i].plain && ScrivenerRtf::batchable(jobs[i].rtf)) {
            batchable << ScrivenerRtf::protect(jobs[i].rtf);
            // The protected RTF goes into the joint run, so each piece comes back with
            // placeholders numbered from its own zero and must be restored with its own originals.
            texts << batchable.last().rtf;
            indexes << i;
        }
    }
    // The separators came back: one run gave every batchable text.
    EXPECT_EQ(batchable.size(), 5);
    const std::optional<QList<QString>> joined = ScrivenerRtf::convertTogether(pandoc, texts, false);
    ASSERT_TRUE(joined);
    // One of the jobs has no text at all. It must still yield a piece, or the results after it
    // would shift to the wrong jobs.
    ASSERT_EQ(joined->size(), batchable.size());
    for (qsizetype i = 0; i < batchable.size(); ++i)
        EXPECT_EQ(ScrivenerRtf::restore((*joined)[i], batchable[i].originals),
                  together[indexes[i]])
            << i;
}
