/*
 * Covers the readings of a marked-up text: accepted, original, the projection that maps its
 * characters back to source offsets, and the lists of delimiter ranges. Fixed cases come first,
 * then random texts check the projection against walkView, a simple walk of the span tree. The
 * last two tests deal with editTouchesMarks, first by example and then by its promise that an edit
 * reported as harmless merely moves constructs.
 */
#include "VeltoCore/text/review/CriticMarkup.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace velto;
using namespace velto::CriticMarkup;

TEST(CriticMarkupViews, AcceptedAndOriginalViews)
{
    struct Case {
        QString raw, accepted, original;
    };
    // Highlights are looked into, but the content of an addition is plain text: accepting "{++x
    // {--y--}++}" leaves the inner marks standing. A CR LF inside a mark belongs to the change and
    // goes with it.
    const Case cases[] = {
        {"a{++b++}c{--d--}e", "abce", "acde"},
        {"x{~~old~>new~~}y", "xnewy", "xoldy"},
        {"x{>>note<<}y", "xy", "xy"},
        {"{==a{++b++}==}", "ab", "a"},
        {"{++x {--y--}++}", "x {--y--}", ""},
        {"a {++b", "a {++b", "a {++b"},
        {"one\r\n{++two\r\n++}three\r\n", "one\r\ntwo\r\nthree\r\n", "one\r\nthree\r\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(accept(c.raw), c.accepted) << c.raw.toStdString();
        EXPECT_EQ(reject(c.raw), c.original) << c.raw.toStdString();
        EXPECT_EQ(projection(c.raw, true).text, c.accepted);
        EXPECT_EQ(projection(c.raw, false).text, c.original);
    }
}

TEST(CriticMarkupViews, ProjectionOffsets)
{
    // One offset per character kept, plus the source length at the end. The kept characters a, b,
    // c and e stand at 0, 4, 8 and 16, and the text is 17 long.
    EXPECT_EQ(projection("a{++b++}c{--d--}e", true).offsets, (QList<qint64>{0, 4, 8, 16, 17}));
    EXPECT_EQ(projection("a{++b++}c{--d--}e", false).offsets, (QList<qint64>{0, 8, 12, 16, 17}));
    EXPECT_EQ(projection("a {++b", true).offsets, (QList<qint64>{0, 1, 2, 3, 4, 5, 6}));
    // Even an empty text has the closing offset.
    EXPECT_EQ(projection("", true).offsets, QList<qint64>{0});

    const Projection p = projection("a{>>c<<}b", true);
    EXPECT_EQ(p.text, "ab");
    EXPECT_EQ(p.offsets, (QList<qint64>{0, 8, 9}));
    // The end is one past the last covered character, not the offset of the next one. That is why
    // {0, 2} spans the comment and gives 0 to 9, while {0, 1} stops at 1 and stays plain.
    EXPECT_EQ(p.sourceRange({0, 2}), TextRange(0, 9));
    EXPECT_FALSE(p.isPlain({0, 2}));
    EXPECT_EQ(p.sourceRange({0, 1}), TextRange(0, 1));
    EXPECT_TRUE(p.isPlain({0, 1}));
    EXPECT_EQ(p.sourceRange({2, 0}), TextRange(9, 0));
    EXPECT_EQ(p.sourceRange({2, 1}), TextRange::absent());
    EXPECT_FALSE(p.isPlain({2, 1}));
    EXPECT_EQ(p.sourceRange({-1, 1}), TextRange::absent());
    // A negative length counts as empty, at the source position of the character.
    EXPECT_EQ(p.sourceRange({1, -1}), TextRange(8, 0));
    // Location plus length is 0 here, so a check of the end alone would let it pass; the location
    // has to be checked by itself.
    EXPECT_EQ(p.sourceRange({7, -7}), TextRange::absent()); // past the end, never read
    EXPECT_EQ(p.sourceRange(TextRange::absent()), TextRange::absent());
}

TEST(CriticMarkupViews, Repair)
{
    // Only the stray mark goes; the spaces on both sides remain, hence two in a row.
    EXPECT_EQ(repair("a ==} b"), "a  b");
    EXPECT_EQ(repair("{++x"), "x");
    // A "~>" has no meaning inside an addition, so it is dropped as well, and the addition is
    // accepted.
    EXPECT_EQ(repair("{++a~>b++}"), "ab");
}

TEST(CriticMarkupViews, RangeLists)
{
    // A highlight protects its two marks and leaves "hi" open, whereas a comment is protected
    // whole: 9 with length 7.
    EXPECT_EQ(protectedRanges("{==hi==} {>>c<<}"), (QList<TextRange>{{0, 3}, {5, 3}, {9, 7}}));
    EXPECT_EQ(protectedRanges("{==a {==b==}==}"), (QList<TextRange>{{0, 3}, {5, 3}, {9, 3}, {12, 3}}));
    EXPECT_EQ(delimiterRanges("{~~a~>b~~}"), (QList<TextRange>{{0, 3}, {4, 2}, {7, 3}}));
    // With nothing between them, the two marks of one construct come out as a single range.
    // Neighbouring marks of two nested constructs stay separate, as 9 and 12 in the next case
    // show.
    EXPECT_EQ(delimiterRanges("{++++}"), (QList<TextRange>{{0, 6}}));
    EXPECT_EQ(delimiterRanges("{==x {++y++}==}"), (QList<TextRange>{{0, 3}, {5, 3}, {9, 3}, {12, 3}}));
    EXPECT_EQ(orphanDelimiterRanges("x ==} {>>c<<}"), (QList<TextRange>{{2, 3}}));
    EXPECT_EQ(orphanDelimiterRanges("{== a {>>b"), (QList<TextRange>{{0, 3}, {6, 3}}));
    EXPECT_TRUE(orphanDelimiterRanges("{++x++}").isEmpty());
    // "==}==}": overlapping searches continue one unit after each hit.
    EXPECT_EQ(orphanDelimiterRanges("==}==}"), (QList<TextRange>{{0, 3}, {3, 3}}));
}

TEST(CriticMarkupViews, RenderAcceptedOfARange)
{
    const QString text = "{==a {++b++}{--c--}==}{>>note<<}";
    const QList<Node> nodes = tree(text);
    ASSERT_EQ(nodes.size(), 2);
    // Node offsets refer to the whole text, so the full text is passed even when just the inside
    // of the highlight is wanted.
    EXPECT_EQ(renderAccepted(text, nodes[0].children, nodes[0].span.oldRange), "a b");
    EXPECT_EQ(renderAccepted(text, nodes, {0, qint64(text.size())}), "a b");
}

namespace {

// The views as a walk of the span tree, the way the rules describe them.
QString walkView(const QString &text, const QList<Node> &nodes, qint64 from, qint64 to, bool accepted)
{
    QString out;
    qint64 cursor = from;
    for (const Node &n : nodes) {
        out += text.mid(cursor, n.span.nsRange.location - cursor);
        const Span &s = n.span;
        switch (s.kind) {
        case Kind::addition: out += accepted ? s.newText() : QString(); break;
        case Kind::deletion: out += accepted ? QString() : s.oldText(); break;
        case Kind::substitution: out += accepted ? s.newText() : s.oldText(); break;
        case Kind::highlight:
            out += walkView(text, n.children, s.oldRange.location, s.oldRange.end(), accepted);
            break;
        case Kind::comment: break;
        }
        // Jumps past the whole construct, closing mark included, so no delimiter is copied with
        // the text that follows.
        cursor = s.nsRange.end();
    }
    return out + text.mid(cursor, to - cursor);
}

} // namespace

TEST(CriticMarkupViews, ProjectionsAgreeWithTheTreeWalkOnRandomTexts)
{
    const QStringList pieces = {"{++", "++}", "{--", "--}", "{~~", "~>", "~~}", "{==", "==}",
                                "{>>", "<<}", "ab", " ", "{", "\r\n", "@"};
    QRandomGenerator rng(7);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int count = int(rng.bounded(1, 20));
        for (int i = 0; i < count; ++i)
            text += pieces[int(rng.bounded(pieces.size()))];
        for (const bool accepted : {true, false}) {
            const Projection p = projection(text, accepted);
            ASSERT_EQ(p.text, walkView(text, tree(text), 0, text.size(), accepted)) << text.toStdString();
            ASSERT_EQ(p.text, accepted ? accept(text) : reject(text));
            // Checked before the loop, which reads offsets[k + 1] and so depends on the extra
            // entry.
            ASSERT_EQ(p.offsets.size(), p.text.size() + 1);
            ASSERT_EQ(p.offsets.back(), text.size());
            for (qsizetype k = 0; k < p.text.size(); ++k) {
                // Equal characters at strictly rising offsets mean the view is the source with
                // parts left out: nothing is reordered, repeated or invented.
                ASSERT_EQ(p.text[k], text[p.offsets[k]]);
                ASSERT_LT(p.offsets[k], p.offsets[k + 1]);
            }
        }
    }
}

TEST(CriticMarkupViews, AnEditTouchesMarksOnlyWhereItCanMakeBreakOrJoinOne)
{
    // An edit replaces oldLength characters of before, starting at location, with written.
    struct Case {
        const char *before;
        qint64 location, oldLength;
        const char *written;
        bool touches;
    };
    // What counts is whether a delimiter may be made, broken or joined, not whether a construct
    // results: the lone "{" and the "~>" outside a substitution both touch. In the first text the
    // closing mark starts at 8, so typing there is harmless, while deleting at 9 breaks it.
    const Case cases[] = {
        {"a {++abc++} b", 8, 0, "d", false},  // typing on at the end of a suggestion
        {"a {++abc++} b", 5, 0, "d", false},  // right after its opening mark
        {"a {++abc++} b", 9, 1, "", true},    // one "+" of the closing mark
        {"a {+abc", 3, 0, "+", true},         // completes an opening mark
        {"{--x--} y", 8, 1, "", false},       // plain text after a construct
        {"x ~ y", 3, 0, ">", true},           // makes a separator
        {"abc", 1, 1, "{", true},             // writes a brace
        {"{++a++}{++b++}", 7, 0, "q", false}, // between two constructs
        {"abc def", 1, 2, "xy", false},       // a longer edit in plain text
        {"a {++abcd++} b", 6, 2, "", false},  // inside a suggestion
        {"ab", 1, 0, "cde", false},           // a pasted word
        {"a {++ab++} b", 4, 2, "", true},     // the last "+" of an opening mark and a letter
    };
    for (const Case &c : cases) {
        const QString before = QString::fromUtf8(c.before);
        const QString written = QString::fromUtf8(c.written);
        // Replacing works in place, so it is done on a copy; before is still needed for the
        // comparison.
        const QString after = QString(before).replace(c.location, c.oldLength, written);
        EXPECT_EQ(editTouchesMarks(before, after, c.location, c.oldLength, written.size()), c.touches)
            << c.before << " at " << c.location;
    }
}

TEST(CriticMarkupViews, AnEditThatTouchesNoMarkLeavesEveryConstructOnlyMoved)
{
    // Single mark characters are mixed in so that an edit can complete or split a delimiter.
    const QStringList pieces = {"{++", "++}", "{--", "--}", "{~~", "~>", "~~}", "{==", "==}",
                                "{>>", "<<}", "ab", " ", "{", "\n", "+", "~", "="};
    const QString alphabet = QStringLiteral("{}+-~=<>ab \n");
    QRandomGenerator rng(11);
    int untouched = 0;
    for (int round = 0; round < 20000; ++round) {
        QString before;
        const int count = int(rng.bounded(1, 14));
        for (int i = 0; i < count; ++i)
            before += pieces[int(rng.bounded(pieces.size()))];
        const qint64 location = rng.bounded(before.size() + 1);
        // Limited to what is left behind the location, so the removal cannot run past the end. At
        // the end of the text this gives 0, a pure insertion.
        const qint64 oldLength = rng.bounded(std::min<qint64>(4, before.size() - location) + 1);
        QString written;
        for (int i = int(rng.bounded(4)); i > 0; --i)
            written += alphabet[int(rng.bounded(alphabet.size()))];
        const QString after = QString(before).replace(location, oldLength, written);
        // The promise runs one way: a harmless edit keeps all constructs, but one that touches
        // marks need not change any.
        if (editTouchesMarks(before, after, location, oldLength, written.size()))
            continue;
        ++untouched;
        const QList<Span> was = spans(before);
        const QList<Span> is = spans(after);
        ASSERT_EQ(was.size(), is.size()) << before.toStdString() << " -> " << after.toStdString();
        const qint64 delta = written.size() - oldLength;
        for (qsizetype k = 0; k < was.size(); ++k) {
            ASSERT_EQ(was[k].kind, is[k].kind);
            const qint64 start = was[k].nsRange.location;
            // A construct starting before the edit stays put; one starting at or behind it moves
            // by delta. Inserting "q" at 7 in "{++a++}{++b++}" leaves the first at 0 and shifts
            // the second from 7 to 8.
            ASSERT_EQ(start < location ? start : start + delta, is[k].nsRange.location)
                << before.toStdString() << " -> " << after.toStdString();
        }
    }
    // Without this the loop could skip every round and still pass.
    EXPECT_GT(untouched, 2000); // the property was put to the test
}
