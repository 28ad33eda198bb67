#include "app/model/live/LiveCoEditing.h"

#include "VeltoCore/foundation/StandInMarks.h"
#include "VeltoCore/live/crdt/Doc.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/MarkupMerge.h"
#include "tests/text/support/ConstructsOverWords.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velto;

// A writer came back to a chapter another hand had commented on and
// suggested in while the writer was away; the ordinary push took that to
// the server, and the room's first text has not taken it in yet, but holds
// a suggestion of its own on the same word. A diff finds the push's marks
// and author ("}{>>", "Claude") in the room's construct, which is no sign
// that the room took the push in: the join keeps the push's words, and
// the room's suggestion stands beside the push's highlight, never inside it.
TEST(LiveJoin, APushWhoseConstructsTheRoomLacksIsKeptBesideTheRoomsOwn)
{
    const QString base = QStringLiteral("Nobody met her. She had expected that, the way cold water stings.\n");
    const QString pushed = QStringLiteral("X {==Nobody==}{>>Claude (2024-05-06 12:00): Why?<<} met her. She had expected "
                                          "that, the way {~~cold~>Y~~}{>>@Claude<<} water stings.\n");
    QString local = pushed;
    local.replace(QStringLiteral("expected"), QStringLiteral("expecte"));
    const QString remote = QStringLiteral("{~~Nobody~>Z~~}{>>@Claude<<} met her. She had expected that, the way cold "
                                          "water stings.\n");
    const QString joined = joinCarriedOn(base, pushed, local, remote, QStringLiteral("Draft/chapter.md"));
    for (const QString &kept : {QStringLiteral("X "), QStringLiteral("Why?"), QStringLiteral("{~~cold~>Y~~}"),
                               QStringLiteral("~>Z~~}"), QStringLiteral("expecte ")})
        EXPECT_TRUE(joined.contains(kept)) << kept.toStdString() << " in " << joined.toStdString();
    for (const CriticMarkup::Span &span : CriticMarkup::spans(joined))
        EXPECT_EQ(span.depth, 0) << joined.toStdString();
    EXPECT_EQ(CriticMarkup::orphanDelimiterRanges(joined), QList<TextRange>()) << joined.toStdString();
    for (const QChar key : {u'X', u'Y', u'Z'})
        EXPECT_EQ(joined.count(key), 1) << joined.toStdString();
}

// A writer comes back to a chapter whose keys written meanwhile (by an
// outside hand, here) went to the server by the ordinary push. Where the
// room took the push in, the pushed text is what both sides hold: what
// either took out of it since stays out, and no key is there twice. Where
// the room never got it, nothing of it is taken for deleted.
TEST(LiveJoin, ACarriedOnJoinTakesThePushAsCommonGroundOnlyWhereTheRoomHasIt)
{
    const QString base = QStringLiteral("Nobody met her. She had expected that, the way cold water stings.\n");
    const struct {
        const char *name;
        QString pushed, local, remote, expected;
    } cases[] = {
        {"the room took out some of the keys the push added",
         QStringLiteral("Nobody met her. She had\u8E02\u8E03  expected that, the way cold water stings. \u8E00\u8E01\n"),
         QStringLiteral("Nobody met her. She had\u8E02\u8E03  expected that, the way cold water stings. \u8E00\u8E01\n"),
         QStringLiteral("Nobody met her. She had  expected that, the way cold water stings. \u8E00\u8E01\n"),
         QStringLiteral("Nobody met her. She had  expected that, the way cold water stings. \u8E00\u8E01\n")},
        {"the writer and the room each took out a part of what the push added",
         QStringLiteral("Nobody met her. She had expected that, the \u8E00\u8E01\u8E02 way cold water stings.\n"),
         QStringLiteral("Nobody met her. She had expected that, the \u8E00 way cold water stings.\n"),
         QStringLiteral("Nobody met her. She had expected that, the \u8E00\u8E01way cold water stings.\n"),
         QStringLiteral("Nobody met her. She had expected that, the \u8E00way cold water stings.\n")},
        {"the room typed over what the push added, keeping one of its keys",
         QStringLiteral("Nobody met \u8E00\u8E01\u8E02 her. She had expected \u8E03that, the\u8E04  way cold water stings.\n"),
         QStringLiteral("Nobody met \u8E00\u8E01\u8E02 her. She had expected \u8E03that, the\u8E04  way cold water stings.\n"),
         QStringLiteral("Nobody met \u6E00\u6E01 \u8E01her. She had expected \u8E03that, the\u8E04  way cold water stings.\n"),
         QStringLiteral("Nobody met \u6E00\u6E01 \u8E01her. She had expected \u8E03that, the\u8E04  way cold water stings.\n")},
        // The room lacks the push, and its writer typed the same characters
        // elsewhere: the writer's keys stay, and theirs.
        {"the room never got the push",
         QStringLiteral("Nobody met her. She had QQ expected that, the way cold water stings.\n"),
         QStringLiteral("Nobody met her. She had QQS expected that, the way cold water stings.\n"),
         QStringLiteral("Nobody QQ met her. She had expected that, the way cold water stings.\n"),
         QStringLiteral("Nobody QQ met her. She had QQS expected that, the way cold water stings.\n")},
        {"the room never got the push, and took out words beside it",
         QStringLiteral("Nobody met her. She had \u8E00\u8E01 expected that, the way cold water stings.\n"),
         QStringLiteral("Nobody met her. She had \u8E00\u8E01 expected that, the way cold water stings.\u4E00\n"),
         QStringLiteral("Nobody met her. She expected that, the way cold \u6E00water stings.\n"),
         QStringLiteral("Nobody met her. She \u8E00\u8E01 expected that, the way cold \u6E00water stings.\u4E00\n")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(joinCarriedOn(base, c.pushed, c.local, c.remote, QStringLiteral("Draft/chapter.md")), c.expected)
            << c.name;
    // The room typed right after a pushed key and the blanks after it:
    // a count of that stretch as a whole cannot see the key held twice.
    const QString pushed = QStringLiteral("On\u6E00 the quay.\nThe key was\u8E00  under.\n");
    EXPECT_EQ(joinCarriedOn(QStringLiteral("On the quay.\nThe key was under.\n"), pushed,
                            QStringLiteral("On\u6E00 thquay.\nThe key was\u8E00  under.\n"),
                            QStringLiteral("On\u6E00 the quay.\nThe key was\u8E00  \u4E00\u4E01under.\n"),
                            QStringLiteral("Draft/chapter.md")),
              QStringLiteral("On\u6E00 thquay.\nThe key was\u8E00  \u4E00\u4E01under.\n"));
}

// The server is known to have taken the push of keys typed while a session
// opened: the room holds them once it hears the push, so the join leaves
// them to it, whether the room's text has them yet or not, and a word the
// writer really typed twice stays twice. Keys typed after the push go in.
TEST(LiveJoin, APushTheServerTookIsLeftToBringWhatItCarries)
{
    const QString from = QStringLiteral("She had not meant to bring.\n\nNobody met her.\n");
    const QString pushed = QStringLiteral("She had not meant to bring\u6E00\u6E01.\n\nNobody met her.\n");
    const QString twice = QStringLiteral("She had not meant to bring that that.\n\nNobody met her.\n");
    const struct {
        const char *name;
        QString pushed, local, remote, expected;
    } cases[] = {
        {"the room heard the push", pushed, pushed,
         QStringLiteral("She had not meant to bring\u6E00\u6E01.\n\nNobody \u4E00met her.\n"),
         QStringLiteral("She had not meant to bring\u6E00\u6E01.\n\nNobody \u4E00met her.\n")},
        {"the room has yet to hear it", pushed, pushed,
         QStringLiteral("She had not meant to bring.\n\nNobody \u4E00met her.\n"),
         QStringLiteral("She had not meant to bring.\n\nNobody \u4E00met her.\n")},
        {"keys typed after the push", pushed, QStringLiteral("She had not meant to bring\u6E00\u6E01.\n\nNobody met her.\u6E02\n"),
         QStringLiteral("She had not meant to bring.\n\nNobody \u4E00met her.\n"),
         QStringLiteral("She had not meant to bring.\n\nNobody \u4E00met her.\u6E02\n")},
        {"a word typed twice, heard", twice, twice,
         QStringLiteral("She had not meant to bring that that.\n\nNobody that met her.\n"),
         QStringLiteral("She had not meant to bring that that.\n\nNobody that met her.\n")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(joinCarriedOn(from, c.pushed, c.local, c.remote, QStringLiteral("Draft/chapter.md"), true),
                  c.expected)
            << c.name;
}

// The writer put a review construct over a word while another writer put a
// different one over it in the room; the writer's change, made on the
// room's newer text, keeps both whole side by side over the word, never one
// inside the other, each key once. A change the rebase moves past the
// others' without breaking a construct is left to it.
TEST(LiveJoin, AChangeMadeOnTheRoomsNewerTextKeepsTwoConstructsOverOneWordApart)
{
    const QString base = QStringLiteral("The ferry left the quay.\n");
    const QString comment = QStringLiteral("The {==ferry==}{>>C: \u4E00<<} left the quay.\n");
    const QString suggestion = QStringLiteral("The {~~ferry~>\u6E00~~}{>>@C<<} left the quay.\n");
    const struct {
        const char *name;
        QString wanted, current;
        std::optional<QString> expected; // nothing: as the rebase makes it
    } cases[] = {
        {"a comment over their suggestion", comment, suggestion,
         QStringLiteral("The {~~ferry~>\u6E00~~}{>>@C<<}{>>C: \u4E00<<} left the quay.\n")},
        {"a suggestion over their comment", suggestion, comment,
         QStringLiteral("The {~~ferry~>\u6E00~~}{>>@C<<}{>>C: \u4E00<<} left the quay.\n")},
        {"a comment over their deletion", comment, QStringLiteral("The {--ferry--} left the quay.\n"),
         QStringLiteral("The {--ferry--}{>>C: \u4E00<<} left the quay.\n")},
        {"a suggestion over theirs", QStringLiteral("The {~~ferry~>\u4E01~~} left the quay.\n"), suggestion,
         QStringLiteral("The {~~ferry~>\u6E00~~}{>>@C<<}{++\u4E01++} left the quay.\n")},
        {"a key typed beside their suggestion", QStringLiteral("The ferry\u4E02 left the quay.\n"), suggestion,
         std::nullopt},
        {"a comment on letters of words they typed over", QStringLiteral("The f{==err==}{>>C: \u4E00<<}y left the quay.\n"),
         QStringLiteral("The \u6E00\u6E01 the quay.\n"), std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<QString> joined = constructsKeptWhole(base, c.wanted, c.current);
        EXPECT_EQ(joined, c.expected) << c.name;
        const QString made = joined.value_or(LocalTextEdit::rebase(base, c.wanted, c.current));
        EXPECT_EQ(MarkupMerge::strayDelimiters(made), 0) << c.name << ": " << made.toStdString();
        for (const QChar key : c.wanted + c.current) {
            if (key.unicode() >= 0x4E00) {
                EXPECT_EQ(made.count(key), 1) << c.name << ": " << made.toStdString();
            }
        }
    }
}

// The writer commented on words while another writer in the room
// suggested deleting or replacing some of them, or the other way round;
// the writer's change, made on the room's newer text, keeps both whole
// side by side, never one inside the other, nor one of them dropped: the
// suggestion over its own words, the highlight over the rest of its own.
// So too where the base holds another comment, which the rebase and the
// join once read as written over by the new ones.
TEST(LiveJoin, AChangeMadeOnTheRoomsNewerTextKeepsAHighlightAndASuggestionOverOverlappingWordsApart)
{
    const QString plain = QStringLiteral("The ferry left the quay.\n");
    const QString remarked = QStringLiteral("The {==ferry==}{>>C: x<<} left the quay.\n");
    const QString why = QStringLiteral("{>>C: \u4E00<<}");
    const struct {
        const char *name;
        QString highlighted, suggested, expected;
    } cases[] = {
        {"a deletion of its first letters", QStringLiteral("left==}%1 the"), QStringLiteral("{--lef--}t the"),
         QStringLiteral("{--lef--}{==t==}%1 the")},
        {"a deletion inside it", QStringLiteral("left==}%1 the"), QStringLiteral("l{--ef--}t the"),
         QStringLiteral("{==l==}{--ef--}{==t==}%1 the")},
        {"a replacement reaching past it", QStringLiteral("lef==}%1t the"),
         QStringLiteral("l{~~eft the~>\u6E00~~}{>>@C<<}"), QStringLiteral("{==l==}%1{~~eft the~>\u6E00~~}{>>@C<<}")},
    };
    for (const QString &base : {plain, remarked}) {
        const auto over = [&](const QString &words) {
            return QString(base).replace(QStringLiteral("left the"), words);
        };
        for (const auto &c : cases) {
            const QString highlighted = over(QStringLiteral("{==") + c.highlighted.arg(why));
            const QString expected = over(c.expected.arg(why));
            EXPECT_EQ(constructsKeptWhole(base, highlighted, over(c.suggested)), expected) << c.name;
            EXPECT_EQ(constructsKeptWhole(base, over(c.suggested), highlighted), expected)
                << c.name << ", the other way round";
        }
    }
}

// One writer deleted two letters of "left" while the other took out the
// passage holding a remark and another hand made the same remark on
// "ferry", just before those letters. A shortest diff of the other side's
// text pairs the two remarks and reads " left Orla on " as taken out and
// typed again: every join then kept "ft", the deletion lost (and the
// writer's Undo later wrote them in a second time).
TEST(LiveJoin, ADeletionBesideARemarkMadeAgainWhereAnotherWasTakenOutStaysDeleted)
{
    const QString remark = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString base = QStringLiteral("The ferry left Orla on the quay with two suitcases and a box of seed {==packets==}")
                         + remark + QStringLiteral(" she had not meant to bring.\n\nNobody met her.\n");
    const QString deleted = QString(base).replace(QStringLiteral("left"), QStringLiteral("le"));
    QString other = QString(base).replace(QStringLiteral("ferry"), QStringLiteral("{==ferry==}") + remark);
    other.remove(other.indexOf(u"the quay"), other.indexOf(u"she had") - other.indexOf(u"the quay"));
    const QString expected = QStringLiteral("The {==ferry==}") + remark
                             + QStringLiteral(" le Orla on she had not meant to bring.\n\nNobody met her.\n");
    const QString relative = QStringLiteral("Draft/chapter.md");
    const struct {
        const char *name;
        QString joined;
    } joins[] = {
        {"the deletion moved past the other's change", LocalTextEdit::rebase(base, deleted, other)},
        {"the other's change moved past the deletion", LocalTextEdit::rebase(base, other, deleted)},
        {"the markup merge", MarkupMerge::merge(base, deleted, other, CharacterMerge::Overlaps::keepEveryWord).value_or(QString())},
        {"the markup merge the other way",
         MarkupMerge::merge(base, other, deleted, CharacterMerge::Overlaps::keepEveryWord).value_or(QString())},
        {"a carried-on join", joinCarriedOn(base, std::nullopt, deleted, other, relative)},
    };
    for (const auto &join : joins)
        EXPECT_EQ(join.joined.toStdString(), expected.toStdString()) << join.name;
}

// Both copies hold one review construct the base lacks where it stands:
// another hand's insertion both took in at one place, one of them having
// taken out what stood right before it, or one the base held elsewhere and
// both now hold at one new place (a passage around it was taken out on
// one side and put back with Undo on the other). Every join of the copies
// makes it once, its marks whole, each key once: accepting it gives both
// writers' words with the insertion, rejecting it their words without.
TEST(LiveJoin, AConstructBothCopiesHoldWhereTheBaseHasNoneIsJoinedOnce)
{
    const QString tag = QStringLiteral("{>>@Claude<<}");
    const struct {
        const char *name;
        QString base, local, remote, accepted, rejected;
    } cases[] = {
        {"one took out the letter before it",
         QStringLiteral("Nobody met her. The key was under the third stone.\n"),
         QStringLiteral("Nobody met her. The ke{++\u8E00++} was under the third stone.\n"),
         QStringLiteral("Nobody met her. T\u4E00he ke\u4E01\u4E02y{++\u8E00++} was under the third stone.\n"),
         QStringLiteral("Nobody met her. T\u4E00he ke\u4E01\u4E02\u8E00 was under the third stone.\n"),
         QStringLiteral("Nobody met her. T\u4E00he ke\u4E01\u4E02 was under the third stone.\n")},
        {"one took out the word and blank before it",
         QStringLiteral("The ferry left Orla on the quay.\n"),
         QStringLiteral("The ferry left Orla {++\u8E00 ++}") + tag + QStringLiteral("the quay.\n"),
         QStringLiteral("The ferry left Orla on {++\u8E00 ++}") + tag + QStringLiteral("the quay.\u4E00\n"),
         QStringLiteral("The ferry left Orla \u8E00 the quay.\u4E00\n"),
         QStringLiteral("The ferry left Orla the quay.\u4E00\n")},
        {"the base held it elsewhere",
         QStringLiteral("The ferry left Orla on the quay. The key was {++\u8E00++}under the third stone.\n"),
         QStringLiteral("The ferry {++\u8E00++}left Orla on the quay. The key was under the third stone.\n"),
         QStringLiteral("The ferry {++\u8E00++}left Orla on the quay. The key was under the third stone.\n"),
         QStringLiteral("The ferry \u8E00left Orla on the quay. The key was under the third stone.\n"),
         QStringLiteral("The ferry left Orla on the quay. The key was under the third stone.\n")},
        {"the base held it elsewhere, with its author, keys typed beside it",
         QStringLiteral("The ferry left Orla on the quay. The key was under the third {++\u8E00++}") + tag
             + QStringLiteral("stone.\n"),
         QStringLiteral("The fe\u6E00\u6E01rry {++\u8E00++}") + tag
             + QStringLiteral("left Orla on the quay. The key was under the third stone.\n"),
         QStringLiteral("The f\u4E00erry {++\u8E00++}") + tag
             + QStringLiteral("left Orla on the quay. The key was under the third stone.\n"),
         QStringLiteral("The f\u4E00e\u6E00\u6E01rry \u8E00left Orla on the quay. The key was under the third stone.\n"),
         QStringLiteral("The f\u4E00e\u6E00\u6E01rry left Orla on the quay. The key was under the third stone.\n")},
    };
    const QString path = QStringLiteral("Draft/chapter.md");
    for (const auto &c : cases) {
        const struct {
            const char *name;
            std::optional<QString> joined;
        } joins[] = {
            {"markup merge", MarkupMerge::merge(c.base, c.local, c.remote)},
            {"keep-every-word markup merge",
             MarkupMerge::merge(c.base, c.local, c.remote, CharacterMerge::Overlaps::keepEveryWord)},
            {"rebase", LocalTextEdit::rebase(c.base, c.local, c.remote)},
            {"rebase the other way", LocalTextEdit::rebase(c.base, c.remote, c.local)},
            {"carried-on join", joinCarriedOn(c.base, std::nullopt, c.local, c.remote, path)},
        };
        for (const auto &join : joins) {
            ASSERT_TRUE(join.joined) << c.name << ", " << join.name;
            const QString &joined = *join.joined;
            EXPECT_EQ(CriticMarkup::accept(joined), c.accepted) << c.name << ", " << join.name << ": " << joined.toStdString();
            EXPECT_EQ(CriticMarkup::reject(joined), c.rejected) << c.name << ", " << join.name << ": " << joined.toStdString();
            EXPECT_EQ(joined.count(QStringLiteral("{++")), 1) << c.name << ", " << join.name << ": " << joined.toStdString();
            EXPECT_EQ(MarkupMerge::strayDelimiters(joined), 0) << c.name << ", " << join.name;
        }
    }
}

// Every place at a word's edge of a short text, an insertion both copies
// hold there, on its own or with its author: where both just took it in,
// where one also took out the letter before or after it, where each typed
// a key beside it, and where the base held it at the text's start or end.
// The markup merge and the rebase each way make it once, marks whole,
// every key once.
TEST(LiveJoin, GeneratedInsertionsBothCopiesHoldAreJoinedOnce)
{
    const QString text = QStringLiteral("The key was under the third stone.\n");
    const QString key = QStringLiteral("\u8E00");
    int failures = 0;
    for (const QString &insertion :
         {QStringLiteral("{++\u8E00++}"), QStringLiteral("{++\u8E00 ++}{>>@Claude<<}")}) {
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (at > 0 && !text.at(at - 1).isSpace() && !text.at(at).isSpace())
                continue;
            for (int shape = 0; shape < 5; ++shape) {
                QString base = text;
                QString local = QString(text).insert(at, insertion);
                QString remote = local;
                if (shape == 1 && at > 0)
                    local.remove(at - 1, 1);
                else if (shape == 2)
                    local.remove(at + insertion.size(), 1);
                else if (shape == 3) {
                    local.insert(at + insertion.size(), u'\u6E00');
                    remote.insert(at, u'\u4E00');
                } else if (shape == 4)
                    base.insert(at < text.size() / 2 ? text.size() - 1 : 0, insertion);
                const struct {
                    const char *name;
                    std::optional<QString> joined;
                } joins[] = {
                    {"markup merge", MarkupMerge::merge(base, local, remote, CharacterMerge::Overlaps::keepEveryWord)},
                    {"rebase", LocalTextEdit::rebase(base, local, remote)},
                    {"rebase the other way", LocalTextEdit::rebase(base, remote, local)},
                };
                for (const auto &join : joins) {
                    const QString joined = join.joined.value_or(QString());
                    const bool once = joined.count(key) == 1 && joined.count(QStringLiteral("{++")) == 1
                                      && MarkupMerge::strayDelimiters(joined) == 0
                                      && joined.count(u'\u4E00') == remote.count(u'\u4E00')
                                      && joined.count(u'\u6E00') == local.count(u'\u6E00');
                    if (!once && ++failures <= 5)
                        ADD_FAILURE() << join.name << ", shape " << shape << ": " << joined.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

namespace {

struct Joined {
    const char *name;
    QString text;
};

// Every join of two copies of a document against their base, each copy on
// either side.
QList<Joined> everyJoin(const QString &base, const QString &local, const QString &remote)
{
    const QString path = QStringLiteral("Draft/chapter.md");
    const auto keepingEveryWord = [&](const QString &one, const QString &other) {
        return MarkupMerge::merge(base, one, other, CharacterMerge::Overlaps::keepEveryWord).value_or(QString());
    };
    return {
        {"markup merge", MarkupMerge::merge(base, local, remote).value_or(QString())},
        {"markup merge the other way", MarkupMerge::merge(base, remote, local).value_or(QString())},
        {"keep-every-word markup merge", keepingEveryWord(local, remote)},
        {"keep-every-word markup merge the other way", keepingEveryWord(remote, local)},
        {"rebase", LocalTextEdit::rebase(base, local, remote)},
        {"rebase the other way", LocalTextEdit::rebase(base, remote, local)},
        {"carried-on join", joinCarriedOn(base, std::nullopt, local, remote, path)},
        {"carried-on join the other way", joinCarriedOn(base, std::nullopt, remote, local, path)},
    };
}

// The places of `text` at a word's edge.
QList<qsizetype> wordEdges(const QString &text)
{
    QList<qsizetype> edges;
    for (qsizetype at = 0; at < text.size(); ++at)
        if (at == 0 || text.at(at - 1).isSpace() || text.at(at).isSpace())
            edges.append(at);
    return edges;
}

// A review construct, standing on the word it is written at where
// `markup` has "%1" for it, and the pieces of it its writers type in: the
// first its own words (what it puts in, suggests or remarks, or the words
// it deletes), the rest other pieces of it.
struct Typed {
    QString markup;
    QStringList pieces;
};

const Typed constructsToTypeIn[] = {
    {QStringLiteral("{++quay ++}{>>@Claude<<}"), {QStringLiteral("quay "), QStringLiteral("@Claude")}},
    {QStringLiteral("{~~%1~>new~~}"), {QStringLiteral("new"), QStringLiteral("%1")}},
    {QStringLiteral("{==%1==}{>>Why?<<}"), {QStringLiteral("Why?"), QStringLiteral("%1")}},
    {QStringLiteral("{--%1--}"), {QStringLiteral("%1")}},
};

// `text` with the construct written at `at`, and where its pieces lie
// there; nothing where it stands on a word and none starts at `at`.
struct Placed {
    QString text;
    QList<UnitRange> pieces;
    QString markup; // the construct as written there
};

std::optional<Placed> placed(const Typed &construct, const QString &text, qsizetype at)
{
    QString word;
    if (construct.markup.contains(QStringLiteral("%1"))) {
        if (at > 0 && !text.at(at - 1).isSpace())
            return std::nullopt;
        while (at + word.size() < text.size() && text.at(at + word.size()).isLetter())
            word += text.at(at + word.size());
        if (word.isEmpty())
            return std::nullopt;
    }
    const QString markup = word.isEmpty() ? construct.markup : construct.markup.arg(word);
    Placed result{QString(text).replace(at, word.size(), markup), {}, markup};
    for (const QString &piece : construct.pieces) {
        const QString each = piece == QStringLiteral("%1") ? word : piece;
        const qsizetype from = at + markup.indexOf(each, 3);
        result.pieces.append({from, from + each.size()});
    }
    return result;
}

// A change one writer made: `removed` units from `at` taken out, `keys`
// typed there.
struct Made {
    qsizetype at = 0;
    qsizetype removed = 0;
    QString keys;
};

// `text` with both changes made, each where it was made in `text` (neither
// taking out what the other did); where both typed at one place, either
// writer's keys may come first.
QStringList madeByBoth(const QString &text, const Made &one, const Made &other)
{
    const auto made = [&](const Made &first, const Made &second) {
        const auto takenOut = [](const Made &each, qsizetype at) {
            return each.at <= at && at < each.at + each.removed;
        };
        QString result;
        for (qsizetype at = 0; at <= text.size(); ++at) {
            for (const Made *each : {&first, &second})
                if (each->at == at)
                    result += each->keys;
            if (at < text.size() && !takenOut(first, at) && !takenOut(second, at))
                result += text.at(at);
        }
        return result;
    };
    QStringList either{made(one, other)};
    if (one.at == other.at && !one.keys.isEmpty() && !other.keys.isEmpty())
        either.append(made(other, one));
    return either;
}

} // namespace

// Two writers typed inside one review construct of the base (the words an
// insertion puts in, a replacement's new words, a comment's remark): the
// one at a place in its own words, the other at the same place or another
// in it, or taking letters out there. Every join keeps every key once in
// the construct, each writer's in the order typed, what was taken out
// out, the construct's marks whole: both changes made on the construct.
TEST(LiveJoin, KeysBothCopiesTypeInsideOneConstructOfTheBaseAreEachKeptInIt)
{
    const QString text = QStringLiteral("The key was under the third stone.\n");
    const QString mine = QStringLiteral("\u4E00\u4E01");
    const QString theirs = QStringLiteral("\u6E00\u6E01");
    int failures = 0;
    int joins = 0;
    for (const Typed &construct : constructsToTypeIn) {
        for (const qsizetype edge : wordEdges(text)) {
            const std::optional<Placed> base = placed(construct, text, edge);
            if (!base)
                continue;
            const UnitRange own = base->pieces.front();
            QList<Made> others;
            for (const UnitRange &piece : base->pieces)
                for (qsizetype at = piece.first; at <= piece.second; ++at)
                    others.append({at, 0, theirs});
            for (const UnitRange &piece : base->pieces)
                for (qsizetype removed = 1; removed <= 2; ++removed)
                    for (qsizetype at = piece.first; at + removed <= piece.second; ++at)
                        others.append({at, removed, QString()});
            // This writer at the start, the middle and the end of its own
            // words, the other at every place.
            for (const qsizetype at : {own.first, (own.first + own.second) / 2, own.second}) {
                const Made typed{at, 0, mine};
                for (const Made &other : std::as_const(others)) {
                    const QStringList expected = madeByBoth(base->text, typed, other);
                    const QString local = QString(base->text).insert(typed.at, typed.keys);
                    const QString remote = QString(base->text).replace(other.at, other.removed, other.keys);
                    for (const Joined &join : everyJoin(base->text, local, remote)) {
                        ++joins;
                        if (!expected.contains(join.text) && ++failures <= 8)
                            ADD_FAILURE() << join.name << ": " << base->text.toStdString() << " | "
                                          << local.toStdString() << " | " << remote.toStdString() << " -> "
                                          << join.text.toStdString();
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0) << "of " << joins;
}

// Both copies hold one review construct the base lacks (another hand wrote
// it into both), and one writer also typed inside it, in its own words or
// another piece of it; the other may have typed elsewhere, or the base
// holds the same construct at its end too (another hand wrote one more of
// it). Every join makes the construct once, with the keys typed inside it
// where they were typed, the other writer's key once, the marks whole.
TEST(LiveJoin, KeysTypedInsideAConstructBothCopiesGainedAreKeptInItOnce)
{
    const QString text = QStringLiteral("The key was under the third stone.\n");
    const QString mine = QStringLiteral("\u4E00\u4E01");
    const QString elsewhere = QStringLiteral("\u6E00");
    int failures = 0;
    int joins = 0;
    for (const Typed &construct : constructsToTypeIn) {
        for (const qsizetype edge : wordEdges(text)) {
            const std::optional<Placed> gained = placed(construct, text, edge);
            if (!gained)
                continue;
            for (const UnitRange &piece : gained->pieces) {
                for (qsizetype at = piece.first; at <= piece.second; ++at) {
                    for (const int shape : {0, 1, 2}) {
                        QString base = text;
                        QString changed = QString(gained->text).insert(at, mine);
                        QString other = gained->text;
                        QString expected = changed;
                        const QString atTheEnd = shape == 1 ? elsewhere : QStringLiteral(" ") + gained->markup;
                        if (shape == 2)
                            base.insert(base.size() - 1, atTheEnd);
                        if (shape == 2)
                            changed.insert(changed.size() - 1, atTheEnd);
                        if (shape > 0) {
                            other.insert(other.size() - 1, atTheEnd);
                            expected.insert(expected.size() - 1, atTheEnd);
                        }
                        for (const Joined &join : everyJoin(base, changed, other)) {
                            ++joins;
                            if (join.text != expected && ++failures <= 8)
                                ADD_FAILURE() << join.name << ": " << changed.toStdString() << " | "
                                              << other.toStdString() << " -> " << join.text.toStdString();
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0) << "of " << joins;
}

// Both copies hold one review construct the base lacks, and one of them
// lacks letters of it. Where they are letters of the base's words it stands
// on, as the base holds them, that writer took them out: every join leaves
// them out. Elsewhere in it that writer took them out, or another hand wrote
// it so and the other writer typed them, and nothing in the texts tells the
// two apart: every join takes them for typed, so no key is lost. Either
// way the construct is made once, its marks whole.
TEST(LiveJoin, LettersOneCopyLacksOfAConstructBothGainedStayOutOnlyWhereTheBaseHeldThem)
{
    const QString text = QStringLiteral("The key was under the third stone.\n");
    const QString elsewhere = QStringLiteral("\u6E00");
    int failures = 0;
    int joins = 0;
    for (const Typed &construct : constructsToTypeIn) {
        for (const qsizetype edge : wordEdges(text)) {
            const std::optional<Placed> gained = placed(construct, text, edge);
            if (!gained)
                continue;
            for (qsizetype each = 0; each < gained->pieces.size(); ++each) {
                const UnitRange piece = gained->pieces.at(each);
                const bool baseWords = construct.pieces.at(each) == QStringLiteral("%1");
                for (qsizetype removed = 1; removed <= 2; ++removed) {
                    for (qsizetype at = piece.first; at + removed <= piece.second; ++at) {
                        const QString lacking = QString(gained->text).remove(at, removed);
                        const QString other = QString(gained->text).insert(gained->text.size() - 1, elsewhere);
                        QString expected = baseWords ? lacking : gained->text;
                        expected.insert(expected.size() - 1, elsewhere);
                        for (const Joined &join : everyJoin(text, lacking, other)) {
                            ++joins;
                            if (join.text != expected && ++failures <= 8)
                                ADD_FAILURE() << join.name << ": " << lacking.toStdString() << " | "
                                              << other.toStdString() << " -> " << join.text.toStdString();
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0) << "of " << joins;
}

// Each writer changed one construct of the base, or one both copies hold,
// at two places: keys typed into its words and its remark, letters taken
// out of them (some by both), keys typed elsewhere. A shortest diff of a
// copy pairs letters of the construct's remark with the same words after
// it, and so read what it was written over as a piece of it; or reads two
// changes inside it as one of all between; and what both took out read as
// what another hand wrote into both. Every join makes both writers'
// changes on the construct, each key once where it was typed.
TEST(LiveJoin, ChangesAtTwoPlacesInsideOneConstructAreMadeWhereTheyWereMade)
{
    const struct {
        const char *name;
        QString base, local, remote, expected;
    } cases[] = {
        {"a remark typed into, letters taken out of the new words",
         QStringLiteral("{~~to~>cold water~~}{>>@Claude<<} on ferry she on not under the ferry.\n"),
         QStringLiteral("{~~to~>cold water~~}{>>@Claude\u4E00\u4E01<<} on ferry she on not under the \u4E02ferry.\n"),
         QStringLiteral("{~~to~>coldater~~}{>>@Claude<<} on ferry she on not under the f\u6E00erry.\n"),
         QStringLiteral("{~~to~>coldater~~}{>>@Claude\u4E00\u4E01<<} on ferry she on not under the \u4E02f\u6E00erry.\n")},
        {"a reply typed into, letters taken out of the first remark, its author's name after it",
         QStringLiteral("{==had==}{>>Claude: Why here?<<}{>>Orla: because<<} Orla ferry Orla left the quay.\n"),
         QStringLiteral("{==had==}{>>Claude: Why here?<<}{>>Orla: because\u4E00\u4E01<<} Orla ferry Orla left the quay.\n"),
         QStringLiteral("{==had==}{>>Cude: Why here?<<}{>>Orla: because<<} Orla ferry Orla left the\u6E00 quay.\n"),
         QStringLiteral("{==had==}{>>Cude: Why here?<<}{>>Orla: because\u4E00\u4E01<<} Orla ferry Orla left the\u6E00 quay.\n")},
        {"keys typed at two places of an insertion by each",
         QStringLiteral("She meant {++seed packets++}third of them.\n"),
         QStringLiteral("She meant {++s\u4E00eed p\u4E01ackets++}third of them.\n"),
         QStringLiteral("She meant {++seed\u6E00 packet\u6E01s++}third of them.\n"),
         QStringLiteral("She meant {++s\u4E00eed\u6E00 p\u4E01acket\u6E01s++}third of them.\n")},
        {"keys typed twice into an insertion, letters taken out of it and keys typed into its author",
         QStringLiteral("Left the seed on the quay {++quay ++}{>>@Claude<<}to bring.\n"),
         QStringLiteral("Left the seed on the quay {++quay\u4E00 \u4E01\u4E02++}{>>@Claude<<}to bring.\n"),
         QStringLiteral("Left the se\u6E00ed on the quay {++qy ++}{>>\u6E01\u6E02@Claude<<}to bring.\n"),
         QStringLiteral("Left the se\u6E00ed on the quay {++qy\u4E00 \u4E01\u4E02++}{>>\u6E01\u6E02@Claude<<}to bring.\n")},
        {"both took the same letters out of a replacement, one took out more",
         QStringLiteral("Nobody met her, she {~~meant~>new~~} it.\n"),
         QStringLiteral("Nobody met her, she {~~meat~>n~~} it.\n"),
         QStringLiteral("Nobody met her, she {~~meant~>n~~} it.\n"),
         QStringLiteral("Nobody met her, she {~~meat~>n~~} it.\n")},
        {"both took the same letter out of a deletion, one took out another",
         QStringLiteral("She had {--not--} meant it.\n"), QStringLiteral("She had {--t--} meant it.\n"),
         QStringLiteral("She had {--ot--} meant it.\n"), QStringLiteral("She had {--t--} meant it.\n")},
        {"both gained a comment; one took a letter out of its word and typed into its remark",
         QStringLiteral("Left the seed by the ferry, not under the stone.\n"),
         QStringLiteral("Left the seed by the {==erry==}{>>\u4E00\u4E01Why?<<}, not under the stone.\n"),
         QStringLiteral("Left the \u6E00seed by the {==ferry==}{>>Why?<<}, not under the stone.\n"),
         QStringLiteral("Left the \u6E00seed by the {==erry==}{>>\u4E00\u4E01Why?<<}, not under the stone.\n")},
    };
    for (const auto &c : cases)
        for (const Joined &join : everyJoin(c.base, c.local, c.remote))
            EXPECT_EQ(join.text.toStdString(), c.expected.toStdString()) << c.name << ", " << join.name;
}

// The writer's change took a key out of the words of a suggestion or a
// highlight the text already held and put it after the construct (as the
// window's join of its file, which another program had changed, does with
// a key typed inside a suggestion's words). Sent on the room's newer text,
// where the other writer typed at the start of those words meanwhile, the
// change keeps the construct whole, its new words and remark (another
// hand's key among them) with it, and every key once: so does the rebase
// on its own, as a session moves the change past the others' there.
TEST(LiveJoin, AChangeOfAConstructBothSidesChangedMadeOnTheRoomsNewerTextKeepsItWhole)
{
    const struct {
        const char *name;
        QString base, wanted, current, joined;
    } cases[] = {
        {"a suggestion", QStringLiteral("a {~~packets\u4E0B~>\u8E02~~}{>>@Claude<<} she had not"),
         QStringLiteral("a {~~packets~>\u8E02~~}{>>@Claude<<}\u4E0B she had not"),
         QStringLiteral("a {~~\u6E0Cpackets\u4E0B~>\u8E02~~}{>>@Claude<<} she had not"),
         QStringLiteral("a {~~\u6E0Cpackets~>\u8E02~~}{>>@Claude<<}\u4E0B she had not")},
        {"a highlight", QStringLiteral("The {==ferry\u4E00==}{>>C: Why?<<} left"),
         QStringLiteral("The {==ferry==}{>>C: Why?<<}\u4E00 left"),
         QStringLiteral("The {==\u6E00ferry\u4E00==}{>>C: Why?<<} left"),
         QStringLiteral("The {==\u6E00ferry==}{>>C: Why?<<}\u4E00 left")},
    };
    for (const auto &c : cases) {
        const QString made = constructsKeptWhole(c.base, c.wanted, c.current)
                                 .value_or(LocalTextEdit::rebase(c.base, c.wanted, c.current));
        EXPECT_EQ(made, c.joined) << c.name;
        EXPECT_EQ(LocalTextEdit::rebase(c.base, c.wanted, c.current), c.joined) << c.name;
    }
}

// Two writers typed over passages of the chapter, one over nearly all of
// it, the other over a passage inside that, with a key of its own after
// it; each then took their typing back with Undo before hearing of the
// other's. The room holds the one Undo (the chapter back, the other's keys
// beside it, before or after), the other's copy its own Undo (its passage
// back). Both put back the passage: the join has it once, the chapter as
// it was, with the one key nobody took back.
TEST(LiveJoin, APassageBothWritersUndoPutsBackIsThereOnce)
{
    const QString chapter = QStringLiteral("The ferry left Orla on the quay with two suitcases.\n\n"
                                           "By the time she reached the cottage the light had gone amber.\n");
    const QString passage = QStringLiteral("on the quay with two suitcases.\n\nBy the time she ");
    const QString key = QStringLiteral("\u4E49");
    const QString ownTyping = QStringLiteral("\u4E4A\u4E4B\u4E4C");
    const QString theirTyping = QStringLiteral("\u6E29\u6E2A\u6E2B\u6E2C");
    const qsizetype at = chapter.indexOf(u"ferry");
    const QString rest = chapter.mid(at);
    const QString base = chapter.left(at) + ownTyping + key + theirTyping;
    const QString ownUndo = chapter.left(at) + passage + key + theirTyping;
    const struct {
        const char *name;
        QString roomsUndo;
    } cases[] = {
        {"their chapter before the keys", chapter.left(at) + rest + ownTyping + key},
        {"their chapter after the keys", chapter.left(at) + ownTyping + key + rest},
    };
    for (const auto &c : cases) {
        for (const Joined &join : everyJoin(base, ownUndo, c.roomsUndo)) {
            EXPECT_EQ(join.text.count(key), 1) << c.name << ", " << join.name << ": " << join.text.toStdString();
            EXPECT_EQ(QString(join.text).remove(key), chapter)
                << c.name << ", " << join.name << ": " << join.text.toStdString();
        }
    }
}

// What both writers put in is not read as one passage both put back where
// it is a word (both typed it at one place at once) or a passage the base
// holds (each copied it from there): each writer's stays.
TEST(LiveJoin, AWordBothTypeAndAPassageBothCopyAreEachKept)
{
    const QString base = QStringLiteral("The ferry left Orla.\n\nThe key was under the third stone.\n");
    const QString copied = QStringLiteral("The key was under the third stone.\n");
    const struct {
        const char *name;
        QString own;
        QString theirs;
        QString put;
    } cases[] = {
        {"a word", QString(base).insert(9, QStringLiteral("grey ")), QString(base).insert(9, QStringLiteral("grey ")),
         QStringLiteral("grey ")},
        {"a passage of the base", QString(base).insert(0, copied), QString(base).insert(21, copied), copied},
    };
    for (const auto &c : cases) {
        for (const QString &joined :
             {LocalTextEdit::rebase(base, c.own, c.theirs), LocalTextEdit::rebase(base, c.theirs, c.own)})
            EXPECT_EQ(joined.count(c.put), base.count(c.put) + 2) << c.name << ": " << joined.toStdString();
    }
}

// Two hands suggested words for one word at once, one in this window's copy
// (a review import), one in the room (another program writing the file);
// the room joined the two side by side. This window's change joined again
// with the room's newer text, which holds that join (the session makes its
// join again on the text it then finds; a session carrying on joins from
// what the last one knew), leaves each key once, and the keys typed
// meanwhile come in.
TEST(LiveJoin, ASuggestionJoinedAgainWithTheRoomThatHoldsItIsThereOnce)
{
    const QString base = QStringLiteral("The ferry\u8E06  left Orla on the quay with two suitcases.\n");
    QString ours = base;
    ours.replace(QStringLiteral("ferry"), QStringLiteral("{~~ferry~>\u8E09~~}{>>@Claude<<}"));
    ours.replace(QStringLiteral("quay"), QStringLiteral("{==quay==}{>>Claude (2024-05-06 12:00): Why?<<}"));
    QString theirs = base;
    theirs.replace(QStringLiteral("ferry"), QStringLiteral("{~~ferry~>\u8E08~~}{>>@Claude<<}"));
    const std::optional<QString> room = constructsKeptWhole(base, ours, theirs);
    ASSERT_TRUE(room);
    ASSERT_EQ(room->count(u'\u8E09'), 1) << room->toStdString();
    QString typed = ours;
    typed.replace(QStringLiteral("two"), QStringLiteral("two\u6E00"));
    QString typedInRoom = *room;
    typedInRoom.replace(QStringLiteral("two"), QStringLiteral("two\u6E00"));
    const QString path = QStringLiteral("Draft/chapter.md");
    const auto madeAgain = [&](const QString &wanted) {
        return constructsKeptWhole(base, wanted, *room).value_or(LocalTextEdit::rebase(base, wanted, *room));
    };
    const struct {
        const char *name;
        QString joined, expected;
    } joins[] = {
        {"the change made again", madeAgain(ours), *room},
        {"typed on, made again", madeAgain(typed), typedInRoom},
        {"carried on", joinCarriedOn(base, std::nullopt, typed, *room, path), typedInRoom},
        {"carried on, pushed", joinCarriedOn(base, ours, typed, *room, path), typedInRoom},
    };
    for (const auto &join : joins)
        EXPECT_EQ(join.joined, join.expected) << join.name;
}

// Two hands wrote review constructs over the same words, over part of each
// other's words (a suggestion over "cold" where the other highlighted
// "cold water", which a join splits around it), or over words side by side,
// and the room holds a join of the two, made either way round. Each copy's
// change joined again with that room text, as the session makes its join
// again on the text it then finds, gives the room's text back, with only
// a key typed meanwhile added: no key, remark or mark a second time.
TEST(LiveJoin, ConstructsOfTwoHandsJoinedAgainWithTheRoomThatHoldsTheirJoinAreThereOnce)
{
    const QString base = QStringLiteral("Nobody met her. She had expected that, the way cold water stings.\n");
    const QString words[] = {QStringLiteral("cold"), QStringLiteral("way cold"), QStringLiteral("cold water"),
                             QStringLiteral("water"), QStringLiteral("way")};
    const QStringList kinds = constructsoverwords::kinds();
    char16_t key = u'\u8E10';
    const auto write = [&](const QString &over, const QString &kind) {
        return constructsoverwords::written(base, over, kind, key);
    };
    const QString path = QStringLiteral("Draft/chapter.md");
    using Join = std::function<QString(const QString &, const QString &)>;
    // The rebase alone writes two constructs over one word into each other
    // (the session's join then keeps them whole): no room text to join on.
    const struct {
        const char *name;
        Join join;
        bool mayNest;
    } joins[] = {
        {"markup merge", [&](const QString &one, const QString &other) {
             return MarkupMerge::merge(base, one, other).value_or(QString());
         }, false},
        {"keep-every-word markup merge", [&](const QString &one, const QString &other) {
             return MarkupMerge::merge(base, one, other, CharacterMerge::Overlaps::keepEveryWord).value_or(QString());
         }, false},
        {"carried-on join", [&](const QString &one, const QString &other) {
             return joinCarriedOn(base, std::nullopt, one, other, path);
         }, false},
        {"rebase", [&](const QString &one, const QString &other) { return LocalTextEdit::rebase(base, one, other); },
         true},
        {"the session's join", [&](const QString &one, const QString &other) {
             return constructsKeptWhole(base, one, other).value_or(LocalTextEdit::rebase(base, one, other));
         }, false},
    };
    int failures = 0;
    int rejoins = 0;
    for (const QString &oneOver : words) {
        for (const QString &otherOver : words) {
            for (const QString &oneKind : kinds) {
                for (const QString &otherKind : kinds) {
                    const QString local = write(oneOver, oneKind);
                    const QString remote = write(otherOver, otherKind);
                    const QChar typed(key++);
                    for (const auto &[name, join, mayNest] : joins) {
                        for (const QString &room : {join(local, remote), join(remote, local)}) {
                            if (room.isEmpty() || (mayNest && MarkupMerge::strayDelimiters(room) > 0))
                                continue;
                            ASSERT_EQ(MarkupMerge::strayDelimiters(room), 0) << name << ": " << room.toStdString();
                            for (const QString &copy : {local, remote}) {
                                rejoins += 2;
                                const QString again = join(copy, room);
                                const QString typedAgain = join(typed + copy, room);
                                if ((again != room || typedAgain != typed + room) && ++failures <= 8)
                                    ADD_FAILURE() << name << ": " << copy.toStdString() << " joined again with "
                                                  << room.toStdString() << " -> " << again.toStdString()
                                                  << ", typed into: " << typedAgain.toStdString();
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0) << "of " << rejoins;
}

// Two hands suggested a word for "stone" at once; the session joined the
// writer's suggestion with the room's (one of the two written as the word
// put in beside the other, a comment of the other window's elsewhere or
// none), and the writer, not yet shown that join, rejected or accepted
// their suggestion. Made again on the join, the resolution takes the
// writer's word out (rejected) or keeps it once (accepted), the other
// suggestion whole, "stone" once.
TEST(LiveJoin, ASuggestionResolvedOnTheRoomsJoinOfItWithAnotherLeavesTheOtherWholeAndEachKeyOnce)
{
    const QString base = QStringLiteral("Nobody met her. The key was under the third stone.\n");
    const QString own = QStringLiteral("{~~stone~>\u8E13~~}{>>@Claude<<}");
    const QString other = QStringLiteral("{~~stone~>\u8E12~~}{>>@Claude<<}");
    const QString ownPutIn = QStringLiteral("{++\u8E13++}{>>@Claude<<}");
    const QString otherPutIn = QStringLiteral("{++\u8E12++}{>>@Claude<<}");
    const struct {
        const char *name;
        QString joined, rejected, accepted;
    } joins[] = {
        {"the room's first", other + ownPutIn, other, other + QStringLiteral("\u8E13")},
        {"the writer's first", own + otherPutIn, QStringLiteral("stone") + otherPutIn,
         QStringLiteral("\u8E13") + otherPutIn},
    };
    const QString comment = QStringLiteral("{==Nobody==}{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString suggested = QString(base).replace(QStringLiteral("stone"), own);
    for (const auto &join : joins) {
        for (const bool commented : {false, true}) {
            const auto in = [&](const QString &words) {
                QString text = QString(base).replace(QStringLiteral("stone"), words);
                return commented ? text.replace(QStringLiteral("Nobody"), comment) : text;
            };
            for (const bool accept : {false, true}) {
                const QString left = accept ? QStringLiteral("\u8E13") : QStringLiteral("stone");
                const QString resolved = QString(base).replace(QStringLiteral("stone"), left);
                const QString made = reviewChangeMadeAgain(suggested, resolved, in(join.joined))
                                         .value_or(LocalTextEdit::rebase(suggested, resolved, in(join.joined)));
                EXPECT_EQ(made, in(accept ? join.accepted : join.rejected))
                    << join.name << (commented ? ", commented" : "") << (accept ? ", accepted" : ", rejected");
            }
        }
    }
}

namespace {

// Two copies of one shared text, each taking its writer's change as the
// session sends it, then each other's: the text both then hold.
struct TwoCopies {
    TwoCopies(const QString &base, std::uint64_t firstID, std::uint64_t secondID) : first(firstID), second(secondID)
    {
        crdt::Doc origin(std::uint64_t(99));
        origin.transact([&] { origin.text().insert(0, base); });
        const QByteArray state = origin.encodeStateAsUpdate().value_or(QByteArray());
        EXPECT_TRUE(first.applyUpdate(state).ok());
        EXPECT_TRUE(second.applyUpdate(state).ok());
    }
    static void change(crdt::Doc &doc, const QString &to)
    {
        if (const std::optional<LocalTextEdit> edit = LocalTextEdit::between(doc.text().toString(), to))
            edit->applyTo(doc, QStringLiteral("Ann"));
    }
    void exchange()
    {
        const QByteArray fromFirst = first.encodeStateAsUpdate(second.stateVector()).value_or(QByteArray());
        const QByteArray fromSecond = second.encodeStateAsUpdate(first.stateVector()).value_or(QByteArray());
        EXPECT_TRUE(second.applyUpdate(fromFirst).ok());
        EXPECT_TRUE(first.applyUpdate(fromSecond).ok());
    }
    crdt::Doc first;
    crdt::Doc second;
};

} // namespace

// Another program suggests a word for "stone" (or comments on it) in one
// writer's copy while a review import brings the other writer's copy
// another word for it (and a comment elsewhere), and both changes reach
// the room key by key at once: the two end inside each other, whichever
// copy's keys the room orders first. Only one writer makes theirs again
// beside the other's (were both to, the room would take both rewritings):
// the one whose suggestion lost its marks while the other's stands whole;
// where neither stands whole (a comment and a suggestion, each writer's
// marks on both sides of the word), the one whose comment the join puts
// beside the suggestion. Then every copy holds the suggestions whole and
// the remark once, each key once.
TEST(LiveJoin, ConstructsForOneWordSentAtOnceAreMadeAgainSideBySideByOneWriter)
{
    const QString base = QStringLiteral("The light had gone amber. The key was under the third stone.\n");
    const QString commentOnAmber = QStringLiteral("{==amber==}{>>Claude (2024-05-06 12:00): Why?<<}");
    const struct {
        const char *name;
        QString first, second; // what each writer's copy put over "stone"
        bool secondCommentsOnAmber;
    } cases[] = {
        {"two suggestions", QStringLiteral("{~~stone~>\u8E00~~}{>>@Claude<<}"),
         QStringLiteral("{~~stone~>\u8E01~~}{>>@Claude<<}"), false},
        {"two suggestions, a comment elsewhere", QStringLiteral("{~~stone~>\u8E00~~}{>>@Claude<<}"),
         QStringLiteral("{~~stone~>\u8E01~~}{>>@Claude<<}"), true},
        {"a comment and a suggestion", QStringLiteral("{==stone==}{>>Claude (2024-05-06 12:00): Why?<<}"),
         QStringLiteral("{~~stone~>\u8E01~~}{>>@Claude<<}"), false},
        {"a suggestion and a comment", QStringLiteral("{~~stone~>\u8E01~~}{>>@Claude<<}"),
         QStringLiteral("{==stone==}{>>Claude (2024-05-06 12:00): Why?<<}"), false},
        {"a comment and a suggestion, a comment elsewhere",
         QStringLiteral("{==stone==}{>>Claude (2024-05-06 12:00): Why?<<}"),
         QStringLiteral("{~~stone~>\u8E01~~}{>>@Claude<<}"), true},
    };
    for (const auto &each : cases) {
        for (const auto &[firstID, secondID] : {std::pair<std::uint64_t, std::uint64_t>{1, 2}, {2, 1}}) {
            const std::string name =
                std::string(each.name) + (firstID < secondID ? ", first ordered first" : ", second ordered first");
            const QString firstText = QString(base).replace(QStringLiteral("stone"), each.first);
            QString secondText = QString(base).replace(QStringLiteral("stone"), each.second);
            if (each.secondCommentsOnAmber)
                secondText.replace(QStringLiteral("amber"), commentOnAmber);
            TwoCopies copies(base, firstID, secondID);
            TwoCopies::change(copies.first, firstText);
            TwoCopies::change(copies.second, secondText);
            copies.exchange();
            const QString shared = copies.first.text().toString();
            ASSERT_EQ(copies.second.text().toString(), shared) << name;

            const std::optional<QString> byFirst = constructsPutBesideAgain(base, firstText, shared);
            const std::optional<QString> bySecond = constructsPutBesideAgain(base, secondText, shared);
            EXPECT_NE(bool(byFirst), bool(bySecond)) << name << ": " << shared.toStdString();
            if (byFirst)
                TwoCopies::change(copies.first, *byFirst);
            if (bySecond)
                TwoCopies::change(copies.second, *bySecond);
            copies.exchange();
            const QString text = copies.first.text().toString();
            EXPECT_EQ(copies.second.text().toString(), text) << name;
            EXPECT_EQ(MarkupMerge::strayDelimiters(text), 0) << name << ": " << text.toStdString();
            EXPECT_TRUE(text.contains(each.first) || text.contains(each.second)) << name << ": " << text.toStdString();
            // Beside a comment, the suggestion is the one kept as written.
            for (const QString &suggestion : {each.first, each.second}) {
                if (suggestion.startsWith(u"{~~") && (each.first + each.second).contains(u"{==")) {
                    EXPECT_TRUE(text.contains(suggestion)) << name << ": " << text.toStdString();
                }
            }
            for (const QChar key : QStringLiteral("\u8E00\u8E01"))
                EXPECT_EQ(text.count(key), (each.first + each.second).count(key)) << name << ": " << text.toStdString();
            EXPECT_EQ(text.count(u"Why?"),
                      (each.first + each.second).count(u"Why?") + (each.secondCommentsOnAmber ? 1 : 0))
                << name << ": " << text.toStdString();
            EXPECT_EQ(text.count(u"@Claude"), (each.first + each.second).count(u"@Claude")) << name;
            if (each.secondCommentsOnAmber) {
                EXPECT_TRUE(text.contains(commentOnAmber)) << name << ": " << text.toStdString();
            }
        }
    }
}

// Where the room's text holds the writer's suggestion whole (alone, beside
// another's, or with keys typed into the words after it), or another
// writer took it out, nothing is made again.
TEST(LiveJoin, ASuggestionTheRoomHoldsWholeOrTookOutIsNotMadeAgain)
{
    const QString base = QStringLiteral("The key was under the third stone.\n");
    const QString mine =
        QString(base).replace(QStringLiteral("stone"), QStringLiteral("{~~stone~>\u8E01~~}{>>@Claude<<}"));
    const QString beside = QStringLiteral("{~~stone~>\u8E00~~}{>>@Claude<<}{++\u8E01++}{>>@Claude<<}");
    const QString shared[] = {
        mine,
        QString(base).replace(QStringLiteral("stone"), beside),
        QString(mine).replace(QStringLiteral("The key"), QStringLiteral("The {==key==}{>>Why?<<}\u4E00")),
        QString(base).replace(QStringLiteral("stone"), QStringLiteral("{~~stone~>\u8E00~~}{>>@Claude<<}")),
        QString(mine).replace(QStringLiteral("~~}{>>"), QStringLiteral("}{>>")),
    };
    for (const QString &text : shared)
        EXPECT_EQ(constructsPutBesideAgain(base, mine, text), std::nullopt) << text.toStdString();
}

// Another writer's Undo of their accept puts an insertion's marks back
// around its words after a comment took those words in: the room's text
// holds the insertion inside the highlight. Made again beside it, the
// comment would keep the words and the insertion hold a copy of its own:
// nothing is made again, and every word stays once.
TEST(LiveJoin, ACommentIsNotMadeAgainBesideAnInsertionPutBackAroundItsWords)
{
    const QString remark = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString inserted = QStringLiteral("{++\u8E03++}{>>@Claude<<}");
    const struct {
        const char *name;
        QString words; // what the comment holds, the inserted key among it
        QString shared; // the same with the insertion's marks back around the key
    } cases[] = {
        {"at the highlight's end", QStringLiteral("\u6E06\u8E03"), QStringLiteral("\u6E06") + inserted},
        {"in its middle", QStringLiteral("\u6E06\u8E03\u6E07"),
         QStringLiteral("\u6E06") + inserted + QStringLiteral("\u6E07")},
        {"two keys at its end", QStringLiteral("\u6E06\u8E03\u8E04"),
         QStringLiteral("\u6E06{++\u8E03\u8E04++}{>>@Claude<<}")},
    };
    for (const auto &each : cases) {
        const QString base = QStringLiteral("The ") + each.words + QStringLiteral("gone amber.\n");
        const QString mine = QStringLiteral("The {==") + each.words + QStringLiteral("==}") + remark
                             + QStringLiteral("gone amber.\n");
        const QString shared = QStringLiteral("The {==") + each.shared + QStringLiteral("==}") + remark
                               + QStringLiteral("gone amber.\n");
        const std::optional<QString> again = constructsPutBesideAgain(base, mine, shared);
        EXPECT_EQ(again, std::nullopt) << each.name << ": " << again.value_or(QString()).toStdString();
    }
}

// One writer typed over a long passage, and their Undo put it back; the
// other writer's copy never had the passage out, and the join of the two
// is made on the text with the passage out (what the first writer's copy
// last told). Keys typed inside the passage meanwhile, by one of them or
// both: the join has the passage once, with every key.
TEST(LiveJoin, APassageOneTookOutAndPutBackWithKeysOfBothInsideIsThereOnce)
{
    const QString chapter = QStringLiteral("The ferry left Orla on the quay with two suitcases.\n\n"
                                           "Nobody met her. She had expected that, and still it stung.\n\n"
                                           "By the time she reached the cottage the light had gone amber.\n");
    const QString passage = QStringLiteral("on the quay with two suitcases.\n\nNobody met her. She had expected "
                                           "that, and still it stung.\n\nBy the time she reached the ");
    const QString typedOver = QStringLiteral("\u6E29");
    const QString ownKeys = QStringLiteral("\u4E54\u4E55");
    const QString theirKeys = QStringLiteral("\u6E30\u6E31");
    const QString base = QString(chapter).replace(passage, typedOver);
    const QString typed = QString(chapter).insert(chapter.indexOf(u"met her"), ownKeys);
    const QString theirs = QString(chapter).insert(chapter.indexOf(u"She had"), theirKeys);
    const struct {
        const char *name;
        QString own;
        QString theirs;
    } cases[] = {
        {"keys of both", typed, theirs},
        {"keys of theirs alone", chapter, theirs},
        {"keys of both, a comment of theirs", typed,
         QString(theirs).replace(u"stung"_qs, u"{==stung==}{>>Claude (2024-05-06 12:00): Why?<<}"_qs)},
    };
    for (const auto &c : cases) {
        const QString &own = c.own;
        const QString path = QStringLiteral("Draft/chapter.md");
        const Joined joins[] = {
            {"carried-on join", joinCarriedOn(base, std::nullopt, own, c.theirs, path)},
            {"carried-on join the other way", joinCarriedOn(base, std::nullopt, c.theirs, own, path)},
        };
        for (const Joined &join : joins)
            EXPECT_EQ(QString(join.text).remove(ownKeys), c.theirs)
                << c.name << ", " << join.name << ": " << join.text.toStdString();
    }
}
