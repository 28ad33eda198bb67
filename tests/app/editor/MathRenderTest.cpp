#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/math/InlinePictures.h"
#include "app/editor/math/MathTypesetter.h"
#include "app/editor/math/MathWorker.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"
#include "support/MessageCapture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// The worker needs Node and the MathJax package (scripts/install-node-deps).
std::optional<MathWorker::Launch> realWorker()
{
    const std::optional<MathWorker::Launch> launch = MathWorker::mathJaxLaunch();
    if (!launch || !QFileInfo(QFileInfo(launch->arguments.value(0)).dir(), QStringLiteral("node_modules/mathjax-full")).isDir())
        return std::nullopt;
    return launch;
}

} // namespace

TEST(MathRenderTest, AFormulaIsDrawnInPlaceThroughTheWorker)
{
    if (!realWorker())
        GTEST_SKIP() << "Node.js or MathJax is not installed (scripts/install-node-deps)";
    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("Opening line.\n\nArea $x^{2}$ and $\\frac{a}{b$ here.\n"));
    EditorInputs inputs = store.inputs(id);
    inputs.hideMarkup = true;
    inputs.renderMath = true;
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->resize(700, 400);
    editor->show();
    const QString source = QStringLiteral("$x^{2}$");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->inlinePictures()->pictureFor(source).has_value(); }, 30000));
    const QImage picture = *editor->inlinePictures()->pictureFor(source);
    EXPECT_GT(picture.deviceIndependentSize().width(), 4);
    EXPECT_GT(picture.deviceIndependentSize().height(), 4);
    // The run is drawn as one picture: its source is hidden behind it.
    const qint64 at = editor->textView()->editorText().indexOf(source);
    const QList<PictureRun> &runs = editor->formatter().marks().pictures;
    ASSERT_EQ(runs.size(), 1); // the broken formula stays source
    EXPECT_EQ(runs[0].range, TextRange(at, source.size()));
    EXPECT_TRUE(editor->formatter().marks().hiddenRunAt(at + 2).has_value());
    // The formula is inked.
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += qAlpha(picture.pixel(x, y)) > 128;
    EXPECT_GT(inked, 10);
    editor.reset();
    test::drainEvents();
}

TEST(MathRenderTest, TheWorkerRestartsAfterItDies)
{
    const std::optional<MathWorker::Launch> launch = realWorker();
    if (!launch)
        GTEST_SKIP() << "Node.js or MathJax is not installed (scripts/install-node-deps)";
    MathWorker worker(*launch);
    QJsonObject answer;
    const auto ask = [&](const QString &tex) {
        answer = {};
        worker.send({{QStringLiteral("tex"), tex}, {QStringLiteral("size"), 16}},
                    [&](const QJsonObject &reply) { answer = reply; });
        return QTest::qWaitFor([&] { return !answer.isEmpty(); }, 30000);
    };
    ASSERT_TRUE(ask(QStringLiteral("x")));
    EXPECT_TRUE(answer.contains(QStringLiteral("svg")));
    // A recursive macro and an unknown command fail instead of running away.
    ASSERT_TRUE(ask(QStringLiteral("\\def\\a{\\a\\a}\\a")));
    EXPECT_TRUE(answer.contains(QStringLiteral("error")));
    ASSERT_TRUE(ask(QStringLiteral("\\nosuchcommand")));
    EXPECT_TRUE(answer.contains(QStringLiteral("error")));
    worker.stop();
    ASSERT_TRUE(ask(QStringLiteral("y")));
    EXPECT_TRUE(answer.contains(QStringLiteral("svg")));
    EXPECT_EQ(worker.starts(), 2);
}

// A worker slow to load (a busy machine) is waited for: its start-up is not
// counted against the answer's time, which still ends a request that the
// loaded worker leaves unanswered.
TEST(MathRenderTest, AWorkerSlowToStartIsWaitedForAndAnUnansweredRequestStillEnds)
{
    // Loads for longer than an answer may take, says it is ready with its
    // first answer (one write: no time passes between them), then answers
    // every request but the one that asks for "forever".
    const QString script = QStringLiteral(
        "answer() { id=${1#*\\\"id\\\":}; id=${id%%[!0-9]*}; printf '%s{\"id\":%s,\"svg\":\"<svg/>\"}\\n' \"$2\" \"$id\"; }\n"
        "sleep 2; IFS= read -r line; answer \"$line\" '{\"ready\":true}\n'\n"
        "while IFS= read -r line; do\n"
        "  case \"$line\" in *forever*) continue ;; esac\n"
        "  answer \"$line\" ''\n"
        "done\n");
    MathWorker worker({QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}});
    worker.setAnswerTimeout(1500);
    QJsonObject answer;
    const auto ask = [&](const QString &tex) {
        answer = {};
        worker.send({{QStringLiteral("tex"), tex}}, [&](const QJsonObject &reply) { answer = reply; });
        return QTest::qWaitFor([&] { return !answer.isEmpty(); }, 30000);
    };
    ASSERT_TRUE(ask(QStringLiteral("x")));
    EXPECT_EQ(answer.value(QStringLiteral("svg")).toString(), QStringLiteral("<svg/>"))
        << answer.value(QStringLiteral("error")).toString().toStdString();
    ASSERT_TRUE(ask(QStringLiteral("forever")));
    EXPECT_EQ(answer.value(QStringLiteral("error")).toString(), QStringLiteral("The formula took too long to typeset."));
    EXPECT_EQ(worker.starts(), 1);
}

// A worker that cannot start says so in one line, once, naming why and what
// the writer goes without, and never writes to a process that is not there.
TEST(MathRenderTest, AWorkerThatCannotStartSaysSoInOneLine)
{
    struct Case {
        const char *what;
        MathWorker::Launch launch;
        QString why; // in the line
    };
    const QList<Case> cases{
        {"no launch", {}, MathWorker::missingLaunchReason()},
        {"no such program", {QStringLiteral("/nonexistent/node"), {}}, QString()},
        {"a script whose package is missing",
         {QStringLiteral("/bin/sh"),
          {QStringLiteral("-c"), QStringLiteral("printf 'node:internal/modules/cjs/loader:1080\\n\\nError: Cannot find "
                                                "module '\\''mathjax-full/js/mathjax.js'\\''\\n' >&2; exit 1")}},
         QStringLiteral("Error: Cannot find module 'mathjax-full/js/mathjax.js'")},
    };
    test::MessageCapture capture;
    const QStringList &messages = capture.messages();
    // A purpose is reported once per process: each run of the test (a
    // repeated run too) names its own.
    static int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        capture.clear();
        const MathWorker::Purpose purpose{QStringLiteral("Worker %1").arg(++index), QStringLiteral("nothing is drawn")};
        MathWorker worker(c.launch, purpose);
        for (int request = 0; request < 2; ++request) {
            QJsonObject answer;
            worker.send({{QStringLiteral("tex"), QStringLiteral("x")}}, [&](const QJsonObject &reply) { answer = reply; });
            EXPECT_TRUE(QTest::qWaitFor([&] { return !answer.isEmpty(); }, 30000));
            EXPECT_TRUE(answer.contains(QStringLiteral("error")));
        }
        ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
        EXPECT_TRUE(messages[0].startsWith(purpose.name + QStringLiteral(" cannot start ("))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(c.why)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith(QStringLiteral("); nothing is drawn."))) << messages[0].toStdString();
    }
}
