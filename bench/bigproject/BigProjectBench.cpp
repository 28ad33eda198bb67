// The long passes of a big project's window, on the project that
// make_big_project.py writes, each beside an outside reference doing the
// same work on the same files:
//
//   BigProjectBench terms DIR            the term-spelling check of Check
//                                        Manuscript over every document, beside
//                                        "rg -i -F -c" for the same spellings
//                                        (BENCH_LIST=1 prints the findings)
//   BigProjectBench replace DIR FIND TO  Replace in Project on a copy of the
//                                        project (a snapshot of each document
//                                        first, each file written safely), and
//                                        its undo, beside "rg -l | sed -i" on
//                                        another copy
//   BigProjectBench graph DIR            one drawing of Graph View's canvas at
//                                        its opening zoom and fitted, beside a
//                                        stock QGraphicsView with the same
//                                        nodes, links and titles
//   BigProjectBench settle DIR           Graph View's layout from its first
//                                        placing until it rests (the loop on
//                                        its worker, the pictures it hands the
//                                        window), and one step's push summed
//                                        pair by pair and grouped, beside
//                                        graphviz's sfdp laying out the same
//                                        graph
//
//   BigProjectBench search DIR QUERY     the project search (the binder's
//                                        search field) for a word of about
//                                        half the documents: the first query
//                                        (every file read) and the next one
//                                        typed (texts kept), beside
//                                        "rg -i -F -l" and "rg -i -F -c"
//
// Each prints the median of its runs and the ratio to the reference.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/replace/ProjectReplace.h"
#include "app/model/search/ProjectSearchResults.h"
#include "app/model/storage/TextFileWriters.h"
#include "app/navigation/audit/ManuscriptAudit.h"
#include "app/navigation/graph/GraphCanvas.h"
#include "app/navigation/graph/GraphPhysics.h"
#include "app/navigation/graph/GraphRepulsion.h"
#include "app/navigation/graph/LinkGraph.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace velto;

namespace {

double medianOf(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The project's documents in the order of their paths, as plain files.
QStringList documentFiles(const QString &project)
{
    QStringList files;
    QDirIterator walk(project + QStringLiteral("/Draft"), {QStringLiteral("*.md")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.append(walk.next());
    std::sort(files.begin(), files.end());
    return files;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The wall time of an outside command, or a negative number when it is
// not installed or failed.
double runOutside(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    const double ms = elapsedMs(timer);
    if (output)
        *output = process.readAllStandardOutput();
    return ms;
}

bool copyFolder(const QString &from, const QString &to)
{
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
}

int terms(const QString &project, int rounds)
{
    QList<ManuscriptAudit::Source> sources;
    for (const QString &path : documentFiles(project))
        sources.append({QUuid::createUuid(), QFileInfo(path).completeBaseName(), readText(path)});
    QList<double> ours;
    QList<AuditFinding> found;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        found = ManuscriptAudit::checkTerms(sources);
        ours.append(elapsedMs(timer));
    }
    if (qEnvironmentVariableIsSet("BENCH_LIST")) {
        for (const AuditFinding &finding : std::as_const(found))
            std::printf("%s | %s | %s\n", qPrintable(finding.token), qPrintable(finding.documentTitle),
                        qPrintable(finding.detail));
    }
    // The reference looks for every spelling the check reported, in one
    // pass over the files.
    QTemporaryDir scratch;
    QFile patterns(scratch.filePath(QStringLiteral("spellings.txt")));
    if (!patterns.open(QIODevice::WriteOnly))
        return 1;
    for (const AuditFinding &finding : std::as_const(found)) {
        static const QRegularExpression quoted(QStringLiteral("\u201C([^\u201D]+)\u201D"));
        for (auto match = quoted.globalMatch(finding.detail); match.hasNext();)
            patterns.write(match.next().captured(1).toUtf8() + '\n');
    }
    patterns.close();
    QList<double> reference;
    for (int round = 0; round < rounds; ++round) {
        const double ms = runOutside(QStringLiteral("rg"), {QStringLiteral("-i"), QStringLiteral("-F"),
                                                           QStringLiteral("-c"), QStringLiteral("-f"),
                                                           patterns.fileName(), project + QStringLiteral("/Draft")});
        if (ms >= 0)
            reference.append(ms);
    }
    std::printf("terms: %lld documents, %lld findings  check median %.1f ms | rg -i -F -c median %.1f ms  ratio %.2fx\n",
                (long long)sources.size(), (long long)found.size(), medianOf(ours), medianOf(reference),
                medianOf(reference) > 0 ? medianOf(ours) / medianOf(reference) : 0.0);
    return 0;
}

int replace(const QString &project, const QString &find, const QString &to, int rounds)
{
    QList<double> ours;
    QList<double> undone;
    QList<double> reference;
    qsizetype changed = 0;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir scratch;
        const QString mine = scratch.filePath(QStringLiteral("Ours.velto"));
        const QString theirs = scratch.filePath(QStringLiteral("Reference.velto"));
        if (!copyFolder(project, mine) || !copyFolder(project, theirs))
            return 1;
        // The plan as the window makes it: every match, found beforehand.
        QList<ProjectReplace::Source> sources;
        IdTable<QString> paths;
        for (const QString &path : documentFiles(mine)) {
            const QUuid id = QUuid::createUuid();
            paths.insert(id, path);
            sources.append({id, QFileInfo(path).completeBaseName(), readText(path)});
        }
        const QList<ReplaceMatch> matches = ProjectReplace::findMatches(find, sources, false, false);
        ProjectReplace::Plan plan;
        plan.projectFolder = mine;
        plan.replacement = to;
        plan.date = QDateTime::currentDateTimeUtc();
        IdTable<qsizetype> documentOf;
        for (const ReplaceMatch &match : matches) {
            if (!documentOf.contains(match.documentID)) {
                documentOf.insert(match.documentID, plan.documents.size());
                plan.documents.append({match.documentID, match.documentTitle, paths.value(match.documentID),
                                       std::nullopt, {}, {}});
            }
            plan.documents[documentOf.value(match.documentID)].matches.append(match);
        }
        QElapsedTimer timer;
        timer.start();
        const ProjectReplace::Outcome outcome = ProjectReplace::carryOut(plan);
        ours.append(elapsedMs(timer));
        changed = outcome.report.documentsChanged;
        // The undo's work: every file put back as it was.
        timer.restart();
        {
            AtomicFile::Batch batch;
            for (const ProjectReplace::Change &change : outcome.changes) {
                AtomicFile::Batch one;
                if (stageFileBytesRestore(change.path, change.bytesAfter, change.bytesBefore, nullptr, one))
                    batch.append(std::move(one));
            }
            batch.commit();
        }
        undone.append(elapsedMs(timer));

        timer.restart();
        const QString script = QStringLiteral("rg -l -i -F -0 -e \"$1\" \"$3\" | xargs -0 -r sed -i \"s/$1/$2/gI\"");
        if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), find, to,
                                                     theirs + QStringLiteral("/Draft")})
            == 0)
            reference.append(elapsedMs(timer));
    }
    std::printf("replace \"%s\" in %lld documents: replace median %.0f ms, undo median %.0f ms | rg -l | sed -i median "
                "%.0f ms  ratio %.2fx (undo %.2fx)\n",
                qPrintable(find), (long long)changed, medianOf(ours), medianOf(undone), medianOf(reference),
                medianOf(reference) > 0 ? medianOf(ours) / medianOf(reference) : 0.0,
                medianOf(reference) > 0 ? medianOf(undone) / medianOf(reference) : 0.0);
    return 0;
}

// The graph as the window builds it: one node per document, its wiki
// links as edges, the chapter folders as clusters.
LinkGraph::Graph projectGraph(const QString &project)
{
    QList<LinkGraph::Document> documents;
    IdTable<QString> clusters;
    for (const QString &path : documentFiles(project)) {
        const QUuid id = QUuid::createUuid();
        documents.append({id, QFileInfo(path).completeBaseName().section(u'-', 0, 0).trimmed(), readText(path)});
        clusters.insert(id, QFileInfo(path).dir().dirName());
    }
    return LinkGraph::build(documents, clusters, {}, {}, std::nullopt);
}

int graph(const QString &project, int rounds)
{
    const LinkGraph::Graph built = projectGraph(project);
    const QSize size(1200, 800);
    GraphPhysics physics;
    physics.setGraph(int(built.nodes.size()), built.edges, QSizeF(size));
    for (int step = 0; step < 300; ++step)
        physics.tick();
    GraphCanvas canvas(physics);
    canvas.resize(size);
    canvas.setGraph(built);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);

    // The median time of `count` drawings onto a white image.
    const auto drawings = [&image](int count, const std::function<void(QPainter &)> &draw) {
        QList<double> times;
        for (int round = 0; round < count; ++round) {
            image.fill(Qt::white);
            QElapsedTimer timer;
            timer.start();
            QPainter painter(&image);
            draw(painter);
            times.append(elapsedMs(timer));
        }
        return medianOf(times);
    };
    const auto drawOurs = [&] { return drawings(rounds, [&](QPainter &painter) { canvas.render(&painter); }); };
    // The first drawing also prepares the titles it considers.
    const double first = drawings(1, [&](QPainter &painter) { canvas.render(&painter); });
    const double opening = drawOurs();
    const double openingZoom = canvas.zoom();
    const QPointF openingPan = canvas.pan();
    // Typing into "Search notes...": each key is one drawing with the notes
    // it picks out (every other one dimmed).
    QList<double> typed;
    const QString query = QStringLiteral("Padraig at");
    for (qsizetype length = 1; length <= query.size(); ++length) {
        canvas.setFilter(query.left(length));
        // The first drawing of each key, as the window draws it once.
        typed.append(drawings(1, [&](QPainter &painter) { canvas.render(&painter); }));
    }
    canvas.setFilter(QString());
    canvas.fitToWindow();
    const double fitted = drawOurs();
    const double fittedZoom = canvas.zoom();
    const QPointF fittedPan = canvas.pan();

    // The window's first frame: the notes still packed where the layout
    // starts them and the view fitted to them, near enough for arrows.
    GraphPhysics starting;
    starting.setGraph(int(built.nodes.size()), built.edges, QSizeF(size));
    starting.tick();
    GraphCanvas startCanvas(starting);
    startCanvas.resize(size);
    startCanvas.setGraph(built);
    startCanvas.fitToWindow();
    const double packed = drawings(1, [&](QPainter &painter) { startCanvas.render(&painter); });
    const double packedZoom = startCanvas.zoom();

    // The stock view: the same nodes, edges and titles as scene items.
    QGraphicsScene scene;
    scene.setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    const QList<QPointF> &at = physics.positions();
    for (const LinkGraph::Edge &edge : built.edges)
        scene.addLine(QLineF(at.value(edge.first), at.value(edge.second)), QPen(QColor(150, 150, 150, 90), 0));
    for (qsizetype node = 0; node < built.nodes.size(); ++node) {
        const double radius = canvas.radius(int(node));
        const QPointF centre = at.value(node);
        scene.addEllipse(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), QPen(Qt::white),
                         QBrush(QColor(90, 130, 200)));
        QGraphicsSimpleTextItem *title = scene.addSimpleText(built.nodes.at(node).title);
        title->setPos(centre + QPointF(-title->boundingRect().width() / 2, radius + 2));
    }
    QGraphicsView view(&scene);
    view.resize(size);
    view.setRenderHint(QPainter::Antialiasing);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto drawStock = [&](double zoom, const QPointF &pan) {
        // The canvas shows layout point p at p * zoom + pan.
        view.resetTransform();
        view.scale(zoom, zoom);
        view.centerOn((QPointF(size.width() / 2.0, size.height() / 2.0) - pan) / zoom);
        return drawings(rounds, [&](QPainter &painter) { view.render(&painter); });
    };
    const double stockOpening = drawStock(openingZoom, openingPan);
    const double stockFitted = drawStock(fittedZoom, fittedPan);
    std::printf("graph: %lld nodes, %lld links  first frame, packed at zoom %.2f: %.2f ms;  first drawing %.2f ms;  opening zoom %.2f: canvas %.2f ms | QGraphicsView "
                "%.2f ms  ratio %.2fx;  "
                "fitted zoom %.2f: canvas %.2f ms | QGraphicsView %.2f ms  ratio %.2fx;  typing a search: canvas "
                "median %.2f ms, slowest key %.2f ms\n",
                (long long)built.nodes.size(), (long long)built.edges.size(), packedZoom, packed, first, openingZoom, opening, stockOpening,
                stockOpening > 0 ? opening / stockOpening : 0.0, fittedZoom, fitted, stockFitted,
                stockFitted > 0 ? fitted / stockFitted : 0.0, medianOf(typed),
                *std::max_element(typed.cbegin(), typed.cend()));
    return 0;
}

int settle(const QString &project, int rounds)
{
    const LinkGraph::Graph built = projectGraph(project);
    const int count = int(built.nodes.size());
    QList<double> rests;
    QList<double> pictures;
    QList<double> steps;
    QList<QPointF> settled;
    for (int round = 0; round < rounds; ++round) {
        GraphPhysics physics;
        int published = 0;
        QObject::connect(&physics, &GraphPhysics::positionsChanged, [&published] { ++published; });
        QElapsedTimer timer;
        timer.start();
        physics.setGraph(count, built.edges, QSizeF(1600, 1200));
        // Waits in the event loop, as the window does, without spinning.
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (!physics.isRunning() || timer.elapsed() > 120000)
                loop.quit();
        });
        check.start(5);
        loop.exec();
        rests.append(elapsedMs(timer));
        pictures.append(published);
        steps.append(physics.steps());
        settled = physics.positions();
    }

    // One step's push at the resting layout, both ways.
    std::vector<double> x, y;
    for (const QPointF &point : std::as_const(settled)) {
        x.push_back(point.x());
        y.push_back(point.y());
    }
    const double push = 30.0 * 30.0;
    const auto pushTime = [&](bool grouped) {
        QList<double> times;
        for (int round = 0; round < rounds; ++round) {
            std::vector<double> fx(x.size()), fy(x.size());
            QElapsedTimer timer;
            timer.start();
            if (grouped)
                GraphRepulsion::addApproximate(x, y, push, fx, fy);
            else
                GraphRepulsion::addExact(x, y, push, fx, fy);
            times.append(elapsedMs(timer));
        }
        return medianOf(times);
    };
    const double exact = pushTime(false);
    const double grouped = pushTime(true);

    // The same graph laid out by sfdp (graphviz), to its plain output.
    QTemporaryDir scratch;
    const QString dot = scratch.filePath(QStringLiteral("graph.dot"));
    {
        QFile file(dot);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray text = "graph G {\n";
        for (int node = 0; node < count; ++node)
            text += QByteArray::number(node) + ";\n";
        for (const LinkGraph::Edge &edge : built.edges)
            text += QByteArray::number(edge.first) + " -- " + QByteArray::number(edge.second) + ";\n";
        text += "}\n";
        file.write(text);
    }
    QList<double> outside;
    for (int round = 0; round < rounds; ++round) {
        const double ms = runOutside(QStringLiteral("sfdp"), {QStringLiteral("-Tplain"), dot});
        if (ms < 0)
            break;
        outside.append(ms);
    }
    const double sfdp = outside.isEmpty() ? -1 : medianOf(outside);
    std::printf("settle: %d nodes, %lld links  layout at rest %.0f ms after it is placed (median of %d; %.0f steps, "
                "%.0f pictures for the window) | sfdp %s  ratio %s;  one step's push: pair by pair %.2f ms, grouped "
                "%.2f ms\n",
                count, (long long)built.edges.size(), medianOf(rests), rounds, medianOf(steps), medianOf(pictures),
                sfdp < 0 ? "not installed" : qPrintable(QStringLiteral("%1 ms").arg(sfdp, 0, 'f', 0)),
                sfdp <= 0 ? "-" : qPrintable(QStringLiteral("%1x").arg(medianOf(rests) / sfdp, 0, 'f', 2)), exact,
                grouped);
    return 0;
}

int search(const QString &project, const QString &query, int rounds)
{
    Preferences preferences{QString()};
    ProjectModel model;
    model.setPreferences(&preferences);
    model.setDocuments(std::make_shared<FileDocuments>());
    BinderItem manuscript(QUuid::createUuid(), QStringLiteral("Manuscript"), true, std::nullopt, true, false, false,
                          {}, {}, {}, {}, {}, false, 0, false, false, {}, {}, true, false, {});
    const QString root = QDir(project).absolutePath() + u'/';
    for (const QString &path : documentFiles(project))
        manuscript.children.append(BinderItem(QUuid::createUuid(), QFileInfo(path).completeBaseName(), false,
                                              path.mid(root.size()), true, false, false, {}, {}, {}, {}, {}, false,
                                              0, false, false, {}, {}, true, false, {}));
    model.adoptProject(project, {manuscript});
    ProjectSearchResults results(model);
    const auto searchFor = [&](const QString &text) {
        model.setSearchQuery(text);
        QElapsedTimer timer;
        timer.start();
        results.refreshNow();
        while (results.isPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return elapsedMs(timer);
    };
    const double cold = searchFor(query);
    const qsizetype hits = results.hits().size();
    // The next queries typed: the texts are kept, the search runs again.
    QList<double> warm;
    for (int round = 0; round < rounds; ++round) {
        searchFor(query.left(query.size() - 1));
        warm.append(searchFor(query));
    }
    QList<double> listed;
    QList<double> counted;
    QByteArray output;
    for (int round = 0; round < rounds; ++round) {
        listed.append(runOutside(QStringLiteral("rg"), {QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("-l"),
                                                        query, project + QStringLiteral("/Draft")},
                                 &output));
        counted.append(runOutside(QStringLiteral("rg"), {QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("-c"),
                                                         query, project + QStringLiteral("/Draft")}));
    }
    std::printf("search \"%s\": %lld documents found (rg lists %lld)  first query %.0f ms, next query median %.0f ms | "
                "rg -i -F -l median %.0f ms, rg -i -F -c median %.0f ms  ratio %.2fx (to -c %.2fx)\n",
                qPrintable(query), (long long)hits, (long long)output.count('\n'), cold, medianOf(warm),
                medianOf(listed), medianOf(counted), medianOf(listed) > 0 ? medianOf(warm) / medianOf(listed) : 0.0,
                medianOf(counted) > 0 ? medianOf(warm) / medianOf(counted) : 0.0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int rounds = qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS")
                                                                       : 5;
    if (args.size() >= 3 && args.at(1) == QLatin1String("terms"))
        return terms(args.at(2), rounds);
    if (args.size() >= 5 && args.at(1) == QLatin1String("replace"))
        return replace(args.at(2), args.at(3), args.at(4), std::min(rounds, 3));
    if (args.size() >= 4 && args.at(1) == QLatin1String("search"))
        return search(args.at(2), args.at(3), rounds);
    if (args.size() >= 3 && args.at(1) == QLatin1String("graph"))
        return graph(args.at(2), rounds);
    if (args.size() >= 3 && args.at(1) == QLatin1String("settle"))
        return settle(args.at(2), std::min(rounds, 3));
    std::fprintf(stderr, "usage: BigProjectBench terms|graph|settle PROJECT | search PROJECT QUERY | replace PROJECT FIND "
                         "REPLACEMENT\n");
    return 2;
}
