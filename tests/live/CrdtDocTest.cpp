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
