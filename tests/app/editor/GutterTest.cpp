#include "VeltoCore/text/review/TrackedDiff.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/gutter/EditorGutter.h"
#include "app/editor/gutter/GutterRules.h"
#include "app/editor/gutter/GutterView.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "support/EditorTestSupport.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velto;
using GutterRules::HeadingCue;

namespace {

QColor colorOf(const QString &author)
{
    return QColor(TrackedDiff::authorColorHex(author));
}

// Sets preferences for one test and takes them away afterwards.
struct PreferenceScope {
    QStringList keys;
    void set(const QString &key, const QJsonValue &value)
    {
        Preferences::shared().setValue(key, value);
        keys.append(key);
    }
    ~PreferenceScope()
    {
        for (const QString &key : keys)
            Preferences::shared().remove(key);
    }
};

std::unique_ptr<MarkdownEditor> shownEditor(test::DocumentStore &store, const QString &text, bool typst = false)
{
    EditorInputs inputs = store.inputs(store.add(text));
    inputs.isTypst = typst;
    inputs.hideMarkup = true;
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->resize(420, 700);
    editor->show();
    QApplication::processEvents();
    editor->coordinator().runPendingWork();
    return editor;
}

} // namespace

TEST(GutterTest, HeadingCuesFollowTheMarkerRules)
{
    struct Case {
        const char *text;
        QList<HeadingCue> cues;
        QList<TextRange> protectedRanges = {};
    };
    const QList<Case> cases{
        {"# Title", {{"#", 1, 0, 2}}},
        {"Text\n##   Two\nbody", {{"##", 2, 5, 10}}},
        {"####### Seven", {}},
        {"    # Four spaces", {}},
        {"   # Three spaces", {{"#", 1, 0, 5}}},
        // Nothing after the marker: the label sits left of the marker itself.
        {"Intro\n## ", {{"##", 2, 6, 6}}},
        {"# Kept\n# Protected", {{"#", 1, 0, 2}}, {TextRange(9, 3)}},
        {"```\n# code\n```\n### Out", {{"###", 3, 15, 19}}},
    };
    for (const Case &c : cases) {
        const QMap<qint64, HeadingCue> cues = GutterRules::headingCues(QString::fromUtf8(c.text), c.protectedRanges);
        EXPECT_EQ(cues.values(), c.cues) << c.text;
    }
}

TEST(GutterTest, InsetsAndWidth)
{
    struct Case {
        GutterRules::InsetInputs inputs;
        QSizeF insets;
    };
    using In = GutterRules::InsetInputs;
    const QList<Case> cases{
        {In{true, true, 60, false, false, 0}, {108, 14}},    // row numbers: allowance + 48
        {In{true, false, 60, false, false, 0}, {48, 14}},    // other documents have no labels
        {In{false, true, 60, false, false, 0}, {57, 14}},    // allowance - margin + 2
        {In{false, true, 20, false, false, 0}, {28, 14}},    // at least 28
        {In{false, false, 60, false, false, 0}, {28, 14}},
        {In{false, true, 20, true, true, 800}, {28, 12}},    // fitting its content
        {In{false, true, 20, false, true, 800}, {28, 380}},  // typewriter: half the view
        {In{false, true, 20, false, true, 50}, {28, 14}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GutterRules::textInsets(c.inputs), c.insets) << c.inputs.labelAllowance << c.inputs.visibleHeight;

    // The gutter reaches to the centred column's left edge, at least 40.
    EXPECT_EQ(GutterRules::gutterWidth(33, 800, 600), 133);
    EXPECT_EQ(GutterRules::gutterWidth(33, 500, 600), 40);
    EXPECT_EQ(GutterRules::gutterWidth(60, 500, 600), 60);
}

TEST(GutterTest, ChangeBarsRowNumbersAndPlacement)
{
    const QList<GutterRules::ChangeBar> bars = GutterRules::changeBars(
        {{TextRange(12, 3), false, "Bea"}, {TextRange(4, 2), true, "Ada"}, {TextRange(30, 1), false, ""}}, "Me");
    ASSERT_EQ(bars.size(), 3);
    EXPECT_EQ(bars[0].range.location, 4); // sorted by start
    struct Case {
        TextRange row;
        std::optional<QColor> color;
    };
    const QList<Case> cases{
        {TextRange(0, 20), colorOf("Ada")},  // two authors on one row: the first run's colour
        {TextRange(13, 5), colorOf("Bea")},
        {TextRange(20, 10), std::nullopt},
        {TextRange(28, 4), colorOf("Me")},   // an unnamed run is the local writer's
        {TextRange(40, 5), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GutterRules::changeBarColor(bars, c.row), c.color) << c.row.location;

    // A paragraph wrapped onto three rows, then the next paragraph.
    const QList<qint64> rows{0, 10, 20, 31};
    const QList<std::pair<qint64, int>> numbers{{0, 1}, {10, 2}, {20, 3}, {31, 4}, {45, 4}};
    for (const auto &[start, number] : numbers)
        EXPECT_EQ(GutterRules::rowNumber(rows, start), number) << start;
    EXPECT_EQ(GutterRules::rowNumber({}, 0), 1);

    // Row numbers or Markdown always; otherwise only tracked changes in
    // simple markup.
    EXPECT_TRUE(GutterRules::wanted(true, false, false, false));
    EXPECT_TRUE(GutterRules::wanted(false, true, false, false));
    EXPECT_FALSE(GutterRules::wanted(false, false, false, true));
    EXPECT_FALSE(GutterRules::wanted(false, false, true, false));
    EXPECT_TRUE(GutterRules::wanted(false, false, true, true));
}

TEST(GutterTest, NumbersWrappedRowsAndChangesHeadingsFromTheMenu)
{
    PreferenceScope scope;
    scope.set(QStringLiteral("showLineNumbers"), true);
    test::DocumentStore store;
    const QString wrapped = QStringLiteral("word ").repeated(40).trimmed();
    auto editor = shownEditor(store, QStringLiteral("## Harbour\n") + wrapped + QStringLiteral("\nlast\n"));
    GutterView *gutter = editor->gutter()->view();
    ASSERT_NE(gutter, nullptr);
    // Room for the numbers and the widest label, plus the platform's margin.
    const double allowance = GutterRules::headingLabelColumnWidth(EditorPreferences::editorBodyFont(), true);
    EXPECT_DOUBLE_EQ(editor->textView()->editorLayout()->textLeft(), allowance + 48 + GutterRules::fragmentMargin);

    // Every row numbered in order, the wrapped paragraph's rows included,
    // and the empty row after the final line break too.
    const QList<GutterView::Row> rows = gutter->visibleRows();
    ASSERT_GE(rows.size(), 5);
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].number, i + 1);
    EXPECT_GT(rows.size(), 4); // the paragraph wrapped
    EXPECT_EQ(rows.last().start, editor->textView()->editorText().size());

    // A paint of one band looks at the paragraphs reaching into it alone,
    // with the numbers they have among all the rows.
    const GutterView::Row &inWrapped = rows[2];
    const QList<GutterView::Row> banded = gutter->visibleRows(std::pair(inWrapped.rect.top() + 1, inWrapped.rect.bottom() - 1));
    ASSERT_EQ(banded.size(), rows.size() - 3); // the wrapped paragraph's rows
    for (qsizetype i = 0; i < banded.size(); ++i) {
        EXPECT_EQ(banded[i].number, rows[i + 1].number);
        EXPECT_EQ(banded[i].start, rows[i + 1].start);
    }
    EXPECT_TRUE(gutter->visibleCues(std::pair(inWrapped.rect.top() + 1, inWrapped.rect.bottom() - 1)).isEmpty());

    // The cue ends five points before the title.
    const QList<GutterView::Cue> cues = gutter->visibleCues();
    ASSERT_EQ(cues.size(), 1);
    EXPECT_EQ(cues[0].cue.label, u"##");
    const QRectF title = editor->textView()->editorLayout()->caretRect(3);
    EXPECT_NEAR(cues[0].label.right(), title.left() - editor->textView()->horizontalScrollBar()->value() - 5, 0.5);

    // A click on the cue opens the level menu with its level checked.
    QWidget *viewport = editor->textView()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cues[0].label.center().toPoint());
    auto *menu = gutter->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    QString checked;
    for (QAction *item : menu->actions()) {
        titles.append(item->text());
        if (item->isChecked())
            checked = item->text();
    }
    EXPECT_EQ(titles, QStringList({"Body Text", "#", "##", "###", "####", "#####", "######"}));
    EXPECT_EQ(checked, u"##");
    menu->actions().first()->trigger();
    menu->close();
    EXPECT_TRUE(editor->textView()->editorText().startsWith(QStringLiteral("Harbour\n")));
    editor.reset();
    test::drainEvents(); // the teardown's write reaches the store
}

TEST(GutterTest, ReadOnlyEditorsAndOtherDocuments)
{
    PreferenceScope scope;
    // Unattributed changes are the local writer's: name them, or the account's full name would.
    scope.set(QStringLiteral("collaboratorName"), QStringLiteral("Me"));
    test::DocumentStore store;
    auto editor = shownEditor(store, QStringLiteral("# Title\nbody"));
    editor->textView()->setReadOnly(true);
    const QList<GutterView::Cue> cues = editor->gutter()->view()->visibleCues();
    ASSERT_EQ(cues.size(), 1);
    QTest::mouseClick(editor->textView()->viewport(), Qt::LeftButton, {}, cues[0].label.center().toPoint());
    EXPECT_EQ(editor->gutter()->view()->findChild<QMenu *>(), nullptr);
    // Without row numbers a Markdown document keeps its gutter and room.
    EXPECT_GE(editor->textView()->editorLayout()->textLeft(), 33.0);

    // Typst in full markup: no gutter; in simple markup only while it holds
    // tracked changes, with bars and no cues.
    auto typst = shownEditor(store, QStringLiteral("= Title\nsome {++new++} words"), true);
    EXPECT_EQ(typst->gutter()->view(), nullptr);
    scope.set(QStringLiteral("markupMode"), QStringLiteral("simple"));
    ASSERT_NE(typst->gutter()->view(), nullptr);
    EXPECT_TRUE(typst->gutter()->view()->visibleCues().isEmpty());
    const QList<GutterView::Row> rows = typst->gutter()->view()->visibleRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].bar);
    EXPECT_EQ(rows[1].bar, colorOf("Me"));
    auto plain = shownEditor(store, QStringLiteral("= Title"), true);
    EXPECT_EQ(plain->gutter()->view(), nullptr);
    editor.reset();
    typst.reset();
    plain.reset();
    test::drainEvents();
}

// Edits far apart between two looks (another pane's, a command's, one's
// own) each have their lines looked at again: the cues then are those a
// fresh reading of the whole text finds.
TEST(GutterTest, CuesFollowScatteredEditsMadeBetweenTwoLooks)
{
    test::DocumentStore store;
    QString text;
    for (int i = 0; i < 6; ++i)
        text += QStringLiteral("## Part %1\nsome words of part %1\n\n").arg(i);
    auto editor = shownEditor(store, text);
    editor->resize(420, 1400);
    QApplication::processEvents();
    GutterView *gutter = editor->gutter()->view();
    ASSERT_NE(gutter, nullptr);
    ASSERT_EQ(gutter->visibleCues().size(), 6);

    QTextDocument *document = editor->textView()->document();
    const auto edit = [document](int at, int removed, const QString &inserted) {
        QTextCursor cursor(document);
        cursor.setPosition(at);
        cursor.setPosition(at + removed, QTextCursor::KeepAnchor);
        cursor.insertText(inserted);
    };
    const auto lineOf = [&](const QString &line) { return int(editor->textView()->editorText().indexOf(line)); };
    edit(lineOf(QStringLiteral("## Part 0")), 2, QStringLiteral("###"));       // a level changed at the top
    edit(lineOf(QStringLiteral("some words of part 2")), 0, QStringLiteral("# ")); // a heading made mid-way
    edit(lineOf(QStringLiteral("## Part 3")), 3, QString());                  // a heading undone
    edit(int(editor->textView()->editorText().size()), 0, QStringLiteral("#### Tail\n")); // one added at the end
    edit(lineOf(QStringLiteral("some words of part 1")), 0, QStringLiteral("x")); // and typing near the top

    QList<std::pair<qint64, QString>> shown;
    for (const GutterView::Cue &cue : gutter->visibleCues())
        shown.append({cue.cue.lineStart, cue.cue.label});
    QList<std::pair<qint64, QString>> fresh;
    for (const HeadingCue &cue : GutterRules::headingCues(editor->textView()->editorText(), {}))
        fresh.append({cue.lineStart, cue.label});
    EXPECT_EQ(shown.size(), 7);
    EXPECT_EQ(shown, fresh);
    editor.reset();
    test::drainEvents();
}

// After a pause's pass the gutter keeps the rows it counted and the cues it
// found, looking again only at what edits and new formats touched: after
// each step what it shows is what a fresh count of the whole text shows.
TEST(GutterTest, RowsAndCuesAfterEachPassMatchAFreshCount)
{
    PreferenceScope scope;
    scope.set(QStringLiteral("showLineNumbers"), true);
    test::DocumentStore store;
    const QString wrapped = QStringLiteral("word ").repeated(30).trimmed();
    QString text;
    for (int i = 0; i < 4; ++i)
        text += QStringLiteral("## Part %1\n%2\n\nshort %1\n\n").arg(i).arg(wrapped);
    auto editor = shownEditor(store, text);
    editor->resize(420, 1600);
    QApplication::processEvents();
    GutterView *gutter = editor->gutter()->view();
    ASSERT_NE(gutter, nullptr);
    CitationTextView *view = editor->textView();

    const auto shown = [gutter] {
        QStringList out;
        for (const GutterView::Row &row : gutter->visibleRows())
            out.append(QStringLiteral("%1@%2").arg(row.number).arg(row.start));
        for (const GutterView::Cue &cue : gutter->visibleCues())
            out.append(QStringLiteral("%1:%2").arg(cue.cue.label).arg(cue.cue.lineStart));
        return out;
    };
    const auto edit = [view](const QString &at, int removed, const QString &inserted) {
        const qint64 position = view->editorText().indexOf(at);
        ASSERT_GE(position, 0) << at.toStdString();
        QTextCursor cursor(view->document());
        cursor.setPosition(int(position));
        cursor.setPosition(int(position + removed), QTextCursor::KeepAnchor);
        cursor.insertText(inserted);
    };
    const std::vector<std::pair<const char *, std::function<void()>>> steps{
        {"a paragraph grows a row", [&] { edit(QStringLiteral("short 1"), 0, wrapped + u' '); }},
        {"a fence opens: the headings below are code", [&] { edit(QStringLiteral("## Part 2"), 0, QStringLiteral("```\n")); }},
        {"the fence closes", [&] { edit(QStringLiteral("## Part 3"), 0, QStringLiteral("```\n")); }},
        {"a heading made, wider letters", [&] { edit(QStringLiteral("short 0"), 0, QStringLiteral("# ")); }},
        {"a line break taken away", [&] { edit(QStringLiteral("\n\nshort 2"), 2, QString()); }},
        {"the fence goes", [&] { edit(QStringLiteral("```\n"), 4, QString()); }},
        {"narrower", [&] { editor->resize(360, 1600); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        QApplication::processEvents();
        editor->coordinator().runPendingWork(); // the pass after a pause
        QApplication::processEvents();
        const QStringList kept = shown();
        gutter->markStale(); // everything counted and found again
        EXPECT_EQ(kept, shown()) << name;
        EXPECT_FALSE(kept.isEmpty()) << name;
    }
    editor.reset();
    test::drainEvents();
}

// The cue labels are measured in the font of their level for the settings
// the gutter has now: after each change of the body font or of the sizes by
// level, every label is as wide and as tall as its font says, and the row
// numbers are drawn in the number column.
TEST(GutterTest, CueLabelsFollowEachChangeOfTheirFont)
{
    PreferenceScope scope;
    scope.set(QStringLiteral("showLineNumbers"), true);
    test::DocumentStore store;
    auto editor = shownEditor(store, QStringLiteral("# One\ntext\n\n### Three\nmore\n\n###### Six\nend\n"));
    GutterView *gutter = editor->gutter()->view();
    ASSERT_NE(gutter, nullptr);
    const auto expectMeasured = [gutter](const char *step) {
        const QList<GutterView::Cue> cues = gutter->visibleCues();
        ASSERT_EQ(cues.size(), 3) << step;
        for (const GutterView::Cue &cue : cues) {
            const QFontMetricsF metrics(GutterRules::headingCueFont(gutter->settings().body, cue.cue.level,
                                                                    gutter->settings().levelsShown));
            EXPECT_DOUBLE_EQ(cue.label.width(), metrics.horizontalAdvance(cue.cue.label)) << step << cue.cue.level;
            EXPECT_DOUBLE_EQ(cue.label.height(), metrics.height()) << step << cue.cue.level;
        }
    };
    expectMeasured("as shown");
    const GutterView::Settings shown = gutter->settings();
    struct Step {
        const char *name;
        std::function<void(GutterView::Settings &)> change;
    };
    const QList<Step> steps{
        {"a larger body", [](GutterView::Settings &s) { s.body.setPointSizeF(s.body.pointSizeF() * 2); }},
        {"one size for every level", [](GutterView::Settings &s) { s.levelsShown = false; }},
        {"sizes by level again", [](GutterView::Settings &s) { s.levelsShown = true; }},
        {"a smaller body", [](GutterView::Settings &s) { s.body.setPointSizeF(s.body.pointSizeF() / 3); }},
    };
    for (const Step &step : steps) {
        GutterView::Settings settings = gutter->settings();
        step.change(settings);
        gutter->setSettings(settings);
        expectMeasured(step.name);
    }
    gutter->setSettings(shown);
    expectMeasured("as shown again");

    // The numbers are drawn right-aligned at the number column, inside
    // their rows.
    QImage image(gutter->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    gutter->render(&image);
    const QList<GutterView::Row> rows = gutter->visibleRows();
    ASSERT_GE(rows.size(), 8);
    for (const GutterView::Row &row : rows) {
        int inked = 0;
        int leftmost = image.width();
        int rightmost = -1;
        for (int y = std::max(0, int(row.rect.top())); y < std::min(image.height(), int(row.rect.bottom())); ++y)
            for (int x = 0; x < std::min(image.width(), int(GutterRules::rowNumberRight()) + 2); ++x)
                if (qGray(image.pixel(x, y)) < 230) {
                    ++inked;
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
        EXPECT_GT(inked, 0) << "row " << row.number;
        EXPECT_NEAR(rightmost, GutterRules::rowNumberRight(), 3) << "row " << row.number;
        EXPECT_LT(leftmost, rightmost) << "row " << row.number;
    }
    editor.reset();
    test::drainEvents();
}
