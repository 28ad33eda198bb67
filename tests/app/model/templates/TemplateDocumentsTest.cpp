/*
 * Checks how a document in the project's Templates folder becomes a new document in the
 * manuscript. newDocumentFromTemplate() has the template's {{fields}} expanded, writes the result
 * to Draft, adds an item to the binder and saves the manifest once. An expander answers field by
 * field with a text, the caret's place, a cancellation or nothing, and a cancellation ends the
 * work before anything is written. The caret's offset follows later over the NotificationBus, so
 * that part has to be waited for.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/templates/ProjectTemplates.h"
#include "tests/QStringPrinting.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Stands in for an expander that may ask the writer. A default Field means the name is unknown,
// and the field then stays in the text as written.
ProjectTemplates::Field fields(const QString &name, const ProjectTemplates::Context &context)
{
    using Field = ProjectTemplates::Field;
    if (name == QLatin1StringView("title"))
        return Field::ofText(context.title);
    if (name == QLatin1StringView("author"))
        return Field::ofText(context.author);
    if (name == QLatin1StringView("cursor"))
        return {Field::Kind::Caret, {}};
    if (name == QLatin1StringView("prompt:Cancel me"))
        return {Field::Kind::Cancelled, {}};
    return {};
}

class TemplateDocumentsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Holds an unknown field and an unclosed one on purpose: both have to reach the new
        // document untouched.
        writeFile(QStringLiteral("Templates/Scene.txt"), "# {{title}} by {{author}}\n{{cursor}}Text {{unknown}} {{open");
        writeFile(QStringLiteral("Templates/Cancel.md"), "before {{prompt:Cancel me}} after");
        scene = document(QStringLiteral("Scene"), QStringLiteral("Templates/Scene.txt"));
        scene.synopsis = QStringLiteral("A scene");
        // Set so the tests can tell what is carried over: the synopsis is, the board position and
        // the children are not.
        scene.boardX = 3;
        child = document(QStringLiteral("Child"), QStringLiteral("Templates/Child.md"));
        // Has to happen before the Templates folder is built below, since that takes a copy of
        // scene.
        scene.children = {child};
        cancel = document(QStringLiteral("Cancel"), QStringLiteral("Templates/Cancel.md"));
        noName = document(QStringLiteral("No name"));
        // Left out for its extension, whatever its case; the next one has an ordinary extension
        // and is left out for the folder it lies in.
        filter = document(QStringLiteral("Filter"), QStringLiteral("Templates/x.LUA"));
        inFilters = document(QStringLiteral("In filters"), QStringLiteral("Templates/Lua Filters/a.md"));
        image = document(QStringLiteral("Image"), QStringLiteral("Templates/i.png"), {document(QStringLiteral("Under image"))});
        image.isResource = true;
        manuscript = folder(QStringLiteral("Manuscript"));
        templates = folder(QStringLiteral("Templates"),
                           {scene, folder(QStringLiteral("Lua Filters"), {inFilters}), filter, image, cancel,
                            folder(QStringLiteral("More"), {noName})});
        // The second Templates folder is there to show that only the first one counts; its
        // "Second" must never be listed.
        open({manuscript, templates, folder(QStringLiteral("Templates"), {document(QStringLiteral("Second"))})});
        model->services().writeManifest = [this] { ++manifestWrites; };
    }

    ProjectTemplates::NewDocumentSettings settings{QStringLiteral("Novel"), QStringLiteral("Ann"), fields};
    BinderItem scene, child, cancel, noName, filter, inFilters, image, manuscript, templates;
    int manifestWrites = 0;
};

} // namespace

// The walk is depth first and goes into documents and plain folders alike, so "Child" and "No
// name" are found. A resource is skipped together with what lies under it.
TEST_F(TemplateDocumentsTest, TemplateDocumentsSkipFoldersResourcesAndLuaFilters)
{
    QStringList titles;
    for (const BinderItem &item : ProjectTemplates::templateDocuments(model->root()))
        titles.append(item.title);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Scene"), QStringLiteral("Child"), QStringLiteral("Cancel"),
                                   QStringLiteral("No name")}));
    EXPECT_EQ(ProjectTemplates::findTemplatesFolder(model->root())->id, templates.id);
}

TEST_F(TemplateDocumentsTest, ExpansionKeepsUnknownFieldsAndCountsTheCaretInUtf16)
{
    const ProjectTemplates::Context context{QStringLiteral("T"), {}, {}, {}};
    const auto twoCarets = ProjectTemplates::expand(QStringLiteral("😀{{cursor}}ab{{cursor}}"), context, fields);
    ASSERT_TRUE(twoCarets.has_value());
    EXPECT_EQ(twoCarets->text, QStringLiteral("😀ab"));
    // The emoji takes two UTF-16 units, so the first caret is at 2. The second marker, which would
    // be at 4, is removed from the text but otherwise ignored.
    EXPECT_EQ(twoCarets->caretOffset, 2);
    // Offset 0 is a real position and differs from the empty value that a text without a marker
    // gives.
    EXPECT_EQ(ProjectTemplates::expand(QStringLiteral("{{cursor}}x"), context, fields)->caretOffset, 0);
    EXPECT_FALSE(ProjectTemplates::expand(QStringLiteral("x"), context, fields)->caretOffset.has_value());
    EXPECT_FALSE(ProjectTemplates::expand(QStringLiteral("{{prompt:Cancel me}}"), context, fields).has_value());
}

TEST_F(TemplateDocumentsTest, NewDocumentTakesTheTemplatesFieldsFileTypeAndCaret)
{
    QList<QVariant> caretRequests;
    QObject::connect(&NotificationBus::instance(), &NotificationBus::placeCaret, model.get(),
                     [&caretRequests](const QVariant &object) { caretRequests.append(object); });
    const auto id = ProjectTemplates::newDocumentFromTemplate(*model, scene.id, manuscript.id, settings);
    ASSERT_TRUE(id.has_value());
    const BinderItem item = *model->itemWithID(*id);
    // The file name carries the first four hex digits of the new id, as in "Scene-3fa2.txt", and
    // keeps the template's extension.
    const QString fragment = id->toString(QUuid::WithoutBraces).left(4).toLower();
    EXPECT_EQ(item.fileName, std::optional<QString>(QStringLiteral("Scene-") + fragment + QStringLiteral(".txt")));
    EXPECT_EQ(item.title, QStringLiteral("Scene"));
    EXPECT_EQ(item.synopsis, QStringLiteral("A scene"));
    EXPECT_TRUE(item.children.isEmpty());
    EXPECT_FALSE(item.boardX.has_value());
    EXPECT_EQ(readFile(QStringLiteral("Draft/") + *item.fileName),
              QByteArray("# Scene by Ann\nText {{unknown}} {{open"));
    EXPECT_EQ(model->itemWithID(manuscript.id)->children.last().id, *id);
    EXPECT_TRUE(model->expandedFolders().contains(manuscript.id));
    EXPECT_EQ(model->editorSelection(), IdSet{*id});
    EXPECT_EQ(manifestWrites, 1);

    EXPECT_TRUE(caretRequests.isEmpty()); // 0.35 s later
    ASSERT_TRUE(waitUntil([&] { return !caretRequests.isEmpty(); }));
    const QVariantMap request = caretRequests.first().toMap();
    EXPECT_EQ(request.value(QStringLiteral("doc")).toString(), id->toString(QUuid::WithoutBraces).toUpper());
    // Counted in the expanded text, where the first line and its newline take 15 units, and not in
    // the template with its longer field names.
    EXPECT_EQ(request.value(QStringLiteral("offset")).toLongLong(), QStringLiteral("# Scene by Ann\n").size());

    // No file name: an "md" document at the top level when the parent is gone.
    const auto plain = ProjectTemplates::newDocumentFromTemplate(*model, noName.id, QUuid::createUuid(), settings);
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(model->itemWithID(*plain)->fileName->endsWith(QStringLiteral(".md")));
    EXPECT_EQ(model->root().children.last().id, *plain);
}

// The binder's menu passes no expander of its own: the standard fields
// expand, and fields that would ask stay as written.
TEST_F(TemplateDocumentsTest, WithoutAnExpanderTheStandardFieldsExpand)
{
    writeFile(QStringLiteral("Templates/Scene.txt"),
              "# {{title}} ({{date}})\n{{cursor}}by {{author}} {{prompt:Who?}}");
    // Clears the fixture's expander, so the program's own one has to fill in the fields.
    settings.expander = {};
    const auto id = ProjectTemplates::newDocumentFromTemplate(*model, scene.id, manuscript.id, settings);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(readFile(QStringLiteral("Draft/") + *model->itemWithID(*id)->fileName),
              QByteArray("# Scene (2024-05-06)\nby Ann {{prompt:Who?}}"));
}

TEST_F(TemplateDocumentsTest, CancellingAFieldChangesNothing)
{
    // A copy of the whole tree, so the comparison below would show any change, not just an added
    // item.
    const BinderItem before = model->root();
    EXPECT_FALSE(ProjectTemplates::newDocumentFromTemplate(*model, cancel.id, std::nullopt, settings).has_value());
    EXPECT_EQ(model->root(), before);
    EXPECT_TRUE(QDir(projectFolder + QStringLiteral("/Draft")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(manifestWrites, 0);
    // An unknown template id also gives an empty result.
    EXPECT_FALSE(ProjectTemplates::newDocumentFromTemplate(*model, QUuid::createUuid(), std::nullopt, settings).has_value());
}
