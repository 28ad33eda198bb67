/*
 * Drives the model behind the compile window without a window, and checks what it stores, offers
 * and starts. The fixture opens a project with one document, and show() stands for one showing: it
 * tells the previous sheet that it went away and gives the new one a fixed set of tools. Settings
 * are shared through the preferences, so tests set a key, act on the sheet and read the key back.
 * Compiles go through a task factory that can record the request, and the hosts must be in place
 * before appeared(), which starts any request left for the window.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/run/CompileHost.h"
#include "app/model/compile/run/CompileRequests.h"
#include "app/model/compile/run/ExportLog.h"
#include "app/model/compile/run/CompileTask.h"
#include "app/model/compile/sheet/CompileSheet.h"
#include "app/model/compile/sheet/ProjectPresets.h"
#include "app/model/compile/sheet/SheetTexts.h"
#include "app/model/compile/trust/ProjectToolTrust.h"
#include "VeltoCore/foundation/BackgroundWork.h"
#include "tests/app/support/WaitUntil.h"

using namespace velto;
using namespace velto::testing;
namespace K = CompileSettingKeys;

namespace {

// A host that chooses nothing and keeps a compile waiting for its cloud
// files until the test lets it go on.
class QuietHost final : public CompileHost {
public:
    std::optional<QString> chooseSaveFile(const QString &, const std::optional<QString> &) override { return {}; }
    std::optional<QString> chooseFolder(const QString &, const QString &, const std::optional<QString> &) override
    {
        return {};
    }
    void reveal(const QStringList &) override {}
    // Keeps the callback instead of calling it, which holds the compile at this point until
    // release(). A second call before that would replace the first callback, which would then
    // never run.
    void ensureFilesDownloaded(std::function<void(int)>, std::function<void(const QStringList &)> done) override
    {
        waiting = std::move(done);
    }
    void release()
    {
        // The member is emptied before the callback runs. A second release() therefore does
        // nothing, and a callback that asks for files again does not have its new callback wiped
        // out.
        if (auto done = std::exchange(waiting, {}))
            done({});
    }
    // Empty except between a call of ensureFilesDownloaded and the matching release().
    std::function<void(const QStringList &)> waiting;
};

// The tool context names no folders and is set before the sheet gets the task, so it is already in
// place when the compile starts.
CompileTask *quietTask(ProjectModel &model, const CompileRequest &request, CompileHost &host, QObject *parent)
{
    auto *task = new CompileTask(model, request, host, parent);
    task->setToolContext(contextWith({}));
    return task;
}

class CompileSheetTest : public CompileFixture {
protected:
    void SetUp() override
    {
        CompileFixture::SetUp();
        open({doc(QStringLiteral("One"), QStringLiteral("# One\n"))});
    }
    void TearDown() override
    {
        // The sheets were built on *model, so they have to go before the base fixture tears it
        // down.
        sheets.clear();
        CompileFixture::TearDown();
    }

    // A showing of the window; the previous one went away.
    CompileSheet &show(bool applyCard = true, const std::optional<QString> &cardID = {})
    {
        // What happens once per showing, such as applying the starting card, depends on the
        // earlier sheet having been told that it disappeared. Two sheets alive without this call
        // count as one showing, which the starting card test uses on purpose.
        if (!sheets.empty())
            sheets.back()->disappeared();
        // Earlier sheets stay in the vector until TearDown. A growing vector moves the pointers
        // and not the sheets, so references a test took before another show() stay valid.
        sheets.push_back(std::make_unique<CompileSheet>(*model, applyCard, cardID, nullptr,
                                                        CompileSheet::ToolProbe::none));
        // The common starting point: pandoc and xelatex are there, Typst and Quarto are not. Tests
        // that expect a missing renderer rely on this, so adding a tool here changes their
        // results.
        ToolAvailability tools;
        tools.known = true;
        tools.pandoc = QStringLiteral("/usr/bin/pandoc");
        tools.pdfEngines = {QStringLiteral("xelatex")};
        sheets.back()->setTools(tools, ToolContext{});
        return *sheets.back();
    }

    // Reads the preferences at the moment of the call, so it shows what the sheet stored and not
    // what it holds in memory.
    QString text(const char *key) { return prefs.stringValue(QLatin1String(key)); }
    bool flag(const char *key) { return prefs.boolValue(QLatin1String(key)); }

    std::vector<std::unique_ptr<CompileSheet>> sheets;
};

} // namespace

TEST_F(CompileSheetTest, TheReviewRowsAreLearntFromTheDocumentsOnceTheSheetAppears)
{
    // A comment in a document left out of the compile still counts; review
    // markup only in a compiled one.
    open({doc(QStringLiteral("Kept"), QStringLiteral("Plain text.\n")),
          doc(QStringLiteral("Out"), QStringLiteral("A {>>note<<} and {++more++}.\n"),
              [](BinderItem &item) { item.includeInCompile = false; })});
    CompileSheet &plain = show();
    plain.appeared();
    EXPECT_FALSE(plain.projectHasComments()) << "nothing is read on the main thread";
    ASSERT_TRUE(waitUntil([&] { return plain.projectHasComments(); }));
    // The next line expects a fact to be absent, and an absent fact cannot be waited for. Handling
    // the queued events first gives a markup result that is already waiting the chance to arrive
    // and fail the test.
    QCoreApplication::processEvents();
    EXPECT_FALSE(plain.manuscriptHasReviewMarkup());

    open({doc(QStringLiteral("Marked"), QStringLiteral("A {--cut--} here.\n"))});
    CompileSheet &marked = show();
    marked.appeared();
    ASSERT_TRUE(waitUntil([&] { return marked.manuscriptHasReviewMarkup(); }));
    EXPECT_FALSE(marked.projectHasComments());
    marked.disappeared();
}

TEST_F(CompileSheetTest, TheReviewFactsFollowTheScopeTheTrashOpenTextsAndConfinement)
{
    // Each case: the binder, the documents selected (the selection scope
    // when any is named), an edit left unsaved, and what the sheet learns.
    enum Doc { plain, markedOut, marked, commentedInTrash, linkedOut };
    // Each row runs on a freshly opened project with the same five items and combines a selection,
    // at most one unsaved edit and the two expected facts. In the fourth row, for example, Plain
    // is selected and edited to hold a highlight, so markup is expected although the saved text
    // has none. No row expects comments, because the only ones lie in the Trash and behind the
    // link.
    const struct {
        const char *name;
        QList<Doc> selected;
        std::optional<Doc> editedToMarkup;
        std::optional<Doc> editedToPlain;
        bool comments;
        bool markup;
    } cases[] = {
        {"the compiled documents", {}, {}, {}, false, true},
        {"a selection without the marked document", {plain}, {}, {}, false, false},
        {"a selection takes a document left out of the compile", {markedOut}, {}, {}, false, true},
        {"an unsaved edit adds markup", {plain}, plain, {}, false, true},
        {"an unsaved edit takes the markup out", {}, {}, marked, false, false},
        {"a selected link out of the project is not read", {linkedOut}, {}, {}, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The Trash's comment and the link's comment and markup never count.
        const QList<BinderItem> items{
            doc(QStringLiteral("Plain"), QStringLiteral("Plain text.\n")),
            doc(QStringLiteral("Marked out"), QStringLiteral("A {++kept++} word.\n"), excluded()),
            doc(QStringLiteral("Marked"), QStringLiteral("A {--cut--} word.\n")),
            folder(QStringLiteral("Trash"),
                   {doc(QStringLiteral("Thrown"), QStringLiteral("A {>>note<<} here.\n"), excluded())}),
            docLinkedOut(QStringLiteral("Linked"), QStringLiteral("A {>>note<<} and {++more++}.\n")),
        };
        // The enum values double as indexes into items, so the two orders must stay the same.
        // Index 3 is the Trash folder itself, which is why the document in it is reached as the
        // folder's first child.
        const auto item = [&](Doc d) { return d == commentedInTrash ? items.at(3).children.at(0) : items.at(d); };
        open(items);
        const auto edit = [&](std::optional<Doc> d, const QString &text) {
            if (d) {
                // ASSERT_TRUE returns from the lambda alone. A failed edit is reported, but the
                // row goes on.
                ASSERT_TRUE(documents->editText(item(*d).id, model->fileURL(item(*d)), text));
            }
        };
        edit(c.editedToMarkup, QStringLiteral("Now {==marked==}.\n"));
        edit(c.editedToPlain, QStringLiteral("No marks now.\n"));
        IdSet selection;
        for (Doc d : c.selected)
            selection.insert(item(d).id);
        model->setEditorSelection(selection);
        CompileSheet &sheet = show();
        // Rows without a selection stay on the scope the window starts with. Setting the scope for
        // them would turn an empty selection into the thing being compiled.
        if (!selection.isEmpty())
            sheet.setScope(QStringLiteral("selection"));
        sheet.appeared();
        QCoreApplication::processEvents(); // the learning starts once the sheet has drawn
        // Rows that expect false have nothing to wait for, so waiting for a fact to turn true
        // would not work here. Instead the background work is run to its end, and the events
        // handled after it deliver the results on this thread before they are compared.
        ASSERT_TRUE(BackgroundWork::waitForDone(10000));
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet.projectHasComments(), c.comments);
        EXPECT_EQ(sheet.manuscriptHasReviewMarkup(), c.markup);
        sheet.disappeared();
        // Closes the edited texts, so that an unsaved edit of this row cannot reach the next one.
        for (const QUuid &id : documents->openIDs())
            documents->close(id);
    }
}

TEST_F(CompileSheetTest, TheStartingCardIsAppliedOncePerShowing)
{
    // Three stored values that meet three different fates when the first card is applied: the font
    // is kept, the defaults file is cleared and the Typst switch is left alone.
    prefs.setString(QLatin1String(K::pdfMainFont), QStringLiteral("Libertinus"));
    prefs.setString(QLatin1String(K::cardDefaults), QStringLiteral("old.yaml"));
    prefs.setBool(QLatin1String(K::typstStandalone), false);
    CompileSheet &first = show();
    // Nothing remembered: the first card starts the window and is stored.
    EXPECT_EQ(text(CompileSheet::exportCardKey), QStringLiteral("manuscriptPDF"));
    EXPECT_EQ(first.format(), CompileFormat::pdf);
    EXPECT_TRUE(first.numberSections());
    EXPECT_EQ(text(K::pdfMainFont), QStringLiteral("Libertinus")) << "a card without a font keeps the font";
    EXPECT_EQ(text(K::cardDefaults), QString()) << "a card without defaults clears them";
    EXPECT_FALSE(flag(K::typstStandalone)) << "a PDF card leaves the Typst setting";
    EXPECT_TRUE(flag(K::checksFirst));

    // A second window value while shown writes nothing again.
    prefs.setString(QLatin1String(K::renderer), QStringLiteral("typst"));
    // Made directly and not through show(), so the first sheet is still showing. The new one takes
    // its format from the web card it was given, while the stored card and renderer stay as they
    // are.
    CompileSheet again(*model, true, QStringLiteral("web"), nullptr, CompileSheet::ToolProbe::none);
    EXPECT_EQ(again.format(), CompileFormat::html);
    EXPECT_EQ(text(K::renderer), QStringLiteral("typst"));
    EXPECT_EQ(text(CompileSheet::exportCardKey), QStringLiteral("manuscriptPDF"));

    // The next showing applies its card: a Typst card without a value turns
    // standalone on; a remembered card that no longer exists gives the first.
    CompileSheet &typst = show(true, QStringLiteral("typst"));
    EXPECT_EQ(typst.format(), CompileFormat::typst);
    EXPECT_TRUE(flag(K::typstStandalone));
    // The typst value stored by hand above has given way to the card's own pandoc, which shows
    // that this showing did apply its card.
    EXPECT_EQ(text(K::renderer), QStringLiteral("pandoc"));
    show(true, QStringLiteral("gone"));
    EXPECT_EQ(text(CompileSheet::exportCardKey), QStringLiteral("manuscriptPDF"));
}

TEST_F(CompileSheetTest, ApplyingAProfileAndCapturingTheSettings)
{
    CompileSheet &sheet = show();
    sheet.setCSLPath(QStringLiteral("/styles/apa.csl"));
    CompileProfile profile = sheet.currentSettingsProfile(QStringLiteral("Mine"));
    EXPECT_EQ(profile.csl, QStringLiteral("/styles/apa.csl"));
    EXPECT_FALSE(profile.typstStandaloneOutput) << "only a Typst profile carries the standalone switch";
    EXPECT_FALSE(profile.defaultsDecide) << "off is absent";
    EXPECT_FALSE(profile.pandocDefaults);
    EXPECT_EQ(profile.luaFilters, QStringList{});

    // Each field is emptied in a way that means something different on applying. An empty csl
    // keeps the window's style and an unset mainFont keeps the stored font, but unset luaFilters
    // clear the stored list. The unset Typst switch leaves the stored false alone.
    CompileProfile word = profile;
    word.format = QStringLiteral("Word (.docx)");
    word.csl.clear();
    word.referenceDocx.clear();
    word.mainFont.reset();
    word.luaFilters.reset();
    word.renderer = QStringLiteral("typst");
    prefs.setBool(QLatin1String(K::typstStandalone), false);
    prefs.setString(QLatin1String(K::luaFilters), QStringLiteral("/f/a.lua"));
    prefs.setString(QLatin1String(K::pdfMainFont), QStringLiteral("Kept"));
    sheet.applyProfile(word);
    EXPECT_EQ(sheet.format(), CompileFormat::docx);
    EXPECT_EQ(sheet.cslPath(), QStringLiteral("/styles/apa.csl")) << "an empty style leaves the project's";
    EXPECT_FALSE(flag(K::typstStandalone));
    EXPECT_EQ(text(K::luaFilters), QString());
    EXPECT_EQ(text(K::pdfMainFont), QStringLiteral("Kept"));
    EXPECT_EQ(text(K::renderer), QStringLiteral("typst"));
    // The stored choice and the renderer in use can differ: the preference stays typst while the
    // sheet answers pandoc for this Word export. Code that needs the one in use has to ask the
    // sheet.
    EXPECT_EQ(sheet.effectiveRenderer(), CompileRenderer::pandoc) << "Typst is not installed";

    CompileProfile unknown = word;
    // Format names are compared with their case, so "pdf" names no format.
    unknown.format = QStringLiteral("pdf");
    // An empty string is a value, unlike the unset font of the Word profile above, so applying it
    // clears the stored font.
    unknown.mainFont = QString();
    unknown.typstStandaloneOutput = true;
    sheet.applyProfile(unknown);
    EXPECT_EQ(sheet.format(), CompileFormat::docx) << "a format that names none keeps the window's";
    EXPECT_EQ(text(K::pdfMainFont), QString());
    EXPECT_TRUE(flag(K::typstStandalone));

    sheet.setFormat(CompileFormat::typst);
    prefs.setBool(QLatin1String(K::defaultsDecide), true);
    // The blanks and the line break are there to be trimmed: the captured profile has to hold
    // plain "mine.yaml".
    prefs.setString(QLatin1String(K::cardDefaults), QStringLiteral("  mine.yaml \n"));
    profile = sheet.currentSettingsProfile(QStringLiteral("T"));
    EXPECT_EQ(profile.typstStandaloneOutput, std::optional<bool>(true));
    EXPECT_EQ(profile.defaultsDecide, std::optional<bool>(true));
    EXPECT_EQ(profile.pandocDefaults, QStringLiteral("mine.yaml"));
}

TEST_F(CompileSheetTest, SavingProfilesAndPresets)
{
    CompileSheet &sheet = show();
    // The name is trimmed before it is stored, so "  apa  " and the later "apa" are the same
    // profile, and a name of nothing but blanks saves none. The four saves therefore leave two
    // profiles.
    sheet.saveNamedProfile(QStringLiteral("  apa  "), false);
    sheet.saveNamedProfile(QStringLiteral("Zebra"), false);
    sheet.saveNamedProfile(QStringLiteral(" \t "), false);
    // Profiles are sorted by character code, where Z (90) comes before a (97), so apa is at index
    // 1. The id is read before the next save because that save replaces the profile.
    const QUuid first = sheet.profiles().at(1).id;
    sheet.saveNamedProfile(QStringLiteral("apa"), false);
    ASSERT_EQ(sheet.profiles().size(), 2);
    EXPECT_EQ(sheet.profiles().at(0).name, QStringLiteral("Zebra")) << "capitals sort first";
    EXPECT_EQ(sheet.profiles().at(1).name, QStringLiteral("apa"));
    EXPECT_NE(sheet.profiles().at(1).id, first) << "a profile of the same name is replaced";
    EXPECT_EQ(CompileProfile::loadAll(prefs), sheet.profiles());
    sheet.deleteSavedProfile(sheet.profiles().at(0).id);
    EXPECT_EQ(CompileProfile::loadAll(prefs).size(), 1);

    EXPECT_TRUE(sheet.canSaveToProject());
    // With true the profile goes into the project folder as a preset and not into the saved
    // profiles.
    sheet.saveNamedProfile(QStringLiteral("Journal"), true);
    EXPECT_EQ(ProjectPresets::load(projectFolder).size(), 1);
    // A fresh sheet has to find the preset in the project's file; the one that saved it could be
    // answering from memory.
    CompileSheet &next = show();
    next.appeared();
    ASSERT_EQ(next.projectPresets().size(), 1);
    next.deleteProjectPreset(next.projectPresets().first().id);
    // Deleting the last preset removes the file instead of leaving an empty list behind.
    EXPECT_FALSE(QFileInfo::exists(ProjectPresets::path(projectFolder)));
}

TEST_F(CompileSheetTest, CardsAreSelectedSteppedHiddenAndAdded)
{
    CompileSheet &sheet = show();
    sheet.stepCardSelection(-1);
    EXPECT_EQ(sheet.exportCardRaw(), QStringLiteral("manuscriptPDF")) << "no wrap at the left end";
    sheet.stepCardSelection(1);
    EXPECT_EQ(sheet.exportCardRaw(), QStringLiteral("wordForReviewers"));
    EXPECT_EQ(sheet.format(), CompileFormat::docx);
    // Stepping to a card loads it as well: its review settings are already in the preferences,
    // with no further call.
    EXPECT_EQ(text(K::trackedChanges), QStringLiteral("show"));
    EXPECT_EQ(text(K::comments), QStringLiteral("inline"));
    EXPECT_EQ(sheet.compileCardID(), QStringLiteral("wordForReviewers"));

    // Hiding the selected card selects the first without loading it.
    sheet.hideOrDeleteCard(sheet.selectedCard());
    EXPECT_EQ(sheet.exportCardRaw(), QStringLiteral("manuscriptPDF"));
    EXPECT_EQ(sheet.format(), CompileFormat::docx);
    EXPECT_EQ(sheet.hiddenBuiltInCards(), QList<ExportCard>{ExportCard::wordForReviewers});
    sheet.showHiddenCard(ExportCard::wordForReviewers);
    EXPECT_TRUE(sheet.hiddenBuiltInCards().isEmpty());
    // A card that is shown again returns to its old place, second in the row, and not to the end.
    EXPECT_EQ(sheet.cards().at(1).id, QStringLiteral("wordForReviewers"));

    // A duplicate is a custom card; a new card is selected once saved, an
    // edited one leaves the selection.
    sheet.duplicateCard(sheet.cards().at(3));
    // Held by value, because the calls below change the sheet's list of cards and a reference into
    // it might not last.
    const ExportCardSpec copy = sheet.cards().last();
    EXPECT_EQ(copy.title, QStringLiteral("Thesis copy"));
    EXPECT_EQ(copy.profile.name, QStringLiteral("Thesis copy"));
    // A custom card's id is a UUID written without braces: 32 digits and 4 dashes make 36
    // characters, in capitals.
    EXPECT_EQ(copy.id.size(), 36);
    EXPECT_EQ(copy.id, copy.id.toUpper());
    ExportCardSpec fresh = sheet.newCard();
    EXPECT_TRUE(fresh.title.isEmpty());
    EXPECT_EQ(fresh.symbol, QStringLiteral("doc.text"));
    fresh.title = QStringLiteral("Fresh");
    // The flag tells a new card from an edited one. With true the card becomes the selection; the
    // call with false further down leaves fresh selected.
    sheet.saveEditedCard(fresh, true);
    EXPECT_EQ(sheet.exportCardRaw(), fresh.id);
    sheet.saveEditedCard(copy, false);
    EXPECT_EQ(sheet.exportCardRaw(), fresh.id);

    // An unknown selection steps to the first card; no card at all: the
    // built-in Manuscript PDF.
    prefs.setString(QLatin1String(CompileSheet::exportCardKey), QStringLiteral("nothing"));
    sheet.stepCardSelection(1);
    EXPECT_EQ(sheet.exportCardRaw(), QStringLiteral("manuscriptPDF"));
    // Loops over a copy, since each call takes a card out of the list that cards() returns.
    for (const ExportCardSpec &card : QList<ExportCardSpec>(sheet.cards()))
        sheet.hideOrDeleteCard(card);
    EXPECT_TRUE(sheet.cards().isEmpty());
    prefs.setString(QLatin1String(CompileSheet::exportCardKey), QStringLiteral("thesis"));
    // The stored id matches nothing in the now empty list, so a caller still gets a usable card
    // and needs no check for none.
    EXPECT_EQ(sheet.selectedCard().id, QStringLiteral("manuscriptPDF"));
}

TEST_F(CompileSheetTest, TheEngineNoticeAndTheCompileButton)
{
    CompileSheet &sheet = show();
    ToolAvailability tools = sheet.tools();
    tools.pdfEngines.clear();
    sheet.setTools(tools, ToolContext{});
    EXPECT_TRUE(sheet.pdfEngineMissing());
    EXPECT_TRUE(sheet.cardNeedsMissingEngine(sheet.cards().at(0)));
    // The two cards that need no LaTeX engine differ in why: card 11 makes its PDF with Typst, and
    // card 1, Word for reviewers, makes no PDF.
    EXPECT_FALSE(sheet.cardNeedsMissingEngine(sheet.cards().at(11))) << "Typst PDF needs no LaTeX";
    EXPECT_FALSE(sheet.cardNeedsMissingEngine(sheet.cards().at(1)));
    // A missing PDF engine only brings up the notice and leaves the button on. A missing pandoc,
    // at the end of this test, turns it off.
    EXPECT_TRUE(sheet.canCompile());
    tools.pdfEngines = {QStringLiteral("typst")};
    sheet.setTools(tools, ToolContext{});
    EXPECT_FALSE(sheet.pdfEngineMissing());
    // The card's engine follows the tools that were found: with typst as the only engine, the
    // first card names typst and no longer xelatex.
    EXPECT_EQ(sheet.cards().at(0).profile.pdfEngine, QStringLiteral("typst"));

    sheet.setScope(QStringLiteral("selection"));
    EXPECT_FALSE(sheet.canCompile()) << "nothing compilable is selected";
    model->setEditorSelection({model->root().children.first().id});
    EXPECT_EQ(sheet.compilableSelectionCount(), 1);
    EXPECT_TRUE(sheet.canCompile());
    // The selection still holds one document, so the missing pandoc alone turns the button off.
    tools.pandoc.reset();
    sheet.setTools(tools, ToolContext{});
    EXPECT_TRUE(sheet.pandocMissing());
    EXPECT_FALSE(sheet.pdfEngineMissing());
    EXPECT_FALSE(sheet.canCompile());
}

TEST_F(CompileSheetTest, ARendererWhoseToolIsMissingCompilesNothing)
{
    CompileSheet &sheet = show();
    ToolAvailability tools = sheet.tools();
    // Neither tool is in the set that show() provides, so each renderer is missing in its turn.
    // pandoc is present throughout and still must not step in.
    for (const char *renderer : {"quarto", "typst"}) {
        prefs.setString(QLatin1String(K::renderer), QString::fromLatin1(renderer));
        EXPECT_EQ(sheet.missingRendererTool(), QString::fromLatin1(renderer) == u"quarto" ? u"Quarto"_qs : u"Typst"_qs);
        EXPECT_FALSE(sheet.canCompile()) << renderer << ": never pandoc in its place";
    }
    // The loop ended with typst as the stored renderer, so adding that tool is all it takes to
    // make compiling possible again.
    tools.typst = QStringLiteral("/usr/bin/typst");
    sheet.setTools(tools, ToolContext{});
    EXPECT_FALSE(sheet.missingRendererTool());
    EXPECT_TRUE(sheet.canCompile());
    // Each renderer is judged by its own tool: having Typst does not help a Quarto compile.
    prefs.setString(QLatin1String(K::renderer), QStringLiteral("quarto"));
    EXPECT_FALSE(sheet.canCompile());
    prefs.setString(QLatin1String(K::renderer), QStringLiteral("pandoc"));
    EXPECT_FALSE(sheet.missingRendererTool());
    EXPECT_TRUE(sheet.canCompile());
}

TEST_F(CompileSheetTest, CompileAnywayAfterTheChecksStoppedExportAgainStillAsksNothing)
{
    // Checks that find a problem once, and a host that counts its panels.
    class CheckingHost final : public CompileHost {
    public:
        std::optional<QString> chooseSaveFile(const QString &, const std::optional<QString> &) override
        {
            ++panels;
            return {};
        }
        std::optional<QString> chooseFolder(const QString &, const QString &, const std::optional<QString> &) override
        {
            ++panels;
            return {};
        }
        void reveal(const QStringList &) override {}
        // Answers true, meaning a problem was found, on the first call and false on later ones, so
        // one compile is stopped and a repeat would pass. The counter also shows whether a compile
        // ran the checks at all.
        void runChecks(std::function<void(bool)> done) override { done(++checks == 1); }
        int panels = 0;
        int checks = 0;
    } host;
    CompileRequest made = CompileRequest::fromSettings(prefs);
    made.format = CompileFormat::html;
    // The output path lies in the temporary folder, so whatever a compile writes there goes away
    // with the test.
    ExportLogEntry entry{QDateTime::currentDateTime(), QStringLiteral("HTML"), temp.filePath(u"Book.html"_qs),
                         {}, {}, {}, {}};
    entry.request = made.toJson();
    ExportLogEntry::store(prefs, projectFolder, entry);
    CompileRequests::of(*model).exportAgain();
    // The request was left before this sheet existed. Passing false keeps the starting card from
    // being applied over the settings that the request brings.
    CompileSheet &sheet = show(false);
    // appeared() picks up the waiting request and starts it, so the host and the factory have to
    // be set before that call.
    sheet.setHost(&host);
    sheet.setTaskFactory([&](ProjectModel &m, const CompileRequest &request, CompileHost &h, QObject *parent) {
        return quietTask(m, request, h, parent);
    });
    sheet.appeared();
    // hasTask() is false both before a start and after an end, so this wait alone proves little.
    // The count of checks on the next line shows that a compile got that far.
    ASSERT_TRUE(waitUntil([&] { return !sheet.hasTask(); }, 20000));
    EXPECT_EQ(host.checks, 1);
    sheet.compileAnyway();
    ASSERT_TRUE(waitUntil([&] { return !sheet.hasTask(); }, 20000));
    EXPECT_EQ(host.panels, 0) << "Export Again writes the last export's place without asking";

    // A Compile menu format after a bundle card, stopped by the checks:
    // Compile Anyway still writes that one file.
    prefs.setBool(QLatin1String(K::submissionBundle), true);
    // Starting again from 0 makes the host report a problem once more, for the next compile.
    host.checks = 0;
    std::optional<CompileRequest> started;
    sheet.setTaskFactory([&](ProjectModel &m, const CompileRequest &request, CompileHost &h, QObject *parent) {
        started = request;
        return quietTask(m, request, h, parent);
    });
    // The Compile sheet is dismissed first, so that the menu's request meets a closed window.
    model->sheets().dismiss(ProjectSheet::Compile);
    CompileRequests::of(*model).quickCompile(CompileFormat::pdf, QStringLiteral("pandoc"));
    CompileSheet &again = show(false);
    again.setHost(&host);
    again.setTaskFactory([&](ProjectModel &m, const CompileRequest &request, CompileHost &h, QObject *parent) {
        started = request;
        return quietTask(m, request, h, parent);
    });
    again.appeared();
    ASSERT_TRUE(started) << "the menu's compile started";
    ASSERT_TRUE(waitUntil([&] { return !again.hasTask(); }, 20000));
    EXPECT_EQ(host.checks, 1);
    // Emptied so that the next assertion sees the request made by compileAnyway() and not the one
    // before it.
    started.reset();
    again.compileAnyway();
    ASSERT_TRUE(started);
    // The stored bundle setting is still true. A false here means that Compile Anyway repeated the
    // stopped request and did not build a new one from the settings.
    EXPECT_FALSE(started->submissionBundle);
    EXPECT_EQ(started->format, CompileFormat::pdf);
    ASSERT_TRUE(waitUntil([&] { return !again.hasTask(); }, 20000));
}

TEST_F(CompileSheetTest, AFormatOfTheCompileMenuWritesOneFileWhateverTheLastCardChose)
{
    // The Journal submission card compiled last: its bundle (and a split
    // export before it) are in the stored settings; and the Word for
    // reviewers card before it, its comments in the document.
    prefs.setBool(QLatin1String(K::submissionBundle), true);
    prefs.setBool(QLatin1String(K::splitFiles), true);
    prefs.setString(QLatin1String(K::comments), QStringLiteral("inline"));
    QuietHost host;
    CompileRequests::of(*model).quickCompile(CompileFormat::pdf, QStringLiteral("pandoc"));
    CompileSheet &sheet = show(false);
    sheet.setHost(&host);
    std::optional<CompileRequest> started;
    sheet.setTaskFactory([&](ProjectModel &m, const CompileRequest &request, CompileHost &h, QObject *parent) {
        started = request;
        return quietTask(m, request, h, parent);
    });
    sheet.appeared();
    // The factory is called inside appeared(), so the request can be read at once without waiting.
    ASSERT_TRUE(started);
    EXPECT_EQ(started->format, CompileFormat::pdf);
    // The menu's choices change this one request and are not written back: at the end of the test
    // sheet.request(), built from the settings, still has the bundle and the inline comments.
    EXPECT_FALSE(started->submissionBundle);
    EXPECT_FALSE(started->splitFiles);
    // No private note in the margin of a quick PDF.
    EXPECT_EQ(started->commentsRaw, QStringLiteral("none"));
    // The compile is held in QuietHost. Stopping it first means that it is already told to end
    // when release() lets it go on.
    sheet.stopCompile();
    host.release();
    // The window's own Compile still does what its card says.
    EXPECT_TRUE(sheet.request().submissionBundle);
    EXPECT_EQ(sheet.request().commentsRaw, QStringLiteral("inline"));
}

TEST_F(CompileSheetTest, OneCompileAtATimeAndTheChecksBefore)
{
    QuietHost host;
    CompileSheet &sheet = show();
    sheet.setHost(&host);
    int made = 0;
    // A QPointer turns null when the task is deleted, so it cannot dangle after the compile ends.
    QPointer<CompileTask> last;
    sheet.setTaskFactory([&](ProjectModel &m, const CompileRequest &request, CompileHost &h, QObject *parent) {
        ++made;
        last = quietTask(m, request, h, parent);
        return last.data();
    });
    AuditFinding broken{AuditFinding::Kind::brokenReference, QStringLiteral("@fig:map"), {}, {}, {},
                        QStringLiteral("no figure has this label")};
    AuditFinding uncited{AuditFinding::Kind::uncitedReference, QStringLiteral("smith2020"), {}, {}, {}, {}};
    QList<AuditFinding> findings{uncited};
    // Stands in for the real audit and answers at once on the same thread. It captures findings by
    // reference, so appending to the list below changes what the next run reports.
    sheet.setAudit([&findings](auto, auto done) { done(findings); });
    // Starts as true so that a callback that never ran would fail the first expectation.
    bool blocked = true;
    sheet.runChecks([&blocked](bool b) { blocked = b; });
    EXPECT_FALSE(blocked) << "an uncited reference never stops a compile";
    EXPECT_TRUE(sheet.pendingProblems().isEmpty());
    findings.append(broken);
    sheet.runChecks([&blocked](bool b) { blocked = b; });
    EXPECT_TRUE(blocked);
    // Only findings that stop a compile are kept as pending: of the two reported, the uncited
    // reference is left out.
    EXPECT_EQ(sheet.pendingProblems(), QList<AuditFinding>{broken});

    sheet.compileAnyway();
    EXPECT_TRUE(sheet.pendingProblems().isEmpty());
    EXPECT_TRUE(sheet.ignoredAuditThisSession());
    EXPECT_TRUE(sheet.request().ignoredAuditThisSession);
    sheet.startCompile(false);
    // compileAnyway() has already started a task, which QuietHost holds, so startCompile() finds
    // it running and the factory is not called again.
    EXPECT_EQ(made, 1) << "a second start while one runs does nothing";
    ASSERT_TRUE(sheet.hasTask());
    sheet.stopCompile();
    // The text changes as soon as the stop is asked for. The end of the task is waited for
    // separately, after release() has run the callback it was held on.
    EXPECT_EQ(sheet.errorText(), QStringLiteral("Stopping compile…"));
    host.release();
    EXPECT_TRUE(waitUntil([&] { return !sheet.hasTask(); }, 20000));
    EXPECT_FALSE(sheet.compileStart());
    // The next showing checks again.
    EXPECT_FALSE(show().ignoredAuditThisSession());
}

TEST_F(CompileSheetTest, TheRequestsLeftForTheWindow)
{
    QuietHost host;
    CompileRequests &requests = CompileRequests::of(*model);
    requests.quickCompile(CompileFormat::latex, QStringLiteral("quarto"));
    CompileSheet &quick = show(false);
    quick.setHost(&host);
    int started = 0;
    quick.setTaskFactory([&](ProjectModel &m, const CompileRequest &request, CompileHost &h, QObject *parent) {
        // The expectations below run only if the factory is called, so the count is needed to show
        // that they ran at all.
        ++started;
        EXPECT_EQ(request.format, CompileFormat::latex);
        EXPECT_EQ(request.rendererRaw, QStringLiteral("quarto"));
        return quietTask(m, request, h, parent);
    });
    quick.appeared();
    EXPECT_EQ(started, 1);
    // Taking the request uses it up; otherwise the next showing would start the same compile
    // again.
    EXPECT_FALSE(requests.pendingQuickCompile());
    quick.stopCompile();
    host.release();
    model->sheets().dismiss(ProjectSheet::Compile);

    ExportLogEntry entry{QDateTime::currentDateTime(), QStringLiteral("Word (.docx)"), QStringLiteral("/out/Book.docx"),
                         {}, {}, {}, {}};
    ExportLogEntry::store(prefs, projectFolder, entry);
    requests.exportSelection();
    CompileSheet &selection = show();
    selection.appeared();
    EXPECT_EQ(selection.scope(), QStringLiteral("selection"));
    EXPECT_FALSE(selection.previousExport()) << "the last export was Word, the window says PDF";
    // The previous export is offered only while the window's format is the one in the log, so
    // switching from PDF to Word makes it appear.
    selection.setFormat(CompileFormat::docx);
    ASSERT_TRUE(selection.previousExport());
    // For /out/Book.docx the access is the folder that holds the file, not the file itself.
    EXPECT_EQ(selection.previousExport()->access, QStringLiteral("/out"));
    prefs.setBool(QLatin1String(K::submissionBundle), true);
    EXPECT_FALSE(selection.previousExport());
    prefs.setBool(QLatin1String(K::submissionBundle), false);
    prefs.setBool(QLatin1String(K::splitFiles), true);
    EXPECT_TRUE(selection.previousExport()) << "Word does not split";
    // The new entry is a LaTeX one, so its format matches the window below and the split setting
    // alone is left to hide it.
    ExportLogEntry::store(prefs, projectFolder, {entry.date, QStringLiteral("LaTeX (.tex)"), entry.path, {}, {}, {}, {}});
    selection.setFormat(CompileFormat::latex);
    EXPECT_FALSE(selection.previousExport()) << "a split LaTeX export is not one file";
    // Another project keeps its own entry.
    EXPECT_FALSE(ExportLogEntry::load(prefs, projectFolder + QStringLiteral("-other")));
}

TEST(SheetTexts, ExplanationsAndPanelLines)
{
    using namespace SheetTexts;
    // Fixes pandoc and xelatex, so that the checks that use it differ in format only.
    const auto route = [](CompileFormat format) { return outputRoute(format, CompileRenderer::pandoc, QStringLiteral("xelatex")); };
    EXPECT_EQ(trackedChangeExplanation(QStringLiteral("show"), route(CompileFormat::html)),
              QStringLiteral("Insertions and deletions are marked with <ins> and <del> tags."));
    EXPECT_TRUE(trackedChangeExplanation(QStringLiteral("show"), route(CompileFormat::rtf)).contains(u"accepted (final text)"));
    // A PDF made by Typst has no route for review markup, whether Typst is pandoc's PDF engine, as
    // here, or the renderer, as on the next line.
    EXPECT_EQ(outputRoute(CompileFormat::pdf, CompileRenderer::pandoc, QStringLiteral("typst")), OutputRoute::none);
    EXPECT_EQ(outputRoute(CompileFormat::pdf, CompileRenderer::typst, QStringLiteral("xelatex")), OutputRoute::none);
    EXPECT_EQ(route(CompileFormat::quartoSource), OutputRoute::source);
    // A stored value that names no choice is explained as if the changes were accepted.
    EXPECT_TRUE(trackedChangeExplanation(QStringLiteral("odd"), OutputRoute::word).startsWith(u"Changes are accepted"));
    EXPECT_EQ(commentsExplanation(QStringLiteral("none"), CompileFormat::pdf, CompileRenderer::pandoc), QString());
    EXPECT_TRUE(commentsExplanation(QStringLiteral("inline"), CompileFormat::pdf, CompileRenderer::pandoc)
                    .startsWith(u"Comments appear as margin notes"));
    EXPECT_TRUE(commentsExplanation(QStringLiteral("both"), CompileFormat::pdf, CompileRenderer::typst)
                    .endsWith(u"no margin notes. A “— Comments” file is written beside the output."));

    const AuditFinding finding{AuditFinding::Kind::missingCitation, QStringLiteral("@doe"), {}, {}, {},
                               QStringLiteral("not in the bibliography")};
    EXPECT_EQ(problemsHeadline(1), QStringLiteral("1 problem would show in the compiled document"));
    EXPECT_EQ(problemsHeadline(5), QStringLiteral("5 problems would show in the compiled document"));
    // At most four problems are listed. Five findings still give four lines, and
    // moreProblemsLine(5) accounts for the one left over; with four there is nothing to add.
    const QList<AuditFinding> four(4, finding);
    EXPECT_EQ(problemLines(four).size(), 4);
    EXPECT_EQ(problemLines(four + QList<AuditFinding>{finding}).size(), 4);
    EXPECT_EQ(problemLines({finding}).first(), QStringLiteral("• @doe — not in the bibliography"));
    EXPECT_EQ(moreProblemsLine(4), QString());
    EXPECT_EQ(moreProblemsLine(5), QStringLiteral("…and 1 more."));

    EXPECT_EQ(changedSinceText(0), QString());
    EXPECT_EQ(changedSinceText(1), QStringLiteral("· 1 document changed since"));
    EXPECT_EQ(changedSinceText(3), QStringLiteral("· 3 documents changed since"));
    EXPECT_EQ(selectionChoice(1), QStringLiteral("Selected document"));
    // Only a count of one takes the singular; zero reads as a plural with its number.
    EXPECT_EQ(selectionChoice(0), QStringLiteral("Selected documents (0)"));
    EXPECT_EQ(compilingLabel(CompileRenderer::quarto), QStringLiteral("Compiling with Quarto…"));
    EXPECT_EQ(elapsedText(7), QStringLiteral("0:07"));
    // 3723 seconds are 3600 + 2 × 60 + 3, hence 1:02:03. The hours appear only when there are
    // some, as the 0:07 above shows.
    EXPECT_EQ(elapsedText(3723), QStringLiteral("1:02:03"));
    // The current time is passed in, so the texts do not depend on when the test runs.
    const QDateTime now(QDate(2024, 5, 6), QTime(12, 0));
    EXPECT_EQ(relativeDate(now.addSecs(-3 * 3600), now), QStringLiteral("3 hours ago"));
    EXPECT_EQ(relativeDate(now.addDays(-1), now), QStringLiteral("yesterday"));
    // The path is cut down to the file name, and 120 seconds read as 2 minutes.
    EXPECT_EQ(lastExportText(QStringLiteral("/out/Book.pdf"), now.addSecs(-120), now),
              QStringLiteral("Last export: Book.pdf · 2 minutes ago"));
    // A single bibliography is named without its folder; two are only counted.
    EXPECT_EQ(bibliographySummary({QStringLiteral("/p/refs.bib")}), QStringLiteral("refs.bib"));
    EXPECT_EQ(bibliographySummary({QStringLiteral("a.bib"), QStringLiteral("b.json")}),
              QStringLiteral("2 bibliography files"));
}

TEST_F(CompileSheetTest, TheFilterOrderTheWriterSavesIsTheirsNotTheProjectsToTrust)
{
    CompileSheet &sheet = show();
    prefs.setString(QLatin1String(K::luaFilters), QString());
    std::optional<FilterOrder::Draft> draft = sheet.openFilterOrder();
    ASSERT_TRUE(draft);
    FilterOrder::setFilters(*draft, {PandocFilterList::Filter::crossref(), PandocFilterList::Filter::citeproc()});
    ASSERT_EQ(FilterOrder::save(*draft), FilterOrder::SaveOutcome::saved);
    // After this call the manifest names compile.yaml and the approval for it is already stored,
    // because the writer made the file here. Saving the draft alone does not involve the sheet.
    sheet.filterOrderSaved(*draft);
    const ProjectToolSettings own = ProjectToolSettings::fromManifest(model->currentManifest());
    ASSERT_EQ(own.compileDefaults, QStringLiteral("compile.yaml"));
    ProjectToolTrust trust(prefs);
    // No question, and the writer's file is used.
    EXPECT_EQ(trust.decision(projectFolder, own), TrustDecision::trusted);
    EXPECT_EQ(trust.approvedSettings(projectFolder, own).compileDefaults, QStringLiteral("compile.yaml"));
    EXPECT_EQ(sheet.setup().approved.compileDefaults, QStringLiteral("compile.yaml"));

    // A project that also brings a filter of its own is asked about, and the
    // question names every filter the defaults file runs.
    writeBytes(projectFolder + QStringLiteral("/filters/theirs.lua"), "return {}\n");
    ProjectManifest manifest = model->currentManifest();
    manifest.luaFilters = QStringList{QStringLiteral("filters/theirs.lua")};
    // Until the manifest is applied, the model's current one still lacks the new filter and the
    // decision below would be about the old settings.
    model->applyManifestSettings(manifest);
    const ProjectToolSettings carried = ProjectToolSettings::fromManifest(model->currentManifest());
    // The earlier approval covered the settings as they were. With one more filter the decision
    // falls back from trusted to undecided and does not stretch over the addition.
    EXPECT_EQ(trust.decision(projectFolder, carried), TrustDecision::undecided);
    const QStringList items = trust.request(projectFolder, carried).items;
    const qsizetype file = items.indexOf(QStringLiteral("pandoc defaults file for export: compile.yaml"));
    ASSERT_GE(file, 0) << items.join(u'\n').toStdString();
    // The items are plain lines, so a filter belongs to its defaults file by position alone: the
    // two must follow it directly, in the order the draft was saved with.
    EXPECT_EQ(items.mid(file + 1, 2), (QStringList{QStringLiteral("    filter it runs: pandoc-crossref"),
                                                  QStringLiteral("    filter it runs: citeproc")}));
    EXPECT_TRUE(items.contains(QStringLiteral("Lua filter run by pandoc: filters/theirs.lua")));
}

TEST_F(CompileSheetTest, ExportAgainRepeatsTheLastExportsCardOptionsAndOutput)
{
    // The last export: the "Web" card to HTML, without numbers, with contents.
    CompileRequest made = CompileRequest::fromSettings(prefs);
    made.format = CompileFormat::html;
    made.numberSections = false;
    made.includeTOC = true;
    made.title = QStringLiteral("A Title");
    made.commentsRaw = QStringLiteral("inline");
    // A fixed time in whole seconds and UTC, so the comparison after loading does not hang on how
    // finely the date is stored.
    ExportLogEntry entry{QDateTime(QDate(2024, 5, 6), QTime(9, 0), QTimeZone::utc()), QStringLiteral("HTML"),
                         QStringLiteral("/out/Book.html"), {}, {}, {}, {}};
    entry.request = made.toJson();
    entry.cardID = QStringLiteral("web");
    ExportLogEntry::store(prefs, projectFolder, entry);
    // Set after the record was made and to another value, so the inline seen below can have come
    // only from the record and not from the settings.
    prefs.setString(QLatin1String(K::comments), QStringLiteral("none"));

    QuietHost host;
    CompileRequests::of(*model).exportAgain();
    CompileSheet &sheet = show(false);
    sheet.setHost(&host);
    std::optional<CompileRequest> started;
    sheet.setTaskFactory([&](ProjectModel &m, const CompileRequest &request, CompileHost &h, QObject *parent) {
        started = request;
        return quietTask(m, request, h, parent);
    });
    sheet.appeared();
    ASSERT_TRUE(started);
    EXPECT_EQ(started->format, CompileFormat::html);
    EXPECT_FALSE(started->numberSections);
    EXPECT_TRUE(started->includeTOC);
    EXPECT_EQ(started->title, QStringLiteral("A Title"));
    EXPECT_EQ(started->commentsRaw, QStringLiteral("inline"));
    // The window shows what it writes.
    EXPECT_FALSE(sheet.numberSections());
    EXPECT_EQ(sheet.exportCardRaw(), QStringLiteral("web"));
    // Unlike a format of the Compile menu, Export Again does write its options back: the stored
    // none has become inline.
    EXPECT_EQ(text(K::comments), QStringLiteral("inline"));
    sheet.stopCompile();
    host.release();

    // A record survives its JSON; an older entry without one still loads.
    EXPECT_EQ(CompileRequest::fromJson(made.toJson()), made);
    EXPECT_EQ(ExportLogEntry::load(prefs, projectFolder), entry);
    ExportLogEntry old{entry.date, entry.format, entry.path, {}, {}, {}, {}};
    ExportLogEntry::store(prefs, projectFolder, old);
    EXPECT_FALSE(ExportLogEntry::load(prefs, projectFolder)->request);
}
