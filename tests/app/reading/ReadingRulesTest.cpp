/*
 * Pins down the reading rules as plain calls on values, with no window or file involved. The cases
 * cover storing and restoring a place in a PDF, laying out and fitting pages, matching a paper to
 * its bibliography entry, wording quotes, toggling highlights and turning a text selection into
 * lines. Several rules feed one another: a parsed position goes into the page layout, and selected
 * text goes through the quote clean-up. Pages count from 0 inside these rules, while quotes, note
 * rows and the first page of a selection give them from 1. Limits are mostly tested on both sides,
 * so a changed limit shows up as a failing pair.
 */
#include "app/reading/rules/HighlightRules.h"
#include "app/reading/rules/PdfPageLayout.h"
#include "app/reading/rules/PdfSelection.h"
#include "app/reading/rules/QuoteText.h"
#include "app/reading/rules/ReadingPosition.h"
#include "app/reading/rules/ReferenceMatch.h"

#include <gtest/gtest.h>

#include "tests/QStringPrinting.h"

namespace velto {
namespace {

TEST(ReadingPositionTest, StoredTextsReadBackOnlyInTheirOneShape)
{
    // Whole numbers keep a ".0", so 792 is written as 792.0, while the page stays a bare integer.
    EXPECT_EQ(ReadingPositions::format({3, 0, 792}), u"3|0.0|792.0");
    EXPECT_EQ(ReadingPositions::format({2, 36, 500.5}), u"2|36.0|500.5");
    EXPECT_EQ(ReadingPositions::format({0, 0.1, -3.25}), u"0|0.1|-3.25");
    EXPECT_EQ(ReadingPositions::key(QUuid(QStringLiteral("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}"))),
              u"readingPosition:3F2504E0-4F89-11D3-9A0C-0305E82C3301");

    struct Case {
        const char *stored;
        std::optional<ReadingPosition> read;
    };
    // Empty fields are skipped before counting, so "2||36.0|500.5" still has three parts and
    // reads, while two or four parts do not. The page must be an integer: "+4" passes, "2.5"
    // fails.
    const Case cases[] = {
        {"2|36.0|500.5", ReadingPosition{2, 36, 500.5}},
        {"2|36.0", std::nullopt},
        {"2||36.0|500.5", ReadingPosition{2, 36, 500.5}},
        {"x|1|2", std::nullopt},
        {"2|a|2", std::nullopt},
        {"+4|1|2", ReadingPosition{4, 1, 2}},
        {"2.5|1|2", std::nullopt},
        {"1|2|3|4", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadingPositions::parse(QString::fromLatin1(c.stored)), c.read) << c.stored;

    // A negative page reads, but no layout has a page there to go to.
    PdfPageLayout layout;
    layout.setPages(QList<QSizeF>(5, QSizeF(612, 792)));
    layout.setViewport({640, 480});
    EXPECT_FALSE(layout.offsetFor(*ReadingPositions::parse(QStringLiteral("-1|0|0"))));
    EXPECT_TRUE(layout.offsetFor({2, 36, 500.5}));
    // With two pages the valid indexes are 0 and 1, so the position on page 2 that was found among
    // five pages now has no offset. This is what happens when a stored place outlives a shortened
    // PDF.
    layout.setPages(QList<QSizeF>(2, QSizeF(612, 792)));
    EXPECT_FALSE(layout.offsetFor({2, 36, 500.5}));
}

TEST(PdfPageLayoutTest, APositionComesBackWhereItWasTaken)
{
    PdfPageLayout layout;
    layout.setPages({QSizeF(612, 792), QSizeF(612, 792), QSizeF(400, 600)});
    // The scale follows from the widest page and 24 units kept free at the sides: (636 - 24) / 612
    // = 1.0. At this scale the numbers below can be read as page points.
    layout.setViewport({636, 500});
    EXPECT_DOUBLE_EQ(layout.scale(), 1.0);
    EXPECT_EQ(layout.pageAt(0), 0);
    EXPECT_EQ(layout.pageAt(layout.pageRect(0).bottom() + 2), 1); // a break belongs to the page below
    // The arguments are a top and a height: the stretch from 700 to 1000 takes in the end of the
    // first page and the start of the second.
    EXPECT_EQ(layout.visiblePages(700, 300), (QList<int>{0, 1}));

    const ReadingPosition fourthPoint{1, 0, 792};
    const std::optional<QPointF> offset = layout.offsetFor(fourthPoint);
    ASSERT_TRUE(offset);
    // The horizontal value is taken from the page's left edge, so the round trip tests the
    // vertical offset and x must come back as 0.
    const std::optional<ReadingPosition> back = layout.positionAt(QPointF(layout.pageRect(1).left(), offset->y()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->page, 1);
    EXPECT_NEAR(back->x, 0, 1e-9);
    EXPECT_NEAR(back->y, 792, 1e-9);
}

TEST(PdfPageLayoutTest, PagesAreFittedWithinTheirLimits)
{
    const QSizeF letter(612, 792);
    EXPECT_DOUBLE_EQ(*PageFitting::magnification(PageFit::width, {612, 400}, letter), 1.0);
    // The factor is the available side over the page's side: 900 / 612 = 1.4706 for width, and 600
    // / 792 = 0.7576 for height.
    EXPECT_NEAR(*PageFitting::magnification(PageFit::width, {900, 400}, letter), 1.4706, 1e-4);
    EXPECT_NEAR(*PageFitting::magnification(PageFit::height, {400, 600}, letter), 0.7576, 1e-4);
    // 100000 / 612 is about 163 and is held at 8.0; 10 / 612 is about 0.016 and is raised to 0.1.
    // A width of 0 gives no value at all instead of the lower limit.
    EXPECT_DOUBLE_EQ(*PageFitting::magnification(PageFit::width, {100000, 400}, letter), 8.0);
    EXPECT_DOUBLE_EQ(*PageFitting::magnification(PageFit::width, {10, 400}, letter), 0.1);
    EXPECT_FALSE(PageFitting::magnification(PageFit::width, {0, 400}, letter));
}

TEST(ReferenceMatchTest, ATitleOrFileNameFindsItsEntry)
{
    // A null title builds an entry without any title, which the matcher has to pass over.
    const auto entry = [](const char *key, const char *title) {
        return BibEntry(QString::fromLatin1(key), QStringLiteral("article"),
                        title ? std::optional(QString::fromUtf8(title)) : std::nullopt);
    };
    const QList<BibEntry> groups{entry("rsg2019", "Reading in small groups")};
    EXPECT_EQ(ReferenceMatch::matchCitationKey(QStringLiteral("Reading In Small Groups"), std::nullopt, groups),
              u"rsg2019");
    EXPECT_FALSE(ReferenceMatch::matchCitationKey(QStringLiteral("Notes"), std::nullopt, groups));
    EXPECT_FALSE(ReferenceMatch::matchCitationKey(QStringLiteral("Reading In Small Groups"), std::nullopt, {}));

    const QList<BibEntry> tidal{entry("short", "Essays"), entry("none", nullptr),
                                entry("review", "Tidal Energy in Estuaries: A Review"),
                                entry("later", "Tidal energy in estuaries")};
    // The first matching entry in list order wins. "review" merely contains the wanted title, yet
    // it comes before "later", whose title is the same apart from case.
    EXPECT_EQ(ReferenceMatch::matchCitationKey(QStringLiteral("Tidal energy in estuaries"), std::nullopt, tidal),
              u"review");
    // The file name, folder and all, is the second candidate.
    EXPECT_EQ(ReferenceMatch::matchCitationKey(QStringLiteral("Scan"), QStringLiteral("Research/Deep Work.pdf"),
                                               {entry("deep", "Research deep work")}),
              std::nullopt);
    // Normalizing drops the slash without leaving a space, so the path becomes "researchdeep work"
    // once its extension is gone. This title contains that text; "Research deep work" above does
    // not.
    EXPECT_EQ(ReferenceMatch::matchCitationKey(QStringLiteral("Scan"), QStringLiteral("Research/Deep Work.pdf"),
                                               {entry("deep", "researchdeep work and more")}),
              u"deep");

    // Shared words over the smaller set: 2 of 3 match, 1 of 3 does not.
    const QList<BibEntry> flows{entry("coastal", "Tidal estuaries review coastal flows")};
    // The wanted title has three words and shares "tidal" and "estuaries" with the entry, so 2 of
    // 3 is enough although the entry has more words. With "basins" only "tidal" is shared.
    EXPECT_EQ(ReferenceMatch::matchCitationKey(QStringLiteral("tidal energy estuaries"), std::nullopt, flows),
              u"coastal");
    EXPECT_FALSE(ReferenceMatch::matchCitationKey(QStringLiteral("tidal energy basins"), std::nullopt, flows));
    EXPECT_EQ(ReferenceMatch::normalized(QStringLiteral("Self-Report: A/B Tests")), u"selfreport ab tests");
    // Short words fall away, "cat" as well as "the" and "and", and a repeated word counts once
    // because the result is a set.
    EXPECT_EQ(ReferenceMatch::significantWords(QStringLiteral("The cat and the estuaries estuaries")),
              (QSet<QString>{QStringLiteral("estuaries")}));
}

TEST(QuoteTextTest, PassagesQuotesAndCitations)
{
    // A hyphen at a line end is taken out and the word joined, other line breaks become spaces,
    // and the ends are trimmed.
    EXPECT_EQ(QuoteText::passageLine(QStringLiteral("  Inter-\nnational  trade\nflows \n")),
              u"International trade flows");
    // Pairs of spaces are replaced once from left to right: of three spaces the first two become
    // one and the third stays, leaving two.
    EXPECT_EQ(QuoteText::passageLine(QStringLiteral("a   b")), u"a  b"); // one pass
    EXPECT_FALSE(QuoteText::passageLine(QStringLiteral(" \n\t ")));

    EXPECT_EQ(QuoteText::citation(QStringLiteral("key")), u"[@key]");
    EXPECT_EQ(QuoteText::citation(QStringLiteral("key"), 3), u"[@key, p. 3]");
    // Without a citation key the title stands in round brackets. With a key, as in the third case,
    // the key takes the title's place. The blank line at the end closes the Markdown quote.
    EXPECT_EQ(QuoteText::pdfQuote({QStringLiteral("Words"), 12}, std::nullopt, QStringLiteral("Paper")),
              u"> Words (Paper, p. 12)\n\n");
    EXPECT_EQ(QuoteText::pdfQuote({QStringLiteral("Words"), std::nullopt}, std::nullopt, QStringLiteral("Paper")),
              u"> Words (Paper)\n\n");
    EXPECT_EQ(QuoteText::pdfQuote({QStringLiteral("Words"), 5}, QStringLiteral("k"), QStringLiteral("Paper")),
              u"> Words [@k, p. 5]\n\n");

    // Windows line ends are accepted, and the three blank lines between the paragraphs shrink to a
    // single ">" line, which keeps both paragraphs in one quote.
    EXPECT_EQ(QuoteText::previewQuote(QStringLiteral("First\r\n\r\n\r\n\r\nSecond"), QStringLiteral("k"),
                                      QStringLiteral("T")),
              u"> First\n>\n> Second [@k]\n\n");
    EXPECT_EQ(QuoteText::previewQuote(QStringLiteral("One line"), std::nullopt, QStringLiteral("Report")),
              u"> One line (Report)\n\n");
    EXPECT_FALSE(QuoteText::previewQuote(QStringLiteral(" \n "), std::nullopt, QStringLiteral("T")));

    const QString sixty(60, u'x');
    // The limit of 48 characters applies to the title alone; the key, the dash and the ellipsis
    // come on top.
    EXPECT_EQ(QuoteText::referenceLabel(BibEntry(QStringLiteral("k"), QStringLiteral("book"), sixty)),
              QStringLiteral("k — ") + QString(48, u'x') + QStringLiteral("…"));
    EXPECT_EQ(QuoteText::referenceLabel(BibEntry(QStringLiteral("k"), QStringLiteral("book"))), u"k");

    // 90 characters fit unchanged; the 91st is replaced by an ellipsis inside the closing
    // quotation mark.
    EXPECT_EQ(QuoteText::noteHeading(QString(90, u'a')), QStringLiteral("“") + QString(90, u'a') + QStringLiteral("”"));
    EXPECT_EQ(QuoteText::noteHeading(QString(91, u'a')), QStringLiteral("“") + QString(90, u'a') + QStringLiteral("…”"));
    EXPECT_EQ(QuoteText::noteHeading(std::nullopt), u"Note");

    EXPECT_TRUE(QuoteText::isPdf(QStringLiteral("Research/Paper.PDF")));
    EXPECT_TRUE(QuoteText::microsoftOfficeExtensions().contains(QuoteText::extensionOf(QStringLiteral("a/B.DOCX"))));
    EXPECT_FALSE(QuoteText::microsoftOfficeExtensions().contains(QStringLiteral("odt")));
    EXPECT_TRUE(QuoteText::officeDocumentExtensions().contains(QStringLiteral("odp")));
    // The size is fixed on purpose here: adding or dropping an extension means changing this
    // number too.
    EXPECT_EQ(QuoteText::officeDocumentExtensions().size(), 27);
}

TEST(HighlightRulesTest, TheButtonAddsOrRemovesButNeverBoth)
{
    // The lines cover 10 to 22 and 24 to 36 from top to bottom, so they do not overlap each other
    // and each can be matched to its own highlight.
    const QList<SelectionLine> twoLines{{0, QRectF(10, 10, 200, 12)}, {0, QRectF(10, 24, 150, 12)}};
    const HighlightRules::Toggle first = HighlightRules::toggle(twoLines, {});
    EXPECT_TRUE(first.remove.isEmpty());
    EXPECT_EQ(first.add, twoLines);

    const QList<PdfHighlight> made{{1, 0, twoLines[0].bounds, {}, {}}, {2, 0, twoLines[1].bounds, {}, {}},
                                   {3, 0, twoLines[0].bounds, QStringLiteral("kept note"), {}},
                                   {4, 1, twoLines[0].bounds, {}, {}}};
    // Highlights 1 and 2 lie exactly on the selected lines, so this press removes them and adds
    // nothing.
    const HighlightRules::Toggle second = HighlightRules::toggle(twoLines, made);
    EXPECT_EQ(second.remove, (QList<qint64>{1, 2})); // the note and the other page's highlight stay
    EXPECT_TRUE(second.add.isEmpty());

    // Only touching edges is no overlap; a line of 1 point gets nothing.
    EXPECT_TRUE(HighlightRules::toggle({{0, QRectF(10, 22, 200, 2)}}, {{1, 0, QRectF(10, 10, 200, 12), {}, {}}})
                    .remove.isEmpty());
    // One rectangle is 1 wide and the other 1 high, so being too thin in either direction is
    // enough to be left out.
    EXPECT_TRUE(HighlightRules::annotatable({{0, QRectF(0, 0, 1, 12)}, {0, QRectF(0, 0, 12, 1)}}).isEmpty());
}

TEST(HighlightRulesTest, NoteRowsAreListedPerPageAndRemovedTogether)
{
    const QList<PdfHighlight> highlights{
        {10, 4, QRectF(0, 0, 10, 10), QStringLiteral("idea"), {}},
        {11, 3, QRectF(0, 0, 10, 10), {}, QStringLiteral("under")},
        {12, 4, QRectF(0, 20, 10, 10), QStringLiteral("idea"), {}},
        {13, 5, QRectF(0, 0, 10, 10), QStringLiteral("idea"), {}},
        {14, 5, QRectF(0, 20, 10, 10), {}, {}},
        {15, 9, QRectF(0, 20, 10, 10), QStringLiteral("idea"), {}},
    };
    // Six highlights give five rows, because 10 and 12 share page and text. Rows are ordered by
    // page, not by input: highlight 11 on page index 3 comes first and is shown as page 4.
    const QList<NoteRow> rows = HighlightRules::rows(highlights);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], (NoteRow{4, QStringLiteral("under"), false, 11}));
    // A merged row carries the id of its first highlight. The flag is true when the text comes
    // from the highlight's first text field, and false for the second field or no text.
    EXPECT_EQ(rows[1], (NoteRow{5, QStringLiteral("idea"), true, 10}));
    EXPECT_EQ(rows[2], (NoteRow{6, QStringLiteral("idea"), true, 13}));
    EXPECT_EQ(rows[3], (NoteRow{6, QString(), false, 14}));
    // Removal reaches further than the row: highlights with the same text go on the other pages
    // too, here 13 and 15. A row without text removes just its own highlight.
    EXPECT_EQ(HighlightRules::removedBy(rows[1], highlights), (QList<qint64>{10, 12, 13, 15}));
    EXPECT_EQ(HighlightRules::removedBy(rows[3], highlights), (QList<qint64>{14}));
    // 60 for each row up to a ceiling: 3 rows need 180, while 7 would need 420 and are held at
    // 360.
    EXPECT_EQ(HighlightRules::listHeight(3), 180);
    EXPECT_EQ(HighlightRules::listHeight(7), 360);
}

TEST(PdfSelectionTest, LinesAndTheFirstPageOfASelection)
{
    // Every character is a box 6 wide and 10 high, so a word's width is 6 times its length and the
    // expected rectangles can be worked out by hand.
    const auto word = [](const QString &text, double x, double y, bool space) {
        PdfPageText::Word w;
        w.text = text;
        for (qsizetype i = 0; i < text.size(); ++i)
            w.characters.append(QRectF(x + 6 * double(i), y, 6, 10));
        w.spaceAfter = space;
        return w;
    };
    const PdfPageText five({word(QStringLiteral("End"), 10, 700, true), word(QStringLiteral("of"), 40, 700, false),
                            word(QStringLiteral("Inter-"), 10, 712, false)});
    const PdfPageText six({word(QStringLiteral("national"), 10, 10, true), word(QStringLiteral("trade"), 70, 10, false)});
    const auto pages = [&](int page) -> const PdfPageText * {
        return page == 4 ? &five : page == 5 ? &six : nullptr;
    };
    // The ends are given backwards, as in an upward drag, and must be put in order. A space counts
    // as a character: "End" takes 0 to 2, the space 3, so index 4 is the "o" of "of". The end is
    // exclusive, so index 6 on the next page keeps "nation".
    const PdfTextSelection selection = PdfSelections::between({5, 6}, {4, 4});
    EXPECT_EQ(PdfSelections::text(selection, pages), u"of\nInter-\nnation");
    // The hyphen and the page break between "Inter-" and "nation" vanish, so a word split across
    // two pages is quoted whole.
    EXPECT_EQ(QuoteText::passageLine(PdfSelections::text(selection, pages)), u"of Internation");
    EXPECT_EQ(PdfSelections::firstPage(selection), 5);
    const QList<SelectionLine> lines = PdfSelections::lines(selection, pages);
    ASSERT_EQ(lines.size(), 3);
    // Only the selected characters are covered: "of" is 2 × 6 = 12 wide, and "Inter-" and "nation"
    // are 6 × 6 = 36 each.
    EXPECT_EQ(lines[0], (SelectionLine{4, QRectF(40, 700, 12, 10)}));
    EXPECT_EQ(lines[1], (SelectionLine{4, QRectF(10, 712, 36, 10)}));
    EXPECT_EQ(lines[2], (SelectionLine{5, QRectF(10, 10, 36, 10)}));
}

} // namespace
} // namespace velto
