// A long longChapter changed from outside (or by a long command of the
// writer's, then one step of the writer's undo) is taken in over several turns: it
// ends as a fresh editor on the same text shows it (text, marks,
// concealment), the keys typed meanwhile land where the writer typed
// them, a later write-back wins, and leaving the document mid-way leaves
// nothing half taken in.
#include "app/editor/EditorCoordinator.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/bridge/EditorTextMerge.h"
#include "app/editor/bridge/StoredTextTake.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"
#include "tests/QStringPrinting.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// Past the length from which a change from outside is taken in turns.
QString longChapter()
{
    QString text;
    for (int i = 0; text.size() < StoredTextTake::threshold + 20000; ++i)
        text += QStringLiteral("## Part %1\n\nThe harbour woke that morning with **bold** words and ==marked== text, "
                               "one {++small++} suggestion by the way.\n\n")
                    .arg(i);
    return text;
}

std::unique_ptr<MarkdownEditor> concealingEditor(test::DocumentStore &store, const QUuid &id)
{
    EditorInputs inputs = store.inputs(id);
    inputs.hideMarkup = true;
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->resize(700, 500);
    editor->show();
    editor->coordinator().runPendingWork();
    return editor;
}

// Until the take and every pass after it ran from the event loop.
// How long a wait below may take before it counts as stuck. The comparison
// of two texts of two million units on a worker took 43 s of a sanitizer
// build on a loaded machine before the first slice: the bound is far
// beyond that, and a part of the suite has ctest's own limit.
constexpr int stuckAfterMs = 300000;

bool takeSettles(MarkdownEditor &editor)
{
    return QTest::qWaitFor(
        [&] { return !editor.coordinator().hasPendingFullPass() && !editor.concealer().isRefreshing(); }, stuckAfterMs);
}

// Until the take has edited the buffer part of the way. Seen from the
// buffer's own change signal: a wait that only looks between event-loop
// passes can miss every slice when one turn follows the next at once.
bool takenPartWay(MarkdownEditor &editor)
{
    bool seen = false;
    QTextDocument *buffer = editor.textView()->document();
    const QMetaObject::Connection watch = QObject::connect(buffer, &QTextDocument::contentsChange, buffer, [&] {
        const StoredTextTake *take = editor.coordinator().storedTextTake();
        seen = seen || (take && take->touchedBuffer());
    });
    const bool settled = QTest::qWaitFor(
        [&] {
            const StoredTextTake *take = editor.coordinator().storedTextTake();
            return seen || !take || take->touchedBuffer();
        },
        stuckAfterMs);
    QObject::disconnect(watch);
    const StoredTextTake *take = editor.coordinator().storedTextTake();
    return seen || (settled && take && take->touchedBuffer());
}

struct TakenState {
    QString text;
    QString marks;
    QString published;
    QList<TextRange> concealed;
    bool operator==(const TakenState &) const = default;
};

TakenState takenStateOf(MarkdownEditor &editor)
{
    editor.coordinator().runPendingWork();
    editor.concealer().finishRefresh();
    return {editor.textView()->editorText(), test::describeMarks(TrackedDocument::marks(editor.textView()->document())),
            editor.publishedText(), editor.formatter().marks().concealed};
}

struct OpenChapter {
    test::DocumentStore store;
    QUuid id;
    std::unique_ptr<MarkdownEditor> editor;
    explicit OpenChapter(const QString &text) : id(store.add(text)), editor(concealingEditor(store, id)) {}
    ~OpenChapter()
    {
        editor.reset();
        test::drainEvents();
    }
    CitationTextView &view() const { return *editor->textView(); }
    void writeBack(const QString &text)
    {
        store.texts.insert(id, text);
        EXPECT_TRUE(EditorTextMerge::takeStoredText(*editor, text, DocumentTextEvents::Origin::outside));
    }
};

QString replacedAll(QString text, const QString &from, const QString &to)
{
    return text.replace(from, to);
}

} // namespace

TEST(StoredTextTakeTest, ALongTextFromOutsideEndsAsAFreshEditorShowsIt)
{
    const QString before = longChapter();
    struct Case {
        const char *what;
        QString after;
    };
    QString oneParagraph = before;
    oneParagraph.replace(before.indexOf(QStringLiteral("The harbour"), before.size() / 2), 11, QStringLiteral("A haven"));
    const Case cases[] = {
        {"one paragraph edited", oneParagraph},
        {"comments added all through",
         replacedAll(before, QStringLiteral("==marked=="), QStringLiteral("{==marked==}{>>why?<<}"))},
        {"suggestions accepted everywhere", replacedAll(before, QStringLiteral("{++small++}"), QStringLiteral("small"))},
        {"suggestions turned deletions",
         replacedAll(before, QStringLiteral("{++small++}"), QStringLiteral("{--small--}{>>@Ann<<}"))},
        {"a word replacedAll in every paragraph", replacedAll(before, QStringLiteral("harbour"), QStringLiteral("haven"))},
        {"the second half gone", before.left(before.size() / 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OpenChapter open(before);
        // (Buffer positions: the buffer holds suggestions as marks.)
        const QString &buffer = open.view().editorText();
        open.view().setSelectedRange(TextRange(buffer.indexOf(QStringLiteral("## Part"), buffer.size() / 3), 0));
        const QString shown = open.view().editorText();
        open.writeBack(c.after);
        // Nothing changed yet: the texts are compared on a worker.
        ASSERT_NE(open.editor->coordinator().storedTextTake(), nullptr);
        EXPECT_EQ(open.view().editorText(), shown);
        ASSERT_TRUE(takeSettles(*open.editor));
        EXPECT_EQ(open.editor->coordinator().storedTextTake(), nullptr);
        EXPECT_EQ(open.store.texts.value(open.id), c.after) << "nothing was published meanwhile";
        EXPECT_EQ(*open.editor->coordinator().lastPublishedText, c.after);

        OpenChapter fresh(c.after);
        fresh.view().setSelectedRange(open.view().selectedRange());
        EXPECT_TRUE(takenStateOf(*open.editor) == takenStateOf(*fresh.editor));
        // The caret stays on the words it was at.
        const qint64 now = open.view().selectedRange().location;
        EXPECT_EQ(QStringView(open.view().editorText()).mid(now, 7), u"## Part");
        // A change from outside is no step of the writer's undo history.
        EXPECT_FALSE(open.view().canUndo());
    }
}

TEST(StoredTextTakeTest, ATextTooLongToEditIsTakenInPartOverTurnsAndShownReadOnly)
{
    // Paragraphs up to a length, each with places a review changes.
    const auto chapterOf = [](qsizetype units) {
        QString text;
        for (int i = 0; text.size() < units; ++i)
            text += QStringLiteral("## Part %1\n\nThe harbour woke that morning with ==marked== text.\n\n").arg(i);
        return text;
    };
    // Markup shown: the concealment of two million units is not what is
    // tried here.
    struct PlainChapter {
        test::DocumentStore store;
        QUuid id;
        std::unique_ptr<MarkdownEditor> editor;
        explicit PlainChapter(const QString &text) : id(store.add(text))
        {
            editor = std::make_unique<MarkdownEditor>(store.inputs(id));
            editor->resize(700, 500);
            editor->show();
            editor->coordinator().runPendingWork();
        }
        ~PlainChapter()
        {
            editor.reset();
            test::drainEvents(); // what the editor posted on leaving, before the store goes
        }
    };
    const QString comments = QStringLiteral("{==marked==}{>>why?<<}");
    struct Case {
        const char *what;
        QString before;
        QString after;
    };
    const QString editable = chapterOf(MarkdownEditor::editableLimit - 1000);
    const QString inPart = chapterOf(MarkdownEditor::editableLimit + 1000);
    const Case cases[] = {
        {"an editable text grows past the limit", editable, replacedAll(editable, QStringLiteral("==marked=="), comments)},
        {"a text shown in part changes in its part", inPart, replacedAll(inPart, QStringLiteral("==marked=="), comments)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.after.size(), MarkdownEditor::editableLimit);
        PlainChapter open(c.before);
        test::DocumentStore &store = open.store;
        MarkdownEditor *editor = open.editor.get();
        CitationTextView &view = *editor->textView();
        const QString shown = view.editorText();
        store.texts.insert(open.id, c.after);
        EXPECT_TRUE(EditorTextMerge::takeStoredText(*editor, c.after, DocumentTextEvents::Origin::outside));
        ASSERT_NE(editor->coordinator().storedTextTake(), nullptr);
        EXPECT_EQ(view.editorText(), shown) << "compared on a worker first";
        ASSERT_TRUE(takenPartWay(*editor)) << "never all in one turn";
        ASSERT_TRUE(takeSettles(*editor));
        EXPECT_TRUE(editor->coordinator().showsPart());
        EXPECT_TRUE(view.isReadOnly());
        const auto *notice = editor->findChild<QLabel *>(QStringLiteral("tooLongNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), MarkdownEditor::tooLongNotice(c.after.size()));
        EXPECT_TRUE(store.writes.isEmpty()) << "the part is never published";
        EXPECT_EQ(*editor->coordinator().lastPublishedText, c.after);

        const PlainChapter fresh(c.after);
        ASSERT_TRUE(fresh.editor->coordinator().showsPart());
        EXPECT_EQ(view.editorText(), fresh.editor->textView()->editorText());
        EXPECT_EQ(test::describeMarks(TrackedDocument::marks(view.document())),
                  test::describeMarks(TrackedDocument::marks(fresh.editor->textView()->document())));
    }
}

TEST(StoredTextTakeTest, ALongCommandOfTheWritersIsTakenInTurnsAndUndoneAsOneStep)
{
    const QString before = longChapter();
    // Thousands of places apart: many slices.
    const QString after = replacedAll(before, QStringLiteral("==marked=="), QStringLiteral("{==marked==}{>>why?<<}"));
    OpenChapter open(before);
    const int steps = open.view().history().undoCount();
    open.store.texts.insert(open.id, after);
    EXPECT_TRUE(EditorTextMerge::takeStoredText(*open.editor, after, DocumentTextEvents::Origin::writerCommand));
    ASSERT_TRUE(takenPartWay(*open.editor)); // not all in one turn
    ASSERT_TRUE(takeSettles(*open.editor));
    EXPECT_EQ(open.editor->exactText(), after);
    EXPECT_EQ(open.view().history().undoCount(), steps + 1);
    ASSERT_TRUE(open.view().canUndo());

    open.view().undo();
    ASSERT_TRUE(takeSettles(*open.editor));
    EXPECT_EQ(open.editor->exactText(), before);
    EXPECT_EQ(open.store.texts.value(open.id), before);
    EXPECT_EQ(open.view().history().undoCount(), steps);
}

TEST(StoredTextTakeTest, KeysTypedMeanwhileLandWhereTheWriterTyped)
{
    const QString before = longChapter();
    const QString after = replacedAll(before, QStringLiteral("==marked=="), QStringLiteral("{==marked==}{>>why?<<}"));
    for (const bool partWayIn : {false, true}) {
        SCOPED_TRACE(partWayIn ? "typed while the buffer is part taken in" : "typed while the worker compares");
        OpenChapter open(before);
        const QString paragraph = QStringLiteral("## Part 900\n\n");
        const QString &buffer = open.view().editorText();
        open.view().setSelectedRange(TextRange(buffer.indexOf(paragraph) + paragraph.size(), 0));
        open.writeBack(after);
        QTest::keyClicks(&open.view(), QStringLiteral("Now "));
        if (partWayIn) {
            ASSERT_TRUE(takenPartWay(*open.editor));
        }
        QTest::keyClicks(&open.view(), QStringLiteral("then "));
        ASSERT_TRUE(takeSettles(*open.editor));

        const qint64 at = after.indexOf(paragraph) + paragraph.size();
        QString wanted = after;
        wanted.insert(at, QStringLiteral("Now then "));
        EXPECT_EQ(open.editor->publishedText(), wanted);
        EXPECT_EQ(open.store.texts.value(open.id), wanted);
        EXPECT_EQ(open.view().selectedRange(), TextRange(open.view().editorText().indexOf(paragraph) + paragraph.size() + 9, 0));
    }
}

TEST(StoredTextTakeTest, AWriteBackWhileOneIsOnItsWayWins)
{
    const QString before = longChapter();
    const QString first = replacedAll(before, QStringLiteral("harbour"), QStringLiteral("haven"));
    const QString second = replacedAll(before, QStringLiteral("==marked=="), QStringLiteral("{==marked==}{>>why?<<}"));
    struct Case {
        const char *what;
        bool partWayIn;
        QString last;
    };
    const Case cases[] = {
        {"while the worker compares", false, second},
        {"with the buffer part taken in", true, second},
        {"back to the text before, part taken in", true, before},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OpenChapter open(before);
        open.writeBack(first);
        if (c.partWayIn) {
            ASSERT_TRUE(takenPartWay(*open.editor));
        }
        open.writeBack(c.last);
        ASSERT_TRUE(takeSettles(*open.editor));
        EXPECT_EQ(open.editor->publishedText(), c.last);
        EXPECT_EQ(open.store.texts.value(open.id), c.last);
        OpenChapter fresh(c.last);
        fresh.view().setSelectedRange(open.view().selectedRange());
        EXPECT_TRUE(takenStateOf(*open.editor) == takenStateOf(*fresh.editor));
    }
}

TEST(StoredTextTakeTest, LeavingTheDocumentMidWayLeavesNothingHalfTakenIn)
{
    const QString before = longChapter();
    const QString after = replacedAll(before, QStringLiteral("harbour"), QStringLiteral("haven"));
    struct Case {
        const char *what;
        bool partWayIn;
        bool closes;
    };
    const Case cases[] = {
        {"switched while the worker compares", false, false},
        {"switched part way in", true, false},
        {"closed while the worker compares", false, true},
        {"closed part way in", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OpenChapter open(before);
        const QUuid other = open.store.add(QStringLiteral("Another document."));
        open.writeBack(after);
        if (c.partWayIn) {
            ASSERT_TRUE(takenPartWay(*open.editor));
        }
        if (c.closes)
            open.editor.reset();
        else
            open.editor->applyInputs(open.store.inputs(other));
        test::drainEvents();
        // The document keeps the text written back, whatever the buffer held.
        EXPECT_EQ(open.store.texts.value(open.id), after);
        for (const auto &[id, text] : std::as_const(open.store.writes))
            EXPECT_TRUE(id != open.id || text == after) << "a text half taken in was written";
        if (!c.closes) {
            EXPECT_EQ(open.editor->coordinator().storedTextTake(), nullptr);
            EXPECT_EQ(open.view().editorText(), QStringLiteral("Another document."));
            EXPECT_TRUE(takeSettles(*open.editor));
            EXPECT_EQ(open.view().editorText(), QStringLiteral("Another document."));
        }
    }
}

TEST(StoredTextTakeTest, ACommandChosenMeanwhileEditsTheWholeNewText)
{
    // A command edits the buffer as code does: a click on a control (a
    // menu, a button) has the take finish first, so the command's edit
    // lands in the new text and is kept.
    const QString before = longChapter();
    const QString after = replacedAll(before, QStringLiteral("==marked=="), QStringLiteral("{==marked==}{>>why?<<}"));
    for (const bool partWayIn : {false, true}) {
        SCOPED_TRACE(partWayIn ? "chosen with the buffer part taken in" : "chosen while the worker compares");
        OpenChapter open(before);
        QPushButton command(QStringLiteral("Insert"));
        QObject::connect(&command, &QPushButton::clicked, [&] {
            QTextCursor start(open.view().document());
            start.insertText(QStringLiteral("Inserted. "));
        });
        command.show();
        open.writeBack(after);
        if (partWayIn) {
            ASSERT_TRUE(takenPartWay(*open.editor));
        }
        QTest::mouseClick(&command, Qt::LeftButton);
        ASSERT_TRUE(takeSettles(*open.editor));
        const QString wanted = QStringLiteral("Inserted. ") + after;
        EXPECT_TRUE(QTest::qWaitFor([&] { return open.store.texts.value(open.id) == wanted; }, 30000));
        EXPECT_EQ(open.editor->publishedText(), wanted);
    }
}

// Another hand takes out one of two identical paragraphs, a long chapter's
// (over turns) or a short one's (at once), with its first paragraph edited
// too so a long one is compared line by line: the writer's caret at the
// start of either copy, or a word selected in it, stays on that copy's
// words, never on the start of the paragraph after or nowhere.
TEST(StoredTextTakeTest, ACaretInOneOfTwoIdenticalParagraphsStaysOnTheCopyLeft)
{
    const QString copy = QStringLiteral("Rain fell on the quay, and the lamps came on one by one.\n\n");
    const QString end = QStringLiteral("The end.\n");
    for (const bool isLong : {false, true}) {
        const QString head = isLong ? longChapter() : QStringLiteral("# Night\n\nThe harbour woke.\n\n");
        QString editedHead = head;
        editedHead.replace(head.indexOf(QStringLiteral("The harbour")), 11, QStringLiteral("A haven"));
        for (const bool inFirst : {true, false})
            for (const qsizetype length : {0, 4}) {
                SCOPED_TRACE(std::string(isLong ? "long" : "short") + (inFirst ? ", first copy" : ", second copy")
                             + (length == 0 ? ", caret" : ", selection"));
                OpenChapter open(head + copy + copy + end);
                const QString &buffer = open.view().editorText();
                const qsizetype start = inFirst ? buffer.indexOf(copy) : buffer.lastIndexOf(copy);
                const qsizetype at = length == 0 ? start : start + 5;
                open.view().setSelectedRange(TextRange(at, length));
                open.writeBack(editedHead + copy + end);
                ASSERT_TRUE(takeSettles(*open.editor));
                const QString &now = open.view().editorText();
                ASSERT_EQ(now.count(copy), 1);
                EXPECT_EQ(open.view().selectedRange(), TextRange(at - start + now.indexOf(copy), length));
            }
    }
}

// The writer typed a letter in one of two identical paragraphs and took it
// back; another hand then takes out one copy. Redo puts the letter back in
// the copy left, where it was typed, with the caret after it.
TEST(StoredTextTakeTest, TheWritersRedoInOneOfTwoIdenticalParagraphsLandsOnTheCopyLeft)
{
    const QString copy = QStringLiteral("Rain fell on the quay, and the lamps came on one by one.\n\n");
    const QString end = QStringLiteral("The end.\n");
    for (const bool isLong : {false, true}) {
        const QString head = isLong ? longChapter() : QStringLiteral("# Night\n\nThe harbour woke.\n\n");
        QString editedHead = head;
        editedHead.replace(head.indexOf(QStringLiteral("The harbour")), 11, QStringLiteral("A haven"));
        for (const bool inFirst : {true, false}) {
            SCOPED_TRACE(std::string(isLong ? "long" : "short") + (inFirst ? ", first copy" : ", second copy"));
            OpenChapter open(head + copy + copy + end);
            const QString &buffer = open.view().editorText();
            const qsizetype start = inFirst ? buffer.indexOf(copy) : buffer.lastIndexOf(copy);
            open.view().setSelectedRange(TextRange(start + 5, 0));
            QTest::keyClicks(&open.view(), QStringLiteral("X"));
            open.view().undo();
            ASSERT_EQ(open.view().editorText().count(copy), 2);
            open.writeBack(editedHead + copy + end);
            ASSERT_TRUE(takeSettles(*open.editor));
            ASSERT_TRUE(open.view().canRedo());
            open.view().redo();
            const QString &now = open.view().editorText();
            const qsizetype left = now.indexOf(QStringLiteral("Rain Xfell on the quay"));
            ASSERT_GE(left, 0) << now.right(copy.size() * 2 + end.size()).toStdString();
            EXPECT_EQ(now.count(QStringLiteral("Rain ")), 1);
            EXPECT_EQ(open.view().selectedRange(), TextRange(left + 6, 0));
        }
    }
}
