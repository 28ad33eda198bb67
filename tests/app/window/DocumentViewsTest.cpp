// One document in many editors of a window: the main pane, the split pane,
// the third pane and the sections of a stack show one text. What is typed in
// one appears in the others a frame or two later with their carets kept, and
// the document saves every pane's words at once; a change made elsewhere (a command, another
// program writing the file) comes into every editor as an edit, never as a
// new text under the caret.

#include "WindowTestSupport.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/support/WaitUntil.h"
#include "tests/QStringPrinting.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/DocumentWriteLock.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/editor/view/CitationTextView.h"
#include "app/editor/view/FindBar.h"
#include "app/model/mcp/LocalMCPProjects.h"
#include "app/model/project/StoreDocuments.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/bars/EditorStatusBar.h"
#include "app/window/content/EditorBars.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"
#include "app/window/content/ScriveningsStack.h"
#include "app/window/content/SecondaryEditorPane.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>

#include <functional>
#include <random>
#include <variant>

namespace velto::testing {
namespace {

class DocumentViewsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/one.md"), "First chapter text.\n");
        writeFile(QStringLiteral("Draft/two.md"), "Second chapter text.\n");
        one = document(QStringLiteral("One"), QStringLiteral("one.md"));
        two = document(QStringLiteral("Two"), QStringLiteral("two.md"));
        part = folder(QStringLiteral("Part"), {two});
    }

    void TearDown() override
    {
        view.reset();
        ProjectFixture::TearDown();
    }

    ProjectContentView &makeView()
    {
        open({one, part});
        ProjectContentOptions options;
        options.prefs = &prefs;
        options.steps = steps.factory();
        options.binder = [](ProjectModel &, QWidget *parent) { return new QWidget(parent); };
        options.clock = &clock;
        view = std::make_unique<ProjectContentView>(*model, std::move(options));
        view->resize(1600, 800);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return *view;
    }

    static CitationTextView &text(MarkdownEditor *editor) { return *editor->textView(); }

    // Document one in the main pane and in the split pane.
    struct Panes {
        MarkdownEditor *main = nullptr;
        MarkdownEditor *split = nullptr;
    };
    Panes splitOnOne()
    {
        ProjectContentView &content = makeView();
        model->selectItem(one.id);
        content.toggleSplitEditor();
        SecondaryEditorPane *pane = content.panes().splitPane();
        return {content.panes().editor(), pane ? pane->editor() : nullptr};
    }

    // Document one holding `text`, in the main pane and the split pane.
    Panes splitOnText(const QString &text)
    {
        writeFile(QStringLiteral("Draft/one.md"), text.toUtf8());
        const Panes panes = splitOnOne();
        EXPECT_TRUE(panes.split && panes.split->textView()->editorText() == text);
        return panes;
    }

    // Puts the caret at a place of the editor's text and types there; the
    // other panes have shown it when this returns.
    void typeAt(MarkdownEditor *editor, qint64 position, const QString &typed)
    {
        CitationTextView &view = text(editor);
        view.setFocus();
        view.setSelectedRange(TextRange(position, 0));
        QTest::keyClicks(&view, typed);
        EXPECT_TRUE(waitUntil([this] { return !DocumentViews::of(*model).isBehind(); }));
    }

    static qint64 caret(MarkdownEditor *editor) { return text(editor).textCursor().position(); }

    // Undo (or Redo) by its keys in an editor; the other panes have shown
    // it when this returns.
    void pressStep(MarkdownEditor *editor, bool undo = true)
    {
        text(editor).setFocus();
        QTest::keyClick(&text(editor), Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        DocumentViews::of(*model).catchUp();
    }

    BinderItem one, two, part;
    ManualSteps steps;
    std::unique_ptr<ProjectContentView> view;
};

TEST_F(DocumentViewsTest, SplitPanesOnOneDocumentShowEachOthersTypingAndSaveBoth)
{
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);

    // Typed at the end of the sentence in the main pane; the split pane's
    // caret stays at the start of the text.
    typeAt(main, 19, QStringLiteral(" Alpha"));
    EXPECT_EQ(text(split).editorText(), QStringLiteral("First chapter text. Alpha\n"));
    EXPECT_EQ(caret(split), 0);

    // Then in the split pane, at the start: the main pane's caret moves on
    // with its words.
    typeAt(split, 0, QStringLiteral("Beta "));
    const QString both = QStringLiteral("Beta First chapter text. Alpha\n");
    EXPECT_EQ(text(main).editorText(), both);
    EXPECT_EQ(text(split).editorText(), both);
    EXPECT_EQ(caret(main), 5 + 19 + 6);
    EXPECT_EQ(caret(split), 5);

    // Once more in the main pane: still one text, nothing of either lost.
    typeAt(main, caret(main), QStringLiteral("!"));
    EXPECT_EQ(text(split).editorText(), QStringLiteral("Beta First chapter text. Alpha!\n"));
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("Beta First chapter text. Alpha!\n"));
    documents->saveAllAndWait();
    EXPECT_EQ(readFile(QStringLiteral("Draft/one.md")), "Beta First chapter text. Alpha!\n");

    // Undo in the split pane takes back the last edit in both.
    text(split).undo();
    EXPECT_EQ(text(main).editorText(), both);
    EXPECT_EQ(model->documentText(one.id), both);
}

// Words the writer took out by Undo in one pane and typed again in the
// other stay the writer's in the first pane too, though the pane they were
// typed in turned to another document and a change made elsewhere came in
// before the first showed them: Redo there has nothing to put back, not the
// same words a second time.
TEST_F(DocumentViewsTest, WordsUndoneInOnePaneAndBroughtBackInTheOtherAreNeverRedoneTwice)
{
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);
    DocumentViews &views = DocumentViews::of(*model);
    typeAt(split, 19, QStringLiteral(" Alpha"));
    text(split).undo();
    text(main).setFocus();
    views.catchUp();
    text(main).setSelectedRange(TextRange(19, 0));
    QTest::keyClicks(&text(main), QStringLiteral(" Alpha"));
    ASSERT_EQ(model->documentText(one.id), QStringLiteral("First chapter text. Alpha\n"));
    ASSERT_TRUE(views.isBehind(*split));

    model->selectItem(two.id);
    {
        const DocumentTextEvents::OutsideEdit outside(*model);
        model->setDocumentText(QStringLiteral("Now. First chapter text. Alpha\n"), one.id);
    }
    EXPECT_EQ(text(split).editorText(), QStringLiteral("Now. First chapter text. Alpha\n"));
    text(split).setFocus();
    text(split).redo();
    EXPECT_EQ(text(split).editorText(), QStringLiteral("Now. First chapter text. Alpha\n"));
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("Now. First chapter text. Alpha\n"));
}

// One writer, one history in two panes: Undo in one pane after Undo in the
// other takes back the next older edit, whichever pane it was typed in, and
// never writes back what the other pane's Undo took out; Redo in either
// puts the edits back in the order they were undone, and each once.
TEST_F(DocumentViewsTest, UndoInOnePaneAfterUndoInTheOtherTakesBackTheNextOlderEdit)
{
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);
    const auto press = [&](MarkdownEditor *editor, bool undo) {
        text(editor).setFocus();
        QTest::keyClick(&text(editor), Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        DocumentViews::of(*model).catchUp();
        EXPECT_EQ(text(main).editorText(), text(split).editorText());
        return model->documentText(one.id);
    };
    typeAt(split, 0, QStringLiteral("So. "));
    typeAt(main, 4 + 19, QStringLiteral(" Alpha"));
    ASSERT_EQ(model->documentText(one.id), QStringLiteral("So. First chapter text. Alpha\n"));

    EXPECT_EQ(press(split, true), QStringLiteral("So. First chapter text.\n"));
    EXPECT_EQ(press(main, true), QStringLiteral("First chapter text.\n"));
    EXPECT_EQ(press(main, true), QStringLiteral("First chapter text.\n"));
    EXPECT_EQ(press(split, false), QStringLiteral("So. First chapter text.\n"));
    EXPECT_EQ(press(main, false), QStringLiteral("So. First chapter text. Alpha\n"));
    EXPECT_EQ(press(split, false), QStringLiteral("So. First chapter text. Alpha\n"));
    EXPECT_EQ(press(split, true), QStringLiteral("So. First chapter text.\n"));
}

// The other pane catches up with a run of keys in batches, as the writer
// types on: the run is one step there too, so after Undo in the pane typed
// in, Undo in the other takes nothing back in, and Redo there puts the run
// back once.
TEST_F(DocumentViewsTest, ARunOfKeysTheOtherPaneTookInBatchesIsOneStepThereToo)
{
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);
    const QList<QStringList> batches = {{QStringLiteral(" Alpha")},
                                        {QStringLiteral(" Al"), QStringLiteral("pha")},
                                        {QStringLiteral(" A"), QStringLiteral("l"), QStringLiteral("ph"), QStringLiteral("a")}};
    for (const QStringList &keys : batches) {
        SCOPED_TRACE(keys.join(u'|').toStdString());
        const QString before = model->documentText(one.id);
        text(main).setFocus();
        text(main).setSelectedRange(TextRange(19, 0));
        for (const QString &batch : keys) {
            QTest::keyClicks(&text(main), batch);
            DocumentViews::of(*model).catchUp();
        }
        ASSERT_EQ(text(split).editorText(), QStringLiteral("First chapter text. Alpha\n"));
        QTest::keyClick(&text(main), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(model->documentText(one.id), before);
        text(split).setFocus();
        DocumentViews::of(*model).catchUp();
        QTest::keyClick(&text(split), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(model->documentText(one.id), before);
        QTest::keyClick(&text(split), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(model->documentText(one.id), QStringLiteral("First chapter text. Alpha\n"));
        DocumentViews::of(*model).catchUp();
        EXPECT_EQ(text(main).editorText(), text(split).editorText());
        // Back to the text the next row starts from, by the history.
        QTest::keyClick(&text(split), Qt::Key_Z, Qt::ControlModifier);
        DocumentViews::of(*model).catchUp();
        ASSERT_EQ(model->documentText(one.id), before);
    }
}

// Words typed in one pane are taken back by Undo in the other, whose caret
// was elsewhere when they came: its caret goes where the words were, so the
// writer types on there, as after Undo in the pane they were typed in.
TEST_F(DocumentViewsTest, UndoInThePaneThatShowedTheWordsPutsItsCaretWhereTheyWere)
{
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);
    for (const qint64 splitCaret : {qint64(0), qint64(6)}) {
        SCOPED_TRACE(splitCaret);
        text(split).setSelectedRange(TextRange(splitCaret, 0));
        typeAt(main, 19, QStringLiteral(" Alpha"));
        text(split).setFocus();
        DocumentViews::of(*model).catchUp();
        QTest::keyClick(&text(split), Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(model->documentText(one.id), QStringLiteral("First chapter text.\n"));
        EXPECT_EQ(caret(split), 19);
        QTest::keyClicks(&text(split), QStringLiteral("!"));
        EXPECT_EQ(model->documentText(one.id), QStringLiteral("First chapter text.!\n"));
        // Back to the text the next row starts from, by the history.
        QTest::keyClick(&text(split), Qt::Key_Z, Qt::ControlModifier);
        DocumentViews::of(*model).catchUp();
        ASSERT_EQ(model->documentText(one.id), QStringLiteral("First chapter text.\n"));
    }
}

// A run of keys typed before a blank, taken by the other pane in batches:
// the first batch reads the same put in after that blank, yet the other
// pane takes it where it was typed, so the batches after it go on from it
// and one Undo there takes the whole run back.
TEST_F(DocumentViewsTest, ARunTypedBeforeABlankIsOneStepInTheOtherPaneToo)
{
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);
    text(main).setFocus();
    text(main).setSelectedRange(TextRange(5, 0));
    for (const QString &batch : {QStringLiteral(" Al"), QStringLiteral("pha")}) {
        QTest::keyClicks(&text(main), batch);
        DocumentViews::of(*model).catchUp();
    }
    ASSERT_EQ(text(split).editorText(), QStringLiteral("First Alpha chapter text.\n"));
    text(split).setFocus();
    QTest::keyClick(&text(split), Qt::Key_Z, Qt::ControlModifier);
    DocumentViews::of(*model).catchUp();
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("First chapter text.\n"));
    EXPECT_EQ(text(main).editorText(), text(split).editorText());
}

// Keys that take letters out before the same letters (a run of Backspace or
// Delete, a selection typed over), each shown in the other pane on its own:
// that pane reads each where the keys were, so the run is one step there
// too. Its Undo there takes the whole run back and puts the caret after
// the words; Undo in the pane typed in takes it back in both at once.
TEST_F(DocumentViewsTest, ARunTakingOutLettersBeforeTheSameLettersIsOneStepInTheOtherPaneToo)
{
    const QString base = QStringLiteral("A dooor, a  b, aaa.\n");
    const auto [main, split] = splitOnText(base);
    ASSERT_NE(split, nullptr);
    struct Row {
        const char *name;
        TextRange selection; // in the main pane, before the keys
        QList<QKeyCombination> keys;
        QString after;
        qint64 caretAfterUndo; // in the other pane
    };
    const QKeyCombination back(Qt::Key_Backspace), del(Qt::Key_Delete);
    const QKeyCombination o(Qt::Key_O), x(Qt::Key_X);
    const QList<Row> rows = {
        {"backspace into the word", TextRange(4, 0), {back, back}, QStringLiteral("A oor, a  b, aaa.\n"), 4},
        {"backspace out of a run", TextRange(6, 0), {back, back, back, back}, QStringLiteral("A r, a  b, aaa.\n"), 6},
        {"delete into the run", TextRange(2, 0), {del, del}, QStringLiteral("A oor, a  b, aaa.\n"), 4},
        {"backspace over blanks", TextRange(11, 0), {back, back}, QStringLiteral("A dooor,  b, aaa.\n"), 11},
        {"delete a letter of three", TextRange(15, 0), {del, del}, QStringLiteral("A dooor, a  b, a.\n"), 17},
        {"typed over, typed on", TextRange(3, 2), {o, x}, QStringLiteral("A doxor, a  b, aaa.\n"), 5},
        {"typed over at the end", TextRange(5, 2), {o, x}, QStringLiteral("A dooox, a  b, aaa.\n"), 7},
        {"selection taken out, then more", TextRange(3, 2), {back, back}, QStringLiteral("A or, a  b, aaa.\n"), 5},
    };
    for (const Row &row : rows) {
        for (const bool undoInMain : {false, true}) {
            SCOPED_TRACE(::testing::Message() << row.name << (undoInMain ? " (undo in main)" : ""));
            text(main).setFocus();
            text(main).setSelectedRange(row.selection);
            for (const QKeyCombination key : row.keys) {
                QTest::keyClick(&text(main), key.key(), key.keyboardModifiers());
                DocumentViews::of(*model).catchUp();
            }
            ASSERT_EQ(text(split).editorText(), row.after);
            if (undoInMain) {
                pressStep(main);
                ASSERT_EQ(text(split).editorText(), base);
            }
            pressStep(split);
            EXPECT_EQ(model->documentText(one.id), base);
            EXPECT_EQ(text(main).editorText(), text(split).editorText());
            if (!undoInMain) {
                EXPECT_EQ(caret(split), row.caretAfterUndo);
            }
            // Back to the text the next row starts from, by the history.
            while (model->documentText(one.id) != base && text(split).canUndo())
                text(split).undo();
            DocumentViews::of(*model).catchUp();
            ASSERT_EQ(model->documentText(one.id), base);
        }
    }
}

// Keys and steps the other pane shows in one batch (it was busy): a key
// typed over a selection and keys typed on among the same letters, keys of
// different kinds, runs at places apart. That pane makes them where and as
// they were made: its history holds the same steps, so Undo there takes
// back the last step whole, and the next Undo the one before; Redo in the
// pane typed in puts them back in turn, and Undo there takes them back again.
TEST_F(DocumentViewsTest, KeysAndStepsShownInOneBatchAreTheSameStepsInTheOtherPane)
{
    const QString base = QStringLiteral("A dooor, a  b, aaa.\n");
    const auto [main, split] = splitOnText(base);
    ASSERT_NE(split, nullptr);
    DocumentViews &views = DocumentViews::of(*model);
    // A selection put in the main pane, or a key pressed there.
    using Action = std::variant<TextRange, QKeyCombination>;
    struct Row {
        const char *name;
        QList<Action> actions;
        // The text after each Undo in the split pane, the last step first.
        QStringList undone;
    };
    const QKeyCombination back(Qt::Key_Backspace), del(Qt::Key_Delete), blank(Qt::Key_Space);
    const QKeyCombination a(Qt::Key_A), o(Qt::Key_O), x(Qt::Key_X);
    const QList<Row> rows = {
        {"typed over, typed on", {TextRange(3, 2), o, x}, {base}},
        {"a blank over a blank, typed on", {TextRange(10, 1), blank, a}, {base}},
        {"letters over the same letters", {TextRange(15, 2), a, a, o}, {base}},
        {"typed over, then Backspace", {TextRange(3, 2), o, back}, {QStringLiteral("A door, a  b, aaa.\n"), base}},
        {"Backspace, then typed", {TextRange(6, 0), back, back, a}, {QStringLiteral("A dor, a  b, aaa.\n"), base}},
        {"Delete, then typed", {TextRange(15, 0), del, del, a}, {QStringLiteral("A dooor, a  b, a.\n"), base}},
        {"typed at two places", {TextRange(18, 0), o, TextRange(2, 0), a},
         {QStringLiteral("A dooor, a  b, aaao.\n"), base}},
        {"typed, taken out, typed again", {TextRange(5, 0), o, back, o},
         {QStringLiteral("A dooor, a  b, aaa.\n"), QStringLiteral("A doooor, a  b, aaa.\n"), base}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        text(main).setFocus();
        for (const Action &action : row.actions) {
            if (const TextRange *selection = std::get_if<TextRange>(&action))
                text(main).setSelectedRange(*selection);
            else
                QTest::keyClick(&text(main), std::get<QKeyCombination>(action).key());
        }
        ASSERT_TRUE(views.isBehind(*split));
        views.catchUp();
        const QString typed = text(main).editorText();
        ASSERT_EQ(text(split).editorText(), typed);
        QStringList shown{typed};
        for (const QString &expected : row.undone) {
            pressStep(split);
            EXPECT_EQ(text(split).editorText(), expected);
            EXPECT_EQ(text(main).editorText(), expected);
            shown.prepend(expected);
        }
        // The steps back, one by one, in the pane typed in; and out again.
        for (qsizetype i = 1; i < shown.size(); ++i) {
            pressStep(main, false);
            EXPECT_EQ(text(main).editorText(), shown.at(i));
            EXPECT_EQ(text(split).editorText(), shown.at(i));
        }
        for (qsizetype i = shown.size() - 2; i >= 0; --i) {
            pressStep(main);
            EXPECT_EQ(text(split).editorText(), shown.at(i));
            EXPECT_EQ(text(main).editorText(), shown.at(i));
        }
        // Back to the text the next row starts from, by the history.
        while (model->documentText(one.id) != base && text(split).canUndo())
            pressStep(split);
        ASSERT_EQ(model->documentText(one.id), base);
        ASSERT_EQ(text(main).editorText(), base);
    }
}

// The keys of Undo and Redo, pressed in the right pane, after a key typed
// over a letter among the same letters in the stack on the left and a key
// typed on (the right pane showing both at once): each takes the run back
// and puts it back whole in both, and Undo on the left then takes it back
// again.
TEST_F(DocumentViewsTest, UndoAndRedoKeysInTheRightPaneTakeTheRunTypedInTheStackOnTheLeft)
{
    writeFile(QStringLiteral("Draft/two.md"), "Seen three trees.\n");
    ProjectContentView &content = makeView();
    model->selectItem(part.id);
    ASSERT_TRUE(content.panes().showsStack());
    model->setSplitDocID(two.id);
    MarkdownEditor *left = content.panes().stack()->editorFor(two.id);
    ASSERT_TRUE(left && content.panes().splitPane());
    MarkdownEditor *right = content.panes().splitPane()->editor();
    const QString base = QStringLiteral("Seen three trees.\n");
    ASSERT_EQ(text(right).editorText(), base);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QWindow *window = view->windowHandle();
    const auto press = [&](MarkdownEditor *editor, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        text(editor).setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &text(editor));
        QTest::keyClick(window, key, modifiers);
    };

    // "ee" of "three" typed over with "e", then "x": "thrEX" on the left.
    text(left).setFocus();
    text(left).setSelectedRange(TextRange(8, 2));
    press(left, Qt::Key_E);
    press(left, Qt::Key_X);
    const QString typed = QStringLiteral("Seen threx trees.\n");
    ASSERT_EQ(text(left).editorText(), typed);
    ASSERT_TRUE(DocumentViews::of(*model).isBehind(*right));

    press(right, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(right).editorText(), base);
    EXPECT_EQ(text(left).editorText(), base);
    press(right, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(right).editorText(), typed);
    EXPECT_EQ(text(left).editorText(), typed);
    press(left, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(left).editorText(), base);
    EXPECT_EQ(text(right).editorText(), base);
    EXPECT_EQ(model->documentText(two.id), base);
    // Nothing older to take back in either: Undo on the right writes
    // nothing back.
    press(right, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(right).editorText(), base);
    EXPECT_EQ(text(left).editorText(), base);
    EXPECT_FALSE(text(right).canUndo());
    EXPECT_FALSE(text(left).canUndo());
}

// A command's step of several places (a Replace All) made in one pane is
// one step in the other too: Undo there takes back every place; after Undo
// in the pane it was made in, Undo there takes nothing more and Redo there
// puts every place back.
TEST_F(DocumentViewsTest, AStepOfSeveralPlacesIsOneStepInTheOtherPaneToo)
{
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);
    const QString base = QStringLiteral("First chapter text.\n");
    const QString replaced = QStringLiteral("1st chapter words.\n");
    for (const bool undoInMain : {false, true}) {
        SCOPED_TRACE(undoInMain ? "undo in main" : "undo in split");
        text(main).setFocus();
        text(main).replaceText(TextRange(14, 4), QStringLiteral("words"));
        text(main).joinPreviousStep();
        text(main).replaceText(TextRange(0, 5), QStringLiteral("1st"));
        text(main).endJoinedStep();
        DocumentViews::of(*model).catchUp();
        ASSERT_EQ(text(split).editorText(), replaced);
        if (undoInMain) {
            pressStep(main);
            ASSERT_EQ(text(split).editorText(), base);
        }
        pressStep(split);
        EXPECT_EQ(model->documentText(one.id), base);
        EXPECT_EQ(text(main).editorText(), text(split).editorText());
        pressStep(split, false);
        EXPECT_EQ(model->documentText(one.id), replaced);
        EXPECT_EQ(text(main).editorText(), text(split).editorText());
        // Back to the text the next row starts from, by the history.
        pressStep(split);
        ASSERT_EQ(model->documentText(one.id), base);
    }
}

// Replace All over paragraphs apart, from the find bar of one pane: the
// other pane shows each place as an edit of its own, and still holds them
// as the one step they are, so one Undo there takes every place back and
// one Redo puts every place back.
TEST_F(DocumentViewsTest, AReplaceAllOverParagraphsApartIsOneStepInTheOtherPaneToo)
{
    const QString base = QStringLiteral("A grey sky.\n\nThe grey sea.\n");
    const QString replaced = QStringLiteral("A GRAY sky.\n\nThe GRAY sea.\n");
    const auto [main, split] = splitOnText(base);
    ASSERT_NE(split, nullptr);
    FindBar &bar = *main->findBar();
    bar.open(true);
    bar.setTerm(QStringLiteral("grey"));
    bar.setReplacement(QStringLiteral("GRAY"));
    ASSERT_EQ(bar.replaceAll(), 2);
    DocumentViews::of(*model).catchUp();
    ASSERT_EQ(text(split).editorText(), replaced);
    pressStep(split);
    EXPECT_EQ(model->documentText(one.id), base);
    EXPECT_EQ(text(main).editorText(), base);
    pressStep(split, false);
    EXPECT_EQ(model->documentText(one.id), replaced);
    pressStep(main);
    EXPECT_EQ(model->documentText(one.id), base);
    EXPECT_EQ(text(split).editorText(), base);
}

// Runs of keys at random places among repeated letters and blanks (typed,
// taken out by Backspace or Delete, typed over a selection), shown in the
// other pane in batches, a batch now and then holding the end of one run
// and the next (the other pane busy), and Undo and Redo in either pane: the
// panes' histories hold the same steps, so Undo (Redo) in either does what
// it would in the other, and the pane not pressed keeps its caret on its
// character.
TEST_F(DocumentViewsTest, SeededRunsOfKeysAndStepsInEitherPaneKeepOneHistory)
{
    const QString base = QStringLiteral("A dooor, a  b, aaa. Noon  so  oo.\n");
    const auto [main, split] = splitOnText(base);
    ASSERT_NE(split, nullptr);
    DocumentViews &views = DocumentViews::of(*model);
    // What Undo (Redo) in a pane would make of its text, by a copy of its
    // history; and where a caret outside the places it writes goes.
    struct Stepped {
        QString text;
        QList<WriterHistory::Replacement> replacements;
    };
    const auto stepped = [](const CitationTextView &view, bool undo) -> std::optional<Stepped> {
        WriterHistory copy = view.history();
        const auto read = [&view](qint64 at, qint64 length) { return view.contentAt(at, length); };
        const std::optional<WriterHistory::Plan> plan = undo ? copy.undo(read) : copy.redo(read);
        if (!plan)
            return std::nullopt;
        Stepped result{view.editorText(), plan->replacements};
        for (const WriterHistory::Replacement &replacement : plan->replacements)
            result.text.replace(replacement.at, replacement.length, replacement.content.text);
        return result;
    };
    const auto caretAfter = [](std::optional<qint64> caret, qint64 from, qint64 to, qint64 grown) -> std::optional<qint64> {
        if (!caret || *caret < from)
            return caret;
        if (*caret > to)
            return *caret + grown;
        return std::nullopt;
    };
    const QString letters = QStringLiteral("ao ");
    bool sharedOnce = false;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        // The pane typed in last, while the other has yet to show it, and
        // where the other's caret is to be once it has.
        MarkdownEditor *typedIn = nullptr;
        std::optional<qint64> otherExpected;
        for (int step = 0; step < 150; ++step) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", step " << step);
            MarkdownEditor *pane = pick(0, 1) == 0 ? main : split;
            MarkdownEditor *other = pane == main ? split : main;
            CitationTextView &view = text(pane);
            if (typedIn && typedIn != pane) {
                // Turned to, the pane shows what the other typed first.
                view.setFocus();
                ASSERT_FALSE(views.isBehind(*pane));
                ASSERT_EQ(view.editorText(), text(typedIn).editorText());
                if (otherExpected) {
                    ASSERT_EQ(caret(pane), *otherExpected);
                }
                typedIn = nullptr;
            }
            view.setFocus();
            const QString before = view.editorText();
            if (!typedIn)
                otherExpected = caret(other);
            int kind = pick(0, 10);
            if (kind >= 8) {
                const bool undo = kind < 10;
                views.catchUp();
                ASSERT_EQ(text(other).editorText(), before);
                if (typedIn && otherExpected) {
                    ASSERT_EQ(caret(other), *otherExpected);
                }
                typedIn = nullptr;
                otherExpected = caret(other);
                const std::optional<Stepped> mine = stepped(view, undo);
                const std::optional<Stepped> theirs = stepped(text(other), undo);
                ASSERT_EQ(mine.has_value(), theirs.has_value());
                if (mine) {
                    ASSERT_EQ(mine->text, theirs->text);
                    for (const WriterHistory::Replacement &replacement : theirs->replacements)
                        otherExpected = caretAfter(otherExpected, replacement.at, replacement.at + replacement.length,
                                                   replacement.content.length() - replacement.length);
                }
                pressStep(pane, undo);
                ASSERT_EQ(model->documentText(one.id), mine ? mine->text : before);
            } else {
                const int length = int(before.size()) - 1; // before the closing line break
                if (length > 60 && kind < 3)
                    kind = 3;
                if (length < 16 && kind >= 3)
                    kind = 0;
                const int at = pick(0, length);
                TextRange selection(at, 0);
                QList<QKeyCombination> keys;
                int back = 0;
                int forward = 0;
                if (kind < 3 || kind >= 6) {
                    if (kind >= 6)
                        selection = TextRange(at, std::min(pick(1, 3), length - at));
                    for (int n = pick(1, 4); n > 0; --n) {
                        const QChar letter = letters.at(pick(0, int(letters.size()) - 1));
                        keys.append(letter == u' ' ? QKeyCombination(Qt::Key_Space) : QKeyCombination(Qt::Key(Qt::Key_A + (letter.unicode() - 'a'))));
                    }
                } else if (kind < 5) {
                    back = std::min(pick(1, 3), at);
                    keys.fill(QKeyCombination(Qt::Key_Backspace), back);
                } else {
                    forward = std::min(pick(1, 3), length - at);
                    keys.fill(QKeyCombination(Qt::Key_Delete), forward);
                }
                view.setSelectedRange(selection);
                for (const QKeyCombination key : std::as_const(keys)) {
                    QTest::keyClick(&view, key.key(), key.keyboardModifiers());
                    if (pick(0, 2) == 0)
                        views.catchUp();
                }
                otherExpected = caretAfter(otherExpected, selection.location - back, selection.end() + forward,
                                           view.editorText().size() - before.size());
                typedIn = pane;
                // Now and then the other pane is yet to show the run when the
                // next one starts.
                if (pick(0, 1) == 0)
                    continue;
                views.catchUp();
                typedIn = nullptr;
            }
            ASSERT_EQ(text(main).editorText(), text(split).editorText());
            ASSERT_EQ(model->documentText(one.id), text(main).editorText());
            if (otherExpected) {
                ASSERT_EQ(caret(other), *otherExpected);
            }
            // The panes came to show the same text: what they change from
            // here on is all they can differ in.
            sharedOnce = sharedOnce || !main->coordinator().changedSinceShared.within(text(main).editorText().size());
        }
        views.catchUp();
    }
    EXPECT_TRUE(sharedOnce);
}

// Two Undos in one pane, quicker than the other pane shows edits: the other
// takes both steps back too, though they lie apart, and Redo there puts
// back the last undone first.
TEST_F(DocumentViewsTest, UndosThePaneYetToShowThemTakesBackThereToo)
{
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);
    typeAt(main, 19, QStringLiteral(" Alpha"));
    typeAt(main, 0, QStringLiteral("So. "));
    text(split).setFocus();
    QTest::keyClick(&text(split), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&text(split), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("First chapter text.\n"));

    text(main).setFocus();
    DocumentViews::of(*model).catchUp();
    QTest::keyClick(&text(main), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("First chapter text.\n"));
    QTest::keyClick(&text(main), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("First chapter text. Alpha\n"));
    DocumentViews::of(*model).catchUp();
    EXPECT_EQ(text(split).editorText(), QStringLiteral("First chapter text. Alpha\n"));
}

TEST_F(DocumentViewsTest, TheThirdPaneAndTheSectionsOfAStackFollowToo)
{
    ProjectContentView &content = makeView();
    // The folder is written in as a stack; the split and third panes show
    // its document two beside it.
    model->selectItem(part.id);
    ASSERT_TRUE(content.panes().showsStack());
    model->setSplitDocID(two.id);
    model->setThirdDocID(two.id);
    MarkdownEditor *section = content.panes().stack()->editorFor(two.id);
    ASSERT_TRUE(section && content.panes().splitPane() && content.panes().thirdPane());
    MarkdownEditor *split = content.panes().splitPane()->editor();
    MarkdownEditor *third = content.panes().thirdPane()->editor();
    EXPECT_EQ(DocumentViews::of(*model).editorsOf(two.id).size(), 3);

    const struct {
        const char *pane;
        MarkdownEditor *editor;
        QString typed;
    } turns[] = {{"section", section, QStringLiteral("S")},
                 {"split", split, QStringLiteral("P")},
                 {"third", third, QStringLiteral("T")}};
    QString expected = QStringLiteral("Second chapter text.\n");
    for (const auto &turn : turns) {
        SCOPED_TRACE(turn.pane);
        typeAt(turn.editor, 0, turn.typed);
        expected.prepend(turn.typed);
        for (MarkdownEditor *editor : {section, split, third})
            EXPECT_EQ(text(editor).editorText(), expected);
        EXPECT_EQ(model->documentText(two.id), expected);
    }
}

TEST_F(DocumentViewsTest, ADocumentWithSuggestionsFollowsTypingAsEditsWithItsMarks)
{
    // Suggested changes live in the editors as marks, not as markup: the
    // other pane still takes each key as an edit (no pass over the whole
    // text) and keeps the marks where they are.
    writeFile(QStringLiteral("Draft/one.md"), "Before {++added++} and {--gone--} after.\n");
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);
    ASSERT_EQ(text(split).editorText(), text(main).editorText());
    const int passes = split->coordinator().fullPassCount();

    const qint64 end = text(main).editorText().indexOf(u"after") + 5;
    typeAt(main, end, QStringLiteral(" More"));
    typeAt(main, 0, QStringLiteral("So. "));
    const QString expected = QStringLiteral("So. Before {++added++} and {--gone--} after More.\n");
    EXPECT_EQ(model->documentText(one.id), expected);
    EXPECT_EQ(split->publishedText(), expected);
    EXPECT_EQ(text(split).editorText(), text(main).editorText());
    EXPECT_EQ(split->coordinator().fullPassCount(), passes);

    // Each burst shown is one edit: undo in the split pane takes back the
    // last one, in both panes.
    text(split).undo();
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("Before {++added++} and {--gone--} after More.\n"));
    EXPECT_EQ(main->publishedText(), model->documentText(one.id));
}

TEST_F(DocumentViewsTest, AChangeMadeElsewhereComesInAsAnEditKeepingCaretSelectionAndUndo)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    MarkdownEditor *main = content.panes().editor();
    typeAt(main, 19, QStringLiteral(" More"));
    // The writer selected "chapter".
    text(main).setSelectedRange(TextRange(6, 7));

    // A command changes the document: a remark before the selection and a
    // word after it.
    model->setDocumentText(QStringLiteral("{>>note<<}First chapter text. More words\n"), one.id);
    EXPECT_EQ(text(main).editorText(), QStringLiteral("{>>note<<}First chapter text. More words\n"));
    EXPECT_EQ(text(main).selectedRange(), TextRange(16, 7));
    EXPECT_EQ(text(main).textCursor().selectedText(), QStringLiteral("chapter"));

    // Typing goes on where the writer was, and the undo history still
    // holds what was typed before the change.
    typeAt(main, 10 + 19 + 5, QStringLiteral("!"));
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("{>>note<<}First chapter text. More! words\n"));
    text(main).undo(); // the "!"
    text(main).undo(); // the change made elsewhere
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("First chapter text. More\n"));
    text(main).undo(); // what was typed before
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("First chapter text.\n"));
}

// A collaborator types at the very place the writer types, key by key, as
// the live session hands their edits over: the writer's caret stays before
// each of their keys (the writer's next key follows the writer's own last
// letter), no selection ever takes their words in, and the writer's keys
// replace nothing of theirs. The same in a split pane of the document.
TEST_F(DocumentViewsTest, ACollaboratorsWordsAtTheWritersCaretAreNeverSelectedNorReplaced)
{
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);
    const qint64 end = QStringLiteral("First chapter text.").size();
    typeAt(main, end, QStringLiteral(" A"));
    // The split pane's selection ends where both writers type.
    text(split).setSelectedRange(TextRange(6, end + 2 - 6));
    const auto remoteKey = [&](qint64 at, const QString &key) {
        const QString before = model->documentText(one.id);
        const QString after = QString(before).insert(at, key);
        model->setApplyingRemoteEdit(true);
        const bool taken = model->services().applyRemoteTextEdits(one.id, before, after, {{at, 0, key.size()}});
        model->setApplyingRemoteEdit(false);
        EXPECT_TRUE(taken);
    };
    // Letters neither the text nor the writer has: whose a key is shows.
    const QString theirs = QStringLiteral("QWZJKV");
    const QString mine = QStringLiteral("xyz");
    const auto holdsTheirs = [&](const QString &text) {
        return std::any_of(theirs.cbegin(), theirs.cend(), [&](QChar c) { return text.contains(c); });
    };
    qint64 theirAt = end + 2;
    for (qsizetype i = 0; i < theirs.size(); ++i) {
        remoteKey(theirAt, theirs.mid(i, 1));
        // Their key went in after the writer's caret: nothing is selected.
        EXPECT_FALSE(text(main).textCursor().hasSelection()) << i;
        EXPECT_EQ(caret(main), end + 2 + std::min(i, qsizetype(mine.size())));
        EXPECT_FALSE(holdsTheirs(text(split).textCursor().selectedText())) << i;
        if (i < mine.size()) {
            QTest::keyClicks(&text(main), mine.mid(i, 1));
            ++theirAt;
        }
        ++theirAt;
    }
    const QString expected = QStringLiteral("First chapter text. AxyzQWZJKV\n");
    EXPECT_EQ(model->documentText(one.id).toStdString(), expected.toStdString());
    EXPECT_TRUE(waitUntil([this] { return !DocumentViews::of(*model).isBehind(); }));
    EXPECT_EQ(text(main).editorText().toStdString(), expected.toStdString());
    EXPECT_EQ(text(split).editorText().toStdString(), expected.toStdString());
    EXPECT_FALSE(holdsTheirs(text(split).textCursor().selectedText()));
    // Undo in the writer's pane takes back the writer's keys alone (one
    // burst, the collaborator's keys beside it or not).
    QTest::keyClick(&text(main), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model->documentText(one.id).toStdString(), QStringLiteral("First chapter text.QWZJKV\n").toStdString());
}

// Another hand took out the words a comment was on and left its markup
// with nothing to point at. The writer's edit in the split pane beside it
// reaches the main pane as just that edit: the main pane mends nothing of
// its own. Not after an Undo there, which mends nothing (the text is the
// one before the keys, and Redo still puts them back); nor after a deletion
// far along the paragraph, which the split pane mended itself. Either way
// the main pane's selection holds only what it held.
TEST_F(DocumentViewsTest, APaneShowingTheOtherPanesEditMendsNothingOfItsOwnAndKeepsItsSelection)
{
    // One paragraph long enough that the deletion and the mending are two
    // places of the edit shown.
    const QString start = QStringLiteral("Ann {====}{>>Why?<<} water stings") + QStringLiteral(" and on").repeated(32)
                          + QStringLiteral(". More.\n");
    const QString selected = QStringLiteral("Ann {====}{>>Why?<<} water");
    const qint64 more = start.indexOf(u"More") + 4;
    const auto [main, split] = splitOnOne();
    ASSERT_NE(split, nullptr);
    const struct {
        const char *way;
        std::function<void()> edit;
        QString text;
        QString selected;
        // What Redo in the split pane then puts back, if anything.
        QString redone;
    } cases[] = {
        {"Undo of the writer's keys",
         [&] {
             typeAt(split, more, QStringLiteral("xy"));
             text(main).setSelectedRange(TextRange(0, selected.size()));
             text(split).undo();
         },
         start, selected, QString(start).insert(more, QStringLiteral("xy"))},
        {"a deletion the split pane mends",
         [&] {
             text(main).setSelectedRange(TextRange(0, selected.size()));
             text(split).setFocus();
             text(split).setSelectedRange(TextRange(more, 0));
             QTest::keyClick(&text(split), Qt::Key_Backspace);
         },
         QString(start).remove(more - 1, 1).remove(4, 16), QStringLiteral("Ann  water"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        model->setDocumentText(start, one.id);
        ASSERT_EQ(text(main).editorText(), start);
        c.edit();
        DocumentViews::of(*model).catchUp();
        EXPECT_EQ(text(main).textCursor().selectedText().toStdString(), c.selected.toStdString());
        EXPECT_EQ(text(main).editorText().toStdString(), c.text.toStdString());
        EXPECT_EQ(model->documentText(one.id).toStdString(), c.text.toStdString());
        if (!c.redone.isEmpty()) {
            text(split).redo();
            DocumentViews::of(*model).catchUp();
            EXPECT_EQ(model->documentText(one.id).toStdString(), c.redone.toStdString());
        }
    }
}

// A collaborator types over a stretch that holds the writer's caret: the
// room may tell of it as their text put in and the stretch taken out after
// it, as two edits. The caret goes where the stretch began, before their
// text, as one replacement puts it, so the writer's keys never split the
// collaborator's run of keys, whichever way the change comes.
TEST_F(DocumentViewsTest, ACaretInsideTextACollaboratorTypesOverGoesBeforeTheirText)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    CitationTextView &view = text(content.panes().editor());
    const QString start = model->documentText(one.id); // "First chapter text.\n"
    const QString replaced = QStringLiteral("First Q text.\n");
    const struct {
        const char *way;
        QList<ChangedRange> changes; // empty: as a whole text
    } cases[] = {{"their text put in, then the stretch taken out", {{6, 0, 1}, {7, 7, 0}}},
                 {"the stretch taken out, then their text put in", {{6, 7, 0}, {6, 0, 1}}},
                 {"as one replacement", {{6, 7, 1}}},
                 {"as a whole text", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        model->setDocumentText(start, one.id);
        view.setFocus();
        view.setSelectedRange(TextRange(9, 0)); // "cha|pter"
        model->setApplyingRemoteEdit(true);
        if (c.changes.isEmpty())
            model->setDocumentText(replaced, one.id);
        else
            EXPECT_TRUE(model->services().applyRemoteTextEdits(one.id, start, replaced, c.changes));
        // Their next key follows their own.
        const QString more = QStringLiteral("First QW text.\n");
        EXPECT_TRUE(model->services().applyRemoteTextEdits(one.id, replaced, more, {{7, 0, 1}}));
        model->setApplyingRemoteEdit(false);
        EXPECT_EQ(caret(content.panes().editor()), 6);
        QTest::keyClicks(&view, QStringLiteral("xyz"));
        EXPECT_EQ(model->documentText(one.id).toStdString(), "First xyzQW text.\n");
    }
}

// A collaborator starts typing right where the writer's selection begins:
// the selection does not take their key in, and the keys the writer types
// over it go before their key, as a caret's keys would, so the keys the
// collaborator types on after their own (the room puts them there) never
// land inside the writer's words, nor the writer's inside theirs. Undo
// takes back the writer's replacement alone, in one step. The same for
// either direction of the selection and for a collaborator's change that
// comes as a whole text.
TEST_F(DocumentViewsTest, KeysTypedOverASelectionGoBeforeAnotherHandsTextAtItsStart)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    CitationTextView &view = text(content.panes().editor());
    const QString start = model->documentText(one.id);
    const auto asEdits = [&](const QString &before, const QString &after, qint64 at, qint64 length) {
        return model->services().applyRemoteTextEdits(one.id, before, after, {{at, 0, length}});
    };
    const auto asWholeText = [&](const QString &before, const QString &after, qint64, qint64) {
        model->setDocumentText(after, one.id);
        return model->documentText(one.id) == after && before != after;
    };
    const struct {
        const char *way;
        std::function<bool(const QString &, const QString &, qint64, qint64)> take;
        bool backwards;
    } cases[] = {{"their keys as edits", asEdits, false},
                 {"their keys as edits, the selection made backwards", asEdits, true},
                 {"their change as a whole text", asWholeText, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        model->setDocumentText(start, one.id);
        view.setFocus();
        // "chapter" selected.
        QTextCursor cursor = view.textCursor();
        cursor.setPosition(c.backwards ? 13 : 6);
        cursor.setPosition(c.backwards ? 6 : 13, QTextCursor::KeepAnchor);
        view.setTextCursor(cursor);
        const QString before = model->documentText(one.id);
        const QString theirs = QString(before).insert(6, QStringLiteral("QW"));
        model->setApplyingRemoteEdit(true);
        ASSERT_TRUE(c.take(before, theirs, 6, 2));
        model->setApplyingRemoteEdit(false);
        ASSERT_EQ(view.textCursor().selectedText(), QStringLiteral("chapter"));
        QTest::keyClicks(&view, QStringLiteral("xyz"));
        EXPECT_EQ(model->documentText(one.id).toStdString(), "First xyzQW text.\n");
        EXPECT_EQ(caret(content.panes().editor()), 9);
        // Typing on follows the writer's own last key.
        QTest::keyClicks(&view, QStringLiteral("v"));
        EXPECT_EQ(model->documentText(one.id).toStdString(), "First xyzvQW text.\n");
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(model->documentText(one.id).toStdString(), "First QWchapter text.\n");
        EXPECT_EQ(view.textCursor().selectedText(), QStringLiteral("chapter"));
    }
    // A selection the writer makes after their key came is the writer's
    // own: typing over it replaces it where it is.
    model->setDocumentText(start, one.id);
    view.setSelectedRange(TextRange(6, 7));
    model->setApplyingRemoteEdit(true);
    ASSERT_TRUE(asEdits(start, QString(start).insert(6, QStringLiteral("QW")), 6, 2));
    model->setApplyingRemoteEdit(false);
    view.setSelectedRange(TextRange(0, 0));
    view.setSelectedRange(TextRange(8, 7));
    QTest::keyClicks(&view, QStringLiteral("xyz"));
    EXPECT_EQ(model->documentText(one.id).toStdString(), "First QWxyz text.\n");
}

// The keys a collaborator types at the writer's selection come in one by
// one, by more than one way (as edits, as a whole text the room reports,
// with the writer's own typing in the other pane between them), and the
// first may land inside the selection, cutting it: the keys the writer
// types over the selection go before all of the collaborator's run of keys
// that ends at it, never into it, so the collaborator's next keys still
// follow their own.
TEST_F(DocumentViewsTest, KeysTypedOverASelectionGoBeforeTheWholeRunOfAnotherHandsKeysAtIt)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    content.toggleSplitEditor();
    ASSERT_TRUE(content.panes().splitPane());
    CitationTextView &view = text(content.panes().editor());
    MarkdownEditor *split = content.panes().splitPane()->editor();
    const QString start = model->documentText(one.id);
    enum class Way { edit, wholeText, writerElsewhere };
    struct Step {
        Way way;
        qint64 at;
        QString key;
    };
    const struct {
        const char *name;
        QList<Step> steps;
        const char *typed;
    } cases[] = {
        {"the first key inside the selection, the next at its start",
         {{Way::edit, 8, QStringLiteral("Q")}, {Way::edit, 9, QStringLiteral("W")}},
         "First chxyzvQW text.\n"},
        {"the first as an edit, the next as a whole text",
         {{Way::edit, 6, QStringLiteral("Q")}, {Way::wholeText, 7, QStringLiteral("W")}},
         "First xyzvQW text.\n"},
        {"the first as a whole text, the next as an edit",
         {{Way::wholeText, 6, QStringLiteral("Q")}, {Way::edit, 7, QStringLiteral("W")}},
         "First xyzvQW text.\n"},
        {"the writer's typing in the other pane between them",
         {{Way::edit, 6, QStringLiteral("Q")}, {Way::writerElsewhere, 20, QStringLiteral("!")},
          {Way::edit, 7, QStringLiteral("W")}},
         "First xyzvQW text.!\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        model->setDocumentText(start, one.id);
        ASSERT_TRUE(waitUntil([&] { return !DocumentViews::of(*model).isBehind(); }));
        view.setFocus();
        view.setSelectedRange(TextRange(6, 7)); // "chapter"
        for (const Step &step : c.steps) {
            const QString before = model->documentText(one.id);
            const QString after = QString(before).insert(step.at, step.key);
            if (step.way == Way::writerElsewhere) {
                typeAt(split, step.at, step.key);
                view.setFocus();
                continue;
            }
            model->setApplyingRemoteEdit(true);
            if (step.way == Way::edit)
                EXPECT_TRUE(model->services().applyRemoteTextEdits(one.id, before, after, {{step.at, 0, step.key.size()}}));
            else
                model->setDocumentText(after, one.id);
            model->setApplyingRemoteEdit(false);
            ASSERT_EQ(model->documentText(one.id), after);
        }
        QTest::keyClicks(&view, QStringLiteral("xyz"));
        QTest::keyClicks(&view, QStringLiteral("v"));
        EXPECT_EQ(model->documentText(one.id).toStdString(), c.typed);
    }
}

// A collaborator's keys, one at a time, as the room tells of them: as edits
// when an editor shows the document, else as the text the document takes.
void remoteEdit(ProjectModel &model, const QUuid &id, const QString &after, const QList<ChangedRange> &changes)
{
    const QString before = model.documentText(id);
    model.setApplyingRemoteEdit(true);
    if (!model.services().applyRemoteTextEdits(id, before, after, changes))
        model.setDocumentText(after, id);
    model.setApplyingRemoteEdit(false);
    ASSERT_EQ(model.documentText(id), after);
}

void remoteKeys(ProjectModel &model, const QUuid &id, qint64 at, const QString &keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString after = model.documentText(id).insert(at + i, keys.at(i));
        remoteEdit(model, id, after, {{at + i, 0, 1}});
    }
}

// A writer who puts the caret right where a collaborator is typing on (a
// click, Ctrl+End, the arrows, coming back to the document, as a writer
// restarted in the middle of a shared session does) holds no key of their
// own before it: the collaborator's next keys go in before that caret, and
// the writer's first key follows their run, never cutting their word in
// two. A caret right after the writer's own last key stays before text
// inserted at it (ACollaboratorsWordsAtTheWritersCaretAreNeverSelected...).
TEST_F(DocumentViewsTest, ACaretPutWhereACollaboratorTypesFollowsTheirWholeRun)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    MarkdownEditor *main = content.panes().editor();
    CitationTextView &view = text(main);
    const QString start = model->documentText(one.id);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    const qint64 end = caret(main);
    const auto ctrlEnd = [&] { QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier); };
    const auto backAgain = [&] {
        ctrlEnd();
        model->selectItem(two.id);
        QCoreApplication::processEvents();
        model->selectItem(one.id);
        QCoreApplication::processEvents();
        view.setFocus();
    };
    enum class When { afterComingBack, whileAway };
    const struct {
        const char *way;
        std::function<void()> place;
        When when = When::afterComingBack;
    } cases[] = {
        {"a click after the end of the line",
         [&] {
             QTextCursor at = view.textCursor();
             at.setPosition(int(end + 4));
             const QRect rect = view.cursorRect(at);
             QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(rect.right() + 60, rect.center().y()));
         }},
        {"Ctrl+End", ctrlEnd},
        {"the arrows",
         [&] {
             ctrlEnd();
             QTest::keyClick(&view, Qt::Key_Left);
             QTest::keyClick(&view, Qt::Key_Right);
         }},
        {"the document shown again", backAgain},
        {"the document away while they type",
         [&] {
             ctrlEnd();
             model->selectItem(two.id);
             QCoreApplication::processEvents();
         },
         When::whileAway},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        model->selectItem(one.id);
        QCoreApplication::processEvents();
        model->setDocumentText(start, one.id);
        view.setFocus();
        // The writer typed elsewhere before: that burst is over.
        view.setSelectedRange(TextRange(0, 0));
        QTest::keyClicks(&view, QStringLiteral("A "));
        remoteKeys(*model, one.id, end + 2, QStringLiteral("Wo"));
        c.place();
        remoteKeys(*model, one.id, end + 4, QStringLiteral("rd"));
        if (c.when == When::whileAway) {
            model->selectItem(one.id);
            QCoreApplication::processEvents();
            view.setFocus();
        }
        EXPECT_EQ(caret(main), end + 6);
        QTest::keyClicks(&view, QStringLiteral("xyz"));
        const QString expected = QString(start).insert(end, QStringLiteral("Wordxyz")).insert(0, QStringLiteral("A "));
        EXPECT_EQ(model->documentText(one.id).toStdString(), expected.toStdString());
    }
    // Where they start a run of keys at the caret, it stays before their
    // keys: the writer's go before their whole run, whose next keys go on
    // after their own, however their keys and the writer's cross.
    model->setDocumentText(start, one.id);
    view.setFocus();
    ctrlEnd();
    remoteKeys(*model, one.id, end, QStringLiteral("Wo"));
    EXPECT_EQ(caret(main), end);
    QTest::keyClicks(&view, QStringLiteral("xyz"));
    remoteKeys(*model, one.id, end + 5, QStringLiteral("rd"));
    EXPECT_EQ(model->documentText(one.id).toStdString(), QString(start).insert(end, QStringLiteral("xyzWord")).toStdString());
}

// A caret right before a collaborator's run, whose keys go on after it:
// they take the run out (their Undo) and put it back (their Redo), told
// change by change, and the caret is before it again, shown or left in a
// document no pane shows. Their last key gone, nothing went on from it.
TEST_F(DocumentViewsTest, ACaretBeforeACollaboratorsRunTakenOutAndPutBackStaysBeforeIt)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    QCoreApplication::processEvents();
    MarkdownEditor *main = content.panes().editor();
    const QString start = model->documentText(one.id); // "First chapter text.\n"
    const QString with = QString(start).insert(19, QStringLiteral("XYZ"));
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "left");
        model->selectItem(one.id);
        QCoreApplication::processEvents();
        remoteKeys(*model, one.id, 19, QStringLiteral("XYZ"));
        text(main).setSelectedRange(TextRange(19, 0));
        if (!shown) {
            model->selectItem(two.id);
            QCoreApplication::processEvents();
        }
        remoteEdit(*model, one.id, start, {{19, 3, 0}});
        remoteEdit(*model, one.id, with, {{19, 0, 3}});
        if (shown) {
            EXPECT_EQ(caret(main), 19);
        }
        model->selectItem(one.id);
        QCoreApplication::processEvents();
        EXPECT_EQ(caret(main), 19);
        remoteEdit(*model, one.id, start, {{19, 3, 0}});
    }
}

// The split pane takes out a commented word: its comment goes with it, and
// so does an emptied highlight further along the paragraph, in the same
// step. The main pane, yet to show that, has its caret right before the
// first comment: it comes back there, not carried past the words between
// the two, and Undo in the split pane puts both back.
TEST_F(DocumentViewsTest, ACaretBeforeACommentTheOtherPaneTookOutStaysThereWhenAnEmptiedOneFarOnGoesToo)
{
    const QString remark = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString whole = QStringLiteral("The K{==ferry==}") + remark + QStringLiteral(" left Orla on the quay{====}")
                          + remark + QStringLiteral(" at last.\n");
    const Panes panes = splitOnText(whole);
    ASSERT_NE(panes.split, nullptr);
    const qint64 before = whole.indexOf(u"{==ferry");
    text(panes.main).setSelectedRange(TextRange(before, 0));
    CitationTextView &split = text(panes.split);
    split.setFocus();
    split.setSelectedRange(TextRange::fromBounds(whole.indexOf(u'K'), whole.indexOf(u"==}")));
    QTest::keyClick(&split, Qt::Key_Backspace);
    const QString taken = QStringLiteral("The  left Orla on the quay at last.\n");
    ASSERT_EQ(split.editorText().toStdString(), taken.toStdString());
    ASSERT_TRUE(DocumentViews::of(*model).isBehind(*panes.main));

    DocumentViews::of(*model).catchUp();
    EXPECT_EQ(text(panes.main).editorText().toStdString(), taken.toStdString());
    EXPECT_EQ(caret(panes.main), whole.indexOf(u'K'));
    pressStep(panes.split);
    EXPECT_EQ(model->documentText(one.id).toStdString(), whole.toStdString());
    EXPECT_EQ(text(panes.main).editorText().toStdString(), whole.toStdString());
}

// A collaborator selects a stretch and types over it; the room tells of the
// first key as a replacement and of the next ones as keys of their own. A
// caret at the stretch's end, put there or right after the writer's own key
// they typed over, goes after their whole new text, and so does the place
// where Redo puts back what the writer had typed there: the writer's keys
// never land between two of theirs.
TEST_F(DocumentViewsTest, ACaretOrARedoAtTheEndOfAStretchTypedOverFollowsTheWholeNewText)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    MarkdownEditor *main = content.panes().editor();
    CitationTextView &view = text(main);
    const QString start = model->documentText(one.id); // "First chapter text.\n"
    // Over "chapter" [6, 13) and what else the writer wrote after it.
    const auto typeOver = [&](qint64 length) {
        const QString now = model->documentText(one.id);
        remoteEdit(*model, one.id, QString(now).replace(6, length, QStringLiteral("Q")), {{6, length, 1}});
        remoteKeys(*model, one.id, 7, QStringLiteral("WE"));
    };
    enum class Then { type, redo };
    const struct {
        const char *what;
        std::function<void()> before;
        qint64 typedOver;
        Then then;
        const char *expected;
    } cases[] = {
        {"a caret put at its end", [&] { view.setSelectedRange(TextRange(13, 0)); }, 7, Then::type,
         "First QWExyz text.\n"},
        {"a caret right after the writer's own key they typed over",
         [&] {
             view.setSelectedRange(TextRange(13, 0));
             QTest::keyClicks(&view, QStringLiteral("s"));
         },
         8, Then::type, "First QWExyz text.\n"},
        {"a step Redo puts back there",
         [&] {
             view.setSelectedRange(TextRange(13, 0));
             QTest::keyClicks(&view, QStringLiteral(" big"));
             QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
             ASSERT_EQ(model->documentText(one.id), start);
         },
         7, Then::redo, "First QWE big text.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        model->setDocumentText(start, one.id);
        view.setFocus();
        c.before();
        typeOver(c.typedOver);
        if (c.then == Then::type) {
            EXPECT_EQ(caret(main), 9);
            QTest::keyClicks(&view, QStringLiteral("xyz"));
        } else {
            QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
        EXPECT_EQ(model->documentText(one.id).toStdString(), c.expected);
    }
}

// The window with its real document store: another program (velto-mcp's
// add_comment) writes the file under the document lock while the writer
// types, and the store finds the change.
class OutsideWritesTest : public DocumentViewsTest {
protected:
    void SetUp() override
    {
        DocumentViewsTest::SetUp();
        BinderTextDocument::Environment environment;
        environment.runtime = &runtime;
        store = std::make_unique<DocumentStore>(environment);
        store->setProjectFolder(projectFolder);
        writeFile(QStringLiteral("velto.json"), "{}");
        StoreDocuments::install(*model, *store);
    }

    void TearDown() override
    {
        DocumentViewsTest::TearDown();
        store.reset();
    }

    QString path() const { return projectFolder + QStringLiteral("/Draft/one.md"); }

    // What add_comment does: under the document's write lock it reads the
    // file, wraps the quoted passage with a remark and writes it back.
    void addCommentOnDisk(const QString &quote, const QString &remark, bool sameModificationDate = false)
    {
        const std::optional<QDateTime> before = store->document(one.id)->fileModificationDate();
        const Result<DocumentWriteLock> lock = DocumentWriteLock::acquire(path());
        ASSERT_TRUE(lock);
        const QString onDisk = QString::fromUtf8(readFile(QStringLiteral("Draft/one.md")));
        const qsizetype at = onDisk.indexOf(quote);
        ASSERT_GE(at, 0);
        const std::optional<QString> updated = WorkspaceServices::insertComment(
            onDisk, TextRange(at, quote.size()), QStringLiteral("Assistant"), clock.now(), remark);
        ASSERT_TRUE(updated);
        ASSERT_TRUE(AtomicFile::write(path(), updated->toUtf8()));
        // Within the file system's date resolution only the contents tell.
        if (sameModificationDate && before) {
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(*before, QFileDevice::FileModificationTime));
        }
    }

    void noticeOutsideChange()
    {
        store->document(one.id)->noticeFileChanged();
        runtime.runDue();
    }

    ManualStorageRuntime runtime;
    std::unique_ptr<DocumentStore> store;
};

TEST_F(OutsideWritesTest, ARemarkAddedWhileTheWriterTypesReachesTheTextAndTypingGoesOnInPlace)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    MarkdownEditor *main = content.panes().editor();
    typeAt(main, 19, QStringLiteral(" The lamp"));

    // The remark is added to what was last saved (not yet the typing), in
    // the same paragraph.
    addCommentOnDisk(QStringLiteral("chapter"), QStringLiteral("Which one?"));
    noticeOutsideChange();
    const QString shown = text(main).editorText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("First {==chapter==}{>>"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("<<} text. The lamp\n"))) << shown.toStdString();
    // The caret is still after what was typed.
    EXPECT_EQ(caret(main), shown.size() - 1);
    QTest::keyClicks(&text(main), QStringLiteral(" was cold."));
    EXPECT_TRUE(text(main).editorText().endsWith(QStringLiteral("text. The lamp was cold.\n")));

    // Saved: the remark and every typed character are in the file.
    runtime.advance(5000);
    const QString saved = QString::fromUtf8(readFile(QStringLiteral("Draft/one.md")));
    EXPECT_EQ(saved, text(main).editorText());
    EXPECT_TRUE(saved.contains(QStringLiteral("Which one?")));
    EXPECT_TRUE(saved.endsWith(QStringLiteral("text. The lamp was cold.\n")));
    EXPECT_FALSE(QDir(projectFolder + QStringLiteral("/.velto-conflicts")).exists());
}

// The writer's Undo takes back the writer's typing, before another hand's
// change and after it, and never that change: a comment another program
// wrote into the file, one the in-app endpoint added and a collaborator's
// words all stay, and Undo is never silently dead after them.
TEST_F(OutsideWritesTest, UndoTakesBackTheWritersTypingNeverAnotherHandsChange)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    MarkdownEditor *main = content.panes().editor();
    CitationTextView &view = text(main);
    typeAt(main, 0, QStringLiteral("Lamp. "));

    struct Outside {
        const char *who;
        std::function<void()> apply;
        QString leaves;
    };
    const QList<Outside> outsides{
        {"velto-mcp writing the file",
         [&] {
             addCommentOnDisk(QStringLiteral("chapter"), QStringLiteral("Which one?"));
             noticeOutsideChange();
         },
         QStringLiteral("Which one?<<}")},
        {"the in-app endpoint",
         [&] {
             const QString current = model->documentText(one.id);
             QString commented = current;
             commented.replace(QStringLiteral("First"), QStringLiteral("{==First==}{>>Endpoint<<}"));
             EXPECT_EQ(LocalMCPProjects::applyLiveEdit(*model, one.id, current, commented), std::nullopt);
         },
         QStringLiteral("{==First==}{>>Endpoint<<}")},
        {"a collaborator",
         [&] {
             model->setApplyingRemoteEdit(true);
             model->setDocumentText(QStringLiteral("Hello. ") + model->documentText(one.id), one.id);
             model->setApplyingRemoteEdit(false);
         },
         QStringLiteral("Hello. ")},
    };
    for (const Outside &outside : outsides) {
        SCOPED_TRACE(outside.who);
        // The writer types at the end of the paragraph; then the other
        // hand's change comes.
        typeAt(main, model->documentText(one.id).size() - 1, QStringLiteral(" and more"));
        outside.apply();
        const QString withBoth = model->documentText(one.id);
        ASSERT_TRUE(withBoth.contains(outside.leaves)) << withBoth.toStdString();
        ASSERT_TRUE(withBoth.endsWith(QStringLiteral(" and more\n"))) << withBoth.toStdString();
        ASSERT_EQ(view.editorText(), withBoth);
        EXPECT_TRUE(view.canUndo());
        // Ctrl+Z takes back the writer's words, the other's stay; Redo
        // brings them back.
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
        QString without = withBoth;
        without.chop(QStringLiteral(" and more\n").size());
        without += u'\n';
        EXPECT_EQ(model->documentText(one.id).toStdString(), without.toStdString());
        EXPECT_EQ(view.editorText().toStdString(), without.toStdString());
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(model->documentText(one.id).toStdString(), withBoth.toStdString());
    }
    // Undo as often as it goes: every word the writer typed goes, every
    // other hand's change stays.
    for (int press = 0; press < 20; ++press)
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    const QString left = model->documentText(one.id);
    EXPECT_FALSE(left.contains(QStringLiteral("Lamp. "))) << left.toStdString();
    EXPECT_FALSE(left.contains(QStringLiteral("and more"))) << left.toStdString();
    for (const Outside &outside : outsides)
        EXPECT_TRUE(left.contains(outside.leaves)) << outside.who << ": " << left.toStdString();
    EXPECT_FALSE(view.canUndo());
    EXPECT_EQ(view.editorText(), left);
}

// The writer types inside a passage while another program suggests
// replacing it: what the writer typed stays as typed, its blank included,
// outside the suggestion, so accepting and rejecting both read well.
TEST_F(OutsideWritesTest, TypingInsideAPassageAnotherHandReplacesStaysWholeAndOutsideIt)
{
    const QByteArray arrival =
        "# Arrival\n\nThe ferry left Orla on the quay with two suitcases and a box of seed packets she had not meant "
        "to bring. The island was smaller than the map had promised, a grey back of rock with a single road running "
        "along its spine.\n\nNobody met her.\n";
    writeFile(QStringLiteral("Draft/one.md"), arrival);
    writeFile(QStringLiteral("Draft/two.md"), arrival);
    ProjectContentView &content = makeView();
    MarkdownEditor *main = content.panes().editor();
    const struct {
        const BinderItem &item;
        const char *file;
        bool savedFirst;
    } cases[] = {{one, "Draft/one.md", false}, {two, "Draft/two.md", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.savedFirst ? "the typing saved before the suggestion" : "the typing not saved yet");
        model->selectItem(c.item.id);
        const qint64 after = QString::fromUtf8(arrival).indexOf(QStringLiteral(" meant to bring"));
        typeAt(main, after, QStringLiteral(" e"));
        if (c.savedFirst) {
            store->document(c.item.id)->autosaveNow();
            runtime.runDue();
        }
        const QString file = projectFolder + u'/' + QString::fromLatin1(c.file);
        {
            const Result<DocumentWriteLock> lock = DocumentWriteLock::acquire(file);
            ASSERT_TRUE(lock);
            QString onDisk = QString::fromUtf8(readFile(QString::fromLatin1(c.file)));
            onDisk.replace(QStringLiteral("packets she had not"),
                           QStringLiteral("{~~packets she had not~>sachets she had packed~~}{>>@Claude<<}"));
            ASSERT_TRUE(AtomicFile::write(file, onDisk.toUtf8()));
        }
        store->document(c.item.id)->noticeFileChanged();
        runtime.runDue();
        QTest::keyClicks(&text(main), QStringLiteral("ver"));
        const QString now = model->documentText(c.item.id);
        EXPECT_TRUE(now.contains(QStringLiteral("{~~packets she had not~>sachets she had packed~~}"))) << now.toStdString();
        QString accepted = QString::fromUtf8(arrival);
        accepted.replace(QStringLiteral("packets she had not meant"), QStringLiteral("sachets she had packed ever meant"));
        QString rejected = QString::fromUtf8(arrival);
        rejected.replace(QStringLiteral("had not meant"), QStringLiteral("had not ever meant"));
        EXPECT_EQ(CriticMarkup::accept(now).toStdString(), accepted.toStdString());
        EXPECT_EQ(CriticMarkup::reject(now).toStdString(), rejected.toStdString());
    }
}

// The writer leaves a document for another; meanwhile another program
// comments on a passage before the place the writer left; coming back, the
// writer's next keys land where the writer left off, not that many
// characters early.
TEST_F(OutsideWritesTest, TheCaretOfADocumentLeftFollowsWhatAnotherHandWroteMeanwhile)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    MarkdownEditor *main = content.panes().editor();
    typeAt(main, QStringLiteral("First chapter text.").size(), QStringLiteral(" ENDWORDS here"));
    model->selectItem(two.id);
    QCoreApplication::processEvents();
    addCommentOnDisk(QStringLiteral("chapter"), QStringLiteral("Which one?"));
    noticeOutsideChange();
    ASSERT_TRUE(model->documentText(one.id).contains(QStringLiteral("Which one?"))) << model->documentText(one.id).toStdString();
    model->selectItem(one.id);
    QCoreApplication::processEvents();
    QTest::keyClicks(&text(main), QStringLiteral("QQQ"));
    const QString now = model->documentText(one.id);
    EXPECT_TRUE(now.endsWith(QStringLiteral("text. ENDWORDS hereQQQ\n"))) << now.toStdString();
    EXPECT_TRUE(now.contains(QStringLiteral("{==chapter==}"))) << now.toStdString();
}

// The main pane turns away while it has yet to show the split pane's typing
// over a stretch holding its caret, and another program then writes a
// remark whose markup is the same as one in that stretch: back, the caret
// is where the stretch was, not carried past the new remark by markup the
// two texts happen to share.
TEST_F(OutsideWritesTest, ACaretLeftInAStretchTheOtherPaneTypedOverComesBackWhereItWas)
{
    writeFile(QStringLiteral("Draft/one.md"), "Start. Orla took one bag and a box of seed to bring.\nNobody came.\n");
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    content.toggleSplitEditor();
    MarkdownEditor *main = content.panes().editor();
    ASSERT_NE(content.panes().splitPane(), nullptr);
    MarkdownEditor *split = content.panes().splitPane()->editor();
    addCommentOnDisk(QStringLiteral("bag"), QStringLiteral("Why?"));
    noticeOutsideChange();
    const QString before = text(main).editorText();
    ASSERT_TRUE(before.contains(QStringLiteral("{==bag==}"))) << before.toStdString();
    text(main).setSelectedRange(TextRange(before.indexOf(QStringLiteral("box")), 0));

    const qint64 from = before.indexOf(QStringLiteral(" took"));
    text(split).setFocus();
    text(split).setSelectedRange(TextRange(from, before.indexOf(QStringLiteral("to bring")) - from));
    QTest::keyClicks(&text(split), QStringLiteral("XYZ"));
    ASSERT_TRUE(DocumentViews::of(*model).isBehind(*main));
    model->selectItem(two.id);
    QCoreApplication::processEvents();
    runtime.advance(5000);
    addCommentOnDisk(QStringLiteral("Nobody"), QStringLiteral("Why?"));
    noticeOutsideChange();
    model->selectItem(one.id);
    QCoreApplication::processEvents();

    const QString back = text(main).editorText();
    ASSERT_TRUE(back.startsWith(QStringLiteral("Start. OrlaXYZto bring.\n{==Nobody==}"))) << back.toStdString();
    EXPECT_GE(caret(main), from) << back.toStdString();
    EXPECT_LE(caret(main), from + 3) << back.toStdString();
}

// The main pane leaves a document with its caret in a word. Meanwhile other
// hands change it in turn: a remark the same as one it holds is written on a
// later line, the words before the caret (that remark's among them) are
// typed over, the caret's word is taken out. Back, the caret is where that
// word was: its place moved with each change as it came. One comparison of
// the text left with the text found would match the two remarks' markup,
// not the words around the caret, and bring it back after the new remark.
// While the split pane shows the document (its keys type over the words)
// and while no pane of the window does (a collaborator types over them).
TEST_F(OutsideWritesTest, ACaretLeftInAWordComesBackWhereTheWordWasAfterChangesInTurn)
{
    const QString remark = QStringLiteral("Why would she bring that?");
    ProjectContentView &content = makeView();
    MarkdownEditor *main = content.panes().editor();
    for (const bool splitShowsIt : {false, true}) {
        SCOPED_TRACE(splitShowsIt ? "the split pane shows it" : "no pane shows it");
        // Each case its own text: the file never goes back to a state it held.
        const QString opening = splitShowsIt ? QStringLiteral("Then.") : QStringLiteral("Start.");
        model->selectItem(one.id);
        QCoreApplication::processEvents();
        model->setDocumentText(opening + QStringLiteral(" Orla took one bag and a box of seed to bring.\nNobody came.\n"),
                               one.id);
        store->document(one.id)->autosaveNow();
        runtime.runDue();
        addCommentOnDisk(QStringLiteral("bag"), remark);
        noticeOutsideChange();
        if (splitShowsIt)
            content.toggleSplitEditor();
        const QString before = text(main).editorText();
        ASSERT_TRUE(before.contains(QStringLiteral("{==bag==}"))) << before.toStdString();
        text(main).setSelectedRange(TextRange(before.indexOf(QStringLiteral("seed")) + 2, 0));
        model->selectItem(two.id);
        QCoreApplication::processEvents();
        ASSERT_EQ(content.panes().splitPane() != nullptr, splitShowsIt);

        addCommentOnDisk(QStringLiteral("Nobody"), remark);
        noticeOutsideChange();
        const QString withBoth = model->documentText(one.id);
        const qint64 from = withBoth.indexOf(QStringLiteral(" took"));
        const qint64 to = withBoth.indexOf(QStringLiteral(" box"));
        if (splitShowsIt) {
            CitationTextView &split = text(content.panes().splitPane()->editor());
            split.setFocus();
            split.setSelectedRange(TextRange(from, to - from));
            QTest::keyClicks(&split, QStringLiteral("XYZ"));
            DocumentViews::of(*model).catchUp();
        } else {
            const QString typedOver = QString(withBoth).replace(from, to - from, QStringLiteral("XYZ"));
            model->setApplyingRemoteEdit(true);
            if (!model->services().applyRemoteTextEdits(one.id, withBoth, typedOver, {{from, to - from, 3}}))
                model->setDocumentText(typedOver, one.id);
            model->setApplyingRemoteEdit(false);
        }
        const QString current = model->documentText(one.id);
        ASSERT_TRUE(current.startsWith(opening + QStringLiteral(" OrlaXYZ box"))) << current.toStdString();
        EXPECT_EQ(LocalMCPProjects::applyLiveEdit(*model, one.id, current,
                                                  QString(current).remove(QStringLiteral("seed "))),
                  std::nullopt);

        model->selectItem(one.id);
        QCoreApplication::processEvents();
        const QString back = text(main).editorText();
        ASSERT_TRUE(back.startsWith(opening + QStringLiteral(" OrlaXYZ box of to bring.\n{==Nobody==}")))
            << back.toStdString();
        EXPECT_EQ(caret(main), back.indexOf(QStringLiteral("to bring"))) << back.toStdString();
    }
}

// A collaborator's edits reach a document no pane shows as the room tells
// them: the place a pane left there moves by those very edits, though their
// text repeats what stands beside them and the texts before and after
// would tell of the same words written after the caret.
TEST_F(DocumentViewsTest, ACaretLeftMovesByACollaboratorsOwnEditsWhereTheTextRepeats)
{
    ProjectContentView &content = makeView();
    MarkdownEditor *main = content.panes().editor();
    model->selectItem(one.id);
    QCoreApplication::processEvents();
    model->setDocumentText(QStringLiteral("one two one two.\n"), one.id);
    text(main).setSelectedRange(TextRange(8, 0));
    model->selectItem(two.id);
    QCoreApplication::processEvents();

    const QString before = model->documentText(one.id);
    const QString after = QStringLiteral("one two ") + before;
    model->setApplyingRemoteEdit(true);
    if (!model->services().applyRemoteTextEdits(one.id, before, after, {{0, 0, 8}}))
        model->setDocumentText(after, one.id);
    model->setApplyingRemoteEdit(false);

    model->selectItem(one.id);
    QCoreApplication::processEvents();
    EXPECT_EQ(text(main).editorText(), after);
    EXPECT_EQ(caret(main), 16);
}

// A collaborator types over a stretch holding the caret a pane left there,
// then takes their keys back with Undo. Told by their edits, as a change
// each or both at once, however the room tells them, the place goes where
// the stretch began, before their text, and stays there as the stretch
// comes back (a caret where a replacement starts stays before its new
// text), as a caret the split pane shows there does. Told as one text that
// is as it was, nothing moves anywhere.
TEST_F(DocumentViewsTest, ACaretLeftInAStretchTypedOverAndUndoneMovesAsACaretShownThere)
{
    ProjectContentView &content = makeView();
    MarkdownEditor *main = content.panes().editor();
    const QString start = model->documentText(one.id); // "First chapter text.\n"
    const QString over = QStringLiteral("First Q text.\n");
    struct Change {
        QString after;
        QList<ChangedRange> changes; // empty: as a whole text
    };
    const struct {
        const char *way;
        QList<Change> told;
        qint64 caret;
    } cases[] = {
        {"a change each, as one replacement each", {{over, {{6, 7, 1}}}, {start, {{6, 1, 7}}}}, 6},
        {"a change each, each as a text put in and a stretch taken out",
         {{over, {{6, 0, 1}, {7, 7, 0}}}, {start, {{6, 0, 7}, {13, 1, 0}}}},
         6},
        {"a change each, each the stretch taken out first",
         {{over, {{6, 7, 0}, {6, 0, 1}}}, {start, {{6, 1, 0}, {6, 0, 7}}}},
         6},
        {"a change each, as whole texts", {{over, {}}, {start, {}}}, 6},
        {"both at once, as their edits", {{start, {{6, 7, 1}, {6, 1, 7}}}}, 6},
        {"both at once, as a whole text that is as it was", {{start, {}}}, 9},
    };
    for (const bool splitShowsIt : {false, true}) {
        if (splitShowsIt) {
            model->selectItem(one.id);
            content.toggleSplitEditor();
        }
        ASSERT_EQ(content.panes().splitPane() != nullptr, splitShowsIt);
        MarkdownEditor *split = splitShowsIt ? content.panes().splitPane()->editor() : nullptr;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.way) + (splitShowsIt ? ", the split pane shows it" : ", no pane shows it"));
            model->selectItem(one.id);
            QCoreApplication::processEvents();
            ASSERT_EQ(model->documentText(one.id), start);
            text(main).setSelectedRange(TextRange(9, 0)); // "cha|pter"
            if (split)
                text(split).setSelectedRange(TextRange(9, 0));
            model->selectItem(two.id);
            QCoreApplication::processEvents();
            for (const Change &change : c.told) {
                if (!change.changes.isEmpty()) {
                    remoteEdit(*model, one.id, change.after, change.changes);
                } else {
                    model->setApplyingRemoteEdit(true);
                    model->setDocumentText(change.after, one.id);
                    model->setApplyingRemoteEdit(false);
                }
            }
            if (split) {
                EXPECT_EQ(caret(split), c.caret);
            }
            model->selectItem(one.id);
            QCoreApplication::processEvents();
            EXPECT_EQ(text(main).editorText(), start);
            EXPECT_EQ(caret(main), c.caret);
        }
    }
}

// A selection left in a document comes back the way it was made (its
// moving end where the writer's keys go), moved by text another hand
// writes before it; text they write inside it is never taken in: the
// selection keeps the side of its moving end, so the caret is where the
// writer left it, not past their text at the selection's other end.
TEST_F(DocumentViewsTest, ASelectionLeftComesBackTheWayItWasMade)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    MarkdownEditor *main = content.panes().editor();
    const struct {
        const char *way;
        qint64 anchor;
        qint64 position;
        const char *written;
        qint64 anchorBack;
        qint64 positionBack;
        const char *selected;
    } cases[] = {
        {"backwards, written before it", 13, 6, "So. First chapter text.\n", 17, 10, "chapter"},
        {"forwards, written before it", 6, 13, "So. First chapter text.\n", 10, 17, "chapter"},
        {"backwards, written inside it", 18, 6, "First chapter new text.\n", 14, 6, "chapter "},
        {"forwards, written inside it", 6, 18, "First chapter new text.\n", 18, 22, "text"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        model->setDocumentText(QStringLiteral("First chapter text.\n"), one.id);
        QTextCursor cursor = text(main).textCursor();
        cursor.setPosition(int(c.anchor));
        cursor.setPosition(int(c.position), QTextCursor::KeepAnchor);
        text(main).setTextCursor(cursor);
        model->selectItem(two.id);
        QCoreApplication::processEvents();
        model->setDocumentText(QString::fromUtf8(c.written), one.id);
        model->selectItem(one.id);
        QCoreApplication::processEvents();
        EXPECT_EQ(text(main).textCursor().selectedText().toStdString(), c.selected);
        EXPECT_EQ(text(main).textCursor().anchor(), c.anchorBack);
        EXPECT_EQ(text(main).textCursor().position(), c.positionBack);
    }
}

// A collaborator takes out the words on both sides of a key the caret a
// pane left there follows, in a text whose suggestions the buffer shows as
// marks. The place moves by their edits as the room tells them, one by
// one, as a caret shown there moves by each: it stays right after the key.
// One comparison of the text before with the text after reads the two
// stretches taken out and the key between them as one stretch written over
// by the same key, and would bring the caret back before it.
TEST_F(DocumentViewsTest, ACaretLeftAfterAKeyTheWordsAroundWentFromStaysAfterItBesideSuggestions)
{
    ProjectContentView &content = makeView();
    MarkdownEditor *main = content.panes().editor();
    const QString start = QStringLiteral(
        "The ferry left Orla on the quay with two {~~suitcases~>bags~~} and at last she reached the cottage "
        "AB gone away Kamber. The key was under the {~~third~>last~~} stone.\n");
    const qint64 over = start.indexOf(QStringLiteral("left"));
    const qint64 overLength = start.indexOf(QStringLiteral("AB")) - over;
    const qint64 gone = QStringLiteral(" gone away ").size();
    const qint64 amber = QStringLiteral("amber. The key").size();
    struct Edit {
        qint64 at;
        qint64 removed;
        QString inserted;
    };
    const struct {
        const char *way;
        QList<Edit> edits; // each in the text the ones before it left
    } cases[] = {
        {"the stretches beside the key taken out",
         {{over + overLength + 2, gone, {}}, {over + overLength + 3, amber, {}}}},
        {"a stretch holding a suggestion typed over first",
         {{over, overLength, QStringLiteral("X")}, {over + 3, gone, {}}, {over + 4, amber, {}}}},
    };
    for (const bool splitShowsIt : {false, true}) {
        if (splitShowsIt) {
            model->selectItem(one.id);
            content.toggleSplitEditor();
        }
        ASSERT_EQ(content.panes().splitPane() != nullptr, splitShowsIt);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.way) + (splitShowsIt ? ", the split pane shows it" : ", no pane shows it"));
            model->selectItem(one.id);
            QCoreApplication::processEvents();
            model->setDocumentText(start, one.id);
            const QString left = text(main).editorText();
            ASSERT_NE(left, start); // the suggestions are marks there
            text(main).setSelectedRange(TextRange(left.indexOf(u'K') + 1, 0));
            model->selectItem(two.id);
            QCoreApplication::processEvents();

            QString after = start;
            QList<ChangedRange> changes;
            for (const Edit &edit : c.edits) {
                after.replace(edit.at, edit.removed, edit.inserted);
                changes.append({edit.at, edit.removed, edit.inserted.size()});
            }
            remoteEdit(*model, one.id, after, changes);

            model->selectItem(one.id);
            QCoreApplication::processEvents();
            const QString back = text(main).editorText();
            ASSERT_TRUE(back.contains(QStringLiteral("ABK was"))) << back.toStdString();
            EXPECT_EQ(caret(main), back.indexOf(u'K') + 1) << back.toStdString();
        }
    }
}

// A collaborator takes out a passage of two paragraphs, not knowing of the
// key the writer typed inside it, and maybe types a key of their own before
// it; the text comes in as a whole (the room's text joined with a change
// of the window's own not yet handed over), not as the room's edits. A
// caret left right after the key, the main pane at another document, comes
// back after the key, not before it as if the passage were written over by
// it.
TEST_F(DocumentViewsTest, ACaretLeftAfterAKeyInAStretchTakenOutComesBackAfterItWhenTheTextComesWhole)
{
    ProjectContentView &content = makeView();
    MarkdownEditor *main = content.panes().editor();
    const QString start = QStringLiteral(
        "The ferry left Orla on the quay with two suitcases and K a box of {==seed==}{>>Claude (2024-05-06 12:00): "
        "Why?<<} packets.\n\nNobody met her, and still it stung a little, the way cold water stings.\n");
    const struct {
        const char *way;
        QString after;
    } cases[] = {
        {"the key left beside the words before", QStringLiteral("The ferry leftK way cold water stings.\n")},
        {"the key left beside the words after", QStringLiteral("The ferry left Kway cold water stings.\n")},
        {"theirs before, the key by the words before", QStringLiteral("The ferry X leftK way cold water stings.\n")},
        {"theirs before, the key by the words after", QStringLiteral("The ferry X left Kway cold water stings.\n")},
    };
    for (const bool splitShowsIt : {false, true}) {
        if (splitShowsIt) {
            model->selectItem(one.id);
            content.toggleSplitEditor();
        }
        ASSERT_EQ(content.panes().splitPane() != nullptr, splitShowsIt);
        for (const bool away : {true, false}) {
            for (const auto &c : cases) {
                SCOPED_TRACE(std::string(c.way) + (away ? ", remembered" : ", shown")
                             + (splitShowsIt ? ", the split pane shows it" : ", no other pane shows it"));
                model->selectItem(one.id);
                QCoreApplication::processEvents();
                model->setDocumentText(start, one.id);
                const QString left = text(main).editorText();
                text(main).setSelectedRange(TextRange(left.indexOf(u'K') + 1, 0));
                if (away)
                    model->selectItem(two.id);
                QCoreApplication::processEvents();

                model->setApplyingRemoteEdit(true);
                model->setDocumentText(c.after, one.id);
                model->setApplyingRemoteEdit(false);

                model->selectItem(one.id);
                QCoreApplication::processEvents();
                const QString back = text(main).editorText();
                ASSERT_EQ(back, c.after);
                EXPECT_EQ(caret(main), back.indexOf(u'K') + 1) << back.toStdString();
            }
        }
    }
}

// A collaborator's key completes a suggestion's opening marks: the pane
// shows the suggestion as text, markup and all, which a buffer made anew
// for the document shows as marks. A caret left after it comes back
// before the same word, whatever the collaborator typed meanwhile.
TEST_F(DocumentViewsTest, ACaretLeftAfterMarkupShownAsTextComesBackAtItsWords)
{
    ProjectContentView &content = makeView();
    MarkdownEditor *main = content.panes().editor();
    const QString opened = QStringLiteral("The {~ferry~>X~~}{>>@Claude<<} left Orla on the quay.\n");
    const QString completed = QString(opened).insert(5, u'~');
    const struct {
        const char *meanwhile;
        std::optional<qint64> keyAt; // a collaborator's key, while no pane shows it
    } cases[] = {
        {"nothing", std::nullopt},
        {"a key before it", completed.indexOf(u"Orla")},
        {"a key after it", completed.indexOf(u"quay") + 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        model->selectItem(one.id);
        QCoreApplication::processEvents();
        model->setDocumentText(opened, one.id);
        remoteEdit(*model, one.id, completed, {{5, 0, 1}});
        const QString left = text(main).editorText();
        ASSERT_TRUE(left.contains(QStringLiteral("{~~ferry"))) << left.toStdString();
        text(main).setSelectedRange(TextRange(left.indexOf(u"quay"), 0));
        model->selectItem(two.id);
        QCoreApplication::processEvents();
        if (c.keyAt)
            remoteEdit(*model, one.id, QString(completed).insert(*c.keyAt, u'Y'), {{*c.keyAt, 0, 1}});

        model->selectItem(one.id);
        QCoreApplication::processEvents();
        const QString back = text(main).editorText();
        ASSERT_FALSE(back.contains(QStringLiteral("{~~"))) << back.toStdString();
        EXPECT_EQ(caret(main), back.indexOf(u"quay")) << back.toStdString();
    }
}

// The program ended before typing was saved; opened again, the typing
// comes back from its journal, and the word count counts it at once.
TEST_F(OutsideWritesTest, TheWordCountCountsTypingBroughtBackFromTheJournal)
{
    {
        BinderTextDocument::Environment environment;
        environment.runtime = &runtime;
        DocumentStore ended(environment);
        ended.setProjectFolder(projectFolder);
        BinderTextDocument *doc = ended.openDocument(one.id, path());
        ASSERT_TRUE(doc);
        doc->editText(QStringLiteral("First chapter text. Five more words typed here.\n"));
        runtime.advance(BinderTextDocument::journalFlushMs);
    }
    ASSERT_EQ(readFile(QStringLiteral("Draft/one.md")), "First chapter text.\n");
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    EditorBars &bars = content.panes().bars();
    ASSERT_TRUE(waitUntil([&] { return bars.statusBar()->isVisible(); }));
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("First chapter text. Five more words typed here.\n"));
    EXPECT_TRUE(waitUntil([&] { return bars.statusBar()->wordTotal() == 8; }, 3000)) << bars.statusBar()->wordTotal();
}

TEST_F(OutsideWritesTest, RemarksWrittenJustBeforeASaveAreMergedNotOverwritten)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    MarkdownEditor *main = content.panes().editor();
    // Every round: the writer types, velto-mcp adds a remark, and the save
    // comes before any change notice, finding a copy it has never seen.
    const QStringList quotes{QStringLiteral("First"), QStringLiteral("chapter"), QStringLiteral("text")};
    for (int round = 0; round < quotes.size(); ++round) {
        typeAt(main, caret(main) > 0 ? caret(main) : 19, QStringLiteral(" w%1").arg(round));
        addCommentOnDisk(quotes.at(round), QStringLiteral("r%1").arg(round), true);
        store->document(one.id)->autosaveNow();
        runtime.runDue();
    }
    const QString saved = QString::fromUtf8(readFile(QStringLiteral("Draft/one.md")));
    for (int round = 0; round < quotes.size(); ++round)
        EXPECT_TRUE(saved.contains(QStringLiteral("r%1<<}").arg(round))) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith(QStringLiteral(" w0 w1 w2\n"))) << saved.toStdString();
    EXPECT_EQ(text(main).editorText(), saved);
    EXPECT_FALSE(QDir(projectFolder + QStringLiteral("/.velto-conflicts")).exists());
}

// Another program writes another word where the writer has just typed
// over one: that copy cannot be merged with the text and is set aside. The
// program writes again before the text is saved over that copy, adding a
// line to the copy it finds on disk: the line reaches the text, and nothing
// more is set aside.
TEST_F(OutsideWritesTest, AWriteMadeOnTheCopySetAsideReachesTheText)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    CitationTextView &view = text(content.panes().editor());
    view.setFocus();
    view.setSelectedRange(TextRange(6, 7));
    QTest::keyClicks(&view, QStringLiteral("part"));
    writeFile(QStringLiteral("Draft/one.md"), "First section text.\n");
    noticeOutsideChange();
    ASSERT_EQ(view.editorText(), QStringLiteral("First part text.\n"));
    const QDir conflicts(projectFolder + QStringLiteral("/.velto-conflicts"));
    ASSERT_EQ(conflicts.entryList(QDir::Files).size(), 1);

    writeFile(QStringLiteral("Draft/one.md"), "First section text.\nThe lamp was cold.\n");
    noticeOutsideChange();
    EXPECT_EQ(view.editorText(), QStringLiteral("First part text.\nThe lamp was cold.\n"));
    EXPECT_EQ(conflicts.entryList(QDir::Files).size(), 1);
    runtime.advance(5000);
    EXPECT_EQ(readFile(QStringLiteral("Draft/one.md")), "First part text.\nThe lamp was cold.\n");
}

TEST_F(OutsideWritesTest, AnOutsideChangeThatShortensTheDocumentSaysWhereTheLongerTextIsKept)
{
    const QByteArray longText = QByteArray("Long chapter. ").repeated(40) + "\n";
    writeFile(QStringLiteral("Draft/one.md"), longText);
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    writeFile(QStringLiteral("Draft/one.md"), "Short.\n");
    noticeOutsideChange();

    EXPECT_EQ(text(content.panes().editor()).editorText(), QStringLiteral("Short.\n"));
    const QStringList copies = QDir(projectFolder + QStringLiteral("/.velto-conflicts")).entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    ASSERT_TRUE(model->transientNotice());
    // The title is set apart from the sentence's direction (isolates), so
    // the comparison leaves those marks out.
    const QString notice = QString(model->transientNotice()->text).remove(QChar(0x2068)).remove(QChar(0x2069));
    EXPECT_TRUE(notice.contains(QStringLiteral("“One”"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral(".velto-conflicts/") + copies.first())) << notice.toStdString();
    QFile copy(projectFolder + QStringLiteral("/.velto-conflicts/") + copies.first());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), longText);
}

} // namespace
} // namespace velto::testing
