/*
 * Copies items of a small binder with CopyItems::copyItem and checks both the tree and the files
 * on disk. The fixture writes the source files, builds items that refer to them and opens them as
 * three top-level folders. Each test passes a source with an optional target folder and an
 * optional sibling, then reads the copy back through the returned id. That id also predicts the
 * new file name, since its first digits are used when a plain name will not do.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/commands/CopyItems.h"
#include "tests/QStringPrinting.h"

using namespace velto;
using namespace velto::testing;

namespace {

class CopyItemsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/Part/Scene-1111.md"), "scene text");
        writeFile(QStringLiteral("Templates/Letter.md"), "Dear {{name}}");
        // The first byte is not valid UTF-8 on its own, so a copy that passed through text would
        // not come out the same.
        writeFile(QStringLiteral("Research/photo.png"), QByteArray("\x89PNG\r\n", 6));
        scene = document(QStringLiteral("Scene"), QStringLiteral("Draft/Part/Scene-1111.md"));
        // Set so that the test of a single copy can see these values dropped; on a scene without
        // them its checks would prove nothing.
        scene.boardX = 10;
        scene.originIndex = 3;
        part = folder(QStringLiteral("Part"), {scene, document(QStringLiteral("Other"), QStringLiteral("Draft/Part/Other.md"))});
        letter = document(QStringLiteral("Letter"), QStringLiteral("Templates/Letter.md"));
        templates = folder(QStringLiteral("Templates"), {letter});
        photo = document(QStringLiteral("photo"), QStringLiteral("Research/photo.png"));
        photo.isResource = true;
        research = folder(QStringLiteral("Research"), {photo});
        open({part, research, templates});
        // Installed after open(), so the count covers only what is asked for from here on.
        model->services().writeManifest = [this] { ++manifestWrites; };
    }

    BinderItem copyOf(const QUuid &id) { return *model->itemWithID(id); }

    BinderItem scene, part, letter, templates, photo, research;
    int manifestWrites = 0;
};

} // namespace

TEST_F(CopyItemsTest, DocumentCopyGetsANewFileNextToTheSource)
{
    const auto id = CopyItems::copyItem(*model, scene.id, std::nullopt, scene.id);
    ASSERT_TRUE(id.has_value());
    const BinderItem copy = copyOf(*id);
    EXPECT_NE(copy.id, scene.id);
    EXPECT_EQ(copy.title, QStringLiteral("Scene"));
    EXPECT_FALSE(copy.onBoard);
    EXPECT_FALSE(copy.boardX.has_value());
    EXPECT_FALSE(copy.originIndex.has_value());
    // The suffix is the first four hex digits of the new id: an id starting with 3f2a gives
    // Scene-3f2a.md. It replaces the source's 1111 and is not added behind it.
    const QString fragment = id->toString(QUuid::WithoutBraces).left(4).toLower();
    EXPECT_EQ(copy.fileName, std::optional<QString>(QStringLiteral("Draft/Part/Scene-") + fragment + QStringLiteral(".md")));
    EXPECT_EQ(readFile(*copy.fileName), QByteArray("scene text"));
    EXPECT_EQ(model->root().children.first().children.at(1).id, *id); // right after the sibling
    EXPECT_EQ(model->editorSelection(), IdSet{*id});
    EXPECT_EQ(manifestWrites, 1);
}

TEST_F(CopyItemsTest, FolderCopiesEveryDescendantAndExpandsTheTarget)
{
    const auto id = CopyItems::copyItem(*model, part.id, research.id, std::nullopt);
    ASSERT_TRUE(id.has_value());
    const BinderItem copy = copyOf(*id);
    EXPECT_FALSE(copy.fileName.has_value());
    ASSERT_EQ(copy.children.size(), 2);
    EXPECT_NE(copy.children[0].id, scene.id);
    EXPECT_NE(copy.children[0].fileName, scene.fileName);
    EXPECT_EQ(readFile(*copy.children[0].fileName), QByteArray("scene text"));
    // With a target folder and no sibling the copy goes to the end of that folder, here behind the
    // photo.
    EXPECT_EQ(model->itemWithID(research.id)->children.last().id, *id);
    EXPECT_TRUE(model->expandedFolders().contains(research.id));
}

TEST_F(CopyItemsTest, TemplatesAndResourcesKeepPlainNamesUnlessTaken)
{
    const auto letterCopy = CopyItems::copyItem(*model, letter.id, std::nullopt, std::nullopt);
    ASSERT_TRUE(letterCopy.has_value());
    const QString fragment = letterCopy->toString(QUuid::WithoutBraces).left(4).toLower();
    // "Letter.md" is taken by the source, so the fragment is added.
    EXPECT_EQ(copyOf(*letterCopy).fileName, std::optional<QString>(QStringLiteral("Templates/Letter-") + fragment + QStringLiteral(".md")));
    EXPECT_EQ(model->root().children.last().id, *letterCopy); // end of the binder

    // With the source's file gone the plain name is free again, so the second copy takes Letter.md
    // without a fragment.
    QFile::remove(projectFolder + QStringLiteral("/Templates/Letter.md"));
    const auto second = CopyItems::copyItem(*model, letter.id, std::nullopt, std::nullopt);
    EXPECT_EQ(copyOf(*second).fileName, std::optional<QString>(QStringLiteral("Templates/Letter.md")));

    const auto photoCopy = CopyItems::copyItem(*model, photo.id, research.id, std::nullopt);
    const BinderItem copied = copyOf(*photoCopy);
    const QString photoFragment = photoCopy->toString(QUuid::WithoutBraces).left(4).toLower();
    EXPECT_EQ(copied.fileName, std::optional<QString>(QStringLiteral("Research/photo-") + photoFragment + QStringLiteral(".png")));
    EXPECT_EQ(readFile(*copied.fileName), QByteArray("\x89PNG\r\n", 6));
    EXPECT_TRUE(copied.isResource);

    // An id that no item has gives an empty result.
    EXPECT_FALSE(CopyItems::copyItem(*model, QUuid::createUuid(), std::nullopt, std::nullopt).has_value());
}
