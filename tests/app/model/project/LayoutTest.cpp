/*
 * Checks how a ProjectModel saves and restores its window layout: which panels show, how wide they
 * are, and which documents sit in the split and third panes. The fixture reads and writes the same
 * preferences entry as the model, so a test either plants JSON and calls restoreLayout, or changes
 * the model and decodes what was saved. The later tests turn to quiet typing, the YAML template
 * line, saving on close and the host window. They replace callbacks in the model's services with
 * lambdas that record into locals.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/project/ProjectPaths.h"

using namespace velto;
using namespace velto::testing;

class LayoutTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        split = document("Split", "split.md");
        third = document("Third", "third.md");
        // The order matters to the pane test, which takes child 0 as the split document and the
        // last child as the Trash.
        open({split, third, folder("Trash")});
        // The resolved path goes into the key, so an entry written under another spelling of the
        // same folder is not seen by stored().
        key = QStringLiteral("layout.") + ProjectPaths::resolved(projectFolder);
    }
    std::optional<ProjectLayout> stored() const
    {
        // A missing entry and one that cannot be decoded both come back as nullopt.
        const auto text = prefs.string(key);
        return text ? ProjectLayout::decode(text->toUtf8()) : std::nullopt;
    }
    void store(const QByteArray &json) { prefs.setString(key, QString::fromUtf8(json)); }

    BinderItem split, third;
    QString key;
};

TEST_F(LayoutTest, OneRightPanelAtATime)
{
    model->setShowInspector(true);
    EXPECT_TRUE(stored()->inspector);
    // Showing one right panel turns the other off in the model and in the saved entry, without a
    // separate save call.
    model->setShowAssistant(true);
    EXPECT_FALSE(model->showInspector());
    EXPECT_FALSE(stored()->inspector);
    model->setShowReview(true);
    EXPECT_FALSE(model->showAssistant());
    model->setShowInspector(true);
    EXPECT_FALSE(model->showReview());
    EXPECT_FALSE(model->showAssistant() || model->showJournal() || model->showBibliography());
}

TEST_F(LayoutTest, RestoredWidthsAreClamped)
{
    struct Case {
        QByteArray json;
        double binder;
        double right;
    };
    // Widths outside the limits move to the nearest one: binder 100 becomes 180 and 500 becomes
    // 420, right 200 becomes 260 and 800 becomes 640. An entry with no widths gives 230 and 340.
    const Case cases[] = {
        {R"({"binder":true,"preview":false,"inspector":false,"binderWidth":100,"rightPanelWidth":200})", 180, 260},
        {R"({"binder":true,"preview":false,"inspector":false,"binderWidth":500,"rightPanelWidth":800})", 420, 640},
        {R"({"binder":true,"preview":false,"inspector":false})", 230, 340},
    };
    for (const Case &c : cases) {
        store(c.json);
        model->restoreLayout();
        EXPECT_EQ(model->binderColumnWidth(), c.binder);
        EXPECT_EQ(model->rightPanelWidth(), c.right);
    }
    // When the entry names no right width, this preference supplies it, under the same limit: 700
    // comes back as 640.
    prefs.setDouble(QStringLiteral("rightPanelWidth"), 700);
    store(R"({"binder":false,"preview":true,"inspector":false})");
    model->restoreLayout();
    EXPECT_EQ(model->rightPanelWidth(), 640);
    EXPECT_FALSE(model->showBinder());
    EXPECT_TRUE(model->showPreview());
}

TEST_F(LayoutTest, ALayoutWithoutAFlagIsIgnored)
{
    // Both values are moved off their defaults first, so the checks can tell a reset from a model
    // left untouched.
    model->setShowPreview(true);
    model->setBinderColumnWidth(300);
    // The inspector flag is missing, which discards the whole entry: the binder stays shown and
    // its width is 230, neither the 400 given here nor the 300 set before.
    store(R"({"binder":false,"preview":true,"binderWidth":400})");
    model->restoreLayout();
    EXPECT_TRUE(model->showBinder());
    EXPECT_FALSE(model->showPreview());
    EXPECT_FALSE(model->showInspector());
    EXPECT_EQ(model->binderColumnWidth(), 230);
    EXPECT_EQ(model->rightPanelWidth(), 340);
}

TEST_F(LayoutTest, PanesAreRestoredLaterAndOnlyWhenRestorable)
{
    const auto idText = [](const BinderItem &item) { return item.id.toString(QUuid::WithoutBraces).toUpper(); };
    const auto restoreWith = [&](const QString &splitDoc, const QString &thirdDoc) {
        QString json = QStringLiteral(R"({"binder":true,"preview":false,"inspector":false)");
        if (!splitDoc.isEmpty())
            json += QStringLiteral(R"(,"splitDoc":"%1")").arg(splitDoc);
        if (!thirdDoc.isEmpty())
            json += QStringLiteral(R"(,"thirdDoc":"%1")").arg(thirdDoc);
        store((json + u'}').toUtf8());
        model->restoreLayout();
        // The panes are filled in after restoreLayout has returned, so the event loop has to run
        // before they are checked.
        spin(20);
    };
    restoreWith(idText(split), idText(third));
    EXPECT_EQ(model->splitDocID(), split.id);
    EXPECT_EQ(model->thirdDocID(), third.id);
    // One document cannot fill both panes; the split keeps it and the third stays empty.
    restoreWith(idText(split), idText(split));
    EXPECT_EQ(model->splitDocID(), split.id);
    EXPECT_FALSE(model->thirdDocID().has_value());
    // A third pane needs a split pane beside it, so a valid third document alone opens nothing.
    restoreWith(QString(), idText(third));
    EXPECT_FALSE(model->splitDocID().has_value());
    EXPECT_FALSE(model->thirdDocID().has_value());

    BinderItem root = model->root();
    BinderItem moved = root.children.takeAt(0);
    root.children.last().children.append(moved); // into the Trash
    model->setRoot(root);
    model->invalidateTreeIndex();
    // Only the split document is in the Trash now, yet the third goes too, because it has no split
    // to stand beside.
    restoreWith(idText(split), idText(third));
    EXPECT_FALSE(model->splitDocID().has_value());
    EXPECT_FALSE(model->thirdDocID().has_value());
}

TEST_F(LayoutTest, SameSplitDocumentAndTypingFocusSaveNothing)
{
    model->setSplitDocID(split.id);
    // With the entry removed, any save by the next call would show as the key coming back.
    prefs.remove(key);
    model->setSplitDocID(split.id);
    EXPECT_FALSE(prefs.contains(key));
    // While this layout is active a new width stays out of the preferences: 333 is not written,
    // 334 is once the layout has ended.
    model->setTypingFocusLayoutActive(true);
    model->setBinderColumnWidth(333);
    EXPECT_FALSE(prefs.contains(key));
    model->setTypingFocusLayoutActive(false);
    model->setBinderColumnWidth(334);
    EXPECT_EQ(stored()->binderWidth, 334);
}

TEST_F(LayoutTest, OlderPathFormsAreMigrated)
{
    // The added "/." names the same folder in another spelling, so the entry below lies under a
    // different key from the fixture's. Restoring must find it there and also leave an entry under
    // the resolved key, which is where stored() looks.
    const QString unstandardized = projectFolder + QStringLiteral("/.");
    model->adoptProject(unstandardized, {});
    prefs.setString(QStringLiteral("layout.") + unstandardized,
                    QStringLiteral(R"({"binder":true,"preview":true,"inspector":false})"));
    model->restoreLayout();
    EXPECT_TRUE(model->showPreview());
    EXPECT_TRUE(stored().has_value());
}

TEST_F(LayoutTest, PaneWeightsNeedTheExpectedCountAndPositiveValues)
{
    model->storePaneWeights(QStringLiteral("editor"), {1, 2});
    // A single weight that is not positive makes the whole list unusable, even when the count is
    // right.
    model->storePaneWeights(QStringLiteral("zero"), {1, 0, 1});
    model->storePaneWeights(QStringLiteral("empty"), {});
    EXPECT_FALSE(model->storedPaneWeights(QStringLiteral("editor"), 3).has_value());
    EXPECT_EQ(model->storedPaneWeights(QStringLiteral("editor"), 2), (QList<double>{1, 2}));
    EXPECT_FALSE(model->storedPaneWeights(QStringLiteral("zero"), 3).has_value());
    EXPECT_EQ(model->storedPaneWeights(QStringLiteral("empty"), 0), QList<double>{});
    // An empty list that was stored comes back as an empty list, while a name never stored gives
    // nullopt, although both are asked for with a count of 0.
    EXPECT_FALSE(model->storedPaneWeights(QStringLiteral("missing"), 0).has_value());
    EXPECT_TRUE(stored()->paneWeights.has_value());
}

TEST_F(LayoutTest, QuietTypingEndsWhenThePointerMovesThreePoints)
{
    QPointF pointer(100, 100);
    // The lambda reads the local by reference, so assigning to pointer moves the mouse as the
    // model sees it.
    model->services().pointerLocation = [&] { return pointer; };
    model->setTypingFocusLayoutActive(true);
    model->setTypingFocusPointerAnchor(QPointF(100, 100));
    model->setTypingQuietly(true);
    // Two points from the anchor are not enough; at exactly three, quiet typing ends.
    pointer = QPointF(102, 100);
    model->endQuietTyping();
    EXPECT_TRUE(model->isTypingQuietly());
    pointer = QPointF(103, 100);
    model->endQuietTyping();
    EXPECT_FALSE(model->isTypingQuietly());
}

TEST_F(LayoutTest, RawTypstTemplateLine)
{
    // The value must be exactly "raw" and the line must not be a comment. Indentation before the
    // key, a space after the colon and a final newline make no difference.
    const struct {
        const char *yaml;
        bool raw;
    } cases[] = {
        {"title: x\n  typst-template: raw\n", true},
        {"typst-template: rawest\n", false},
        {"# typst-template: raw\n", false},
        {"typst-template:raw", true},
    };
    for (const auto &c : cases) {
        model->setMetadataYAML(QString::fromUtf8(c.yaml));
        EXPECT_EQ(model->usesRawTypstTemplate(), c.raw) << c.yaml;
    }
}

TEST_F(LayoutTest, ClosingSavesEverythingBeforeUnregistering)
{
    QStringList steps;
    model->services().writeManifest = [&] { steps.append("manifest"); };
    model->services().saveRevisionMarks = [&] { steps.append("marks"); };
    model->services().flushPendingServerPushes = [&] { steps.append("push"); };
    model->services().unregisterFromWindowManager = [&] {
        // The step name depends on whether edits are still unsaved at this moment, so text written
        // too late would put "unsaved" in the list.
        steps.append(documents->hasUnsavedChanges() ? "unsaved" : "unregister");
    };
    // Statistics are recorded once the session has had its first count.
    model->startWritingStats();
    model->setDocumentText(QStringLiteral("New text"), split.id);
    model->windowWillClose();
    EXPECT_EQ(steps, QStringList({"manifest", "marks", "push", "unregister"}));
    EXPECT_EQ(readFile("Draft/split.md"), QByteArray("New text"));
    EXPECT_TRUE(QFile::exists(projectFolder + "/.velto-stats.json"));
}

TEST(SingleFileSaveTest, WritesTheDocumentAndNoManifest)
{
    ensureApplication();
    QTemporaryDir temp;
    ProjectModel model;
    Preferences prefs{QString()};
    model.setPreferences(&prefs);
    auto documents = std::make_shared<FileDocuments>();
    model.setDocuments(documents);
    int manifests = 0;
    model.services().writeManifest = [&] { ++manifests; };
    const QString file = temp.filePath("notes.md");
    model.setSingleFileURL(file);
    // The edit is only held in the documents object until saveAll writes it to the file.
    documents->editText(QUuid::createUuid(), file, QStringLiteral("hello"));
    model.saveAll();
    EXPECT_EQ(manifests, 0);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(temp.filePath("velto.json")));
}

TEST_F(LayoutTest, ScreenChangeReappliesTheProjectFrame)
{
    QString applied;
    model->services().applySavedWindowFrame = [&](const QString &url) { applied = url; };
    model->windowDidChangeScreen();
    // The frame is not applied within the call itself, so the test must wait for it.
    EXPECT_TRUE(applied.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !applied.isEmpty(); }));
    EXPECT_EQ(applied, projectFolder);
}

TEST_F(LayoutTest, OnlyTheCurrentHostWindowCounts)
{
    QObject first, second;
    int unregistered = 0;
    model->services().unregisterFromWindowManager = [&] { ++unregistered; };
    EXPECT_FALSE(model->windowCloseHandlerAttached());
    model->attachWindow(&first);
    model->attachWindow(&second);
    EXPECT_TRUE(model->windowCloseHandlerAttached());
    EXPECT_EQ(model->hostWindow(), &second);
    // The first window was replaced by the second, so its closing must not unregister the project.
    model->windowWillClose(&first);
    EXPECT_EQ(unregistered, 0);
    model->windowWillClose(&second);
    EXPECT_EQ(unregistered, 1);
}
