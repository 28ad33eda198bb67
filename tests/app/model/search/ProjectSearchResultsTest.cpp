#include "tests/app/model/support/PanelModelFixture.h"

#include "app/model/search/ProjectSearchResults.h"

using namespace velto;
using namespace velto::testing;

namespace {

class ProjectSearchResultsTest : public PanelModelFixture {
protected:
    void SetUp() override
    {
        PanelModelFixture::SetUp();
        harbour = fileDocument(u"Harbour"_qs, u"Draft/harbour.md"_qs, "Boats at dawn.\n");
        tide = fileDocument(u"Tide"_qs, u"Draft/tide.md"_qs, "The tide turns.\n");
        open({folder(u"Draft"_qs, {harbour, tide})});
        results = std::make_unique<ProjectSearchResults>(*model);
        results->setRuntime(runtime);
    }
    void TearDown() override
    {
        results.reset();
        PanelModelFixture::TearDown();
    }

    QStringList titles() const
    {
        QStringList found;
        for (const SearchHit &hit : results->hits())
            found.append(hit.title);
        return found;
    }

    BinderItem harbour;
    BinderItem tide;
    std::unique_ptr<ProjectSearchResults> results;
};

} // namespace

TEST_F(ProjectSearchResultsTest, TypingIsSearchedAtTheFirstKeyAndTheNewestQueryWhenASearchEnds)
{
    model->setSearchQuery(u"t"_qs);
    int changes = 0;
    QObject::connect(results.get(), &ProjectSearchResults::hitsChanged, [&] { ++changes; });
    runtime.holdBackground(true);
    // The first key searches at once, with no time passing.
    model->setSearchQuery(u"ti"_qs);
    EXPECT_EQ(results->searchCount(), 1);
    EXPECT_EQ(runtime.heldBackgroundCount(), 1);
    // Keys typed meanwhile wait for it, and only the newest query is searched.
    model->setSearchQuery(u"tid"_qs);
    model->setSearchQuery(u"tide"_qs);
    EXPECT_EQ(results->searchCount(), 1);
    EXPECT_TRUE(results->isPending());
    runtime.holdBackground(false);
    runtime.releaseBackground();
    runtime.runDue();
    runtime.runDue();
    EXPECT_EQ(results->searchCount(), 2);
    EXPECT_FALSE(results->isPending());
    EXPECT_EQ(titles(), QStringList{u"Tide"_qs});
    EXPECT_EQ(results->query(), u"tide"_qs);
    // The stopped search for "ti" never showed.
    EXPECT_EQ(changes, 1);

    // Nothing changed since: a refresh searches nothing.
    results->refresh();
    runtime.advance(ProjectSearchResults::quietMilliseconds);
    EXPECT_EQ(results->searchCount(), 2);

    // Below two characters the hits go at once.
    model->setSearchQuery(u"t"_qs);
    EXPECT_TRUE(results->hits().isEmpty());
    EXPECT_FALSE(results->isPending());
}

TEST_F(ProjectSearchResultsTest, AnEditTickSearchesTheOpenDocumentsUnsavedText)
{
    model->setSearchQuery(u"gulls"_qs);
    runtime.advance(ProjectSearchResults::quietMilliseconds);
    EXPECT_TRUE(results->hits().isEmpty());

    documents->editText(harbour.id, model->fileURL(harbour), u"Boats and gulls at dawn.\n"_qs);
    model->editTicker().bump();
    runtime.advance(ProjectSearchResults::quietMilliseconds);
    EXPECT_EQ(results->searchCount(), 2);
    ASSERT_EQ(titles(), QStringList{u"Harbour"_qs});
    EXPECT_EQ(results->hits().first().snippet, u"…Boats and gulls at dawn. …"_qs);
    // The file on disk was not what was searched.
    EXPECT_EQ(readFile(u"Draft/harbour.md"_qs), QByteArray("Boats at dawn.\n"));
}

TEST_F(ProjectSearchResultsTest, AnOutsideWriteIsSeenAtTheNextTick)
{
    model->setSearchQuery(u"storm"_qs);
    runtime.advance(ProjectSearchResults::quietMilliseconds);
    EXPECT_TRUE(results->hits().isEmpty());
    writeFile(u"Draft/tide.md"_qs, "A storm is coming, and the tide with it.\n");
    model->remoteTextTicker().bump();
    runtime.advance(ProjectSearchResults::quietMilliseconds);
    EXPECT_EQ(titles(), QStringList{u"Tide"_qs});
}

TEST_F(ProjectSearchResultsTest, ANewerStateWhileSearchingIsSearchedNext)
{
    runtime.holdBackground(true);
    model->setSearchQuery(u"dawn"_qs);
    runtime.advance(ProjectSearchResults::quietMilliseconds);
    EXPECT_EQ(runtime.heldBackgroundCount(), 1);
    model->setSearchQuery(u"tide"_qs);
    runtime.advance(ProjectSearchResults::quietMilliseconds);
    // Still one search at a time.
    EXPECT_EQ(runtime.heldBackgroundCount(), 1);
    runtime.holdBackground(false);
    runtime.releaseBackground();
    runtime.runDue();
    runtime.runDue();
    EXPECT_EQ(results->searchCount(), 2);
    EXPECT_EQ(results->query(), u"tide"_qs);
    EXPECT_EQ(titles(), QStringList{u"Tide"_qs});
}

TEST_F(ProjectSearchResultsTest, AKeyIsHandedToThePoolBeforeTheOtherListenersOfTheSearchText)
{
    // A listener that was there first (as the window's editors are) finds
    // the search already started when it hears of the new text.
    results.reset();
    std::optional<int> searchesWhenHeard;
    QObject::connect(model.get(), &ProjectModel::published, [&](const QString &name) {
        if (name == u"searchQuery" && results)
            searchesWhenHeard = results->searchCount();
    });
    results = std::make_unique<ProjectSearchResults>(*model);
    results->setRuntime(runtime);
    runtime.holdBackground(true);
    model->setSearchQuery(u"tide"_qs);
    EXPECT_EQ(searchesWhenHeard, 1);
    EXPECT_EQ(runtime.heldBackgroundCount(), 1);
    runtime.holdBackground(false);
    runtime.releaseBackground();
    runtime.runDue();
    EXPECT_EQ(titles(), QStringList{u"Tide"_qs});
}

TEST_F(ProjectSearchResultsTest, TheBinderKeptBetweenKeysIsTakenAnewWhenAnItemChanges)
{
    model->setSearchQuery(u"tid"_qs);
    runtime.runDue();
    ASSERT_EQ(titles(), QStringList{u"Tide"_qs});
    // Renamed, and its text edited in the editor: the next key lists it by
    // its new title, searched in its new text.
    ASSERT_TRUE(model->mutateItem(tide.id, [](BinderItem &item) { item.title = u"Ebb"_qs; }));
    documents->editText(harbour.id, model->fileURL(harbour), u"Boats on the tide.\n"_qs);
    model->editTicker().bump();
    model->setSearchQuery(u"tide"_qs);
    runtime.runDue();
    EXPECT_EQ(titles(), (QStringList{u"Harbour"_qs, u"Ebb"_qs}));
    // The harbour closed again: its file is what is searched.
    documents->close(harbour.id);
    model->setSearchQuery(u"tide t"_qs);
    runtime.runDue();
    model->setSearchQuery(u"tide"_qs);
    runtime.runDue();
    EXPECT_EQ(titles(), QStringList{u"Ebb"_qs});
}
