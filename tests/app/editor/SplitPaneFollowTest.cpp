// Two panes on one chapter: what is typed in one shows in the other a
// frame or two later, every key of the burst at once, and the other pane
// then reads exactly as a pane opened afresh on the text would (text,
// highlighting, suggestion marks), its caret and scrolling where they were.
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/editor/bridge/ProjectDocumentBinding.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/layout/StyleFormats.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "support/EditorTestSupport.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QThread>
#include <gtest/gtest.h>

using namespace velto;

namespace {

QString followedChapter()
{
    QString text;
    for (int i = 0; i < 60; ++i) {
        text += QStringLiteral("## Scene %1\n\n").arg(i);
        text += QStringLiteral("The boats came in **slowly** and the *sails* were furled by %1 hands, "
                               "with a {++new++} word and an {--old--} one [@doe2020].\n\n")
                    .arg(i);
        text += QStringLiteral("- a list item with `code` and #harbour\n\n");
    }
    return text;
}

void pressKey(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &up);
}

void typeText(CitationTextView *view, const QString &typed)
{
    for (const QChar c : typed) {
        if (c == u'\n')
            pressKey(view, Qt::Key_Return, QStringLiteral("\r"));
        else
            pressKey(view, Qt::Key_A, QString(c));
    }
}

// The formats of each unit of a buffer, suggestion marks left out (they
// are compared as marks: a typed buffer may hold a new paragraph's mark on
// either of its two breaks, the markup read afresh on one).
QList<QMap<int, QVariant>> formatsOf(const QTextDocument *document)
{
    const auto unmarked = [](QMap<int, QVariant> properties) {
        properties.remove(EditorFormatProperty::trackInsert);
        properties.remove(EditorFormatProperty::trackDelete);
        return properties;
    };
    QList<QMap<int, QVariant>> formats;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QMap<int, QVariant> properties = unmarked(fragment.charFormat().properties());
            for (int i = 0; i < fragment.length(); ++i)
                formats.append(properties);
        }
        formats.append(unmarked(block.charFormat().properties())); // the paragraph break
    }
    return formats;
}

void expectSameMarks(const QTextDocument *a, const QTextDocument *b)
{
    const QList<TrackedMarks::Mark> x = TrackedDocument::marks(a);
    const QList<TrackedMarks::Mark> y = TrackedDocument::marks(b);
    ASSERT_EQ(x.size(), y.size());
    for (qsizetype i = 0; i < x.size(); ++i) {
        EXPECT_EQ(x.at(i).range, y.at(i).range) << i;
        EXPECT_EQ(x.at(i).deletion, y.at(i).deletion) << i;
        EXPECT_EQ(x.at(i).author, y.at(i).author) << i;
    }
}

// The first place where two buffers differ in text or formats, if any.
std::optional<qsizetype> firstDifference(const QTextDocument *a, const QTextDocument *b)
{
    if (a->toRawText() != b->toRawText())
        return 0;
    const QList<QMap<int, QVariant>> x = formatsOf(a);
    const QList<QMap<int, QVariant>> y = formatsOf(b);
    for (qsizetype at = 0; at < std::min(x.size(), y.size()); ++at)
        if (x.at(at) != y.at(at))
            return at;
    if (x.size() != y.size())
        return std::min(x.size(), y.size());
    return std::nullopt;
}

struct FollowCase {
    const char *name;
    bool tracking;
};

class SplitPaneFollowTest : public testing::TestWithParam<FollowCase> {
protected:
    void SetUp() override
    {
        const QString folder = project.filePath(QStringLiteral("Book.velto"));
        QDir().mkpath(folder + QStringLiteral("/Draft"));
        QFile file(folder + QStringLiteral("/Draft/chapter.md"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(followedChapter().toUtf8());
        file.close();
        model.setPreferences(&projectPrefs);
        model.setCachesFolder(project.filePath(QStringLiteral("caches")));
        documents = std::make_shared<FileDocuments>();
        model.setDocuments(documents);
        const BinderItem chapter(QUuid::createUuid(), QStringLiteral("Chapter"), false, QStringLiteral("chapter.md"),
                                 true, false, false, {}, {}, {}, {}, {}, false, 0, false, false, {}, {}, true, false,
                                 {});
        id = chapter.id;
        model.adoptProject(folder, {chapter});
        model.selectItem(id);
        model.setTrackingChanges(GetParam().tracking);
        model.documents().openDocumentText(id, model.fileURL(chapter));
    }

    void TearDown() override
    {
        editors.clear();
        test::drainEvents();
        if (documents)
            documents->saveAllAndWait();
        ProjectModel::waitForBackgroundWrites();
    }

    MarkdownEditor *pane()
    {
        EditorInputs inputs;
        inputs.docID = id;
        inputs.text = projectDocumentBinding(model, id);
        inputs.hideMarkup = true;
        inputs.renderCitations = true;
        inputs.citationLabels = {{QStringLiteral("doe2020"), QStringLiteral("Doe 2020")}};
        inputs.trackChangesWhileTyping = GetParam().tracking;
        auto editor = std::make_unique<MarkdownEditor>(inputs);
        DocumentViews::of(model).attach(*editor);
        editor->resize(700, 500);
        editor->show();
        editors.push_back(std::move(editor));
        return editors.back().get();
    }

    // The writer types in this pane: it has the focus.
    static void typeIn(MarkdownEditor *editor)
    {
        QApplication::setActiveWindow(editor->window());
        editor->textView()->setFocus();
        test::drainEvents();
    }

    static void idle(MarkdownEditor *editor)
    {
        editor->coordinator().runPendingWork();
        test::drainEvents();
    }

    bool waitForOtherPanes()
    {
        QDeadlineTimer deadline(5000);
        while (DocumentViews::of(model).isBehind() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        return !DocumentViews::of(model).isBehind();
    }

    QTemporaryDir project;
    Preferences projectPrefs{QString()};
    ProjectModel model;
    std::shared_ptr<FileDocuments> documents;
    QUuid id;
    std::vector<std::unique_ptr<MarkdownEditor>> editors;
};

TEST_P(SplitPaneFollowTest, TheOtherPaneShowsTheBurstLaterAndThenReadsAsAFreshPane)
{
    MarkdownEditor *typed = pane();
    MarkdownEditor *other = pane();
    CitationTextView *left = typed->textView();
    CitationTextView *right = other->textView();
    const QString start = left->editorText();
    // The other pane's caret and scrolling, halfway down the chapter.
    const qint64 otherCaret = start.indexOf(QStringLiteral("Scene 30"));
    idle(typed);
    idle(other);
    right->setSelectedRange(TextRange(otherCaret, 0));
    right->ensureCursorVisible();
    for (int i = 0; i < 2000 && right->editorLayout()->hasPendingBlocks(); ++i)
        QCoreApplication::processEvents();
    const int otherScroll = right->verticalScrollBar()->value();
    typeIn(typed);

    // A burst in two places far apart: words and a new paragraph in the
    // second scene, a word taken back at the end of the chapter.
    left->setSelectedRange(TextRange(start.indexOf(QStringLiteral("slowly")), 0));
    typeText(left, QStringLiteral("very *quietly* and\nthen "));
    const qint64 end = left->editorText().lastIndexOf(QStringLiteral("hands"));
    left->setSelectedRange(TextRange(end, 0));
    for (int i = 0; i < 3; ++i)
        pressKey(left, Qt::Key_Backspace, QString());
    const QString typedText = left->editorText();
    ASSERT_NE(typedText, start);
    EXPECT_EQ(typed->publishedText(), model.documentText(id)) << "the document took every key at once";

    // The other pane has yet to show the keys.
    EXPECT_TRUE(DocumentViews::of(model).isBehind(*other));
    EXPECT_EQ(right->editorText(), start);

    ASSERT_TRUE(waitForOtherPanes());
    EXPECT_EQ(right->editorText(), typedText);
    EXPECT_EQ(other->publishedText(), model.documentText(id));
    // Its caret on the same words, its scrolling kept.
    EXPECT_EQ(right->selectedRange().location, typedText.indexOf(QStringLiteral("Scene 30")));
    EXPECT_EQ(right->verticalScrollBar()->value(), otherScroll);
    // Its suggestions marked as in the pane typed in.
    expectSameMarks(right->document(), left->document());

    // A pane opened afresh on the text, its caret where the other's is.
    MarkdownEditor *fresh = pane();
    fresh->textView()->setSelectedRange(right->selectedRange());
    idle(fresh);
    // Once idle, it reads as the fresh pane.
    idle(other);
    idle(fresh);
    EXPECT_EQ(firstDifference(right->document(), fresh->textView()->document()), std::nullopt);
}

TEST_P(SplitPaneFollowTest, APaneTheWriterTurnsToCatchesUpBeforeTheKeyAndNothingIsLost)
{
    MarkdownEditor *typed = pane();
    MarkdownEditor *other = pane();
    CitationTextView *left = typed->textView();
    CitationTextView *right = other->textView();
    idle(typed);
    idle(other);
    typeIn(typed);
    left->setSelectedRange(TextRange(0, 0));
    typeText(left, QStringLiteral("Left "));
    ASSERT_TRUE(DocumentViews::of(model).isBehind(*other));

    // A key typed in the other pane before it caught up: it catches up
    // first, then the key lands where its caret was.
    right->setSelectedRange(TextRange(0, 0));
    ASSERT_TRUE(DocumentViews::of(model).isBehind(*other)) << "moving the caret is no reason to catch up";
    pressKey(right, Qt::Key_R, QStringLiteral("R"));
    EXPECT_FALSE(DocumentViews::of(model).isBehind(*other));
    EXPECT_TRUE(right->editorText().startsWith(QStringLiteral("Left R"))) << right->editorText().toStdString();
    ASSERT_TRUE(waitForOtherPanes());
    EXPECT_EQ(left->editorText(), right->editorText());
    EXPECT_EQ(model.documentText(id), typed->publishedText());
    EXPECT_EQ(model.documentText(id), other->publishedText());
    EXPECT_TRUE(model.documentText(id).contains(QStringLiteral("R"))) << "both panes' keys are in the document";
    EXPECT_TRUE(model.documentText(id).contains(QStringLiteral("Left ")));
}

TEST_P(SplitPaneFollowTest, AChangeMadeElsewhereReachesAWaitingPaneWithTheKeysItWaitedFor)
{
    MarkdownEditor *typed = pane();
    MarkdownEditor *other = pane();
    idle(typed);
    idle(other);
    typeIn(typed);
    CitationTextView *left = typed->textView();
    left->setSelectedRange(TextRange(0, 0));
    typeText(left, QStringLiteral("Now "));
    ASSERT_TRUE(DocumentViews::of(model).isBehind(*other));
    // A command rewrites the document meanwhile.
    const QString changed = model.documentText(id) + QStringLiteral("An added line.\n");
    model.setDocumentText(changed, id);
    EXPECT_FALSE(DocumentViews::of(model).isBehind(*other));
    EXPECT_EQ(other->publishedText(), changed);
    EXPECT_EQ(typed->publishedText(), changed);
    EXPECT_EQ(other->textView()->editorText(), left->editorText());
}

TEST_P(SplitPaneFollowTest, AnEditMadeInAWaitingPaneKeepsTheKeysItHadYetToShow)
{
    MarkdownEditor *typed = pane();
    MarkdownEditor *other = pane();
    idle(typed);
    idle(other);
    typeIn(typed);
    CitationTextView *left = typed->textView();
    CitationTextView *right = other->textView();
    left->setSelectedRange(TextRange(0, 0));
    typeText(left, QStringLiteral("Left "));
    ASSERT_TRUE(DocumentViews::of(model).isBehind(*other));
    // A command edits the waiting pane without the writer turning to it:
    // its text still lacks the keys, the document keeps them beside its edit.
    const qint64 end = right->editorText().size() - 1;
    ASSERT_TRUE(right->replaceText(TextRange(end, 0), QStringLiteral("The end.")));
    EXPECT_FALSE(DocumentViews::of(model).isBehind());
    const QString stored = model.documentText(id);
    // (As suggestions, with their markup, when Suggesting is on.)
    EXPECT_TRUE(stored.left(12).contains(QStringLiteral("Left "))) << stored.left(40).toStdString();
    EXPECT_TRUE(stored.right(40).contains(QStringLiteral("The end."))) << stored.right(40).toStdString();
    test::drainEvents();
    EXPECT_EQ(typed->publishedText(), stored);
    EXPECT_EQ(other->publishedText(), stored);
    EXPECT_EQ(left->editorText(), right->editorText());
}

// Keys at two places far apart shown at once in the other pane: as
// suggestions they are published from there only with their markup, never
// as plain words a moment before it; and it publishes what the pane typed
// in published.
TEST_P(SplitPaneFollowTest, KeysFarApartShownAtOncePublishNoTextWithoutTheirMarks)
{
    MarkdownEditor *typed = pane();
    MarkdownEditor *other = pane();
    CitationTextView *left = typed->textView();
    CitationTextView *right = other->textView();
    idle(typed);
    idle(other);
    typeIn(typed);
    const QString start = left->editorText();
    left->setSelectedRange(TextRange(start.indexOf(QStringLiteral("slowly")), 0));
    typeText(left, QStringLiteral("very "));
    left->setSelectedRange(TextRange(left->editorText().lastIndexOf(QStringLiteral("hands")), 0));
    typeText(left, QStringLiteral("strong "));
    ASSERT_TRUE(DocumentViews::of(model).isBehind(*other));
    const QString stored = model.documentText(id);

    QStringList published;
    QObject::connect(other, &MarkdownEditor::textPublished, [&published](const QString &text) {
        published.append(text);
    });
    ASSERT_TRUE(waitForOtherPanes());
    EXPECT_EQ(right->editorText(), left->editorText());
    ASSERT_FALSE(published.isEmpty());
    for (const QString &text : std::as_const(published))
        EXPECT_EQ(text, stored);
}

INSTANTIATE_TEST_SUITE_P(Markup, SplitPaneFollowTest,
                         testing::Values(FollowCase{"plain", false}, FollowCase{"suggesting", true}),
                         [](const testing::TestParamInfo<FollowCase> &info) { return std::string(info.param.name); });

} // namespace
