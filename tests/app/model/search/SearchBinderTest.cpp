#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/PanelModelFixture.h"

#include "app/model/search/SearchBinder.h"

using namespace velto;
using namespace velto::testing;

namespace {

class SearchBinderTest : public PanelModelFixture {};

} // namespace

// The binder is taken on the window's thread and listed later, on the
// searching one: its items come in binder order with the Trash's marked, and
// its files are the ones the model itself would read, a link out of the
// project still leading to nothing.
TEST_F(SearchBinderTest, ListedLaterItsItemsAndFilesAreTheModelsOwn)
{
    const BinderItem harbour = fileDocument(u"Harbour"_qs, u"Draft/harbour.md"_qs, "Boats.\n");
    const BinderItem tide = fileDocument(u"Tide"_qs, u"Draft/tide.md"_qs, "Tide.\n");
    const BinderItem old = fileDocument(u"Old"_qs, u"Draft/old.md"_qs, "Gone.\n");
    const BinderItem picture = resource(u"Map"_qs, u"map.png"_qs);
    const BinderItem away = documentLinkedOut(u"Away"_qs, u"Draft/away.md"_qs, "Not the project's.\n");
    const BinderItem none = document(u"None"_qs, QString());
    open({folder(u"Draft"_qs, {harbour, tide, away, none}), picture, folder(u"Trash"_qs, {old})});
    documents->editText(tide.id, model->fileURL(tide), u"Tide, edited.\n"_qs);

    const std::shared_ptr<SearchBinder> binder = SearchBinder::of(*model);
    QStringList listed;
    for (const SearchEntry &entry : binder->entries()) {
        listed.append(entry.item.title + (entry.inTrash ? u" (trashed)"_qs : QString()));
        EXPECT_TRUE(entry.item.children.isEmpty());
    }
    EXPECT_EQ(listed, (QStringList{u"Draft"_qs, u"Harbour"_qs, u"Tide"_qs, u"Away"_qs, u"None"_qs, u"Map"_qs,
                                   u"Trash"_qs, u"Old (trashed)"_qs}));

    const IdTable<QString> &files = binder->files();
    EXPECT_EQ(files.size(), 5);
    for (const BinderItem &item : {harbour, tide, away, none, old})
        EXPECT_EQ(files.value(item.id), model->fileURL(item)) << item.title.toStdString();
    EXPECT_FALSE(files.value(harbour.id).isEmpty());
    EXPECT_TRUE(files.value(away.id).isEmpty()); // confined: the link leads out
    EXPECT_FALSE(files.contains(picture.id));
    EXPECT_EQ(&binder->files(), &files); // found once
}
