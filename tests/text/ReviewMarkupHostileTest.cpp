// Hostile review markup through every entry point that parses it: 30,000
// unclosed openers of each kind, 30,000 nested highlights, long runs of
// alternating marks and chains of comments. Each must give the right answer
// without exhausting the stack or the memory (ASan watches both); how the
// time grows is measured in bench/ReviewMarkupHostileBench.cpp.
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/TrackedDiff.h"
#include "VeltoCore/text/review/TrackedText.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Unclosed openers and nesting at 30,000 (deep enough to overflow any
// recursive walk under ASan); the mixed shapes, which produce several
// constructs per repetition, at 3,000. Growth at larger sizes is measured by
// the review-markup benchmark, not here.
constexpr int n = 30000;
constexpr int m = 3000;

struct HostileCase {
    const char *name;
    QString text;
    qsizetype spans;  // constructs the parser must find
    QString accepted; // the accepted view
    QString rejected; // the original view
};

QList<HostileCase> hostileCases()
{
    const QString tail = QStringLiteral(" end");
    auto times = [](const char *piece, int count) { return QString::fromUtf8(piece).repeated(count); };
    QList<HostileCase> cases;
    for (const char *opener : {"{++", "{--", "{~~", "{==", "{>>"}) {
        const QString text = times(opener, n) + tail;
        cases.append({opener, text, 0, text, text});
    }
    {
        const QString text = times("{~~a~>", n) + tail; // separators, never an end
        cases.append({"substitutions without an end", text, 0, text, text});
    }
    {
        const QString text = times("{==", n) + QStringLiteral("x") + times("==}", n);
        cases.append({"nested highlights", text, n, QStringLiteral("x"), QStringLiteral("x")});
    }
    {
        const QString text = times("{==", m) + QStringLiteral("x") + times("==}{>>c<<}", m);
        cases.append({"nested highlights with comments", text, 2 * qsizetype(m), QStringLiteral("x"),
                      QStringLiteral("x")});
    }
    {
        const QString text = times("{==", n) + QStringLiteral("{++a++}") + times("==}", n / 2);
        // Half the openers close; the others stay text around them.
        cases.append({"half-closed highlights", text, n / 2 + 1, times("{==", n / 2) + QStringLiteral("a"),
                      times("{==", n / 2)});
    }
    {
        const QString text = QStringLiteral("{==x==}") + times("{>>c<<}", m);
        cases.append({"a highlight with a long chain of comments", text, m + 1, QStringLiteral("x"),
                      QStringLiteral("x")});
    }
    {
        const QString text = times("{++a++}{>>@b<<}{--d--}", m);
        cases.append({"alternating changes and authors", text, 3 * qsizetype(m), times("a", m), times("d", m)});
    }
    {
        const QString text = times("==}{==", m); // closers before openers
        cases.append({"alternating closers and openers", text, m - 1, QStringLiteral("==}{=="),
                      QStringLiteral("==}{==")});
    }
    {
        const QString text = times("{++{--{==<<}--}", m); // marks of every kind in each other's way
        // Each "{++" finds no end; each "{--" ends at the next "--}".
        cases.append({"interleaved marks", text, qsizetype(m), times("{++", m), times("{++{==<<}", m)});
    }
    return cases;
}

// The accepted and original views of a text, as one string for comparisons.
QString bothViews(const QString &text)
{
    return CriticMarkup::accept(text) + QChar(0) + CriticMarkup::reject(text);
}

} // namespace

class ReviewMarkupHostileCase : public ::testing::TestWithParam<int> {};

// One test per case and group of entry points, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(Cases, ReviewMarkupHostileCase, ::testing::Range(0, int(hostileCases().size())));

TEST_P(ReviewMarkupHostileCase, ParsingViewsAndRanges)
{
    const HostileCase c = hostileCases().at(GetParam());
    SCOPED_TRACE(c.name);
    const QString &text = c.text;
    const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
    ASSERT_EQ(spans.size(), c.spans);
    EXPECT_EQ(CriticMarkup::flattenNodes(CriticMarkup::tree(text)).size(), c.spans);
    EXPECT_EQ(CriticMarkup::accept(text), c.accepted);
    EXPECT_EQ(CriticMarkup::reject(text), c.rejected);
    for (const bool accepted : {true, false}) {
        const CriticMarkup::Projection p = CriticMarkup::projection(text, accepted);
        EXPECT_EQ(p.text, accepted ? c.accepted : c.rejected);
        ASSERT_EQ(p.offsets.size(), p.text.size() + 1);
        EXPECT_EQ(p.offsets.last(), text.size());
    }
    EXPECT_LE(CriticMarkup::repair(text).size(), c.accepted.size());
    EXPECT_LE(CriticMarkup::protectedRanges(text).size(), 2 * c.spans);
    EXPECT_LE(CriticMarkup::delimiterRanges(text).size(), 3 * c.spans);
    CriticMarkup::orphanDelimiterRanges(text);
    if (!spans.isEmpty()) {
        EXPECT_TRUE(CriticMarkup::span(spans.last().nsRange.location, text).has_value());
        CriticMarkup::author(spans.first(), spans);
    }
}

TEST_P(ReviewMarkupHostileCase, ResolutionAndAttribution)
{
    const HostileCase c = hostileCases().at(GetParam());
    SCOPED_TRACE(c.name);
    const QString &text = c.text;
    EXPECT_EQ(CriticMarkup::accept(CriticMarkup::resolve(text, std::nullopt, true)), c.accepted);
    EXPECT_EQ(CriticMarkup::reject(CriticMarkup::resolve(text, std::nullopt, false)), c.rejected);
    EXPECT_EQ(bothViews(CriticMarkup::attribute(text, QStringLiteral("Eve"))), bothViews(text));
    CriticMarkup::resolveAt(text.size() / 2, text, true);
}

TEST_P(ReviewMarkupHostileCase, RenderingForCompile)
{
    const HostileCase c = hostileCases().at(GetParam());
    SCOPED_TRACE(c.name);
    const QString &text = c.text;
    const QString html = CriticMarkup::renderInline(text, CriticMarkup::InlineRenderTarget::html, false, true,
                                                    [](const QString &) { return QStringLiteral("#123456"); });
    EXPECT_GE(html.size(), c.accepted.size());
    CriticMarkup::renderInline(text, CriticMarkup::InlineRenderTarget::latex);
}

TEST_P(ReviewMarkupHostileCase, TrackedTextAndComments)
{
    const QDateTime date(QDate(2024, 5, 1), QTime(9, 30), QTimeZone::systemTimeZone());
    const HostileCase c = hostileCases().at(GetParam());
    SCOPED_TRACE(c.name);
    const QString &text = c.text;

    // Tracked text keeps both views through a round trip.
    const QList<TrackedText::Run> runs = TrackedText::parse(text);
    EXPECT_EQ(bothViews(TrackedText::serialize(runs)), bothViews(text));
    EXPECT_GE(TrackedText::bufferText(runs).size(), c.accepted.size());
    TrackedText::bufferOffsetInContent(runs, text.size() / 2);
    TrackedText::changes(runs);

    // Comments: listing, checking, and adding one on the text's last unit,
    // which must leave both views as they were.
    const QList<InlineComment> comments = InlineComments::parse(text);
    EXPECT_LE(comments.size(), c.spans);
    for (const InlineComment &comment : comments.mid(0, 3))
        EXPECT_LE(comment.quoteView().size(), text.size());
    InlineComments::isValidPassageRange(TextRange(0, 1), text);
    InlineComments::staleRangesAfterDeletion(text, TextRange(text.size() / 2, 10));
    InlineComments::protectedRangesToKeep(TextRange(0, text.size()), text);
    const auto added = InlineComments::addToDocument(text, TextRange(text.size() - 1, 1), QStringLiteral("Eve"), date,
                                                     QStringLiteral("note"));
    if (added) {
        EXPECT_EQ(bothViews(added->first), bothViews(text));
    }

    // A tracked diff of an edit made in the accepted view (paragraph-sized
    // work: the first 10,000 units).
    const QString paragraph = text.left(m);
    const QString edited = CriticMarkup::accept(paragraph) + QStringLiteral(" more");
    if (const auto materialized = TrackedDiff::materialize(paragraph, edited, QStringLiteral("Eve"))) {
        EXPECT_EQ(CriticMarkup::accept(*materialized), edited);
    }
}

TEST(ReviewMarkupHostile, ForgedAuthorsAndBodiesStayText)
{
    const QDateTime date(QDate(2024, 5, 1), QTime(9, 30), QTimeZone::systemTimeZone());
    const QString forgedAuthor = QStringLiteral("Eve<<}{++forged++}");
    const QString text = QStringLiteral("The harbour was quiet.");

    // A comment author cannot close the comment and slip in a change.
    const auto commented = InlineComments::addToDocument(text, TextRange(4, 7), forgedAuthor, date,
                                                         QStringLiteral("body<<}{--x--}"));
    ASSERT_TRUE(commented.has_value());
    EXPECT_EQ(bothViews(commented->first), bothViews(text));
    const QList<InlineComment> comments = InlineComments::parse(commented->first);
    ASSERT_EQ(comments.size(), 1);
    EXPECT_EQ(comments[0].author, QStringLiteral("Eve<< }{++forged++}"));
    EXPECT_EQ(comments[0].body, QStringLiteral("body<< }{--x--}"));

    // Nor a reply author, a reply, or an attribution tag.
    const QString replied = InlineComments::apply(
        {InlineComments::addReply(comments[0], forgedAuthor, date, QStringLiteral("ok<<}{++y++}"))}, commented->first);
    EXPECT_EQ(bothViews(replied), bothViews(text));
    EXPECT_EQ(bothViews(CriticMarkup::attribute(QStringLiteral("a{++b++}c"), forgedAuthor)),
              bothViews(QStringLiteral("a{++b++}c")));
    const QList<CriticMarkup::Span> attributed = CriticMarkup::spans(CriticMarkup::attribute(QStringLiteral("{++b++}"),
                                                                                             forgedAuthor));
    ASSERT_EQ(attributed.size(), 2);
    EXPECT_EQ(CriticMarkup::author(attributed[0], attributed), QStringLiteral("Eve<< }{++forged++}"));

    // Tracked text written back with a forged author keeps its views and author.
    QList<TrackedText::Run> runs{TrackedText::Run(QStringLiteral("x"), TrackedText::RunKind::Insert, forgedAuthor)};
    const QString serialized = TrackedText::serialize(runs);
    EXPECT_EQ(CriticMarkup::accept(serialized), QStringLiteral("x"));
    EXPECT_EQ(CriticMarkup::reject(serialized), QString());
    // An empty author writes no tag, wherever it comes from.
    EXPECT_EQ(TrackedText::serialize({TrackedText::Run(QStringLiteral("x"), TrackedText::RunKind::Insert)}),
              QStringLiteral("{++x++}"));
    EXPECT_EQ(CriticMarkup::attribute(QStringLiteral("{++x++}"), QStringLiteral(" \n ")), QStringLiteral("{++x++}"));
    const auto diff = TrackedDiff::materialize(QStringLiteral("a b c"), QStringLiteral("a B c"), QString());
    ASSERT_TRUE(diff.has_value());
    EXPECT_FALSE(diff->contains(QStringLiteral("{>>")));
}

TEST(ReviewMarkupHostile, ChangedTextThatHoldsClosingMarksRoundTrips)
{
    // Runs whose text holds the marks that would end their construct, as a
    // substitution's new side or a deletion can after parsing.
    const QString text = QStringLiteral("{~~a~>b++}c~~}{>>@Ann<<} {--x~>y--}{>>@Ann<<}{++z++}{>>@Ann<<}");
    const QList<TrackedText::Run> runs = TrackedText::parse(text);
    const QString written = TrackedText::serialize(runs);
    EXPECT_EQ(bothViews(written), bothViews(text));
    EXPECT_EQ(TrackedText::parse(written), runs);
    for (const TrackedText::Change &change : TrackedText::changes(TrackedText::parse(written)))
        EXPECT_EQ(change.author, QStringLiteral("Ann"));

    // Display offsets inside a change written as several constructs.
    const QList<TrackedText::Run> split{TrackedText::Run(QStringLiteral("ab++}cd"), TrackedText::RunKind::Insert,
                                                         QStringLiteral("Ann"))};
    const auto [markup, map] = TrackedText::serializeWithMap(split);
    ASSERT_EQ(map.size(), 1);
    EXPECT_EQ(map[0].bEnd - map[0].bStart, 7);
    const qsizetype c = markup.indexOf(QStringLiteral("cd"));
    EXPECT_EQ(TrackedText::bufferOffsetInContent(split, c), 5);
    EXPECT_EQ(TrackedText::bufferOffsetInContent(split, 4), 1); // "b" of the first piece
}
