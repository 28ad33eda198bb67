/*
 * Checks the export cards from the built-in list to the stored edits and the editor's helpers.
 * Saving, removing and restoring write two lists in Preferences, one of stored cards and one of
 * hidden ids, and ExportCardSpec::all merges both with the built-ins each time it is called. The
 * merge test is therefore one long sequence in which each step starts from what the earlier ones
 * stored. Each test that stores anything makes its own Preferences, so nothing passes between
 * tests.
 */
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/cards/ExportCardEditing.h"
#include "app/model/compile/cards/ExportCardSpec.h"

#include <QJsonArray>

using namespace velto;
using namespace velto::testing;

namespace {

// Keeps the order of the cards, so comparing the result also checks their order. Whole cards
// cannot be compared with fresh ones, because each new profile has its own identifier.
QStringList idsOf(const QList<ExportCardSpec> &cards)
{
    QStringList ids;
    for (const ExportCardSpec &card : cards)
        ids.append(card.id);
    return ids;
}

// The order matters as much as the names: the tests below address cards by position, such as 3 for
// thesis, and take everything from position 12 on as custom cards.
const QStringList builtInIDs{
    QStringLiteral("manuscriptPDF"), QStringLiteral("wordForReviewers"), QStringLiteral("journalSubmission"),
    QStringLiteral("thesis"),        QStringLiteral("web"),              QStringLiteral("typst"),
    QStringLiteral("quartoPDF"),     QStringLiteral("quartoWord"),       QStringLiteral("quartoHTML"),
    QStringLiteral("quartoSlides"),  QStringLiteral("quartoEPUB"),       QStringLiteral("typstPDF"),
};

// Starts from the web card and gives it a new random id. Since the id matches no built-in name,
// saving adds a card of its own and does not edit the web card.
ExportCardSpec custom(const QString &title)
{
    ExportCardSpec card = ExportCards::spec(ExportCard::web, QStringLiteral("xelatex"));
    card.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    card.title = title;
    return card;
}

} // namespace

TEST(ExportCards, TheBuiltInCatalogue)
{
    Preferences prefs{QString()};
    // With nothing stored or hidden, the merged list is exactly the built-in one.
    const QList<ExportCardSpec> cards = ExportCardSpec::all(prefs, QStringLiteral("xelatex"));
    EXPECT_EQ(idsOf(cards), builtInIDs);
    const ExportCardSpec &word = cards.at(1);
    EXPECT_EQ(word.title, QStringLiteral("Word for reviewers"));
    EXPECT_EQ(word.trackedChanges, QStringLiteral("show"));
    EXPECT_EQ(word.profile.comments, QStringLiteral("inline"));
    EXPECT_EQ(cards.at(3).topLevelDivision, QStringLiteral("chapter"));
    // The setting is an optional with three states: unset, true and false. Here it must be set and
    // true. The check on the manuscript card that follows passes only if it is unset, since an
    // optional holding false would still count as true there.
    EXPECT_EQ(cards.at(5).profile.typstStandaloneOutput, std::optional<bool>(true));
    EXPECT_FALSE(cards.at(0).profile.typstStandaloneOutput);
    // This card keeps typst although the list was built with xelatex as the engine.
    EXPECT_EQ(cards.at(11).profile.pdfEngine, QStringLiteral("typst"));
    EXPECT_EQ(cards.at(9).symbol, QStringLiteral("play.rectangle"));
    EXPECT_EQ(cards.at(2).profile.submissionBundle, true);
    EXPECT_EQ(cards.at(4).profile.name, QStringLiteral("Web"));
    EXPECT_EQ(cards.at(4).profile.dropRepeatedTitleHeading, std::optional<bool>(true));

    // Names are matched exactly: neither another case nor a leading space is forgiven. Stored ids
    // therefore have to be written just as the built-in names are.
    EXPECT_FALSE(ExportCards::fromRaw(QStringLiteral("Thesis")));
    EXPECT_FALSE(ExportCards::fromRaw(QStringLiteral(" thesis")));
    EXPECT_EQ(ExportCards::fromRaw(QStringLiteral("thesis")), ExportCard::thesis);
    // Every call builds the profile with a new identifier.
    EXPECT_NE(ExportCards::spec(ExportCard::thesis, {}), ExportCards::spec(ExportCard::thesis, {}));
}

TEST(ExportCards, PreferredPDFEngineFollowsTheToolsAtHand)
{
    // Two engines at hand, so the next two checks can tell a default pick from a requested one.
    const QStringList latexOnly{QStringLiteral("pdflatex"), QStringLiteral("tectonic")};
    EXPECT_EQ(ExportCards::preferredPDFEngine({}, latexOnly), QStringLiteral("pdflatex"));
    // A requested engine that is at hand wins over the one that would be picked without a request.
    EXPECT_EQ(ExportCards::preferredPDFEngine(QStringLiteral("tectonic"), latexOnly), QStringLiteral("tectonic"));
    // With no tools found there is still an answer, xelatex, and not an empty name.
    EXPECT_EQ(ExportCards::preferredPDFEngine({}, {}), QStringLiteral("xelatex"));
    // Typst is picked when it is the only engine there is.
    EXPECT_EQ(ExportCards::preferredPDFEngine({}, {QStringLiteral("typst")}), QStringLiteral("typst"));
    // The Typst PDF card ignores the engine it is given.
    EXPECT_EQ(ExportCards::defaultProfile(ExportCard::typstPDF, QStringLiteral("pdflatex")).pdfEngine,
              QStringLiteral("typst"));
}

TEST(ExportCards, OverridesHiddenCardsAndCustomCardsMerge)
{
    Preferences prefs{QString()};
    const QString engine = QStringLiteral("xelatex");
    const QString overrides = QLatin1String(ExportCardSpec::overridesKey);
    const QString hidden = QLatin1String(ExportCardSpec::hiddenKey);

    // An edited built-in card keeps its place; restoring brings the built-in back.
    ExportCardSpec thesis = ExportCards::spec(ExportCard::thesis, engine);
    // Only the title is changed. The id stays thesis, and that is what ties the stored card to its
    // built-in place.
    thesis.title = QStringLiteral("My thesis");
    ExportCardSpec::save(prefs, thesis);
    EXPECT_EQ(ExportCardSpec::all(prefs, engine).at(3).title, QStringLiteral("My thesis"));
    EXPECT_TRUE(ExportCardSpec::isOverridden(prefs, QStringLiteral("thesis")));

    // Hiding discards the edits of a built-in card; restoring puts it back in its place.
    ExportCardSpec web = ExportCards::spec(ExportCard::web, engine);
    web.subtitle = QStringLiteral("edited");
    ExportCardSpec::save(prefs, web);
    // For a built-in card, removing means adding its id to the hidden list, since the card itself
    // is not stored data.
    ExportCardSpec::remove(prefs, QStringLiteral("web"));
    EXPECT_FALSE(idsOf(ExportCardSpec::all(prefs, engine)).contains(QStringLiteral("web")));
    EXPECT_EQ(prefs.stringList(hidden), QStringList{QStringLiteral("web")});
    ExportCardSpec::restoreOriginal(prefs, QStringLiteral("web"));
    QList<ExportCardSpec> cards = ExportCardSpec::all(prefs, engine);
    EXPECT_EQ(idsOf(cards), builtInIDs);
    // The original subtitle shows that the edit saved above did not survive hiding and restoring.
    EXPECT_EQ(cards.at(4).subtitle, QStringLiteral("Single HTML page with contents"));
    EXPECT_EQ(prefs.stringList(hidden), QStringList{});

    // Custom cards follow the built-ins in stored order; an edited one moves to the end.
    const ExportCardSpec a = custom(QStringLiteral("A"));
    const ExportCardSpec b = custom(QStringLiteral("B"));
    // The edited thesis card is still stored at this point, but it is shown at position 3 and so
    // does not appear among the custom cards from position 12 on.
    ExportCardSpec::save(prefs, a);
    ExportCardSpec::save(prefs, b);
    EXPECT_EQ(idsOf(ExportCardSpec::all(prefs, engine)).mid(12), (QStringList{a.id, b.id}));
    // Saving drops the stored card with the same id and appends the new one, so A, B becomes B, A
    // with no duplicate.
    ExportCardSpec::save(prefs, a);
    EXPECT_EQ(idsOf(ExportCardSpec::all(prefs, engine)).mid(12), (QStringList{b.id, a.id}));

    // Removing a custom card leaves the hidden set alone; removing the last
    // stored card removes the key.
    prefs.remove(hidden);
    ExportCardSpec::remove(prefs, a.id);
    ExportCardSpec::remove(prefs, b.id);
    EXPECT_FALSE(prefs.contains(hidden));
    // The thesis edit was the last stored card, so after this the key is gone and not left as an
    // empty list.
    ExportCardSpec::restoreOriginal(prefs, QStringLiteral("thesis"));
    EXPECT_FALSE(prefs.contains(overrides));
    // Unlike removing a custom card, restoring does write the hidden list: the key was absent
    // before this call and now holds an empty array.
    EXPECT_EQ(prefs.value(hidden), QJsonValue(QJsonArray{}));

    // All built-ins hidden and nothing stored: no card at all.
    for (const QString &id : builtInIDs)
        ExportCardSpec::remove(prefs, id);
    EXPECT_TRUE(ExportCardSpec::all(prefs, engine).isEmpty());
}

TEST(ExportCards, AnUnreadableStoredListShowsNoCardAndIsKept)
{
    Preferences prefs{QString()};
    const QString engine = QStringLiteral("xelatex");
    QJsonObject lacking = custom(QStringLiteral("Mine")).toJson();
    // Pins the number of stored fields. A new field changes this count, and cards stored before it
    // existed would lack it, which matters because a missing field makes a card unreadable.
    EXPECT_EQ(lacking.size(), 7);
    // The complete object can be read, so the failure below comes from the one field that is
    // removed next.
    ASSERT_TRUE(ExportCardSpec::fromJson(lacking));
    lacking.remove(QStringLiteral("trackedChanges"));
    // One good card and one that cannot be read. The list is taken as a whole, so the good card is
    // not shown either and only the twelve built-ins remain.
    const QJsonArray stored{custom(QStringLiteral("Good")).toJson(), lacking};
    prefs.setValue(QLatin1String(ExportCardSpec::overridesKey), stored);
    EXPECT_EQ(idsOf(ExportCardSpec::all(prefs, engine)), builtInIDs);

    ExportCardSpec::save(prefs, custom(QStringLiteral("New")));
    // The twelve built-ins and the new card. The old list is not merged in but moved to a key of
    // its own, so saving does not destroy it.
    EXPECT_EQ(ExportCardSpec::all(prefs, engine).size(), 13);
    EXPECT_EQ(prefs.value(QLatin1String(ExportCardSpec::unreadableKey)), QJsonValue(QJsonArray{stored}));
}

TEST(ExportCards, TheEditorSummarySavingAndAdopting)
{
    struct Case {
        ExportCard card;
        std::function<void(ExportCardSpec &)> change;
        const char *summary;
    };
    // Each part appears only when it applies. The made-up value "odd" for tracked changes gives no
    // part about changes at all, whereas the known values do.
    const Case cases[] = {
        {ExportCard::manuscriptPDF, {}, "PDF · via xelatex · numbered sections · changes accepted · manuscript check first"},
        {ExportCard::typst, {}, "Typst (.typ) · standalone · unnumbered · changes accepted · manuscript check first"},
        {ExportCard::typstPDF, [](ExportCardSpec &c) { c.profile.mainFont = QStringLiteral("Libertinus"); },
         "PDF · via Typst · Libertinus · numbered sections · changes accepted · manuscript check first"},
        {ExportCard::wordForReviewers, [](ExportCardSpec &c) { c.trackedChanges = QStringLiteral("reject"); },
         "Word (.docx) · unnumbered · changes accepted · comments: inline"},
        {ExportCard::thesis, [](ExportCardSpec &c) { c.trackedChanges = QStringLiteral("odd"); },
         "PDF · via xelatex · contents · numbered sections · top level: chapter · manuscript check first"},
        {ExportCard::journalSubmission, {},
         "PDF · via xelatex · unnumbered · changes accepted · submission folder · manuscript check first"},
    };
    for (const Case &c : cases) {
        ExportCardSpec card = ExportCards::spec(c.card, QStringLiteral("xelatex"));
        if (c.change)
            c.change(card);
        // The card is built anew for each case, so the edits do not add up.
        EXPECT_EQ(ExportCardEditing::summary(card), QString::fromUtf8(c.summary));
    }

    ExportCardSpec edited = ExportCards::spec(ExportCard::web, QStringLiteral("xelatex"));
    // The title is trimmed on both sides and the profile takes the same name. In the subtitle the
    // leading tab goes but the trailing newline stays, so only spaces and tabs are trimmed there.
    edited.title = QStringLiteral("  Thesis  ");
    edited.subtitle = QStringLiteral("\tmine\n");
    EXPECT_TRUE(ExportCardEditing::canSave(edited));
    const ExportCardSpec saved = ExportCardEditing::saved(edited);
    EXPECT_EQ(saved.title, QStringLiteral("Thesis"));
    EXPECT_EQ(saved.subtitle, QStringLiteral("mine\n"));
    EXPECT_EQ(saved.profile.name, QStringLiteral("Thesis"));
    // Only spaces and tabs, so nothing would be left after trimming and the card cannot be saved.
    edited.title = QStringLiteral(" \t ");
    EXPECT_FALSE(ExportCardEditing::canSave(edited));

    edited.symbol = QStringLiteral("star");
    const ExportCardSpec current = ExportCards::spec(ExportCard::thesis, QStringLiteral("xelatex"));
    // What identifies the card, its id and symbol, stays from the edited one, while the settings
    // come from the current one. The profile is taken over whole, including its identifier, since
    // otherwise the two profiles would not compare equal.
    const ExportCardSpec adopted = ExportCardEditing::adoptingCurrentSettings(edited, current);
    EXPECT_EQ(adopted.id, QStringLiteral("web"));
    EXPECT_EQ(adopted.symbol, QStringLiteral("star"));
    EXPECT_EQ(adopted.profile, current.profile);
    EXPECT_EQ(adopted.topLevelDivision, QStringLiteral("chapter"));
    // Has to be changed together with the list of symbols.
    EXPECT_EQ(ExportCardEditing::symbolChoices().size(), 22);
}
