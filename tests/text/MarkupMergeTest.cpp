// What the writer types beside a passage that another program (an assistant
// through velto-mcp) wraps in a comment, a suggested deletion or a
// replacement at the same time stays outside the marks: accepting or
// rejecting the outside change never takes the typed words with it.

#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/MarkupMerge.h"
#include "tests/text/support/ConstructsOverWords.h"

#include <QRandomGenerator>
#include <algorithm>
#include <map>
#include <set>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// The ways an assistant marks a passage, as velto-mcp writes them.
enum class Marking { comment, deletion, replacement, remark };

QString marked(Marking marking, const QString &passage)
{
    switch (marking) {
    case Marking::comment:
        return QStringLiteral("{==%1==}{>>@Claude: why?<<}").arg(passage);
    case Marking::deletion:
        return QStringLiteral("{--%1--}{>>@Claude<<}").arg(passage);
    case Marking::replacement:
        return QStringLiteral("{~~%1~>sea tins~~}{>>@Claude<<}").arg(passage);
    case Marking::remark:
        return passage + QStringLiteral("{>>@Claude: and?<<}");
    }
    return passage;
}

// A sentence of a few words that share their letters (so a typed text
// could read the same at several places) with a passage of one to three of
// them: the text before it, the passage, and the text after it.
struct Sentence {
    QString before;
    QString passage;
    QString after;
};

Sentence randomSentence(QRandomGenerator &random)
{
    static const QStringList words{QStringLiteral("seed"), QStringLiteral("sees"), QStringLiteral("a"),
                                   QStringLiteral("as"),   QStringLiteral("sea"),  QStringLiteral("tea"),
                                   QStringLiteral("eats"), QStringLiteral("set")};
    QStringList sentence;
    for (int i = 4 + random.bounded(6); i > 0; --i)
        sentence << words.at(random.bounded(int(words.size())));
    const int first = random.bounded(int(sentence.size()));
    const int last = std::min(int(sentence.size()) - 1, first + random.bounded(3));
    return {sentence.mid(0, first).join(u' ') + (first > 0 ? QStringLiteral(" ") : QString()),
            sentence.mid(first, last - first + 1).join(u' '),
            (last + 1 < sentence.size() ? QStringLiteral(" ") : QString()) + sentence.mid(last + 1).join(u' ')
                + QStringLiteral(".\n")};
}

// Two edited copies of one base and their join.
struct Copies {
    QString local;
    QString remote;
    QString joined;
};

} // namespace

TEST(MarkupMerge, TypingAtEitherEdgeOfAMarkedPassageStaysOutsideTheMarks)
{
    const QString base = QStringLiteral("A box of seed packets she had not meant to bring.\n");
    const QString passage = QStringLiteral("packets she had not meant to bring");
    const qsizetype start = base.indexOf(passage);
    const qsizetype end = start + passage.size();
    struct Case {
        const char *name;
        qsizetype at;
        QString typed;
    };
    const Case cases[] = {
        {"a space first, before the passage's space", start - 1, QStringLiteral(" and a sack of bulbs")},
        {"a space last, right at the passage", start, QStringLiteral("bulbs and ")},
        {"a word at its end", end, QStringLiteral(" home")},
        {"a space first, at its end", end, QStringLiteral(" again")},
    };
    for (const Marking marking : {Marking::comment, Marking::deletion, Marking::replacement}) {
        QString remote = base;
        remote.replace(start, passage.size(), marked(marking, passage));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const QString local = QString(base).insert(c.at, c.typed);
            const std::optional<QString> merged = MarkupMerge::merge(base, local, remote);
            ASSERT_TRUE(merged);
            EXPECT_TRUE(merged->contains(marked(marking, passage))) << merged->toStdString();
            EXPECT_EQ(CriticMarkup::reject(*merged), local) << merged->toStdString();
            EXPECT_TRUE(CriticMarkup::accept(*merged).contains(c.typed)) << merged->toStdString();
        }
    }
    // The case word for word.
    QString remote = base;
    remote.replace(start, passage.size(), marked(Marking::deletion, passage));
    EXPECT_EQ(MarkupMerge::merge(base, QString(base).insert(start - 1, QStringLiteral(" and a sack of bulbs")), remote),
              QStringLiteral("A box of seed and a sack of bulbs {--packets she had not meant to bring--}{>>@Claude<<}.\n"));
}

TEST(MarkupMerge, TypingBesideAPassageWhileItIsMarkedKeepsEveryTypedCharacterInPlace)
{
    // Random typing a few places from random passages of text whose words
    // share their letters with the typing (so the typed text could read the
    // same at several places), while the other side comments on, deletes or
    // replaces the passage. Rejecting every outside change gives the
    // writer's text; accepting every one keeps the typed text where it was
    // typed, beside the passage, never inside it.
    QRandomGenerator random(63);
    const QString letters = QStringLiteral("aest ");
    for (int round = 0; round < 600; ++round) {
        const auto [before, passage, after] = randomSentence(random);
        const QString base = before + passage + after;
        const qsizetype start = before.size();
        const qsizetype end = start + passage.size();
        const Marking marking = Marking(random.bounded(4));
        const QString construct = marked(marking, passage);
        const QString remote = before + construct + after;

        // At most three places before the passage or after it.
        const bool atStart = random.bounded(2) == 0;
        const qsizetype at = atStart ? std::max<qsizetype>(0, start - random.bounded(4))
                                     : std::min<qsizetype>(base.size() - 1, end + random.bounded(4));
        QString typed;
        for (int i = 1 + random.bounded(7); i > 0; --i)
            typed += letters.at(random.bounded(int(letters.size())));
        const QString local = QString(base).insert(at, typed);
        const std::string trace = "round " + std::to_string(round) + ": " + local.toStdString() + " / "
                                  + remote.toStdString();

        const std::optional<QString> merged = MarkupMerge::merge(base, local, remote);
        ASSERT_TRUE(merged) << trace;
        EXPECT_TRUE(merged->contains(construct)) << trace << " -> " << merged->toStdString();
        EXPECT_EQ(CriticMarkup::reject(*merged), local) << trace << " -> " << merged->toStdString();

        // Accepted: the typed text at one of the places where it reads the
        // same in the writer's text, beside the passage and not inside it.
        const QString accepted = CriticMarkup::accept(remote);
        const qsizetype grown = accepted.size() - base.size();
        bool inPlace = false;
        for (qsizetype place = 0; place <= base.size() && !inPlace; ++place) {
            if ((place > start && place < end) || QString(base).insert(place, local.mid(place, typed.size())) != local)
                continue;
            const qsizetype there = place <= start ? place : place + grown;
            inPlace = CriticMarkup::accept(*merged) == QString(accepted).insert(there, local.mid(place, typed.size()));
        }
        EXPECT_TRUE(inPlace) << trace << " -> " << merged->toStdString();
    }
}

namespace {

// The text with each change of `local` against `base` made, and the
// passage [start, end) left out where the writer did not write over it:
// what accepting a suggested deletion of the passage leaves of the
// writer's text.
QString withoutKeptPassage(const QString &base, const QString &local, qsizetype start, qsizetype end)
{
    const QList<CharacterDiff::Hunk> hunks = CharacterDiff::hunks(base, local);
    QString kept;
    qsizetype next = 0;
    for (qsizetype i = 0;; ++i) {
        while (next < hunks.size() && hunks.at(next).location == i) {
            kept += local.mid(hunks.at(next).insertedFrom, hunks.at(next).inserted);
            i += hunks.at(next).removed;
            ++next;
        }
        if (i >= base.size())
            break;
        if (i < start || i >= end)
            kept += base.at(i);
    }
    return kept;
}

} // namespace

TEST(MarkupMerge, WordsWrittenInsideAPassageTheOtherSideDeletesOrReplacesStayOutOfTheSuggestion)
{
    // The writer types " ever" after "she had not" while the assistant
    // suggests deleting, or replacing, the passage.
    const QString base = QStringLiteral("A box of seed packets she had not meant to bring.\n");
    const QString passage = QStringLiteral("packets she had not meant to bring");
    const qsizetype start = base.indexOf(passage);
    const QString local = QString(base).insert(base.indexOf(QStringLiteral(" meant")), QStringLiteral(" ever"));
    QString deleting = base;
    deleting.replace(start, passage.size(), marked(Marking::deletion, passage));
    EXPECT_EQ(MarkupMerge::merge(base, local, deleting),
              QStringLiteral("A box of seed {--packets she had not --}{>>@Claude<<}ever {--meant to bring--}{>>@Claude<<}.\n"));
    QString replacing = base;
    replacing.replace(start, passage.size(), marked(Marking::replacement, passage));
    EXPECT_EQ(MarkupMerge::merge(base, local, replacing),
              QStringLiteral("A box of seed {~~packets she had not ~>sea tins~~}{>>@Claude<<}ever "
                             "{--meant to bring--}{>>@Claude<<}.\n"));

    struct Case {
        const char *name;
        QString local;
    };
    const Case cases[] = {
        {"a word replaced inside", QString(base).replace(QStringLiteral("had not"), QStringLiteral("has not"))},
        {"written over the passage's start",
         QString(base).replace(QStringLiteral("seed packets"), QStringLiteral("bulb"))},
        {"written over its end", QString(base).replace(QStringLiteral("bring."), QStringLiteral("keep!"))},
        {"written over all of it", QString(base).replace(QStringLiteral("seed packets she had not meant to bring"),
                                                         QStringLiteral("bulbs"))},
        {"typed at once inside and after", QString(base)
                                               .insert(base.indexOf(QStringLiteral(".")), QStringLiteral(" home"))
                                               .insert(base.indexOf(QStringLiteral(" she")), QStringLiteral(" too"))},
    };
    for (const Marking marking : {Marking::deletion, Marking::replacement}) {
        QString remote = base;
        remote.replace(start, passage.size(), marked(marking, passage));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const std::optional<QString> merged = MarkupMerge::merge(base, c.local, remote);
            ASSERT_TRUE(merged) << c.local.toStdString();
            EXPECT_EQ(CriticMarkup::reject(*merged), c.local) << merged->toStdString();
            QString accepted = CriticMarkup::accept(*merged);
            if (marking == Marking::replacement) {
                EXPECT_EQ(accepted.count(QStringLiteral("sea tins")), 1) << merged->toStdString();
                accepted.remove(QStringLiteral("sea tins"));
            }
            EXPECT_EQ(accepted, withoutKeptPassage(base, c.local, start, start + passage.size())) << merged->toStdString();
        }
    }
}

TEST(MarkupMerge, WritingInsideAndAcrossAMarkedPassageKeepsEveryWrittenCharacter)
{
    // Random writing inside random passages and over their edges (typed
    // text, or a stretch written over), in letters the text does not use,
    // while the other side comments on, deletes or replaces the passage.
    // Rejecting every outside change gives the writer's text; accepting
    // every one gives it without the passage's words the writer left, and,
    // for a replacement, with the proposed words once.
    QRandomGenerator random(83);
    const QString letters = QStringLiteral("AEST,");
    for (int round = 0; round < 800; ++round) {
        const auto [before, passage, after] = randomSentence(random);
        const QString base = before + passage + after;
        const qsizetype start = before.size();
        const qsizetype end = start + passage.size();
        const Marking marking = Marking(random.bounded(4));
        const QString remote = before + marked(marking, passage) + after;

        // A stretch from a little before the passage to a little after it,
        // often empty (typing), written over.
        const qsizetype from = std::clamp<qsizetype>(start - 3 + random.bounded(int(passage.size()) + 6), 0, base.size() - 1);
        const qsizetype to = random.bounded(3) == 0 ? std::min<qsizetype>(base.size() - 1, from + random.bounded(8)) : from;
        QString typed;
        for (int i = (to == from ? 1 : 0) + random.bounded(5); i > 0; --i)
            typed += letters.at(random.bounded(int(letters.size())));
        const QString local = QString(base).replace(from, to - from, typed);
        if (local == base)
            continue;
        const std::string trace = "round " + std::to_string(round) + ": " + local.toStdString() + " / "
                                  + remote.toStdString();

        const std::optional<QString> merged = MarkupMerge::merge(base, local, remote);
        ASSERT_TRUE(merged) << trace;
        EXPECT_EQ(CriticMarkup::reject(*merged), local) << trace << " -> " << merged->toStdString();
        QString accepted = CriticMarkup::accept(*merged);
        if (marking == Marking::comment || marking == Marking::remark) {
            EXPECT_EQ(accepted, local) << trace << " -> " << merged->toStdString();
            continue;
        }
        if (marking == Marking::replacement) {
            EXPECT_EQ(accepted.count(QStringLiteral("sea tins")), 1) << trace << " -> " << merged->toStdString();
            accepted.remove(QStringLiteral("sea tins"));
        }
        EXPECT_EQ(accepted, withoutKeptPassage(base, local, start, end)) << trace << " -> " << merged->toStdString();
    }
}

// Two copies of one text typed into at once (the live room and a window
// that was away from it): one takes a suggestion, the other rejects it, and
// a word is typed elsewhere. The two are joined as the room joins them, what
// either took out gone, never given up on (which would set the typed word
// aside).
TEST(MarkupMerge, ASuggestionTakenOnOneSideAndRejectedOnTheOtherStillJoinsTheCopies)
{
    const QString base = QStringLiteral("Nobody met her.\n\nThe way {~~cold~>icy~~}{>>@Claude<<} water stings.\n");
    const QString accepted = QStringLiteral("Nobody met her. Ha\n\nThe way icy water stings.\n");
    const QString rejected = QStringLiteral("Nobody met her.\n\nThe way cold water stings.\n");
    const QString joined = QStringLiteral("Nobody met her. Ha\n\nThe way  water stings.\n");
    EXPECT_EQ(MarkupMerge::merge(base, accepted, rejected, CharacterMerge::Overlaps::keepEveryWord), joined);
    EXPECT_EQ(MarkupMerge::merge(base, rejected, accepted, CharacterMerge::Overlaps::keepEveryWord), joined);
}

// Another program suggests another word for a word the document meanwhile
// has a suggestion on: the two share their opening delimiter and their
// attribution, and joined character by character the rest would stand as
// broken markup in the text (a key hidden in a remark). Such copies are no
// merge, either way round.
TEST(MarkupMerge, TwoSuggestionsForOneWordAreNoMerge)
{
    const QString base = QStringLiteral("By the cottage. The key was under the third stone.");
    const QString local = QStringLiteral("By the cottage. The key was under the third {~~stone~>X~~}{>>@Claude<<}.");
    const QString remote = QStringLiteral("By the cottage. The key was under the third {~~stone~>Y~~}{>>@Claude<<}.");
    EXPECT_EQ(MarkupMerge::merge(base, local, remote), std::nullopt);
    EXPECT_EQ(MarkupMerge::merge(base, remote, local), std::nullopt);
    // A suggestion beside the other's still joins.
    const QString elsewhere = QStringLiteral("By the {~~cottage~>Y~~}{>>@Claude<<}. The key was under the third stone.");
    EXPECT_EQ(MarkupMerge::merge(base, local, elsewhere),
              QStringLiteral("By the {~~cottage~>Y~~}{>>@Claude<<}. The key was under the third {~~stone~>X~~}{>>@Claude<<}."));
}

// The same two copies typed into at once (the live room, and a window that
// was away from it while a review import wrote into its copy): both
// programs' words are kept, each construct whole, the word they stand over
// once. The second construct at the word adds only what it proposes:
// taking every suggestion gives both sides' words, rejecting every one the
// word as it was.
TEST(MarkupMerge, TwoSuggestionsForOneWordInCopiesTypedIntoAtOnceKeepBothWhole)
{
    const QString base = QStringLiteral("The light had gone amber. The key was under the third stone.\n");
    const QString comment = QStringLiteral("{==amber==}{>>Claude (2024-05-06 12:00): Why?<<}");
    const Copies cases[] = {
        // A suggestion in one copy; a review import of a comment and a
        // suggestion for the same word in the other.
        {QStringLiteral("The light had gone %1. The key was under the third {~~stone~>踇~~}{>>@Claude<<}.\n")
             .arg(comment),
         QStringLiteral("The light had gone amber. The key was under the third {~~stone~>踆~~}{>>@Claude<<}.\n"),
         QStringLiteral("The light had gone %1. The key was under the third "
                        "{~~stone~>踆~~}{>>@Claude<<}{++踇++}{>>@Claude<<}.\n")
             .arg(comment)},
        // A suggested deletion and a suggested replacement of one word.
        {QStringLiteral("The light had gone amber. The key was under the third {--stone--}{>>@Ann<<}.\n"),
         QStringLiteral("The light had gone amber 踆. The key was under the third {~~stone~>踇~~}{>>@Claude<<}.\n"),
         QStringLiteral("The light had gone amber 踆. The key was under the third {~~stone~>踇~~}{>>@Claude<<}.\n")},
    };
    for (const Copies &each : cases) {
        EXPECT_EQ(MarkupMerge::merge(base, each.local, each.remote, CharacterMerge::Overlaps::keepEveryWord),
                  each.joined);
        // Either way round: the other side's first at the word.
        const std::optional<QString> back =
            MarkupMerge::merge(base, each.remote, each.local, CharacterMerge::Overlaps::keepEveryWord);
        ASSERT_TRUE(back);
        EXPECT_EQ(CriticMarkup::orphanDelimiterRanges(*back), QList<TextRange>()) << back->toStdString();
        EXPECT_EQ(CriticMarkup::reject(*back), CriticMarkup::reject(each.joined)) << back->toStdString();
        for (const QChar key : {QChar(u'踆'), QChar(u'踇')})
            EXPECT_EQ(back->count(key), each.joined.count(key)) << back->toStdString();
        // Copies of a file are still no merge.
        EXPECT_EQ(MarkupMerge::merge(base, each.local, each.remote), std::nullopt);
    }
}

// Two copies each took the same comment from another program (one through
// its file, the other through a review import) while one of them also
// changed something elsewhere: the diffs of the two find the same marks in
// pieces cut at different blanks, and the comment is still in the join
// once, its marks whole.
TEST(MarkupMerge, TheSameCommentWrittenIntoBothCopiesIsInTheJoinOnce)
{
    const QString base = QStringLiteral("The ferry left on the quay with two cases. By the cottage.");
    const QString comment = QStringLiteral("The {==ferry==}{>>C: Why?<<} left on the quay");
    const Copies cases[] = {
        // The other copy typed after "quay" as well.
        {comment + QStringLiteral(" with two cases. By the cottage."),
         comment + QStringLiteral("123 with two cases. By the cottage."),
         comment + QStringLiteral("123 with two cases. By the cottage.")},
        // This copy typed over a stretch after it as well.
        {comment + QStringLiteral(" XY the cottage."), comment + QStringLiteral(" with two cases. By the cottage."),
         comment + QStringLiteral(" XY the cottage.")},
        // This copy typed over the words right after it, the other after
        // "quay": the diff of this copy finds the comment's letters beside
        // those of the words typed over.
        {QStringLiteral("The {==ferry==}{>>C: Why?<<} XY the quay with two cases. By the cottage."),
         comment + QStringLiteral("123 with two cases. By the cottage."),
         QStringLiteral("The {==ferry==}{>>C: Why?<<} XY the quay123 with two cases. By the cottage.")},
        // This copy typed over all from it to "cottage".
        {QStringLiteral("The {==ferry==}{>>C: Why?<<} XY cottage."),
         comment + QStringLiteral(" with two cases. By the cottage."),
         QStringLiteral("The {==ferry==}{>>C: Why?<<} XY cottage.")},
    };
    for (const Copies &each : cases) {
        for (const CharacterMerge::Overlaps overlaps :
             {CharacterMerge::Overlaps::conflict, CharacterMerge::Overlaps::keepEveryWord}) {
            EXPECT_EQ(MarkupMerge::merge(base, each.local, each.remote, overlaps), each.joined);
            EXPECT_EQ(MarkupMerge::merge(base, each.remote, each.local, overlaps), each.joined);
        }
    }
}

// The same review construct written into both copies while one or both
// also typed right beside it or inside it, or another construct beside
// it: each key is in the join once and the construct's marks are whole.
TEST(MarkupMerge, TheSameConstructInBothCopiesAmongOtherKeysIsInTheJoinOnceAndWhole)
{
    const QString base = QStringLiteral("The ferry left the quay.");
    const QString comment = QStringLiteral("{==ferry==}{>>C: Why?<<}");
    const QString suggestion = QStringLiteral(u"{~~quay~>\u8E03~~}{>>@Claude<<}");
    const QString k = QStringLiteral(u"\u6E20"), k2 = QStringLiteral(u"\u6E21");
    const QString y = QStringLiteral(u"\u4E20"), y2 = QStringLiteral(u"\u4E21");
    const auto text = [](const QString &ferry, const QString &quay) {
        return QStringLiteral("The ") + ferry + QStringLiteral(" left the ") + quay + QStringLiteral(".");
    };
    const QString quay = QStringLiteral("quay");
    const QString typedInside = QStringLiteral("{==ferry") + k + QStringLiteral("==}{>>C: Why?<<}");
    struct Case {
        QString local, remote, joined;
    };
    const Case cases[] = {
        {text(comment, quay), text(k + comment, quay), text(k + comment, quay)},
        {text(comment, quay), text(comment + k, quay), text(comment + k, quay)},
        {text(comment, quay), text(k + comment + k2, quay), text(k + comment + k2, quay)},
        {text(comment + y, quay), text(k + comment, quay), text(k + comment + y, quay)},
        {text(y + comment + y2, quay), text(comment, quay), text(y + comment + y2, quay)},
        {text(comment, quay), text(typedInside, quay), text(typedInside, quay)},
        {text(comment, quay + y), text(typedInside, quay), text(typedInside, quay + y)},
        {text(comment, suggestion), text(k + comment, suggestion + k2), text(k + comment, suggestion + k2)},
        {text(comment + y, suggestion), text(comment, k + suggestion), text(comment + y, k + suggestion)},
        {text(comment, suggestion), text(k + comment, quay), text(k + comment, suggestion)},
    };
    for (const Case &each : cases) {
        for (const CharacterMerge::Overlaps overlaps :
             {CharacterMerge::Overlaps::conflict, CharacterMerge::Overlaps::keepEveryWord}) {
            EXPECT_EQ(MarkupMerge::merge(base, each.local, each.remote, overlaps), each.joined)
                << each.local.toStdString() << " with " << each.remote.toStdString();
            EXPECT_EQ(MarkupMerge::merge(base, each.remote, each.local, overlaps), each.joined)
                << each.remote.toStdString() << " with " << each.local.toStdString();
        }
    }
    // Each gave the same highlight another remark: both remarks, the other
    // copy's first.
    const auto remarks = [&](const QString &first, const QString &second) {
        return text(QStringLiteral("{==ferry==}{>>") + first + QStringLiteral("<<}")
                        + (second.isEmpty() ? QString() : QStringLiteral("{>>") + second + QStringLiteral("<<}")),
                    quay);
    };
    for (const CharacterMerge::Overlaps overlaps :
         {CharacterMerge::Overlaps::conflict, CharacterMerge::Overlaps::keepEveryWord}) {
        EXPECT_EQ(MarkupMerge::merge(base, remarks(y, {}), remarks(k, {}), overlaps), remarks(k, y));
        EXPECT_EQ(MarkupMerge::merge(base, remarks(k, {}), remarks(y, {}), overlaps), remarks(y, k));
    }
}

// One copy took out a stretch and wrote a review construct in its place
// (an edit deleted words beside a suggestion, or a review import wrote it
// there) while the other copy's writer typed inside that stretch: a diff of
// the stretch meets a few of its letters in the construct's own words
// ("cold" in "Claude"). The typed keys stand beside the construct, never
// inside its remark or its suggested words, where the editor hides them or
// a reject takes them away; so too where the construct was written right
// against one the base holds.
TEST(MarkupMerge, KeysTypedWhereTheOtherCopyWroteAConstructStandBesideIt)
{
    struct Case {
        QString base;
        QString written; // the copy with the construct
        QString typed;   // the copy with the keys
        QString joined;
    };
    const Case cases[] = {
        {QStringLiteral("She had踇 湞湟湠踈乎 cold湃湄 water stings.\n"),
         QStringLiteral("She had踇 {++踌++}{>>@Claude<<}湃湄 water stings.\n"),
         QStringLiteral("She had踇 湞亃亄亅了湟湠踈乎 cold湃湄 water stings.\n"),
         QStringLiteral("She had踇 {++踌++}{>>@Claude<<}亃亄亅了湃湄 water stings.\n")},
        {QStringLiteral("The key was 湞湟 under the third stone.\n"),
         QStringLiteral("The key was {==under==}{>>Claude (2024-05-06 12:00): Why the third?<<} stone.\n"),
         QStringLiteral("The key was 湞湟 under the t亃亄hird stone.\n"),
         QStringLiteral("The key was {==under==}{>>Claude (2024-05-06 12:00): Why the third?<<}亃亄 stone.\n")},
        // Written right against a comment the base holds: the new
        // construct is a stretch of its own, the comment stays the base's.
        {QStringLiteral("with two suitcases and a box of seed {==packets==}{>>Claude: Why?<<} she had\n"),
         QStringLiteral("with two 丑丒{++踅++}{>>@Claude<<}{==packets==}{>>Claude: Why?<<} she had\n"),
         QStringLiteral("with two suitcases and a box 踇 of seed {==packets==}{>>Claude: Why?<<} she had\n"),
         QStringLiteral("with two 丑丒{++踅++}{>>@Claude<<}踇 {==packets==}{>>Claude: Why?<<} she had\n")},
    };
    for (const Case &each : cases) {
        for (const bool typedIsLocal : {true, false}) {
            const QString &local = typedIsLocal ? each.typed : each.written;
            const QString &remote = typedIsLocal ? each.written : each.typed;
            const std::optional<QString> joined =
                MarkupMerge::merge(each.base, local, remote, CharacterMerge::Overlaps::keepEveryWord);
            ASSERT_TRUE(joined) << each.typed.toStdString();
            EXPECT_EQ(*joined, each.joined) << (typedIsLocal ? "typed here" : "typed there");
        }
    }
}

// Keys typed on at the end of a burst while the other copy's text reads the
// burst as moved (another hand's keys beside it taken out and put back before
// it, by an Undo and a Redo; then typed on after, or just before, or a blank
// beside the burst taken out): the keys go on after the burst where it stands
// now, as the rebase of a writer's change puts them, never left behind where
// it was. What the other copy only took out still takes nothing with it.
TEST(MarkupMerge, KeysTypedOnAtABurstTheOtherCopyReadsAsMovedGoOnAfterIt)
{
    struct Case {
        const char *base, *local, *remote, *joined;
    };
    const Case cases[] = {
        {"Orla 湀湁乞也习乡乢乣乤 on", "Orla 湀湁湂湃乞也习乡乢乣乤 on", "Orla 乞也习乡乢乣乤湀湁 on",
         "Orla 乞也习乡乢乣乤湀湁湂湃 on"},
        {"one abcdXYZWVUT two", "one abcdeXYZWVUT two", "one aXYZWVUTbcd two", "one aXYZWVUTbcde two"},
        {"one abcdXYZWVUT two", "one abcdeXYZWVUT two", "one aXYZWVUTQbcd two", "one aXYZWVUTQbcde two"},
        {"one abcdXYZWVUT two", "one abcdeXYZWVUT two", "one aQXYZWVUTbcd two", "one aQXYZWVUTbcde two"},
        {"one abcdXYZWVUT two", "one abcdeXYZWVUT two", "one aXYZWVUTbcdtwo", "one aXYZWVUTbcdetwo"},
        {"one abcd two", "one abcde two", "one a two", "one ae two"},
    };
    for (const Case &c : cases) {
        const QString base = QString::fromUtf8(c.base);
        const QString local = QString::fromUtf8(c.local);
        const QString remote = QString::fromUtf8(c.remote);
        const QString joined = QString::fromUtf8(c.joined);
        EXPECT_EQ(MarkupMerge::merge(base, local, remote, CharacterMerge::Overlaps::keepEveryWord), joined)
            << c.local << " with " << c.remote;
        EXPECT_EQ(CharacterMerge::merge(base, local, remote, {}, nullptr, CharacterMerge::Overlaps::keepEveryWord),
                  joined)
            << c.local << " with " << c.remote;
    }
}

namespace {

// Whether the review markup parser reads the text as constructs side by
// side: every delimiter one construct's mark, none inside another's.
bool readsSideBySide(const QString &text)
{
    if (!CriticMarkup::hasMarkup(text))
        return true;
    const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
    if (std::any_of(spans.cbegin(), spans.cend(), [](const CriticMarkup::Span &span) { return span.depth > 0; }))
        return false;
    const QList<TextRange> marks = CriticMarkup::delimiterRanges(text);
    for (const QStringView delimiter : {u"{++", u"++}", u"{--", u"--}", u"{~~", u"~~}", u"~>", u"{==", u"==}",
                                        u"{>>", u"<<}"}) {
        for (qsizetype at = text.indexOf(delimiter); at >= 0; at = text.indexOf(delimiter, at + delimiter.size())) {
            if (std::none_of(marks.cbegin(), marks.cend(), [&](const TextRange &mark) {
                    return mark.location <= at && at + delimiter.size() <= mark.end();
                }))
                return false;
        }
    }
    return true;
}

// A join of two copies that each wrote a construct over some of the same
// words: read side by side, every key (a character neither the base nor
// the marks hold) once, and the base's words once each, as they were, when
// every suggestion is rejected.
void expectSideBySide(const QString &base, const QString &local, const QString &remote)
{
    const std::optional<QString> joined =
        MarkupMerge::merge(base, local, remote, CharacterMerge::Overlaps::keepEveryWord);
    ASSERT_TRUE(joined) << local.toStdString() << " with " << remote.toStdString();
    const auto context = [&] {
        return local.toStdString() + " with " + remote.toStdString() + " gave " + joined->toStdString();
    };
    EXPECT_TRUE(readsSideBySide(*joined)) << context();
    QString words = CriticMarkup::reject(*joined);
    for (const QString *copy : {&local, &remote}) {
        for (const QChar c : *copy) {
            if (c.unicode() < 0x4E00)
                continue;
            EXPECT_EQ(joined->count(c), 1) << QString(c).toStdString() << " in " << context();
            words.remove(c);
        }
    }
    EXPECT_EQ(words, base) << context();
}

} // namespace

// A writer typed beside a word in a copy away from the live room, while a
// review import highlighted it with a comment there; meanwhile another
// program suggested another word for it in the room's copy. Joined, the two
// constructs stand side by side over the word, which is there once: the
// suggestion, then the comment (the highlight goes: nothing is left to
// mark), never the suggestion inside the highlight, where the editor and
// Accept or Reject could not read it. Constructs over overlapping words
// stand side by side too, the later over the words past the first; a
// suggestion over words a highlight marks takes them whole, the highlight
// keeping the rest.
TEST(MarkupMerge, ConstructsBothCopiesWroteOverTheSameWordsStandSideBySide)
{
    const QString base = QStringLiteral("Nobody met her. She had expected that, the way cold water stings.");
    const QString comment = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    const Copies cases[] = {
        // The join a live room gave, nested.
        {QStringLiteral("踐{==Nobody==}%1 met her. She had expected that, the way {~~cold~>踑~~}{>>@Claude<<} water "
                        "stings.")
             .arg(comment),
         QStringLiteral("{~~Nobody~>踓~~}{>>@Claude<<} met her. She had expected that, the way cold water stings."),
         QStringLiteral("踐{~~Nobody~>踓~~}{>>@Claude<<}%1 met her. She had expected that, the way "
                        "{~~cold~>踑~~}{>>@Claude<<} water stings.")
             .arg(comment)},
        // A remark alone, and an insertion, in the highlighted passage.
        {QStringLiteral("Nobody {==met her.==}%1 She had expected that, the way cold water stings.").arg(comment),
         QStringLiteral("Nobody met{++踓++}{>>@Claude<<} her. She had expected that, the way cold water stings."),
         {}},
        {QStringLiteral("Nobody {==met her.==}%1 She had expected that, the way cold water stings.").arg(comment),
         QStringLiteral("Nobody met{>>Claude (2024-05-06 12:00): And踓?<<} her. She had expected that, the way cold "
                        "water stings."),
         {}},
        // Overlapping words, a key typed beside each.
        {QStringLiteral("Nobody met her. She had expected that, 踐the way {~~cold water~>踑~~}{>>@Claude<<} stings."),
         QStringLiteral("Nobody met her. She had expected that, the {==way cold==}%1 water stings.踓").arg(comment),
         QStringLiteral("Nobody met her. She had expected that, 踐the {==way==}%1 {~~cold water~>踑~~}{>>@Claude<<} "
                        "stings.踓")
             .arg(comment)},
        {QStringLiteral("Nobody {--met her.--}{>>@Claude<<} She had expected that, the way cold water stings.踐"),
         QStringLiteral("Nobody {~~met her. She~>踓~~}{>>@Claude<<} had expected that, the way cold water stings."),
         {}},
        // Two deletions, one of the other's words.
        {QStringLiteral("Nobody met her. She had expected that, the way {--cold water--}{>>@Ann<<} stings."),
         QStringLiteral("Nobody met her. She had expected that, the way 踓{--cold--}{>>@Claude<<} water stings."),
         {}},
    };
    for (const Copies &each : cases) {
        expectSideBySide(base, each.local, each.remote);
        expectSideBySide(base, each.remote, each.local);
        if (!each.joined.isEmpty()) {
            EXPECT_EQ(MarkupMerge::merge(base, each.local, each.remote, CharacterMerge::Overlaps::keepEveryWord),
                      each.joined);
        }
        // Copies of a file are no merge.
        EXPECT_EQ(MarkupMerge::merge(base, each.local, each.remote), std::nullopt);
    }
}

// Generated pairs of constructs (a highlight with its comment, a
// suggestion, an insertion, a suggested deletion, a remark alone) the two
// copies wrote over the same or overlapping words, with and without a key
// typed beside them (before or after the words both cover, among them, or
// further on), joined either way round: always side by side, every key
// once, the base's words once.
TEST(MarkupMerge, GeneratedConstructsOverTheSameWordsStandSideBySide)
{
    const QString base = QStringLiteral("Nobody met her. She had expected that, the way cold water stings.");
    const QStringList words = base.split(u' ');
    enum class Construct { highlight, suggestion, insertion, deletion, remark };
    // A key in each construct but a deletion (which writes none).
    const auto written = [](Construct construct, const QString &over, QChar key) {
        switch (construct) {
        case Construct::highlight:
            return QStringLiteral("{==%1==}{>>Claude (2024-05-06 12:00): Why%2?<<}").arg(over, key);
        case Construct::suggestion:
            return QStringLiteral("{~~%1~>%2~~}{>>@Claude<<}").arg(over, key);
        case Construct::insertion:
            return over + QStringLiteral("{++%1++}{>>@Claude<<}").arg(key);
        case Construct::deletion:
            return QStringLiteral("{--%1--}{>>@Ann<<}").arg(over);
        case Construct::remark:
            return over + QStringLiteral("{>>@Claude: and%1?<<}").arg(key);
        }
        return over;
    };
    QRandomGenerator random(7);
    char16_t key = u'\u8E10';
    for (int round = 0; round < 150; ++round) {
        // Each copy's words, one or two from around the same place.
        const int at = random.bounded(int(words.size()) - 1);
        int from[2], to[2];
        for (int side = 0; side < 2; ++side) {
            from[side] = std::max(0, at - (side == 1 ? random.bounded(2) : 0));
            to[side] = std::min(int(words.size()) - 1, from[side] + random.bounded(2));
        }
        const int first = std::min(from[0], from[1]);
        const int last = std::max(to[0], to[1]);
        QString copies[2];
        for (int side = 0; side < 2; ++side) {
            QStringList text = words;
            text[to[side]] = written(Construct(random.bounded(5)), words.mid(from[side], to[side] - from[side] + 1).join(u' '),
                                     QChar(key++));
            text.remove(from[side], to[side] - from[side]);
            const int typed = random.bounded(5);
            const int shift = to[side] - from[side];
            if (typed == 1)
                text[first] = QChar(key++) + text[first];
            else if (typed == 2)
                text[last - shift] += QChar(key++);
            else if (typed == 3)
                text.last() += QChar(key++);
            else if (typed == 4 && last - shift > first) // among the other's words
                text[from[side] == first ? first + 1 : first] += QChar(key++);
            copies[side] = text.join(u' ');
        }
        expectSideBySide(base, copies[0], copies[1]);
        expectSideBySide(base, copies[1], copies[0]);
        if (HasFailure())
            return;
    }
}

// A copy holds a highlight's marks inside a suggestion (markup broken
// before the merge) and this side typed there: taking this side's words out
// of the suggestion would put the whole suggestion inside the highlight.
// The join keeps the copy's marks as they were instead, nothing nested.
TEST(MarkupMerge, BrokenMarkupInACopyIsNotMadeNestedByTheJoin)
{
    const QString base =
        QStringLiteral("The light had gone {~~amber~>踄~~}{>>@Claude<<}. The key was under the third stone.\n");
    const QString local = QStringLiteral("The light had gone {~~{==amber~>踄~~}{>>@Claude<<}==}{>>Claude (2024-05-06 "
                                         "12:00): Why?<<}. The 丐key was under the third stone.\n");
    const QString remote = QStringLiteral("The light had gone {~~amber~>踄~~}{>>@Claude<<}. The key was under the "
                                          "third {==stone==}{>>Claude (2024-05-06 12:00): Why?<<}.\n");
    for (const CharacterMerge::Overlaps overlaps :
         {CharacterMerge::Overlaps::conflict, CharacterMerge::Overlaps::keepEveryWord}) {
        const std::optional<QString> joined = MarkupMerge::merge(base, local, remote, overlaps);
        ASSERT_TRUE(joined);
        for (const CriticMarkup::Span &span : CriticMarkup::spans(*joined))
            EXPECT_EQ(span.depth, 0) << joined->toStdString();
        for (const QChar key : QStringLiteral("踄丐"))
            EXPECT_EQ(joined->count(key), 1) << joined->toStdString();
    }
}

// One copy took out a suggestion while the other wrote a comment right
// before it: a diff of the other finds the comment typed after the
// suggestion's first mark (the character the comment ends with). The
// comment stays whole, the suggestion goes whole.
TEST(MarkupMerge, ACommentWrittenBeforeAConstructTheOtherCopyTookOutStaysWhole)
{
    const QString base = QStringLiteral("The丒{++踁++}{>>@Claude<<}stings.\n\nBy the time she reached the cottage.\n");
    const QString local = QStringLiteral("The丒stings.\n\nBy the time she reached the cottage.\n");
    const QString comment = QStringLiteral("{====}{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString remote = QStringLiteral("The丒%1{++踁++}{>>@Claude<<}stings.\n\nBy丞丟 the time.\n").arg(comment);
    const QString joined = QStringLiteral("The丒%1stings.\n\nBy丞丟 the time.\n").arg(comment);
    EXPECT_EQ(MarkupMerge::merge(base, local, remote, CharacterMerge::Overlaps::keepEveryWord), joined);
    EXPECT_EQ(MarkupMerge::merge(base, remote, local, CharacterMerge::Overlaps::keepEveryWord), joined);
}

// One copy typed over a comment and another hand wrote one with the same
// remark a little further on, while the other copy typed on after its own
// last keys: a shortest diff finds the old comment's marks and remark in
// the new one and reads the words between as taken out and written again
// beside it. Joined either way round, the keys stay next to those they were
// typed after, and every word neither took out is there.
TEST(MarkupMerge, KeysTypedOnStayTogetherWhereACommentWentAndOneWithTheSameRemarkCame)
{
    const QString why = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString base = QStringLiteral("The {==ferry==}") + why + QStringLiteral(" left the quay with two 乙乚 under the stone.\n");
    const QString over = QStringLiteral("The 湒湓 乙乚 under the {==stone==}") + why + QStringLiteral(".\n");
    const struct {
        const char *name;
        QString typed, expected;
    } cases[] = {
        {"typed on after its own keys", QString(base).replace(QStringLiteral("乚"), QStringLiteral("乚乛乜")),
         QString(over).replace(QStringLiteral("乚"), QStringLiteral("乚乛乜"))},
        {"typed among the words between", QString(base).replace(QStringLiteral("under"), QStringLiteral("under乛乜")),
         QString(over).replace(QStringLiteral("under"), QStringLiteral("under乛乜"))},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MarkupMerge::merge(base, c.typed, over, CharacterMerge::Overlaps::keepEveryWord), c.expected)
            << c.name;
        EXPECT_EQ(MarkupMerge::merge(base, over, c.typed, CharacterMerge::Overlaps::keepEveryWord), c.expected)
            << c.name << ", the other way round";
    }
}

// One copy commented on words while the other suggested deleting or
// replacing some of them and some beside them ("left" marked, "lef"
// suggested deleted). Joined either way round, the suggestion stands whole
// over its own words, so Accept takes them out and Reject keeps them, and
// the highlight marks the words of its own outside it (a piece on each side
// where the suggestion lies inside), its remark after its last piece, or
// after the suggestion where that takes all its words. Neither is written
// into the other, nor lost, nor is a comment of the base's beside them.
TEST(MarkupMerge, AHighlightAndASuggestionOverOverlappingWordsStandApartEachWhole)
{
    const QString base = QStringLiteral("The ferry left the quay.\n");
    const QString why = QStringLiteral("{>>C: \u4E00<<}");
    const struct {
        const char *name;
        QString highlighted, suggested, joined;
    } cases[] = {
        {"a deletion of the highlight's first letters", QStringLiteral("The ferry {==left==}%1 the quay.\n"),
         QStringLiteral("The ferry {--lef--}t the quay.\n"), QStringLiteral("The ferry {--lef--}{==t==}%1 the quay.\n")},
        {"a deletion inside the highlight", QStringLiteral("The ferry {==left==}%1 the quay.\n"),
         QStringLiteral("The ferry l{--ef--}t the quay.\n"),
         QStringLiteral("The ferry {==l==}{--ef--}{==t==}%1 the quay.\n")},
        {"a deletion reaching past the highlight", QStringLiteral("The ferry {==lef==}%1t the quay.\n"),
         QStringLiteral("The ferry l{--eft--} the quay.\n"), QStringLiteral("The ferry {==l==}%1{--eft--} the quay.\n")},
        {"a deletion from before the highlight", QStringLiteral("The ferry {==left the==}%1 quay.\n"),
         QStringLiteral("The {--ferry left--} the quay.\n"),
         QStringLiteral("The {--ferry left--} {==the==}%1 quay.\n")},
        {"a replacement of the highlight's last words", QStringLiteral("The ferry {==left the==}%1 quay.\n"),
         QStringLiteral("The ferry lef{~~t the~>\u6E00~~}{>>@C<<} quay.\n"),
         QStringLiteral("The ferry {==lef==}%1{~~t the~>\u6E00~~}{>>@C<<} quay.\n")},
        {"a deletion holding all the highlight's words", QStringLiteral("The ferry {==lef==}%1t the quay.\n"),
         QStringLiteral("The ferry {--left--} the quay.\n"), QStringLiteral("The ferry {--left--}%1 the quay.\n")},
    };
    for (const auto &c : cases) {
        const QString highlighted = c.highlighted.arg(why);
        const QString joined = c.joined.arg(why);
        EXPECT_EQ(MarkupMerge::merge(base, highlighted, c.suggested, CharacterMerge::Overlaps::keepEveryWord), joined)
            << c.name;
        EXPECT_EQ(MarkupMerge::merge(base, c.suggested, highlighted, CharacterMerge::Overlaps::keepEveryWord), joined)
            << c.name << ", the other way round";
        // With a comment of the base's before them, which both copies keep.
        const auto withRemark = [](QString text) {
            return text.replace(0, 3, QStringLiteral("{==The==}{>>C: x<<}"));
        };
        EXPECT_EQ(MarkupMerge::merge(withRemark(base), withRemark(highlighted), withRemark(c.suggested),
                                     CharacterMerge::Overlaps::keepEveryWord),
                  withRemark(joined))
            << c.name << ", beside a comment of the base";
    }
}

// A text's stray review marks are counted in any text: closing marks a
// join left with no opening one, an opening one never closed, marks of one
// construct written into another. Plain words that read as marks, written
// into both copies, are no torn markup: the copies still merge.
TEST(MarkupMerge, StrayMarksAreCountedInAnyTextAndThoseBothCopiesWroteAreNoTear)
{
    const struct {
        QString text;
        qsizetype stray;
    } texts[] = {
        {QStringLiteral("The ferry left the quay."), 0},
        {QStringLiteral("The ferry left the quay==}."), 1},
        {QStringLiteral("The ferry==}{>>C: x<<} left the quay."), 1},
        {QStringLiteral("The {==ferry left the quay."), 1},
        {QStringLiteral("The ferry --} left ~~} the <<} quay."), 3},
        {QStringLiteral("The ferry {=={--lef--}t==}{>>C: x<<} the quay."), 2},
        {QStringLiteral("The ferry {--lef--}{==t==}{>>C: x<<} the quay."), 0},
    };
    for (const auto &each : texts)
        EXPECT_EQ(MarkupMerge::strayDelimiters(each.text), each.stray) << each.text.toStdString();

    const QString base = QStringLiteral("Run it.\n\nThen the gem.\n");
    const QString local = QStringLiteral("Run it ~> now.\n\nThen the gem.\n");
    const QString remote = QStringLiteral("Run it.\n\nThen the gem ~> 2.1.\n");
    EXPECT_EQ(MarkupMerge::merge(base, local, remote),
              QStringLiteral("Run it ~> now.\n\nThen the gem ~> 2.1.\n"));
}

// Every highlight over letters of "left the" with every suggested deletion
// or replacement over other letters overlapping them, joined either way
// round: side by side, the remark once, and Accept and Reject give what
// the suggestion's copy gives, the highlight changing neither.
TEST(MarkupMerge, GeneratedHighlightsAndSuggestionsOverOverlappingLettersKeepBoth)
{
    const QString base = QStringLiteral("The ferry left the quay.\n");
    const qsizetype at = base.indexOf(u"left the");
    const qsizetype ends[] = {0, 1, 3, 4, 5, 8};
    QList<std::pair<qsizetype, qsizetype>> stretches;
    for (const qsizetype from : ends)
        for (const qsizetype to : ends)
            if (from < to && base.at(at + from) != u' ' && base.at(at + to - 1) != u' ')
                stretches.append({at + from, at + to});
    const QString remark = QStringLiteral("{>>C: \u4E00<<}");
    const auto over = [&](std::pair<qsizetype, qsizetype> stretch, const QString &construct) {
        return QString(base).replace(stretch.first, stretch.second - stretch.first, construct);
    };
    for (const auto &marked : std::as_const(stretches)) {
        const QString highlighted = over(marked, QStringLiteral("{==%1==}").arg(base.mid(marked.first, marked.second - marked.first)) + remark);
        for (const auto &changed : std::as_const(stretches)) {
            if (changed == marked || changed.second <= marked.first || marked.second <= changed.first)
                continue;
            const QString words = base.mid(changed.first, changed.second - changed.first);
            for (const QString &change : {QStringLiteral("{--%1--}").arg(words),
                                          QStringLiteral("{~~%1~>\u6E00~~}{>>@C<<}").arg(words)}) {
                const QString suggested = over(changed, change);
                for (const bool highlightFirst : {true, false}) {
                    const std::optional<QString> joined =
                        MarkupMerge::merge(base, highlightFirst ? highlighted : suggested,
                                           highlightFirst ? suggested : highlighted,
                                           CharacterMerge::Overlaps::keepEveryWord);
                    ASSERT_TRUE(joined) << highlighted.toStdString() << " with " << suggested.toStdString();
                    const auto context = [&] {
                        return highlighted.toStdString() + " with " + suggested.toStdString() + " gave "
                            + joined->toStdString();
                    };
                    EXPECT_TRUE(readsSideBySide(*joined)) << context();
                    EXPECT_EQ(joined->count(remark), 1) << context();
                    EXPECT_EQ(CriticMarkup::accept(*joined), CriticMarkup::accept(suggested)) << context();
                    EXPECT_EQ(CriticMarkup::reject(*joined), base) << context();
                    if (HasFailure())
                        return;
                }
            }
        }
    }
}

// One copy typed over "still ... stings." while the other put a blank, a
// word or both in at the passage's start, inside it or at its end and took
// out most of the sentence after it: the join keeps what the other copy
// put in once, beside the typed keys whole, either way round.
TEST(MarkupMerge, KeysTypedOverAPassageKeepWhatTheOtherCopyPutInThereWhole)
{
    const QString base = u"She had expected that, and still it stung a little, the way cold water stings.\n\nBy"_qs;
    const qsizetype from = base.indexOf(u"still");
    const qsizetype to = base.indexOf(u'\n');
    const QString keys = u"\u6E40\u6E41\u6E42"_qs;
    const QString typed = QString(base).replace(from, to - from, keys);
    for (const qsizetype at : {from, from + 6, to})
        for (const QString &other : {u" "_qs, u"\u8E00\u8E01"_qs, u"\u8E00\u8E01 "_qs}) {
            // " stung a little, the way cold water sting" goes.
            const QString theirs = QString(base).insert(at, other).remove(from + 8 + (at < to ? other.size() : 0), 41);
            for (const bool typedLocally : {true, false}) {
                const std::optional<QString> merged =
                    typedLocally ? MarkupMerge::merge(base, typed, theirs, CharacterMerge::Overlaps::keepEveryWord)
                                 : MarkupMerge::merge(base, theirs, typed, CharacterMerge::Overlaps::keepEveryWord);
                ASSERT_TRUE(merged) << theirs.toStdString();
                EXPECT_TRUE(*merged == base.left(from) + other + keys + base.mid(to)
                            || *merged == base.left(from) + keys + other + base.mid(to))
                    << theirs.toStdString() << " -> " << merged->toStdString();
            }
        }
}

// Both copies changed a review construct the base already holds: one took
// a key typed inside its passage out after it (as a join of the file does),
// the other typed inside the passage. Neither copy wrote the construct
// anew, so neither change is the whole construct written over the base's
// words: the join keeps both changes and every mark and key of the
// construct, whichever copy is whose.
TEST(MarkupMerge, ChangesOfAConstructTheBaseHoldsMadeInBothCopiesKeepItWhole)
{
    const struct {
        const char *name;
        QString base, one, other, joined;
    } cases[] = {
        {"a key taken out of a suggestion's words, another typed at their start",
         u"a {~~packets\u6E0B~>\u8E02~~}{>>@Claude<<} she had not"_qs,
         u"a {~~packets~>\u8E02~~}{>>@Claude<<}\u6E0B she had not"_qs,
         u"a {~~\u6E0Cpackets\u6E0B~>\u8E02~~}{>>@Claude<<} she had not"_qs,
         u"a {~~\u6E0Cpackets~>\u8E02~~}{>>@Claude<<}\u6E0B she had not"_qs},
        {"the same, and words after it taken out",
         u"a {~~packets\u6E0B~>\u8E02~~}{>>@Claude<<} she had not"_qs,
         u"a {~~packets~>\u8E02~~}{>>@Claude<<}\u6E0B she had not"_qs,
         u"a {~~\u6E0Cpackets\u6E0B~>\u8E02~~}{>>@Claude<<} she hadnot"_qs,
         u"a {~~\u6E0Cpackets~>\u8E02~~}{>>@Claude<<}\u6E0B she hadnot"_qs},
        {"a key taken out of a highlight's words, another typed at their start",
         u"The {==ferry\u4E00==}{>>C: Why?<<} left"_qs, u"The {==ferry==}{>>C: Why?<<}\u4E00 left"_qs,
         u"The {==\u6E00ferry\u4E00==}{>>C: Why?<<} left"_qs, u"The {==\u6E00ferry==}{>>C: Why?<<}\u4E00 left"_qs},
    };
    for (const auto &c : cases) {
        for (const CharacterMerge::Overlaps overlaps :
             {CharacterMerge::Overlaps::conflict, CharacterMerge::Overlaps::keepEveryWord}) {
            EXPECT_EQ(MarkupMerge::merge(c.base, c.one, c.other, overlaps), c.joined) << c.name;
            // The other way round, the key typed inside a suggestion's
            // words may be taken out before it, as one typed inside a
            // suggestion the other copy wrote is.
            const std::optional<QString> otherWay = MarkupMerge::merge(c.base, c.other, c.one, overlaps);
            ASSERT_TRUE(otherWay) << c.name;
            EXPECT_EQ(MarkupMerge::strayDelimiters(*otherWay), 0) << c.name << ": " << otherWay->toStdString();
            for (const QChar key : c.joined) {
                if (key.unicode() >= 0x4E00) {
                    EXPECT_EQ(otherWay->count(key), 1) << c.name << ": " << otherWay->toStdString();
                }
            }
            EXPECT_EQ(otherWay->size(), c.joined.size()) << c.name << ": " << otherWay->toStdString();
        }
    }
}

// The writer deleted a commented word (the comment stays with no words,
// "{====}" and its remark) and typed on right after it over the words up
// to "quay", while another program commented on "quay" with the same
// remark and put a key of its own at the comment. The empty comment holds
// the new one's letters in order, but it is no comment written into both
// copies: the new one is kept where the writer took its word out, and the
// word stays out. So it is when the file is joined with the writer's text,
// and either way round when both are copies typed into at once.
TEST(MarkupMerge, ACommentOnWordsTheWriterTypedOverBesideACommentWhoseWordsWentIsKept)
{
    const QString remark = u"{>>C (2024-05-06 12:00): Why?<<}"_qs;
    const QString base = u"The {==ferry==}"_qs + remark + u" left Orla on the quay with two cases"_qs;
    const QString typed = u"The {====}"_qs + remark + u"\u4E00\u4E01 with two cases"_qs;
    const struct {
        const char *name;
        QString commented, joined; // "quay" as the program wrote it, and as the join holds it
    } cases[] = {
        {"its key after the comment", u"{==quay==}"_qs + remark + u"\u8E00"_qs,
         u"{====}"_qs + remark + u"\u8E00"_qs},
        {"its key before the comment", u"\u8E00{==quay==}"_qs + remark, u"\u8E00{====}"_qs + remark},
        {"its key inside the comment's words", u"{==qu\u8E00ay==}"_qs + remark, u"{==\u8E00==}"_qs + remark},
    };
    for (const auto &c : cases) {
        const QString theirs = QString(base).replace(u"quay"_qs, c.commented);
        const QString joined = u"The {====}"_qs + remark + u"\u4E00\u4E01"_qs + c.joined + u" with two cases"_qs;
        EXPECT_EQ(MarkupMerge::merge(base, typed, theirs), joined) << c.name;
        const auto atOnce = CharacterMerge::Overlaps::keepEveryWord;
        EXPECT_EQ(MarkupMerge::merge(base, typed, theirs, atOnce), joined) << c.name;
        EXPECT_EQ(MarkupMerge::merge(base, theirs, typed, atOnce), joined) << c.name;
    }
}

namespace {

// Edits of a chapter with review markup as its writers and other programs
// make them: keys typed between units of no mark, plain stretches taken
// out, a seed word typed over or into, a free seed word commented on or
// given another word; and, with `emptying`, a highlight's words taken out,
// its marks and remark left (as a join leaves them where a writer deleted
// the words another program commented on).
class MarkupEdits {
public:
    explicit MarkupEdits(quint32 seed) : m_random(seed) {}

    QString edited(QString text, bool emptying)
    {
        switch (m_random.bounded(emptying ? 7 : 6)) {
        case 0:
        case 1:
            return typed(text);
        case 2:
            return withoutStretch(text);
        case 3:
            return overWord(text);
        case 4:
        case 5:
            return marked(text);
        default: {
            const qsizetype at = text.indexOf(u"{==");
            const qsizetype end = at < 0 ? -1 : text.indexOf(u"==}", at);
            return end < 0 ? text : text.remove(at + 3, end - at - 3);
        }
        }
    }

private:
    // The marks of every construct and whole remarks: no hand types there.
    static QList<TextRange> untouchable(const QString &text)
    {
        return CriticMarkup::protectedRanges(text) + CriticMarkup::delimiterRanges(text);
    }
    QChar key() { return QChar(m_random.bounded(2) ? m_nextKey++ : m_nextOtherKey++); }
    QString typed(QString text)
    {
        const QList<TextRange> marks = untouchable(text);
        const qsizetype at = m_random.bounded(int(text.size()) + 1);
        if (std::any_of(marks.cbegin(), marks.cend(),
                        [&](const TextRange &mark) { return at > mark.location && at < mark.end(); }))
            return text;
        QString keys;
        for (int i = 1 + m_random.bounded(3); i > 0; --i)
            keys += key();
        return text.insert(at, keys);
    }
    QString withoutStretch(QString text)
    {
        const TextRange stretch(m_random.bounded(int(text.size())), 1 + m_random.bounded(6));
        const QList<TextRange> marks = untouchable(text);
        if (stretch.end() > text.size()
            || std::any_of(marks.cbegin(), marks.cend(),
                           [&](const TextRange &mark) { return mark.intersects(stretch); }))
            return text;
        return text.remove(stretch.location, stretch.length);
    }
    QString word() { return m_words.at(m_random.bounded(int(m_words.size()))); }
    QString overWord(QString text)
    {
        const QString chosen = word();
        const qsizetype at = text.indexOf(chosen);
        if (at < 0)
            return text;
        const qsizetype from = at + m_random.bounded(int(chosen.size()));
        const qsizetype to = from + m_random.bounded(int(at + chosen.size() - from) + 1);
        QString keys;
        for (int i = m_random.bounded(3); i > 0; --i)
            keys += key();
        return text.replace(from, to - from, keys);
    }
    QString marked(QString text)
    {
        const QString chosen = word();
        const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
        for (qsizetype at = text.indexOf(chosen); at >= 0; at = text.indexOf(chosen, at + 1)) {
            const TextRange range(at, chosen.size());
            if (std::any_of(spans.cbegin(), spans.cend(), [&](const CriticMarkup::Span &span) {
                    return span.nsRange.intersects(range) || span.nsRange.end() == at
                           || range.end() == span.nsRange.location;
                }))
                continue;
            const QString construct = m_random.bounded(2)
                                          ? u"{==%1==}{>>C (2024-05-06 12:00): Why?<<}"_qs.arg(chosen)
                                          : u"{~~%1~>%2~~}{>>@C<<}"_qs.arg(chosen, QChar(m_nextProgramKey++));
            return text.replace(at, chosen.size(), construct);
        }
        return text;
    }

    QRandomGenerator m_random;
    char16_t m_nextKey = 0x4E00;
    char16_t m_nextOtherKey = 0x6E00;
    char16_t m_nextProgramKey = 0x8E00;
    const QStringList m_words{u"ferry"_qs, u"quay"_qs, u"cases"_qs, u"packets"_qs, u"Nobody"_qs,
                              u"cold"_qs,  u"cottage"_qs, u"amber"_qs, u"stone"_qs};
};

} // namespace

// Copies typed into at once, each edited a few times from a base that
// holds review constructs of its own (comments whose words went among
// them): every key either copy keeps is in the join once, every key one of
// them took out is gone, and the join tears no marks.
TEST(MarkupMerge, GeneratedEditsOfBothCopiesAroundTheBasesConstructsKeepEveryKeyOnce)
{
    const QString seed = u"The ferry left Orla on the quay with two cases and a box of seed packets.\n\n"
                         "Nobody met her; still it stung, the way cold water stings.\n\n"
                         "By the cottage the light had gone amber. The key was under the third stone.\n"_qs;
    const auto keysOf = [](const QString &text) {
        std::map<char16_t, int> keys;
        for (const QChar c : text)
            if (c.unicode() >= 0x4E00 && c.unicode() < 0x9E00)
                ++keys[c.unicode()];
        return keys;
    };
    int failures = 0;
    for (quint32 round = 0; round < 3600 && failures < 5; ++round) {
        MarkupEdits edits(round);
        QString base = seed;
        for (int i = int(round % 30); i > 0; --i)
            base = edits.edited(base, true);
        QString one = base;
        QString other = base;
        for (int i = 1 + int(round % 7); i > 0; --i) {
            one = edits.edited(one, false);
            other = edits.edited(other, false);
        }
        const std::optional<QString> merged =
            MarkupMerge::merge(base, one, other, CharacterMerge::Overlaps::keepEveryWord);
        if (!merged)
            continue;
        const auto inBase = keysOf(base);
        const auto inOne = keysOf(one);
        const auto inOther = keysOf(other);
        const auto inJoin = keysOf(*merged);
        QString wrong;
        std::set<char16_t> all;
        for (const auto *keys : {&inBase, &inOne, &inOther, &inJoin})
            for (const auto &[key, count] : *keys)
                all.insert(key);
        for (const char16_t key : all) {
            const bool kept = inBase.count(key) ? inOne.count(key) && inOther.count(key)
                                                : inOne.count(key) || inOther.count(key);
            const auto there = inJoin.find(key);
            if ((there == inJoin.end() ? 0 : there->second) != (kept ? 1 : 0))
                wrong += QChar(key);
        }
        if (MarkupMerge::strayDelimiters(*merged) > MarkupMerge::strayAJoinMayHold(base, one, other))
            wrong += u" torn marks"_qs;
        if (!wrong.isEmpty()) {
            ++failures;
            ADD_FAILURE() << "round " << round << ": " << wrong.toStdString() << "\nbase: " << base.toStdString()
                          << "\none: " << one.toStdString() << "\nother: " << other.toStdString()
                          << "\njoin: " << merged->toStdString();
        }
    }
}

// Two hands wrote constructs over the same words, over words one of them
// covers part of (a suggestion over "cold" where the other highlighted
// "cold water", which the join splits around it), or over words beside
// each other, and a live room joined them. The same change joined again
// with the room's newer text, which holds that join (the session makes its
// join again on the text it then finds), is there once: the room's text
// already holds both, and neither side's key, remark or mark stands in it a
// second time. Keys typed meanwhile in the copy joined again still come in.
TEST(MarkupMerge, AChangeJoinedAgainWithTheJoinThatHoldsItIsThereOnce)
{
    const QString base = QStringLiteral("Nobody met her. She had expected that, the way cold water stings.");
    const QString words[] = {QStringLiteral("cold"), QStringLiteral("way cold"), QStringLiteral("cold water"),
                             QStringLiteral("water")};
    const QStringList kinds = constructsoverwords::kinds();
    char16_t key = u'\u8E10';
    const auto write = [&](const QString &over, const QString &kind) {
        return constructsoverwords::written(base, over, kind, key);
    };
    for (const QString &oneOver : words) {
        for (const QString &otherOver : words) {
            for (const QString &oneKind : kinds) {
                for (const QString &otherKind : kinds) {
                    const QString local = write(oneOver, oneKind);
                    const QString remote = write(otherOver, otherKind);
                    const std::optional<QString> joined =
                        MarkupMerge::merge(base, local, remote, CharacterMerge::Overlaps::keepEveryWord);
                    ASSERT_TRUE(joined) << local.toStdString() << " with " << remote.toStdString();
                    ASSERT_EQ(MarkupMerge::strayDelimiters(*joined), 0) << joined->toStdString();
                    const QChar typed(key++);
                    for (const QString &copy : {local, remote}) {
                        EXPECT_EQ(MarkupMerge::merge(base, copy, *joined, CharacterMerge::Overlaps::keepEveryWord),
                                  joined)
                            << copy.toStdString() << " joined again with " << joined->toStdString();
                        EXPECT_EQ(
                            MarkupMerge::merge(base, typed + copy, *joined, CharacterMerge::Overlaps::keepEveryWord),
                            typed + *joined)
                            << copy.toStdString() << " typed into, joined again with " << joined->toStdString();
                    }
                }
            }
        }
    }
}

// A passage both copies put back where it was taken out (each writer's Undo,
// made before hearing of the other's), one copy having also taken out words
// right beside it or a word typed over where it was: the join holds it once,
// the words still out, whichever copy is which.
TEST(MarkupMerge, APassageBothCopiesPutBackWhileOneTookOutWordsBesideItIsInTheJoinOnce)
{
    const QString passage = QStringLiteral("she had not meant to bring a box\n\nNobody ");
    const QString seed = QStringLiteral("The ferry left. %1met her at the gate, amber lights.\n").arg(passage);
    const QString without = QString(seed).remove(passage);
    const struct {
        QString base, putBack, alsoTookOut;
    } cases[] = {
        {without, seed, QString(seed).remove(QStringLiteral("met "))},
        {without, seed, QString(seed).remove(QStringLiteral("met her at the "))},
        {without, seed, QString(seed).remove(QStringLiteral(", amber"))},
        {QStringLiteral("The ferry left. stone at the gate."), QStringLiteral("The ferry left. %1 at the gate.").arg(passage),
         QStringLiteral("The ferry left. %1.").arg(passage)},
    };
    for (const auto &c : cases) {
        for (const auto &[local, remote] : {std::pair{c.putBack, c.alsoTookOut}, std::pair{c.alsoTookOut, c.putBack}}) {
            const std::optional<QString> joined =
                MarkupMerge::merge(c.base, local, remote, CharacterMerge::Overlaps::keepEveryWord);
            ASSERT_TRUE(joined) << local.toStdString() << " with " << remote.toStdString();
            EXPECT_EQ(*joined, c.alsoTookOut) << local.toStdString() << " with " << remote.toStdString();
        }
    }
}

// One copy took out the words around a passage another program wrote a
// review construct over ("quay" commented, "e quay with two" taken out), so
// it holds the construct with no words ("{====}" and its remark), while the
// other copy holds it whole and the program also suggested a word further
// on. The construct is the same one both gained: the join holds it once,
// its words still out, never a second copy of it with them, nor its marks
// torn, whichever copy is which, for a file joined with the writer's text
// as for copies typed into at once. A comment left with no words stays
// as the emptied comment; a deletion with no words may go with them.
TEST(MarkupMerge, AConstructWhoseWordsOneCopyTookOutJoinedWithTheCopyHoldingItWholeIsThereOnceWithTheWordsOut)
{
    const QString base = u"The ferry left Orla on the quay with two cases. The key was under the third stone.\n"_qs;
    const QString suggested = u"{~~stone~>\u8E02~~}{>>@Claude<<}."_qs;
    const QString remark = u"{>>Claude (2024-05-06 12:00): Why?<<}"_qs;
    const struct {
        const char *name;
        QString whole, emptied, typedAfter;
        bool mayGo;
    } cases[] = {
        {"a comment", u"{==quay==}"_qs + remark, u"{====}"_qs + remark, QString(), false},
        {"a comment, keys typed after it", u"{==quay==}"_qs + remark, u"{====}"_qs + remark, u"\u4E01\u4E02"_qs, false},
        {"a deletion", u"{--quay--}{>>@Claude<<}"_qs, u"{----}{>>@Claude<<}"_qs, QString(), true},
    };
    for (const auto &c : cases) {
        const QString whole = QString(base).replace(u"quay"_qs, c.whole).replace(u"stone."_qs, suggested);
        const QString tookOut = u"The ferry left Orla on th"_qs + c.emptied + c.typedAfter
                                + u" cases. The key was under the third stone.\n"_qs;
        const QString joined = u"The ferry left Orla on th"_qs + c.emptied + c.typedAfter
                               + u" cases. The key was under the third "_qs + suggested + u"\n"_qs;
        const QString withoutIt = QString(joined).remove(c.emptied);
        for (const auto overlaps : {CharacterMerge::Overlaps::conflict, CharacterMerge::Overlaps::keepEveryWord}) {
            for (const auto &[local, remote] : {std::pair{tookOut, whole}, std::pair{whole, tookOut}}) {
                const std::optional<QString> merged = MarkupMerge::merge(base, local, remote, overlaps);
                const bool fileJoin = overlaps == CharacterMerge::Overlaps::conflict;
                if (!merged) {
                    ADD_FAILURE() << c.name << (fileJoin ? ", a file" : ", at once") << ": no join";
                    continue;
                }
                if (c.mayGo && *merged == withoutIt)
                    continue;
                EXPECT_EQ(*merged, joined) << c.name << (fileJoin ? ", a file" : ", at once")
                                           << (local == tookOut ? "" : ", the other way round");
            }
        }
    }
}

// A writer came back to a chapter where another hand had commented on a
// word (or suggested a change to it) while the room replaced that word and
// commented elsewhere with the same remark. The word the room took out is
// not brought back by the construct over it: only what the construct adds
// (its remark, a suggestion's new words) joins the room's text. Keys typed
// into the word on the room's side are all kept.
TEST(MarkupMerge, AConstructOverWordsTheOtherCopyTookOutDoesNotBringThemBack)
{
    const QString base = u"The ferry left Orla on the quay with two suitcases and a box of seed packets she had.\n"_qs;
    const QString remark = u"{>>Claude (2024-05-06 12:00): Why?<<}"_qs;
    const QString elsewhere = u"{==packets==}"_qs + remark;
    const struct {
        const char *name;
        QString construct, otherWord, added;
        int wordsLeft;
    } cases[] = {
        {"a comment, the word replaced", u"{==suitcases==}"_qs + remark, u"\u8E01"_qs, remark, 0},
        {"a deletion, the word replaced", u"{--suitcases--}{>>@Claude<<}"_qs, u"\u8E01"_qs, QString(), 0},
        {"a replacement, the word replaced", u"{~~suitcases~>bags~~}{>>@Claude<<}"_qs, u"\u8E01"_qs, u"bags"_qs, 0},
        {"a comment, a key typed into the word", u"{==suitcases==}"_qs + remark, u"suitca\u4E01ses"_qs, remark, -1},
    };
    for (const auto &c : cases) {
        const QString constructed = QString(base).replace(u"suitcases"_qs, c.construct);
        const QString replaced =
            QString(base).replace(u"suitcases"_qs, c.otherWord).replace(u"packets"_qs, elsewhere);
        for (const auto &[local, remote] : {std::pair{constructed, replaced}, std::pair{replaced, constructed}}) {
            const std::optional<QString> merged =
                MarkupMerge::merge(base, local, remote, CharacterMerge::Overlaps::keepEveryWord);
            const std::string name = std::string(c.name) + (local == constructed ? "" : ", the other way round");
            ASSERT_TRUE(merged) << name;
            if (c.wordsLeft >= 0) {
                EXPECT_EQ(merged->count(u"suitcases"_qs), c.wordsLeft) << name << ": " << merged->toStdString();
            }
            for (const QChar key : c.otherWord) {
                if (key.unicode() >= 0x4E00) {
                    EXPECT_EQ(merged->count(key), 1) << name << ": " << merged->toStdString();
                }
            }
            EXPECT_TRUE(merged->contains(elsewhere)) << name << ": " << merged->toStdString();
            if (!c.added.isEmpty()) {
                EXPECT_EQ(merged->count(c.added), (c.added == remark ? 2 : 1)) << name << ": " << merged->toStdString();
            }
            EXPECT_EQ(MarkupMerge::strayDelimiters(*merged), 0) << name << ": " << merged->toStdString();
        }
    }
}
