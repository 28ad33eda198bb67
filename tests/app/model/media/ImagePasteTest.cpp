#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/media/ImagePaste.h"
#include "app/model/media/ResearchImages.h"

#include <QUrl>

using namespace velto;
using namespace velto::testing;

namespace {

class ImagePasteTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        doc = document(QStringLiteral("Doc"), QStringLiteral("doc.md"));
        open({doc});
        store = [this](const QByteArray &data, const std::optional<QString> &title) -> std::optional<QString> {
            stored.append({data, title});
            if (data == "unstorable")
                return std::nullopt;
            return QStringLiteral("Research/Figures/img-%1.png").arg(stored.size());
        };
        insert = [this](const QString &text, const QString &docID) { inserted.append({text, docID}); };
    }
    QVariantMap payload() const { return {{QStringLiteral("docID"), doc.id.toString(QUuid::WithoutBraces)}}; }
    QString docText() const { return doc.id.toString(QUuid::WithoutBraces).toUpper(); }

    BinderItem doc;
    ImagePaste::ImageStore store;
    ImagePaste::InsertText insert;
    QList<std::pair<QByteArray, std::optional<QString>>> stored;
    QList<std::pair<QString, QString>> inserted;
};

TEST_F(ImagePasteTest, DroppedFilesBecomeLinksInOrderAndUnreadableOnesAreLeftOut)
{
    writeFile(QStringLiteral("../drop/a.png"), "A");
    writeFile(QStringLiteral("../drop/b.jpg"), "B");
    const QString drop = QFileInfo(projectFolder + QStringLiteral("/../drop")).canonicalFilePath();
    QVariantMap map = payload();
    map.insert(QStringLiteral("urls"),
               QVariant::fromValue(QList<QUrl>{QUrl::fromLocalFile(drop + QStringLiteral("/a.png")),
                                               QUrl::fromLocalFile(drop + QStringLiteral("/missing.png")),
                                               QUrl::fromLocalFile(drop + QStringLiteral("/b.jpg"))}));
    map.insert(QStringLiteral("data"), QByteArray("ignored"));
    ImagePaste::handlePasteImage(*model, map, store, insert);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0].first,
              QStringLiteral("![a](Research/Figures/img-1.png)\n\n![b](Research/Figures/img-2.png)"));
    EXPECT_EQ(inserted[0].second, docText());
    EXPECT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].second, QStringLiteral("a"));

    // Nothing readable: nothing inserted, and "data" is not looked at.
    map.insert(QStringLiteral("urls"), QVariant::fromValue(QList<QUrl>{QUrl::fromLocalFile(drop + "/none.png")}));
    ImagePaste::handlePasteImage(*model, map, store, insert);
    EXPECT_EQ(inserted.size(), 1);
}

TEST_F(ImagePasteTest, PastedDataNeedsAProjectFolderAndAKnownDocument)
{
    QVariantMap map = payload();
    map.insert(QStringLiteral("data"), QByteArray("PNG"));
    ImagePaste::handlePasteImage(*model, map, store, insert);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0].first, QStringLiteral("![](Research/Figures/img-1.png)"));

    ImagePaste::handlePasteImage(*model, QStringLiteral("not a map"), store, insert);
    QVariantMap unknown = map;
    unknown.insert(QStringLiteral("docID"), QUuid::createUuid().toString());
    ImagePaste::handlePasteImage(*model, unknown, store, insert);
    EXPECT_EQ(inserted.size(), 1);

    model->adoptProject(QString(), {doc});
    ImagePaste::handlePasteImage(*model, map, store, insert);
    EXPECT_EQ(inserted.size(), 1);
}

TEST_F(ImagePasteTest, RichTextStoresOnlyReferencedImages)
{
    QVariantMap map = payload();
    map.insert(QStringLiteral("markdown"), QStringLiteral("Text ![x](velto-paste-image-1) end"));
    map.insert(QStringLiteral("images"), QVariantList{QByteArray("zero"), QByteArray("one")});
    ImagePaste::handlePasteRichText(*model, map, store, insert);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].first, QByteArray("one"));
    EXPECT_EQ(inserted.value(0).first, QStringLiteral("Text ![x](Research/Figures/img-1.png) end"));

    // Image 1 does not take the place of image 10.
    stored.clear();
    QVariantList eleven;
    for (int i = 0; i < 11; ++i)
        eleven.append(QByteArray::number(i));
    map.insert(QStringLiteral("images"), eleven);
    map.insert(QStringLiteral("markdown"), QStringLiteral("![](velto-paste-image-10)"));
    ImagePaste::handlePasteRichText(*model, map, store, insert);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].first, QByteArray("10"));

    const QVariantMap plain{{QStringLiteral("docID"), doc.id.toString()}, {QStringLiteral("markdown"), QStringLiteral("plain *text*")}};
    ImagePaste::handlePasteRichText(*model, plain, store, insert);
    EXPECT_EQ(inserted.last().first, QStringLiteral("plain *text*"));
}

TEST_F(ImagePasteTest, RichTextWithoutAProjectLosesItsImageLinksOnly)
{
    model->adoptProject(QString(), {doc});
    QVariantMap map = payload();
    map.insert(QStringLiteral("markdown"),
               QStringLiteral("A ![alt text](velto-paste-image-0) B velto-paste-image-0 C ![](velto-paste-image-1)"));
    map.insert(QStringLiteral("images"), QVariantList{QByteArray("zero"), QByteArray("one")});
    ImagePaste::handlePasteRichText(*model, map, store, insert);
    EXPECT_TRUE(stored.isEmpty());
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0].first, QStringLiteral("A  B  C "));
}

TEST_F(ImagePasteTest, StoredImagesNeverReplaceFilesAndJoinTheResearchFolder)
{
    model->services().writeManifest = [] {};
    writeFile(QStringLiteral("Research/Figures/pasted-image-1.png"), "OLD");
    const std::optional<QString> path = ResearchImages::pasteImageIntoResearch(*model, "\x89PNG", std::nullopt);
    EXPECT_EQ(path, QStringLiteral("Research/Figures/pasted-image-2.png"));
    EXPECT_EQ(readFile(QStringLiteral("Research/Figures/pasted-image-1.png")), QByteArray("OLD"));
    EXPECT_EQ(readFile(QStringLiteral("Research/Figures/pasted-image-2.png")), QByteArray("\x89PNG"));

    const std::optional<QString> jpeg = ResearchImages::pasteImageIntoResearch(*model, "\xFF\xD8\xFF\xE0", QStringLiteral("Cover"));
    EXPECT_EQ(jpeg, QStringLiteral("Research/Figures/pasted-image-1.jpg"));
    bool found = false;
    for (const auto &[item, depth] : model->root().flattened(0)) {
        if (item.title == QLatin1String("Cover")) {
            found = true;
            EXPECT_TRUE(item.isResource);
            EXPECT_EQ(item.fileName, QStringLiteral("Research/Figures/pasted-image-1.jpg"));
        }
    }
    EXPECT_TRUE(found);
    // The same picture again refers to the file Research holds.
    const qsizetype items = model->root().flattened(0).size();
    EXPECT_EQ(ResearchImages::pasteImageIntoResearch(*model, "\xFF\xD8\xFF\xE0", std::nullopt),
              QStringLiteral("Research/Figures/pasted-image-1.jpg"));
    EXPECT_EQ(model->root().flattened(0).size(), items);
    EXPECT_EQ(ResearchImages::extensionForImageData("%PDF-1.4"), QStringLiteral("pdf"));
    EXPECT_EQ(ResearchImages::extensionForImageData("<?xml version=\"1.0\"?><svg/>"), QStringLiteral("svg"));
}

} // namespace
