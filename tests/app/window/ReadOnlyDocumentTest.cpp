// A document whose file cannot be read opens in the window read-only, with
// the reason above the editor, and typing into it changes nothing anywhere.

#include "tests/app/support/DocumentTestSupport.h"
#include "tests/app/support/HostileFilesSupport.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/project/StoreDocuments.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/panels/strips/NoticeStrips.h"
#include "app/window/content/DocumentHeader.h"
#include "app/window/content/EditorPaneRow.h"

#include <QTest>

namespace velto::testing {
namespace {

// Shows documents in an EditorPaneRow backed by a DocumentStore and checks that one that may not
// be edited takes no typing, says why in its strip and leaves nothing to save. The refusal comes
// from the file itself in the first test and from the server role in the second. In both, the
// selection is set on the model and showSelection() brings it into the row, which is dismantled
// before it goes out of scope. The store runs on a manual runtime, so time passes for it when a
// test advances it.
class ReadOnlyDocumentTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // No locked.md is written here; each case of the first test puts its own kind of file at
        // that path.
        locked = document(QStringLiteral("Locked"), QStringLiteral("locked.md"));
        readable = document(QStringLiteral("Readable"), QStringLiteral("readable.md"));
        writeFile(QStringLiteral("Draft/readable.md"), "Readable text.\n");
        open({locked, readable});
        BinderTextDocument::Environment env;
        env.runtime = &runtime;
        store = std::make_unique<DocumentStore>(env);
        store->setProjectFolder(projectFolder);
        StoreDocuments::install(*model, *store);
    }

    void TearDown() override
    {
        // The model is given other documents first, so that it no longer works through the store
        // when the store is destroyed.
        model->setDocuments(std::make_shared<FileDocuments>());
        store.reset();
        ProjectFixture::TearDown();
    }

    BinderItem locked;
    BinderItem readable;
    // The store's environment holds a raw pointer to this runtime. Members are destroyed in
    // reverse order, so runtime must stay declared before store to outlive it.
    ManualStorageRuntime runtime;
    std::unique_ptr<DocumentStore> store;
};

TEST_F(ReadOnlyDocumentTest, AnUnreadableDocumentShowsWhyAndTakesNoTyping)
{
    const QString path = projectFolder + QStringLiteral("/Draft/locked.md");
    struct Case {
        const char *name;
        std::function<void()> make;
        QString reason;
    };
    const QList<Case> cases{
        {"a file it may not read",
         [&] {
             writeFile(QStringLiteral("Draft/locked.md"), "The chapter.\n");
             ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
         },
         QStringLiteral("may not be read")},
        {"a FIFO", [&] { ASSERT_TRUE(makeFifo(path)); }, QStringLiteral("not a regular file")},
    };
    for (const Case &unreadable : cases) {
        SCOPED_TRACE(unreadable.name);
        // On the second pass the first case's regular file is still at this path and has to make
        // way for the FIFO. On the first pass there is nothing to remove, and the result is
        // ignored.
        QFile::remove(path);
        unreadable.make();
        {
            // A process privileged to override permissions can read a file that has no permission
            // bits, so this has to be in place before the row loads the document. Declared ahead
            // of row, it is also destroyed after it.
            WithoutReadOverride asAWriter;
            EditorPaneRow row(*model, prefs);
            row.resize(700, 500);
            row.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
            model->setEditorSelection({locked.id});
            row.showSelection();

            CitationTextView *view = row.editor()->textView();
            EXPECT_TRUE(view->isReadOnly());
            ReadOnlyNoticeStrip *strip = row.findChild<DocumentHeader *>()->readOnlyStrip();
            ASSERT_NE(strip, nullptr);
            EXPECT_TRUE(strip->isVisible());
            EXPECT_TRUE(strip->text().contains(unreadable.reason)) << strip->text().toStdString();

            view->setFocus();
            QTest::keyClicks(view, QStringLiteral("typed"));
            QTest::keyClick(view, Qt::Key_Return);
            EXPECT_TRUE(view->editorText().isEmpty());
            EXPECT_FALSE(store->isDirty(locked.id));
            // Time is moved on and a full save forced, so that a write still waiting from the
            // typing would reach the disk before the content is compared below.
            runtime.advance(10'000);
            store->saveAllAndWait();

            // A readable document beside it is as editable as ever.
            model->setEditorSelection({readable.id});
            row.showSelection();
            // The same view and strip serve both documents, so the read-only state must be lifted
            // when the selection changes, not just set.
            EXPECT_FALSE(view->isReadOnly());
            EXPECT_FALSE(strip->isVisible());
            row.dismantle();
        }
        // The store outlives both passes, so the document is closed in it before the next case
        // puts a different file under the same id.
        store->close(locked.id);
        // What was there is still there.
        if (QFileInfo(path).isFile()) {
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            EXPECT_EQ(readFile(QStringLiteral("Draft/locked.md")), QByteArray("The chapter.\n"));
        }
    }
}

// A project opened with a View link: every document opens read-only with
// the sentence that says why, and becomes editable again when the server
// grants more (another link).
TEST_F(ReadOnlyDocumentTest, AViewLinkOpensEveryDocumentReadOnlyAndSaysWhy)
{
    EditorPaneRow row(*model, prefs);
    row.resize(700, 500);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    model->setEditorSelection({readable.id});
    row.showSelection();
    CitationTextView *view = row.editor()->textView();
    ReadOnlyNoticeStrip *strip = row.findChild<DocumentHeader *>()->readOnlyStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(view->isReadOnly());

    // The window's content view hands "serverRole" to its editors.
    model->syncHost().setServerRole(QStringLiteral("view"));
    row.applySettings();
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_TRUE(strip->isVisible());
    // A missing sentence would compare as an empty string here; the next check rules that out by
    // asking for "View link" in the strip.
    EXPECT_EQ(strip->text(), model->syncHost().viewOnlyText().value_or(QString()));
    EXPECT_TRUE(strip->text().contains(QStringLiteral("View link")));
    view->setFocus();
    QTest::keyClicks(view, QStringLiteral("typed"));
    EXPECT_EQ(view->editorText(), QStringLiteral("Readable text.\n"));
    EXPECT_FALSE(store->isDirty(readable.id));

    model->syncHost().setServerRole(QStringLiteral("edit"));
    row.applySettings();
    EXPECT_FALSE(view->isReadOnly());
    EXPECT_FALSE(strip->isVisible());
    row.dismantle();
}

} // namespace
} // namespace velto::testing
