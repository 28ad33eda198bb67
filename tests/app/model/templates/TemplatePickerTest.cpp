/*
 * Drives TemplatePicker the way a sheet would, against a template store in a temporary folder and
 * built-ins made up by each test. A reload or an import fills the lists. Selecting, customising,
 * duplicating, saving and removing then change them, and the tests read the outcome from the
 * lists, from the template being edited and from the files on disk. Pickers made in one test share
 * the store folder and the preferences, which is how the last category of one sheet reaches the
 * next. Errors arrive through a callback that appends to a list, so an empty list there means
 * nothing was reported.
 */
#include "app/model/core/Preferences.h"
#include "app/model/templates/TemplatePicker.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velto {
namespace {

// The tests pass this name to templateWithID() and compare it with selected(), so a built-in made
// here has to end up with an id equal to its name. Names must therefore be unique within one
// picker.
ProjectTemplate builtIn(const QString &name, const QString &category, QStringList filters = {})
{
    return ProjectTemplate(name, category, name + QStringLiteral(" summary"), QStringLiteral("doc"), QString(),
                           {TemplateNode()}, {}, std::nullopt, std::nullopt, std::move(filters), std::nullopt,
                           std::nullopt);
}

class TemplatePickerTest : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureApplication(); }

    // A template file in `folder` (outside the store).
    QString writeTemplate(const QString &fileName, const QString &name, const QString &category = QString(),
                          const QStringList &filters = {})
    {
        // Category and filters stay unset when the arguments are empty. The category test relies
        // on this: its imported file names no category and is listed under "My Templates".
        TemplateFile file;
        file.name = name;
        if (!category.isEmpty())
            file.category = category;
        if (!filters.isEmpty())
            file.luaFilters = filters;
        const QString path = outside.filePath(fileName);
        QFile out(path);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function returns a string. The file is closed when `out` goes out of scope, so the bytes
        // are on disk before the caller uses the path.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.encoded());
        return path;
    }

    // Each call opens the same store folder, so templates imported through one picker are there
    // for the next one in the same test. The callback holds `this`, which is fine for pickers that
    // are locals of a test body: they are gone before the fixture is.
    TemplatePicker picker(QList<ProjectTemplate> builtIns)
    {
        return TemplatePicker(TemplateStore(dir.filePath(QStringLiteral("Templates"))), prefs,
                              [this](const QString &error) { errors << error; }, std::move(builtIns));
    }

    // Only the temporary folder itself is made here. The Templates folder below it has to come
    // from the code under test when it first stores something.
    QTemporaryDir dir;
    QTemporaryDir outside;
    Preferences prefs{QString()};
    QStringList errors;
};

TEST_F(TemplatePickerTest, ANewSheetOpensOnTheBlankTemplate)
{
    // Built without the helper so that no list of built-ins is passed and the constructor's own
    // default applies. The blank template has to be part of that default for the checks below to
    // hold.
    TemplatePicker sheet(TemplateStore(dir.filePath(QStringLiteral("Templates"))), prefs, {});
    sheet.reload();
    const ProjectTemplate blank = ProjectTemplate::blank();
    EXPECT_EQ(sheet.selected(), blank.id);
    EXPECT_EQ(sheet.selectedCategory(), blank.category);
    EXPECT_EQ(sheet.chosenTemplate().name, blank.name);
    // Nothing at all to list: both lists are empty and the fallback is chosen.
    TemplatePicker empty = picker({});
    empty.reload();
    EXPECT_TRUE(empty.groups().isEmpty());
    EXPECT_EQ(empty.chosenTemplate().name, QStringLiteral("Blank"));
}

TEST_F(TemplatePickerTest, CategoriesKeepTheirFirstOrderAndRememberTheLastLook)
{
    // Memoir names Non-fiction again after Fiction has appeared. The expected list shows that a
    // repeated category is neither listed twice nor moved: Basic, Non-fiction, Fiction, and then
    // the category of the imported file.
    TemplatePicker sheet = picker({builtIn(QStringLiteral("Blank"), QStringLiteral("Basic")),
                                   builtIn(QStringLiteral("Essay"), QStringLiteral("Non-fiction")),
                                   builtIn(QStringLiteral("Novel"), QStringLiteral("Fiction")),
                                   builtIn(QStringLiteral("Memoir"), QStringLiteral("Non-fiction"))});
    sheet.importTemplates({writeTemplate(QStringLiteral("Mine.veltotemplate"), QStringLiteral("Mine"))}, {});
    // Clears whatever the import may have stored, so that the value read back further down can
    // only come from the selections made here.
    prefs.remove(TemplatePicker::rememberedCategoryKey);
    sheet.setSelectedCategory(QStringLiteral("Basic"));
    EXPECT_EQ(sheet.categories(),
              (QStringList{QStringLiteral("Basic"), QStringLiteral("Non-fiction"), QStringLiteral("Fiction"),
                           QStringLiteral("My Templates")}));
    // Choosing a category also moves the selection to its first template: Essay, because it comes
    // before Memoir in the list of built-ins.
    sheet.setSelectedCategory(QStringLiteral("Non-fiction"));
    EXPECT_EQ(sheet.chosenTemplate().name, QStringLiteral("Essay"));
    EXPECT_EQ(prefs.stringValue(TemplatePicker::rememberedCategoryKey), QStringLiteral("Non-fiction"));
    sheet.setSelected(QStringLiteral("Memoir"));
    // Memoir is not in Fiction, so the selection cannot stay and falls on Novel. This call also
    // leaves Fiction as the remembered category for the next sheet.
    sheet.setSelectedCategory(QStringLiteral("Fiction"));
    EXPECT_EQ(sheet.selected(), QStringLiteral("Novel"));

    // The next sheet starts in the remembered category.
    TemplatePicker next = picker({builtIn(QStringLiteral("Blank"), QStringLiteral("Basic")),
                                  builtIn(QStringLiteral("Novel"), QStringLiteral("Fiction"))});
    // The category is looked up during reload(). Without the remembered value this picker would
    // open on Basic, its first category, as the third one below does.
    next.reload();
    EXPECT_EQ(next.selectedCategory(), QStringLiteral("Fiction"));
    EXPECT_EQ(next.selected(), QStringLiteral("Novel"));

    // A remembered category that no longer exists is ignored.
    prefs.setString(TemplatePicker::rememberedCategoryKey, QStringLiteral("Gone"));
    TemplatePicker third = picker({builtIn(QStringLiteral("Blank"), QStringLiteral("Basic"))});
    third.reload();
    EXPECT_EQ(third.selectedCategory(), QStringLiteral("Basic"));
}

TEST_F(TemplatePickerTest, BadgesNameFiltersFiguresAndCustomisedBuiltIns)
{
    const QList<TemplatePicker::Badge> one =
        TemplatePicker::badges(builtIn(QStringLiteral("Essay"), QStringLiteral("x"), {QStringLiteral("builtin:pagebreak.lua")}));
    ASSERT_EQ(one.size(), 1);
    // The badge drops both the "builtin:" prefix and the ".lua" ending, while the help text keeps
    // the file name: "builtin:pagebreak.lua" gives "pagebreak" in one and "pagebreak.lua" in the
    // other.
    EXPECT_EQ(one.first().text, QStringLiteral("Lua filter: pagebreak"));
    EXPECT_EQ(one.first().symbol, QStringLiteral("function"));
    EXPECT_TRUE(one.first().help.startsWith(QStringLiteral("pagebreak.lua")));
    const QList<TemplatePicker::Badge> two = TemplatePicker::badges(builtIn(
        QStringLiteral("Essay"), QStringLiteral("x"), {QStringLiteral("builtin:pagebreak.lua"), QStringLiteral("mine.lua")}));
    // From two filters on, the badge gives a count and the names move to the help text, one to a
    // line. A filter that is not built in appears there as the template wrote it.
    EXPECT_EQ(two.first().text, QStringLiteral("2 Lua filters"));
    EXPECT_EQ(two.first().help.split(u'\n').last(), QStringLiteral("mine.lua"));
    EXPECT_TRUE(TemplatePicker::badges(builtIn(QStringLiteral("Plain"), QStringLiteral("x"))).isEmpty());
}

TEST_F(TemplatePickerTest, CustomizeStandsInForTheBuiltInUntilReset)
{
    TemplatePicker sheet = picker({builtIn(QStringLiteral("Blank"), QStringLiteral("Basic")),
                                   builtIn(QStringLiteral("Essay"), QStringLiteral("Non-fiction"))});
    sheet.reload();
    // The pointer may be followed because reload() has just listed Essay. The copy is written to
    // the store and becomes both the template being edited and the selected one.
    sheet.customize(*sheet.templateWithID(QStringLiteral("Essay")));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_TRUE(sheet.editing());
    EXPECT_TRUE(sheet.editing()->overridesBuiltIn);
    EXPECT_EQ(sheet.editing()->category, QStringLiteral("Non-fiction"));
    EXPECT_EQ(sheet.selected(), sheet.editing()->id);
    // Still one entry: the copy takes the place of the built-in with the same name, and does not
    // join it.
    const QList<ProjectTemplate> essays = sheet.templatesInCategory(QStringLiteral("Non-fiction"));
    ASSERT_EQ(essays.size(), 1);
    EXPECT_TRUE(essays.first().isUserTemplate());
    EXPECT_EQ(TemplatePicker::badges(essays.first()).last().text, QStringLiteral("Your copy of the built-in"));

    // Renaming it ends the override: the built-in is back beside the copy.
    EXPECT_TRUE(sheet.saveInfo(essays.first(), QStringLiteral("  My Essay\t"), QStringLiteral(" kept "),
                               QStringLiteral("a: 1\n")));
    // all() returns a fresh list each call: one copy is walked.
    const QList<ProjectTemplate> listed = sheet.all();
    QList<QString> names;
    for (const ProjectTemplate &t : listed)
        names << t.name;
    EXPECT_TRUE(names.contains(QStringLiteral("Essay")));
    const auto renamed = std::find_if(listed.cbegin(), listed.cend(),
                                      [](const ProjectTemplate &t) { return t.name == u"My Essay"; });
    ASSERT_NE(renamed, listed.cend());
    // Only the name is trimmed: "  My Essay\t" was found above as "My Essay", whereas the summary
    // keeps its outer blanks and the metadata its final line break.
    EXPECT_EQ(renamed->summary, QStringLiteral(" kept "));
    EXPECT_EQ(renamed->metadataYAML, QStringLiteral("a: 1\n"));

    // Customised again and reset: the copy goes to the Trash, the built-in
    // comes back in its place.
    sheet.customize(*sheet.templateWithID(QStringLiteral("Essay")));
    // Copied by value, since the list it comes from is a temporary that ends with this statement.
    // The copy also keeps the file path readable after remove() has taken the file away.
    const ProjectTemplate copy = sheet.templatesInCategory(QStringLiteral("Non-fiction")).first();
    ASSERT_TRUE(copy.overridesBuiltIn);
    sheet.remove(copy);
    EXPECT_FALSE(QFileInfo::exists(*copy.fileURL));
    EXPECT_FALSE(sheet.templatesInCategory(QStringLiteral("Non-fiction")).first().isUserTemplate());
}

TEST_F(TemplatePickerTest, DuplicatesAndImportsTakeTheNextFreeName)
{
    TemplatePicker sheet = picker({builtIn(QStringLiteral("Blank"), QStringLiteral("Basic"))});
    sheet.reload();
    sheet.duplicate(*sheet.templateWithID(QStringLiteral("Blank")));
    ASSERT_TRUE(sheet.editing());
    // Unlike customising, duplicating makes an independent template: it gets a new name and goes
    // to "My Templates" instead of the category of its source, Basic.
    EXPECT_EQ(sheet.editing()->name, QStringLiteral("Blank Copy"));
    EXPECT_EQ(sheet.editing()->category, QStringLiteral("My Templates"));
    EXPECT_EQ(sheet.selectedCategory(), QStringLiteral("Basic")); // the list stays where it was

    const QString first = writeTemplate(QStringLiteral("Report.veltotemplate"), QStringLiteral("Report"));
    // The same file twice has to give two stored files, the second with "-2" in its name. The last
    // two paths were never written to disk, and they are passed over without an error.
    sheet.importTemplates({first, first, outside.filePath(QStringLiteral("notes.txt")),
                           outside.filePath(QStringLiteral("Upper.VELTOTEMPLATE"))},
                          {});
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Templates/Report.veltotemplate"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Templates/Report-2.veltotemplate"))));
    // Blank Copy, Report and Report-2.
    EXPECT_EQ(sheet.userTemplates().size(), 3);

    // A file that is no template is reported by name.
    QFile junk(outside.filePath(QStringLiteral("Junk.veltotemplate")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not json");
    // Closed before the import so that the text has left the buffer and the picker reads the junk,
    // not an empty file.
    junk.close();
    sheet.importTemplates({junk.fileName()}, {});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(), QStringLiteral("Could not import \u201C\u2068Junk.veltotemplate\u2069\u201D: "
                                             "That doesn\u2019t look like a Velto Writer template."));
}

TEST_F(TemplatePickerTest, ForeignLuaFiltersAreShownAndAskedAbout)
{
    TemplatePicker sheet = picker({builtIn(QStringLiteral("Blank"), QStringLiteral("Basic"))});
    sheet.reload();
    const QString path = writeTemplate(QStringLiteral("Filtered.veltotemplate"), QStringLiteral("Filtered"), {},
                                       {QStringLiteral("builtin:pagebreak.lua"), QStringLiteral("Filters/run.lua")});
    QStringList asked;
    // The callback is given only the filters that are not built in, and its answer decides: false
    // for "Filtered" means that nothing is stored.
    sheet.importTemplates({path}, [&](const QString &name, const QStringList &filters) {
        asked = filters;
        return name != u"Filtered";
    });
    EXPECT_EQ(asked, QStringList{QStringLiteral("Filters/run.lua")});
    EXPECT_TRUE(sheet.userTemplates().isEmpty());
    sheet.importTemplates({path}, [](const QString &, const QStringList &) { return true; });
    EXPECT_EQ(sheet.userTemplates().size(), 1);
    // Built-in filters alone ask nothing.
    const QString own = writeTemplate(QStringLiteral("Own.veltotemplate"), QStringLiteral("Own"), {},
                                      {QStringLiteral("builtin:pagebreak.lua")});
    bool askedAgain = false;
    // The assignment both records the call and yields true, so the import would go through even if
    // the question were asked. Only the flag tells the two cases apart.
    sheet.importTemplates({own}, [&](const QString &, const QStringList &) { return askedAgain = true; });
    EXPECT_FALSE(askedAgain);
    EXPECT_EQ(sheet.userTemplates().size(), 2);
}

TEST_F(TemplatePickerTest, CopyingAPackageNeverFollowsALinkOut)
{
    // This template is a folder, with its description in template.json and other files beside it,
    // so importing it means copying a whole tree.
    const QString package = outside.filePath(QStringLiteral("Linked.veltotemplate"));
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Research")));
    TemplateFile file;
    file.name = QStringLiteral("Linked");
    QFile description(package + QStringLiteral("/template.json"));
    ASSERT_TRUE(description.open(QIODevice::WriteOnly));
    description.write(file.encoded());
    description.close();
    QFile secret(outside.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("private");
    secret.close();
    // Both links are asserted because the checks at the end expect files to be absent. If a link
    // had not been made, they would pass without testing anything.
    ASSERT_TRUE(QFile::link(secret.fileName(), package + QStringLiteral("/Research/secret.txt")));
    // This link points to the folder that holds the package itself, so a copy that followed it
    // would come back to the same link again and again.
    ASSERT_TRUE(QFile::link(outside.path(), package + QStringLiteral("/Research/everything")));

    TemplatePicker sheet = picker({builtIn(QStringLiteral("Blank"), QStringLiteral("Basic"))});
    sheet.importTemplates({package}, {});
    ASSERT_EQ(sheet.userTemplates().size(), 1);
    const QString copied = *sheet.userTemplates().first().fileURL;
    // QFileInfo::exists() follows links, and the targets are still there. It would thus be true
    // for a copied link as well as for copied contents.
    EXPECT_FALSE(QFileInfo::exists(copied + QStringLiteral("/Research/secret.txt")));
    EXPECT_FALSE(QFileInfo::exists(copied + QStringLiteral("/Research/everything")));
    sheet.duplicate(sheet.userTemplates().first());
    // After duplicate() the template being edited is the new one, so this is the path of the
    // second copy and not of the imported one.
    const QString duplicated = *sheet.editing()->fileURL;
    EXPECT_FALSE(QFileInfo::exists(duplicated + QStringLiteral("/Research/secret.txt")));
}

TEST_F(TemplatePickerTest, SaveNeedsANameOtherThanBlanks)
{
    // A name counts only by what is left after trimming: " \t " leaves nothing and is refused, " a
    // " leaves one letter. Blanks inside a name stay.
    EXPECT_FALSE(TemplatePicker::canSave(QStringLiteral(" \t ")));
    EXPECT_TRUE(TemplatePicker::canSave(QStringLiteral(" a ")));
    EXPECT_EQ(TemplatePicker::trimmedName(QStringLiteral("\t My Name  ")), QStringLiteral("My Name"));
}

} // namespace
} // namespace velto
