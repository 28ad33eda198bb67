// The difference between a passage and its rewrite, as review markup and as
// coloured runs: the tables of the rules, and the promise every caller
// relies on (accepting the markup gives the new text, rejecting it the old).

#include "tests/QStringPrinting.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/assist/AISentenceDiff.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

using namespace velto;
namespace Diff = AISentenceDiff;

namespace {

QString kinds(const QList<Diff::Segment> &segments)
{
    QStringList out;
    for (const Diff::Segment &segment : segments) {
        const char *kind = segment.kind == Diff::SegmentKind::same ? "=" : segment.kind == Diff::SegmentKind::added ? "+" : "-";
        out.append(QString::fromLatin1(kind) + segment.text);
    }
    return out.join(u'|');
}

TEST(AISentenceDiff, TokensAreWordsSingleIdeographsAndTheRunsBetween)
{
    EXPECT_EQ(Diff::tokens(u"Grüße, 世界!"_qs), (QStringList{u"Grüße"_qs, u", "_qs, u"世"_qs, u"界"_qs, u"!"_qs}));
    // A combining mark stays in its word; an emoji (a surrogate pair) is a gap.
    EXPECT_EQ(Diff::tokens(u"mu\u0308ller 😀 x"_qs), (QStringList{u"mu\u0308ller"_qs, u" 😀 "_qs, u"x"_qs}));
    EXPECT_EQ(Diff::tokens(u"カナ3a"_qs), (QStringList{u"カ"_qs, u"ナ"_qs, u"3a"_qs}));
    EXPECT_TRUE(Diff::tokens(QString()).isEmpty());
}

TEST(AISentenceDiff, ParagraphsKeepTheirBlankLinesAndJoinBackToTheText)
{
    const QString text = u"One.\n\nTwo,\nstill two.\n \t\n\n  Three"_qs;
    const QStringList paragraphs = Diff::paragraphs(text);
    EXPECT_EQ(paragraphs, (QStringList{u"One.\n\n"_qs, u"Two,\nstill two.\n \t\n\n  "_qs, u"Three"_qs}));
    EXPECT_EQ(paragraphs.join(QString()), text);
    EXPECT_EQ(Diff::paragraphs(QString()), QStringList{QString()});
}

TEST(AISentenceDiff, MarkupAtBothLevels)
{
    struct Case {
        QString oldText, newText;
        bool wordLevel;
        QString markup;
    };
    const QList<Case> cases = {
        {u"the cat sat"_qs, u"the dog sat"_qs, true, u"the {~~cat~>dog~~} sat"_qs},
        {u"the cat"_qs, u"the black cat"_qs, true, u"the {++black ++}cat"_qs},
        {u"the cat"_qs, u"the black cat"_qs, false, u"the{~~ ~> black ~~}cat"_qs},
        {u"Same text."_qs, u"Same text."_qs, true, u"Same text."_qs},
        {u"Same text."_qs, u"Same text."_qs, false, u"Same text."_qs},
        {QString(), QString(), true, QString()},
        {QString(), u"New words."_qs, true, u"{++New words.++}"_qs},
        {QString(), u"New words."_qs, false, u"{++New words.++}"_qs},
        {u"Old words."_qs, QString(), true, u"{--Old words.--}"_qs},
        // Three token changes in one sentence: the sentence is replaced whole.
        {u"A quick brown fox jumps."_qs, u"A slow red cat jumps."_qs, false,
         u"{~~A quick brown fox jumps.~>A slow red cat jumps.~~}"_qs},
        // Only the spacing inside a sentence changed: nothing is shown.
        {u"Keep  this as it is. Next one."_qs, u"Keep this as it is. Next one."_qs, false,
         u"Keep  this as it is. Next one."_qs},
        // Paragraphs of different counts in one gap: the removed first,
        // each with its blank lines, then the added.
        {u"Kept.\n\nGone one.\n\nGone two.\n\nEnd."_qs, u"Kept.\n\nNew.\n\nEnd."_qs, true,
         u"Kept.\n\n{--Gone one.\n\n--}{--Gone two.\n\n--}{++New.\n\n++}End."_qs},
        // Paired paragraphs are compared one by one.
        {u"First para.\n\nSecond para."_qs, u"First paragraph.\n\nSecond para."_qs, true,
         u"First {~~para~>paragraph~~}.\n\nSecond para."_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Diff::diff(c.oldText, c.newText, c.wordLevel), c.markup)
            << c.oldText.toStdString() << " -> " << c.newText.toStdString() << (c.wordLevel ? " (words)" : " (sentences)");
}

TEST(AISentenceDiff, SegmentsAlternateAndRemovalsComeFirst)
{
    EXPECT_EQ(kinds(Diff::alignTokens(u"the cat sat"_qs, u"the dog sat"_qs)), u"=the |-cat|+dog|= sat"_qs);
    EXPECT_EQ(kinds(Diff::alignTokens(u"the cat"_qs, u"the black cat"_qs)), u"=the |+black |=cat"_qs);
    EXPECT_TRUE(Diff::alignTokens(QString(), QString()).isEmpty());
    const QList<Diff::Segment> segments = Diff::alignTokens(u"a b c d e"_qs, u"a x c y e z"_qs);
    for (qsizetype i = 1; i < segments.size(); ++i)
        EXPECT_NE(segments[i - 1].kind, segments[i].kind);
}

TEST(AISentenceDiff, InsertionsAttachedFromBothSidesOfOneSentenceMergeIntoOneChange)
{
    // New sentences before and after the only old sentence name the same
    // stretch: one substitution carries both.
    const QString oldText = u"Middle."_qs;
    const QString newText = u"Before. Middle. After."_qs;
    const QString markup = Diff::diff(oldText, newText, false);
    EXPECT_EQ(CriticMarkup::acceptedText(markup), newText);
    EXPECT_EQ(CriticMarkup::originalText(markup), oldText);
}

// A text made of sentences of words from a small vocabulary, and a random
// edit script applied to it: words replaced, inserted and deleted, whole
// sentences and paragraphs added and removed.
QString randomText(QRandomGenerator &random, int sentences)
{
    static const QStringList words = {u"river"_qs, u"stone"_qs, u"light"_qs, u"the"_qs, u"a"_qs, u"of"_qs,
                                      u"slowly"_qs, u"Grüße"_qs, u"世界"_qs, u"42"_qs, u"and"_qs, u"night"_qs};
    QString text;
    for (int s = 0; s < sentences; ++s) {
        const int length = 1 + int(random.bounded(7));
        for (int w = 0; w < length; ++w)
            text += (w ? u" "_qs : QString()) + words[int(random.bounded(words.size()))];
        text += random.bounded(6) == 0 ? u".\n\n"_qs : random.bounded(4) == 0 ? u"!  "_qs : u". "_qs;
    }
    return text;
}

QString edited(QRandomGenerator &random, const QString &text)
{
    QStringList tokens = Diff::tokens(text);
    const int edits = 1 + int(random.bounded(6));
    for (int e = 0; e < edits && !tokens.isEmpty(); ++e) {
        const int at = int(random.bounded(tokens.size()));
        switch (random.bounded(4)) {
        case 0: tokens[at] = u"changed"_qs; break;
        case 1: tokens.insert(at, u"new words "_qs); break;
        case 2: tokens.removeAt(at); break;
        default: tokens.insert(at, u"An added sentence.\n\n"_qs); break;
        }
    }
    return tokens.join(QString());
}

TEST(AISentenceDiff, AcceptingTheMarkupGivesTheNewTextAndRejectingItTheOld)
{
    QRandomGenerator random(20240611);
    for (int round = 0; round < 300; ++round) {
        const QString oldText = randomText(random, 1 + int(random.bounded(12)));
        const QString newText = edited(random, oldText);
        const QString words = Diff::diff(oldText, newText, true);
        ASSERT_EQ(CriticMarkup::acceptedText(words), newText) << "round " << round << ": " << words.toStdString();
        ASSERT_EQ(CriticMarkup::originalText(words), oldText) << "round " << round;
        // At sentence level white space changed inside a kept sentence is
        // the one difference the markup does not carry.
        const QString sentences = Diff::diff(oldText, newText, false);
        ASSERT_EQ(CriticMarkup::acceptedText(sentences).simplified(), newText.simplified()) << "round " << round;
        ASSERT_EQ(CriticMarkup::originalText(sentences), oldText) << "round " << round;
        // The runs spell both texts.
        QString fromSame;
        QString toSame;
        for (const Diff::Segment &segment : Diff::alignTokens(oldText, newText)) {
            if (segment.kind != Diff::SegmentKind::added)
                fromSame += segment.text;
            if (segment.kind != Diff::SegmentKind::removed)
                toSame += segment.text;
        }
        ASSERT_EQ(fromSame, oldText);
        ASSERT_EQ(toSame, newText);
    }
}


// Words from a vocabulary of a thousand, each with a space after it.
QString numberedWords(QRandomGenerator &random, int count)
{
    QString text;
    for (int w = 0; w < count; ++w)
        text += u"w"_qs + QString::number(random.bounded(1000)) + u' ';
    return text;
}

TEST(AISentenceDiff, AChangeInAParagraphOfTensOfThousandsOfWordsIsMarkedAsInAShortOne)
{
    // Long enough that the alignment is cut at anchors; the words around
    // each change are marked as they are around it in a short paragraph.
    struct Change {
        QString oldCore, newCore;
    };
    const QList<QList<Change>> cases = {
        {{u"alpha cat omega "_qs, u"alpha dog omega "_qs}},
        {{u"alpha cat omega "_qs, u"alpha black cat omega "_qs}},
        {{u"alpha black cat omega "_qs, u"alpha cat omega "_qs}},
        {{u"alpha one. Two omega "_qs, u"alpha one, two omega "_qs},
         {u"alpha sea omega "_qs, u"alpha the sea omega "_qs},
         {u"alpha in the end omega "_qs, u"alpha omega "_qs}},
    };
    QRandomGenerator random(404);
    for (const QList<Change> &changes : cases) {
        QString oldText = numberedWords(random, 15000);
        QString newText = oldText;
        QString expected = oldText;
        for (const Change &change : changes) {
            const QString between = numberedWords(random, 15000);
            oldText += change.oldCore + between;
            newText += change.newCore + between;
            expected += Diff::wordMarkup(change.oldCore, change.newCore) + between;
        }
        const QString got = Diff::diff(oldText, newText, true);
        qsizetype at = 0;
        while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
        EXPECT_EQ(got, expected) << qPrintable(got.mid(at - 60, 160)) << " | " << qPrintable(expected.mid(at - 60, 160));
    }
}

TEST(AISentenceDiff, AParagraphOfTensOfThousandsOfWordsEditedThroughoutStillGivesBothTexts)
{
    QRandomGenerator random(77);
    const QString oldText = numberedWords(random, 40000);
    QStringList tokens = Diff::tokens(oldText);
    int edits = 0;
    for (qsizetype at = 0; at < tokens.size(); at += 1 + qsizetype(random.bounded(60))) {
        tokens[at] = u"changed"_qs;
        ++edits;
    }
    const QString newText = tokens.join(QString());
    const QString markup = Diff::diff(oldText, newText, true);
    EXPECT_EQ(CriticMarkup::acceptedText(markup), newText);
    EXPECT_EQ(CriticMarkup::originalText(markup), oldText);
    // Nothing common was given up: each change covers at most the token
    // replaced and the two words beside it.
    qsizetype same = 0;
    for (const Diff::Segment &segment : Diff::alignTokens(oldText, newText)) {
        if (segment.kind == Diff::SegmentKind::same)
            same += segment.text.size();
    }
    EXPECT_GE(same, oldText.size() - 9 * edits);
}

} // namespace
