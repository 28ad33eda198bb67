// A stored text taken into an open editor (another window's save, an
// import, a collaborator) brings its tracked changes with it: the buffer
// ends with the very marks opening that text gives, and only the stretch
// whose marks changed is marked again, never the whole chapter.
#include "VeltoCore/text/comments/InlineComments.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/EditorTextMerge.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"
#include "tests/QStringPrinting.h"

#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace velto;

namespace {

struct OpenEditor {
    test::DocumentStore store;
    QUuid id;
    std::unique_ptr<MarkdownEditor> editor;

    explicit OpenEditor(const QString &text)
    {
        id = store.add(text);
        editor = std::make_unique<MarkdownEditor>(store.inputs(id));
        editor->resize(700, 500);
    }
    // The editor hands its text back to the store once it is gone, from the
    // event loop: the store outlives that.
    ~OpenEditor()
    {
        editor.reset();
        test::drainEvents();
    }
    QTextDocument *document() const { return editor->textView()->document(); }
};

} // namespace

TEST(StoredTextMarksTest, TheBufferTakesTheStoredMarksAndMarksAgainOnlyWhereTheyDiffer)
{
    const QString body = QStringLiteral("A plain paragraph of the chapter.\n").repeated(300);
    const QString head = QStringLiteral("Start {++added++} here.\n");
    const QString before = head + body + QStringLiteral("The end.");
    struct Case {
        const char *what;
        QString after;
        bool headUntouched; // nothing in the first paragraph changed
    };
    const Case cases[] = {
        {"a suggestion added at the end", head + body + QStringLiteral("The {++very++} end."), true},
        {"a deletion marked at the end", head + body + QStringLiteral("The {--end--}."), true},
        {"a suggestion given an author", head + body + QStringLiteral("The end{++.++}{>>@Ann<<}"), true},
        {"the first suggestion accepted", QStringLiteral("Start added here.\n") + body + QStringLiteral("The end."), false},
        {"an insertion turned deletion", QStringLiteral("Start {--added--} here.\n") + body + QStringLiteral("The end."),
         false},
        {"text typed before a suggestion", QStringLiteral("Start again {++added++} here.\n") + body
                                               + QStringLiteral("The end."),
         false},
        {"two touching suggestions", head + body + QStringLiteral("The {++ve++}{++ry++} end."), true},
        {"every mark gone", QStringLiteral("Start added here.\n") + body + QStringLiteral("The end."), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OpenEditor open(before);
        qint64 firstTouched = open.document()->characterCount();
        QObject::connect(open.document(), &QTextDocument::contentsChange, open.document(),
                         [&firstTouched](int position, int, int) { firstTouched = std::min<qint64>(firstTouched, position); });
        open.store.texts.insert(open.id, c.after);
        ASSERT_TRUE(EditorTextMerge::takeStoredText(*open.editor, c.after, DocumentTextEvents::Origin::outside));
        const OpenEditor reference(c.after);
        EXPECT_EQ(test::describeMarks(TrackedDocument::marks(open.document())), test::describeMarks(TrackedDocument::marks(reference.document())));
        EXPECT_EQ(open.editor->textView()->editorText(), reference.editor->textView()->editorText());
        EXPECT_EQ(open.editor->publishedText(), reference.editor->publishedText());
        if (c.headUntouched) {
            EXPECT_GE(firstTouched, head.size()) << "the first paragraph was marked again";
        }
    }
}

// Review markup another hand wrote (a program's suggestion and insertion
// side by side, two touching insertions, a deletion beside an insertion of
// the same author) reads into the buffer as marks that could be written
// back more briefly. A writer typing elsewhere never has it written back so:
// the document keeps it as that hand wrote it, whether the editor opened on
// it or took it in while open, and taking it in publishes nothing.
TEST(StoredTextMarksTest, AnotherHandsMarkupStaysAsWrittenWhileTheWriterTypesElsewhere)
{
    const QString marked[] = {
        QStringLiteral("the {~~cold~>踁~~}{>>@Claude<<}{++踃++}{>>@Claude<<} water"),
        QStringLiteral("the {++ve++}{++ry++} water"),
        QStringLiteral("the {--cold--}{>>@Bo<<}{++warm++}{>>@Bo<<} water"),
    };
    const QString plain = QStringLiteral("First paragraph.\n\nthe cold water\n");
    for (const QString &construct : marked) {
        SCOPED_TRACE(construct.toStdString());
        const QString stored = QStringLiteral("First paragraph.\n\n") + construct + u'\n';
        for (const bool takenWhileOpen : {false, true}) {
            SCOPED_TRACE(takenWhileOpen ? "taken in while open" : "opened on it");
            OpenEditor open(takenWhileOpen ? plain : stored);
            open.editor->show();
            if (takenWhileOpen) {
                open.store.texts.insert(open.id, stored);
                ASSERT_TRUE(EditorTextMerge::takeStoredText(*open.editor, stored, DocumentTextEvents::Origin::outside));
                test::drainEvents();
                EXPECT_TRUE(open.store.writes.isEmpty()) << open.store.writes.last().second.toStdString();
            }
            CitationTextView &view = *open.editor->textView();
            view.setSelectedRange(TextRange(5, 0));
            QTest::keyClicks(&view, QStringLiteral("X"));
            test::drainEvents();
            EXPECT_EQ(open.store.texts.value(open.id), QString(stored).insert(5, u'X'));
        }
    }
}

// An offset of the document text (a comment or place another window names)
// goes to its place in the buffer though markup before it is written
// otherwise than the editor would write it.
TEST(StoredTextMarksTest, AnOffsetOfTheTextAsWrittenGoesToItsPlaceInTheBuffer)
{
    const QString stored = QStringLiteral("the {~~cold~>踁~~}{>>@Claude<<}{++踃++}{>>@Claude<<} "
                                          "{==water==}{>>Claude (2024-05-06 12:00): Why?<<} stings\n");
    OpenEditor open(stored);
    open.editor->show();
    const QString &buffer = open.editor->textView()->editorText();
    EXPECT_EQ(open.editor->tracked().bufferPositionOfPublished(stored.indexOf(u"stings")), buffer.indexOf(u"stings"));
    const std::optional<InlineComment> comment = open.editor->tracked().commentAtPublished(stored.indexOf(u"{>>Claude ("));
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->body, QStringLiteral("Why?"));
}
