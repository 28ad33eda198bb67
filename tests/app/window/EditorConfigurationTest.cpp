// The inputs the window builds for one editor from the project: references,
// titles, tags and labels for a text document, none of them for a
// bibliography file, and the callbacks that reach back into the project.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/NestedStores.h"
#include "app/window/state/EditorConfiguration.h"

namespace velto::testing {
namespace {

// Builds the editor inputs for a project of two drafts and one bibliography, then checks both the
// values and the callbacks they carry. Callbacks that change the model's items or selection take
// effect through the event loop, so the tests call them, process events and only then look.
// Writing the document being left is the exception and is checked straight after the call.
class EditorConfigurationBuildTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // One citation, one labelled figure and one tag, so the lists checked below hold a single
        // entry each. The figure's key is what stands after the # in the braces: {#fig:map} gives
        // fig:map.
        writeFile("Draft/one.md", "See @doe2020. ![Map](map.png){#fig:map} #harbour\n");
        writeFile("Draft/two.md", "Second.\n");
        writeFile("Bibliography/refs.bib", "@book{doe2020,\n author = {Doe, Jane},\n title = {Harbours},\n"
                                           " year = {2020}\n}\n");
        one = document("One", "one.md");
        two = document("Two", "two.md");
        bib = document("Refs", "Bibliography/refs.bib");
        open({folder("Draft", {one, two}), folder("Bibliography", {bib})});
        // Loads the references before any inputs are built, so the tests need not wait for them.
        ProjectBibliography::of(*model).reloadNow();
        // Set after the project is open, so the count starts with what the test itself does.
        model->services().scheduleManifestSave = [this] { ++saves; };
    }
    BinderItem one, two, bib;
    int saves = 0;
};

TEST_F(EditorConfigurationBuildTest, ATextDocumentGetsTheProjectsReferencesTagsAndTitles)
{
    prefs.setBool(QStringLiteral("renderCitations"), true);
    const EditorInputs inputs = EditorConfiguration::build(prefs, *model, one);
    EXPECT_EQ(inputs.citationKeys, QStringList{QStringLiteral("doe2020")});
    EXPECT_TRUE(inputs.bibSummaries.value(QStringLiteral("doe2020")).contains(QStringLiteral("Harbours")));
    // The label joins the family name and the year: "Doe, Jane" and 2020 give "Doe 2020".
    EXPECT_EQ(inputs.citationLabels.value(QStringLiteral("doe2020")), QStringLiteral("Doe 2020"));
    EXPECT_TRUE(inputs.wikiTitles.contains(QStringLiteral("Two")));
    EXPECT_EQ(inputs.crossrefKeys(), QStringList{QStringLiteral("fig:map")});
    EXPECT_EQ(inputs.tagNames(), QStringList{QStringLiteral("harbour")});

    // Stops the test before an unset callback would be called.
    ASSERT_TRUE(inputs.onTagCommitted);
    inputs.onTagCommitted(QStringLiteral("coast"));
    QCoreApplication::processEvents();
    // The committed tag is the item's only keyword: harbour, which stands in the text, is offered
    // as a tag name but is not stored on the item.
    EXPECT_EQ(model->itemWithID(one.id)->keywords, QStringList{QStringLiteral("coast")});
    ASSERT_TRUE(inputs.onSetSelectionAsTitle);
    inputs.onSetSelectionAsTitle(QStringLiteral("The Harbour"));
    QCoreApplication::processEvents();
    EXPECT_EQ(model->itemWithID(one.id)->title, QStringLiteral("The Harbour"));
    // One save for the tag and one for the title.
    EXPECT_EQ(saves, 2);

    ASSERT_TRUE(inputs.onClearTargetChange);
    inputs.onClearTargetChange(false);
    EXPECT_TRUE(model->editorTarget().hasClearTarget()); // not during the editor's own call
    QCoreApplication::processEvents();
    EXPECT_FALSE(model->editorTarget().hasClearTarget());

    // The document left is written at once.
    model->setDocumentText(QStringLiteral("Changed.\n"), two.id);
    ASSERT_TRUE(inputs.onDocumentSwitch);
    // No events are processed before the file is read, so the write has to happen inside this
    // call.
    inputs.onDocumentSwitch(two.id);
    EXPECT_EQ(readFile("Draft/two.md"), QByteArray("Changed.\n"));

    // Without rendered citations no labels are drawn.
    prefs.setBool(QStringLiteral("renderCitations"), false);
    // The preference is read while building, so a fresh build is needed; the inputs made above
    // keep their labels.
    EXPECT_TRUE(EditorConfiguration::build(prefs, *model, one).citationLabels.isEmpty());
}

TEST_F(EditorConfigurationBuildTest, ABibliographyFileCompletesAndTagsNothing)
{
    const EditorInputs inputs = EditorConfiguration::build(prefs, *model, bib);
    EXPECT_TRUE(inputs.isBib);
    EXPECT_TRUE(inputs.citationKeys.isEmpty());
    EXPECT_TRUE(inputs.bibSummaries.isEmpty());
    EXPECT_TRUE(inputs.wikiTitles.isEmpty());
    EXPECT_TRUE(inputs.crossrefKeys().isEmpty());
    EXPECT_TRUE(inputs.tagNames().isEmpty());
    // This callback stays unset for a bibliography, so code that uses the inputs must test it
    // before calling. Revealing an entry is still offered.
    EXPECT_FALSE(inputs.onTagCommitted);
    EXPECT_TRUE(inputs.onRevealBibEntry);
}

TEST_F(EditorConfigurationBuildTest, RevealingAKeyOpensTheBibliographyOnItsEntry)
{
    const EditorInputs inputs = EditorConfiguration::build(prefs, *model, one);
    inputs.onRevealBibEntry(QStringLiteral("doe2020"));
    EXPECT_FALSE(model->showBibliography()); // not during the editor's own call
    QCoreApplication::processEvents();
    EXPECT_TRUE(model->showBibliography());
    // The reveal leaves the key pending on the project's bibliography, where it can still be read
    // after the events have run.
    EXPECT_EQ(ProjectBibliography::of(*model).pendingRevealKey(), QStringLiteral("doe2020"));
}

} // namespace
} // namespace velto::testing
