// What an outline row's cells show: the word count against a target, the
// target as typed, the section type's face, the title sizes, the column
// widths, and which items a row's commands act on.
#include "OutlinerTestSupport.h"

#include "app/outliner/OutlineRowRules.h"

using namespace velto;
using namespace velto::testing;

namespace {

using Tone = OutlineRowRules::WordsCell::Tone;

// Adds nothing to the fixture; it gives these tests a suite name of their own. Most of them call
// the rules on loose items, and only the last one opens an outline.
class OutlineRowRulesTest : public OutlinerFixture {};

// Makes an item that belongs to no binder, which is enough for rules that read nothing but the
// item and the count.
BinderItem withTarget(bool isFolder, qint64 target)
{
    BinderItem item = isFolder ? folder(QStringLiteral("F")) : document(QStringLiteral("D"));
    item.target = target;
    return item;
}

} // namespace

TEST_F(OutlineRowRulesTest, WordsShowTheCountAgainstTheTarget)
{
    // With a goal of 1000, 250 words give 25% and a ring of 0.25. At 1500 words the text keeps the
    // true count while the percentage and the ring stop at 100% and 1.0. A goal of 0 means no
    // goal, so there is no ring, and a folder shows its total alone even with a target of 500
    // stored.
    const struct {
        BinderItem item;
        qint64 count;
        QString text;
        Tone tone;
        QString help;
        std::optional<double> ring;
    } cases[] = {
        {withTarget(false, 1000), 250, QStringLiteral("250/1000"), Tone::secondary, QStringLiteral("25% of 1000-word goal"), 0.25},
        {withTarget(false, 1000), 1500, QStringLiteral("1500/1000"), Tone::green, QStringLiteral("100% of 1000-word goal"), 1.0},
        {withTarget(false, 1000), 333, QStringLiteral("333/1000"), Tone::secondary, QStringLiteral("33% of 1000-word goal"), 0.333},
        {withTarget(false, 0), 1234, QStringLiteral("1234"), Tone::secondary, QStringLiteral("Word count"), std::nullopt},
        {withTarget(true, 500), 90000, QStringLiteral("90000"), Tone::tertiary, QStringLiteral("Total words in this folder"),
         std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<OutlineRowRules::WordsCell> cell = OutlineRowRules::wordsCell(c.item, c.count, true);
        // The lines below read through the optional, so the test has to stop here when there is no
        // cell.
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->text, c.text);
        EXPECT_EQ(cell->tone, c.tone) << c.text.toStdString();
        EXPECT_EQ(cell->help, c.help);
        // Whether there is a ring is compared first; its value is compared only in the cases that
        // expect one.
        EXPECT_EQ(cell->ringFraction.has_value(), c.ring.has_value());
        if (c.ring) {
            EXPECT_NEAR(*cell->ringFraction, *c.ring, 0.001);
        }
    }
    // The last argument alone decides here: the same item and count gave a cell above.
    EXPECT_FALSE(OutlineRowRules::wordsCell(withTarget(false, 1000), 250, false).has_value());
}

TEST_F(OutlineRowRulesTest, TheTargetFieldTakesWholeNumbersAndStoresNoNegativeGoal)
{
    // Parsing and storing are two steps. "-5" is a whole number and parses as -5, and only storing
    // turns it into 0. An empty field parses as 0, which clears the goal, while "12.5" and "many"
    // give no number at all.
    const struct {
        QString typed;
        std::optional<qint64> parsed;
        qint64 stored;
    } cases[] = {
        {QStringLiteral("1500"), 1500, 1500}, {QStringLiteral(" 750 "), 750, 750}, {QStringLiteral("-5"), -5, 0},
        {QString(), 0, 0},                     {QStringLiteral("many"), std::nullopt, 0},
        {QStringLiteral("12.5"), std::nullopt, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(OutlineRowRules::parseTarget(c.typed), c.parsed) << c.typed.toStdString();
        // Text that does not parse has nothing to store, so the stored column of those cases is
        // not looked at.
        if (c.parsed) {
            EXPECT_EQ(OutlineRowRules::storedTarget(*c.parsed), c.stored);
        }
    }
}

TEST_F(OutlineRowRulesTest, FacesSizesAndWidths)
{
    BinderItem excluded = document(QStringLiteral("X"));
    excluded.includeInCompile = false;
    BinderItem notes = document(QStringLiteral("N"));
    // The type is spelled with a capital here and in lower case on the folder below; the face
    // shows each as it was written. Only the document gets the sign that it is never compiled.
    notes.sectionType = QStringLiteral("Notes");
    BinderItem notesFolder = folder(QStringLiteral("NF"));
    notesFolder.sectionType = QStringLiteral("notes");
    const struct {
        BinderItem item;
        QString text;
        bool placeholder;
        QString noSignHelp;
    } faces[] = {
        {document(QStringLiteral("Plain")), QStringLiteral("Section"), true, QString()},
        {excluded, QStringLiteral("Section"), true, QStringLiteral("Excluded from compile")},
        {notes, QStringLiteral("Notes"), false, QStringLiteral("Notes — never compiled")},
        {notesFolder, QStringLiteral("notes"), false, QString()},
    };
    for (const auto &f : faces) {
        const OutlineRowRules::SectionFace face = OutlineRowRules::sectionFace(f.item);
        EXPECT_EQ(face.text, f.text);
        EXPECT_EQ(face.placeholder, f.placeholder);
        // The help text stands for both columns: a sign is expected exactly where a help text is
        // given.
        EXPECT_EQ(face.noSign, !f.noSignHelp.isEmpty()) << f.item.title.toStdString();
        EXPECT_EQ(face.noSignHelp, f.noSignHelp);
    }

    const std::pair<QString, int> sizes[] = {{QStringLiteral("small"), 12}, {QStringLiteral("medium"), 13},
                                             {QStringLiteral("large"), 15}, {QStringLiteral("xlarge"), 17},
                                             {QStringLiteral("huge"), 13}};
    // "huge" is not a known setting and falls back to 13, the same size as "medium".
    for (const auto &[setting, size] : sizes)
        EXPECT_EQ(OutlineRowRules::titlePointSize(setting), size);

    using Column = OutlineRowRules::Column;
    // A label column asked for 30 gets 60 and one asked for 400 gets 220; a width within the
    // bounds, like 200 for the section type, passes unchanged.
    EXPECT_EQ(OutlineRowRules::clampedWidth(Column::label, 30), 60);
    EXPECT_EQ(OutlineRowRules::clampedWidth(Column::label, 400), 220);
    EXPECT_EQ(OutlineRowRules::clampedWidth(Column::sectionType, 200), 200);
    EXPECT_EQ(OutlineRowRules::clampedWidth(Column::words, 10), 44);
}

TEST_F(OutlineRowRulesTest, ARowActsOnTheSelectionOnlyWhenItBelongsToOneOfSeveral)
{
    // The targets are worked out from the model's binder, so this test needs the items that the
    // others do without.
    openOutline();
    // The selection is given as D, A, C and comes back as A, C, D, so the order of selecting does
    // not matter. A row outside the selection, like B in the second case, is acted on alone and
    // the selection is left out.
    const struct {
        QStringList selection;
        QString row;
        QStringList expected;
    } cases[] = {
        {{QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("C")}, QStringLiteral("C"),
         {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}},
        {{QStringLiteral("D"), QStringLiteral("A")}, QStringLiteral("B"), {QStringLiteral("B")}},
        {{QStringLiteral("B")}, QStringLiteral("B"), {QStringLiteral("B")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(titles(OutlineRowRules::actionTargets(*model, ids(c.selection), id(c.row))), c.expected);
    // Research items take no section settings; manuscript items do.
    EXPECT_FALSE(OutlineRowRules::takesSectionSettings(*model, id(QStringLiteral("Data"))));
    EXPECT_TRUE(OutlineRowRules::takesSectionSettings(*model, id(QStringLiteral("A"))));
}
