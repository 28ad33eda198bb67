// The table editor sheet, the rendered tables over pipe-table source and
// the rules that decide what those pictures show.
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/assist/TableEditorSheet.h"
#include "app/editor/assist/TableOverlay.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/rules/ConcealRanges.h"
#include "app/editor/tables/TableOverlayRules.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace velto;

namespace {

// Writes each pictured table as "location+length", joined by spaces, so that one string comparison
// checks number, order and extent together. No tables give an empty string.
QString tableBlocksShown(const QString &text, TextRange selection)
{
    QStringList shown;
    for (const TableOverlayRules::RenderedTable &table : TableOverlayRules::renderedTables(text, selection))
        shown.append(QStringLiteral("%1+%2").arg(table.block.location).arg(table.block.length));
    return shown.join(u' ');
}

// Brings the editor to rest before grabbing it: queued events first, then the coordinator's
// pending work, then further events until the layout has no blocks left to do. The image covers
// the whole editor widget, so its pixel coordinates count from the editor's corner and not from
// the text viewport's.
QImage settledPicture(MarkdownEditor &editor)
{
    QApplication::processEvents();
    editor.coordinator().runPendingWork();
    while (editor.textView()->editorLayout()->hasPendingBlocks())
        QApplication::processEvents();
    return editor.grab().toImage();
}

// Saves a picture for a person to look at, and does nothing unless the environment variable names
// a folder. Missing parent folders are created. No check reads the files back.
void keepPicture(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELTO_EDITOR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name));
}

} // namespace

// Checks which tables qualify for a picture: a pipe table with its delimiter as the second line,
// outside protected ranges, not touched by the selection, in a text within the length limit.
TEST(TableEditorTest, OnlyPipeTablesAwayFromTheSelectionArePictured)
{
    // Table one: 0..22, then a paragraph, then table two.
    const QString text = QStringLiteral("|a|b|\n|-|-|\n|1|2|\n\nprose\n\n|c|\n|:-:|\n");
    const qint64 second = text.indexOf(QStringLiteral("|c|"));
    // A block includes its last line break. Table one is three lines of 6 units, hence 0+18. Table
    // two starts at 26 with lines of 4 and 6 units, hence 26+10. The selection 20..27 therefore
    // reaches one unit into table two and leaves table one pictured.
    const QString both = QStringLiteral("0+18 %1+10").arg(second);
    const struct {
        TextRange selection;
        QString expected;
    } cases[] = {
        {TextRange(text.indexOf(QStringLiteral("prose")), 0), both},
        {TextRange(0, 0), QStringLiteral("%1+10").arg(second)},        // caret at the start
        {TextRange(18, 0), QStringLiteral("%1+10").arg(second)},       // caret at the end, both ends included
        {TextRange(20, 7), QStringLiteral("0+18")},                    // a selection reaching into table two
        {TextRange(0, text.size()), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tableBlocksShown(text, c.selection), c.expected) << c.selection.location << "," << c.selection.length;

    // Grid tables, tables without a delimiter as their second line and
    // fenced code stay source.
    const QString others = QStringLiteral("+---+\n| a |\n+===+\n| 1 |\n+---+\n\nx\n\n|a|\n|b|\n|-|\n");
    EXPECT_EQ(tableBlocksShown(others, TextRange(others.indexOf(u'x'), 0)), QString());
    const QString fenced = QStringLiteral("```\n|a|\n|-|\n```\n");
    // The table in the fence starts at 4 and the caret is at 0, so the caret does not touch it.
    // The protected range passed as third argument is what keeps it from being pictured.
    EXPECT_TRUE(TableOverlayRules::renderedTables(fenced, TextRange(0, 0), {TextRange(0, fenced.size())}).isEmpty());

    // 199,999 units still get pictures, 200,000 none.
    QString longText = QStringLiteral("|a|\n|-|\n\n");
    // Pads the 9 units of table and blank line to exactly maximumTextLength, which still counts as
    // short enough. The caret goes to the end of the text, away from the table, so that length
    // alone decides the result.
    longText += QString(TableOverlayRules::maximumTextLength - longText.size(), u'x');
    EXPECT_EQ(TableOverlayRules::renderedTables(longText, TextRange(longText.size(), 0)).size(), 1);
    longText += u'x';
    EXPECT_TRUE(TableOverlayRules::renderedTables(longText, TextRange(longText.size(), 0)).isEmpty());
}

// Text typed into a line no table can reach only moves the tables: what a
// fresh read of the text after it finds, line for line, in a table of
// typical insertions and in random ones over texts of table, grid, indented
// and plain lines with fenced code as protected ranges.
TEST(TableEditorTest, AnInsertionThatLeavesTheTablesMovesThemAsAFreshReadFinds)
{
    const QString text = QStringLiteral("prose\n| a | b |\n|---|---|\n| 1 | 2 |\n\n+---+\n| g |\n  grid cont\n+---+\n\nend\n");
    // Finds a position by the first occurrence of a marker plus an offset. For "\n\n+" an offset
    // of 1 is the start of the blank line itself.
    const auto at = [&](const char *marker, qint64 offset = 0) { return text.indexOf(QLatin1String(marker)) + offset; };
    const struct {
        const char *what;
        qint64 position;
        const char *typed;
        bool leaves;
    } cases[] = {
        {"a word into prose", at("prose", 2), "ab", true},
        {"into the blank line below a table", at("\n\n+", 1), "x", true},
        {"a pipe into prose", at("prose", 2), "|", false},
        {"a plus into prose", at("end", 1), "+", true},
        {"a plus at a line's start, away from tables", at("end"), "+", true},
        {"a plus at the start of prose right above a table", at("prose"), "+", false},
        {"a line break", at("prose", 5), "\n", false},
        {"into a table's line", at("| 1", 2), "x", false},
        {"a space at a line's start, away from tables", at("end"), " ", true},
        {"a space at the start of prose right above a table", at("prose"), " ", false},
        {"an indented word into the blank line under a grid table", at("\n\nend", 1), " x", false},
        {"a tab into a blank line, still blank", at("\n\n+", 1), "\t", true},
        {"a letter before an indented grid line", at("  grid"), "x", false},
    };
    for (const auto &c : cases) {
        QString after = text;
        after.insert(c.position, QLatin1String(c.typed));
        // The rule reads the text as it is after the insertion, along with the range that was
        // inserted. The typed strings are plain ASCII, so their byte count equals their length in
        // UTF-16 units.
        EXPECT_EQ(TableOverlayRules::insertionLeavesTables(after, TextRange(c.position, qint64(qstrlen(c.typed)))), c.leaves)
            << c.what;
    }

    // The last two entries are complete tables of several lines. Single lines drawn at random
    // seldom fall into a header with a delimiter below it, and the sweep needs tables that can be
    // moved.
    const QStringList lines{QStringLiteral("| a | b |"), QStringLiteral("|---|---|"), QStringLiteral("|:-:|--:|"),
                            QStringLiteral("+---+---+"), QStringLiteral("+===+"), QStringLiteral("  indented | x"),
                            QStringLiteral("  indented"), QStringLiteral("\tTab"), QStringLiteral("prose words"),
                            QString(), QStringLiteral("| lone pipe"), QStringLiteral("```"), QStringLiteral("x+y"),
                            QStringLiteral("| h | i |\n|---|---|\n| 1 | 2 |"), QStringLiteral("| h |\n|:-:|")};
    const QString alphabet = QStringLiteral("ab |+\t-:=\n");
    // The fixed seed lets a failing round come back when the same build runs again.
    std::mt19937 random(111);
    // Draws a number from 0 to n - 1. The lower bound of 1 on n keeps the modulo from dividing by
    // zero.
    const auto below = [&](qint64 n) { return qint64(random() % quint32(std::max<qint64>(1, n))); };
    // Lists 0 and the position after each line break. The generated texts end in a line break, so
    // the last entry equals the text's size and a range starting there is empty.
    const auto lineStarts = [](const QString &t) {
        QList<qint64> starts{0};
        for (qint64 i = 0; i < t.size(); ++i)
            if (t[i] == u'\n')
                starts.append(i + 1);
        return starts;
    };
    int leaving = 0;
    int leavingWithTables = 0;
    for (int round = 0; round < 3000; ++round) {
        QString before;
        for (qint64 n = 3 + below(14); n > 0; --n)
            before += lines.at(below(lines.size())) + u'\n';
        const QList<qint64> starts = lineStarts(before);
        QList<TextRange> protectedRanges;
        // About one round in three protects a range that starts at a line start and runs for 1 to
        // 30 units, cut off at the end of the text. It may end in the middle of a line, as no
        // fence has to match it.
        if (below(3) == 0) {
            const qint64 from = starts.at(below(starts.size()));
            protectedRanges.append(TextRange::fromBounds(from, std::min<qint64>(before.size(), from + 1 + below(30))));
        }
        std::optional<TextRange> stretch;
        // About half the rounds read just a stretch between two line starts, in either order of
        // drawing; the others leave it unset and read the whole text. Equal starts give an empty
        // stretch.
        if (below(2) == 0) {
            const qint64 from = starts.at(below(starts.size()));
            const qint64 to = starts.at(below(starts.size()));
            stretch = TextRange::fromBounds(std::min(from, to), std::max(from, to));
        }
        // The position may equal the text's size, which is typing at the very end.
        const TextRange inserted(below(before.size() + 1), 1 + below(3));
        QString typed;
        for (qint64 i = 0; i < inserted.length; ++i)
            typed += alphabet.at(below(alphabet.size()));
        QString after = before;
        after.insert(inserted.location, typed);
        // Just the answer "leaves" is put to the test here. It promises that moving the old tables
        // is enough, so a wrong one would leave stale tables, while a needless "does not leave"
        // costs a fresh read and no correctness.
        if (!TableOverlayRules::insertionLeavesTables(after, inserted))
            continue;
        ++leaving;
        QList<TableOverlayRules::RenderedTable> moved = TableOverlayRules::candidateTables(before, protectedRanges, stretch);
        leavingWithTables += moved.isEmpty() ? 0 : 1;
        // Nothing but the location is adjusted. Block length and cell contents must match the
        // fresh read as they stand, so an insertion that fell inside a table would show up as a
        // difference.
        for (TableOverlayRules::RenderedTable &table : moved)
            table.block.location = TableOverlayRules::positionAfterInsertion(table.block.location, inserted);
        const auto movedStretch = stretch ? std::optional(TextRange::fromBounds(
                                                TableOverlayRules::positionAfterInsertion(stretch->location, inserted),
                                                TableOverlayRules::positionAfterInsertion(stretch->end(), inserted)))
                                          : std::nullopt;
        // The protected ranges and the stretch have to follow the same insertion, or the fresh
        // read would look at other text than the first one did. The edit removes nothing and adds
        // inserted.length units.
        const QList<TextRange> movedProtected = ConcealRanges::followEdit(
            protectedRanges, ConcealRanges::Edit{inserted.location, 0, inserted.length});
        ASSERT_EQ(moved, TableOverlayRules::candidateTables(after, movedProtected, movedStretch))
            << "round " << round << ": " << qPrintable(before) << "typed \"" << qPrintable(typed) << "\" at "
            << inserted.location;
    }
    // The sweep reaches the case it is about.
    EXPECT_GT(leaving, 300);
    // Without these two counts the sweep could pass with nothing compared, if the rule refused
    // nearly everything or accepted insertions just in texts without tables.
    EXPECT_GT(leavingWithTables, 100);
}

// Checks the pure functions behind a picture: the text shown for a cell, the weight of a column,
// the division of the width and the font size.
TEST(TableEditorTest, CellsShowWithoutTheirMarkersAndColumnsShareTheWidthByWeight)
{
    const struct {
        const char *cell;
        const char *shown;
    } cases[] = {
        {"**bold** and `code`", "bold and code"},
        {"*one* _two_", "*one* _two_"},
        {"H~2~O x^10^", "H2O x10"},
        {"~a b~ ^c d^", "~a b~ ^c d^"},
        {"a---b--c----d", "a\u2014b\u2013c\u2014-d"},
        {"a \\| b \\*", "a | b *"},
    };
    // Single "*" and "_" stay as typed, and "~" or "^" around text with a space is no subscript or
    // superscript. Hyphens are taken in threes before twos: four of them give an em dash and one
    // hyphen left over.
    for (const auto &c : cases)
        EXPECT_EQ(TableOverlayRules::displayText(QString::fromUtf8(c.cell)), QString::fromUtf8(c.shown)) << c.cell;

    const auto model = TableModel::parse(
        QStringLiteral("|a|**bold words**|%1|\n|-|-|-|\n|b||\n").arg(QString(70, u'x')));
    ASSERT_TRUE(model);
    // A weight is the length of the longest shown text, held between 4 and 60. The one-letter
    // column is raised to 4 and the 70 letters are cut to 60. The bold header counts 10, not 14,
    // because its markers are not shown.
    EXPECT_EQ(TableOverlayRules::columnWeights(*model), (QList<int>{4, 10, 60}));
    EXPECT_EQ(TableOverlayRules::columnWidths({4}, 100), (QList<double>{100}));
    // Widths are rounded down to whole units: 101 shared equally would be 50.5 each and becomes
    // 50, so the columns may add up to less than the width given.
    EXPECT_EQ(TableOverlayRules::columnWidths({4, 4}, 101), (QList<double>{50, 50}));
    EXPECT_EQ(TableOverlayRules::columnWidths({}, 50), (QList<double>{}));
    // Table text is 0.85 of the editor's size, 16 giving 13.6. For 10 that would be 8.5, which the
    // lower limit raises to 11. The second argument is a scale: 2 doubles 13.6 to 27.2.
    EXPECT_DOUBLE_EQ(TableOverlayRules::fontSize(16, 1), 13.6);
    EXPECT_DOUBLE_EQ(TableOverlayRules::fontSize(10, 1), 11);
    EXPECT_DOUBLE_EQ(TableOverlayRules::fontSize(16, 2), 27.2);
}

// Works on the sheet without an editor. Fields are addressed as {row, column}, where row -1 is the
// header and body rows count from 0. The window has to be active first, since deleting a row
// depends on which field has the keyboard focus.
TEST(TableEditorTest, TheSheetEditsItsOwnCopyOfTheTable)
{
    TableEditorSheet sheet(*TableModel::parse(u"|a|b|\n|-|-|\n|1|2|\n"), false, nullptr);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_FALSE(sheet.deleteRowButton()->isEnabled()) << "one row";
    sheet.addRow();
    sheet.addColumn();
    EXPECT_TRUE(sheet.deleteRowButton()->isEnabled());
    ASSERT_NE(sheet.field({-1, 2}), nullptr) << "a new column shows its header field";
    ASSERT_NE(sheet.field({1, 2}), nullptr) << "and a field in every row";
    EXPECT_EQ(sheet.model().aligns.value(2), TableModel::ColumnAlign::none);

    // With the focus in a header field, "Delete Row" does nothing.
    sheet.field({-1, 0})->setFocus();
    // Focus may arrive through the event loop, so the test waits for the sheet to report it.
    // Deleting at once could pass for the wrong reason, with no field focused at all.
    QTRY_VERIFY_WITH_TIMEOUT(sheet.focusedField().has_value(), 30000);
    sheet.deleteFocusedRow();
    EXPECT_EQ(sheet.model().rowCount(), 2);
    // In a body row it deletes that row and clears the focus.
    sheet.field({0, 1})->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(sheet.focusedField() == TableEditorSheet::Position({0, 1}), 30000);
    sheet.deleteFocusedRow();
    EXPECT_EQ(sheet.model().rowCount(), 1);
    EXPECT_FALSE(sheet.focusedField());
    // Two rows existed: the original "1", "2" and the added empty one. Three empty cells prove
    // that row 0 was deleted and that the surviving row has the added column too.
    EXPECT_EQ(sheet.model().rows[0], (QStringList{QString(), QString(), QString()})) << "the first row went";
    // Removes the added column again, so the committed table below has two columns, the second
    // right-aligned.
    sheet.deleteColumn(2);
    sheet.setAlign(1, TableModel::ColumnAlign::right);

    // Return in an open field commits the table with that field's text.
    std::optional<QString> committed;
    // Stands in for the editor: it receives the finished Markdown and returns true to accept it,
    // after which the sheet is expected to be hidden.
    sheet.onCommit = [&](const QString &text) {
        committed = text;
        return true;
    };
    QLineEdit *cell = sheet.field({0, 0});
    cell->setFocus();
    QTest::keyClicks(cell, QStringLiteral("x|y"));
    QTest::keyClick(cell, Qt::Key_Return);
    ASSERT_TRUE(committed);
    // The typed pipe is escaped, or it would split the cell in two. The escaped form is 4 units
    // wide and sets the width of the first column; the second has the minimum of 3. The committed
    // text has no line break at its end, although the source had one.
    EXPECT_EQ(*committed, QStringLiteral("| a    |   b |\n| ---- | --: |\n| x\\|y |     |"));
    EXPECT_FALSE(sheet.isVisible());
}

// Takes the sheet through the editor: opening it at the caret, committing, cancelling, and
// committing after the document has changed underneath.
TEST(TableEditorTest, EditTableReplacesTheTableAsOneUndoStepAndRefusesAChangedDocument)
{
    test::DocumentStore store;
    const QString text = QStringLiteral("Intro\n\n|a|b|\n|-|-|\n|1|2|\n\nEnd\n");
    const QUuid id = store.add(text);
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->show();
    CitationTextView *view = editor->textView();
    EditorAssist &assist = *editor->assist();
    QStringList alerts;
    // Collects the messages in place of a dialog, so that the refusal further down can be counted
    // and nothing waits for a person to answer.
    assist.showAlert = [&](const QString &message, const QString &) { alerts.append(message); };

    view->setSelectedRange(TextRange(0, 0));
    EXPECT_FALSE(assist.editTableAtCaret()) << "no table at the caret";
    view->setSelectedRange(TextRange(text.indexOf(QStringLiteral("|1|")), 0));
    ASSERT_TRUE(assist.editTableAtCaret());
    TableEditorSheet *sheet = assist.tableSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), view->window());
    sheet->field({0, 1})->setText(QStringLiteral("two"));
    sheet->addRow();
    sheet->commit();
    // Holds both edits made in the sheet: the text set in a field before the row was added, and
    // the new empty row. The blank line after the table is kept.
    const QString edited = QStringLiteral("Intro\n\n| a   | b   |\n| --- | --- |\n| 1   | two |\n|     |     |\n\nEnd\n");
    EXPECT_EQ(view->editorText(), edited);
    view->undo();
    EXPECT_EQ(view->editorText(), text) << "one undo step";

    // Cancel leaves the document alone.
    view->setSelectedRange(TextRange(text.indexOf(QStringLiteral("|1|")), 0));
    ASSERT_TRUE(assist.editTableAtCaret());
    assist.tableSheet()->field({0, 0})->setText(QStringLiteral("gone"));
    assist.tableSheet()->reject();
    EXPECT_EQ(view->editorText(), text);

    // A document changed under the open sheet is not overwritten: Done
    // says why and the sheet stays open.
    test::drainEvents();
    view->setSelectedRange(TextRange(text.indexOf(QStringLiteral("|1|")), 0));
    ASSERT_TRUE(assist.editTableAtCaret());
    sheet = assist.tableSheet();
    sheet->field({0, 0})->setText(QStringLiteral("mine"));
    // The edit lies outside the table, which keeps its text and just moves by two units, "Intro"
    // having 5 and "Opening" 7. The commit must still be refused, because the place remembered for
    // the table no longer fits.
    view->replaceText(TextRange(0, 5), QStringLiteral("Opening"));
    sheet->commit();
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(view->editorText().contains(QStringLiteral("mine")));
    sheet->reject();

    // A grid table is written back as a grid table.
    const QString grid = QStringLiteral("+---+\n| a |\n+:==+\n| 1 |\n+---+\n");
    view->replaceText(TextRange(0, view->editorText().size()), grid);
    // The first line takes 6 units with its break, so 7 lies in the grid table's header row.
    view->setSelectedRange(TextRange(7, 0));
    test::drainEvents();
    ASSERT_TRUE(assist.editTableAtCaret());
    assist.tableSheet()->field({0, 0})->setText(QStringLiteral("long"));
    assist.tableSheet()->commit();
    // "long" widens the column to 4, plus a space on each side, which makes 6 units between the
    // corners. The colon in the header separator is one of those 6, so the left alignment
    // survives.
    EXPECT_EQ(view->editorText(), QStringLiteral("+------+\n| a    |\n+:=====+\n| long |\n+------+\n"));

    // The editor is destroyed while `alerts` still exists, because the showAlert handler holds a
    // reference to it. Left to the end of the scope, `alerts` would go first, being declared
    // later.
    editor.reset();
    test::drainEvents();
}

// Checks the inserted text for Markdown and Typst documents. The skeleton goes in as it is, with
// unpadded columns.
TEST(TableEditorTest, AddTableInsertsTheSkeleton)
{
    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("Text"));
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->textView()->setSelectedRange(TextRange(4, 0));
    editor->assist()->addTable();
    // The document has no line break at its end, so one is put before the skeleton to start the
    // table on its own line. The caret ends up behind the inserted text.
    EXPECT_EQ(editor->textView()->editorText(),
              QStringLiteral("Text\n| Column | Column |\n| --- | --- |\n|   |   |\n"));
    EXPECT_EQ(editor->textView()->selectedRange(), TextRange(editor->textView()->editorText().size(), 0));

    // A Typst document gets a Typst table, and no table editor.
    editor->textView()->state().isTypstDocument = true;
    editor->textView()->setSelectedRange(TextRange(0, 0));
    editor->assist()->addTable();
    EXPECT_TRUE(editor->textView()->editorText().startsWith(
        QStringLiteral("\n#table(\n  columns: 2,\n  [Column], [Column],\n  [], [],\n)\nText\n")));
    // The first "|" belongs to the Markdown table inserted earlier, since the Typst table contains
    // none. The caret is thus in a real pipe table, and it is the document's type that makes the
    // command refuse.
    editor->textView()->setSelectedRange(TextRange(editor->textView()->editorText().indexOf(u'|'), 0));
    EXPECT_FALSE(editor->assist()->editTableAtCaret());
    EXPECT_EQ(editor->assist()->tableSheet(), nullptr);
    editor.reset();
    test::drainEvents();
}

// Checks by pixels that the picture covers its source in light and dark, then that a click swaps
// it for the source again.
TEST(TableEditorTest, ARenderedTableCoversItsSourceAndAClickShowsTheSource)
{
    test::DocumentStore store;
    const QString text = QStringLiteral("Above the table.\n\n| Boat | Crew | Port |\n|:-----|-----:|:----:|\n"
                                        "| **Tern** | 4 | Leith |\n| Skua | 12 | Oban |\n| Gannet | 7 | Wick |\n\n"
                                        "Below the table.\n");
    const QUuid id = store.add(text);
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->resize(700, 500);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    CitationTextView *view = editor->textView();
    // The caret must stay off the table, or its source would be shown instead of a picture.
    view->setSelectedRange(TextRange(0, 0));
    view->setFocus();
    TableOverlay &overlay = editor->assist()->tableOverlay();

    for (const bool dark : {false, true}) {
        if (dark) {
            QPalette palette = QApplication::palette();
            palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
            palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
            palette.setColor(QPalette::Base, QColor(0x1A, 0x1A, 0x1A));
            palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
            QApplication::setPalette(palette);
        }
        const QImage picture = settledPicture(*editor);
        keepPicture(picture, dark ? QStringLiteral("table-overlay-dark.png") : QStringLiteral("table-overlay-light.png"));
        ASSERT_EQ(overlay.renderedTables().size(), 1);
        const auto rect = overlay.tableRect(overlay.renderedTables().first());
        ASSERT_TRUE(rect);
        // The picture hides the source: no "**" is drawn, and the header
        // row is shaded unlike the page beside the table.
        const QPoint origin = view->viewport()->mapTo(editor.get(), QPoint(0, 0))
                              - QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        // The table's rectangle is in document coordinates, while the image is the whole editor.
        // `origin` converts between them: the viewport's place in the editor minus the scroll
        // offsets. The 3 units step inside the table's corner, onto the header row.
        const QPoint headerPoint = origin + rect->topLeft().toPoint() + QPoint(3, 3);
        // Samples the page 2 units left of the table at half its height. If the table starts so
        // close to the edge that this is not above 0, column 1 is used, which keeps the sample
        // inside the viewport.
        const QColor page = picture.pixelColor(origin + QPoint(int(rect->left()) - 2 > 0 ? int(rect->left()) - 2 : 1,
                                                               int(rect->center().y())));
        EXPECT_NE(picture.pixelColor(headerPoint + QPoint(int(rect->width() / 2), 0)), page);
    }
    // The palette belongs to the whole application, so the dark colours would stay for the tests
    // that run later in this process.
    QApplication::setPalette(QPalette());

    // A click on the picture puts the caret at the table's start and the
    // source shows again.
    const auto table = overlay.renderedTables().first();
    // The rectangle is read before the click, because afterwards the overlay has no rendered table
    // left to ask about.
    const QRectF rect = *overlay.tableRect(table);
    // The click goes to the viewport itself, so the scroll offsets are subtracted but the
    // viewport's place in the editor is not added, unlike for the image above.
    const QPoint inside = (rect.center() - QPointF(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value())).toPoint();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, inside);
    // The click lands in the middle of the picture, yet the caret goes to the start of the block,
    // not to the row under the mouse. Since the start counts as touching the table, the picture
    // goes away.
    EXPECT_EQ(view->selectedRange(), TextRange(table.block.location, 0));
    EXPECT_TRUE(overlay.renderedTables().isEmpty());
    EXPECT_EQ(view->editorText(), text) << "a picture never changes the text";
    keepPicture(settledPicture(*editor), QStringLiteral("table-overlay-source.png"));

    editor.reset();
    test::drainEvents();
}

// A key typed beside a rendered table reads no table (the tables only move
// with the text), one that could make or change a table reads the
// paragraphs on screen once (not for the text's change, the caret's move
// and the paint each), and the picture still follows every change of the
// table's text.
TEST(TableEditorTest, AKeyBesideATableReadsNoTableAndThePictureFollowsTheText)
{
    test::DocumentStore store;
    const QString text = QStringLiteral("Above the table.\n\n| Boat | Crew | Port |\n|:-----|-----:|:----:|\n"
                                        "| Tern | 4 | Leith |\n| Skua | 12 | Oban |\n\nBelow the table.\n");
    const QUuid id = store.add(text);
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->resize(700, 500);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    CitationTextView *view = editor->textView();
    view->setFocus();
    view->setSelectedRange(TextRange(text.indexOf(QStringLiteral("Below")) + 5, 0));
    TableOverlay &overlay = editor->assist()->tableOverlay();
    // Called for its effect, with the image dropped: pending work and layout must be finished, or
    // their scans would be counted against the first key.
    settledPicture(*editor);
    ASSERT_EQ(overlay.renderedTables().size(), 1);

    struct Step {
        const char *what;
        std::function<void()> act;
        int scans;
    };
    // The steps build on each other. The deletion takes back the letter typed before it, and it
    // costs a scan although the letter did not. The pipe stays in the paragraph, but one line
    // without a delimiter below it makes no table, so one picture remains throughout.
    const QList<Step> steps{
        {"a key", [&] { QTest::keyClick(view, Qt::Key_X); }, 0},
        {"a deletion", [&] { QTest::keyClick(view, Qt::Key_Backspace); }, 1},
        {"a pipe", [&] { QTest::keyClick(view, Qt::Key_Bar); }, 1},
        {"a paint alone", [] {}, 0},
    };
    for (const Step &step : steps) {
        // The count keeps running, so each step is measured by the difference.
        const int before = overlay.scanCount();
        step.act();
        // Unlike update(), repaint() paints at once, so a scan set off by painting is counted in
        // the step that caused it.
        view->viewport()->repaint();
        EXPECT_EQ(overlay.scanCount() - before, step.scans) << step.what;
        EXPECT_EQ(overlay.renderedTables().size(), 1) << step.what;
    }

    // Typed into the table: its source shows while the caret is in it, and
    // its picture shows the new text once the caret leaves.
    view->setSelectedRange(TextRange(view->editorText().indexOf(QStringLiteral("Skua")) + 4, 0));
    QTest::keyClick(view, Qt::Key_Y);
    view->viewport()->repaint();
    EXPECT_TRUE(overlay.renderedTables().isEmpty());
    view->setSelectedRange(TextRange(0, 0));
    view->viewport()->repaint();
    ASSERT_EQ(overlay.renderedTables().size(), 1);
    ASSERT_EQ(overlay.renderedTables().first().model.rows.size(), 2);
    // Body rows count from 0 without the header, so "Skua" is row 1 and its name is column 0.
    EXPECT_EQ(overlay.renderedTables().first().model.rows.at(1).value(0), QStringLiteral("Skuay"));

    editor.reset();
    test::drainEvents();
}

// The tables drawn after each key, kept and moved through the keys that
// leave them alone, are those a fresh read of the screen finds: a table of
// edits around tables, grid tables and fenced code, then random keys at
// random places with a fixed seed.
TEST(TableEditorTest, TheTablesDrawnAfterEachKeyMatchAFreshRead)
{
    test::DocumentStore store;
    const QString text = QStringLiteral(
        "Above the table.\n\n| Boat | Crew |\n|:-----|-----:|\n| Tern | 4 |\n\nBetween.\n\n"
        "+---+---+\n| g | h |\n+---+---+\n\nprose\n\n```\n| a | b |\n|---|---|\n```\n\n| c |\n|---|\n| 1 |\n\nEnd.\n");
    const QUuid id = store.add(text);
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->resize(700, 900);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    CitationTextView *view = editor->textView();
    view->setFocus();
    TableOverlay &overlay = editor->assist()->tableOverlay();
    settledPicture(*editor);

    // Puts the caret at a position and sends the string as key presses, with "\b" as Backspace and
    // "\n" as Return. The keys thus pass through the view's own handling instead of changing the
    // text directly. The position is clamped to the current text, whose length changes from step
    // to step.
    const auto typeAt = [&](qint64 position, const QString &keys) {
        view->setSelectedRange(TextRange(std::clamp<qint64>(position, 0, view->editorText().size()), 0));
        for (const QChar key : keys) {
            if (key == u'\b')
                QTest::keyClick(view, Qt::Key_Backspace);
            else if (key == u'\n')
                QTest::keyClick(view, Qt::Key_Return);
            else
                QTest::keyClicks(view, QString(key));
        }
    };
    // Compares the tables kept through the keys with a new reading of the same text. With `settle`
    // the coordinator's pending work runs first, so both the state right after a key and the state
    // after a pause can be tested.
    const auto checkFresh = [&](const std::string &what, bool settle) {
        QApplication::processEvents();
        if (settle)
            editor->coordinator().runPendingWork(); // the pass after a pause
        view->viewport()->repaint();
        // The copy has to be taken before the update, which replaces the overlay's tables. The
        // update also leaves the overlay freshly read, so an error found in one check is not
        // carried into the next.
        const QList<TableOverlayRules::RenderedTable> kept = overlay.renderedTables();
        overlay.updateTableOverlays(); // read again from the text alone
        EXPECT_EQ(kept, overlay.renderedTables()) << what;
    };
    const auto at = [&](const char *marker, qint64 offset = 0) {
        return view->editorText().indexOf(QLatin1String(marker)) + offset;
    };
    // Positions are functions because they must be looked up when the step runs: earlier steps
    // have changed the text. The step that removes the pipe, for example, searches for "|
    // Between", which exists only after the step before it, and sets the caret behind the two
    // units that its two Backspaces delete.
    const struct {
        const char *what;
        std::function<qint64()> position;
        const char *keys;
    } steps[] = {
        {"words above the table", [&] { return at("Above", 5); }, "ab cd"},
        {"a line typed between tables", [&] { return at("Between."); }, "new line\n"},
        {"into a table's cell", [&] { return at("Tern", 4); }, "xy"},
        {"a pipe makes prose a table's line", [&] { return at("Between."); }, "| "},
        {"the pipe goes again", [&] { return at("| Between", 2); }, "\b\b"},
        {"an indented line under the grid table", [&] { return at("+---+---+\n\nprose", 9); }, "\b  x"},
        {"a fence opens above the last table", [&] { return at("| c |"); }, "```\n"},
        {"words in the blank line above the grid table", [&] { return at("\n\n+---+", 1); }, "zz"},
    };
    for (const auto &step : steps) {
        typeAt(step.position(), QString::fromLatin1(step.keys));
        checkFresh(step.what, false);
        checkFresh(std::string(step.what) + ", after a pause", true);
    }

    const QString keys = QStringLiteral("ab |+-\t\n\b:");
    std::mt19937 random(20270101);
    // The edits pile up, as the text is not reset between rounds, so later rounds start from
    // tables already broken or joined by earlier ones. Each round types 1 to 4 keys anywhere from
    // 0 to the end of the text.
    for (int round = 0; round < 60; ++round) {
        const qint64 position = qint64(random() % quint32(view->editorText().size() + 1));
        QString typed;
        for (int n = 1 + int(random() % 4); n > 0; --n)
            typed += keys.at(int(random() % quint32(keys.size())));
        typeAt(position, typed);
        // One round in five, starting with round 4, also runs the pending work before comparing;
        // the others compare what the keys alone have left.
        checkFresh("round " + std::to_string(round), round % 5 == 4);
    }

    editor.reset();
    test::drainEvents();
}

// Makes pictures of the sheet in both palettes for viewing. The checks themselves cover a cell's
// text and the header's placeholder, not colours.
TEST(TableEditorTest, TheSheetLooksRightInLightAndDark)
{
    TableEditorSheet sheet(*TableModel::parse(u"|Boat|Crew|\n|:-|-:|\n|Tern|4|\n|Skua|12|\n"), false, nullptr);
    sheet.resize(640, 380);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    keepPicture(sheet.grab().toImage(), QStringLiteral("table-sheet-light.png"));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Base, QColor(0x1A, 0x1A, 0x1A));
    palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(palette);
    // Lets the open sheet receive the palette change before it is grabbed.
    QApplication::processEvents();
    const QImage dark = sheet.grab().toImage();
    keepPicture(dark, QStringLiteral("table-sheet-dark.png"));
    QApplication::setPalette(QPalette());
    EXPECT_EQ(sheet.field({1, 1})->text(), QStringLiteral("12"));
    EXPECT_EQ(sheet.field({-1, 0})->placeholderText(), QStringLiteral("Header"));
}
