/*
 * Checks how a project's Lua filters are resolved to paths, recognised by name and created. The
 * entries live in the model and its manifest as written, and ProjectLuaFilters turns them into
 * absolute paths: "builtin:" entries through a resolver that the test supplies, relative ones from
 * the project folder. It caches the result until the entries change. create() closes the circle by
 * writing a skeleton file, adding a document for it and putting its path among the model's
 * entries.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/templates/LuaFilters.h"
#include "tests/QStringPrinting.h"

using namespace velto;
using namespace velto::testing;

// Of the eight entries three survive: the built-in that exists, the absolute path and the
// project's own file. The rest are dropped without an error, and the order of the survivors is
// kept.
TEST_F(ProjectFixture, LuaFilterResolutionIsCachedAndStaysInsideTheProject)
{
    writeFile(QStringLiteral("Templates/Lua Filters/mine.lua"), "-- mine");
    const QString outside = temp.filePath(QStringLiteral("outside.lua"));
    QFile(outside).open(QIODevice::WriteOnly);
    // Must succeed, or linked.lua would be dropped just for being missing and would prove nothing
    // about links that lead out of the project.
    ASSERT_TRUE(QFile::link(outside, projectFolder + QStringLiteral("/linked.lua")));

    ProjectLuaFilters filters;
    filters.setBuiltInResolver([this](const QString &entry) -> std::optional<QString> {
        // The resolver gets the whole entry, and 8 is the length of "builtin:", so
        // "builtin:wordcount.lua" becomes "wordcount.lua" in the temporary folder.
        return temp.filePath(entry.mid(8));
    });
    QFile(temp.filePath(QStringLiteral("wordcount.lua"))).open(QIODevice::WriteOnly);
    QStringList entries = {QStringLiteral("builtin:wordcount.lua"), QStringLiteral("builtin:a/b.lua"),
                           QStringLiteral("builtin:wordcount.txt"), outside,
                           QStringLiteral("Templates/Lua Filters/mine.lua"), QStringLiteral("../outside.lua"),
                           QStringLiteral("linked.lua"), QStringLiteral("missing.lua")};
    const QStringList expected = {temp.filePath(QStringLiteral("wordcount.lua")), outside,
                                  projectFolder + QStringLiteral("/Templates/Lua Filters/mine.lua")};
    EXPECT_EQ(filters.resolvedPaths(entries, projectFolder), expected);

    QFile::remove(projectFolder + QStringLiteral("/Templates/Lua Filters/mine.lua"));
    EXPECT_EQ(filters.resolvedPaths(entries, projectFolder), expected); // from the cache
    entries.append(QStringLiteral("other.lua"));
    // The longer list no longer matches the cached one, so the files are looked up again: mine.lua
    // is gone and other.lua never existed, which leaves 2.
    EXPECT_EQ(filters.resolvedPaths(entries, projectFolder).size(), 2);
    EXPECT_EQ(filters.resolvedPaths(entries, QString()).size(), 2); // relative entries need a project
    EXPECT_TRUE(filters.resolvedPaths(QStringList{}, projectFolder).isEmpty());

    // The project's own entries are the model's, from its manifest.
    open({});
    model->setLuaFilterPaths({QStringLiteral("builtin:wordcount.lua")});
    EXPECT_EQ(filters.resolvedPaths(*model), QStringList{temp.filePath(QStringLiteral("wordcount.lua"))});
    // The manifest keeps the entry as written, not the path it resolved to on this machine.
    EXPECT_EQ(model->currentManifest().luaFilters, QStringList{QStringLiteral("builtin:wordcount.lua")});
}

// The built-in filter counts or not depending on the flag, while a writer's own counts either way.
// Names match without regard to case, but need something before the word: "My-AUTHORS.Lua" passes
// and "authors.lua" does not.
TEST_F(ProjectFixture, LuaFilterAuthorsFiltersDependOnTheStyle)
{
    const QStringList ieee{QStringLiteral("builtin:ieee-authors.lua")};
    EXPECT_TRUE(ProjectLuaFilters::hasAuthorsFilter(ieee));
    EXPECT_TRUE(ProjectLuaFilters::hasAuthorsFilterForStyle(ieee, false));
    EXPECT_FALSE(ProjectLuaFilters::hasAuthorsFilterForStyle(ieee, true));
    const QStringList mine{QStringLiteral("/x/My-AUTHORS.Lua")};
    EXPECT_TRUE(ProjectLuaFilters::hasAuthorsFilter(mine));
    EXPECT_TRUE(ProjectLuaFilters::hasAuthorsFilterForStyle(mine, true));
    EXPECT_FALSE(ProjectLuaFilters::hasAuthorsFilter({QStringLiteral("authors.lua")}));
}

TEST_F(ProjectFixture, LuaFilterCreationMakesFoldersUniqueNamesAndTheSkeleton)
{
    ProjectLuaFilters filters;
    ProjectModel none;
    none.setPreferences(&prefs);
    EXPECT_FALSE(filters.create(none, QStringLiteral("x")).has_value());
    EXPECT_EQ(none.errorMessage(), QStringLiteral("Open or create a Velto project first."));

    open({folder(QStringLiteral("Manuscript"))});
    int writes = 0;
    model->services().writeManifest = [&writes] { ++writes; };
    // The blanks around the name are trimmed before the file name is built.
    const auto first = filters.create(*model, QStringLiteral("  gloss  "));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(model->luaFilterPaths(), QStringList{QStringLiteral("Templates/Lua Filters/gloss.lua")});
    const QByteArray text = readFile(QStringLiteral("Templates/Lua Filters/gloss.lua"));
    EXPECT_TRUE(text.startsWith("-- gloss.lua — a pandoc Lua filter for this project.\n--\n"));
    EXPECT_TRUE(text.contains("  if el.classes:includes(\"gloss\") then\n    return pandoc.SmallCaps(el.content)\n"));
    EXPECT_TRUE(text.endsWith("    return {}\n  end\nend\n"));
    // 26 lines, plus the empty piece that split() leaves after the last newline.
    EXPECT_EQ(QString::fromUtf8(text).split(u'\n').size(), 27);
    EXPECT_EQ(model->editorSelection(), IdSet{*first});
    EXPECT_EQ(writes, 1);

    const auto second = filters.create(*model, QStringLiteral("gloss"));
    EXPECT_EQ(model->itemWithID(*second)->title, QStringLiteral("gloss-2"));
    filters.create(*model, QStringLiteral("GLOSS-3"));
    // "gloss", "gloss-2" and, ignoring case, "GLOSS-3" are taken, so the next free number is 4.
    const auto fourth = filters.create(*model, QStringLiteral("gloss"));
    EXPECT_EQ(model->itemWithID(*fourth)->title, QStringLiteral("gloss-4"));
    const auto unnamed = filters.create(*model, std::nullopt);
    EXPECT_EQ(model->itemWithID(*unnamed)->title, QStringLiteral("my-filter"));
    EXPECT_EQ(model->itemWithID(*filters.create(*model, QString()))->title, QStringLiteral("my-filter-2"));

    const auto documents = ProjectLuaFilters::documents(*model);
    ASSERT_EQ(documents.size(), 6);
    EXPECT_EQ(documents.first(), (ProjectLuaFilters::Document{QStringLiteral("gloss"), QStringLiteral("Templates/Lua Filters/gloss.lua")}));

    // The entry is never listed twice.
    model->setLuaFilterPaths({QStringLiteral("Templates/Lua Filters/again.lua")});
    // The path was listed before its file existed, so create() finds it there and leaves the list
    // at one entry.
    filters.create(*model, QStringLiteral("again"));
    EXPECT_EQ(model->luaFilterPaths().size(), 1);
}
