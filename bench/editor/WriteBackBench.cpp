// A large chapter open in the editor is written back from outside (an
// outside edit of one paragraph, a review import adding comments all
// through it, a replace in project): the longest stretch the window's
// thread goes without running its event loop, from the write-back until
// every deferred pass has run, side by side with a stock QPlainTextEdit
// given the same text by setPlainText under a three-rule
// QSyntaxHighlighter. Then the first key typed right after the write-back.
// Runs on the offscreen platform; candidates alternate round by round on a
// shared machine. Arguments: rounds (default 5), units (default 1400000),
// and a word of the names of the write-backs to run (default all).
#include "BenchDocuments.h"
#include "BenchFigures.h"
#include "BenchEnvironment.h"
#include "ThreeRuleHighlighter.h"

#include "app/editor/EditorCoordinator.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/bridge/EditorTextMerge.h"
#include "app/editor/layout/BlockFormats.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace velto;

namespace {

void runLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The longest time the event loop went without coming round, while `act`
// runs from the loop and then for `settleMs` after: a zero timer ticks on
// every round of the loop, and the widest gap between ticks is the stall.
double longestStall(const std::function<void()> &act, int settleMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 widest = 0;
    QTimer heartbeat;
    heartbeat.setInterval(0);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        widest = std::max(widest, now - last);
        last = now;
    });
    heartbeat.start();
    runLoopFor(20);
    widest = 0;
    QTimer::singleShot(0, act);
    runLoopFor(settleMs);
    heartbeat.stop();
    return double(widest) / 1e6;
}

// The write-backs, each a function of the text open in the editor.
struct Change {
    const char *name;
    std::function<QString(const QString &)> make;
};

// What a Word review import writes into the chapter: 2,000 comments on
// passages and 5,000 tracked changes (2,000 replacements, 1,500 deletions,
// 1,000 insertions, 500 formatting changes), in a shuffled order of kinds,
// evenly over the prose paragraphs, as the Word review bench lays them out.
QString wordReview(const QString &text)
{
    // The passages of each kind of prose paragraph an item may take.
    static const QList<QPair<QString, QStringList>> passages{
        {QStringLiteral("The harbour woke"),
         {QStringLiteral("that morning"), QStringLiteral("one by one"), QStringLiteral("quiet after the long night")}},
        {QStringLiteral("She walked"),
         {QStringLiteral("along the quay"), QStringLiteral("counted the masts"), QStringLiteral("nobody minded")}},
        {QStringLiteral("A paragraph with"),
         {QStringLiteral("A paragraph"), QStringLiteral("written"), QStringLiteral("by a reviewer")}},
    };
    QList<int> kinds;
    for (const auto &[kind, count] : {std::pair{0, 2000}, {1, 2000}, {2, 1500}, {3, 1000}, {4, 500}})
        kinds.append(QList<int>(count, kind));
    QRandomGenerator random(11);
    for (qsizetype i = kinds.size() - 1; i > 0; --i)
        kinds.swapItemsAt(i, random.bounded(int(i + 1)));

    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    const auto passagesOf = [&](const QString &paragraph) -> const QStringList * {
        for (const auto &[start, list] : passages)
            if (paragraph.startsWith(start))
                return &list;
        return nullptr;
    };
    qsizetype openings = 0;
    for (const QString &paragraph : paragraphs)
        if (const QStringList *list = passagesOf(paragraph))
            openings += list->size();
    QStringList reviewed;
    reviewed.reserve(paragraphs.size());
    qsizetype slot = 0;
    int item = 0;
    for (QString paragraph : paragraphs) {
        if (const QStringList *list = passagesOf(paragraph)) {
            // Last passage first, so the earlier ones stay where they were.
            for (qsizetype k = list->size() - 1; k >= 0; --k, ++slot) {
                if ((slot + 1) * kinds.size() / openings == slot * kinds.size() / openings)
                    continue;
                const QString &passage = list->at(k);
                const qsizetype at = paragraph.indexOf(passage);
                if (at < 0 || item >= kinds.size())
                    continue;
                QString marked;
                switch (kinds.at(item)) {
                case 0:
                    marked = QStringLiteral("{==%1==}{>>Ann Reader: Check this passage, please (%2).<<}").arg(passage).arg(item);
                    break;
                case 1: marked = QStringLiteral("{~~%1~>rewritten words~~}").arg(passage); break;
                case 2: marked = QStringLiteral("{--%1--}").arg(passage); break;
                case 3: marked = QStringLiteral("%1 {++added++}").arg(passage); break;
                default: marked = QStringLiteral("**%1**").arg(passage); break;
                }
                paragraph.replace(at, passage.size(), marked);
                ++item;
            }
        }
        reviewed.append(paragraph);
    }
    return reviewed.join(QStringLiteral("\n\n"));
}

QList<Change> changes()
{
    return {
        {"outside edit of one paragraph",
         [](const QString &text) {
             QString changed = text;
             const qsizetype at = changed.indexOf(QStringLiteral("The harbour woke"), text.size() / 3);
             return changed.replace(at, 16, QStringLiteral("The harbour slept on"));
         }},
        {"review import (a comment every 20 paragraphs)",
         [](const QString &text) {
             QString changed;
             changed.reserve(text.size() + text.size() / 20);
             qsizetype from = 0;
             int paragraph = 0;
             for (qsizetype at = text.indexOf(QStringLiteral("\n\n")); at >= 0;
                  at = text.indexOf(QStringLiteral("\n\n"), at + 2)) {
                 changed += QStringView(text).mid(from, at - from);
                 if (++paragraph % 20 == 0)
                     changed += QStringLiteral(" {>>Reviewer: look at this again.<<}");
                 from = at;
             }
             changed += QStringView(text).mid(from);
             return changed;
         }},
        {"Word review import (2,000 comments, 5,000 changes)", wordReview},
        {"replace in project (harbour -> haven)",
         [](const QString &text) {
             QString changed = text;
             return changed.replace(QStringLiteral("harbour"), QStringLiteral("haven"));
         }},
    };
}

struct Ours {
    QString text;
    std::unique_ptr<MarkdownEditor> editor;
    explicit Ours(const QString &initial) : text(initial)
    {
        EditorInputs inputs;
        inputs.docID = QUuid::createUuid();
        inputs.text.get = [this] { return text; };
        inputs.text.set = [this](const QString &t) { text = t; };
        inputs.hideMarkup = true;
        inputs.renderCitations = true;
        inputs.citationLabels = {{QStringLiteral("doe2020"), QStringLiteral("Doe 2020")}};
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(900, 1000);
        editor->show();
        placeInMiddle(editor->textView());
        settle();
    }
    // Until the text is laid out and the deferred passes have run.
    void settle()
    {
        QElapsedTimer deadline;
        deadline.start();
        while (editor->textView()->editorLayout()->hasPendingBlocks() && deadline.elapsed() < 60000)
            runLoopFor(10);
        runLoopFor(1500);
    }
    // Paragraphs whose formats were built from other marks than they carry.
    int staleParagraphs() const
    {
        const ConcealMarks &marks = editor->formatter().marks();
        int stale = 0;
        for (QTextBlock block = editor->textView()->document()->begin(); block.isValid(); block = block.next()) {
            const BlockHighlight *built = BlockHighlight::of(block);
            const BlockFormats::Concealment wanted = BlockFormats::concealmentOf(block, marks);
            const bool plain = wanted.hidden.isEmpty() && wanted.labels.isEmpty() && wanted.pictures.isEmpty();
            if (built ? (built->builtHidden != wanted.hidden || built->builtLabels != wanted.labels
                         || built->builtPictures != wanted.pictures)
                      : !plain)
                ++stale;
        }
        return stale;
    }
    // What the editor conceals, labels and draws in place of text.
    QString concealment() const
    {
        const ConcealMarks &marks = editor->formatter().marks();
        QString out;
        for (const TextRange &r : marks.concealed)
            out += QString::asprintf("c%lld+%lld ", (long long)r.location, (long long)r.length);
        for (const auto &run : marks.labels)
            out += QString::asprintf("l%lld+%lld ", (long long)run.range.location, (long long)run.range.length);
        return out;
    }
};

struct Stock {
    QPlainTextEdit edit;
    explicit Stock(const QString &text)
    {
        new ThreeRuleHighlighter(edit.document());
        edit.setPlainText(text);
        edit.resize(900, 1000);
        edit.show();
        runLoopFor(200);
    }
};

// One key typed right after the write-back, from the press until painted.
double keyAfter(QWidget *view, const std::function<void()> &writeBack)
{
    writeBack();
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(view, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(view, &release);
    QApplication::processEvents();
    view->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    BenchEnvironment environment(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int rounds = environment.rounds(5);
    const qsizetype units = args.size() > 2 ? args.at(2).toLongLong() : 1'400'000;
    const QString original = benchDocument(units);
    constexpr int settleMs = 2500;

    const QString only = args.size() > 3 ? args.at(3) : QString();
    for (const Change &change : changes()) {
        if (!only.isEmpty() && !QString::fromLatin1(change.name).contains(only, Qt::CaseInsensitive))
            continue;
        const QString changed = change.make(original);
        QList<double> stock;
        QList<double> ours;
        QList<double> stockKey;
        QList<double> oursKey;
        bool same = true;
        int stale = 0;
        for (int r = 0; r < rounds; ++r) {
            {
                Stock reference(original);
                stock.append(longestStall([&] { reference.edit.setPlainText(changed); }, settleMs));
                reference.edit.setPlainText(original);
                runLoopFor(200);
                stockKey.append(keyAfter(reference.edit.viewport(), [&] { reference.edit.setPlainText(changed); }));
            }
            {
                Ours editor(original);
                const auto writeBack = [&](const QString &to) {
                    editor.text = to;
                    EditorTextMerge::takeStoredText(*editor.editor, to, DocumentTextEvents::Origin::outside);
                };
                ours.append(longestStall([&] { writeBack(changed); }, settleMs));
                stale = std::max(stale, editor.staleParagraphs());
                // What the passes left, against a whole pass over the same text.
                const QString left = editor.concealment();
                editor.editor->coordinator().fullPass();
                editor.editor->coordinator().runPendingWork();
                same = same && left == editor.concealment();
                writeBack(original);
                editor.settle();
                oursKey.append(keyAfter(editor.editor->textView(), [&] { writeBack(changed); }));
            }
        }
        std::printf("%-48s %lld units: longest main-thread stall  stock QPlainTextEdit %8.1f ms | editor %8.1f ms  "
                    "ratio %5.2fx | first key after it: stock %7.1f ms, editor %7.1f ms | paragraphs left stale %d%s (%d rounds, medians)\n",
                    change.name, (long long)units, median(stock), median(ours),
                    median(ours) / std::max(0.001, median(stock)), median(stockKey), median(oursKey), stale,
                    same ? "" : "  CONCEALMENT DIFFERS FROM A WHOLE PASS", rounds);
        std::fflush(stdout);
    }
    return 0;
}
