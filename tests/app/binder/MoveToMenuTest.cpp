// The containers a "Move To" menu offers, level by level: folders except
// the Trash, the Bibliography and resource folders, documents that hold
// items, never the moving item nor anything inside it.
#include "BinderTestSupport.h"

#include "app/binder/MoveToMenu.h"

#include <QMenu>

using namespace velto;
using namespace velto::testing;

namespace {

class MoveToMenuTest : public BinderFixture {
protected:
    QStringList labels(const QList<MoveToMenu::Entry> &entries) const
    {
        QStringList list;
        for (const MoveToMenu::Entry &entry : entries)
            list.append(entry.label + (entry.submenu ? QStringLiteral("▸") : QString()));
        return list;
    }
    QList<MoveToMenu::Entry> level(const QString &parent, const QString &moving) const
    {
        const QList<BinderItem> items = parent.isEmpty() ? model->root().children : item(parent).children;
        return MoveToMenu::entries(items, id(moving));
    }
};

} // namespace

TEST_F(MoveToMenuTest, OffersFoldersAndDocumentsThatHoldItemsButNeverTheMovingOne)
{
    BinderItem resource = folder(QStringLiteral("Scans"));
    resource.isResource = true;
    BinderItem untitled = folder(QString(), {document(QStringLiteral("Inside"))});
    open({folder(QStringLiteral("Draft"),
                 {document(QStringLiteral("Lone")), document(QStringLiteral("Parent"), std::nullopt, {document(QStringLiteral("Kid"))}),
                  folder(QStringLiteral("Part"), {document(QStringLiteral("Moving"))}), untitled}),
          standardFolder(QStringLiteral("Research"), {resource}), standardFolder(QStringLiteral("Bibliography")),
          folder(QStringLiteral("trash")), standardFolder(QStringLiteral("Trash"), {folder(QStringLiteral("Old"))})});

    const struct {
        QString parent;
        QString moving;
        QStringList expected;
    } cases[] = {
        // The top level: Trash and Bibliography are left out (with what they
        // hold); "trash" differs in case and stays. Draft opens as a submenu.
        {QString(), QStringLiteral("Moving"), {QStringLiteral("Draft▸"), QStringLiteral("Research"), QStringLiteral("trash")}},
        // A childless document never; a document with items is a plain entry
        // when none of them qualifies; a folder whose only qualifying child
        // would be the moving item is plain; an empty title reads Untitled.
        {QStringLiteral("Draft"), QStringLiteral("Moving"),
         {QStringLiteral("Parent"), QStringLiteral("Part"), QStringLiteral("Untitled")}},
        // The moving item is never offered, nor anything inside it.
        {QStringLiteral("Draft"), QStringLiteral("Part"), {QStringLiteral("Parent"), QStringLiteral("Untitled")}},
        {QString(), QStringLiteral("Draft"), {QStringLiteral("Research"), QStringLiteral("trash")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(labels(level(c.parent, c.moving)), c.expected) << c.parent.toStdString() << " / " << c.moving.toStdString();
    EXPECT_TRUE(MoveToMenu::entries({}, QUuid()).isEmpty());
}

TEST_F(MoveToMenuTest, ASubmenuMovesHereOrDeeperAndFillsAsItOpens)
{
    openStandard();
    QMenu menu;
    QList<QUuid> chosen;
    MoveToMenu::fill(menu, model->root().children, id(QStringLiteral("One")),
                     [&chosen](const QUuid &container) { chosen.append(container); });
    QMenu *draft = nullptr;
    for (QAction *action : menu.actions()) {
        if (action->menu() && action->text() == u"Draft")
            draft = action->menu();
    }
    ASSERT_NE(draft, nullptr);
    emit draft->aboutToShow();
    QStringList texts;
    for (QAction *action : draft->actions())
        texts.append(action->isSeparator() ? QStringLiteral("—") : action->text());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Move Here"), QStringLiteral("—"), QStringLiteral("Part")}));
    draft->actions().first()->trigger();
    draft->actions().last()->trigger();
    EXPECT_EQ(chosen, (QList<QUuid>{id(QStringLiteral("Draft")), id(QStringLiteral("Part"))}));
}
