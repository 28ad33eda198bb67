// The project settings sheet's working copy: loading, the rules of Save,
// one manifest write, the trust of tool settings typed in the sheet, and
// the helpers of its compile and journal tabs.
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/compile/trust/PandocDefaultsCheck.h"
#include "VeltoCore/history/BuiltInLuaFilters.h"
#include "app/model/compile/trust/ProjectToolTrust.h"
#include "app/model/projectsettings/JournalChoices.h"
#include "app/model/projectsettings/PandocDefaultsFiles.h"
#include "app/model/projectsettings/PandocFilterList.h"
#include "app/model/projectsettings/ProjectSettingsSaving.h"
#include "app/model/spanstyles/SpanStyle.h"

#include <QProcess>
#include <QStandardPaths>

namespace velto::testing {
namespace {

// The order matters: list comparison goes position by position, and the save test below renames
// index 2, which is "First Draft" here.
const QStringList builtInStatuses{QStringLiteral("To Do"), QStringLiteral("In Progress"),
                                  QStringLiteral("First Draft"), QStringLiteral("Revised"), QStringLiteral("Final")};

TEST(ProjectSettingsDraftTest, StatusesAndLabelNamesAsStored)
{
    struct Case {
        QStringList edited;
        QStringList stored;
    };
    // An empty stored list stands for the built-in statuses. Entries are trimmed and blanks
    // dropped before the comparison, so "  To Do\t" plus an empty row still counts as the built-in
    // list, and so does a list of blanks alone. The comparison respects case: "to do" makes the
    // whole list custom. Duplicates are kept, so " Idea " and "Idea" are stored as two equal
    // entries.
    const QList<Case> cases{
        {builtInStatuses, {}},
        {{QStringLiteral("  To Do\t"), QStringLiteral("In Progress"), QStringLiteral(""), QStringLiteral("First Draft"),
          QStringLiteral("Revised"), QStringLiteral("Final")},
         {}},
        {{QStringLiteral("   "), QStringLiteral("")}, {}},
        {{QStringLiteral("to do"), QStringLiteral("In Progress"), QStringLiteral("First Draft"), QStringLiteral("Revised"),
          QStringLiteral("Final")},
         {QStringLiteral("to do"), QStringLiteral("In Progress"), QStringLiteral("First Draft"), QStringLiteral("Revised"),
          QStringLiteral("Final")}},
        {{QStringLiteral(" Idea "), QStringLiteral("Idea")}, {QStringLiteral("Idea"), QStringLiteral("Idea")}},
        {builtInStatuses + QStringList{QStringLiteral("Sent")}, builtInStatuses + QStringList{QStringLiteral("Sent")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProjectSettingsDraft::savedStatuses(c.edited), c.stored) << c.edited.join(u'|').toStdString();

    // Label names follow another rule than statuses: a blank or null name is dropped, but a kept
    // name is stored exactly as typed, spaces included. The key is not checked against known
    // colours, so "Teal" survives.
    const QMap<QString, QString> names{{QStringLiteral("Red"), QStringLiteral("  Urgent ")},
                                       {QStringLiteral("Blue"), QStringLiteral("   ")},
                                       {QStringLiteral("Green"), QString()},
                                       {QStringLiteral("Teal"), QStringLiteral("Kept though unknown")}};
    EXPECT_EQ(ProjectSettingsDraft::savedLabelNames(names),
              (QMap<QString, QString>{{QStringLiteral("Red"), QStringLiteral("  Urgent ")},
                                      {QStringLiteral("Teal"), QStringLiteral("Kept though unknown")}}));
}

TEST(ProjectSettingsDraftTest, LoadAndApplyRoundTripEverySetting)
{
    // Loading a manifest with nothing set fills the draft with defaults, which gives the sheet
    // something to show for each of these settings.
    ProjectManifest empty;
    ProjectSettingsDraft draft = ProjectSettingsDraft::load(empty);
    EXPECT_EQ(draft.statuses, builtInStatuses);
    EXPECT_EQ(draft.canvasColor, 0xF3EEE1u);
    EXPECT_EQ(draft.journalDateFmt, QStringLiteral("yyyy-MM-dd"));

    ProjectManifest saved;
    // Applying an untouched draft must not turn defaults into stored settings: statuses, label
    // names, date format, filters and compile defaults stay absent. The board colour is the
    // exception and is written even when it equals the default.
    draft.applyTo(saved);
    EXPECT_FALSE(saved.statusOptions.has_value());
    EXPECT_FALSE(saved.labelNames.has_value());
    EXPECT_EQ(saved.boardCustomColor, 0xF3EEE1);
    EXPECT_FALSE(saved.journalDateFormat.has_value());
    EXPECT_FALSE(saved.luaFilters.has_value());
    EXPECT_FALSE(saved.compileDefaults.has_value());

    const QUuid folderID = QUuid::createUuid();
    draft.canvasStyle = QStringLiteral("image");
    // The ID goes in as lower case and is expected back in upper case, so applying also brings IDs
    // to one form. Text that does not parse as a UUID, like the template below, is stored as
    // absent and not kept as typed.
    draft.journalLocation = folderID.toString(QUuid::WithoutBraces).toLower();
    draft.journalTemplate = QStringLiteral("not a uuid");
    draft.journalDateFmt = QStringLiteral("d MMM yyyy");
    draft.journalGrouping = QStringLiteral("yearMonth");
    // Outer white space goes and inner white space stays: "  compile.yaml \n" becomes
    // "compile.yaml", and the command keeps the space between its arguments. A value of spaces
    // alone, like extraArgs, becomes an absent field and not an empty string.
    draft.compileDefaults = QStringLiteral("  compile.yaml \n");
    draft.extraArgs = QStringLiteral("   ");
    draft.postProcess = QStringLiteral(" cp $file ~/Desktop/ ");
    draft.luaFilters = {QStringLiteral("builtin:x.lua")};
    draft.applyTo(saved);
    EXPECT_EQ(saved.boardBackdrop, QStringLiteral("image"));
    // The image style is kept although no image was chosen; the two fields are stored
    // independently of each other.
    EXPECT_FALSE(saved.boardBackgroundImage.has_value());
    EXPECT_EQ(saved.journalFolder, folderID.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_FALSE(saved.journalTemplate.has_value());
    EXPECT_EQ(saved.journalDateFormat, QStringLiteral("d MMM yyyy"));
    EXPECT_EQ(saved.journalGrouping, QStringLiteral("yearMonth"));
    EXPECT_EQ(saved.compileDefaults, QStringLiteral("compile.yaml"));
    EXPECT_FALSE(saved.extraPandocArgs.has_value());
    EXPECT_EQ(saved.postProcessCommand, QStringLiteral("cp $file ~/Desktop/"));
    // Loading again yields the upper-case ID, so code that compares a loaded location with an ID
    // has to use that form.
    EXPECT_EQ(ProjectSettingsDraft::load(saved).journalLocation, folderID.toString(QUuid::WithoutBraces).toUpper());
}

TEST_F(ProjectFixture, SettingsSaveWritesOnceRenamesStatusesAndCancelWritesNothing)
{
    BinderItem first = document(QStringLiteral("One"), QStringLiteral("one.md"));
    first.status = QStringLiteral("First Draft");
    first.label = QStringLiteral("Red");
    BinderItem second = document(QStringLiteral("Two"), QStringLiteral("two.md"));
    second.status = QStringLiteral("Final");
    open({folder(QStringLiteral("Draft"), {first, second})});
    int writes = 0;
    // The manifest writer is replaced by a counter, which lets the test tell one write from
    // several. The lambda refers to the local variable, so it must not be called after this test
    // body ends.
    model->services().writeManifest = [&writes] { ++writes; };

    // Cancel: the copy is dropped, nothing reaches the project.
    ProjectSettingsDraft dropped = ProjectSettingsSaving::load(*model);
    dropped.statuses[2] = QStringLiteral("Changed");
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(model->customStatusOptions().isEmpty());

    // Save with no change still writes once, and keeps the built-in list.
    ProjectSettingsSaving::save(*model, ProjectSettingsSaving::load(*model), false);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(model->customStatusOptions().isEmpty());
    EXPECT_FALSE(model->currentManifest().statusOptions.has_value());

    ProjectSettingsDraft draft = ProjectSettingsSaving::load(*model);
    // The status is renamed in place, at the index it was loaded with, and the new one is
    // appended. Save can then tell a rename from an addition: "First Draft" at index 2 became
    // "Draft 1", while "Sent" at the end has no earlier name.
    draft.statuses[2] = QStringLiteral("Draft 1");
    draft.addStatus();
    draft.statuses.last() = QStringLiteral("Sent");
    draft.names.insert(QStringLiteral("Red"), QStringLiteral(" Urgent "));
    ProjectSettingsSaving::save(*model, draft, false);
    // One more write for the whole Save: renaming the status on the items must not cause a
    // manifest write of its own.
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(model->statusOptions(), (QStringList{QStringLiteral("To Do"), QStringLiteral("In Progress"),
                                                   QStringLiteral("Draft 1"), QStringLiteral("Revised"),
                                                   QStringLiteral("Final"), QStringLiteral("Sent")}));
    // The items that carried the renamed status carry the new name; their
    // label is shown by the project's name for its colour.
    EXPECT_EQ(model->itemWithID(first.id)->status, QStringLiteral("Draft 1"));
    EXPECT_EQ(model->itemWithID(second.id)->status, QStringLiteral("Final"));
    // The name was entered as " Urgent " and is shown without the outer spaces. The item itself
    // still refers to the label by its colour, so renaming a label needs no change to the items.
    EXPECT_EQ(model->labelName(model->itemWithID(first.id)->label), QStringLiteral("Urgent"));

    // "Use Defaults" renames nothing and brings the built-in list back.
    ProjectSettingsDraft reset = ProjectSettingsSaving::load(*model);
    reset.useDefaultStatuses();
    ProjectSettingsSaving::save(*model, reset, false);
    EXPECT_TRUE(model->customStatusOptions().isEmpty());
    // The item keeps "Draft 1" although that name is no longer in the status list, so code reading
    // an item's status must cope with values outside the current options.
    EXPECT_EQ(model->itemWithID(first.id)->status, QStringLiteral("Draft 1"));
}

TEST_F(ProjectFixture, SettingsSaveTrustsToolSettingsTypedInTheSheet)
{
    open({folder(QStringLiteral("Draft"))});
    // This object is built on the fixture's preferences, and the decision that Save records
    // becomes visible through it. The test depends on both sides using the same store.
    ProjectToolTrust trust(prefs);
    ProjectSettingsDraft draft = ProjectSettingsSaving::load(*model);
    draft.postProcess = QStringLiteral("cp $file /tmp/out");
    draft.extraArgs = QStringLiteral("--toc");
    // These are the tool settings the draft would produce, taken before Save to show that typing
    // alone records no decision.
    const ProjectToolSettings typed = ProjectSettingsSaving::toolSettings(draft);
    EXPECT_EQ(trust.decision(projectFolder, typed), TrustDecision::undecided);
    ProjectSettingsSaving::save(*model, draft, false);
    // The lookup uses the settings as read back from the manifest. It succeeds only if Save
    // recorded its decision for the stored form of the settings and not for a differently trimmed
    // or ordered one.
    EXPECT_EQ(trust.decision(projectFolder, ProjectToolSettings::fromManifest(model->currentManifest())),
              TrustDecision::trusted);

    // Settings that arrive from elsewhere (a merged manifest) are not trusted
    // by a later Save that leaves them untouched.
    ProjectManifest arrived = model->currentManifest();
    arrived.postProcessCommand = QStringLiteral("rm -rf ~");
    model->applyManifestSettings(arrived);
    // The draft is loaded after the new command arrived, so it equals the model and Save finds no
    // tool setting that was changed in the sheet. Recording a decision on each Save regardless
    // would approve a command the user had never typed.
    ProjectSettingsSaving::save(*model, ProjectSettingsSaving::load(*model), false);
    EXPECT_EQ(trust.decision(projectFolder, ProjectToolSettings::fromManifest(model->currentManifest())),
              TrustDecision::undecided);
}

// The filter order sheet writes the program's own filters as "builtin:…";
// a defaults file holding them stays usable, and a name no shipped filter
// has is still refused.
TEST_F(ProjectFixture, BuiltInFiltersInADefaultsFilePassTheCheck)
{
    const QList<BuiltInLuaFilters::Filter> shipped = BuiltInLuaFilters::all();
    // This has to stop the test when it fails, because first() on an empty list is undefined.
    ASSERT_FALSE(shipped.isEmpty());
    const QString entry = BuiltInLuaFilters::entry(shipped.first().file);
    const PandocDefaultsCheck::Outcome kept = PandocDefaultsCheck::check(
        QStringLiteral("filters:\n  - citeproc\n  - ") + entry + u'\n', projectFolder, QStringLiteral("compile.yaml"));
    EXPECT_TRUE(kept.usable()) << kept.refused.join(u' ').toStdString();
    // The filters come back in file order, which is the order Pandoc runs them in. "citeproc" is a
    // plain name and not a Lua file, and it is reported next to the built-in entry unchanged.
    EXPECT_EQ(kept.filters, (QStringList{QStringLiteral("citeproc"), entry}));
    EXPECT_FALSE(PandocDefaultsCheck::check(QStringLiteral("filters:\n  - builtin:no-such-filter.lua\n"), projectFolder,
                                            QStringLiteral("compile.yaml"))
                     .usable());
}

TEST_F(ProjectFixture, StarterDefaultsFilesPassTheCheckAndRunInPandoc)
{
    // With compile.yaml and compile-2.yaml occupied, create() has to move on to compile-3.yaml
    // without overwriting either. The preview name is free and is used without a number. The
    // returned names are relative to the project folder.
    writeFile(QStringLiteral("compile.yaml"), "taken");
    writeFile(QStringLiteral("compile-2.yaml"), "taken");
    const std::optional<QString> compile =
        PandocDefaultsFiles::create(projectFolder, PandocDefaultsFiles::Kind::compile, false);
    ASSERT_EQ(compile, QStringLiteral("compile-3.yaml"));
    const std::optional<QString> preview =
        PandocDefaultsFiles::create(projectFolder, PandocDefaultsFiles::Kind::preview, true);
    ASSERT_EQ(preview, QStringLiteral("preview.yaml"));
    // The byte counts pin the starter texts, so a changed word or line break in them shows up here
    // and the numbers must be updated along with the text. The count is taken after conversion to
    // UTF-8, as a character count could differ.
    EXPECT_EQ(PandocDefaultsFiles::starterText(PandocDefaultsFiles::Kind::compile, true).toUtf8().size(), 257);
    EXPECT_EQ(PandocDefaultsFiles::starterText(PandocDefaultsFiles::Kind::preview, true).toUtf8().size(), 188);
    // The last argument decides whether crossref is named at all: with false the text must not
    // mention it, because Pandoc stops with an error when a listed filter cannot be found.
    EXPECT_FALSE(PandocDefaultsFiles::starterText(PandocDefaultsFiles::Kind::compile, false).contains(u"crossref"));
    EXPECT_EQ(PandocFilterList::parse(QString::fromUtf8(readFile(*preview))).size(), 2);

    for (const QString &name : {*compile, *preview}) {
        const PandocDefaultsCheck::Outcome outcome =
            PandocDefaultsCheck::check(QString::fromUtf8(readFile(name)), projectFolder, name);
        EXPECT_TRUE(outcome.usable()) << name.toStdString() << outcome.refused.join(u' ').toStdString();
    }
    // A program of that name inside the project would run in place of the
    // installed filter: the file is then refused.
    writeFile(QStringLiteral("filters/pandoc-crossref"), "#!/bin/sh\n");
    EXPECT_FALSE(PandocDefaultsCheck::check(QString::fromUtf8(readFile(*preview)), projectFolder, *preview).usable());
    QFile::remove(projectFolder + QStringLiteral("/filters/pandoc-crossref"));

    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    // The skip comes this late on purpose of order: the checks above need no Pandoc and still run
    // on a machine without it, while the rest of the body is left out.
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    writeFile(QStringLiteral("in.md"), "# Title\n\nText [@none].\n");
    // A stand-in for pandoc-crossref that passes the document through.
    writeFile(QStringLiteral("bin/pandoc-crossref"), "#!/bin/sh\ncat\n");
    // Pandoc starts a filter as a separate program, passes the document as JSON on standard input
    // and reads the result from standard output. A script that runs cat is therefore a complete
    // filter that changes nothing, but it needs the execute permission to be started.
    QFile::setPermissions(projectFolder + QStringLiteral("/bin/pandoc-crossref"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The project's bin folder goes in front of the inherited PATH, so the script is found before
    // an installed pandoc-crossref. The rest of PATH must stay, since the script itself needs cat.
    environment.insert(QStringLiteral("PATH"),
                       projectFolder + QStringLiteral("/bin:") + environment.value(QStringLiteral("PATH")));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(projectFolder);
    // The preview file (with the crossref stand-in) to HTML; the compile file's
    // options checked without running a TeX engine (to native, same filters).
    run.start(pandoc, {QStringLiteral("--defaults"), *preview, QStringLiteral("in.md"), QStringLiteral("-t"),
                       QStringLiteral("html")});
    // The wait is given in milliseconds, so 60000 is one minute. A timeout ends the test here, as
    // the exit code of a process still running means nothing.
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(run.readAllStandardOutput().contains("<h1"));
    // The same QProcess can be started again once it has finished, and it keeps its environment
    // and working folder. That is why the script is found in this run too and the relative file
    // names still resolve.
    run.start(pandoc, {QStringLiteral("--defaults"), *compile, QStringLiteral("in.md"), QStringLiteral("-t"),
                       QStringLiteral("native"), QStringLiteral("-o"), QStringLiteral("out.native")});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
}

TEST(PandocDefaultsFilesTest, StoredFormsAndRows)
{
    // A folder inside the project is stored relative to it, while the project folder itself and
    // folders elsewhere stay absolute. "Book.velto-notes" begins with the project's path but is a
    // sibling: a bare prefix test would wrongly cut it to "-notes/d", so the match has to end at a
    // slash. An empty project path leaves the folder as it is.
    const QString project = QStringLiteral("/home/w/Book.velto");
    EXPECT_EQ(PandocDefaultsFiles::storedFolder(project + QStringLiteral("/pandoc"), project), QStringLiteral("pandoc"));
    EXPECT_EQ(PandocDefaultsFiles::storedFolder(project, project), project);
    EXPECT_EQ(PandocDefaultsFiles::storedFolder(QStringLiteral("/home/w/Book.velto-notes/d"), project),
              QStringLiteral("/home/w/Book.velto-notes/d"));
    EXPECT_EQ(PandocDefaultsFiles::storedFolder(QStringLiteral("/elsewhere"), QString()), QStringLiteral("/elsewhere"));
    // The extension test ignores case but the entry keeps its spelling, so "x.LUA" is accepted and
    // stored as "f/x.LUA". A file with another extension yields no value.
    EXPECT_EQ(PandocDefaultsFiles::luaFilterEntry(project + QStringLiteral("/f/x.LUA"), project), QStringLiteral("f/x.LUA"));
    EXPECT_EQ(PandocDefaultsFiles::luaFilterEntry(QStringLiteral("/home/w/Book.velto-x/y.lua"), project),
              QStringLiteral("/home/w/Book.velto-x/y.lua"));
    EXPECT_FALSE(PandocDefaultsFiles::luaFilterEntry(project + QStringLiteral("/f/x.txt"), project));

    using Row = PandocDefaultsFiles::FilterRow;
    // A row is an icon name, a title and a detail text. The form of the entry picks the case: a
    // "builtin:" entry is shown whole, an absolute path is split into file name and folder, and a
    // relative one is split the same way with its folder marked as being in the project.
    EXPECT_EQ(PandocDefaultsFiles::filterRow(QStringLiteral("builtin:abstract.lua")),
              (Row{QStringLiteral("shippingbox"), QStringLiteral("builtin:abstract.lua"), QStringLiteral("built-in")}));
    EXPECT_EQ(PandocDefaultsFiles::filterRow(QStringLiteral("/opt/f/x.lua")),
              (Row{QStringLiteral("externaldrive"), QStringLiteral("x.lua"), QStringLiteral("/opt/f")}));
    EXPECT_EQ(PandocDefaultsFiles::filterRow(QStringLiteral("Templates/Lua Filters/x.lua")),
              (Row{QStringLiteral("folder"), QStringLiteral("x.lua"), QStringLiteral("in project · Templates/Lua Filters")}));

    // A relative reference never leads out of the project.
    EXPECT_FALSE(PandocDefaultsFiles::resolve(QStringLiteral("../../etc/passwd"), project));
    // Without a project folder there is nothing to resolve against, so even a plain file name
    // gives no value.
    EXPECT_FALSE(PandocDefaultsFiles::resolve(QStringLiteral("compile.yaml"), QString()));
}

TEST(JournalChoicesTest, LocationsAndTemplates)
{
    // A folder titled exactly "Trash" is left out at any depth together with its contents, so
    // "Inside" must not show up. The lower-case "trash" further down is an ordinary folder and
    // stays, which shows that the comparison respects case.
    BinderItem nestedTrash = folder(QStringLiteral("Trash"), {folder(QStringLiteral("Inside"))});
    BinderItem chapters = folder(QStringLiteral("Chapters"), {folder(QStringLiteral("Notes")), nestedTrash,
                                                              folder(QStringLiteral("trash"))});
    BinderItem luaDoc = document(QStringLiteral("gloss"), QStringLiteral("Templates/gloss.lua"));
    BinderItem luaFolder = folder(QStringLiteral("Lua Filters"), {document(QStringLiteral("f"), QStringLiteral("f.md"))});
    // Of these children only "Journal" may be offered as a template. The .lua document, the
    // document inside "Lua Filters" and the picture are there to be filtered out.
    BinderItem templates = folder(QStringLiteral("Templates"), {document(QStringLiteral("Journal"), QStringLiteral("j.md")),
                                                                luaDoc, luaFolder,
                                                                resource(QStringLiteral("pic"), QStringLiteral("p.png"))});
    const QList<BinderItem> top{chapters, templates, folder(QStringLiteral("Trash"))};

    const QList<JournalChoices::Choice> locations = JournalChoices::locations(top);
    QStringList labels;
    for (const JournalChoices::Choice &choice : locations)
        labels << choice.label;
    // The order is depth first, with the parent before its children and the path spelled out in
    // each label. The top-level "Templates" folder is missing here too, so journal entries cannot
    // be placed among the templates.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Chapters"), QStringLiteral("Chapters ▸ Notes"),
                                   QStringLiteral("Chapters ▸ trash")}));
    const QList<JournalChoices::Choice> documents = JournalChoices::templates(top);
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(documents.first().label, QStringLiteral("Journal"));
    // Templates are looked for in the "Templates" folder, so a binder without one gives an empty
    // list.
    EXPECT_TRUE(JournalChoices::templates({chapters}).isEmpty());
    EXPECT_EQ(JournalChoices::groupings().size(), 5);
    EXPECT_EQ(JournalChoices::titleFormats(QDateTime(QDate(2026, 8, 16), QTime(9, 0))).first().label,
              QStringLiteral("2026-08-16"));
}

TEST(SpanStylesTest, SelectorsAreCleanedAndNormalised)
{
    struct Case {
        QString typed, sanitized, normalized;
    };
    // Cleaning removes characters that are not allowed but does not add any; normalising also puts
    // a dot before a bare name, so "smallcaps" becomes ".smallcaps". In a key=value selector the
    // quotes and spaces go while slash and dot stay in the value: key="a b/c.d" becomes
    // key=ab/c.d. When no name is left after the dot or hash, or no key before the equals sign,
    // the whole result is empty.
    const QList<Case> cases{
        {QStringLiteral("smallcaps"), QStringLiteral("smallcaps"), QStringLiteral(".smallcaps")},
        {QStringLiteral(".smallcaps"), QStringLiteral(".smallcaps"), QStringLiteral(".smallcaps")},
        {QStringLiteral(" .small caps"), QStringLiteral(".smallcaps"), QStringLiteral(".smallcaps")},
        {QStringLiteral("  .Small-Caps! "), QStringLiteral(".Small-Caps"), QStringLiteral(".Small-Caps")},
        {QStringLiteral("#intro"), QStringLiteral("#intro"), QStringLiteral("#intro")},
        {QStringLiteral("v = 'guide'"), QStringLiteral("v=guide"), QStringLiteral("v=guide")},
        {QStringLiteral("key=\"a b/c.d\""), QStringLiteral("key=ab/c.d"), QStringLiteral("key=ab/c.d")},
        {QStringLiteral("=x"), QString(), QString()},
        {QStringLiteral("."), QString(), QString()},
        {QStringLiteral("#!!"), QString(), QString()},
        {QStringLiteral("!!!"), QString(), QString()},
        {QStringLiteral("  \n"), QString(), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SpanStyles::sanitizeSelector(c.typed), c.sanitized) << c.typed.toStdString();
        EXPECT_EQ(SpanStyles::normalizedSelector(c.typed), c.normalized) << c.typed.toStdString();
    }
    // The signature writes colours as decimal numbers: 2837630 is 0x2B4C7E.
    EXPECT_TRUE(SpanStyles::signature(SpanStyles::defaultStyles())
                    .startsWith(QStringLiteral(".smallcaps:smallCaps:2837630,.sc:smallCaps:2837630,")));
    // Two separate calls must compare equal, so the list must not contain values made anew on each
    // call, such as random IDs, where the comparison would see them.
    EXPECT_EQ(SpanStyles::defaultStyles(), SpanStyles::defaultStyles());
}

TEST(SpanStylesTest, StoredListsDecodeWholeOrNotAtAll)
{
    const QList<SpanStyle> styles{SpanStyles::defaultStyles().at(3), {QUuid::createUuid(), QStringLiteral("v=guide"),
                                                                       SpanStyle::Look::highlight, 0xF3C969}};
    EXPECT_EQ(SpanStyles::fromJson(SpanStyles::toJson(styles)), styles);
    EXPECT_EQ(SpanStyles::decodeManifestText(SpanStyles::toManifestText(styles)), styles);
    EXPECT_TRUE(SpanStyles::toJson(styles).contains("\"colorHex\":2837630"));
    // Each text has one flaw in its single entry: an ID that is no UUID, then an unknown look,
    // then a missing className. The flawed entry is not skipped, which would give an empty list;
    // the whole decode yields no value.
    EXPECT_FALSE(SpanStyles::fromJson(R"([{"id":"x","className":"a","look":"bold","colorHex":1}])"));
    EXPECT_FALSE(SpanStyles::fromJson(
        R"([{"id":"6F0C6A5E-2B0B-4E53-9E3B-2F1A4C5D6E7F","className":"a","look":"wavy","colorHex":1}])"));
    EXPECT_FALSE(SpanStyles::fromJson(R"([{"id":"6F0C6A5E-2B0B-4E53-9E3B-2F1A4C5D6E7F","look":"bold","colorHex":1}])"));
    EXPECT_FALSE(SpanStyles::decodeManifestText(QStringLiteral("not base64 at all!")));
    EXPECT_FALSE(SpanStyles::decodeManifestText(std::nullopt));
    // An empty list is a valid result and differs from no value. Callers rely on this to tell a
    // list emptied on purpose from one that is absent or unreadable.
    EXPECT_EQ(SpanStyles::decodeManifestText(QStringLiteral("W10=")), QList<SpanStyle>{});
}

TEST(SpanStylesTest, TheAppWideListMergesNewDefaultsOnce)
{
    const auto names = [](const QList<SpanStyle> &styles) {
        QStringList list;
        for (const SpanStyle &style : styles)
            list.append(style.className);
        return list;
    };
    struct Case {
        QString stored;
        std::optional<int> version;
        QStringList loaded;
        bool writtenBack;
    };
    const QString withDropcap = QString::fromUtf8(SpanStyles::toJson({{QUuid::createUuid(), QStringLiteral(".dropcap"),
                                                                         SpanStyle::Look::bold, 0}}));
    // With nothing stored the defaults are used without being written. A stored list without a
    // version gains seven names, one from version 1 gains "dropcap" only, and one from version 2
    // is left as it is, so an emptied list stays empty. An existing ".dropcap" counts as "dropcap"
    // and is not added twice, though the version still moves on. Unreadable text falls back to the
    // defaults.
    const QList<Case> cases{
        {QString(), std::nullopt, names(SpanStyles::defaultStyles()), false},
        {QStringLiteral("[]"), std::nullopt,
         {QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("mono"), QStringLiteral("code"),
          QStringLiteral("strike"), QStringLiteral("highlight"), QStringLiteral("dropcap")},
         true},
        {QStringLiteral("[]"), 1, {QStringLiteral("dropcap")}, true},
        {withDropcap, 1, {QStringLiteral(".dropcap")}, true},
        {QStringLiteral("[]"), 2, {}, false},
        {QStringLiteral("{\"look\":\"wavy\"}"), std::nullopt, names(SpanStyles::defaultStyles()), false},
    };
    for (const Case &c : cases) {
        Preferences prefs{QString()};
        // A null string means that the key is left out altogether, which is a different case from
        // storing an empty list as "[]".
        if (!c.stored.isNull())
            prefs.setString(QString::fromLatin1(SpanStyles::styleKey), c.stored);
        if (c.version)
            prefs.setInteger(QString::fromLatin1(SpanStyles::versionKey), *c.version);
        EXPECT_EQ(names(SpanStyles::loadStyles(prefs)), c.loaded) << c.stored.toStdString();
        // The version must end up as 2 exactly when the merge was written back or it was 2
        // already. Without the new version number the merge would run at the next load and bring
        // back defaults the user had deleted in between.
        EXPECT_EQ(prefs.integer(QString::fromLatin1(SpanStyles::versionKey)).value_or(0) == 2,
                  c.writtenBack || c.version == 2)
            << c.stored.toStdString();
        // When no merge takes place the stored text must be untouched. This covers the unreadable
        // list as well: it is ignored for display but not overwritten.
        if (!c.writtenBack) {
            EXPECT_EQ(prefs.string(QString::fromLatin1(SpanStyles::styleKey)).value_or(QString()), c.stored);
        }
    }
}

TEST(ProjectSettingsDraftTest, SpanStylesAsLoadedAndStored)
{
    const QList<SpanStyle> appWide = SpanStyles::defaultStyles().mid(0, 2);
    const SpanStyle usable{QUuid::createUuid(), QStringLiteral("v=guide"), SpanStyle::Look::tint, 0x112233};
    // "!!" holds no permitted character and cleans to nothing, and the style after it has an empty
    // selector from the start. Both must be dropped on Save.
    const SpanStyle unusable{QUuid::createUuid(), QStringLiteral("!!"), SpanStyle::Look::bold, 0};
    const SpanStyle blank{QUuid::createUuid(), QString(), SpanStyle::Look::tint, 0x2B4C7E};
    struct Case {
        const char *name;
        std::optional<QList<SpanStyle>> stored; // the manifest field before
        bool loadedOn;
        QList<SpanStyle> loaded;
        bool useProject; // the choice at Save
        QList<SpanStyle> edited;
        std::optional<QList<SpanStyle>> saved;
        bool written; // whether the manifest file keeps the field
    };
    // The list to store depends on the choice at Save and not on how the draft was loaded: App
    // Default clears the field even after edits, and This Project stores the usable styles. From
    // {unusable, usable, blank} one style remains; from {unusable, blank} an empty list remains,
    // which the manifest holds in memory but leaves out of its JSON.
    const QList<Case> cases{
        {"no list: the app-wide copy, App Default stores nothing", std::nullopt, false, appWide, false, appWide,
         std::nullopt, false},
        {"no list, This Project stores the app-wide copy", std::nullopt, false, appWide, true, appWide, appWide, true},
        {"own list edited under App Default is still not stored", QList<SpanStyle>{usable}, true, {usable}, false,
         {usable, blank}, std::nullopt, false},
        {"unusable selectors are left out, order kept", QList<SpanStyle>{usable}, true, {usable}, true,
         {unusable, usable, blank}, QList<SpanStyle>{usable}, true},
        {"nothing usable: an empty list, not written to the file", QList<SpanStyle>{usable}, true, {usable}, true,
         {unusable, blank}, QList<SpanStyle>{}, false},
        {"an empty list held this session opens as This Project", QList<SpanStyle>{}, true, {}, true, {},
         QList<SpanStyle>{}, false},
    };
    for (const Case &c : cases) {
        ProjectManifest manifest;
        if (c.stored)
            manifest.editorSpanStyles = SpanStyles::toManifestText(*c.stored);
        ProjectSettingsDraft draft = ProjectSettingsDraft::load(manifest, appWide);
        EXPECT_EQ(draft.useProjectSpanStyles, c.loadedOn) << c.name;
        EXPECT_EQ(draft.projectSpanStyles, c.loaded) << c.name;
        draft.useProjectSpanStyles = c.useProject;
        draft.projectSpanStyles = c.edited;
        // The draft is applied to the manifest it came from, so a stored list is still in place at
        // this point and App Default has to remove it actively.
        draft.applyTo(manifest);
        EXPECT_EQ(SpanStyles::decodeManifestText(manifest.editorSpanStyles), c.saved) << c.name;
        EXPECT_EQ(manifest.toJson().contains(QStringLiteral("editorSpanStyles")), c.written) << c.name;
        // The encoded file is checked besides the JSON object, because the rule about the empty
        // list has to hold for the bytes that reach the disk.
        const auto file = manifest.encode();
        ASSERT_TRUE(file) << c.name;
        EXPECT_EQ(file->contains("editorSpanStyles"), c.written) << c.name;
    }
    ProjectManifest unreadable;
    // A list that cannot be decoded is treated like an absent one, so the sheet opens on App
    // Default.
    unreadable.editorSpanStyles = QStringLiteral("%%%");
    EXPECT_FALSE(ProjectSettingsDraft::load(unreadable, appWide).useProjectSpanStyles);
}

} // namespace
} // namespace velto::testing
