#include "VeltoCore/foundation/SeededHash.h"
#include "app/navigation/graph/GraphCanvas.h"
#include "app/navigation/graph/GraphFit.h"
#include "app/navigation/graph/GraphLabels.h"
#include "app/navigation/graph/GraphPhysics.h"
#include "app/navigation/graph/LinkGraph.h"

#include "VeltoCore/model/BinderItem.h"
#include "tests/QStringPrinting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <tuple>
#include <gtest/gtest.h>

namespace link_graph_test {

using namespace velto;

void expectNear(const QPointF &found, double x, double y)
{
    EXPECT_NEAR(found.x(), x, 1e-7);
    EXPECT_NEAR(found.y(), y, 1e-7);
}

TEST(LinkGraphTest, ThePhysicsStepsToGoldenPositions)
{
    GraphPhysics physics;
    physics.setGraph(4, {{0, 1}, {1, 2}}, QSizeF(1600, 1200));
    physics.stop(); // stepped by hand below
    EXPECT_NEAR(physics.k(), 346.41016151377545, 1e-9);
    expectNear(physics.positions().at(0), 1040.0, 600.0); // angle 0, radius R·√(1/4)
    expectNear(physics.positions().at(3), 1092.0506532698541, 980.928360620014);
    physics.tick();
    expectNear(physics.positions().at(0), 1042.162639293349, 598.6126285662901);
    expectNear(physics.positions().at(1), 545.9494344096382, 830.584977020445);
    EXPECT_DOUBLE_EQ(physics.alpha(), 0.996);
    for (int step = 0; step < 99; ++step)
        physics.tick();
    expectNear(physics.positions().at(0), 1552.6764986324188, 359.9322313225822);
    expectNear(physics.positions().at(2), 438.5573847684789, -525.7808130806794);
    expectNear(physics.positions().at(3), 1494.9156970296233, 1836.9066490739262);
    EXPECT_NEAR(physics.alpha(), 0.6697825712726458, 1e-12);
}

TEST(LinkGraphTest, ThePhysicsLoopDragsAndCools)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    GraphPhysics physics;
    physics.setGraph(0, {}, QSizeF(1600, 1200));
    EXPECT_TRUE(physics.positions().isEmpty());
    physics.tick();
    EXPECT_EQ(physics.alpha(), 0); // an empty graph rests at once
    physics.stop();

    physics.setGraph(400, {}, QSizeF(1600, 1200));
    EXPECT_EQ(physics.interval(), 16);
    physics.stop();
    physics.setGraph(401, {}, QSizeF(1600, 1200));
    EXPECT_EQ(physics.interval(), 33);
    physics.stop();
    physics.setGraph(534, {}, QSizeF(1600, 1200));
    EXPECT_DOUBLE_EQ(physics.k(), 30); // the spacing's floor
    physics.stop();

    physics.setGraph(3, {}, QSizeF(1600, 1200));
    physics.stop();
    physics.moveNode(-1, QPointF(1, 1));
    physics.moveNode(3, QPointF(1, 1));
    EXPECT_FALSE(physics.isRunning()); // nothing outside the nodes
    physics.setAlpha(0.1);
    physics.pinned = 1;
    physics.moveNode(1, QPointF(800, 600));
    EXPECT_DOUBLE_EQ(physics.alpha(), GraphPhysics::reheatAlpha);
    EXPECT_TRUE(physics.isRunning());
    physics.stop();
    physics.setAlpha(0.8);
    physics.moveNode(1, QPointF(800, 600));
    EXPECT_DOUBLE_EQ(physics.alpha(), 0.8);
    physics.stop();
    const QPointF before = physics.positions().at(1);
    physics.tick();
    EXPECT_EQ(physics.positions().at(1), before); // the pinned node stays

    // Two nodes on one point part in a fixed direction.
    physics.pinned.reset();
    physics.moveNode(0, QPointF(700, 700));
    physics.moveNode(2, QPointF(700, 700));
    physics.stop();
    physics.tick();
    EXPECT_NE(physics.positions().at(0), physics.positions().at(2));
}

// The running loop steps on a worker: it ends where the same steps taken
// by hand end, and a node the writer holds stays where the hand put it.
TEST(LinkGraphTest, TheLoopStepsOnAWorkerAsStepsTakenByHand)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    const QList<GraphPhysics::Edge> edges{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}};
    const auto runLoop = [](GraphPhysics &physics) {
        QElapsedTimer waited;
        waited.start();
        while (physics.isRunning() && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    GraphPhysics looped;
    looped.setGraph(6, edges, QSizeF(1600, 1200));
    looped.setAlpha(0.0045); // cools below the stop within a few dozen steps
    runLoop(looped);
    ASSERT_FALSE(looped.isRunning());
    ASSERT_GT(looped.steps(), 0);

    GraphPhysics byHand;
    byHand.setGraph(6, edges, QSizeF(1600, 1200));
    byHand.stop();
    byHand.setAlpha(0.0045);
    for (int step = 0; step < looped.steps(); ++step)
        byHand.tick();
    ASSERT_EQ(looped.positions().size(), 6);
    for (int i = 0; i < 6; ++i)
        expectNear(looped.positions().at(i), byHand.positions().at(i).x(), byHand.positions().at(i).y());
    EXPECT_DOUBLE_EQ(looped.alpha(), byHand.alpha());

    // Held and moved while steps come and go.
    looped.pinned = 2;
    for (int move = 0; move < 20; ++move) {
        looped.moveNode(2, QPointF(100 + move, 200));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    looped.setAlpha(0.0045);
    runLoop(looped);
    expectNear(looped.positions().at(2), 119, 200);
}

// The loop cools in batches of steps on the worker and hands the window
// only the steps that moved a node visibly: a graph settles in a few hundred
// drawings however many steps its cooling takes.
TEST(LinkGraphTest, TheLoopCoolsInBatchesAndIsDrawnOnlyWhenANodeMoves)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    QList<GraphPhysics::Edge> edges;
    for (int i = 0; i < 60; ++i)
        edges.append({i, (i + 1) % 60});
    GraphPhysics physics;
    int drawn = 0;
    QObject::connect(&physics, &GraphPhysics::positionsChanged, [&] { ++drawn; });
    physics.setGraph(60, edges, QSizeF(1600, 1200));
    QElapsedTimer waited;
    waited.start();
    while (physics.isRunning() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(physics.isRunning());
    EXPECT_GT(physics.steps(), 100);
    EXPECT_EQ(drawn, physics.publishes());
    EXPECT_LE(physics.publishes(), physics.steps() / 6 + 2);

}

TEST(LinkGraphTest, AFittedViewShowsEveryNodeWithinTheMargin)
{
    struct Case {
        QList<QPointF> positions;
        QSizeF canvas;
        double zoom;
        QPointF pan;
    };
    for (const Case &test : {
             // Wider than tall: the height decides.
             Case{{{0, 0}, {200, 100}, {50, 20}}, QSizeF(460, 260), 2.0, QPointF(30, 30)},
             // A lone node is centred, not blown up past the largest zoom.
             Case{{{100, 100}}, QSizeF(400, 300), 4.0, QPointF(-200, -250)},
             // A row of nodes is shown at the zoom of its width.
             Case{{{0, 0}, {1000, 0}}, QSizeF(560, 400), 0.5, QPointF(30, 200)},
             // Far apart: as far out as the zoom goes.
             Case{{{-100000, 0}, {100000, 0}}, QSizeF(560, 400), 0.08, QPointF(280, 200)},
         }) {
        const std::optional<GraphView> view = GraphFit::fitted(test.positions, test.canvas, 0.08, 4.0);
        ASSERT_TRUE(view) << test.canvas.width();
        EXPECT_DOUBLE_EQ(view->zoom, test.zoom);
        expectNear(view->pan, test.pan.x(), test.pan.y());
    }
    EXPECT_FALSE(GraphFit::fitted({}, QSizeF(400, 300), 0.08, 4.0));
    EXPECT_FALSE(GraphFit::fitted({{0, 0}}, QSizeF(40, 300), 0.08, 4.0)); // no room to show anything
}

// Notes without links push one another far beyond the view the graph
// opens in. Until the writer moves the view it keeps every note in sight as
// the layout settles; from then on it stays where the writer put it, until
// a new graph is laid out.
TEST(LinkGraphTest, TheViewKeepsTheNotesInSightUntilTheWriterMovesIt)
{
    LinkGraph::Graph graph;
    for (int i = 0; i < 4; ++i)
        graph.nodes.append({QUuid::createUuid(), QStringLiteral("Note %1").arg(i), false, std::nullopt, 0});
    graph.neighbors = QList<QSet<int>>(4);
    GraphPhysics physics;
    GraphCanvas canvas(physics);
    canvas.resize(1100, 640);
    const auto seen = [&](const GraphView &view) {
        return std::count_if(physics.positions().begin(), physics.positions().end(), [&](const QPointF &point) {
            return QRectF(canvas.rect()).contains(point * view.zoom + view.pan);
        });
    };
    const auto current = [&] { return GraphView{canvas.zoom(), canvas.pan()}; };
    const auto settle = [&] {
        physics.stop(); // stepped by hand
        for (int step = 0; step < 5000 && physics.alpha() > GraphPhysics::stopAlpha; ++step)
            physics.tick();
    };

    canvas.setGraph(graph);
    physics.setGraph(4, {}, QSizeF(1600, 1200));
    EXPECT_TRUE(canvas.followsLayout());
    EXPECT_EQ(seen(current()), 4); // at the start
    settle();
    EXPECT_LT(seen(GraphView()), 4); // the view it opened in has lost some
    EXPECT_EQ(seen(current()), 4);

    canvas.zoomAroundCenter(1.25);
    EXPECT_FALSE(canvas.followsLayout());
    const GraphView chosen = current();
    physics.moveNode(0, QPointF(-5000, -5000));
    settle();
    EXPECT_EQ(current(), chosen);
    canvas.fitToWindow(); // shows all once, and follows no more
    EXPECT_EQ(seen(current()), 4);
    EXPECT_FALSE(canvas.followsLayout());

    canvas.setGraph(graph);
    physics.setGraph(4, {}, QSizeF(1600, 1200));
    EXPECT_TRUE(canvas.followsLayout());
    settle();
    EXPECT_EQ(seen(current()), 4);
}

BinderItem item(const QString &title, bool folder = false, QList<BinderItem> children = {})
{
    BinderItem made;
    made.id = QUuid::createUuid();
    made.title = title;
    made.isFolder = folder;
    made.children = std::move(children);
    return made;
}

TEST(LinkGraphTest, ClustersLinksTagsAndNeighbourhoods)
{
    const BinderItem intro = item(u"Intro"_qs);
    const BinderItem harbour = item(u"Harbour"_qs);
    const BinderItem part = item(u"Part One"_qs, true, {harbour});
    const BinderItem notes = item(u"Notes"_qs);
    BinderItem root;
    root.children = {item(u"Draft"_qs, true, {intro, part}), item(u"Research"_qs, true, {notes}), item(u"Loose"_qs)};
    const IdTable<QString> clusters = LinkGraph::clusterNames(root);
    EXPECT_EQ(clusters.value(intro.id), u"Draft"_qs);
    EXPECT_EQ(clusters.value(harbour.id), u"Part One"_qs);
    EXPECT_EQ(clusters.value(notes.id), u"Research"_qs);
    EXPECT_FALSE(clusters.contains(root.children.at(2).id));

    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid(), d = QUuid::createUuid(),
                twin = QUuid::createUuid();
    const QList<LinkGraph::Document> documents = {
        {a, u"Alpha"_qs, u"See [[ Beta ]] and [[Folder/Gamma/]] and [[Alpha]] and [[Nowhere]]"_qs},
        {b, u"Beta"_qs, u"Back to [[alpha]], twice [[Alpha]]"_qs},
        {c, u"gamma"_qs, QString()},
        {d, u"Lonely"_qs, QString()},
        {twin, u"Gamma"_qs, QString()}, // the later of two titles alike takes the links
    };
    LinkGraph::Settings settings;
    const LinkGraph::Graph graph = LinkGraph::build(documents, {}, {}, settings, std::nullopt);
    ASSERT_EQ(graph.nodes.size(), 5);
    EXPECT_EQ(graph.edges, (QList<LinkGraph::Edge>{{0, 1}, {0, 4}}));
    EXPECT_EQ(graph.arrows, (QList<LinkGraph::Edge>{{0, 1}, {0, 4}, {1, 0}}));
    EXPECT_EQ(graph.nodes.at(0).degree, 2);
    EXPECT_EQ(graph.nodes.at(3).degree, 0);

    // Orphans hidden; tags as hubs keep their documents and themselves.
    settings.showOrphans = false;
    settings.showTags = true;
    const QMap<QString, QList<QUuid>> tags = {{u"sea"_qs, {d}}, {u"Empty"_qs, {}}};
    const LinkGraph::Graph hubs = LinkGraph::build(documents, {}, tags, settings, std::nullopt);
    QStringList titles;
    for (const LinkGraph::Node &node : hubs.nodes)
        titles << node.title;
    EXPECT_EQ(titles, (QStringList{u"Alpha"_qs, u"Beta"_qs, u"Lonely"_qs, u"Gamma"_qs, u"#Empty"_qs, u"#sea"_qs}));

    // Local mode: depth below 1 counts as 1; nothing selected shows everything.
    settings = {};
    settings.localMode = true;
    settings.localDepth = 0;
    EXPECT_EQ(LinkGraph::build(documents, {}, {}, settings, b).nodes.size(), 2); // Beta and Alpha
    settings.localDepth = 2;
    EXPECT_EQ(LinkGraph::build(documents, {}, {}, settings, b).nodes.size(), 3);
    EXPECT_EQ(LinkGraph::build(documents, {}, {}, settings, std::nullopt).nodes.size(), 5);

    // Hover beats the filter; spaces pick out nothing.
    EXPECT_EQ(LinkGraph::highlighted(graph, 1, u"gam"_qs), (QSet<int>{0, 1}));
    EXPECT_EQ(LinkGraph::highlighted(graph, std::nullopt, u"GAM"_qs), (QSet<int>{2, 4}));
    EXPECT_FALSE(LinkGraph::highlighted(graph, std::nullopt, u"  "_qs).has_value());
}

TEST(LinkGraphTest, LegendAndColours)
{
    LinkGraph::Graph graph;
    for (const char *cluster : {"Research", "Draft", "Draft", "Part", "Part"})
        graph.nodes.append({QUuid::createUuid(), u"x"_qs, false, QString::fromLatin1(cluster), 1});
    const auto legend = LinkGraph::legend(graph, true);
    ASSERT_EQ(legend.size(), 3);
    EXPECT_EQ(legend.at(0).first, u"Draft"_qs); // equal counts by name
    EXPECT_EQ(legend.at(2).first, u"Research"_qs);
    EXPECT_TRUE(LinkGraph::legend(graph, false).isEmpty());
    graph.nodes.resize(1);
    EXPECT_TRUE(LinkGraph::legend(graph, true).isEmpty()); // fewer than two
    EXPECT_EQ(LinkGraph::tagColor(u"Sea"_qs), LinkGraph::tagColor(u"sea"_qs));
    EXPECT_NEAR(LinkGraph::tagColor(QString()).hueF(), 341.0 / 360.0, 0.01);
}

TEST(LinkGraphTest, TheLegendCountsChaptersAsAWriterDoes)
{
    // Chapters of one size in the order of their numbers, not as strings
    // ("Chapter 10" used to come before "Chapter 2"); a larger one first.
    LinkGraph::Graph graph;
    for (const char *cluster : {"Chapter 10", "Chapter 2", "Chapter 1", "Chapter 3", "Chapter 3", "Chapter 11"})
        graph.nodes.append({QUuid::createUuid(), u"x"_qs, false, QString::fromLatin1(cluster), 1});
    QStringList names;
    for (const auto &[name, count] : LinkGraph::legend(graph, true))
        names.append(name);
    EXPECT_EQ(names, (QStringList{u"Chapter 3"_qs, u"Chapter 1"_qs, u"Chapter 2"_qs, u"Chapter 10"_qs,
                                  u"Chapter 11"_qs}));
    // The six largest are kept, the same six whatever the numbering.
    for (int chapter = 4; chapter <= 9; ++chapter)
        graph.nodes.append({QUuid::createUuid(), u"x"_qs, false, u"Chapter %1"_qs.arg(chapter), 1});
    names.clear();
    for (const auto &[name, count] : LinkGraph::legend(graph, true))
        names.append(name);
    EXPECT_EQ(names, (QStringList{u"Chapter 3"_qs, u"Chapter 1"_qs, u"Chapter 2"_qs, u"Chapter 4"_qs,
                                  u"Chapter 5"_qs, u"Chapter 6"_qs}));
}

TEST(LinkGraphTest, LabelsGoToTheImportantNodesWhereTheyFit)
{
    LinkGraph::Graph graph;
    for (const auto &[title, isTag, degree] : {std::tuple{"quiet", false, 1}, {"hub", false, 9}, {"#tag", true, 2},
                                               {"middle", false, 4}, {"also", false, 4}})
        graph.nodes.append({QUuid::createUuid(), QString::fromLatin1(title), isTag, std::nullopt, degree});
    // Tags first, then by links, ties in binder order.
    EXPECT_EQ(GraphLabels::importanceOrder(graph), (QList<int>{2, 1, 3, 4, 0}));

    using C = GraphLabels::Candidate;
    const QList<C> ordered{{1, QRectF(0, 0, 50, 10)}, {3, QRectF(40, 5, 50, 10)}, {4, QRectF(0, 30, 50, 10)},
                           {0, QRectF(55, 0, 30, 10)}, {2, QRectF(0, 200, 50, 10)}};
    const auto nodes = [](const QList<C> &kept) {
        QList<int> list;
        for (const C &candidate : kept)
            list.append(candidate.node);
        return list;
    };
    // The second overlaps the first; with a gap of 6 the fourth is too close.
    EXPECT_EQ(nodes(GraphLabels::place(ordered, 0, 100)), (QList<int>{1, 4, 0, 2}));
    EXPECT_EQ(nodes(GraphLabels::place(ordered, 6, 100)), (QList<int>{1, 4, 2}));
    EXPECT_EQ(nodes(GraphLabels::place(ordered, 0, 2)), (QList<int>{1, 4}));

    // Offered one at a time, as a drawing measures them: a title that
    // overlaps is turned away, and once the room is full nothing more is
    // taken, so the drawing stops measuring.
    GraphLabels::Placer placer(0, 2);
    EXPECT_TRUE(placer.offer(ordered.at(0)));
    EXPECT_FALSE(placer.offer(ordered.at(1)));
    EXPECT_FALSE(placer.isFull());
    EXPECT_TRUE(placer.offer(ordered.at(2)));
    EXPECT_TRUE(placer.isFull());
    EXPECT_FALSE(placer.offer(ordered.at(4)));
    EXPECT_EQ(nodes(placer.kept()), (QList<int>{1, 4}));
}

} // namespace link_graph_test
