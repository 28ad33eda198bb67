#include "VeltoCore/live/crdt/Doc.h"

#include <gtest/gtest.h>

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
