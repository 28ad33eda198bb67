// The rules under the settings window: the one table of keys and defaults,
// the writing presets, the format bar's placement, the editor font menus,
// the compile text font picker, the pane the window opens on and the
// interface language.

#include "SettingsTestSupport.h"

#include "app/model/core/PreferenceDefaults.h"
#include "app/model/settings/EditorFontMenus.h"
#include "app/model/settings/InterfaceLanguage.h"
#include "app/model/settings/SettingsPane.h"
#include "app/model/settings/TextFontChoice.h"
#include "app/settings/rules/WritingPreset.h"
#include "app/window/state/FormatBarPlacement.h"

#include <QJsonObject>

using namespace velto;
using namespace velto::testing;

namespace {

QJsonObject storedValues(const Preferences &prefs)
{
    QJsonObject values;
    for (const QString &key : prefs.keysWithPrefix(QString()))
        values.insert(key, prefs.value(key));
    return values;
}

} // namespace

TEST(PreferenceRegistry, EveryDeclarationIsTheTablesDefaultAndKeysAreUnique)
{
    QSet<QString> keys;
    for (const auto &[key, value] : PreferenceKeys::declaredDefaults()) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(keys.contains(key));
        keys.insert(key);
        EXPECT_EQ(PreferenceDefaults::defaultValue(key), value);
    }
    // The format bar's placement has no fixed default: the older switch decides.
    EXPECT_FALSE(keys.contains(QString::fromLatin1(FormatBarPlacements::key)));
    EXPECT_TRUE(PreferenceDefaults::defaultValue(QString::fromLatin1(FormatBarPlacements::key)).isUndefined());
}

TEST(PreferenceRegistry, AValueOfTheWrongTypeReadsAsTheDefaultWhateverTheReadersFallback)
{
    Preferences prefs{QString()};
    prefs.setString(Prefs::enableTypst.key(), QStringLiteral("no"));
    prefs.setString(Prefs::freeformBoardZoom.key(), QStringLiteral("2"));
    prefs.setBool(Prefs::pdfEngine.key(), false);
    EXPECT_TRUE(prefs.get(Prefs::enableTypst));
    EXPECT_TRUE(prefs.boolValue(Prefs::enableTypst.key(), false));
    EXPECT_EQ(prefs.get(Prefs::freeformBoardZoom), 1.0);
    EXPECT_EQ(prefs.get(Prefs::pdfEngine), u"xelatex"_qs);
    // The stored value itself stays until a control writes the right type.
    EXPECT_TRUE(prefs.contains(Prefs::enableTypst.key()));
}

TEST(WritingPresets, AFreshInstallationIsAskedAndMatchesNoPreset)
{
    Preferences prefs{QString()};
    EXPECT_TRUE(WritingPresets::needsPrompt(prefs));
    EXPECT_EQ(WritingPresets::current(prefs), std::nullopt);

    // Decide Later changes nothing but the question.
    WritingPresets::decideLater(prefs);
    EXPECT_FALSE(WritingPresets::needsPrompt(prefs));
    EXPECT_EQ(storedValues(prefs), (QJsonObject{{u"writingPresetAsked"_qs, true}}));

    // An earlier installation (the older format bar switch, or any preset
    // key, whatever its value) is never asked.
    for (const QString &key : {QStringLiteral("showFormatBar"), Prefs::markupMode.key()}) {
        Preferences earlier{QString()};
        earlier.setBool(key, false);
        EXPECT_FALSE(WritingPresets::needsPrompt(earlier)) << key.toStdString();
    }
}

TEST(WritingPresets, ApplyingWritesItsKeysAndTheRowFollowsEachSwitch)
{
    Preferences prefs{QString()};
    prefs.setString(Prefs::markupReveal.key(), QStringLiteral("span"));
    WritingPresets::apply(WritingPreset::markdown, prefs);
    QJsonObject stored = storedValues(prefs);
    EXPECT_EQ(stored.size(), 12); // ten keys, the question and the untouched reveal mode
    EXPECT_EQ(stored.value(u"markupReveal"_qs), u"span"_qs);
    EXPECT_EQ(stored.value(u"formatBarPlacement"_qs), u"none"_qs);
    EXPECT_EQ(stored.value(u"writingPresetAsked"_qs), true);
    EXPECT_EQ(WritingPresets::current(prefs), WritingPreset::markdown);

    WritingPresets::apply(WritingPreset::balanced, prefs);
    EXPECT_EQ(WritingPresets::current(prefs), WritingPreset::balanced);
    prefs.set(Prefs::renderTablesInline, true);
    EXPECT_EQ(WritingPresets::current(prefs), std::nullopt) << "Custom";
    prefs.set(Prefs::renderTablesInline, false);
    EXPECT_EQ(WritingPresets::title(*WritingPresets::current(prefs)), u"In Between"_qs);

    prefs.set(Prefs::renderTablesInline, true);
    prefs.set(Prefs::autoCorrectSpelling, true);
    EXPECT_EQ(WritingPresets::current(prefs), std::nullopt);
    prefs.set(Prefs::markupReveal, QStringLiteral("never"));
    EXPECT_EQ(WritingPresets::current(prefs), WritingPreset::wordLike);

    // A value of another type never matches, not even as the default.
    prefs.setString(Prefs::autoCorrectSpelling.key(), QStringLiteral("true"));
    EXPECT_EQ(WritingPresets::current(prefs), std::nullopt);
    WritingPresets::apply(WritingPreset::wordLike, prefs);
    EXPECT_EQ(prefs.value(Prefs::autoCorrectSpelling.key()), true);
}

TEST(WritingPresets, TheFormatBarCountsAsTheEditorReadsIt)
{
    // The older switch on and nothing stored under the placement: "above".
    Preferences prefs{QString()};
    prefs.setBool(QStringLiteral("showFormatBar"), true);
    for (const auto &[key, value] : WritingPresets::settings(WritingPreset::balanced)) {
        if (key != QLatin1String(FormatBarPlacements::key))
            prefs.setValue(key, value);
    }
    EXPECT_EQ(WritingPresets::current(prefs), WritingPreset::balanced);
    prefs.setString(QString::fromLatin1(FormatBarPlacements::key), QStringLiteral("below"));
    EXPECT_EQ(WritingPresets::current(prefs), std::nullopt);
}

TEST(FormatBarPlacementMigration, TheOlderSwitchBecomesThePlacementOnce)
{
    const QString key = QString::fromLatin1(FormatBarPlacements::key);
    const QString legacy = QString::fromLatin1(FormatBarPlacements::legacyKey);
    struct Case {
        const char *name;
        std::function<void(Preferences &)> given;
        FormatBarPlacement stored;
        QJsonValue afterMigration;
    };
    const QList<Case> cases = {
        {"fresh", [](Preferences &) {}, FormatBarPlacement::none, u"none"_qs},
        {"switch on", [&](Preferences &p) { p.setBool(legacy, true); }, FormatBarPlacement::above, u"above"_qs},
        {"below, switch off",
         [&](Preferences &p) {
             p.setString(key, QStringLiteral("below"));
             p.setBool(legacy, false);
         },
         FormatBarPlacement::below, u"below"_qs},
        {"wrong case",
         [&](Preferences &p) {
             p.setString(key, QStringLiteral("Above"));
             p.setBool(legacy, true);
         },
         FormatBarPlacement::above, u"Above"_qs},
        {"a number",
         [&](Preferences &p) {
             p.setDouble(key, 3);
             p.setBool(legacy, false);
         },
         FormatBarPlacement::none, 3.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Preferences prefs{QString()};
        c.given(prefs);
        EXPECT_EQ(FormatBarPlacements::stored(prefs), c.stored);
        FormatBarPlacements::migrate(prefs);
        EXPECT_EQ(prefs.value(key), c.afterMigration);
        EXPECT_EQ(FormatBarPlacements::stored(prefs), c.stored);
    }
}

TEST(EditorFontMenus, RecentFamiliesAreTheNewestFiveWithoutCuratedOnes)
{
    using namespace EditorFontMenus;
    Preferences prefs{QString()};
    const QStringList curated = {u"DejaVu Sans Mono"_qs, u"Noto Serif"_qs};
    EXPECT_TRUE(recentFonts(prefs, Role::text, curated).isEmpty());
    const QList<MenuItem> fresh = fontMenu(prefs, Role::text, curated);
    EXPECT_EQ(fresh.first().label, u"System Monospaced (default)"_qs);
    EXPECT_EQ(fresh.last().tag, otherFontTag);
    EXPECT_TRUE(std::none_of(fresh.cbegin(), fresh.cend(),
                             [](const MenuItem &i) { return i.kind == MenuItem::Kind::recentHeading; }));

    rememberFont(prefs, u"Noto Serif"_qs, Role::text, curated);
    EXPECT_EQ(prefs.get(Prefs::editorFontFamily), u"Noto Serif"_qs);
    EXPECT_EQ(prefs.get(Prefs::recentEditorFonts), QString()) << "a curated family is not recent";
    for (const QString &family : {u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs, u"F"_qs})
        rememberFont(prefs, family, Role::text, curated);
    EXPECT_EQ(recentFonts(prefs, Role::text, curated), (QStringList{u"F"_qs, u"E"_qs, u"D"_qs, u"C"_qs, u"B"_qs}));
    rememberFont(prefs, u"C"_qs, Role::text, curated);
    EXPECT_EQ(prefs.get(Prefs::recentEditorFonts), u"C\nF\nE\nD\nB"_qs);
    rememberFont(prefs, QString(), Role::text, curated);
    EXPECT_EQ(prefs.get(Prefs::editorFontFamily), QString());
    EXPECT_EQ(prefs.get(Prefs::recentEditorFonts), u"C\nF\nE\nD\nB"_qs);

    // A stored family no list has (an uninstalled curated one, say) shows
    // under Recently Used; the other role is untouched.
    prefs.setString(Prefs::recentMonoFonts.key(), u"\nDejaVu Sans Mono\nX\n"_qs);
    prefs.set(Prefs::editorMonoFontFamily, u"Menlo"_qs);
    EXPECT_EQ(recentFonts(prefs, Role::mono, curated), (QStringList{u"Menlo"_qs, u"X"_qs}));
    EXPECT_EQ(curatedAmong(Role::mono, {u"FreeMono"_qs, u"Menlo"_qs, u"Liberation Mono"_qs}),
              (QStringList{u"Liberation Mono"_qs, u"FreeMono"_qs}));
}

TEST(TextFontChoice, TheCustomFieldOpensForOtherFamiliesAndWarnsWhenOneIsMissing)
{
    using namespace TextFontChoice;
    const QStringList curated = {u"TeX Gyre Termes"_qs, u"DejaVu Serif"_qs};
    const QSet<QString> installed = {u"TeX Gyre Termes"_qs, u"DejaVu Serif"_qs, u"Noto Sans"_qs};
    QString selection;
    State state;
    EXPECT_EQ(pickerSelection(selection, curated), QString());
    EXPECT_FALSE(showsCustomRow(selection, state, curated));

    pick(otherTag, selection, state, curated);
    EXPECT_TRUE(showsCustomRow(selection, state, curated));
    EXPECT_EQ(selection, QString()) << "Other… stores nothing";
    EXPECT_FALSE(canUse(state));
    state.custom = u"  Noto Sans\t"_qs;
    EXPECT_TRUE(canUse(state));
    EXPECT_FALSE(warnsNotInstalled(state, installed));
    EXPECT_TRUE(applyCustom(selection, state));
    EXPECT_EQ(selection, u"Noto Sans"_qs);
    EXPECT_EQ(pickerSelection(selection, curated), otherTag);
    EXPECT_TRUE(showsCustomRow(selection, state, curated)) << "a family outside the list keeps the field open";

    pick(u"DejaVu Serif"_qs, selection, state, curated);
    EXPECT_EQ(selection, u"DejaVu Serif"_qs);
    EXPECT_FALSE(showsCustomRow(selection, state, curated));

    // "Charter" stored on a system without it: the field shows it, warned.
    State later;
    adoptStoredFont(u"Charter"_qs, later, curated);
    EXPECT_EQ(later.custom, u"Charter"_qs);
    EXPECT_TRUE(warnsNotInstalled(later, installed));
    later.custom = u"   "_qs;
    EXPECT_FALSE(applyCustom(selection, later));
}

TEST(SettingsPanes, TheWindowOpensOnTheStoredPaneOrGeneral)
{
    Preferences prefs{QString()};
    EXPECT_EQ(SettingsPanes::stored(prefs), SettingsPane::general);
    SettingsPanes::store(prefs, SettingsPane::storage);
    EXPECT_EQ(prefs.get(Prefs::settingsPane), u"storage"_qs);
    EXPECT_EQ(SettingsPanes::title(SettingsPane::storage), u"Tools & Storage"_qs);
    for (const QString &raw : {u"Canvas"_qs, u"timeline"_qs}) {
        prefs.setString(Prefs::settingsPane.key(), raw);
        EXPECT_EQ(SettingsPanes::stored(prefs), SettingsPane::general) << raw.toStdString();
    }
    prefs.setString(Prefs::settingsPane.key(), u"assistant"_qs);
    EXPECT_EQ(SettingsPanes::stored(prefs), SettingsPane::assistant);
    EXPECT_EQ(SettingsPanes::all().size(), 9);
}

TEST(InterfaceLanguage, AChoiceLeadsToACarriedTranslationOrEnglish)
{
    using InterfaceLanguage::bestLocalization;
    const QStringList carried = {u"en"_qs, u"de"_qs, u"zh-Hans"_qs};
    EXPECT_EQ(bestLocalization(u"de"_qs, carried), u"de"_qs);
    EXPECT_EQ(bestLocalization(u"de-AT"_qs, carried), u"de"_qs);
    EXPECT_EQ(bestLocalization(u"zh-Hans"_qs, carried), u"zh-Hans"_qs);
    EXPECT_EQ(bestLocalization(u"fr"_qs, carried), u"en"_qs);

    QTemporaryDir folder;
    writeFile(folder.filePath(u"velto_ja.qm"_qs), "x");
    writeFile(folder.filePath(u"notes.txt"_qs), "x");
    EXPECT_EQ(InterfaceLanguage::carriedLocalizations(folder.path()), (QStringList{u"en"_qs, u"ja"_qs}));
    // The picker offers the table's languages that ship, in its order.
    QStringList offered;
    for (const InterfaceLanguage::Language &language :
         InterfaceLanguage::offeredLanguages({u"ja"_qs, u"xx"_qs, u"en"_qs, u"fr"_qs}))
        offered << language.code;
    EXPECT_EQ(offered, (QStringList{u"en"_qs, u"fr"_qs, u"ja"_qs}));

    Preferences prefs{QString()};
    InterfaceLanguage::store(prefs, u"ko"_qs);
    EXPECT_EQ(prefs.stringList(QString::fromLatin1(InterfaceLanguage::key)), QStringList{u"ko"_qs});
    EXPECT_EQ(InterfaceLanguage::initialCode(prefs), u"ko"_qs);
}
