// Keystroke latency, the deferred full pass and opening a large document,
// for the editor side by side with a stock QPlainTextEdit carrying a
// QSyntaxHighlighter of the same rules (and, for opening, a stock QTextEdit).
// Runs on the offscreen platform; candidates are interleaved round by round
// because the machine is shared.
#include "BenchDocuments.h"
#include "BenchFigures.h"
#include "BenchEnvironment.h"
#include "ThreeRuleHighlighter.h"

#include "app/editor/EditorCoordinator.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/editor/bridge/ProjectDocumentBinding.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/layout/StyleFormats.h"
#include "app/editor/rules/MarkdownHighlighter.h"
#include "app/editor/view/CitationTextView.h"
#include "VeltoCore/foundation/ProcessMemory.h"
#include "VeltoCore/text/editor/MarkupScanner.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/model/BinderItem.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

using namespace velto;

namespace {

// The reference: the same Markdown rules, applied block by block.
class RuleHighlighter final : public QSyntaxHighlighter {
public:
    explicit RuleHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
    {
        m_context.settings.bodySize = 16;
        m_context.settings.codeSize = 14;
        m_formats.configure(Palette::Appearance::light, {});
    }

protected:
    void highlightBlock(const QString &text) override
    {
        const StyleRuns runs = MarkdownHighlighter::applyRules(text, TextRange(0, text.size()), m_context);
        for (const StyleRuns::Run &run : runs.runs())
            setFormat(int(run.start), int(run.end - run.start), m_formats.format(runs.style(run.style)));
    }

private:
    MarkdownHighlighter::Context m_context;
    StyleFormats m_formats;
};


// Wall time by default. On a loaded machine the wall clock mostly measures
// the other processes: VELTO_BENCH_CLOCK=cpu times the main thread's own CPU
// time instead (all the work measured here runs on that thread).
class Stopwatch {
public:
    Stopwatch() { start(); }
    void start() { m_start = now(); }
    void restart() { start(); }
    double ms() const { return double(now() - m_start) / 1e6; }

private:
    static qint64 now()
    {
        static const bool cpu = qEnvironmentVariable("VELTO_BENCH_CLOCK") == QLatin1String("cpu");
        timespec t{};
        clock_gettime(cpu ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    qint64 m_start = 0;
};

double elapsedMs(const Stopwatch &timer)
{
    return timer.ms();
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype index = std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size() - 1) + 0.5));
    return values.at(index);
}

// Whether the keys typed start a new paragraph now and then; in a chapter
// of long paragraphs the writer types within one, as typing_cpu.py does.
bool typesNewParagraphs = true;

// The keys of a writer typing prose: letters, spaces, a full stop and now
// and then a new paragraph.
QKeyEvent keyFor(int i, QEvent::Type type)
{
    if (typesNewParagraphs && i % 61 == 60)
        return QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    if (i % 7 == 6)
        return QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    if (i % 29 == 28)
        return QKeyEvent(type, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    const char letter = char('a' + (i * 7) % 26);
    return QKeyEvent(type, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QChar(letter)));
}

// One keystroke, from the key press until the view has painted. First,
// untimed, the last character of the document goes, so the typed one brings
// it back to its size and typing never moves it across a size limit. `whole`
// adds the time of everything, the untimed part and the event loop's work
// between keys included (what other panes do later is there too).
template <typename Edit>
double keystroke(Edit *view, int i, QWidget *follower = nullptr, double *whole = nullptr)
{
    Stopwatch all;
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    end.deletePreviousChar();
    // The window's loop runs on between keys: what a timer's work posts
    // (its paint) runs there too, not with the next key.
    QApplication::processEvents();
    QApplication::processEvents();
    Stopwatch timer;
    timer.start();
    QKeyEvent press = keyFor(i, QEvent::KeyPress);
    QApplication::sendEvent(view, &press);
    QKeyEvent release = keyFor(i, QEvent::KeyRelease);
    QApplication::sendEvent(view, &release);
    view->viewport()->repaint();
    // A second pane of the same document paints what the key changed in it,
    // as the window's next paint would.
    if (follower)
        QCoreApplication::sendPostedEvents(follower->window(), QEvent::UpdateRequest);
    const double key = elapsedMs(timer);
    if (whole)
        *whole += elapsedMs(all);
    return key;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The window's event loop for `ms` of wall time: what a key posted, the
// timers it started and the paints all run, as they would in the window.
void runLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Typing measured as in the window (typing_cpu.py): keys 40 ms apart
// (xdotool's delay there) with the event loop running between them, and
// the main thread's own CPU time, not the wall clock, from the first key
// until the loop has been idle past the deferred passes after the burst,
// divided by the keys. On a shared machine the thread's CPU time counts
// only this thread's work, whatever else runs.
// As many keys as typing_cpu.py types by default, so the deferred passes
// after a burst weigh on each key as they do there.
constexpr int typingGapMs = 40;
constexpr int typingSettleMs = 1500;
constexpr int burstKeys = 200;
constexpr int warmUpKeys = 20;

void focusOn(QWidget *view)
{
    QApplication::setActiveWindow(view->window());
    view->setFocus();
    runLoopFor(typingGapMs);
}

// VELTO_BENCH_PAINTS=1 tells, for each burst, how much of the candidate's
// window was painted per key: what a key costs in drawing follows the area.
class PaintedArea final : public QObject {
public:
    explicit PaintedArea(QWidget *view) : m_window(view->window())
    {
        if (qEnvironmentVariableIsSet("VELTO_BENCH_PAINTS"))
            QApplication::instance()->installEventFilter(this);
    }
    ~PaintedArea() override { QApplication::instance()->removeEventFilter(this); }
    void report(const char *what, int keys) const
    {
        if (!qEnvironmentVariableIsSet("VELTO_BENCH_PAINTS"))
            return;
        std::printf("  painted per key (%s): %.0f px in %.1f paints\n", what, m_pixels / keys, double(m_paints) / keys);
        for (auto it = m_byClass.cbegin(); it != m_byClass.cend(); ++it)
            std::printf("    %-28s %9.0f px\n", it.key().constData(), it.value() / keys);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            double area = 0;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                area += double(rect.width()) * rect.height();
            m_pixels += area;
            ++m_paints;
            m_byClass[QByteArray(watched->metaObject()->className())] += area;
        }
        return false;
    }

private:
    QWidget *m_window;
    double m_pixels = 0;
    int m_paints = 0;
    QMap<QByteArray, double> m_byClass;
};

double typingBurst(QWidget *view, int first, int keys = burstKeys)
{
    PaintedArea painted(view);
    const double start = threadCpuMs();
    for (int k = first; k < first + keys; ++k) {
        QKeyEvent press = keyFor(k, QEvent::KeyPress);
        QApplication::sendEvent(view, &press);
        QKeyEvent release = keyFor(k, QEvent::KeyRelease);
        QApplication::sendEvent(view, &release);
        runLoopFor(typingGapMs);
    }
    runLoopFor(typingSettleMs);
    const double perKey = (threadCpuMs() - start) / keys;
    painted.report(view->metaObject()->className(), keys);
    return perKey;
}

// Rounds of bursts, one per candidate in turn after an unmeasured one each
// (first-time caches, the first full pass).
QList<QList<double>> typingRounds(const QList<QWidget *> &views, int rounds)
{
    // A text just opened lays itself out at idle: typing starts once every
    // editor has done so, as a writer's would a few seconds after opening.
    QElapsedTimer deadline;
    deadline.start();
    const auto pending = [] {
        const QList<QWidget *> widgets = QApplication::allWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [](QWidget *widget) {
            const auto *view = qobject_cast<CitationTextView *>(widget);
            return view && view->editorLayout()->hasPendingBlocks();
        });
    };
    while (pending() && deadline.elapsed() < 30000)
        runLoopFor(10);
    runLoopFor(typingSettleMs);
    QList<QList<double>> perKey(views.size());
    int key = 0;
    for (int r = -1; r < rounds; ++r) {
        for (qsizetype v = 0; v < views.size(); ++v) {
            focusOn(views.at(v));
            const double ms = typingBurst(views.at(v), key, r < 0 ? warmUpKeys : burstKeys);
            if (r >= 0)
                perKey[v].append(ms);
        }
        key += r < 0 ? warmUpKeys : burstKeys;
    }
    return perKey;
}

// "median (lowest-highest round)".
QByteArray spreadOf(const QList<double> &values)
{
    if (values.isEmpty())
        return "-";
    return QString::asprintf("%6.2f ms (%.2f-%.2f)", percentile(values, 0.5),
                             *std::min_element(values.begin(), values.end()),
                             *std::max_element(values.begin(), values.end()))
        .toLatin1();
}

int typingRoundsFor(int rounds)
{
    return std::clamp(rounds / 3, 3, 5);
}

struct Reference {
    QPlainTextEdit edit;
    RuleHighlighter *highlighter;
    explicit Reference(const QString &text) : highlighter(new RuleHighlighter(edit.document()))
    {
        edit.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 12));
        edit.setPlainText(text);
        edit.resize(900, 1000);
        edit.show();
        placeInMiddle(&edit);
        edit.viewport()->repaint();
    }
};

struct PlainReference {
    QPlainTextEdit edit;
    explicit PlainReference(const QString &text)
    {
        new ThreeRuleHighlighter(edit.document());
        edit.setPlainText(text);
        edit.resize(900, 1000);
        edit.show();
        placeInMiddle(&edit);
        edit.viewport()->repaint();
    }
};

// The editor as a writer meets it by default (plain), with Suggesting on
// (tracked), and with every feature on: Suggesting, the style check, row
// numbers, focus dimming, formulas drawn and review marks in simple markup
// (spelling, tables, tag capsules, comments and heading cues are on by
// default).
enum class Mode { plain, tracked, all };

const char *modeName(Mode mode)
{
    switch (mode) {
    case Mode::plain: return "plain";
    case Mode::tracked: return "tracked";
    case Mode::all: return "all features";
    }
    return "";
}

// VELTO_BENCH_SPAN_STYLES=off gives the editor no span styles, so a run
// shows what styling the bracketed spans costs while typing.
void withoutSpanStylesWhenAsked(EditorInputs &inputs)
{
    if (qEnvironmentVariable("VELTO_BENCH_SPAN_STYLES") == QLatin1String("off"))
        inputs.spanStylesOverride = QList<SpanStyle>();
}

struct Ours {
    QString text;
    std::unique_ptr<MarkdownEditor> editor;
    explicit Ours(const QString &initial, Mode mode = Mode::plain) : text(initial)
    {
        EditorInputs inputs;
        inputs.docID = QUuid::createUuid();
        inputs.text.get = [this] { return text; };
        inputs.text.set = [this](const QString &t) { text = t; };
        inputs.hideMarkup = true;
        inputs.renderCitations = true;
        inputs.citationLabels = {{QStringLiteral("doe2020"), QStringLiteral("Doe 2020")}};
        withoutSpanStylesWhenAsked(inputs);
        Preferences &prefs = Preferences::shared();
        prefs.setBool(QStringLiteral("showLineNumbers"), mode == Mode::all);
        prefs.setString(QStringLiteral("markupMode"), mode == Mode::all ? QStringLiteral("simple") : QStringLiteral("full"));
        if (mode != Mode::plain)
            inputs.trackChangesWhileTyping = true;
        if (mode == Mode::all) {
            inputs.styleCheck = true;
            inputs.focusMode = FocusMode::paragraph;
            inputs.renderMath = true;
            inputs.hidesTrackChanges = true;
            inputs.hidesDeletions = true;
        }
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(900, 1000);
        editor->show();
        placeInMiddle(editor->textView());
        editor->textView()->viewport()->repaint();
    }
};

// The two shapes of text typed into: the manuscript of every construct
// (short blocks), and a novelist's chapter of long paragraphs, where each
// key's work on its paragraph weighs most.
enum class Shape { blocks, longParagraphs };

const char *shapeName(Shape shape)
{
    return shape == Shape::longParagraphs ? " long paragraphs" : "";
}

QString documentOf(Shape shape, qsizetype units)
{
    return shape == Shape::longParagraphs ? benchLongParagraphs(units) : benchDocument(units);
}

// A caret a few words into the paragraph in the middle of the text, so the
// keys land inside a long paragraph, not at its end.
template <typename Edit>
void placeInsideMiddleParagraph(Edit *edit)
{
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(edit->document()->characterCount() / 2);
    cursor.movePosition(QTextCursor::StartOfBlock);
    if (cursor.block().length() <= 1)
        cursor.movePosition(QTextCursor::NextBlock);
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::MoveAnchor, 3);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
}

void keystrokes(qsizetype units, int rounds, int perRound, Mode mode = Mode::plain, Shape shape = Shape::blocks)
{
    const QString text = documentOf(shape, units);
    typesNewParagraphs = shape != Shape::longParagraphs;
    Reference reference(text);
    Ours ours(text, mode);
    if (shape == Shape::longParagraphs) {
        placeInsideMiddleParagraph(&reference.edit);
        placeInsideMiddleParagraph(ours.editor->textView());
    }
    QList<double> refTimes;
    QList<double> ourTimes;
    int key = 0;
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < perRound; ++k)
            refTimes.append(keystroke(&reference.edit, key + k));
        for (int k = 0; k < perRound; ++k) {
            ourTimes.append(keystroke(ours.editor->textView(), key + k));
            // VELTO_BENCH_SLOW lists the keys over the 8 ms budget.
            if (qEnvironmentVariableIsSet("VELTO_BENCH_SLOW") && ourTimes.last() > 8)
                std::printf("  slow key %d (round %d): %.2f ms\n", key + k, r, ourTimes.last());
        }
        key += perRound;
        QApplication::processEvents();
    }
    if (qEnvironmentVariableIsSet("VELTO_BENCH_ENTER")) {
        QList<double> refEnter;
        QList<double> ourEnter;
        for (qsizetype k = 0; k < refTimes.size(); ++k) {
            const int index = int((k / perRound) * perRound + k % perRound);
            if (index % 61 == 60) {
                refEnter.append(refTimes.at(k));
                ourEnter.append(ourTimes.at(k));
            }
        }
        std::printf("  new paragraph keys: reference p50 %.2f ms, editor p50 %.2f ms (%lld)\n", percentile(refEnter, 0.5),
                    percentile(ourEnter, 0.5), (long long)refEnter.size());
    }
    std::printf("keystroke %7lld units%s %-12s reference p50 %6.2f ms p99 %6.2f ms | editor p50 %6.2f ms p99 %6.2f ms  "
                "ratio p50 %5.2fx p99 %5.2fx (%lld keys each)\n",
                (long long)units, shapeName(shape), modeName(mode), percentile(refTimes, 0.5), percentile(refTimes, 0.99),
                percentile(ourTimes, 0.5), percentile(ourTimes, 0.99),
                percentile(ourTimes, 0.5) / std::max(0.001, percentile(refTimes, 0.5)),
                percentile(ourTimes, 0.99) / std::max(0.001, percentile(refTimes, 0.99)), (long long)refTimes.size());
    // Main-thread CPU per key, settled, beside the stock widget with three
    // rules and the reference with the editor's own rules.
    PlainReference plain(text);
    if (shape == Shape::longParagraphs)
        placeInsideMiddleParagraph(&plain.edit);
    const QList<QList<double>> cpu =
        typingRounds({&plain.edit, &reference.edit, ours.editor->textView()},
                     typingRoundsFor(rounds));
    std::printf("  main-thread CPU per key, settled: stock 3 rules %s | rules reference %s | editor %s  "
                "ratio to stock %5.2fx (%lld rounds of %d keys)\n",
                spreadOf(cpu.at(0)).constData(), spreadOf(cpu.at(1)).constData(), spreadOf(cpu.at(2)).constData(),
                percentile(cpu.at(2), 0.5) / std::max(0.001, percentile(cpu.at(0), 0.5)), (long long)cpu.at(0).size(),
                burstKeys);
    if (ours.text == text)
        std::printf("  warning: the editor published nothing\n");
}

// Split panes: the same document in two editors of one project window, the
// second following each key as an edit, against one editor of a document
// of the same text alone. Both are bound to the project model as in the
// window, so the one-pane figure carries the model's own work too.
void splitKeystrokes(qsizetype units, int rounds, int perRound)
{
    const QString text = benchDocument(units);
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("Bench.velto"));
    QDir().mkpath(project + QStringLiteral("/Draft"));
    for (const char *name : {"/Draft/alone.md", "/Draft/split.md"}) {
        QFile file(project + QString::fromLatin1(name));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(text.toUtf8());
    }
    ProjectModel model;
    model.setPreferences(&Preferences::shared());
    model.setCachesFolder(folder.filePath(QStringLiteral("caches")));
    model.setDocuments(std::make_shared<FileDocuments>());
    const auto document = [](const char *title, const char *file) {
        return BinderItem(QUuid::createUuid(), QString::fromLatin1(title), false, QString::fromLatin1(file), true,
                          false, false, {}, {}, {}, {}, {}, false, 0, false, false, {}, {}, true, false, {});
    };
    const BinderItem alone = document("Alone", "alone.md");
    const BinderItem split = document("Split", "split.md");
    model.adoptProject(project, {alone, split});
    // One window with one pane, and one with the split: two panes side by
    // side, each half as wide, as in the project window.
    QWidget oneWindow;
    QWidget splitWindow;
    for (QWidget *window : {&oneWindow, &splitWindow}) {
        new QHBoxLayout(window);
        window->resize(1000, 900);
        window->show();
    }
    const auto inputsOf = [&model](const BinderItem &item) {
        model.documents().openDocumentText(item.id, model.fileURL(item));
        EditorInputs inputs;
        inputs.docID = item.id;
        inputs.text = projectDocumentBinding(model, item.id);
        inputs.hideMarkup = true;
        inputs.renderCitations = true;
        inputs.citationLabels = {{QStringLiteral("doe2020"), QStringLiteral("Doe 2020")}};
        withoutSpanStylesWhenAsked(inputs);
        return inputs;
    };
    const auto editorOf = [&model, &inputsOf](const BinderItem &item, QWidget &window) {
        auto editor = std::make_unique<MarkdownEditor>(inputsOf(item));
        DocumentViews::of(model).attach(*editor);
        window.layout()->addWidget(editor.get());
        QApplication::processEvents();
        placeInMiddle(editor->textView());
        editor->textView()->viewport()->repaint();
        return editor;
    };
    const std::unique_ptr<MarkdownEditor> one = editorOf(alone, oneWindow);
    const std::unique_ptr<MarkdownEditor> left = editorOf(split, splitWindow);
    const std::unique_ptr<MarkdownEditor> right = editorOf(split, splitWindow);
    QList<double> oneTimes;
    QList<double> splitTimes;
    // The writer types in a pane with the focus, as in the window.
    const auto typeIn = [](MarkdownEditor &editor) {
        QApplication::setActiveWindow(editor.window());
        editor.textView()->setFocus();
        QApplication::processEvents();
    };
    // Until the other pane has shown every key.
    const auto settle = [&model] {
        QElapsedTimer deadline;
        deadline.start();
        while (DocumentViews::of(model).isBehind() && deadline.elapsed() < 2000)
            runLoopFor(1);
        QApplication::processEvents();
    };
    int key = 0;
    for (int r = 0; r < rounds; ++r) {
        typeIn(*one);
        for (int k = 0; k < perRound; ++k)
            oneTimes.append(keystroke(one->textView(), key + k));
        settle();
        typeIn(*left);
        for (int k = 0; k < perRound; ++k)
            splitTimes.append(keystroke(left->textView(), key + k, right.get()));
        settle();
        key += perRound;
    }
    // What the window pays: main-thread CPU per key with the loop running,
    // the other pane following, until settled.
    const QList<QList<double>> cpu = typingRounds({one->textView(), left->textView()}, typingRoundsFor(rounds));
    const bool followed = right->textView()->editorText() == left->textView()->editorText()
                          && model.documentText(split.id) == left->publishedText();
    std::printf("split panes %7lld units  one pane p50 %6.2f ms p99 %6.2f ms | split p50 %6.2f ms p99 %6.2f ms  "
                "ratio p50 %5.2fx p99 %5.2fx (%lld keys each)%s\n",
                (long long)units, percentile(oneTimes, 0.5), percentile(oneTimes, 0.99), percentile(splitTimes, 0.5),
                percentile(splitTimes, 0.99),
                percentile(splitTimes, 0.5) / std::max(0.001, percentile(oneTimes, 0.5)),
                percentile(splitTimes, 0.99) / std::max(0.001, percentile(oneTimes, 0.99)),
                (long long)oneTimes.size(), followed ? "" : "  warning: the second pane did not follow");
    std::printf("  main-thread CPU per key, settled: one pane %s | split %s  ratio %5.2fx (%lld rounds of %d keys)\n",
                spreadOf(cpu.at(0)).constData(), spreadOf(cpu.at(1)).constData(),
                percentile(cpu.at(1), 0.5) / std::max(0.001, percentile(cpu.at(0), 0.5)), (long long)cpu.at(0).size(),
                burstKeys);
    // A pane that showed the lone pane's document and turned to another
    // remembers a place there, which every key typed moves.
    const std::unique_ptr<MarkdownEditor> away = editorOf(alone, splitWindow);
    away->applyInputs(inputsOf(split));
    QApplication::processEvents();
    const QList<QList<double>> leftCpu = typingRounds({one->textView()}, typingRoundsFor(rounds));
    std::printf("  main-thread CPU per key, settled: one pane, another pane's place left in its document %s  "
                "ratio to one pane %5.2fx\n",
                spreadOf(leftCpu.at(0)).constData(),
                percentile(leftCpu.at(0), 0.5) / std::max(0.001, percentile(cpu.at(0), 0.5)));
}

// The first keystrokes right after a long text opens, against later ones:
// each run opens the text afresh and types at once (the idle layout and
// every first-time cache still pending), then types on after the idle
// work has finished.
void firstKeystrokes(qsizetype units, int runs)
{
    const QString text = benchDocument(units);
    QList<double> refFirst;
    QList<double> ourFirst;
    QList<double> ourLater;
    double ourWorst = 0;
    for (int r = 0; r < runs; ++r) {
        {
            Reference reference(text);
            for (int k = 0; k < 10; ++k)
                refFirst.append(keystroke(&reference.edit, k));
        }
        Ours ours(text);
        CitationTextView *view = ours.editor->textView();
        for (int k = 0; k < 10; ++k) {
            ourFirst.append(keystroke(view, k));
            ourWorst = std::max(ourWorst, ourFirst.last());
        }
        // Idle: the layout and the deferred passes finish.
        ours.editor->coordinator().runPendingWork();
        for (int i = 0; i < 2000 && view->editorLayout()->hasPendingBlocks(); ++i)
            QApplication::processEvents();
        for (int k = 10; k < 40; ++k)
            ourLater.append(keystroke(view, k));
    }
    std::printf("first keys %7lld units  reference p50 %6.2f ms | editor first 10: p50 %6.2f ms max %6.2f ms | "
                "editor later p50 %6.2f ms p99 %6.2f ms  (%d runs)\n",
                (long long)units, percentile(refFirst, 0.5), percentile(ourFirst, 0.5), ourWorst,
                percentile(ourLater, 0.5), percentile(ourLater, 0.99), runs);
}

void fullPass(int runs)
{
    const QString text = benchDocument(199999);
    Reference reference(text);
    Ours ours(text);
    QList<double> refTimes;
    QList<double> ourTimes;
    QList<double> highlightTimes;
    QList<double> concealTimes;
    for (int r = 0; r < runs; ++r) {
        Stopwatch timer;
        timer.start();
        reference.highlighter->rehighlight();
        refTimes.append(elapsedMs(timer));

        timer.restart();
        ours.editor->coordinator().fullPass();
        ourTimes.append(elapsedMs(timer));

        timer.restart();
        ours.editor->coordinator().highlightAll();
        highlightTimes.append(elapsedMs(timer));
        timer.restart();
        ours.editor->concealer().forgetConcealed();
        ours.editor->concealer().update(*ours.editor->textView());
        concealTimes.append(elapsedMs(timer));
    }
    std::printf("full pass 199999 units  reference rehighlight p50 %7.2f ms | editor highlight+conceal p50 %7.2f ms "
                "(highlight %7.2f, conceal %7.2f)\n",
                percentile(refTimes, 0.5), percentile(ourTimes, 0.5), percentile(highlightTimes, 0.5),
                percentile(concealTimes, 0.5));
}

// Where the time of a full pass goes.
void passDetail(int runs)
{
    const QString text = benchDocument(199999);
    Ours ours(text);
    MarkdownEditor &editor = *ours.editor;
    const QString &buffer = editor.textView()->editorText();
    const MarkdownHighlighter::Context context = editor.coordinator().highlightContext();
    const auto time = [&](const char *name, const std::function<void()> &work) {
        QList<double> times;
        for (int r = 0; r < runs; ++r) {
            Stopwatch timer;
            timer.start();
            work();
            times.append(elapsedMs(timer));
        }
        std::printf("  %-34s p50 %7.2f ms\n", name, percentile(times, 0.5));
    };
    MarkdownHighlighter::FullPass pass;
    time("highlight rules (pure)", [&] { pass = MarkdownHighlighter::highlight(buffer, context); });
    time("apply highlight (unchanged)", [&] { editor.formatter().applyHighlight(pass.runs); });
    time("scanner codeRanges", [&] { MarkupScanner::codeRanges(buffer); });
    time("scanner delimiters", [&] { MarkupScanner::delimiters(buffer, 100, 0, MarkupScanner::Reveal::paragraph); });
    time("scanner headingMarkers", [&] { MarkupScanner::headingMarkers(buffer); });
    time("scanner citations", [&] {
        MarkupScanner::citations(buffer, 100, 0, {{QStringLiteral("doe2020"), QStringLiteral("Doe 2020")}},
                                 MarkupScanner::Reveal::paragraph);
    });
    time("critic protectedRanges", [&] { CriticMarkup::protectedRanges(buffer); });
    time("conceal update (no change)", [&] { editor.concealer().update(*editor.textView()); });
    time("formatter refreshAll", [&] { editor.formatter().refreshAll(); });
    const TextRange paragraph = MarkupScanner::editedParagraph(buffer, buffer.size() / 2, 0);
    time("settings from preferences x100", [&] {
        for (int i = 0; i < 100; ++i)
            MarkdownHighlighter::Settings::fromPreferences(Preferences::shared());
    });
    time("paragraph rules (pure) x100", [&] {
        for (int i = 0; i < 100; ++i)
            MarkdownHighlighter::applyRules(buffer, paragraph, context);
    });
    MarkdownHighlighter::Context other = context;
    other.settings.bodySize = 17;
    const StyleRuns a = MarkdownHighlighter::applyRules(buffer, paragraph, context);
    const StyleRuns b = MarkdownHighlighter::applyRules(buffer, paragraph, other);
    time("apply changed paragraph x100", [&] {
        for (int i = 0; i < 100; ++i)
            editor.formatter().applyHighlight(i % 2 ? a : b);
    });
    time("empty edit block x100", [&] {
        for (int i = 0; i < 100; ++i) {
            QTextCursor c(editor.textView()->document());
            c.beginEditBlock();
            c.endEditBlock();
        }
    });
    time("edited paragraph pass x100", [&] {
        for (int i = 0; i < 100; ++i)
            editor.coordinator().highlightEditedParagraphs();
    });
}

void opening(qsizetype units, int runs)
{
    const QString text = benchDocument(units);
    QList<double> refTimes;
    QList<double> ourTimes;
    QList<double> stockTimes;
    for (int r = 0; r < runs; ++r) {
        Stopwatch timer;
        timer.start();
        {
            QPlainTextEdit edit;
            new RuleHighlighter(edit.document());
            edit.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 12));
            edit.setPlainText(text);
            edit.resize(900, 1000);
            edit.show();
            edit.viewport()->repaint();
            refTimes.append(elapsedMs(timer));
        }
        timer.restart();
        {
            Ours ours(text);
            ourTimes.append(elapsedMs(timer));
        }
        QApplication::processEvents();
        if (units <= 200000) {
            timer.restart();
            QTextEdit edit;
            new RuleHighlighter(edit.document());
            edit.setPlainText(text);
            edit.resize(900, 1000);
            edit.show();
            edit.viewport()->repaint();
            stockTimes.append(elapsedMs(timer));
        }
    }
    std::printf("open %8lld units to first paint  reference %8.1f ms | editor %8.1f ms", (long long)units,
                percentile(refTimes, 0.5), percentile(ourTimes, 0.5));
    if (!stockTimes.isEmpty())
        std::printf(" | stock QTextEdit %8.1f ms", percentile(stockTimes, 0.5));
    std::printf("\n");
}

// The three bases the editor could be built on, for the design note: a
// stock QTextEdit (its own document layout) against QPlainTextEdit and the
// editor, on 199,999 units.
void candidates(int rounds)
{
    const QString text = benchDocument(199999);
    Stopwatch timer;
    timer.start();
    QTextEdit stock;
    new RuleHighlighter(stock.document());
    stock.setPlainText(text);
    stock.resize(900, 1000);
    stock.show();
    stock.viewport()->repaint();
    const double firstPaint = elapsedMs(timer);
    stock.document()->documentLayout()->documentSize();
    const double fullLayout = elapsedMs(timer);
    placeInMiddle(&stock);
    Reference reference(text);
    Ours ours(text);
    QList<double> stockTimes;
    QList<double> refTimes;
    QList<double> ourTimes;
    int key = 0;
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < 30; ++k)
            stockTimes.append(keystroke(&stock, key + k));
        for (int k = 0; k < 30; ++k)
            refTimes.append(keystroke(&reference.edit, key + k));
        for (int k = 0; k < 30; ++k)
            ourTimes.append(keystroke(ours.editor->textView(), key + k));
        key += 30;
    }
    std::printf("stock QTextEdit 199999 units: first paint %.1f ms, whole layout %.1f ms\n", firstPaint, fullLayout);
    std::printf("keystroke p50/p99: stock QTextEdit %.2f/%.2f ms | QPlainTextEdit %.2f/%.2f ms | editor %.2f/%.2f ms\n",
                percentile(stockTimes, 0.5), percentile(stockTimes, 0.99), percentile(refTimes, 0.5),
                percentile(refTimes, 0.99), percentile(ourTimes, 0.5), percentile(ourTimes, 0.99));
    // Scrolling: QPlainTextEdit moves by whole lines, the others by pixels.
    std::printf("scroll steps: QPlainTextEdit range %d (lines), editor range %d (pixels)\n",
                reference.edit.verticalScrollBar()->maximum(), ours.editor->textView()->verticalScrollBar()->maximum());
}

} // namespace

int main(int argc, char **argv)
{
    // The program's own memory setting, for the editor and the reference alike.
    velto::ProcessMemory::keepFreedBlocksForReuse();
    BenchEnvironment environment(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int rounds = args.size() > 1 ? args.at(1).toInt() : 10;
    // "keys", "keys-tracked", "keys-all", "keys-modes", "keys-long", "keys-split", "keys-settled", "pass" or "open" as a
    // second argument runs that part alone (for a profiler).
    const QString only = args.size() > 2 ? args.at(2) : QString();
    if (only == QLatin1String("keys")) {
        // A third argument gives the document's size (199,999 units by default).
        keystrokes(args.size() > 3 ? args.at(3).toLongLong() : 199999, rounds, 30);
        return 0;
    }
    if (only == QLatin1String("keys-tracked")) {
        keystrokes(199999, rounds, 30, Mode::tracked);
        return 0;
    }
    if (only == QLatin1String("keys-all")) {
        keystrokes(199999, rounds, 30, Mode::all);
        return 0;
    }
    // A third argument names one of its texts (a size in units, or "long"),
    // so the texts can be measured side by side in programs of their own.
    if (only == QLatin1String("keys-modes")) {
        const QString named = args.size() > 3 ? args.at(3) : QString();
        for (qsizetype units : {10000, 100000, 199999})
            if (named.isEmpty() || named == QString::number(units))
                for (const Mode mode : {Mode::plain, Mode::tracked, Mode::all})
                    keystrokes(units, rounds, 30, mode);
        if (named.isEmpty() || named == QLatin1String("long"))
            for (const Mode mode : {Mode::plain, Mode::tracked, Mode::all})
                keystrokes(199000, rounds, 30, mode, Shape::longParagraphs);
        return 0;
    }
    // The chapter of long paragraphs alone, in the three modes, or in the
    // one a third argument names (plain, tracked, all).
    if (only == QLatin1String("keys-long")) {
        const QString named = args.size() > 3 ? args.at(3) : QString();
        for (const Mode mode : {Mode::plain, Mode::tracked, Mode::all})
            if (named.isEmpty() || named == QLatin1String(modeName(mode)).left(named.size()))
                keystrokes(199000, rounds, 30, mode, Shape::longParagraphs);
        return 0;
    }
    if (only == QLatin1String("keys-split")) {
        splitKeystrokes(args.size() > 3 ? args.at(3).toLongLong() : 199999, rounds, 30);
        return 0;
    }
    // The settled typing alone, for a profiler: no latency rounds.
    if (only == QLatin1String("keys-split-settled")) {
        splitKeystrokes(args.size() > 3 ? args.at(3).toLongLong() : 199999, 0, 30);
        return 0;
    }
    // The editor's settled typing alone, for a profiler: no reference and
    // no latency rounds; a third argument names the mode (plain, tracked,
    // all), a fourth the document's size.
    if (only == QLatin1String("keys-settled")) {
        const QString named = args.size() > 3 ? args.at(3) : QStringLiteral("all");
        Mode mode = Mode::all;
        for (const Mode m : {Mode::plain, Mode::tracked, Mode::all})
            if (named == QLatin1String(modeName(m)).left(named.size()))
                mode = m;
        Ours ours(benchDocument(args.size() > 4 ? args.at(4).toLongLong() : 199999), mode);
        const QList<QList<double>> cpu = typingRounds({ours.editor->textView()}, typingRoundsFor(rounds));
        std::printf("editor settled (%s): %s per key\n", modeName(mode), spreadOf(cpu.at(0)).constData());
        return 0;
    }
    if (only == QLatin1String("first")) {
        firstKeystrokes(199999, rounds);
        return 0;
    }
    if (only == QLatin1String("candidates")) {
        candidates(rounds);
        return 0;
    }
    if (only == QLatin1String("enter")) {
        const QString text = benchDocument(199999);
        Ours ours(text);
        CitationTextView *view = ours.editor->textView();
        QList<double> times;
        for (int i = 0; i < rounds; ++i) {
            Stopwatch timer;
            timer.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(view, &press);
            view->viewport()->repaint();
            times.append(elapsedMs(timer));
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(view, &back);
            QApplication::processEvents();
        }
        std::printf("enter p50 %.2f ms\n", percentile(times, 0.5));
        return 0;
    }
    // For the typing comparison in the real window (typing_cpu.py): the
    // manuscript written to a file, and the reference shown in a window on
    // the display given by QT_QPA_PLATFORM/DISPLAY, until it is closed.
    // A fifth argument "long" writes the chapter of long paragraphs.
    if (only == QLatin1String("document") && args.size() > 4) {
        QFile file(args.at(4));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        const Shape shape = args.size() > 5 && args.at(5) == QLatin1String("long") ? Shape::longParagraphs : Shape::blocks;
        file.write(documentOf(shape, args.at(3).toLongLong()).toUtf8());
        return 0;
    }
    if (only == QLatin1String("reference-window") && args.size() > 3) {
        QFile file(args.at(3));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        Reference reference(QString::fromUtf8(file.readAll()));
        reference.edit.setWindowTitle(QStringLiteral("Reference Editor"));
        reference.edit.moveCursor(QTextCursor::Start);
        return QApplication::exec();
    }
    // The same, for the stock widget with three rules of its own.
    if (only == QLatin1String("plain-window") && args.size() > 3) {
        QFile file(args.at(3));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        PlainReference reference(QString::fromUtf8(file.readAll()));
        reference.edit.setWindowTitle(QStringLiteral("Reference Editor"));
        reference.edit.moveCursor(QTextCursor::Start);
        return QApplication::exec();
    }
    if (only == QLatin1String("pass")) {
        fullPass(rounds);
        return 0;
    }
    if (only == QLatin1String("detail")) {
        passDetail(rounds);
        return 0;
    }
    if (only == QLatin1String("open")) {
        opening(1000000, rounds);
        return 0;
    }

    for (qsizetype units : {10000, 100000, 199999})
        for (const Mode mode : {Mode::plain, Mode::tracked, Mode::all})
            keystrokes(units, rounds, 30, mode);
    for (const Mode mode : {Mode::plain, Mode::tracked, Mode::all})
        keystrokes(199000, rounds, 30, mode, Shape::longParagraphs);
    for (qsizetype units : {10000, 199999})
        splitKeystrokes(units, rounds, 30);
    firstKeystrokes(199999, std::max(3, rounds / 2));
    fullPass(rounds);
    opening(199999, 3);
    opening(1000000, 3);
    Preferences::setShared(nullptr);
    return 0;
}
