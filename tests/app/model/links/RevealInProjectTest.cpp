/*
 * Checks that a piece of preview text or a citation key is traced to the document containing it,
 * which is then selected and reported to the editor. The object under test reaches the rest of the
 * program through hooks, and the fixture replaces these with ones that record each call. Posts
 * arrive later and may be repeated, so tests wait for the expected number and then keep the event
 * loop running to catch extra ones.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/links/RevealInProject.h"

using namespace velto;
using namespace velto::testing;

namespace {

class RevealInProjectTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        first = document(QStringLiteral("First"), QStringLiteral("first.md"));
        second = document(QStringLiteral("Second"), QStringLiteral("second.md"));
        trashed = document(QStringLiteral("Gone"), QStringLiteral("gone.md"));
        // The escapes are a curly apostrophe and curly double quotes in UTF-8. A test searches for
        // this text with straight ones.
        writeFile(QStringLiteral("Draft/first.md"), "It\xE2\x80\x99s a \xE2\x80\x9Cquoted\xE2\x80\x9D word here.");
        // Also contains "word", so that word alone does not tell the two documents apart.
        writeFile(QStringLiteral("Draft/second.md"), "Context sentence with word.\n@book{smith2020,\n}");
        writeFile(QStringLiteral("Draft/gone.md"), "only in the trash");
        open({first, second, folder(QStringLiteral("Trash"), {trashed})});
        RevealInProject::Hooks hooks;
        // Reads the list at the time of the call, so a test can change the keys after this setup.
        hooks.bibEntryKeys = [this] { return keys; };
        hooks.setPendingBibliographyRevealKey = [this](const QString &key) { pendingKey = key; };
        hooks.bringWindowToFront = [this] { ++fronted; };
        hooks.postRevealInEditor = [this](const QVariantMap &payload) { posts.append(payload); };
        reveal = std::make_unique<RevealInProject>(*model, hooks);
    }
    void TearDown() override
    {
        // Goes first because it was built on the model, which belongs to the fixture below it.
        reveal.reset();
        ProjectFixture::TearDown();
    }
    // Gives nothing when several documents are selected, so a match in the tests means that one
    // and no other.
    std::optional<QUuid> selected() const
    {
        return model->editorSelection().size() == 1 ? std::optional(*model->editorSelection().cbegin()) : std::nullopt;
    }

    BinderItem first, second, trashed;
    QStringList keys;
    QString pendingKey;
    int fronted = 0;
    QList<QVariantMap> posts;
    std::unique_ptr<RevealInProject> reveal;
};

TEST_F(RevealInProjectTest, ShortTextsDoNothing)
{
    // Without the white space both texts are two characters long. "It" does occur in the first
    // document, so the length is what stops the search.
    reveal->revealPreviewSource(QStringLiteral(" It "), QStringLiteral("\nIt"));
    spin(50);
    EXPECT_TRUE(posts.isEmpty());
    EXPECT_TRUE(model->editorSelection().isEmpty());
}

TEST_F(RevealInProjectTest, AMatchElsewhereSelectsItAndPostsFourTimes)
{
    // The context is found nowhere, so the word decides. It matches "It’s a “quoted”" despite the
    // different case and quotes.
    reveal->revealPreviewSource(QStringLiteral("IT'S A \"QUOTED\""), QStringLiteral("no such context"));
    EXPECT_EQ(selected(), first.id);
    EXPECT_TRUE(waitUntil([&] { return posts.size() == 4; }));
    spin(50);
    EXPECT_EQ(posts.size(), 4);
    // The payload carries the word as it was passed in, not as the file spells it, and the id in
    // capitals without braces.
    EXPECT_EQ(posts[0], (QVariantMap{{"word", "IT'S A \"QUOTED\""},
                                     {"context", "no such context"},
                                     {"doc", first.id.toString(QUuid::WithoutBraces).toUpper()}}));
}

TEST_F(RevealInProjectTest, TheSelectedDocumentIsSearchedFirstAndPostedOnce)
{
    model->setEditorSelection({second.id});
    // The word is in the first document too, but the context is searched first.
    reveal->revealPreviewSource(QStringLiteral("word"), QStringLiteral("Context sentence"));
    EXPECT_TRUE(waitUntil([&] { return posts.size() == 1; }));
    // Long enough for delayed repeats to show up, as they do when the document has to be selected
    // first.
    spin(1100);
    EXPECT_EQ(posts.size(), 1);
    EXPECT_EQ(selected(), second.id);
}

TEST_F(RevealInProjectTest, TheTrashIsNotSearched)
{
    // This text is found in gone.md alone, so a post could only come from searching the Trash.
    reveal->revealPreviewSource(QStringLiteral("only in the trash"), QString());
    spin(50);
    EXPECT_TRUE(posts.isEmpty());
}

TEST_F(RevealInProjectTest, CitationKeys)
{
    keys = {QStringLiteral("smith2020")};
    // Switched on first so that showing the bibliography can be seen to switch it off.
    model->setShowInspector(true);
    reveal->revealBibliographyEntry(QStringLiteral("smith2020"));
    EXPECT_EQ(pendingKey, QStringLiteral("smith2020"));
    EXPECT_TRUE(model->showBibliography());
    EXPECT_FALSE(model->showInspector());
    EXPECT_EQ(fronted, 1);
    EXPECT_TRUE(model->editorSelection().isEmpty());

    // With the key unknown to the bibliography, the documents are searched for "{smith2020,"
    // instead, which is how the entry begins in the second one.
    keys.clear();
    reveal->revealBibliographyEntry(QStringLiteral("smith2020"));
    EXPECT_EQ(selected(), second.id);
    EXPECT_TRUE(waitUntil([&] { return !posts.isEmpty(); }));
    EXPECT_EQ(posts[0].value(QStringLiteral("context")), QStringLiteral("{smith2020,"));
}

} // namespace
