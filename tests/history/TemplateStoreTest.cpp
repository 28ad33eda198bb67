/*
 * Runs a store of user templates over a temporary directory and compares the templates it returns
 * with the files it leaves. Templates come in two forms, a single JSON file and a folder holding
 * template.json beside other files, and duplicating, importing and listing are tried with both.
 * The sources lie outside the store's own directory, so a test can tell what was copied in, what
 * was left behind and whether the store created anything at all.
 */
#include "VeltoCore/history/TemplateStore.h"
#include "FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// Gives an empty object when the file cannot be opened or does not hold a JSON object, so a
// missing file reads like one without keys.
QJsonObject readJson(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

class TemplateStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The fixture does not create this directory, so its existence shows that the store, or a test
    // writing into it, did.
    TemplateStore store{dir.filePath("Velto/Templates")};
};

} // namespace

TEST_F(TemplateStoreTest, EmptyStoreCreatesNothing)
{
    EXPECT_TRUE(store.loadUserTemplates().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(store.directory()));
}

TEST_F(TemplateStoreTest, DuplicateSingleFileAndNames)
{
    ProjectTemplate essay("Essay", "Non-fiction", "An essay.", "doc.text", "title: x", {TemplateNode()}, {},
                          std::nullopt, std::nullopt, {}, std::nullopt, std::nullopt);
    const auto first = store.duplicate(essay);
    const auto second = store.duplicate(essay);
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(QFileInfo(*first->fileURL).fileName(), "Essay Copy.veltotemplate");
    // The number goes into the file name alone; both copies are still named "Essay Copy".
    EXPECT_EQ(QFileInfo(*second->fileURL).fileName(), "Essay Copy-2.veltotemplate");
    EXPECT_EQ(second->name, "Essay Copy");
    const QJsonObject written = readJson(*first->fileURL);
    EXPECT_FALSE(written.contains("category"));
    EXPECT_FALSE(written.contains("systemImage"));
    EXPECT_FALSE(written.contains("luaFilters"));
    EXPECT_FALSE(written.contains("projectFiles"));
    // The category is not written to the file, yet the returned template has one: "My Templates",
    // not the original's "Non-fiction".
    EXPECT_EQ(first->category, "My Templates");

    const auto slashed = store.duplicate(essay, QString("../Up/Out"));
    ASSERT_TRUE(slashed.ok());
    // Separators and dots in a name must not move the file: its parent is still the store's
    // directory, while the name itself is kept as given.
    EXPECT_EQ(QFileInfo(*slashed->fileURL).path(), QFileInfo(store.directory()).absoluteFilePath());
    EXPECT_EQ(slashed->name, "../Up/Out");
}

TEST_F(TemplateStoreTest, CustomizeBuiltInPackage)
{
    const QString package = dir.filePath("builtins/Novel.veltotemplate");
    writeFile(package + "/template.json", R"({"name":"Novel","category":"Fiction","systemImage":"book"})");
    writeFile(package + "/Research/map.png", "png");
    const ProjectTemplate builtIn(*TemplatePackage::read(package), std::nullopt, package);
    // Passing the name keeps it as it is, without the " Copy" that duplicate() adds by default.
    const auto custom = store.duplicate(builtIn, builtIn.name);
    ASSERT_TRUE(custom.ok());
    EXPECT_EQ(custom->name, "Novel");
    EXPECT_EQ(custom->systemImage, "book");
    EXPECT_EQ(custom->category, "My Templates");
    EXPECT_TRUE(QFileInfo::exists(*custom->fileURL + "/Research/map.png"));
    EXPECT_FALSE(readJson(*custom->fileURL + "/template.json").contains("category"));
}

TEST_F(TemplateStoreTest, ImportSaveListAndRemove)
{
    // The folder's name and the name inside differ on purpose: the import keeps the first for the
    // file and the second for the template.
    const QString outside = dir.filePath("Downloads/Different Name.veltotemplate");
    writeFile(outside + "/template.json", R"({"name":"Inner Name","summary":"s"})");
    writeFile(dir.filePath("secret.txt"), "secret");
    QFile::link(dir.filePath("secret.txt"), outside + "/leak.txt");
    const auto imported = store.importTemplate(outside);
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(imported->name, "Inner Name");
    EXPECT_EQ(QFileInfo(*imported->fileURL).fileName(), "Different Name.veltotemplate");
    // The link's target still exists, so a link carried over would be found here.
    EXPECT_FALSE(QFileInfo::exists(*imported->fileURL + "/leak.txt"));

    writeFile(dir.filePath("Downloads/plain.veltotemplate"), R"({"name":"apple"})");
    ASSERT_TRUE(store.importTemplate(dir.filePath("Downloads/plain.veltotemplate")).ok());
    // Planted directly in the store's directory. The upper-case extension and the file that is not
    // JSON are left out of the listing without spoiling the rest.
    writeFile(store.directory() + "/cherry.veltotemplate", R"({"name":"cherry"})");
    writeFile(store.directory() + "/Banana.veltotemplate", R"({"name":"Banana"})");
    writeFile(store.directory() + "/upper.VELTOTEMPLATE", R"({"name":"Upper"})");
    writeFile(store.directory() + "/broken.veltotemplate", "nope");
    QStringList names;
    for (const auto &t : store.loadUserTemplates())
        names.append(t.name);
    // Sorted by template name without regard to case: by code unit "Banana" would come before
    // "apple", and by file name "apple", kept in plain.veltotemplate, would come last.
    EXPECT_EQ(names, (QStringList{"apple", "Banana", "cherry", "Inner Name"}));

    ASSERT_TRUE(store.save("New", "Summary", "meta: 1", *imported).ok());
    const QJsonObject saved = readJson(*imported->fileURL + "/template.json");
    EXPECT_EQ(saved.value("name").toString(), "New");
    EXPECT_EQ(saved.value("metadataYAML").toString(), "meta: 1");
    // Saving under a new name rewrites template.json in place; the folder keeps its old name, so
    // the earlier path still holds.
    EXPECT_TRUE(QFileInfo::exists(*imported->fileURL));

    // Made in memory and not loaded from the store: saving it reports success, and removing it
    // must simply return.
    const ProjectTemplate builtIn("Built", "c", "s", "i", "", {}, {}, std::nullopt, std::nullopt, {}, std::nullopt, std::nullopt);
    EXPECT_TRUE(store.save("x", "y", "z", builtIn).ok());
    store.remove(builtIn);
}

TEST_F(TemplateStoreTest, UnreadableImportsLeaveTheStoreAlone)
{
    writeFile(dir.filePath("notes.txt"), "not json");
    QDir().mkpath(dir.filePath("empty.veltotemplate"));
    // One path is a file that is not JSON, the other a folder without template.json. Both give the
    // same message, and neither may leave the store's directory behind.
    for (const QString &path : {dir.filePath("notes.txt"), dir.filePath("empty.veltotemplate")}) {
        const auto result = store.importTemplate(path);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), QString::fromUtf8("That doesn\xE2\x80\x99t look like a Velto Writer template."));
    }
    EXPECT_FALSE(QFileInfo::exists(store.directory()));
}
