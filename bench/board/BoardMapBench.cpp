// The freeform board's whole-board arrangements:
//  - Map the Manuscript over 300 documents holding 2,000 cross-references
//    and wiki links: the main thread's share (gathering what to read, and
//    laying the answer on the board) and the total until the map is on the
//    board, beside `rg -o` finding the same links in the same files;
//  - Arrange as Mind Map of a folder of 200 cards (20 of them with 9
//    children each).
//
//   BoardMapBench [runs]        (QT_QPA_PLATFORM=offscreen)

#include "bench/support/BenchProject.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/ManuscriptMap.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

using namespace velto;
using velto::bench::median;

namespace {

// This count sizes both the binder and the list of texts. writeTexts walks the draft's children by
// the same index, so a binder with fewer documents would be read past its end.
constexpr int documentCount = 300;
constexpr int referenceCount = 2000;

// Gives the document a fresh id on each call, so two projects built from the same titles share no
// ids. The file name is a relative path that ProjectModel::fileURL later resolves.
BinderItem benchDocument(const QString &title, const QString &file)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.fileName = file;
    return item;
}

// The titles run from "Chapter 1" to "Chapter 300". The wiki links in writeTexts are spelled from
// the same one-based numbers, so both must change together or the links name no document.
QList<BinderItem> mapBinder()
{
    BinderItem draft;
    draft.id = QUuid::createUuid();
    draft.title = QStringLiteral("Draft");
    draft.isFolder = true;
    for (int i = 0; i < documentCount; ++i)
        draft.children.append(benchDocument(QStringLiteral("Chapter %1").arg(i + 1),
                                            QStringLiteral("Draft/Chapter %1.md").arg(i + 1)));
    return {draft};
}

// Every document defines a section label; 2,000 references in all, half
// cross-references and half wiki links, spread over the documents.
void writeTexts(ProjectModel &model, const BinderItem &draft)
{
    // The fixed seed repeats the same links in each launch, which keeps figures comparable between
    // launches. Drawing `from` and `to` in another order would give different texts.
    QRandomGenerator random(7);
    QList<QString> texts;
    // One arg() call fills both places of %1, so index 0 gives "# Chapter 1 {#sec:ch1}".
    for (int i = 0; i < documentCount; ++i)
        texts.append(QStringLiteral("# Chapter %1 {#sec:ch%1}\n\n").arg(i + 1));
    // Odd r writes a cross-reference and even r a wiki link, 1,000 of each. bounded(300) gives 0
    // to 299, so `to + 1` stays within the chapter numbers. A document may draw itself as target,
    // and a pair may be drawn twice.
    for (int r = 0; r < referenceCount; ++r) {
        const int from = int(random.bounded(documentCount));
        const int to = int(random.bounded(documentCount));
        const QString filler = QStringLiteral("The tide came in over the causeway and the lamps were lit. ");
        texts[from] += filler.repeated(3)
                       + (r % 2 ? QStringLiteral("See @sec:ch%1.\n\n").arg(to + 1)
                                : QStringLiteral("As in [[Chapter %1]].\n\n").arg(to + 1));
    }
    for (int i = 0; i < documentCount; ++i) {
        const QString path = model.fileURL(draft.children.at(i));
        // mkpath also succeeds when the folder already exists, so it can run for each file.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(texts.at(i).toUtf8());
    }
}

// Twenty parts with nine scenes each make 20 + 180 = 200 cards on two levels. Only binder entries
// are built here; no texts are written for them.
QList<BinderItem> mindMapBinder()
{
    BinderItem draft;
    draft.id = QUuid::createUuid();
    draft.title = QStringLiteral("Draft");
    draft.isFolder = true;
    for (int i = 0; i < 20; ++i) {
        BinderItem part = benchDocument(QStringLiteral("Part %1").arg(i + 1), QStringLiteral("Draft/Part %1.md").arg(i + 1));
        for (int j = 0; j < 9; ++j)
            part.children.append(benchDocument(QStringLiteral("Scene %1.%2").arg(i + 1).arg(j + 1),
                                               QStringLiteral("Draft/Scene %1-%2.md").arg(i + 1).arg(j + 1)));
        // The part is copied into the draft, so its scenes have to be added before this line.
        draft.children.append(part);
    }
    return {draft};
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // must be set before that. A value given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // atoi gives 0 for text that is no number, which is raised to 1. The medians and times.first()
    // below thus have at least one sample.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    // ---- Map the Manuscript -------------------------------------------------
    {
        bench::BenchProject project(mapBinder());
        ProjectModel &model = project.model;
        const BinderItem draft = model.root().children.first();
        writeTexts(model, draft);
        ProjectBoards &boards = ProjectBoardSession::of(model).boards();
        ManuscriptMapper mapper(model, boards);
        bool done = false;
        // The flag is set wherever the signal is emitted. The loop below takes the landing time
        // from the processEvents turn in which it flips; if it flipped during run(), the loop
        // would be skipped and the landing time stay 0.
        QObject::connect(&mapper, &ManuscriptMapper::finished, [&done] { done = true; });
        QList<double> gathering;
        QList<double> landing;
        QList<double> totals;
        QList<double> ripgrep;
        qsizetype connectors = 0;
        for (int run = 0; run < runs; ++run) {
            // Turn about with rg so that the machine's load falls on both.
            QElapsedTimer rgTimer;
            rgTimer.start();
            QProcess rg;
            // The arguments go to rg as a list, so no shell quoting applies. `-o` prints one match
            // a line: "[[Chapter 12" for a wiki link, "@sec:ch12." for a cross-reference. The
            // heading labels have # before sec and do not match. The folder of the first document
            // holds the others too.
            rg.start(QStringLiteral("rg"), {QStringLiteral("-o"), QStringLiteral("--no-filename"),
                                            QStringLiteral("\\[\\[[^\\]|#]+|@sec:[A-Za-z0-9_:.-]+"),
                                            QFileInfo(model.fileURL(draft.children.first())).path()});
            rg.waitForFinished(30000);
            const qsizetype found = rg.readAllStandardOutput().count('\n');
            ripgrep.append(rgTimer.nsecsElapsed() / 1e6);

            // Cleared before run(), since clearing it afterwards could lose a finish that had
            // already come.
            done = false;
            QElapsedTimer total;
            total.start();
            QElapsedTimer timer;
            timer.start();
            // This timer covers only what run() does before it returns; `total` goes on until the
            // signal has come.
            mapper.run(draft.id, true, 1);
            gathering.append(timer.nsecsElapsed() / 1e6);
            // Only the turn of the loop that lays the answer down counts as
            // the main thread's.
            double laid = 0;
            while (!done) {
                // The short sleep keeps the wait from taking a whole core from the background
                // work. It lies outside the turn's timer, so it adds to the total but not to the
                // landing time.
                QThread::usleep(200);
                QElapsedTimer turn;
                turn.start();
                QCoreApplication::processEvents();
                if (done)
                    laid = turn.nsecsElapsed() / 1e6;
            }
            landing.append(laid);
            totals.append(total.nsecsElapsed() / 1e6);
            connectors = 0;
            for (const BoardItem &item : boards.boardItemsForBoard(draft.id))
                connectors += item.isConnector() ? 1 : 0;
            if (run == 0)
                std::printf("rg found %lld links; the map laid %lld connectors\n", (long long)found,
                            (long long)connectors);
        }
        // A sum of two medians, not the median of the sums. Gathering 1, 2, 9 with landing 5, 1, 1
        // gives 2 + 1 = 3, while the sums 6, 3, 10 have the median 6.
        const double mainThread = median(gathering) + median(landing);
        std::printf("Map the Manuscript, %d documents, %d references (median of %d):\n", documentCount, referenceCount,
                    runs);
        std::printf("  main thread %.2f ms (gathering %.2f + laying down %.2f), budget 50 ms\n", mainThread,
                    median(gathering), median(landing));
        std::printf("  total %.2f ms vs rg -o %.2f ms (ratio %.2f)\n", median(totals), median(ripgrep),
                    median(totals) / median(ripgrep));
    }

    // ---- Arrange as Mind Map ------------------------------------------------------
    {
        bench::BenchProject project(mindMapBinder());
        ProjectModel &model = project.model;
        const BinderItem draft = model.root().children.first();
        BoardEditing &editing = ProjectBoardSession::of(model).editing();
        QList<double> times;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            // Later runs arrange a board that the first has already arranged, which is why the
            // first time is also printed by itself.
            editing.arrangeAsMindMap(draft.id, 1);
            times.append(timer.nsecsElapsed() / 1e6);
        }
        std::printf("Arrange as Mind Map, 200 cards: first %.2f ms, median %.2f ms of %d\n", times.first(),
                    median(times), runs);
    }
    return 0;
}
