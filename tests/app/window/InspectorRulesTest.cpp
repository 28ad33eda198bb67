// Which inspector the panels show for a selection, the panes offered for
// an item, the summary line, and the Mixed/None pickers of several items
// with their writes (by identifier, one manifest write per item).

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/settings/InterfaceLanguage.h"
#include "app/window/inspectors/InspectorRules.h"
#include "app/window/inspectors/MultiSelectionRules.h"

#include <QApplication>
#include <QHash>
#include <QTranslator>

namespace velto::testing {
namespace {

using Tab = InspectorTab;
using InspectorRules::GroupChoice;

// Checks the decisions behind the inspectors without building their widgets. The rules for tabs,
// summary line and selection get hand-made facts, ids and a lookup, so they need no project. The
// rules for several items run against a model opened by MultiSelectionTest, because
// applyToSelection() and setSectionType() write into it. There the data goes from ids to found
// items, to a common value, to picker entries, and a choice goes back as a write. mixedTag() links
// these steps: it is the result for differing values, it brings a Mixed entry into the list, and
// choosing it writes nothing.
TEST(InspectorTabs, RawValuesRoundTripAndUnknownNamesGiveNoTab)
{
    QStringList raws;
    for (const Tab tab : InspectorTabs::all()) {
        raws.append(InspectorTabs::rawValue(tab));
        EXPECT_EQ(InspectorTabs::fromRawValue(InspectorTabs::rawValue(tab)), tab);
    }
    // Fixes the order of all() as well as the spelling. The raw name is what the inspectorPane
    // preference holds, so renaming one would lose a stored tab.
    EXPECT_EQ(raws.join(u','), QStringLiteral("notes,metadata,links,snapshots,history,review,bibliography"));
    // Matching is case-sensitive: "notes" is a tab, "Notes" is not.
    EXPECT_EQ(InspectorTabs::fromRawValue(QStringLiteral("Notes")), std::nullopt);
    EXPECT_EQ(InspectorTabs::fromRawValue(QString()), std::nullopt);
    EXPECT_EQ(InspectorTabs::title(Tab::review), QStringLiteral("Comments & Suggestions"));
}

// Default facts describe an ordinary document, and each case sets only what differs from that.
// Neither review nor bibliography is offered for these kinds.
TEST(InspectorRules, TabsOfferedPerKindOfItem)
{
    struct Case {
        // Printed when a case fails, as the loop below runs them all through one line.
        const char *name;
        InspectorItemFacts facts;
        QList<Tab> tabs;
    };
    InspectorItemFacts plainFolder;
    plainFolder.isFolder = true;
    plainFolder.isOutsideSpecialFolders = true;
    // Differs from plainFolder only in isOutsideSpecialFolders, and that alone costs it the
    // metadata tab.
    InspectorItemFacts specialFolder;
    specialFolder.isFolder = true;
    InspectorItemFacts image;
    image.isResource = true;
    image.isOutsideSpecialFolders = true;
    // The same image with one more fact, which takes the links tab away.
    InspectorItemFacts imageInTemplates = image;
    imageInTemplates.isUnderTemplates = true;
    InspectorItemFacts yaml;
    yaml.isSourceFile = true;
    // Carries both template facts, while templatesFolder below has only isUnderTemplates; the
    // label and status bar is shown for this one and not for the folder.
    InspectorItemFacts templateDocument;
    templateDocument.isUnderTemplates = true;
    templateDocument.isInTemplates = true;
    const Case cases[] = {
        {"document", InspectorItemFacts{}, {Tab::notes, Tab::metadata, Tab::links, Tab::snapshots, Tab::history}},
        {"folder outside special folders", plainFolder, {Tab::notes, Tab::metadata}},
        {"special folder", specialFolder, {Tab::notes}},
        {"image", image, {Tab::notes, Tab::metadata, Tab::links}},
        {"image under Templates", imageInTemplates, {Tab::notes, Tab::metadata}},
        {"yaml file", yaml, {Tab::notes, Tab::metadata, Tab::snapshots, Tab::history}},
        {"template document", templateDocument, {Tab::notes, Tab::metadata, Tab::snapshots, Tab::history}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InspectorRules::availableTabs(c.facts), c.tabs) << c.name;

    // The bar: none for a source file, and in Templates only for documents.
    EXPECT_TRUE(InspectorRules::showsLabelStatusBar(false, templateDocument));
    InspectorItemFacts templatesFolder = specialFolder;
    templatesFolder.isUnderTemplates = true;
    EXPECT_FALSE(InspectorRules::showsLabelStatusBar(false, templatesFolder));
    EXPECT_FALSE(InspectorRules::showsLabelStatusBar(false, yaml));
    // A true first argument means no bar, even for the default facts of an ordinary document.
    EXPECT_FALSE(InspectorRules::showsLabelStatusBar(true, InspectorItemFacts{}));
}

// The arguments are a fixed tab, the stored tab and the tabs on offer. A fixed tab wins even when
// it is not on offer, as review shows in the last check. Next comes the stored tab if it is
// offered, and otherwise notes. The stored choice is passed over, not replaced, so history returns
// as soon as a document offers it.
TEST(InspectorRules, TheStoredTabWaitsForAnItemThatOffersIt)
{
    const QList<Tab> folderTabs{Tab::notes};
    const QList<Tab> documentTabs{Tab::notes, Tab::metadata, Tab::links, Tab::snapshots, Tab::history};
    EXPECT_EQ(InspectorRules::activeTab(std::nullopt, Tab::history, folderTabs), Tab::notes);
    EXPECT_EQ(InspectorRules::activeTab(std::nullopt, Tab::history, documentTabs), Tab::history);
    EXPECT_EQ(InspectorRules::activeTab(std::nullopt, std::nullopt, documentTabs), Tab::notes);
    EXPECT_EQ(InspectorRules::activeTab(Tab::review, Tab::history, documentTabs), Tab::review);
}

// Reading time is the word count divided by 230, rounded, and at least one minute. So 345 words
// give 1.5 and read as 2, 344 give just under 1.5 and read as 1, and 12345 give about 53.7 and
// read as 54. One word would round to 0 and is raised to 1, while no words at all leave the
// reading time out.
TEST(InspectorRules, SummaryLine)
{
    // Passed in explicitly, so the comma in 12,345 does not depend on the machine's settings.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        int words;
        bool folder;
        // UTF-8 bytes, since the middle dot is not ASCII; the check decodes them with fromUtf8().
        const char *text;
    };
    const Case cases[] = {
        {0, false, "0 words"},
        {1, false, "1 word · 1 min read"},
        {100, false, "100 words · 1 min read"},
        {345, false, "345 words · 2 min read"}, // 1.5 rounds away from zero
        {344, false, "344 words · 1 min read"},
        {12345, true, "12,345 words in this folder · 54 min read"},
        {0, true, "0 words in this folder"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InspectorRules::summaryText(c.words, c.folder, english), QString::fromUtf8(c.text)) << c.words;
}

TEST(InspectorRules, SummaryLineInTheWritersLanguage)
{
    // A widget application, as the window tests of this program need one.
    static int argc = 1;
    static char arg0[] = "test";
    static char *argv[] = {arg0, nullptr};
    // A process can hold only one application object, so one is created only if no earlier test
    // has done so. It stays alive for the tests that follow.
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
    QTranslator german;
    // Comes before the installation, so a failed load leaves the test without having changed the
    // application.
    ASSERT_TRUE(german.load(QStringLiteral("velto_de"), InterfaceLanguage::translationsFolder()));
    QCoreApplication::installTranslator(&german);
    // The translator supplies the words and the locale the digit grouping: 12345 becomes 12.345
    // here.
    const QLocale locale(QLocale::German, QLocale::Germany);
    EXPECT_EQ(InspectorRules::summaryText(12345, true, locale), u"12.345 Wörter in diesem Ordner · 54 Min. Lesezeit"_qs);
    EXPECT_EQ(InspectorRules::summaryText(1, false, locale), u"1 Wort · 1 Min. Lesezeit"_qs);
    EXPECT_EQ(InspectorRules::summaryText(0, true, locale), u"0 Wörter in diesem Ordner"_qs);
    // An installed translator affects the whole application; left in place it would turn the
    // English texts of later tests into German.
    QCoreApplication::removeTranslator(&german);
}

// Replaces the project by a plain table of items, so the choice rules can be tested with a lookup
// alone.
class InspectorChoiceTest : public ::testing::Test {
protected:
    // The member initialisers have run before this body, so the items already have the ids they
    // are filed under.
    InspectorChoiceTest()
    {
        items.insert(doc.id, doc);
        items.insert(other.id, other);
        items.insert(part.id, part);
        items.insert(image.id, image);
    }
    ItemLookup lookup() const
    {
        // The function captures the fixture and must not outlive it. An id that is not in the
        // table gives an empty result, the same as an item removed from the binder.
        return [this](const QUuid &id) -> std::optional<BinderItem> {
            const auto it = items.constFind(id);
            return it == items.constEnd() ? std::nullopt : std::optional<BinderItem>(*it);
        };
    }
    BinderItem doc = document(QStringLiteral("Doc"), QStringLiteral("doc.md"));
    BinderItem other = document(QStringLiteral("Other"), QStringLiteral("other.md"));
    BinderItem part = folder(QStringLiteral("Part"));
    BinderItem image = resource(QStringLiteral("Picture"), QStringLiteral("picture.png"));
    // Deliberately not inserted into items: it stands for a card whose item no longer exists.
    QUuid deleted = QUuid::createUuid();
    IdTable<BinderItem> items;
};

// Exactly one card decides by itself, even when its item is gone. With no card or several, the
// editor's selection decides. Whatever is chosen must then be a document, otherwise the result is
// empty.
TEST_F(InspectorChoiceTest, TheReviewPanelShowsOnlyDocumentsAndNeverFallsBackFromACard)
{
    EXPECT_EQ(InspectorRules::reviewTarget({}, doc.id, lookup()), doc.id);
    EXPECT_EQ(InspectorRules::reviewTarget({other.id}, doc.id, lookup()), other.id);
    // One card whose item is gone: the placeholder, not the editor's document.
    EXPECT_EQ(InspectorRules::reviewTarget({deleted}, doc.id, lookup()), std::nullopt);
    // Two cards: the editor's selection decides.
    EXPECT_EQ(InspectorRules::reviewTarget({other.id, part.id}, doc.id, lookup()), doc.id);
    // Folders and images are found by the lookup but are no documents, so they give no target.
    EXPECT_EQ(InspectorRules::reviewTarget({}, part.id, lookup()), std::nullopt);
    EXPECT_EQ(InspectorRules::reviewTarget({}, image.id, lookup()), std::nullopt);
    EXPECT_EQ(InspectorRules::reviewTarget({}, std::nullopt, lookup()), std::nullopt);
}

// Unlike reviewTarget(), this rule accepts a folder and lets a single deleted card fall back to
// the editor. The id list of a GroupChoice is filled only for several cards; a single item goes
// into the id field.
TEST_F(InspectorChoiceTest, TheGroupInspectorFollowsCardsThenTheEditor)
{
    using Kind = GroupChoice::Kind;
    EXPECT_EQ(InspectorRules::groupChoice({part.id}, doc.id, lookup()), (GroupChoice{Kind::item, part.id, {}}));
    // A deleted card falls back to the editor's document.
    EXPECT_EQ(InspectorRules::groupChoice({deleted}, doc.id, lookup()), (GroupChoice{Kind::item, doc.id, {}}));
    // Several cards, even gone ones, go to the multi-selection inspector.
    EXPECT_EQ(InspectorRules::groupChoice({other.id, deleted}, doc.id, lookup()),
              (GroupChoice{Kind::multiSelection, {}, {other.id, deleted}}));
    // A default GroupChoice means there is nothing to show. The next line expects the same for an
    // editor selection whose item is gone.
    EXPECT_EQ(InspectorRules::groupChoice({}, std::nullopt, lookup()), GroupChoice{});
    EXPECT_EQ(InspectorRules::groupChoice({}, deleted, lookup()), GroupChoice{});
}

TEST(InspectorRules, SourceFilesAndTheTemplatesFolder)
{
    // The capitals are intended: the file extension is compared without regard to case.
    BinderItem yaml = document(QStringLiteral("Meta"), QStringLiteral("meta.YAML"));
    BinderItem notes = document(QStringLiteral("Notes"), QStringLiteral("notes.md"));
    // Has no file name at all, which must count as not being a source file.
    BinderItem noFile = document(QStringLiteral("Nothing"));
    EXPECT_TRUE(InspectorRules::isSourceFileItem(yaml));
    EXPECT_FALSE(InspectorRules::isSourceFileItem(notes));
    EXPECT_FALSE(InspectorRules::isSourceFileItem(noFile));
    BinderItem inside = document(QStringLiteral("Letter"), QStringLiteral("letter.md"));
    BinderItem templates = folder(QStringLiteral("Templates"), {inside});
    // Differs from the real folder only in the case of its title, and its content must not count
    // as templates.
    BinderItem lookalike = folder(QStringLiteral("templates"), {notes});
    BinderItem root = folder(QStringLiteral("root"), {templates, lookalike});
    // The Templates folder counts as being under itself, not just the items inside it.
    EXPECT_TRUE(InspectorRules::isUnderTemplates(root, templates.id));
    EXPECT_TRUE(InspectorRules::isUnderTemplates(root, inside.id));
    EXPECT_FALSE(InspectorRules::isUnderTemplates(root, notes.id));
}

// ---- Several items at once -------------------------------------------------

class MultiSelectionTest : public ProjectFixture {
protected:
    // Lays out the cases that the rules tell apart: documents with different labels, two plain
    // folders, a file under Research and two documents under Templates. Labels are set before
    // open(), because the project is opened from these values.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        red = document(QStringLiteral("Red"), QStringLiteral("red.md"));
        red.label = QStringLiteral("Red");
        blue = document(QStringLiteral("Blue"), QStringLiteral("blue.md"));
        blue.label = QStringLiteral("Blue");
        partA = folder(QStringLiteral("A"));
        partB = folder(QStringLiteral("B"));
        picture = resource(QStringLiteral("Picture"), QStringLiteral("picture.png"));
        letter = document(QStringLiteral("Letter"), QStringLiteral("letter.md"));
        memo = document(QStringLiteral("Memo"), QStringLiteral("memo.md"));
        BinderItem research = folder(QStringLiteral("Research"), {picture});
        BinderItem templates = folder(QStringLiteral("Templates"), {letter, memo});
        open({red, blue, partA, partB, research, templates});
        // Counts writes from here on, so opening the project does not add to the numbers in the
        // tests.
        model->services().writeManifest = [this] { ++manifestWrites; };
    }

    // Takes the same two steps as the pickers' data: ids to items, then items to one value. Ids
    // without an item drop out in the first step.
    QString common(const QList<QUuid> &ids, MultiSelectionRules::Field field)
    {
        return MultiSelectionRules::commonValue(MultiSelectionRules::foundItems(*model, ids), field);
    }

    // Keeps only what the user reads; the stored values behind the entries are not compared.
    static QStringList titles(const QList<MultiSelectionRules::PickerEntry> &entries)
    {
        QStringList list;
        for (const auto &entry : entries)
            list.append(entry.title);
        return list;
    }

    BinderItem red, blue, partA, partB, picture, letter, memo;
    int manifestWrites = 0;
};

TEST_F(MultiSelectionTest, MixedLabelsOfferMixedAndAChoiceLabelsEveryItem)
{
    using namespace MultiSelectionRules;
    const QList<QUuid> ids{red.id, blue.id};
    QString label = common(ids, Field::label);
    EXPECT_EQ(label, mixedTag());
    // The title "Mixed" has five bytes, so the tag is a different string from the text shown for
    // it.
    EXPECT_EQ(mixedTag().toUtf8().size(), 8);
    // The titles come from the model's label names, while the value written to an item stays the
    // colour.
    const auto name = [this](const QString &colour) { return model->labelName(colour); };
    EXPECT_EQ(titles(labelEntries(label, name)),
              QStringList({"Mixed", "None", "Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Gray"}));

    // Mixed is a state and not a value. Choosing it must leave both labels alone and cause no
    // manifest write, or the tag itself would end up in the items.
    applyToSelection(*model, ids, mixedTag(), [](BinderItem &item, const QString &v) { item.label = v; });
    EXPECT_EQ(manifestWrites, 0);
    EXPECT_EQ(common(ids, Field::label), mixedTag());

    applyToSelection(*model, ids, QStringLiteral("Green"), [](BinderItem &item, const QString &v) { item.label = v; });
    EXPECT_EQ(manifestWrites, 2); // one write per item
    label = common(ids, Field::label);
    EXPECT_EQ(label, QStringLiteral("Green"));
    // None leads the list because Mixed is offered only while the values differ.
    EXPECT_EQ(labelEntries(label, name).first().title, QStringLiteral("None"));
}

TEST_F(MultiSelectionTest, CommonValuesNoneAndMissingItems)
{
    using namespace MultiSelectionRules;
    // Both items have no status. That is a common value, namely the empty one, and must not be
    // taken for mixed.
    EXPECT_EQ(common({red.id, blue.id}, Field::status), QString());
    EXPECT_EQ(titles(statusEntries(QString(), model->statusOptions())).first(), QStringLiteral("None"));
    // A missing identifier is skipped; none found at all reads as mixed.
    EXPECT_EQ(common({red.id, QUuid::createUuid()}, Field::label), QStringLiteral("Red"));
    EXPECT_EQ(common({QUuid::createUuid()}, Field::label), mixedTag());
}

TEST_F(MultiSelectionTest, ContainerIsOfferedOnlyWhenEveryItemIsOne)
{
    using namespace MultiSelectionRules;
    // Ids go in and titles come out, passing through the common value and the found items. The
    // items are needed as well, since they decide whether Container may be offered.
    const auto entries = [this](const QList<QUuid> &ids) {
        return titles(sectionTypeEntries(common(ids, Field::sectionType), foundItems(*model, ids)));
    };
    EXPECT_FALSE(entries({partA.id, red.id, blue.id}).contains(QStringLiteral("Container (No Heading)")));
    // Neither folder has a section type, so the common value is empty and no Mixed entry comes
    // first.
    EXPECT_EQ(entries({partA.id, partB.id}),
              QStringList({"Section (default)", "Section", "Text", "Heading", "Container (No Heading)", "Metadata",
                           "Notes"}));
    // With no item found there is none that rules Container out, so the entry stays in the list.
    EXPECT_TRUE(entries({QUuid::createUuid()}).contains(QStringLiteral("Container (No Heading)")));
}

TEST_F(MultiSelectionTest, ContainerChosenAfterTheBinderChangedSkipsNonContainers)
{
    using namespace MultiSelectionRules;
    // The entries were built when both were folders; then one became a document.
    model->mutateItem(partB.id, [](BinderItem &item) { item.isFolder = false; });
    // Whether an item may be a container is checked again for each item at the time of writing, as
    // the list the user chose from can be out of date. The folder takes the value and the document
    // keeps its empty one.
    setSectionType(*model, {partA.id, partB.id}, QStringLiteral("Container"));
    EXPECT_EQ(model->itemWithID(partA.id)->sectionType, QStringLiteral("Container"));
    EXPECT_EQ(model->itemWithID(partB.id)->sectionType, QString());
}

TEST_F(MultiSelectionTest, TheSectionTypeRowNeedsACompileRoleAndTemplatesStillTakeTheWrite)
{
    using namespace MultiSelectionRules;
    // The row is hidden when no selected item has a compile role, which holds for research files
    // and for template documents alone.
    EXPECT_FALSE(showsSectionType(*model, {picture.id}));
    EXPECT_FALSE(showsSectionType(*model, {letter.id, memo.id}));
    // One ordinary document is enough to show the row, and the write then covers the two template
    // documents as well.
    const QList<QUuid> mixed{red.id, letter.id, memo.id};
    ASSERT_TRUE(showsSectionType(*model, mixed));
    setSectionType(*model, mixed, QStringLiteral("Heading"));
    for (const QUuid &id : mixed)
        EXPECT_EQ(model->itemWithID(id)->sectionType, QStringLiteral("Heading"));
    // Ignored just as for labels: all three items keep Heading.
    setSectionType(*model, mixed, mixedTag());
    EXPECT_EQ(common(mixed, Field::sectionType), QStringLiteral("Heading"));
    // A research file has no compile role and is not a template: untouched.
    setSectionType(*model, {picture.id}, QStringLiteral("Text"));
    EXPECT_EQ(model->itemWithID(picture.id)->sectionType, QString());
}

} // namespace
} // namespace velto::testing
