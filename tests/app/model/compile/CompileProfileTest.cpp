/*
 * Checks that compile profiles survive a round trip through the preferences, and that a stored
 * list which cannot be read is set aside instead of lost. Both tests build on one sample profile,
 * store it through saveAll or put raw JSON straight into the compileProfiles value, and then
 * compare what loadAll returns with what is stored. The steps of the second test share one
 * Preferences object, so each save depends on what the earlier steps left there.
 */
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/profiles/CompileProfile.h"

#include "VeltoCore/foundation/JsonWriter.h"

#include <QJsonArray>

using namespace velto;
using namespace velto::testing;

namespace {

// Sets five strings and leaves the other fields at their defaults, so a test that needs an
// optional has to set it itself.
CompileProfile sampleProfile()
{
    CompileProfile profile;
    profile.name = QStringLiteral("Thesis");
    profile.format = QStringLiteral("PDF");
    profile.renderer = QStringLiteral("pandoc");
    profile.pdfEngine = QStringLiteral("xelatex");
    profile.comments = QStringLiteral("none");
    return profile;
}

} // namespace

TEST(CompileProfiles, SavedProfilesLoadBackEqualAndWriteOnlyPresentOptionals)
{
    Preferences prefs{QString()};
    CompileProfile plain = sampleProfile();
    CompileProfile full = sampleProfile();
    full.name = QStringLiteral("Full");
    full.dropRepeatedTitleHeading = false;
    full.luaFilters = QStringList{QStringLiteral("builtin:wordcount.lua")};
    full.mainFont = QStringLiteral("TeX Gyre Pagella");
    full.pandocDefaults = QStringLiteral("compile.yaml");
    full.extraArgs = QStringLiteral("--toc-depth=2");
    full.defaultsDecide = true;
    full.typstStandaloneOutput = false;
    CompileProfile::saveAll(prefs, {plain, full});
    EXPECT_EQ(CompileProfile::loadAll(prefs), (QList<CompileProfile>{plain, full}));

    const QJsonObject stored = prefs.value(QStringLiteral("compileProfiles")).toArray().first().toObject();
    // Thirteen is the number of keys written when no optional is set. A new required key changes
    // it, and so would an unset optional that was written anyway.
    EXPECT_EQ(stored.size(), 13);
    EXPECT_FALSE(stored.contains(QStringLiteral("typstStandaloneOutput")));
    // The id is stored in capitals without braces, while QUuid writes lower case, hence the
    // conversion.
    EXPECT_EQ(stored.value(QStringLiteral("id")).toString(), plain.id.toString(QUuid::WithoutBraces).toUpper());
    // Written with sorted keys.
    const QByteArray text = *JsonWriter::write(stored, JsonWriter::Style::Compact);
    EXPECT_LT(text.indexOf("\"checkFirst\""), text.indexOf("\"comments\""));
    EXPECT_LT(text.indexOf("\"comments\""), text.indexOf("\"csl\""));
}

TEST(CompileProfiles, AnUnreadableListIsKeptAndNeverOverwritten)
{
    Preferences prefs{QString()};
    EXPECT_TRUE(CompileProfile::loadAll(prefs).isEmpty());

    QJsonObject good = sampleProfile().toJson();
    QJsonObject lacking = sampleProfile().toJson();
    lacking.remove(QStringLiteral("renderer"));
    const QJsonArray stored{good, lacking};
    prefs.setValue(QStringLiteral("compileProfiles"), stored);
    // One profile lacking a required key: the list reads as empty …
    EXPECT_TRUE(CompileProfile::loadAll(prefs).isEmpty());
    // … and is kept, so the next save loses nothing.
    CompileProfile::saveAll(prefs, {sampleProfile()});
    // Kept values are collected in an outer array, so the expected value nests: one element, which
    // is itself the list of two profiles.
    EXPECT_EQ(prefs.value(QStringLiteral("compileProfilesUnreadable")).toArray(), QJsonArray{stored});
    EXPECT_EQ(CompileProfile::loadAll(prefs).size(), 1);
    CompileProfile::saveAll(prefs, {});
    // Saving over a readable list adds nothing to the kept ones.
    EXPECT_EQ(prefs.value(QStringLiteral("compileProfilesUnreadable")).toArray(), QJsonArray{stored});

    // Saving over an unreadable list that was never loaded keeps it too.
    prefs.setValue(QStringLiteral("compileProfiles"), QStringLiteral("not json"));
    CompileProfile::saveAll(prefs, {});
    // Kept values add up instead of replacing each other: the list from above plus this string
    // make two.
    EXPECT_EQ(prefs.value(QStringLiteral("compileProfilesUnreadable")).toArray().size(), 2);

    // Optional members may be missing; a wrong type is unreadable.
    QJsonObject wrongType = sampleProfile().toJson();
    wrongType.insert(QStringLiteral("luaFilters"), QStringLiteral("not a list"));
    EXPECT_FALSE(CompileProfile::fromJson(wrongType).has_value());
    QJsonObject nullOptional = sampleProfile().toJson();
    // A JSON null counts as a missing optional, not as a wrong type.
    nullOptional.insert(QStringLiteral("mainFont"), QJsonValue::Null);
    ASSERT_TRUE(CompileProfile::fromJson(nullOptional).has_value());
    EXPECT_FALSE(CompileProfile::fromJson(nullOptional)->mainFont.has_value());
}
