// Tracked changes: keystroke latency with tracking on against the same
// editor with tracking off, on the documents of the editor benchmark, and
// resolving 1,000 changes at once against the core's text-level accept and
// reject of the same markup. Runs on the offscreen platform; candidates are
// interleaved round by round because the machine is shared.
#include "BenchDocuments.h"
#include "BenchFigures.h"
#include "BenchEnvironment.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <memory>

using namespace velto;

namespace {

// Nearest-rank 99th percentile: the index 0.99 * (n - 1) is rounded by adding 0.5 and truncating.
// For 150 values that is 148.01, so index 148, the second largest; for 5 values it is 4.46, so
// index 4, the largest. The list is taken by value, so sorting leaves the caller's samples in
// order.
double upper(QList<double> values)
{
    // Without this, size() - 1 would be -1 and at() would be called out of range.
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(0.99 * double(values.size() - 1) + 0.5)));
}

// Both lambdas capture this, so an Editor must stay at the address where it was built; moving one
// would leave them pointing at the old object. text is declared before editor so that it is
// destroyed after it and the callbacks never outlive the string.
struct Editor {
    QString text;
    std::unique_ptr<MarkdownEditor> editor;
    Editor(const QString &initial, bool tracking) : text(initial)
    {
        EditorInputs inputs;
        inputs.docID = QUuid::createUuid();
        inputs.text.get = [this] { return text; };
        inputs.text.set = [this](const QString &t) { text = t; };
        inputs.hideMarkup = true;
        inputs.trackChangesWhileTyping = tracking;
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(900, 1000);
        editor->show();
        CitationTextView *view = editor->textView();
        QTextCursor cursor = view->textCursor();
        // Typing happens at the end of the paragraph that holds the document's midpoint, so there
        // is text both before and after the cursor.
        cursor.setPosition(view->document()->characterCount() / 2);
        cursor.movePosition(QTextCursor::EndOfBlock);
        view->setTextCursor(cursor);
        // Painting and running pending work here keeps the setup cost out of the first timed key.
        view->viewport()->repaint();
        editor->coordinator().runPendingWork();
    }
};

// One typed letter, from the key press until the view has painted.
double keystroke(CitationTextView *view, int i)
{
    // Drains events left by the previous key, or by the other editor, before the timer starts.
    QApplication::processEvents();
    // 7 and 26 share no factor, so 26 consecutive values of i give each letter once: a, h, o, v, c
    // and so on.
    const char letter = char('a' + (i * 7) % 26);
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QChar(letter)));
    QApplication::sendEvent(view, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QChar(letter)));
    QApplication::sendEvent(view, &release);
    // repaint() paints before it returns, while update() would only queue the paint and leave it
    // out of the measured time.
    view->viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

void keystrokes(qsizetype units, int rounds)
{
    const QString text = benchDocument(units);
    Editor plain(text, false);
    Editor tracked(text, true);
    QList<double> plainTimes;
    QList<double> trackedTimes;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 30; ++k) {
            // Both editors get the same index and so the same letter, which keeps their typed
            // input identical. The index runs on across rounds: round 1 starts at 30.
            plainTimes.append(keystroke(plain.editor->textView(), round * 30 + k));
            trackedTimes.append(keystroke(tracked.editor->textView(), round * 30 + k));
        }
    }
    std::printf("keystroke %7lld units  tracking off p50 %6.2f ms p99 %6.2f ms | tracking on p50 %6.2f ms p99 %6.2f ms "
                "(%lld keys)\n",
                (long long)units, median(plainTimes), upper(plainTimes), median(trackedTimes), upper(trackedTimes),
                (long long)plainTimes.size());
}

// A document with `count` changes, alternately insertions and substitutions.
QString reviewedDocument(int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("The harbour woke slowly that morning and the boats came in one by one. ");
        text += i % 2 ? QStringLiteral("{++newly %1++}{>>@Ann<<} ").arg(i)
                      : QStringLiteral("{~~old %1~>new %1~~}{>>@Bo<<} ").arg(i);
        // Breaks the paragraph after every fifth sentence, so 1,000 changes make 200 paragraphs.
        if (i % 5 == 4)
            text += QStringLiteral("\n\n");
    }
    return text;
}

void resolving(int count, int rounds)
{
    const QString markup = reviewedDocument(count);
    // Tracking while typing can stay off because the changes to resolve are already in the markup.
    Editor ours(markup, false);
    QList<double> acceptTimes;
    QList<double> rejectTimes;
    QList<double> coreAccept;
    QList<double> coreReject;
    for (int round = 0; round < rounds; ++round) {
        for (const bool accept : {true, false}) {
            QElapsedTimer timer;
            timer.start();
            ours.editor->tracked().resolveAll(std::nullopt, accept);
            ours.editor->textView()->viewport()->repaint();
            (accept ? acceptTimes : rejectTimes).append(double(timer.nsecsElapsed()) / 1e6);
            // Brings the markup back for the next pass, outside the timed span. A single undo() is
            // enough only while resolveAll lands as one undo step.
            ours.editor->textView()->document()->undo();
            QApplication::processEvents();

            // Restarting leaves the undo and event handling out of the core's figure. The core
            // calls read the unchanged markup string, so they need no undo.
            timer.restart();
            const QString resolved = accept ? CriticMarkup::accept(markup) : CriticMarkup::reject(markup);
            (accept ? coreAccept : coreReject).append(double(timer.nsecsElapsed()) / 1e6);
            if (resolved.isEmpty())
                std::printf("empty\n");
        }
    }
    std::printf("resolve %d changes (%lld units)  editor accept all p50 %.2f ms, reject all p50 %.2f ms | "
                "core text accept p50 %.2f ms, reject p50 %.2f ms\n",
                count, (long long)markup.size(), median(acceptTimes), median(rejectTimes), median(coreAccept),
                median(coreReject));
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before any Editor is built, since Qt widgets need an application object and
    // nothing else in main creates one.
    BenchEnvironment environment(argc, argv);
    const int rounds = environment.rounds(5);
    for (const qsizetype units : {10000, 100000, 199999})
        keystrokes(units, rounds);
    resolving(1000, rounds);
    return 0;
}
