// What a keystroke costs in a long document: with every feature of the
// editor on, typing runs no scanner or serialiser over the whole text; the
// whole-text passes wait for the pause after the burst and run once.
#include "VeltoCore/foundation/ScanProbe.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/editor/bridge/ProjectDocumentBinding.h"
#include "app/editor/lint/StyleCheckOverlay.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "support/EditorTestSupport.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <map>
#include <string>

using namespace velto;

namespace {

// Just under the size where the editor drops its full highlighting and its
// table pictures, so that every feature still works on it.
constexpr qsizetype documentUnits = 199'999;
// A pass over more than this is a pass over the document, not over the
// paragraphs an edit touched or the lines on screen.
constexpr qsizetype wholeTextUnits = documentUnits / 4;

// A manuscript with what each feature works on: headings for the gutter,
// tables, comments on passages, tracked changes, tags, code, misspellings
// for the spelling and fillers for the style check.
QString manuscript()
{
    static const QStringList blocks{
        QStringLiteral("## Chapter %1\n\n"),
        QStringLiteral("The harbour woke **slowly** that morning and the boats came in one by one, really very "
                       "quietly, with their *sails* furled [@doe2020, p. %1].\n\n"),
        QStringLiteral("She walked along the {==quay==}{>>check the name<<} and counted the mastts; "
                       "the numbers never matched the ledger {>>ask Ann<<}.\n\n"),
        QStringLiteral("- [x] first task %1 with #harbour\n- [ ] second task with `code`\n\n"),
        QStringLiteral("| Boat | Crew | Tons |\n|------|------|------|\n| Tern | 4 | 12 |\n| Gull | 6 | 20 |\n\n"),
        QStringLiteral("```\nfenced %1\n```\n\n"),
        QStringLiteral("A reviewer wrote {++newly++}{>>@Ann<<} or {--removed--}{>>@Ben<<} here.\n\n"),
    };
    QString text;
    for (int i = 0; text.size() < documentUnits; ++i) {
        const QString &block = blocks.at(i % blocks.size());
        text += block.contains(QStringLiteral("%1")) ? block.arg(i) : block;
    }
    text.truncate(documentUnits);
    return text;
}

// The passes over the whole text reported while typing, by name, with how
// many times each ran; thread-safe, since workers report too.
struct Passes {
    QMutex mutex;
    std::map<std::string, int> whole;
};
Passes *recording = nullptr;

void record(const char *pass, qsizetype units)
{
    if (units <= wholeTextUnits)
        return;
    QMutexLocker lock(&recording->mutex);
    ++recording->whole[pass];
}

// Paragraphs built again over the whole text. Workers still report after
// the listener is taken away (the style check of the pause): the count
// outlives every test.
std::atomic<int> wholeTextRefreshes{0};

void recordWholeTextRefresh(const char *pass, qsizetype units)
{
    if (units > wholeTextUnits && std::strcmp(pass, "ParagraphRefresher::refresh") == 0)
        ++wholeTextRefreshes;
}

class Recording {
public:
    Recording()
    {
        recording = &passes;
        ScanProbe::setListener(&record);
    }
    ~Recording()
    {
        ScanProbe::setListener(nullptr);
        recording = nullptr;
    }
    // The passes that covered the whole text, with how many times each ran.
    std::map<std::string, int> wholeText()
    {
        QMutexLocker lock(&passes.mutex);
        return passes.whole;
    }

private:
    Passes passes;
};

void press(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &up);
}

struct Case {
    const char *name;
    bool tracking;
    const char *markupMode;
    // Bound to a chapter of a project, as the window binds it: each key
    // goes through the project's document text (change tracking, revision
    // marks, autosave) as well.
    bool inProject = false;
};

BinderItem chapterItem()
{
    return BinderItem(QUuid::createUuid(), QStringLiteral("Chapter"), false, QStringLiteral("chapter.md"), true, false,
                      false, {}, {}, {}, {}, {}, false, 0, false, false, {}, {}, true, false, {});
}

class TypingCostTest : public testing::TestWithParam<Case> {
protected:
    void TearDown() override
    {
        editor.reset();
        test::drainEvents();
        if (documents)
            documents->saveAllAndWait();
        ProjectModel::waitForBackgroundWrites();
        for (const char *key : {"showLineNumbers", EditorPreferences::Keys::markupMode})
            Preferences::shared().remove(QString::fromLatin1(key));
    }
    // The manuscript's inputs, from the test's store or from a project.
    EditorInputs manuscriptInputs(bool inProject)
    {
        if (!inProject) {
            id = store.add(manuscript());
            return store.inputs(id);
        }
        const QString folder = project.filePath(QStringLiteral("Book.velto"));
        QDir().mkpath(folder + QStringLiteral("/Draft"));
        QFile file(folder + QStringLiteral("/Draft/chapter.md"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(manuscript().toUtf8());
        file.close();
        model.setPreferences(&projectPrefs);
        model.setCachesFolder(project.filePath(QStringLiteral("caches")));
        documents = std::make_shared<FileDocuments>();
        model.setDocuments(documents);
        const BinderItem chapter = chapterItem();
        id = chapter.id;
        model.adoptProject(folder, {chapter});
        // Shown in the window, then Suggesting switched on: the baseline is
        // taken then, not by the first key.
        model.selectItem(id);
        model.setTrackingChanges(GetParam().tracking);
        EditorInputs inputs;
        inputs.docID = id;
        inputs.text = projectDocumentBinding(model, id);
        return inputs;
    }
    QString documentText() { return documents ? documents->text(id).value_or(QString()) : store.texts.value(id); }

    test::DocumentStore store;
    QTemporaryDir project;
    Preferences projectPrefs{QString()};
    ProjectModel model;
    std::shared_ptr<FileDocuments> documents;
    QUuid id;
    std::unique_ptr<MarkdownEditor> editor;
};

} // namespace

TEST_P(TypingCostTest, TypingRunsNoPassOverTheWholeText)
{
    const Case &c = GetParam();
    Preferences &prefs = Preferences::shared();
    prefs.setBool(QStringLiteral("showLineNumbers"), true);
    prefs.setString(QString::fromLatin1(EditorPreferences::Keys::markupMode), QString::fromLatin1(c.markupMode));
    EditorInputs inputs = manuscriptInputs(c.inProject);
    inputs.hideMarkup = true;
    inputs.renderCitations = true;
    inputs.citationLabels = {{QStringLiteral("doe2020"), QStringLiteral("Doe 2020")}};
    inputs.trackChangesWhileTyping = c.tracking;
    inputs.hidesTrackChanges = QLatin1String(c.markupMode) != QLatin1String("full");
    inputs.hidesDeletions = inputs.hidesTrackChanges;
    inputs.styleCheck = true;
    editor = std::make_unique<MarkdownEditor>(inputs);
    if (c.inProject)
        DocumentViews::of(model).attach(*editor); // as the window's panes do
    editor->resize(900, 700);
    editor->show();
    CitationTextView *view = editor->textView();
    // The caret at the end of a paragraph in the middle, on screen.
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(int(documentUnits / 2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    view->setTextCursor(cursor);
    view->ensureCursorVisible();
    editor->coordinator().runPendingWork();
    // The style check reads the whole text on a worker: its answer is in
    // before typing starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->assist()->styleCheck().isRecomputing(); }, 60000));
    test::drainEvents();
    editor->repaint();
    if (c.inProject) {
        // The first key opens the chapter in the project (until then its
        // text is the file's, read anew), which compares it once.
        press(view, Qt::Key_A, QStringLiteral("a"));
        editor->repaint();
    }
    const int fullPasses = editor->coordinator().fullPassCount();

    // Thirty keys, each painted at once: words, spaces, deletions and a new
    // paragraph. No event loop runs between them, so no pause ends.
    {
        Recording typing;
        for (int i = 0; i < 30; ++i) {
            if (i % 10 == 7)
                press(view, Qt::Key_Backspace, QString());
            else if (i == 20)
                press(view, Qt::Key_Return, QStringLiteral("\r"));
            else if (i % 6 == 5)
                press(view, Qt::Key_Space, QStringLiteral(" "));
            else
                press(view, Qt::Key_A, QString(QChar(u'a' + i % 26)));
            editor->repaint();
        }
        EXPECT_EQ(typing.wholeText(), (std::map<std::string, int>{}));
    }
    EXPECT_NE(documentText(), manuscript()) << "the typing reached the document";
    // The pause: the deferred pass runs once over the whole text, and
    // builds again the paragraphs whose hidden markup it changed, not every
    // paragraph of the text.
    EXPECT_TRUE(editor->coordinator().hasPendingFullPass());
    wholeTextRefreshes = 0;
    ScanProbe::setListener(&recordWholeTextRefresh);
    editor->coordinator().runPendingWork();
    ScanProbe::setListener(nullptr);
    EXPECT_EQ(wholeTextRefreshes.load(), 0);
    EXPECT_EQ(editor->coordinator().fullPassCount(), fullPasses + 1);
}

// A second pane of the chapter follows each key (as it does when the
// writer types slower than its lag): it too reads only what changed.
TEST_P(TypingCostTest, AnotherPaneFollowingRunsNoPassOverTheWholeText)
{
    const Case &c = GetParam();
    if (!c.inProject)
        GTEST_SKIP() << "panes follow each other through a project";
    EditorInputs inputs = manuscriptInputs(true);
    inputs.hideMarkup = true;
    inputs.trackChangesWhileTyping = c.tracking;
    const auto pane = [&] {
        auto shown = std::make_unique<MarkdownEditor>(inputs);
        DocumentViews::of(model).attach(*shown);
        shown->resize(600, 700);
        shown->show();
        QTextCursor cursor = shown->textView()->textCursor();
        cursor.setPosition(int(documentUnits / 2));
        cursor.movePosition(QTextCursor::EndOfBlock);
        shown->textView()->setTextCursor(cursor);
        shown->textView()->ensureCursorVisible();
        shown->coordinator().runPendingWork();
        return shown;
    };
    editor = pane();
    const std::unique_ptr<MarkdownEditor> other = pane();
    CitationTextView *view = editor->textView();
    QApplication::setActiveWindow(editor->window());
    view->setFocus();
    test::drainEvents();
    // The first key and its following open the chapter and compare its
    // text once; the two panes agreed when the second opened, so the marks
    // are compared only where the key changed them.
    {
        Recording first;
        press(view, Qt::Key_A, QStringLiteral("a"));
        DocumentViews::of(model).catchUp();
        EXPECT_EQ(first.wholeText().count("TrackedDocument::marks"), 0u);
    }
    {
        Recording typing;
        for (int i = 0; i < 12; ++i) {
            if (i % 5 == 4)
                press(view, Qt::Key_Backspace, QString());
            else
                press(view, Qt::Key_A, QString(QChar(u'a' + i % 26)));
            DocumentViews::of(model).catchUp();
        }
        EXPECT_EQ(typing.wholeText(), (std::map<std::string, int>{}));
    }
    EXPECT_EQ(other->textView()->editorText(), view->editorText());
    EXPECT_EQ(other->coordinator().lastPublishedText, editor->coordinator().lastPublishedText);
    editor->coordinator().runPendingWork();
    other->coordinator().runPendingWork();
}

INSTANTIATE_TEST_SUITE_P(EveryFeature, TypingCostTest,
                         testing::Values(Case{"plain", false, "full"}, Case{"tracked", true, "full"},
                                         Case{"trackedSimpleMarkup", true, "simple"},
                                         Case{"plainInProject", false, "full", true},
                                         Case{"trackedInProject", true, "full", true}),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
