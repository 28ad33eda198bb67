// The panels' rules as tables: colours from hex text, split layout widths
// and drags, rename endings, reference list texts, notice strips and the
// sync bar.
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/widgets/ColorFromHex.h"
#include "app/panels/details/DocumentDetailsRules.h"
#include "app/panels/references/ReferenceListRules.h"
#include "app/panels/rename/RenameSession.h"
#include "app/panels/search/SearchResultsRules.h"
#include "app/panels/split/SplitLayoutMath.h"
#include "app/panels/strips/NoticeStripRules.h"
#include "app/panels/sync/SyncStatusPresentation.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace velto;

namespace {

// The two non-finite values feed acceptedWeights, which has to refuse them: a NaN or an infinity
// in the sum would spoil the share of every pane, not just its own.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Compares pane by pane within 1e-9, because the widths and weights come from divisions that
// doubles cannot hold exactly. It returns void because gtest's ASSERT macros leave the function
// with a plain return.
void expectWidths(const QList<double> &actual, const QList<double> &expected, const char *name)
{
    // The size check must come first: the loop runs over actual and indexes expected with the same
    // i. On a mismatch it leaves this helper only, and the calling test goes on with its next
    // check.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (qsizetype i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << name << " pane " << i;
}

} // namespace

TEST(PanelRulesTest, ColourFromHexText)
{
    // The fallback is a colour that no row expects, so a refused text that gave accent cannot pass
    // for a parsed one.
    const QColor accent(1, 2, 3);
    struct Case {
        const char *text;
        std::optional<QColor> color;
    };
    // Two hex digits make one channel: 1A is 26, 2B is 43 and 3C is 60. Accepted texts have
    // exactly six digits after at most one leading "#"; short forms, forms with alpha and
    // surrounding spaces are refused, not repaired.
    const QList<Case> cases = {
        {"#1A2B3C", QColor(26, 43, 60)},
        {"1a2b3c", QColor(26, 43, 60)},
        {"#000000", QColor(0, 0, 0)},
        {"#FFFFFF", QColor(255, 255, 255)},
        {"#FFF", std::nullopt},
        {"#AABBCCDD", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"##ABCDE", std::nullopt},  // one "#" goes; the second is no digit
        {"0x12AB", std::nullopt},
        {"12 3AB", std::nullopt},
        {"12AB5G", std::nullopt},
        // Signs are no colour (a signed parse would make "-00001" white).
        {"+0000F", std::nullopt},
        {"-00001", std::nullopt},
        {" #1A2B3C", std::nullopt},
        {"#1A2B3C ", std::nullopt},
        {"１２３４５６", std::nullopt}, // full-width digits
    };
    for (const Case &c : cases) {
        // Decoding as UTF-8 matters for the full-width row: it becomes six characters, the right
        // length, so only a check for plain hex digits can turn it down.
        const QString text = QString::fromUtf8(c.text);
        const std::optional<QColor> parsed = parseHexColor(text);
        EXPECT_EQ(parsed.has_value(), c.color.has_value()) << c.text;
        if (c.color) {
            EXPECT_EQ(parsed->rgba(), c.color->rgba()) << c.text;
            EXPECT_EQ(parsed->alpha(), 255) << c.text;
            // A QColor can hold the same rgba in another form such as Hsv, so the form is checked
            // apart from the value.
            EXPECT_EQ(parsed->spec(), QColor::Rgb) << c.text;
        }
        // The same text goes through the second function, which must agree with parseHexColor on
        // what is a colour and give the caller's fallback for the rest.
        EXPECT_EQ(colorFromHex(text, accent), c.color.value_or(accent)) << c.text;
    }
}

// Each row passes through initialWeights and then paneWidths, as shares first and widths after. A
// pane whose share is under its minimum takes the minimum, and the others divide what is left by
// their weights.
TEST(PanelRulesTest, SplitLayoutWidths)
{
    using namespace SplitLayoutMath;
    struct Case {
        const char *name;
        double available;
        QList<double> weights;
        QList<double> minimums;
        QList<double> widths;
    };
    // For "one short pane" the weights are 0.1 and 0.9, so the first share of 1000 is 100, under
    // its 300; it takes 300 and the second gets the other 700. With a width of zero or less the
    // minimums come back unshrunk, since scaling them to the width would give zero or negative
    // panes.
    const QList<Case> cases = {
        {"weights 1 and 3", 800, initialWeights({1, 3}, 2), {100, 100}, {200, 600}},
        // The first two are short and take 100 each; 100 is then not more
        // than 100 × 0.5 / 0.5, so the third is not short.
        {"three short", 300, initialWeights({1, 1, 2}, 3), {100, 100, 100}, {100, 100, 100}},
        // Every pane shrinks by the same share of its minimum, and the row
        // fills the width: a narrow window with two editors and the
        // preview shows all three.
        {"minimums above the width", 500, initialWeights({1, 1}, 2), {300, 300}, {250, 250}},
        {"two editors and the preview in 747", 747, initialWeights({2, 2, 1}, 3), {320, 320, 280},
         {320 * 747.0 / 920, 320 * 747.0 / 920, 280 * 747.0 / 920}},
        {"minimums just fit", 920, initialWeights({2, 2, 1}, 3), {320, 320, 280}, {320, 320, 280}},
        {"nothing available", 0, initialWeights({1, 1}, 2), {120, 80}, {120, 80}},
        {"less than nothing", -40, initialWeights({1, 1}, 2), {120, 80}, {120, 80}},
        {"one short pane", 1000, initialWeights({1, 9}, 2), {300, 100}, {300, 700}},
        {"no panes", 500, {}, {}, {}},
    };
    for (const Case &c : cases)
        expectWidths(paneWidths(c.available, c.weights, c.minimums), c.widths, c.name);

    // Handles stand between panes, so three panes have two: 806 - 2 × 3 = 800. One pane has none,
    // and no panes must count as none too; a plain count - 1 would add 3 and give 809.
    EXPECT_DOUBLE_EQ(availableWidth(806, 3, 3), 800);
    EXPECT_DOUBLE_EQ(availableWidth(806, 1, 3), 806);
    EXPECT_DOUBLE_EQ(availableWidth(806, 0, 3), 806);
}

TEST(PanelRulesTest, SplitLayoutWeights)
{
    using namespace SplitLayoutMath;
    // Each weight is divided by the sum: 1 / 4 and 3 / 4.
    expectWidths(initialWeights({1, 3}, 2), {0.25, 0.75}, "normalised");
    // Three weights for two panes are dropped as a whole in favour of equal shares; taking the
    // first two would give 0.25 and 0.75.
    expectWidths(initialWeights({1, 3, 5}, 2), {0.5, 0.5}, "wrong count");
    // All zero: each floored at 0.001 over the floored total 0.001.
    expectWidths(initialWeights({0, 0}, 2), {1, 1}, "all zero");
    // These weights add up to 2, not 1, and the panes still get 300 each, so paneWidths has to
    // divide by the sum of the weights it is given.
    expectWidths(paneWidths(600, initialWeights({0, 0}, 2), {0, 0}), {300, 300}, "all zero share");

    // Unlike initialWeights, which falls back to equal shares, acceptedWeights returns nothing for
    // a wrong count or a value that is not finite, so the caller can tell a refusal from a result.
    EXPECT_FALSE(acceptedWeights({1, 2, 3}, 2).has_value());
    EXPECT_FALSE(acceptedWeights({1, notANumber}, 2).has_value());
    EXPECT_FALSE(acceptedWeights({inf, 1}, 2).has_value());
    // The zero is raised to 0.001 before the sum is taken, so the divisor is 2.001 and the first
    // pane keeps a small share instead of none.
    expectWidths(*acceptedWeights({0, 2}, 2), {0.001 / 2.001, 2 / 2.001}, "accepted");

    // A reported resize: weights are the widths over their sum.
    const QList<double> weights = weightsAfterResize({200, 300, 500}, 1, 350, 450);
    // Index 1 is the left pane of the moved handle: 300 and 500 become 350 and 450, while the 200
    // before them stays. The sum is still 1000, which gives 0.2, 0.35 and 0.45.
    expectWidths(weights, {0.2, 0.35, 0.45}, "after resize");
    double sum = 0;
    for (double w : weights)
        sum += w;
    EXPECT_NEAR(sum, 1, 1e-12);
}

TEST(PanelRulesTest, HandleDragLimits)
{
    using namespace SplitLayoutMath;
    struct Case {
        const char *name;
        Split start;
        double minLeft;
        double minRight;
        double translation;
        Split result;
    };
    // Each minimum is capped at half the sum of the two panes, so the 300 asked for on the left
    // counts as min(300, 400 / 2) = 200. In the first row 150 + 400 = 550 is cut to 400 - 100 =
    // 300. In the second 150 - 400 = -250 is raised to 200, which is wider than the pane was at
    // the start. With both minimums capped at 200, half is the only position left.
    const QList<Case> cases = {
        // T = 400, minL = 200, minR = 100: the left pane moves between 200 and 300.
        {"grows to its limit", {150, 250}, 300, 100, 400, {300, 100}},
        {"shrinks to its limit", {150, 250}, 300, 100, -400, {200, 200}},
        {"free in between", {150, 250}, 300, 100, 100, {250, 150}},
        // Both minimums above half the sum: the left stays at half.
        {"both too wide", {150, 250}, 300, 300, 80, {200, 200}},
        {"both too wide the other way", {150, 250}, 300, 300, -80, {200, 200}},
        {"plain", {300, 300}, 100, 100, -50, {250, 350}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(split(c.start, c.minLeft, c.minRight, c.translation), c.result) << c.name;

    // A drag measures from the widths it started with, and keeps their sum.
    HandleDrag drag;
    EXPECT_EQ(drag.move({300, 300}, 100, 100, 10), (Split{310, 290}));
    // The caller passes the current widths, as a view would after the first move, but the drag
    // keeps the ones from its first call. The translation is the total since the start: 300 + 30 =
    // 330, where adding to the passed 310 would give 340.
    EXPECT_EQ(drag.move({310, 290}, 100, 100, 30), (Split{330, 270}));
    EXPECT_TRUE(drag.isDragging());
    // The end applies the last translation itself, 300 + 40 = 340, and then forgets the start
    // widths, so the next move begins a new drag.
    EXPECT_EQ(drag.end({330, 270}, 100, 100, 40), (Split{340, 260}));
    EXPECT_FALSE(drag.isDragging());
}

// The handle is on the panel's leading edge, so the translation is subtracted from the width and
// the result is held within the range.
TEST(PanelRulesTest, PanelEdgeDrag)
{
    using namespace SplitLayoutMath;
    const Range range{200, 500};
    PanelDrag drag;
    // Dragging the leading edge 50 to the left widens the panel.
    EXPECT_DOUBLE_EQ(drag.move(300, range, -20), 320);
    // Measured from the stored 300 again, not from the 320 of the move before: 300 + 50 = 350.
    EXPECT_DOUBLE_EQ(drag.move(300, range, -50), 350);
    // During a drag the dragged width is shown in place of the stored one, which is still 300
    // here.
    EXPECT_DOUBLE_EQ(drag.shownWidth(300, range), 350);
    EXPECT_DOUBLE_EQ(drag.end(300, range, -50), 350);
    EXPECT_FALSE(drag.isDragging());
    // 400 to the right stops at the lower bound; a stored 900 shows as 500.
    EXPECT_DOUBLE_EQ(drag.move(300, range, 400), 200);
    EXPECT_DOUBLE_EQ(drag.end(300, range, 400), 200);
    // After the end the stored width counts again, held to the range only for showing; the 200 of
    // the finished drag has no say in it.
    EXPECT_DOUBLE_EQ(drag.shownWidth(900, range), 500);
}

// A session gives its result to the first finish or cancel and nothing after that, so a second
// ending, whichever kind it is, cannot rename again or undo the first.
TEST(PanelRulesTest, RenameEndsOnce)
{
    struct Case {
        const char *name;
        // The ending is a function so that finish and cancel fit in one table. It takes the
        // session by reference because the later checks need the same session, already ended.
        std::function<std::optional<RenameSession::Result>(RenameSession &)> end;
        RenameSession::Result result;
    };
    // The flag tells whether the text differs from the starting title. The comparison is exact, so
    // one trailing space is a change, and cancel gives back the starting title whatever was typed.
    const QList<Case> cases = {
        {"return untouched", [](RenameSession &s) { return s.finish(u"Title"_qs); }, {u"Title"_qs, false}},
        {"typed", [](RenameSession &s) { return s.finish(u"New"_qs); }, {u"New"_qs, true}},
        {"trailing space counts", [](RenameSession &s) { return s.finish(u"Title "_qs); }, {u"Title "_qs, true}},
        {"escape", [](RenameSession &s) { return s.cancel(); }, {u"Title"_qs, false}},
    };
    for (const Case &c : cases) {
        // Each row needs its own session, since one that has ended returns nothing more.
        RenameSession session(u"Title"_qs);
        EXPECT_EQ(c.end(session), c.result) << c.name;
        EXPECT_FALSE(session.finish(u"Later"_qs).has_value()) << c.name;
        EXPECT_FALSE(session.cancel().has_value()) << c.name;
    }
}

TEST(PanelRulesTest, ReferenceListFiltersAndSorts)
{
    // The entries are out of order on purpose of the sort: "Smith, Ann" and "Ann Smith and Bo Lee"
    // must both yield Smith, the second from its first author's last word. amy and bob then tie on
    // name and year, so the key decides, and "Ábel" has to sort as "abel" to come first.
    const QList<BibEntry> entries = {
        BibEntry(u"zed"_qs, u"article"_qs, u"Harbours"_qs, u"Smith, Ann"_qs, u"2020"_qs),
        BibEntry(u"amy"_qs, u"book"_qs, u"Tides"_qs, u"Ann Smith and Bo Lee"_qs, u"2018"_qs),
        BibEntry(u"bob"_qs, u"book"_qs, u"Tides"_qs, u"Smith, Bob"_qs, u"2018"_qs),
        BibEntry(u"anon"_qs, u"misc"_qs, u"Ebb"_qs, std::nullopt, u"1999"_qs),
        BibEntry(u"Émile"_qs, u"misc"_qs, std::nullopt, u"Émile Zola"_qs),
        BibEntry(u"able"_qs, u"misc"_qs, u"A Survey"_qs, u"Ábel, Xu"_qs, u"2001"_qs),
    };
    const auto keys = [&](const QString &query) {
        QStringList found;
        for (const BibEntry &entry : ReferenceListRules::filtered(entries, query))
            found.append(entry.key);
        return found;
    };
    // Family name folded for case and accents, then year, then key;
    // entries without an author last.
    EXPECT_EQ(keys(QString()),
              (QStringList{u"able"_qs, u"amy"_qs, u"bob"_qs, u"zed"_qs, u"Émile"_qs, u"anon"_qs}));
    // Case is ignored, and the matches keep the sorted order rather than the order of the entries.
    EXPECT_EQ(keys(u"SMITH"_qs), (QStringList{u"amy"_qs, u"bob"_qs, u"zed"_qs}));
    EXPECT_EQ(keys(u"1999"_qs), QStringList{u"anon"_qs});
    EXPECT_TRUE(keys(u"misc"_qs).isEmpty()); // the type is not searched
    EXPECT_EQ(keys(u"ém"_qs), QStringList{u"Émile"_qs});
    // The query is not trimmed. Only anon drops out, as neither its key, title nor year holds a
    // space and it has no author.
    EXPECT_EQ(keys(u" "_qs), (QStringList{u"able"_qs, u"amy"_qs, u"bob"_qs, u"zed"_qs, u"Émile"_qs})); // spaces count

    const QList<BibEntry> shown = ReferenceListRules::filtered(entries, u"smith"_qs);
    // anon is selected but the "smith" search hides it, so it must be left out of what an action
    // works on. The set has no order of its own; the order comes from the shown list.
    const QSet<QString> selected{u"zed"_qs, u"amy"_qs, u"anon"_qs};
    EXPECT_EQ(ReferenceListRules::selectedInListOrder(shown, selected), (QStringList{u"amy"_qs, u"zed"_qs}));
    // A row inside the selection stands for the whole visible selection; a row outside it, like
    // bob below, stands for itself alone.
    EXPECT_EQ(ReferenceListRules::rowKeys(u"zed"_qs, shown, selected), (QStringList{u"amy"_qs, u"zed"_qs}));
    EXPECT_EQ(ReferenceListRules::rowKeys(u"bob"_qs, shown, selected), QStringList{u"bob"_qs});
    EXPECT_EQ(ReferenceListRules::rowKeys(u"zed"_qs, shown, {u"zed"_qs}), QStringList{u"zed"_qs});
}

TEST(PanelRulesTest, ReferenceListTexts)
{
    // A repeat is an occurrence beyond the first: 1 + 1 + 1 + 2 gives the "5 repeats" over 4 keys.
    const QMap<QString, int> duplicates{{u"a"_qs, 2}, {u"b"_qs, 2}, {u"c"_qs, 2}, {u"d"_qs, 3}};
    // One pair is entered under both of its keys, and the status text counts keys, hence "2
    // similar".
    const QMap<QString, QStringList> similar{{u"x"_qs, {u"y"_qs}}, {u"y"_qs, {u"x"_qs}}};
    struct Case {
        QString actual;
        const char *expected;
    };
    // A selection replaces the whole status line, so the counts and duplicates vanish in the "3
    // selected" row. The noun follows the total, not the number shown: "0 of 1 entry". The key
    // "y%1" looks like a QString::arg placeholder and must come out unchanged, which filling in
    // the keys one after another with arg could break.
    const QList<Case> cases = {
        {ReferenceListRules::statusText(12, 40, 0, duplicates, similar),
         "12 of 40 entries · 4 duplicated keys (5 repeats) · 2 similar"},
        {ReferenceListRules::statusText(0, 1, 0, {{u"a"_qs, 2}}, {}), "0 of 1 entry · 1 duplicated key (1 repeat)"},
        {ReferenceListRules::statusText(0, 3, 3, duplicates, similar), "3 selected"},
        {ReferenceListRules::rowInsertHelp(u"a"_qs, {u"a"_qs, u"b"_qs}), "Insert the 2 selected citations at the cursor"},
        {ReferenceListRules::rowInsertHelp(u"c"_qs, {u"a"_qs, u"b"_qs}), "Insert [@c] at the cursor"},
        {ReferenceListRules::rowInsertHelp(u"a"_qs, {u"a"_qs}), "Insert [@a] at the cursor"},
        {ReferenceListRules::insertMenuTitle(1), "Insert Citation"},
        {ReferenceListRules::insertMenuTitle(3), "Insert 3 Citations"},
        {ReferenceListRules::copyMenuTitle(1), "Copy Key"},
        {ReferenceListRules::copyMenuTitle(2), "Copy Keys"},
        {ReferenceListRules::deleteMenuTitle(1), "Delete Entry…"},
        {ReferenceListRules::deleteMenuTitle(2), "Delete 2 Entries…"},
        {ReferenceListRules::insertButtonTitle(1), "Insert"},
        {ReferenceListRules::insertButtonTitle(4), "Insert 4"},
        {ReferenceListRules::deleteConfirmationTitle(1), "Delete this entry from the bibliography?"},
        {ReferenceListRules::deleteConfirmationTitle(2), "Delete 2 entries from the bibliography?"},
        {ReferenceListRules::deleteActionTitle(1), "Delete Entry"},
        {ReferenceListRules::deleteActionTitle(5), "Delete 5 Entries"},
        {ReferenceListRules::cleanUpButtonTitle(1), "Clean Up 1 Duplicate…"},
        {ReferenceListRules::cleanUpButtonTitle(4), "Clean Up 4 Duplicates…"},
        {ReferenceListRules::duplicateBadge(3), "×3"},
        {ReferenceListRules::duplicateBadgeHelp(3),
         "This key appears 3 times in the .bib files — Clean Up Duplicates keeps the first"},
        {ReferenceListRules::similarMarkHelp({u"x"_qs, u"y%1"_qs}),
         "Same title and year as @x, @y%1 — probably the same work under different keys"},
    };
    // The expected texts hold characters outside ASCII, such as "·", "…" and "×", so they are
    // decoded as UTF-8 before comparing.
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
}

TEST(PanelRulesTest, PasteReactions)
{
    using Kind = BibliographyAddOutcome::Kind;
    using Reaction = ReferenceListRules::PasteReaction;
    struct Case {
        BibliographyAddOutcome outcome;
        Reaction reaction;
    };
    // Adding part of a paste still counts as a success, with the skipped keys named. A single new
    // entry needs no message. When nothing is new, one key is named, so the user can look it up,
    // while several are only counted.
    const QList<Case> cases = {
        {{Kind::added, 1, {}}, {true, false, std::nullopt, false}},
        {{Kind::added, 3, {}}, {true, false, u"Added 3 entries."_qs, false}},
        {{Kind::addedSkipping, 2, {u"a"_qs, u"b"_qs}}, {true, false, u"Added 2, skipped 2 already present: @a, @b"_qs, false}},
        {{Kind::allPresent, 0, {u"k"_qs}},
         {false, true, u"Already in the bibliography as @k — change the key if this is a different work."_qs, true}},
        {{Kind::allPresent, 0, {u"k"_qs, u"j"_qs}},
         {false, true, u"All 2 pasted entries are already in the bibliography."_qs, true}},
        {{Kind::unreadable, 0, {}}, {false, true, u"Not a BibTeX entry — expected @type{key, …}."_qs, true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReferenceListRules::pasteReaction(c.outcome), c.reaction);
}

TEST(PanelRulesTest, LockStripActivityWindow)
{
    // The current time is passed in, so the limits can be tested to the second without depending
    // on the real clock.
    const QDateTime now(QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc());
    struct Case {
        const char *name;
        std::optional<qint64> editedSecondsAgo;
        bool active;
    };
    // The window takes in both of its ends: from 120 seconds before now to 30 seconds after it. An
    // edit time slightly in the future still counts as activity, and one that is not known does
    // not.
    const QList<Case> cases = {
        {"120 s ago", 120, true},       {"121 s ago", 121, false},   {"just now", 0, true},
        {"20 s ahead", -20, true},      {"30 s ahead", -30, true},   {"31 s ahead", -31, false},
        {"no edit known", std::nullopt, false},
    };
    for (const Case &c : cases) {
        EditingLock lock;
        lock.author = u"Ann"_qs;
        lock.updated = now;
        // A negative count puts the edit after now: -20 becomes now.addSecs(20). The row without a
        // value leaves lastEditedAt unset.
        if (c.editedSecondsAgo)
            lock.lastEditedAt = now.addSecs(-*c.editedSecondsAgo);
        const auto shown = NoticeStripRules::lockPresentation(lock, u"notice"_qs, now);
        // An idle lock still shows the strip; activity changes only the flag and the symbol
        // checked below.
        EXPECT_TRUE(shown.visible) << c.name;
        EXPECT_EQ(shown.active, c.active) << c.name;
        EXPECT_EQ(shown.symbol, c.active ? u"person.2"_qs : u"eye"_qs) << c.name;
    }
    EXPECT_FALSE(NoticeStripRules::lockPresentation(std::nullopt, std::nullopt, now).visible);
    EXPECT_EQ(NoticeStripRules::lockPresentation(EditingLock{}, std::nullopt, now).text, QString());
}

TEST(PanelRulesTest, FrontMatterStripRows)
{
    const auto problems = [](int errors, int warnings) {
        QList<YAMLProblem> list;
        for (int i = 0; i < errors + warnings; ++i)
            list.append({i + 1, i < errors ? YAMLProblem::Severity::Error : YAMLProblem::Severity::Warning,
                         u"problem %1"_qs.arg(i + 1)});
        return list;
    };
    struct Case {
        int errors;
        int warnings;
        const char *summary;
        const char *symbol;
        qsizetype rows;
        std::optional<QString> more;
    };
    // With an error present the summary counts the errors alone, though the warnings still get
    // rows: 2 and 3 give "2 lines" above five rows. At most eight rows are listed, so eight need
    // no closing row, nine add "1 more" and twenty add "12 more".
    const QList<Case> cases = {
        {2, 3, "YAML: 2 lines pandoc will refuse", "exclamationmark.triangle", 5, std::nullopt},
        {1, 4, "YAML: a line pandoc will refuse", "exclamationmark.triangle", 5, std::nullopt},
        {0, 1, "YAML: one thing worth a look", "info.circle", 1, std::nullopt},
        {0, 8, "YAML: 8 things worth a look", "info.circle", 8, std::nullopt},
        {0, 9, "YAML: 9 things worth a look", "info.circle", 8, u"…and 1 more"_qs},
        {20, 0, "YAML: 20 lines pandoc will refuse", "exclamationmark.triangle", 8, u"…and 12 more"_qs},
    };
    for (const Case &c : cases) {
        const auto shown = NoticeStripRules::frontMatterPresentation(problems(c.errors, c.warnings));
        EXPECT_TRUE(shown.visible);
        EXPECT_EQ(shown.hasError, c.errors > 0);
        EXPECT_EQ(shown.summary, QString::fromUtf8(c.summary));
        EXPECT_EQ(shown.symbol, QString::fromUtf8(c.symbol));
        EXPECT_EQ(shown.rows.size(), c.rows);
        EXPECT_EQ(shown.moreRow, c.more);
    }
    EXPECT_EQ(NoticeStripRules::frontMatterPresentation(problems(0, 2)).rows.first(), u"Line 1: problem 1"_qs);
    EXPECT_FALSE(NoticeStripRules::frontMatterPresentation({}).visible);
}

TEST(PanelRulesTest, TheSyncBarTellsWhenTheCloudCannotBeReached)
{
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    // connected keeps its default here, and this together with the error text stands for a channel
    // that is down.
    ServerSyncActivity down;
    down.lastError = u"The server refused the connection."_qs;
    // A failed pass is tried again: offline while the channel is down.
    const auto offline = SyncStatusPresentation::of(SyncPhase::synced(), down,
                                                    ServerSyncPhase::failed(u"The server refused the connection."_qs), locale);
    EXPECT_EQ(offline.label, u"Offline"_qs);
    EXPECT_EQ(offline.symbol, u"icloud.slash"_qs);
    // The error's own full stop is dropped before the dash, so the tooltip reads as one sentence.
    EXPECT_TRUE(offline.toolTip.contains(u"The server refused the connection —"_qs)) << qPrintable(offline.toolTip);
    ServerSyncActivity up;
    up.connected = true;
    EXPECT_EQ(SyncStatusPresentation::of(SyncPhase::synced(), up, ServerSyncPhase::failed(u"500"_qs), locale).label,
              u"Retrying…"_qs);
    // Typing through an outage still says offline; while the server can be
    // reached, unsaved edits say so first; a link that gave up says it stopped.
    EXPECT_EQ(SyncStatusPresentation::of(SyncPhase::saving(), down, ServerSyncPhase::syncing(), locale).label,
              u"Offline"_qs);
    // The error text alone does not mean offline: with the channel connected, the unsaved edits
    // decide the label.
    ServerSyncActivity refused = up;
    refused.lastError = u"500"_qs;
    EXPECT_EQ(SyncStatusPresentation::of(SyncPhase::saving(), refused, ServerSyncPhase::syncing(), locale).label,
              u"Saving…"_qs);
    const auto stopped = SyncStatusPresentation::of(SyncPhase::synced(), up,
                                                    ServerSyncPhase::passcodeChanged(), locale);
    EXPECT_EQ(stopped.label, u"Sync Stopped"_qs);
    // The phase brings its own explanation, and the tooltip shows it unchanged.
    EXPECT_EQ(stopped.toolTip, ServerSyncPhase::passcodeChanged().message);
    // Gone from the server, or refused through a view link: said as such,
    // never "Synced" while the words stay here.
    const auto gone = SyncStatusPresentation::of(SyncPhase::synced(), up,
                                                 ServerSyncPhase::projectGone(), locale);
    EXPECT_EQ(gone.label, u"Sync Stopped"_qs);
    EXPECT_EQ(gone.toolTip, ServerSyncPhase::projectGone().message);
    const auto viewOnly = SyncStatusPresentation::of(
        SyncPhase::saving(), up, ServerSyncPhase::writesRefused(u"This link can only view the project."_qs), locale);
    // The project is saving here too, yet the refusal comes first; "Saving…" would suggest that
    // the edits reach the server.
    EXPECT_EQ(viewOnly.label, u"Changes Not Sent"_qs);
    EXPECT_EQ(viewOnly.toolTip, u"Changes not sent \u2014 Velto Cloud refused them: This link can only view the "
                                u"project. They are kept on this computer only."_qs);
    // Back in step, or never linked: as before.
    EXPECT_EQ(SyncStatusPresentation::of(SyncPhase::synced(), up, ServerSyncPhase::synced({}), locale).label,
              u"Synced"_qs);
    // Without a server link the same synced phase reads "Saved", because the words are only on
    // this computer.
    EXPECT_EQ(SyncStatusPresentation::of(SyncPhase::synced(), {}, ServerSyncPhase::idle(), locale).label, u"Saved"_qs);
}

TEST(PanelRulesTest, SyncBarAndSearchHeaderTexts)
{
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const auto synced = SyncStatusPresentation::of(SyncPhase::synced(), locale);
    EXPECT_EQ(synced.symbol, u"checkmark.icloud"_qs);
    EXPECT_EQ(synced.label, u"Synced"_qs);
    // Without a known time the tooltip must not begin a sentence that needs one.
    EXPECT_FALSE(synced.toolTip.startsWith(u"Last synced"_qs));
    // The tooltip shows wall clock time, so a local 14:05 gives the same text in whatever time
    // zone the test runs.
    const QDateTime at = QDateTime(QDate(2024, 5, 6), QTime(14, 5), Qt::LocalTime);
    // The time is formatted through the locale instead of being written out, because the exact
    // characters of the short format come from Qt's locale data.
    EXPECT_EQ(SyncStatusPresentation::of(SyncPhase::synced(at), locale).toolTip,
              u"Last synced "_qs + locale.toString(QTime(14, 5), QLocale::ShortFormat) + u" — click to sync now"_qs);
    EXPECT_EQ(SyncStatusPresentation::of(SyncPhase::saving(), locale).label, u"Saving…"_qs);
    const auto syncing = SyncStatusPresentation::of(SyncPhase::syncing(), locale);
    EXPECT_TRUE(syncing.pulses);
    EXPECT_EQ(syncing.symbol, u"arrow.triangle.2.circlepath"_qs);
    // A project that is not shared is saved, never synced.
    const auto local = SyncStatusPresentation::of(SyncPhase::synced(at), locale, false);
    EXPECT_EQ(local.label, u"Saved"_qs);
    EXPECT_EQ(local.toolTip,
              u"Last saved "_qs + locale.toString(QTime(14, 5), QLocale::ShortFormat) + u" — click to save now"_qs);
    EXPECT_EQ(SyncStatusPresentation::of(SyncPhase::syncing(), locale, false).label, u"Updating…"_qs);
    EXPECT_FALSE(SyncStatusPresentation::isShared({}));
    ServerSyncActivity connected;
    connected.connected = true;
    EXPECT_TRUE(SyncStatusPresentation::isShared(connected));

    const QList<SavedSearch> saved{SavedSearch::make(u"Tides"_qs, u"tide pool"_qs)};
    // Blanks and tabs around the query are ignored, but its case counts, as the next check shows.
    // A query of blanks alone is reported as saved although no saved search matches it.
    EXPECT_TRUE(SearchResultsRules::isSaved(u" \ttide pool "_qs, saved));
    EXPECT_FALSE(SearchResultsRules::isSaved(u"Tide pool"_qs, saved));
    EXPECT_TRUE(SearchResultsRules::isSaved(u"  "_qs, saved));
    EXPECT_EQ(SearchResultsRules::countLine(1), u"1 matching document"_qs);
    EXPECT_EQ(SearchResultsRules::countLine(0), u"0 matching documents"_qs);
}

TEST(PanelRulesTest, DocumentDetailsChoices)
{
    BinderItem document;
    document.fileName.emplace(u"a.md"_qs);
    BinderItem folder;
    folder.isFolder = true;
    const auto titles = [](const QList<DocumentDetailsRules::Choice> &choices) {
        QStringList list;
        for (const auto &choice : choices)
            list.append(choice.title);
        return list;
    };
    EXPECT_EQ(titles(DocumentDetailsRules::sectionTypeChoices(document)),
              (QStringList{u"Section (default)"_qs, u"Section"_qs, u"Text"_qs, u"Heading"_qs, u"Metadata"_qs, u"Notes"_qs}));
    // The title shown and the value stored differ: picking this row stores "Container", without
    // the remark in brackets.
    EXPECT_EQ(DocumentDetailsRules::sectionTypeChoices(folder).at(4),
              (DocumentDetailsRules::Choice{u"Container (No Heading)"_qs, u"Container"_qs}));
    // The first choice has no value, so a status can be cleared even when the project defines its
    // own.
    EXPECT_EQ(DocumentDetailsRules::statusChoices({u"Done"_qs}).first().value, QString());

    const QLocale german(QLocale::German, QLocale::Germany);
    // The locale decides what the dot means: in German it groups thousands, so this is 1200 and
    // not 1.2.
    EXPECT_EQ(DocumentDetailsRules::parseTarget(u"1.200"_qs, german), 1200);
    // A negative number is read and raised to 0, while text that is no number gives no value, so
    // the two stay apart.
    EXPECT_EQ(DocumentDetailsRules::parseTarget(u"-5"_qs, german), 0);
    EXPECT_FALSE(DocumentDetailsRules::parseTarget(u"many"_qs, german).has_value());
    EXPECT_EQ(DocumentDetailsRules::formatTarget(1200, QLocale(QLocale::English, QLocale::UnitedStates)), u"1,200"_qs);

    struct Kind {
        const char *fileName;
        bool folder;
        const char *title;
        bool source;
    };
    // The ending of the file name decides, whatever its case. A Markdown file counts as source
    // only through its title, as the two a.md rows show, and a folder does not count even when its
    // title ends like a source file.
    const QList<Kind> kinds = {
        {"refs.bib", false, "Refs", true},   {"filter.lua", false, "Filter", true}, {"a.md", false, "Metadata", true},
        {"style.CSS", false, "Style", true}, {"data.json", false, "Data", true},    {"a.md", false, "Chapter", false},
        {"", true, "Folder.yaml", false},
    };
    for (const Kind &k : kinds) {
        BinderItem item;
        item.title = QString::fromUtf8(k.title);
        item.isFolder = k.folder;
        // fileName is optional, and the folder row leaves it unset instead of storing a blank
        // name.
        if (*k.fileName)
            item.fileName = QString::fromUtf8(k.fileName);
        EXPECT_EQ(DocumentDetailsRules::isSourceFileItem(item), k.source) << k.fileName << " " << k.title;
    }
}
