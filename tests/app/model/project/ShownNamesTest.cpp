// Names the program keeps in English in a project's files (statuses, label
// colours, section types, its own snapshot labels, the manuscript check's
// kinds) are shown in the writer's language and read back by their English
// spelling; a name the writer gave is shown as written.

#include "app/model/audit/AuditFinding.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "app/model/projectsettings/ProjectSettingsDraft.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/search/SearchQuery.h"

#include "tests/QStringPrinting.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace velto {
namespace {

// Answers every text of the contexts it knows inside ⟦ ⟧.
class BracketTranslator : public QTranslator {
public:
    // The disambiguation and the plural number are ignored, so a text gets the same answer
    // wherever its context asks for it.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Wrapped in a QByteArray so that the comparisons below look at the characters; comparing
        // the bare pointers would not.
        const QByteArray name(context);
        // A null string tells Qt that this translator has no answer, and the source text is then
        // used. Names looked up under another context would therefore appear without brackets and
        // fail the checks.
        if (name != "ShownNames" && name != "LabelColours" && name != "AuditFinding")
            return QString();
        // The brackets make a translated name differ from its stored one while keeping it
        // readable: "Final" becomes "⟦Final⟧".
        return u"\u27E6"_qs + QString::fromUtf8(source) + u"\u27E7"_qs;
    }
    // No catalogue is loaded, so the base class would call itself empty, and `installTranslator`
    // reports failure for an empty translator.
    bool isEmpty() const override { return false; }
};

class ShownNamesTest : public ::testing::Test {
protected:
    // Qt needs an application object to exist before a translator can be installed.
    void SetUp() override { QCoreApplication::installTranslator(&translator); }
    // Translators are shared by the whole process, so this one is taken out again before other
    // tests run.
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }
    BracketTranslator translator;
};

TEST_F(ShownNamesTest, BuiltInNamesAreShownTranslatedAndTheWritersOwnAsWritten)
{
    // Each row carries the function to call, so one loop covers statuses, label colours, snapshot
    // labels and section types. The rows with `builtIn` false must come back unchanged, the empty
    // label among them.
    const struct {
        QString (*shown)(const QString &);
        const char *stored;
        bool builtIn;
    } cases[] = {
        {ShownNames::status, "First Draft", true},
        {ShownNames::status, "Final", true},
        {ShownNames::status, "first draft", false}, // not the program's spelling
        {ShownNames::status, "Polished", false},
        {ShownNames::labelColour, "Purple", true},
        {ShownNames::labelColour, "Teal", false},
        {ShownNames::snapshotLabel, "Before restore", true},
        {ShownNames::snapshotLabel, "Before Replace in Project", true},
        {ShownNames::snapshotLabel, "Before importing a Word review", true},
        {ShownNames::snapshotLabel, "Chapter done", false},
        {ShownNames::snapshotLabel, "", false},
        {ShownNames::sectionType, "Notes", true},
        {ShownNames::sectionType, "Container", true},
        {ShownNames::sectionType, "Chapter Opener", false},
    };
    for (const auto &c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(c.shown(stored), c.builtIn ? u"\u27E6"_qs + stored + u"\u27E7"_qs : stored) << c.stored;
    }
    // Every built-in status and label colour has its shown name.
    for (const QString &status : BinderItem::statusOptions())
        EXPECT_NE(ShownNames::status(status), status) << status.toStdString();
    // Walks the program's own list, so a colour added there without a shown name fails here even
    // if the table above is not extended.
    for (const QString &colour : BinderItem::labelOptions())
        EXPECT_NE(ShownNames::labelColour(colour), colour) << colour.toStdString();
    for (const QString &type : BinderItem::sectionTypeOptions())
        EXPECT_NE(ShownNames::sectionType(type), type) << type.toStdString();
}

TEST_F(ShownNamesTest, TheStatusFieldsShowBuiltInsTranslatedAndStoreThemByTheirOwnName)
{
    // An empty manifest has no status list of its own, so the draft starts from the built-in one.
    ProjectSettingsDraft draft = ProjectSettingsDraft::load(ProjectManifest{}, {});
    ASSERT_EQ(draft.statuses, BinderItem::statusOptions());
    EXPECT_EQ(draft.shownStatus(2), u"\u27E6First Draft\u27E7"_qs);
    // Fields left as shown, or typed as a built-in's shown name: the list is
    // still the built-in one, stored as nothing.
    draft.setShownStatus(2, draft.shownStatus(2));
    // The spaces around the name are trimmed and the shown name is turned back into the stored
    // "Final". Row 0 then differs from the built-in list until the next call puts "To Do" back.
    draft.setShownStatus(0, u"  \u27E6Final\u27E7 "_qs);
    EXPECT_EQ(draft.statuses.at(0), u"Final"_qs);
    draft.setShownStatus(0, u"\u27E6To Do\u27E7"_qs);
    ProjectManifest unchanged;
    draft.applyTo(unchanged);
    // The built-in list is recognised by its contents after the edits, not by whether a row was
    // touched, so the manifest gets no list at all.
    EXPECT_FALSE(unchanged.statusOptions.has_value());
    EXPECT_TRUE(draft.statusRenames().isEmpty());
    // A name of the writer's own is stored as typed and renames the row's status.
    draft.setShownStatus(3, u"Polished"_qs);
    ProjectManifest renamed;
    draft.applyTo(renamed);
    // One changed row is enough for the whole list to be stored. The untouched rows go in under
    // their English names, as row 2 shows, not in the bracketed form.
    ASSERT_TRUE(renamed.statusOptions.has_value());
    EXPECT_EQ(renamed.statusOptions->at(3), u"Polished"_qs);
    EXPECT_EQ(renamed.statusOptions->at(2), u"First Draft"_qs);
    // Only row 3 appears in the renames, from its earlier name "Revised" to "Polished".
    EXPECT_EQ(draft.statusRenames(), (QMap<QString, QString>{{u"Revised"_qs, u"Polished"_qs}}));
}

TEST_F(ShownNamesTest, LabelNamesAreTheWritersOrTheColoursShownName)
{
    ProjectModel model;
    // Only Red gets a name from the writer, so Blue falls back to the colour's translated name.
    model.setLabelNames({{u"Red"_qs, u"Urgent"_qs}});
    EXPECT_EQ(model.labelName(u"Red"_qs), u"Urgent"_qs);
    EXPECT_EQ(model.labelName(u"Blue"_qs), u"\u27E6Blue\u27E7"_qs);
}

// A search for a status or a section type finds it by the name the file
// keeps or the one the window shows.
TEST_F(ShownNamesTest, SearchFiltersTakeTheStoredAndTheShownName)
{
    BinderItem item;
    item.status = u"First Draft"_qs;
    item.sectionType = u"Notes"_qs;
    using Field = SearchQuery::Filter::Field;
    // Letter case does not matter for either spelling: "notes" finds the stored "Notes", and
    // "⟦first draft⟧" finds the shown "⟦First Draft⟧".
    const struct {
        Field field;
        const char *value;
        bool holds;
    } cases[] = {
        {Field::status, "First Draft", true},
        {Field::status, "\u27E6first draft\u27E7", true},
        {Field::status, "Final", false},
        {Field::type, "notes", true},
        {Field::type, "\u27E6Notes\u27E7", true},
        {Field::type, "Heading", false},
    };
    for (const auto &c : cases) {
        SearchQuery::Filter filter;
        filter.field = c.field;
        filter.value = QString::fromUtf8(c.value);
        EXPECT_EQ(SearchQuery::filterHolds(filter, item, {}), c.holds) << c.value;
    }
}

TEST_F(ShownNamesTest, CheckKindsAreShownTranslatedAndKnownByTheirStoredTitle)
{
    for (const AuditFinding::Kind kind : AuditFinding::kinds()) {
        const QString stored = AuditFinding::title(kind);
        EXPECT_EQ(AuditFinding::displayTitle(kind), u"\u27E6"_qs + stored + u"\u27E7"_qs);
        EXPECT_EQ(AuditFinding::kindNamed(stored), kind) << stored.toStdString();
        // Unlike the search filters, this lookup refuses the translated title. What is kept in a
        // file has to be the stored title, which reads the same in whatever language the window is
        // shown.
        EXPECT_FALSE(AuditFinding::kindNamed(AuditFinding::displayTitle(kind))) << stored.toStdString();
    }
}

// A folder for the cases below.
BinderItem binderFolder(const QString &title, bool compiled = true, QList<BinderItem> children = {})
{
    BinderItem item;
    // Each call makes a new id, so two folders with the same title are still different items,
    // while a copy of an item keeps the id of the one it was copied from.
    item.id = QUuid::createUuid();
    item.title = title;
    item.isFolder = true;
    item.includeInCompile = compiled;
    item.children = std::move(children);
    return item;
}

TEST_F(ShownNamesTest, TheProgramsOwnFoldersAreShownTranslatedOnlyWhereTheProgramFindsThem)
{
    // Kept in a variable because the tree below takes a copy of it. The table passes this item,
    // which has the same id as the copy inside the manuscript.
    BinderItem nestedResearch = binderFolder(u"Research"_qs);
    BinderItem lowerResearch = binderFolder(u"research"_qs, false);
    BinderItem researchDocument = binderFolder(u"Research"_qs);
    // Built as a folder and then turned into a document, so it differs from a top-level Research
    // folder in kind and not in title.
    researchDocument.isFolder = false;
    BinderItem secondManuscript = binderFolder(u"Manuscript"_qs);
    BinderItem root;
    // The table picks children by position: 0 Manuscript, 1 the Research document, 2 the second
    // Manuscript, 3 the lower-case research, 4 Research, 5 Bibliography, 6 Templates, 7 Trash. The
    // document and the lower-case folder stand before the real Research folder, so a search by
    // title alone, or one that ignored case, would stop at the wrong item.
    root.children = {binderFolder(u"Manuscript"_qs, true, {nestedResearch}), researchDocument, secondManuscript,
                     lowerResearch,
                     binderFolder(u"Research"_qs, false), binderFolder(u"Bibliography"_qs, false),
                     binderFolder(u"Templates"_qs, false), binderFolder(u"Trash"_qs, false)};
    BinderItem journalAtTop = binderFolder(u"Journal"_qs, false);
    // The journal goes into a copy, because inserting it into `root` would shift the positions
    // used in the table.
    BinderItem withJournal = root;
    withJournal.children.insert(1, journalAtTop);
    // Differs from the journal above in being compiled, which must not change how its title is
    // shown.
    BinderItem compiledJournal = binderFolder(u"Journal"_qs, true);
    BinderItem withCompiledJournal = root;
    withCompiledJournal.children.insert(1, compiledJournal);
    BinderItem journalInDraft = binderFolder(u"Journal"_qs, false);
    BinderItem deepJournal = binderFolder(u"Journal"_qs, false);
    BinderItem journalRoot;
    journalRoot.children = {binderFolder(u"Manuscript"_qs, true, {journalInDraft})};
    BinderItem deepJournalRoot;
    // One level deeper than in the tree before: Manuscript, Part, Journal. A journal directly
    // inside the draft folder is recognised, one inside a part is not.
    deepJournalRoot.children = {binderFolder(u"Manuscript"_qs, true, {binderFolder(u"Part"_qs, true, {deepJournal})})};
    BinderItem draftRoot;
    draftRoot.children = {binderFolder(u"Draft"_qs), binderFolder(u"Research"_qs, false)};
    // Not placed in any tree, yet its row expects the translated title, so an unnamed document is
    // recognised by its own kind and title.
    BinderItem untitledDocument = binderFolder(u"Untitled"_qs);
    untitledDocument.isFolder = false;
    BinderItem untitledFolder = binderFolder(u"Untitled"_qs);
    BinderItem ownDraftRoot;
    // The draft folder has the writer's own title and is shown as written, but Research beside it
    // must still be recognised.
    ownDraftRoot.children = {binderFolder(u"My Book"_qs), binderFolder(u"Research"_qs, false)};

    // The rows hold references to the items and trees above, some of them into `children` lists,
    // so those lists must not be changed once the table is built.
    const struct {
        const char *what;
        const BinderItem &item;
        const BinderItem &root;
        bool builtIn;
    } cases[] = {
        {"the draft folder titled Manuscript", root.children.at(0), root, true},
        {"a second Manuscript folder", root.children.at(2), root, false},
        {"a Research folder inside the manuscript", nestedResearch, root, false},
        {"a top-level document titled Research", researchDocument, root, false},
        {"research in lower case", lowerResearch, root, false},
        {"the Research folder", root.children.at(4), root, true},
        {"the Bibliography folder", root.children.at(5), root, true},
        {"the Templates folder", root.children.at(6), root, true},
        {"the Trash", root.children.at(7), root, true},
        {"the journal", journalAtTop, withJournal, true},
        {"a compiled Journal folder at the top, where the journal is looked for", compiledJournal,
         withCompiledJournal, true},
        {"the journal inside the manuscript", journalInDraft, journalRoot, true},
        {"a Journal folder deeper down", deepJournal, deepJournalRoot, false},
        {"the draft folder titled Draft", draftRoot.children.at(0), draftRoot, true},
        {"Research beside a draft of the writer's name", ownDraftRoot.children.at(1), ownDraftRoot, true},
        {"a draft folder of the writer's name", ownDraftRoot.children.at(0), ownDraftRoot, false},
        {"a new document not yet named", untitledDocument, root, true},
        {"a folder the writer titled Untitled", untitledFolder, root, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = ShownNames::binderTitle(c.item, c.root);
        // For example, the Trash is shown as "⟦Trash⟧", while the second Manuscript folder stays
        // "Manuscript".
        EXPECT_EQ(shown, c.builtIn ? u"\u27E6"_qs + c.item.title + u"\u27E7"_qs : c.item.title);
        // Confirming the shown name keeps the stored one; another name is taken as typed.
        EXPECT_EQ(ShownNames::typedBinderTitle(c.item, c.root, shown), c.item.title);
        // A name that is not the shown one is taken as typed for built-in and other items alike,
        // so the program's own folders can be renamed too.
        EXPECT_EQ(ShownNames::typedBinderTitle(c.item, c.root, u"Elsewhere"_qs), u"Elsewhere"_qs);
    }
}

} // namespace
} // namespace velto
