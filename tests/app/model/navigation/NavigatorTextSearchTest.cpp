#include "tests/app/model/support/PanelModelFixture.h"

#include "app/model/navigation/NavigatorTextSearch.h"

using namespace velto;
using namespace velto::testing;

namespace {

class NavigatorTextSearchTest : public PanelModelFixture {
protected:
    QStringList lines(const NavigatorTextSearch &search) const
    {
        QStringList found;
        for (const NavigatorRows::TextHit &hit : search.hits())
            found.append(hit.documentTitle + u": "_qs + hit.line);
        return found;
    }
};

} // namespace

// The lines are read off the window's thread: closed documents from their
// files (a link out of the project read as nothing), an open one in its
// unsaved text; a query asked while one runs is searched next, and only its
// lines are shown.
TEST_F(NavigatorTextSearchTest, LinesComeFromFilesAndUnsavedTextsAndOnlyTheNewestQueryIsShown)
{
    const BinderItem harbour = fileDocument(u"Harbour"_qs, u"Draft/harbour.md"_qs, "Boats at dawn.\nNets.\n");
    const BinderItem tide = fileDocument(u"Tide"_qs, u"Draft/tide.md"_qs, "The tide turns.\n");
    const BinderItem away = documentLinkedOut(u"Away"_qs, u"Draft/away.md"_qs, "Boats far away.\n");
    open({folder(u"Draft"_qs, {harbour, tide, away})});
    documents->editText(tide.id, model->fileURL(tide), u"Boats on the tide.\n"_qs);

    NavigatorTexts texts(*model);
    texts.setRuntime(runtime);
    NavigatorTextSearch search(texts);
    int changed = 0;
    QObject::connect(&search, &NavigatorTextSearch::hitsChanged, [&] { ++changed; });
    const QList<NavigatorRows::SearchedDocument> all{
        {harbour.id, harbour.title}, {tide.id, tide.title}, {away.id, away.title}};
    search.search(u"nets"_qs, all, std::nullopt);
    search.search(u"boats"_qs, all, harbour.id);
    runtime.runDue();
    runtime.runDue();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(lines(search), (QStringList{u"Harbour: Boats at dawn."_qs, u"Tide: Boats on the tide."_qs}));
    EXPECT_TRUE(search.hits().first().here);
}
