// What a keystroke costs in a long document: with every feature of the
// editor on, typing runs no scanner or serialiser over the whole text; the
// whole-text passes wait for the pause after the burst and run once.
#include "VeltoCore/foundation/ScanProbe.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/lint/StyleCheckOverlay.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "support/EditorTestSupport.h"

#include <QKeyEvent>
#include <QMutex>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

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

// The passes reported while typing, by name, with the most units each
// covered; thread-safe, since workers report too.
struct Passes {
    QMutex mutex;
    std::map<std::string, qsizetype> widest;
    std::map<std::string, int> counts;
};
Passes *recording = nullptr;

void record(const char *pass, qsizetype units)
{
    QMutexLocker lock(&recording->mutex);
    qsizetype &widest = recording->widest[pass];
    widest = std::max(widest, units);
    ++recording->counts[pass];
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
        std::map<std::string, int> found;
        for (const auto &[name, units] : passes.widest)
            if (units > wholeTextUnits)
                found[name] = passes.counts[name];
        return found;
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
};

class TypingCostTest : public testing::TestWithParam<Case> {
protected:
    void TearDown() override
    {
        editor.reset();
        test::drainEvents();
        for (const char *key : {"showLineNumbers", EditorPreferences::Keys::markupMode})
            Preferences::shared().remove(QString::fromLatin1(key));
    }
    test::DocumentStore store;
    std::unique_ptr<MarkdownEditor> editor;
};

} // namespace

TEST_P(TypingCostTest, TypingRunsNoPassOverTheWholeText)
{
    const Case &c = GetParam();
    Preferences &prefs = Preferences::shared();
    prefs.setBool(QStringLiteral("showLineNumbers"), true);
    prefs.setString(QString::fromLatin1(EditorPreferences::Keys::markupMode), QString::fromLatin1(c.markupMode));
    const QUuid id = store.add(manuscript());
    EditorInputs inputs = store.inputs(id);
    inputs.hideMarkup = true;
    inputs.renderCitations = true;
    inputs.citationLabels = {{QStringLiteral("doe2020"), QStringLiteral("Doe 2020")}};
    inputs.trackChangesWhileTyping = c.tracking;
    inputs.hidesTrackChanges = QLatin1String(c.markupMode) != QLatin1String("full");
    inputs.hidesDeletions = inputs.hidesTrackChanges;
    inputs.styleCheck = true;
    editor = std::make_unique<MarkdownEditor>(inputs);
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
    EXPECT_NE(store.texts.value(id), manuscript()) << "the typing reached the document";
    // The pause: the deferred pass runs once over the whole text.
    EXPECT_TRUE(editor->coordinator().hasPendingFullPass());
    editor->coordinator().runPendingWork();
    EXPECT_EQ(editor->coordinator().fullPassCount(), fullPasses + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryFeature, TypingCostTest,
                         testing::Values(Case{"plain", false, "full"}, Case{"tracked", true, "full"},
                                         Case{"trackedSimpleMarkup", true, "simple"}),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
