#include "VeltoCore/live/crdt/Doc.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <random>

using namespace velto;
using crdt::Attributes;

namespace {

Attributes author(const QString &name)
{
    return {{QStringLiteral("author"), QJsonValue(name)}};
}

} // namespace

TEST(CrdtDoc, EncodesAnInsertAsYjsDoes)
{
    crdt::Doc doc(1);
    auto text = doc.text();
    ASSERT_TRUE(text.insert(0, u"Hi", author(u"A"_qs)));
    EXPECT_EQ(text.toString(), u"Hi");
    EXPECT_EQ(doc.stateVector().toHex(), "010104");
    EXPECT_EQ(doc.encodeStateAsUpdate()->toHex(),
              "01030100060107636f6e74656e7406617574686f720322412284010002486986010206617574686f72046e756c6c00");
}

// Long editing sessions reach what short ones never do: blocks of the
// position index splitting and emptying, positions found from far away,
// runs merged and deleted again. The text must follow a plain string.
TEST(CrdtDoc, LongEditingFollowsAPlainString)
{
    std::mt19937 random(99);
    crdt::Doc doc(5);
    auto text = doc.text();
    QString model;
    std::uint64_t cursor = 0;
    const Attributes authors[] = {author(u"A"_qs), author(u"B"_qs)};
    for (int i = 0; i < 20000; ++i) {
        const int roll = int(random() % 100);
        if (roll < 4)
            cursor = random() % (std::uint64_t(model.size()) + 1);
        if (roll < 12 && cursor > 0) {
            const std::uint64_t span = std::min<std::uint64_t>(cursor, 1 + random() % 4);
            ASSERT_TRUE(text.remove(cursor - span, span));
            model.remove(qsizetype(cursor - span), qsizetype(span));
            cursor -= span;
        } else {
            const QString piece = roll % 7 == 0 ? u"word "_qs : QString(QChar(u'a' + roll % 26));
            ASSERT_TRUE(text.insert(cursor, piece, authors[(i / 500) % 2]));
            model.insert(qsizetype(cursor), piece);
            cursor += std::uint64_t(piece.size());
        }
        if (i % 2000 == 0) {
            ASSERT_EQ(text.toString(), model) << "after " << i;
        }
    }
    EXPECT_EQ(text.toString(), model);
    EXPECT_EQ(text.length(), std::uint64_t(model.size()));
    EXPECT_FALSE(text.insert(std::uint64_t(model.size()) + 1, u"x"));
    EXPECT_FALSE(text.remove(std::uint64_t(model.size()), 1));
    // The authors' runs add up to the text.
    QString joined;
    for (const crdt::DeltaOp &op : text.delta())
        joined += op.insert;
    EXPECT_EQ(joined, model);

    crdt::Doc loaded(6);
    ASSERT_TRUE(loaded.applyUpdate(*doc.encodeStateAsUpdate()).ok());
    EXPECT_EQ(loaded.text().toString(), model);
    EXPECT_EQ(loaded.text().delta(), text.delta());
    EXPECT_EQ(*loaded.encodeStateAsUpdate(), *doc.encodeStateAsUpdate());
}

namespace {

QString applied(QString text, const std::vector<crdt::TextEdit> &edits)
{
    for (const crdt::TextEdit &edit : edits) {
        EXPECT_LE(edit.position + edit.removed, std::uint64_t(text.size()));
        text.replace(qsizetype(edit.position), qsizetype(edit.removed), edit.inserted);
    }
    return text;
}

} // namespace

// What a text reports of each transaction turns its text before into its
// text after, for local edits and for others' updates of any shape
// (several writers' edits crossing, deletions of what another inserted,
// replacements), and says where: an insertion next to a repeated letter
// is placed where the document placed it.
TEST(CrdtDoc, EditsOfEachTransactionTurnTheOldTextIntoTheNew)
{
    std::mt19937 random(7);
    std::vector<std::unique_ptr<crdt::Doc>> docs;
    std::vector<QString> seen(3);
    std::vector<int> unknown(3, 0);
    for (std::uint64_t i = 0; i < 3; ++i)
        docs.push_back(std::make_unique<crdt::Doc>(100 + i));
    for (std::size_t i = 0; i < 3; ++i) {
        docs[i]->text().setEditObserver([&, i](const crdt::TextEdits &edits, bool) {
            const QString now = docs[i]->text().toString();
            if (!edits)
                ++unknown[i];
            else
                EXPECT_EQ(applied(seen[i], *edits), now);
            seen[i] = now;
        });
    }
    const QString letters = QStringLiteral("aab00 😀x");
    for (int round = 0; round < 300; ++round) {
        for (std::size_t i = 0; i < 3; ++i) {
            crdt::Text text = docs[i]->text();
            const int edits = 1 + int(random() % 3);
            docs[i]->transact([&] {
                for (int e = 0; e < edits; ++e) {
                    const std::uint64_t size = text.length();
                    const std::uint64_t at = size ? random() % (size + 1) : 0;
                    if (size > 0 && random() % 3 == 0)
                        text.remove(std::min(at, size - 1), 1 + random() % std::min<std::uint64_t>(3, size - std::min(at, size - 1)));
                    else
                        text.insert(at, QStringView(letters).mid(qsizetype(random() % 5), 1 + qsizetype(random() % 3)));
                }
            });
        }
        // Exchange in a shuffled order, now and then only part of it.
        for (std::size_t from = 0; from < 3; ++from) {
            for (std::size_t to = 0; to < 3; ++to) {
                if (from != to && random() % 4 != 0) {
                    ASSERT_TRUE(docs[to]->applyUpdate(*docs[from]->encodeStateAsUpdate(docs[to]->stateVector())).ok());
                }
            }
        }
    }
    for (std::size_t from = 0; from < 3; ++from) {
        for (std::size_t to = 0; to < 3; ++to) {
            if (from != to) {
                ASSERT_TRUE(docs[to]->applyUpdate(*docs[from]->encodeStateAsUpdate(docs[to]->stateVector())).ok());
            }
        }
    }
    EXPECT_EQ(docs[0]->text().toString(), docs[1]->text().toString());
    EXPECT_EQ(docs[0]->text().toString(), docs[2]->text().toString());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(seen[i], docs[i]->text().toString());
    // Mostly known: only a surrogate pair cut by another's edit, or a large
    // catch-up, is not.
    EXPECT_LT(unknown[0] + unknown[1] + unknown[2], 300);

    // At a repeated letter the edit is where the document put it: after the
    // writer's own "0", before the other's.
    crdt::Doc mine(1);
    crdt::Doc theirs(2);
    mine.text().insert(0, u"x0");
    ASSERT_TRUE(theirs.applyUpdate(*mine.encodeStateAsUpdate()).ok());
    theirs.text().insert(2, u"0");
    std::vector<crdt::TextEdit> reported;
    mine.text().setEditObserver([&](const crdt::TextEdits &edits, bool local) {
        ASSERT_TRUE(edits);
        EXPECT_FALSE(local);
        reported = *edits;
    });
    ASSERT_TRUE(mine.applyUpdate(*theirs.encodeStateAsUpdate(mine.stateVector())).ok());
    EXPECT_EQ(reported, (std::vector<crdt::TextEdit>{{2, 0, u"0"_qs, {}}}));
}

// Another writer types over a stretch and puts it back with Undo, or takes
// it out and puts it back. Heard in one update, the put-back text is told
// as lying beside keys that update typed and took out again where it was a
// typing-over, wherever the keys went among the deleted text; heard apart,
// or a plain removal, it is not.
TEST(CrdtDoc, EditsTellTextPutInBesideKeysTheSameUpdateTypedAndTookOut)
{
    const QString whole = u"on the quay with two suitcases and a box"_qs;
    const QString stretch = u"two suitcases"_qs;
    const qsizetype at = whole.indexOf(stretch);
    for (const bool typedOver : {true, false})
        for (const bool atOnce : {true, false})
            for (const crdt::Placement placement :
                 {crdt::Placement::pastDeletedText, crdt::Placement::beforeDeletedText}) {
                SCOPED_TRACE(std::string(typedOver ? "typed over" : "taken out") + (atOnce ? ", at once" : ", apart")
                             + (placement == crdt::Placement::pastDeletedText ? ", past" : ", before"));
                crdt::Doc mine(1);
                crdt::Doc theirs(2);
                mine.text().insert(0, whole);
                ASSERT_TRUE(theirs.applyUpdate(*mine.encodeStateAsUpdate()).ok());
                std::vector<QByteArray> updates;
                const auto change = [&](const std::function<void()> &body) {
                    const QByteArray before = theirs.stateVector();
                    theirs.transact(body);
                    updates.push_back(*theirs.encodeStateAsUpdate(before));
                };
                const QByteArray unheard = theirs.stateVector();
                crdt::Text text = theirs.text();
                change([&] {
                    text.remove(std::uint64_t(at), std::uint64_t(stretch.size()));
                    if (typedOver)
                        text.insert(std::uint64_t(at), u"K", std::nullopt, placement);
                });
                if (typedOver)
                    change([&] { text.insert(std::uint64_t(at) + 1, u"L", std::nullopt, placement); });
                change([&] {
                    if (typedOver)
                        text.remove(std::uint64_t(at), 2);
                    text.insert(std::uint64_t(at), stretch, std::nullopt, placement);
                });
                if (atOnce)
                    updates = {*theirs.encodeStateAsUpdate(unheard)};
                bool besideUnseen = false;
                mine.text().setEditObserver([&](const crdt::TextEdits &edits, bool) {
                    ASSERT_TRUE(edits);
                    for (const crdt::TextEdit &edit : *edits)
                        besideUnseen = besideUnseen || edit.besideUnseenText;
                });
                for (const QByteArray &update : updates)
                    ASSERT_TRUE(mine.applyUpdate(update).ok());
                EXPECT_EQ(mine.text().toString(), whole);
                EXPECT_EQ(besideUnseen, typedOver && atOnce);
            }
}

// The id a joining writer takes: above every other writer's the document
// holds, never beyond what a Yjs peer can read (an update carrying such an
// id would be refused, and the writer's keys with it).
TEST(CrdtDoc, TakesAnIDAboveTheOthersThatEveryPeerReads)
{
    constexpr std::uint64_t largest = (std::uint64_t(1) << 53) - 1;
    const struct {
        std::uint64_t other;
        std::uint64_t own;
        bool takesNew;
    } cases[] = {
        {5, 3, true},
        {0xFFFFFFFFu, 7, true},
        {5, 9, false},          // already above
        {largest - 3, 1, false}, // nothing readable is left above
        // Ids that high are no writer's, only the opening marks' of a
        // join (Doc::transactAboveOthers): a joining writer stays below.
        {(std::uint64_t(1) << 52) + 5, 3, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.other);
        crdt::Doc other(c.other);
        other.text().insert(0, u"abc");
        crdt::Doc own(c.own);
        ASSERT_TRUE(own.applyUpdate(*other.encodeStateAsUpdate()).ok());
        own.takeClientIDAboveOthers();
        if (c.takesNew) {
            EXPECT_GT(own.clientID(), c.other);
            EXPECT_LE(own.clientID(), c.other + (std::uint64_t(1) << 24));
        } else {
            EXPECT_EQ(own.clientID(), c.own);
        }
        const QByteArray vector = other.stateVector();
        own.text().insert(3, u"d");
        ASSERT_TRUE(other.applyUpdate(*own.encodeStateAsUpdate(vector)).ok());
        EXPECT_EQ(other.text().toString(), u"abcd");
    }
}

// Another writer's removal tells what it took out, in the text's order, also
// where it took out several items at one place, some of them already taken
// out here: the keys this writer typed between theirs, and their own.
TEST(CrdtDoc, ARemoteRemovalTellsWhatItTookOutInTheTextsOrder)
{
    crdt::Doc ann(3);
    crdt::Doc bo(7);
    ASSERT_TRUE(ann.text().insert(0, u"abgh"));
    ASSERT_TRUE(bo.applyUpdate(*ann.encodeStateAsUpdate()).ok());
    ASSERT_TRUE(bo.text().insert(2, u"cdef"));
    ASSERT_TRUE(ann.applyUpdate(*bo.encodeStateAsUpdate()).ok());
    ASSERT_TRUE(ann.text().insert(4, u"X")); // "abcdXefgh": Ann's X amid Bo's keys
    ASSERT_TRUE(bo.applyUpdate(*ann.encodeStateAsUpdate()).ok());
    QList<QByteArray> boUpdates;
    bo.setUpdateObserver([&](const QByteArray &update) { boUpdates.append(update); });
    ASSERT_TRUE(ann.text().remove(3, 2)); // "dX", before hearing of Bo's
    ASSERT_TRUE(bo.text().remove(1, 7)); // "bcdXefg"
    ASSERT_EQ(boUpdates.size(), 1);

    std::vector<crdt::TextEdit> reported;
    ann.text().setEditObserver([&](const crdt::TextEdits &edits, bool) {
        ASSERT_TRUE(edits);
        reported = *edits;
    });
    ASSERT_TRUE(ann.applyUpdate(boUpdates.front()).ok());
    EXPECT_EQ(ann.text().toString(), u"ah");
    EXPECT_EQ(reported, (std::vector<crdt::TextEdit>{{1, 5, {}, u"bcefg"_qs}}));
}

// A writer types on after their own keys once another writer's deletion
// of the text right after them has arrived, while that writer, knowing
// none of the keys, types where the deleted text stood. The keys typed on
// follow the first ones in every copy and the other writer's key stands
// beside the run, never inside it, whichever id is the lower.
TEST(CrdtDoc, KeysTypedOnOnceADeletionBesideThemArrivedStayTogether)
{
    const struct {
        std::uint64_t typist, other;
        const char16_t *expected;
    } cases[] = {
        {1, 2, u"The endabcX\n"},
        {2, 1, u"The endXabc\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typist);
        crdt::Doc seed(100);
        seed.text().insert(0, u"The end.\n");
        crdt::Doc typist(c.typist);
        crdt::Doc other(c.other);
        ASSERT_TRUE(typist.applyUpdate(*seed.encodeStateAsUpdate()).ok());
        ASSERT_TRUE(other.applyUpdate(*seed.encodeStateAsUpdate()).ok());
        // Without attributes: no marks stand between a key and the text
        // after it.
        const auto key = [](crdt::Doc &document, std::uint64_t at, QStringView letter) {
            document.text().insert(at, letter, std::nullopt, crdt::Placement::beforeDeletedText);
        };
        other.text().remove(7, 1); // the full stop
        key(typist, 7, u"a");
        key(typist, 8, u"b");
        ASSERT_TRUE(typist.applyUpdate(*other.encodeStateAsUpdate(typist.stateVector())).ok());
        key(typist, 9, u"c");
        key(other, 7, u"X");
        const QByteArray typistKnew = typist.stateVector();
        ASSERT_TRUE(typist.applyUpdate(*other.encodeStateAsUpdate(typistKnew)).ok());
        ASSERT_TRUE(other.applyUpdate(*typist.encodeStateAsUpdate(other.stateVector())).ok());
        EXPECT_EQ(typist.text().toString(), QString::fromUtf16(c.expected));
        EXPECT_EQ(other.text().toString(), QString::fromUtf16(c.expected));
    }
}
