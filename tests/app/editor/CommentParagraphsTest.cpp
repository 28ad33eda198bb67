#include "app/editor/EditorCoordinator.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/bridge/EditorTextMerge.h"
#include "app/editor/format/EditorCommands.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/assist/RewriteSession.h"
#include "app/model/core/NotificationBus.h"
#include "support/EditorTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace velto;

// A comment whose hidden text holds paragraphs (an assistant's review added
// as comments, a two-paragraph comment from a word processor) draws as one
// construct: its passage highlighted on its line, the words after it on the
// same line, however the comment reached the editor; and the document's
// bytes stay as they were around every edit, undo and copy.
namespace {

const QString plainChapter = QStringLiteral("A passage goes on.\nNext line.");
const QString commentedChapter = QStringLiteral("A {==passage==}{>>first point\n\nsecond point<<} goes on.\nNext line.");

class CommentParagraphsTest : public testing::Test {
public:
    void TearDown() override
    {
        editor.reset();
        test::drainEvents();
    }
    void open(const QString &text)
    {
        id = store.add(text);
        EditorInputs inputs = store.inputs(id);
        inputs.hideMarkup = true;
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(700, 500);
        editor->show();
        view = editor->textView();
    }
    qint64 at(QStringView needle) const { return view->editorText().indexOf(needle); }
    // The top of the line a position is drawn on.
    int lineTop(qint64 position) const
    {
        QTextCursor cursor(view->document());
        cursor.setPosition(int(position));
        return view->cursorRect(cursor).top();
    }
    QString text() const { return store.texts.value(id); }

    test::DocumentStore store;
    QUuid id;
    std::unique_ptr<MarkdownEditor> editor;
    CitationTextView *view = nullptr;
};

} // namespace

TEST_F(CommentParagraphsTest, ACommentOfSeveralParagraphsDrawsOnItsPassagesLineHoweverItArrived)
{
    struct Case {
        const char *name;
        QString opened;
        std::function<void(CommentParagraphsTest &)> arrive;
    };
    const Case cases[] = {
        {"opened with the document", commentedChapter, [](CommentParagraphsTest &) {}},
        {"written by another program", plainChapter,
         [](CommentParagraphsTest &t) {
             t.store.texts.insert(t.id, commentedChapter);
             EditorTextMerge::takeStoredText(*t.editor, commentedChapter, DocumentTextEvents::Origin::outside);
         }},
        {"added with Add Comment", plainChapter,
         [](CommentParagraphsTest &t) {
             t.editor->assist()->askCommentBody = [](const QString &) {
                 return std::optional<QString>(QStringLiteral("first point\n\nsecond point"));
             };
             t.view->setSelectedRange(TextRange(t.at(u"passage"), 7));
             t.editor->assist()->addComment();
         }},
        {"pasted", QStringLiteral("A  goes on.\nNext line."),
         [](CommentParagraphsTest &t) {
             auto *data = new QMimeData;
             data->setText(QStringLiteral("{==passage==}{>>first point\r\n\r\nsecond point<<}"));
             QApplication::clipboard()->setMimeData(data);
             t.view->setSelectedRange(TextRange(2, 0));
             t.view->paste();
         }},
    };
    for (const Case &c : cases) {
        open(c.opened);
        c.arrive(*this);
        editor->coordinator().runPendingWork();
        ASSERT_TRUE(view->editorText().contains(u"second point<<} goes on.")) << c.name;
        EXPECT_EQ(view->document()->blockCount(), 2) << c.name;
        EXPECT_EQ(lineTop(at(u"passage")), lineTop(at(u" goes on"))) << c.name;
        EXPECT_LT(lineTop(at(u" goes on")), lineTop(at(u"Next"))) << c.name;
        EXPECT_TRUE(editor->formatter().marks().hiddenRunAt(at(u"second point")).has_value()) << c.name;
        // The document holds the comment's paragraphs as line breaks.
        view->setSelectedRange(TextRange(view->editorText().size(), 0));
        QTest::keyClicks(view, QStringLiteral("!"));
        EXPECT_TRUE(text().contains(QStringLiteral("{>>")));
        EXPECT_FALSE(text().contains(QChar(BufferBridge::commentBreak))) << c.name;
        EXPECT_TRUE(text().endsWith(QStringLiteral("point<<} goes on.\nNext line.!"))) << c.name;
        editor.reset();
        test::drainEvents();
    }
}

TEST_F(CommentParagraphsTest, EditsUndoAndRedoAroundTheCommentKeepTheDocumentsBytes)
{
    const QString original =
        QStringLiteral("A {==passage==}{>>first point\r\n\r\nsecond point<<} goes on.\r\nNext line.\r\n");
    open(original);
    view->setSelectedRange(TextRange(at(u" goes on"), 0));
    QTest::keyClicks(view, QStringLiteral(" still"));
    view->setSelectedRange(TextRange(at(u"Next"), 0));
    QTest::keyClick(view, Qt::Key_Return);
    const QString edited =
        QStringLiteral("A {==passage==}{>>first point\r\n\r\nsecond point<<} still goes on.\r\n\r\nNext line.\r\n");
    EXPECT_EQ(text(), edited);
    while (view->canUndo())
        view->undo();
    EXPECT_EQ(text(), original);
    while (view->canRedo())
        view->redo();
    EXPECT_EQ(text(), edited);
    EXPECT_EQ(editor->publishedText(), edited);
}

TEST_F(CommentParagraphsTest, FindCopyAndTheCommentsOwnChangesReadTheCommentAsWritten)
{
    open(commentedChapter);
    // Find reads the words across the hidden comment.
    const ShownText::Text searched = TrackedDocument::searchedText(view->document(), view->editorText());
    EXPECT_TRUE(searched.text.contains(QStringLiteral("A passage goes on.")));

    // A copy gives the comment's paragraphs with line breaks.
    view->setSelectedRange(TextRange::fromBounds(at(u"{=="), at(u" goes")));
    view->copy();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_FALSE(copied.contains(QChar(BufferBridge::commentBreak)));
    EXPECT_TRUE(copied.contains(QStringLiteral("first point\n\nsecond point"))) << copied.toStdString();

    // The comment answered elsewhere (the inspector, another program), then
    // removed: the editor follows and still draws one line.
    const QString answered =
        QStringLiteral("A {==passage==}{>>first point\n\nsecond point<<}{>>a reply\n\nin two<<} goes on.\nNext line.");
    store.texts.insert(id, answered);
    EditorTextMerge::takeStoredText(*editor, answered);
    editor->coordinator().runPendingWork();
    EXPECT_EQ(view->document()->blockCount(), 2);
    EXPECT_EQ(lineTop(at(u"passage")), lineTop(at(u" goes on")));
    EXPECT_EQ(editor->publishedText(), answered);
    store.texts.insert(id, plainChapter);
    EditorTextMerge::takeStoredText(*editor, plainChapter);
    EXPECT_EQ(view->editorText(), plainChapter);
    EXPECT_EQ(editor->publishedText(), plainChapter);
}

// A rewrite of a paragraph holding such a comment: the sheet shows and sends
// its paragraphs with their line breaks, and the rewrite, replaced or
// suggested, keeps the comment on its passage's line.
TEST_F(CommentParagraphsTest, ARewriteOverTheCommentSendsItsParagraphsAndKeepsItOnItsLine)
{
    open(commentedChapter);
    QSignalSpy rewrites(&NotificationBus::instance(), &NotificationBus::rewriteRequested);
    const auto rewrite = [&] {
        view->setSelectedRange(TextRange::fromBounds(0, at(u"\nNext")));
        editor->assist()->requestRewrite();
        return rewrites.takeLast().first().value<RewriteSession>();
    };
    const RewriteSession first = rewrite();
    EXPECT_EQ(first.original, QStringLiteral("A {==passage==}{>>first point\n\nsecond point<<} goes on."));
    ASSERT_TRUE(first.onReplace(QString(first.original).replace(QStringLiteral("goes"), QStringLiteral("runs"))));
    EXPECT_EQ(text(), QStringLiteral("A {==passage==}{>>first point\n\nsecond point<<} runs on.\nNext line."));
    EXPECT_EQ(view->document()->blockCount(), 2);

    const RewriteSession second = rewrite();
    ASSERT_TRUE(second.onSuggest(QString(second.original).replace(QStringLiteral("runs"), QStringLiteral("went"))));
    EXPECT_EQ(CriticMarkup::accept(text()), QStringLiteral("A passage went on.\nNext line."));
    EXPECT_EQ(CriticMarkup::reject(text()), QStringLiteral("A passage runs on.\nNext line."));
    EXPECT_TRUE(text().contains(QStringLiteral("{>>first point\n\nsecond point<<}")));
    EXPECT_EQ(view->document()->blockCount(), 2);
}

// A collaborator's keys that break a comment's text into paragraphs are
// taken as the whole text, which keeps the comment on its passage's line;
// keys elsewhere still go in as they came.
TEST_F(CommentParagraphsTest, ACollaboratorsLineBreakInACommentKeepsItOnItsLine)
{
    const QString before = QStringLiteral("A {==passage==}{>>first point<<} goes on.\nNext line.");
    open(before);
    const qint64 at = before.indexOf(u" point");
    QString after = before;
    after.insert(at, QStringLiteral("\n\n"));
    EXPECT_FALSE(EditorTextMerge::takeRemoteEdits(*editor, before, after, {ChangedRange{at, 0, 2}}));
    EXPECT_EQ(view->editorText(), before);
    store.texts.insert(id, after);
    EditorTextMerge::takeStoredText(*editor, after, DocumentTextEvents::Origin::outside);
    EXPECT_EQ(view->document()->blockCount(), 2);
    EXPECT_EQ(editor->publishedText(), after);

    const QString typed = QString(after).append(u'!');
    EXPECT_FALSE(EditorTextMerge::takeRemoteEdits(*editor, after, typed, {ChangedRange{after.size(), 0, 1}}));
    open(QStringLiteral("One.\nTwo."));
    EXPECT_TRUE(EditorTextMerge::takeRemoteEdits(*editor, QStringLiteral("One.\nTwo."), QStringLiteral("One.\n\nTwo."),
                                                 {ChangedRange{4, 0, 1}}));
    EXPECT_EQ(view->document()->blockCount(), 3);
}

// Split at Selection before such a comment: the new document has the
// comment's paragraphs with this document's own line endings.
TEST_F(CommentParagraphsTest, ASplitHandsOnTheCommentAsWritten)
{
    open(QStringLiteral("Intro\r\n\r\nA {==passage==}{>>first\r\n\r\nsecond<<} on.\r\n"));
    QVariantMap posted;
    QObject receiver;
    QObject::connect(&NotificationBus::instance(), &NotificationBus::splitDocument, &receiver,
                     [&](const QVariant &, const QVariantMap &info) { posted = info; });
    view->setSelectedRange(TextRange(at(u"A {=="), 0));
    ASSERT_TRUE(editor->commands().splitCurrentDocument(false));
    EXPECT_EQ(text(), QStringLiteral("Intro"));
    EXPECT_EQ(posted.value(QStringLiteral("suffix")).toString(),
              QStringLiteral("A {==passage==}{>>first\r\n\r\nsecond<<} on.\r\n"));
}
