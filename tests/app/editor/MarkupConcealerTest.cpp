#include "VeltoCore/foundation/BackgroundWork.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/bridge/EditorTextMerge.h"
#include "app/editor/layout/BlockFormats.h"
#include "app/editor/rules/HighlightContext.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"
#include "tests/app/support/WaitUntil.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>

using namespace velto;

namespace {

const char *document = R"(# Heading one
Some **bold** and *it* text with `co**de**` and [@doe] here.
    # not a heading (indented)

## Second {#sec}
- a line\
  continued with ~~gone~~ and ==marked==
Text {>>a note<<} after {==seen==}{>>why<<}.

```
**code stays**
```
Last *words* here.
)";

} // namespace

class MarkupConcealerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        id = store.add(QString::fromUtf8(document));
        EditorInputs inputs = store.inputs(id);
        inputs.hideMarkup = true;
        inputs.renderCitations = true;
        inputs.citationLabels = {{QStringLiteral("doe"), QStringLiteral("Doe")}};
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(700, 500);
        editor->show();
    }
    void TearDown() override
    {
        editor.reset();
        test::drainEvents();
    }
    qint64 at(const char16_t *needle) const { return editor->textView()->editorText().indexOf(QStringView(needle)); }
    bool hidden(qint64 position) const { return editor->formatter().marks().hiddenRunAt(position).has_value(); }

    test::DocumentStore store;
    QUuid id;
    std::unique_ptr<MarkdownEditor> editor;
};

TEST_F(MarkupConcealerTest, WhatIsHiddenAwayFromTheCaret)
{
    CitationTextView *view = editor->textView();
    view->setSelectedRange(TextRange(at(u"Last"), 0));
    editor->coordinator().runPendingWork();
    EXPECT_TRUE(hidden(at(u"# Heading")));
    EXPECT_TRUE(hidden(at(u"**bold")));
    EXPECT_FALSE(hidden(at(u"bold**")));
    EXPECT_FALSE(hidden(at(u"co**de") + 2)); // code keeps its markup
    EXPECT_FALSE(hidden(at(u"# not")));     // indented four spaces: no heading
    EXPECT_TRUE(hidden(at(u"{>>a note")));   // comments hide wherever the caret is
    EXPECT_TRUE(hidden(at(u"{==seen") + 1));
    EXPECT_TRUE(hidden(at(u"\\\n  continued")));  // the hard-break backslash
    EXPECT_FALSE(hidden(at(u"**code stays")));
    ASSERT_FALSE(editor->formatter().marks().labels.isEmpty());
    EXPECT_EQ(editor->formatter().marks().labels.first().label, QStringLiteral("(Doe)"));
    // The caret's paragraph shows its markup, but never its heading marker.
    view->setSelectedRange(TextRange(at(u"bold") + 1, 0));
    EXPECT_FALSE(hidden(at(u"**bold")));
    view->setSelectedRange(TextRange(at(u"Heading") + 2, 0));
    EXPECT_TRUE(hidden(at(u"# Heading")));
}

TEST_F(MarkupConcealerTest, LocalPassesGiveWhatTheFullPassGives)
{
    CitationTextView *view = editor->textView();
    MarkupConcealer &concealer = editor->concealer();
    const auto check = [&](const char *step) {
        const ConcealRanges::Lists local = concealer.lists();
        const ConcealMarks marks = editor->formatter().marks();
        concealer.forgetConcealed();
        concealer.update(*view);
        EXPECT_EQ(local.concealed, concealer.lists().concealed) << step;
        EXPECT_EQ(local.citations, concealer.lists().citations) << step;
        EXPECT_EQ(marks.concealed, editor->formatter().marks().concealed) << step;
    };
    const QList<qint64> caretStops{at(u"Some"), at(u"Last"), at(u"- a line"), at(u"Text {"), at(u"bold"), 0};
    for (qint64 stop : caretStops) {
        view->state().lastCharacterEditTime = 0; // long after the last keystroke
        view->setSelectedRange(TextRange(stop, 0));
        view->setSelectedRange(TextRange(stop + 1, 0));
        check("caret move");
    }
    view->setSelectedRange(TextRange(at(u"Last"), 0));
    QTest::keyClick(view, Qt::Key_Return);
    check("new paragraph");
    QTest::keyClicks(view, QStringLiteral("# New *head* "));
    QTest::keyClick(view, Qt::Key_Return);
    check("typed heading");
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Backspace);
    check("joined paragraphs");
}

TEST_F(MarkupConcealerTest, TrackedDeletionsHideOnlyWithBothSwitches)
{
    MarkupConcealer &concealer = editor->concealer();
    concealer.trackedDeletions = [] { return QList<TextRange>{TextRange(2, 3)}; };
    concealer.hidesDeletions = true;
    concealer.forgetConcealed();
    concealer.update(*editor->textView());
    EXPECT_FALSE(hidden(3));
    concealer.hidesTrackChanges = true;
    concealer.update(*editor->textView());
    EXPECT_TRUE(hidden(3));
}

namespace {

// The positions the window draws invisible: those the paragraphs' layout
// formats give a transparent pen (hidden markup, the rest of a label).
QList<qint64> drawnHidden(CitationTextView &view)
{
    QList<qint64> hidden;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange &r : block.layout()->formats())
            if (r.format.hasProperty(QTextFormat::ForegroundBrush) && r.format.foreground().color().alpha() == 0)
                for (int i = 0; i < r.length; ++i)
                    hidden.append(block.position() + r.start + i);
    std::sort(hidden.begin(), hidden.end());
    return hidden;
}

void typeSpaces(CitationTextView &view) { QTest::keyClicks(&view, QStringLiteral("    ")); }
void typeOneSpace(CitationTextView &view) { QTest::keyClick(&view, Qt::Key_Space); }
void pressReturn(CitationTextView &view) { QTest::keyClick(&view, Qt::Key_Return); }
void returnThenSpaces(CitationTextView &view)
{
    pressReturn(view);
    typeSpaces(view);
}
void pasteLines(CitationTextView &view)
{
    QApplication::clipboard()->setText(QStringLiteral("Pasted *line*\n\n"));
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
}

struct EditAtParagraphStart {
    const char *name;
    const char *text;
    const char16_t *caretBefore; // the caret goes just before this text
    void (*edit)(CitationTextView &);
    int undoSteps;
};

} // namespace

// An edit at the start of a paragraph (before a heading's "#" above all)
// moves where the paragraph's hidden markup begins or ends it: what the
// window hides right after the edit, after the pause and after undoing the
// edit is what it hides in the same text opened afresh, and undo leaves the
// caret where it was.
TEST(MarkupConcealerEdits, WhatHidesAfterAnEditAtAParagraphStartIsWhatAFreshOpenHides)
{
    const char *first = "# Title\nBody *text* here.\n";
    const char *later = "# Title\nBody text.\n\n## Later *one*\nMore.\n";
    const std::vector<EditAtParagraphStart> cases{
        {"spaces before the first heading", first, u"# Title", typeSpaces, 1},
        {"a space before the first heading", first, u"# Title", typeOneSpace, 1},
        {"return before the first heading", first, u"# Title", pressReturn, 1},
        {"return, then spaces, before the first heading", first, u"# Title", returnThenSpaces, 2},
        {"return before a later heading", later, u"## Later", pressReturn, 1},
        {"spaces before a later heading", later, u"## Later", typeSpaces, 1},
        {"paste before a later heading", later, u"## Later", pasteLines, 1},
        {"paste before the first heading", first, u"# Title", pasteLines, 1},
    };
    for (const EditAtParagraphStart &c : cases) {
        SCOPED_TRACE(c.name);
        test::DocumentStore store;
        const auto open = [&](const QString &text) {
            const QUuid id = store.add(text);
            EditorInputs inputs = store.inputs(id);
            inputs.hideMarkup = true;
            auto editor = std::make_unique<MarkdownEditor>(inputs);
            editor->resize(700, 500);
            editor->show();
            return std::pair(id, std::move(editor));
        };
        const QString original = QString::fromUtf8(c.text);
        auto [id, editor] = open(original);
        CitationTextView &view = *editor->textView();
        EditorCoordinator &coordinator = editor->coordinator();
        const qint64 caret = original.indexOf(QStringView(c.caretBefore));
        view.setSelectedRange(TextRange(caret, 0));
        coordinator.runPendingWork();

        // What the same text shows opened afresh, the caret where it is.
        const auto expectAsFresh = [&](const char *step) {
            const QString text = view.editorText();
            auto fresh = open(text).second;
            fresh->textView()->setSelectedRange(view.selectedRange());
            fresh->coordinator().runPendingWork();
            EXPECT_EQ(drawnHidden(view), drawnHidden(*fresh->textView())) << step << " caret " << view.selectedRange().location << ":\n" << text.toStdString();
            fresh.reset();
            test::drainEvents();
        };
        // The pause after typing: the full pass runs on a worker and is
        // taken when it comes back. It is counted from before the edit: the
        // fresh open in between runs the event loop, and on a busy machine
        // it outlasts the pass's delay, so the pass can be back before the
        // pause begins.
        const auto pauseAfter = [&](int passesBefore) {
            EXPECT_TRUE(velto::testing::waitUntil(
                [&] { return !coordinator.hasPendingFullPass() && coordinator.fullPassCount() > passesBefore; }, 20000));
        };
        const int beforeEdit = coordinator.fullPassCount();
        c.edit(view);
        expectAsFresh("right after the edit");
        pauseAfter(beforeEdit);
        expectAsFresh("after the pause");
        EXPECT_EQ(store.texts.value(id), view.editorText());
        const int beforeUndo = coordinator.fullPassCount();
        for (int i = 0; i < c.undoSteps; ++i)
            QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(view.editorText(), original);
        EXPECT_EQ(view.selectedRange(), TextRange(caret, 0)); // undo leaves the caret where the edit was
        expectAsFresh("right after undo");
        pauseAfter(beforeUndo);
        expectAsFresh("after undo and the pause");
        editor.reset();
        test::drainEvents();
        EXPECT_EQ(store.texts.value(id), original);
    }
}

namespace {

// Paragraphs of every kind the concealer looks at, repeated to a long text.
QString longText(const std::function<QString(int)> &paragraph, qsizetype units)
{
    QString text;
    for (int i = 0; text.size() < units; ++i)
        text += paragraph(i);
    return text;
}

// An editor on the stored document that hides markup and renders citations.
std::unique_ptr<MarkdownEditor> showConcealing(test::DocumentStore &store, const QUuid &id)
{
    EditorInputs inputs = store.inputs(id);
    inputs.hideMarkup = true;
    inputs.renderCitations = true;
    inputs.citationLabels = {{QStringLiteral("doe"), QStringLiteral("Doe")}};
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->resize(700, 500);
    editor->show();
    return editor;
}

QString plainParagraph(int i)
{
    switch (i % 4) {
    case 0: return QStringLiteral("## Part %1\n\n").arg(i);
    case 1: return QStringLiteral("Some **bold** and *it* text, `co**de**` and [@doe] in %1.\n\n").arg(i);
    case 2: return QStringLiteral("Plain words run on here, number %1, with ==marked== text.\n\n").arg(i);
    default: return QStringLiteral("```\n**code stays** %1\n```\n\n").arg(i);
    }
}

} // namespace

// A long text written back from outside (one paragraph edited, comments
// added all through it, markup added or taken away everywhere): the
// paragraphs catch up from the event loop while the writer types on, and in
// the end the window hides what the same text opened afresh hides.
TEST(MarkupConcealerEdits, ALongTextWrittenBackEndsAsAFreshOpen)
{
    constexpr qsizetype units = 60000;
    const QString original = longText(plainParagraph, units);
    // Past this length the highlighting of the whole text goes to a worker.
    const QString large = longText(plainParagraph, MarkdownHighlighter::largeDocumentThreshold + 10000);
    struct WriteBack {
        const char *name;
        QString before;
        QString text;
    };
    QString oneParagraph = original;
    oneParagraph.replace(original.indexOf(QStringLiteral("Plain words"), units / 2), 5, QStringLiteral("**Bold**"));
    QString commented = original;
    commented.replace(QStringLiteral("with ==marked== text."), QStringLiteral("with {==marked==}{>>why?<<} text."));
    QString emphasised = original;
    emphasised.replace(QStringLiteral("Plain words"), QStringLiteral("*Plain* words"));
    QString unmarked = original;
    unmarked.replace(QStringLiteral("**bold**"), QStringLiteral("bold"));
    QString largeCommented = large;
    largeCommented.replace(QStringLiteral("with ==marked== text."), QStringLiteral("with {==marked==}{>>why?<<} text."));
    const std::vector<WriteBack> cases{
        {"one paragraph edited", original, oneParagraph},
        {"comments added all through", original, commented},
        {"emphasis added everywhere", original, emphasised},
        {"strong markup taken away everywhere", original, unmarked},
        {"comments added all through a text highlighted on a worker", large, largeCommented},
    };
    for (const WriteBack &c : cases) {
        SCOPED_TRACE(c.name);
        test::DocumentStore store;
        const auto open = [&](const QString &text) {
            const QUuid id = store.add(text);
            return std::pair(id, showConcealing(store, id));
        };
        auto [id, editor] = open(c.before);
        CitationTextView &view = *editor->textView();
        const qint64 caret = c.before.indexOf(QStringLiteral("## Part"), c.before.size() / 2);
        view.setSelectedRange(TextRange(caret, 0));
        view.ensureCursorVisible();
        editor->coordinator().runPendingWork();

        store.texts.insert(id, c.text);
        EditorTextMerge::takeStoredText(*editor, c.text, DocumentTextEvents::Origin::outside);

        // Typed at once, while paragraphs far away still wait.
        QTest::keyClicks(&view, QStringLiteral("Now "));
        EXPECT_TRUE(velto::testing::waitUntil([&] { return !editor->concealer().isRefreshing(); }, 20000));
        editor->coordinator().runPendingWork();
        auto fresh = open(view.editorText()).second;
        fresh->textView()->setSelectedRange(view.selectedRange());
        fresh->coordinator().runPendingWork();
        EXPECT_EQ(editor->formatter().marks().concealed, fresh->formatter().marks().concealed);
        EXPECT_TRUE(drawnHidden(view) == drawnHidden(*fresh->textView()));
        fresh.reset();
        editor.reset();
        test::drainEvents();
    }
}

namespace {

// What a concealment left: the lists the concealer keeps and the marks the
// paragraphs are built from.
struct Concealment {
    QList<TextRange> concealed;
    QList<TextRange> citations;
    QList<TextRange> marked;
    QList<TextRange> literalCode;
    std::optional<QList<TextRange>> commentUnits;
    bool operator==(const Concealment &) const = default;
};

Concealment concealmentOf(MarkdownEditor &editor)
{
    const ConcealMarks &marks = editor.formatter().marks();
    return {editor.concealer().lists().concealed, editor.concealer().lists().citations, marks.concealed,
            marks.literalCode, editor.textView()->state().cachedCommentProtected};
}

// The whole pass on the window's thread, as a small text has it.
Concealment concealedHere(MarkdownEditor &editor)
{
    editor.concealer().forgetConcealed();
    editor.concealer().update(*editor.textView());
    return concealmentOf(editor);
}

// Until every deferred pass has run, by itself, from the event loop.
bool settles(MarkdownEditor &editor)
{
    return velto::testing::waitUntil(
        [&] { return !editor.coordinator().hasPendingFullPass() && !editor.concealer().isRefreshing(); }, 30000);
}

// A long text of `head` paragraphs and then plain ones, past the length
// whose concealment is scanned on a worker.
QString longAfter(const QString &head)
{
    return head + longText(plainParagraph, MarkdownHighlighter::largeDocumentThreshold + 5000);
}

std::unique_ptr<MarkdownEditor> openLong(test::DocumentStore &store, const QString &text)
{
    auto editor = showConcealing(store, store.add(text));
    editor->coordinator().runPendingWork();
    return editor;
}

} // namespace

// A long text's concealment, scanned on a worker and taken from the event
// loop, is what the whole pass on the window's thread gives: for each kind
// of markup, with the caret inside it or away, and when the caret moves
// while the worker scans.
TEST(MarkupConcealerLongText, TheWorkersConcealmentIsTheWholePass)
{
    struct Case {
        const char *name;
        QString head;
        const char16_t *caretAt; // the caret sits here, if given
        bool movesWhileScanning;
    };
    const QString reviewed = QStringLiteral(
        "A {==marked passage==}{>>Ann: check this<<} and {~~old~>new~~} words, {--gone--} and {++added++}.\n\n"
        "Another {>>loose note<<} here.\n\n");
    const QString mixed = QString::fromUtf8(document) + QStringLiteral("\n\n");
    const QString fenced = QStringLiteral("```\n**kept** {>>kept<<}\n```\n\nAfter the **fence** [@doe].\n\n");
    const QString breaks = QStringLiteral("A line\\\nbroken hard, and *more*.\n\n# Heading\n\n");
    const std::vector<Case> cases{
        {"review markup, caret away", reviewed, nullptr, false},
        {"review markup, caret in a comment's passage", reviewed, u"passage", false},
        {"headings, code, citations and notes", mixed, u"bold", false},
        {"a fence that keeps markup", fenced, u"fence", false},
        {"hard breaks and a heading", breaks, u"more", false},
        {"caret moved into markup while the worker scans", mixed, u"Last", true},
        {"caret moved into review markup while the worker scans", reviewed, u"loose", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::DocumentStore store;
        auto editor = openLong(store, longAfter(c.head));
        CitationTextView &view = *editor->textView();
        const QString &text = view.editorText();
        const qint64 caret = c.caretAt && !c.movesWhileScanning ? text.indexOf(QStringView(c.caretAt)) + 1 : text.size() / 2;
        view.setSelectedRange(TextRange(caret, 0));
        ASSERT_TRUE(settles(*editor));

        editor->coordinator().fullPass();
        ASSERT_TRUE(editor->coordinator().hasPendingConcealment()) << "the scan went to a worker";
        if (c.movesWhileScanning) {
            view.state().lastCharacterEditTime = 0;
            view.setSelectedRange(TextRange(text.indexOf(QStringView(c.caretAt)) + 1, 0));
        }
        ASSERT_TRUE(settles(*editor));
        const Concealment fromWorker = concealmentOf(*editor);
        const QList<qint64> drawn = drawnHidden(view);
        EXPECT_FALSE(fromWorker.concealed.isEmpty());
        EXPECT_TRUE(fromWorker == concealedHere(*editor));
        editor->concealer().finishRefresh();
        EXPECT_TRUE(drawn == drawnHidden(view));
        editor.reset();
        test::drainEvents();
    }
}

// Keys typed while the worker scans a long text that was written back: the
// stale scan is dropped, the keys stay, and once the deferred passes have
// run the text hides what the same text opened afresh hides.
TEST(MarkupConcealerLongText, AnEditDuringTheScanIsNotLostNorMisconcealed)
{
    const QString before = longAfter(QStringLiteral("Opening words.\n\n"));
    QString reviewed = before;
    reviewed.replace(QStringLiteral("with ==marked== text."), QStringLiteral("with {==marked==}{>>why?<<} text."));
    for (const bool typesInMarkup : {false, true}) {
        SCOPED_TRACE(typesInMarkup ? "typed inside a comment's passage" : "typed in plain words");
        test::DocumentStore store;
        auto editor = openLong(store, before);
        CitationTextView &view = *editor->textView();
        const QUuid id = store.texts.keys().constFirst();
        const qint64 caret = typesInMarkup ? before.indexOf(QStringLiteral("==marked=="), before.size() / 2) + 3
                                           : before.indexOf(QStringLiteral("Plain words"), before.size() / 2);
        view.setSelectedRange(TextRange(caret, 0));
        ASSERT_TRUE(settles(*editor));

        store.texts.insert(id, reviewed);
        EditorTextMerge::takeStoredText(*editor, reviewed, DocumentTextEvents::Origin::outside);
        // Taken in at once here: the race is the scan's against the keys.
        EditorTextMerge::finishStoredText(*editor);
        ASSERT_TRUE(editor->coordinator().hasPendingConcealment());
        QTest::keyClicks(&view, QStringLiteral("Now "));
        // The scan asked before the keys answers: it is dropped, what the
        // keys left stays, and the text they left is scanned again.
        const Concealment typed = concealmentOf(*editor);
        ASSERT_TRUE(BackgroundWork::waitForDone(30000));
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(editor->coordinator().hasPendingConcealment());
        EXPECT_TRUE(typed == concealmentOf(*editor));
        ASSERT_TRUE(settles(*editor));
        EXPECT_EQ(view.editorText().count(QStringLiteral("Now ")), 1);
        EXPECT_TRUE(store.texts.value(id).contains(QStringLiteral("Now ")));

        const Concealment settled = concealmentOf(*editor);
        const QList<qint64> drawn = drawnHidden(view);
        test::DocumentStore other;
        auto fresh = openLong(other, view.editorText());
        fresh->textView()->setSelectedRange(view.selectedRange());
        fresh->coordinator().runPendingWork();
        fresh->concealer().finishRefresh();
        EXPECT_TRUE(settled == concealmentOf(*fresh));
        EXPECT_TRUE(drawn == drawnHidden(*fresh->textView()));
        fresh.reset();
        editor.reset();
        test::drainEvents();
    }
}

namespace {

// Paragraphs whose styling reaches past the key typed in them: a code fence
// styles every paragraph down to the next fence, a heading its line.
QString pauseParagraph(int i)
{
    switch (i % 5) {
    case 0: return QStringLiteral("## Part %1\n\n").arg(i);
    case 1: return QStringLiteral("Some **bold** and *it* text, `co**de**` and [@doe] in %1.\n\n").arg(i);
    case 2: return QStringLiteral("Plain words run on here, number %1, with ==marked== text.\n\n").arg(i);
    case 3: return QStringLiteral("```\n**code stays** %1\n```\n\n").arg(i);
    default: return QStringLiteral("- a list item with [a link](x.md) and ~~gone~~ %1\n\n").arg(i);
    }
}

// Every paragraph's highlighting, with where it stands, for a readable
// difference.
QList<std::pair<int, QList<QTextLayout::FormatRange>>> paragraphHighlighting(const MarkdownEditor &editor)
{
    QList<std::pair<int, QList<QTextLayout::FormatRange>>> all;
    for (QTextBlock block = editor.textView()->document()->begin(); block.isValid(); block = block.next()) {
        const BlockHighlight *highlight = BlockHighlight::of(block);
        all.append({block.position(), highlight ? highlight->formats : QList<QTextLayout::FormatRange>()});
    }
    return all;
}

} // namespace

// The pass after a pause in typing (highlighted on a worker, applied a
// stretch at a time) leaves every paragraph styled as the whole pass run at
// once on the same text does: keys with markup typed at places drawn with a
// fixed seed, each followed by its pause.
TEST(MarkupConcealerEdits, ThePassAfterAPauseStylesAsAWholePassHere)
{
    const QString text = longText(pauseParagraph, 6000);
    test::DocumentStore store;
    const QUuid id = store.add(text);
    auto editor = showConcealing(store, id);
    CitationTextView &view = *editor->textView();
    editor->coordinator().runPendingWork();

    const QStringList typed{QStringLiteral("**"), QStringLiteral("`"), QStringLiteral("# "), QStringLiteral("```\n"),
                            QStringLiteral("*x"), QStringLiteral("\n\n"), QStringLiteral("word "), QStringLiteral("==")};
    QRandomGenerator random(111);
    for (int step = 0; step < 10; ++step) {
        SCOPED_TRACE(step);
        const qint64 size = view.editorText().size();
        view.setSelectedRange(TextRange(random.bounded(int(size)), 0));
        const int passes = editor->coordinator().fullPassCount();
        if (random.bounded(4) == 0)
            QTest::keyClick(&view, Qt::Key_Backspace);
        QTest::keyClicks(&view, typed.at(random.bounded(int(typed.size()))));
        // The pause: the timer, the worker, the stretches taken in turns.
        ASSERT_TRUE(velto::testing::waitUntil(
            [&] { return editor->coordinator().fullPassCount() > passes && !editor->coordinator().hasPendingFullPass(); },
            20000));

        test::DocumentStore freshStore;
        const QUuid freshID = freshStore.add(view.editorText());
        auto fresh = showConcealing(freshStore, freshID);
        fresh->textView()->setSelectedRange(view.selectedRange());
        fresh->coordinator().fullPass();
        fresh->coordinator().runPendingWork();
        ASSERT_EQ(fresh->textView()->editorText(), view.editorText());
        EXPECT_EQ(paragraphHighlighting(*editor), paragraphHighlighting(*fresh));
        fresh.reset();
        test::drainEvents(); // what the closed editor posted reads its store
    }
    editor.reset();
    test::drainEvents();
}
