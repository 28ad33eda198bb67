// A document whose file waits for a cloud download: the editor is covered
// until the file arrives, and the open placeholder then shows the arrived
// text and takes edits.

#include "tests/app/support/DocumentTestSupport.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/StoreDocuments.h"
#include "app/model/storage/DocumentStore.h"
#include "app/panels/download/DownloadOverlay.h"
#include "app/window/content/EditorPaneRow.h"

#include <QLabel>
#include <QTest>

namespace velto::testing {
namespace {

// Plays a cloud download from start to finish against a fake probe. The fixture installs a
// DocumentStore built on its own runtime and probe, so a test can mark a path as downloading, show
// the document and then fire the recorded wait by hand to play the arrival. The layout test puts
// the overlay on a plain widget instead and switches it with setWaiting.
class DownloadOverlayTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        waiting = document(QStringLiteral("Waiting"), QStringLiteral("cloud.md"));
        open({waiting});
        // The environment holds raw pointers to fixture members, so runtime and cloud must outlive
        // the store. They are declared before it, and TearDown resets it earlier still.
        BinderTextDocument::Environment env;
        env.runtime = &runtime;
        env.cloud = &cloud;
        store = std::make_unique<DocumentStore>(env);
        store->setProjectFolder(projectFolder);
        StoreDocuments::install(*model, *store);
    }

    void TearDown() override
    {
        // The model gets other documents first, so it no longer works through the store when the
        // next line destroys it.
        model->setDocuments(std::make_shared<FileDocuments>());
        store.reset();
        ProjectFixture::TearDown();
    }

    BinderItem waiting;
    ManualStorageRuntime runtime;
    FakeCloudProbe cloud;
    std::unique_ptr<DocumentStore> store;
};

TEST_F(DownloadOverlayTest, TheEditorIsCoveredUntilTheFileArrivesAndThenShowsIt)
{
    const QString path = projectFolder + QStringLiteral("/Draft/cloud.md");
    // Marked before the selection is shown, so the editor meets the file as not yet arrived.
    cloud.downloading.insert(path);
    EditorPaneRow row(*model, prefs);
    // The window re-reads its editors' texts when a file changed outside.
    QObject::connect(&model->editTicker(), &EditTicker::tickChanged, &row, &EditorPaneRow::syncTexts);
    row.resize(700, 500);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    model->setEditorSelection({waiting.id});
    row.showSelection();

    auto *overlay = row.findChild<DownloadOverlay *>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), row.editor()->rect());
    EXPECT_EQ(overlay->headline(), QStringLiteral("Downloading from the cloud drive\u2026"));
    // An assertion rather than an expectation, because waits[0] is indexed below.
    ASSERT_EQ(cloud.waits.size(), 1);

    ASSERT_TRUE(testing::writeFile(path, "The new version.\n"));
    // The text is on disk and the mark is gone before the wait is answered, so a read started by
    // the callback finds the finished file.
    cloud.downloading.clear();
    cloud.waits[0].second(true);
    EXPECT_FALSE(overlay->isVisible());
    // The cover must lift within the callback itself, but the text is polled for, as it may come
    // later through the ticker connected above.
    ASSERT_TRUE(waitUntil([&] { return row.editor()->textView()->editorText() == QLatin1String("The new version.\n"); }));
    EXPECT_FALSE(model->documents().isAwaitingDownload(waiting.id));
}

TEST_F(DownloadOverlayTest, TheExplanationWrapsWithin300Points)
{
    QWidget editor;
    editor.resize(900, 600);
    DownloadOverlay overlay(&editor);
    overlay.setWaiting(true);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_EQ(overlay.geometry(), editor.rect());
    const auto labels = overlay.findChildren<QLabel *>();
    const auto explanation = std::find_if(labels.cbegin(), labels.cend(), [&](QLabel *label) {
        return label->text() == overlay.explanation();
    });
    ASSERT_NE(explanation, labels.cend());
    // The editor is 900 wide, so the limit of 300 has to come from the overlay and not from lack
    // of room.
    EXPECT_LE((*explanation)->width(), 300);
    EXPECT_TRUE((*explanation)->wordWrap());
    // The mask drops the vertical flags, so only horizontal centring is checked.
    EXPECT_EQ((*explanation)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    editor.resize(500, 400);
    EXPECT_EQ(overlay.geometry(), editor.rect());
    overlay.setWaiting(false);
    EXPECT_FALSE(overlay.isVisible());
}

} // namespace
} // namespace velto::testing
