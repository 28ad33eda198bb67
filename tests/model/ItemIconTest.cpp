/*
 * Checks which symbol, badge and label an item's icon gets from its title, file name, section type
 * and flags. Each item is wrapped in an ItemIcon together with a flag for the draft folder, and
 * its body is read. Several pairs differ in one property, which shows which rule takes precedence.
 */
#include "VeltoCore/model/ItemIcon.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

BinderItem doc(const char *title, std::optional<QString> file, const char *type = "", bool unnumbered = false)
{
    BinderItem item;
    item.title = QString::fromUtf8(title);
    item.fileName = std::move(file);
    item.sectionType = QString::fromUtf8(type);
    item.unnumberedHeading = unnumbered;
    return item;
}

QString symbolOf(const BinderItem &item, bool draft = false)
{
    return ItemIcon{item, draft}.body().symbol;
}

} // namespace

TEST(ItemIcon, SymbolsAndBadges)
{
    // An unnumbered heading turns the script's own symbol into a plain document with a badge;
    // without the flag the symbol is function.
    const ItemIcon::Appearance lua = ItemIcon{doc("x", u"run.lua"_qs, "", true), false}.body();
    EXPECT_EQ(lua.symbol, u"doc.text");
    ASSERT_TRUE(lua.badge);
    EXPECT_EQ(lua.badge->corner, ItemIcon::BadgeCorner::BottomLeading);
    EXPECT_EQ(lua.badge->offset, QPointF(-1.5, 1.0));
    EXPECT_EQ(symbolOf(doc("x", u"run.lua"_qs)), u"function");

    EXPECT_EQ(symbolOf(doc("x", u"a.md"_qs, "Container", true)), u"doc.text");
    EXPECT_EQ(symbolOf(doc("x", u"a.md"_qs, "Container")), u"shippingbox");

    const ItemIcon::Appearance heading = ItemIcon{doc("x", u"a.md"_qs, "Heading", true), false}.body();
    EXPECT_EQ(heading.symbol, u"number");
    EXPECT_EQ(heading.badge->corner, ItemIcon::BadgeCorner::TopLeading);

    BinderItem journal = doc("Journal", std::nullopt);
    journal.isFolder = true;
    EXPECT_EQ(symbolOf(journal), u"folder");
    // The title alone is not enough: a folder named Journal gets the book only once it is left out
    // of the compile.
    journal.includeInCompile = false;
    EXPECT_EQ(symbolOf(journal), u"book.closed");
    const ItemIcon::Appearance draft = ItemIcon{journal, true}.body();
    EXPECT_TRUE(draft.draftMark);
    EXPECT_EQ(draft.accessibilityLabel, u"Draft folder");

    BinderItem resource = doc("r", std::nullopt);
    resource.isResource = true;
    EXPECT_EQ(symbolOf(resource), u"paperclip");
    // The extension is matched whatever its letter case.
    resource.fileName = u"Figure.PNG"_qs;
    EXPECT_EQ(symbolOf(resource), u"photo");

    EXPECT_EQ(symbolOf(doc("Metadata", u"x.typ"_qs)), u"info.circle");
    EXPECT_EQ(symbolOf(doc("Metadata", u"x.bib"_qs)), u"text.book.closed");

    // Having children decides the symbol here, and the unnumbered flag then adds no badge.
    BinderItem withChildren = doc("p", u"p.md"_qs, "", true);
    withChildren.children.append(doc("c", u"c.md"_qs));
    EXPECT_EQ(symbolOf(withChildren), u"rectangle.stack.badge.minus");
    EXPECT_FALSE((ItemIcon{withChildren, false}.body().badge));
}
