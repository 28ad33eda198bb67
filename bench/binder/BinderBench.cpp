// Reset and first paint of a 10,000-item binder with half its folders
// open, for the sidebar and for a stock QTreeView over a QStandardItemModel
// holding the same tree (the outside reference), run in turns so that a
// loaded machine slows both alike; then the number of tree walks that a
// repaint with nothing changed costs (it must be none).
//
//   BinderBench [runs]        (QT_QPA_PLATFORM=offscreen)

#include "VeltoCore/foundation/SeededHash.h"
#include "bench/support/BenchProject.h"
#include "app/binder/BinderListView.h"
#include "app/binder/BinderRowModel.h"
#include "app/binder/BinderSidebar.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <cstdio>

using namespace velto;
using velto::bench::median;

namespace {

// Only documents get a file name. The fresh id is what later ties an item to the set of open
// folders and to its row in the reference tree.
BinderItem makeItem(const QString &title, bool isFolder)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.isFolder = isFolder;
    if (!isFolder)
        item.fileName = title + QStringLiteral(".md");
    return item;
}

// 1,000 folders of 9 documents each, in 100 parts of 10 folders.
QList<BinderItem> makeBinder()
{
    // The loops make 100 parts of 9 chapters with 10 scenes each: 9,000 documents and, with the
    // draft itself, 1,001 folders.
    BinderItem draft = makeItem(QStringLiteral("Draft"), true);
    int n = 0;
    for (int part = 0; part < 100; ++part) {
        BinderItem partFolder = makeItem(QStringLiteral("Part %1").arg(part), true);
        for (int chapter = 0; chapter < 9; ++chapter) {
            // The number runs on across parts, so the second part begins with Chapter 10 and its
            // scenes are 10.0 to 10.9.
            BinderItem chapterFolder = makeItem(QStringLiteral("Chapter %1").arg(++n), true);
            for (int scene = 0; scene < 10; ++scene)
                chapterFolder.children.append(makeItem(QStringLiteral("Scene %1.%2").arg(n).arg(scene), false));
            // Added only once its scenes are in, because the list stores a copy; the same goes for
            // the part below.
            partFolder.children.append(chapterFolder);
        }
        draft.children.append(partFolder);
    }
    return {draft};
}

// The draft is always open, or nothing beneath it would show. The counter moves only for the other
// folders, since the test stops early for documents and for the draft, so exactly every second one
// of those is taken.
IdSet halfTheFolders(const BinderItem &root)
{
    IdSet open;
    int i = 0;
    for (const auto &entry : root.flattened(0)) {
        if (entry.first.isFolder && (entry.first.title == u"Draft" || i++ % 2 == 0))
            open.insert(entry.first.id);
    }
    return open;
}

void fill(QStandardItem *parent, const QList<BinderItem> &items)
{
    for (const BinderItem &item : items) {
        auto *row = new QStandardItem(item.title);
        // Stored under the default role, Qt::UserRole + 1, which is where expand() looks for it.
        row->setData(item.id);
        fill(row, item.children);
        // The parent takes ownership, so the rows are freed with the model at the end of the run.
        parent->appendRow(row);
    }
}

// Goes down only into open folders. One that is in the set but lies under a closed parent isn't
// expanded, as its row can't be seen anyway.
void expand(QTreeView &view, const QStandardItemModel &model, const QModelIndex &parent, const IdSet &open)
{
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex index = model.index(r, 0, parent);
        if (open.contains(index.data(Qt::UserRole + 1).toUuid())) {
            view.setExpanded(index, true);
            expand(view, model, index, open);
        }
    }
}

// Times building the sidebar, showing it and painting it. The result is computed before the
// sidebar is destroyed, so teardown isn't counted. The project model is passed in ready made.
double sidebarRun(ProjectModel &model)
{
    QElapsedTimer timer;
    timer.start();
    BinderSidebar sidebar(model);
    sidebar.resize(260, 900);
    sidebar.show();
    // Paints at once instead of queueing an update; the call after it handles the events still
    // waiting.
    sidebar.repaint();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// The same size and the same steps as the sidebar's run, with the filling of the item model
// counted too.
double referenceRun(const QList<BinderItem> &items, const IdSet &open)
{
    QElapsedTimer timer;
    timer.start();
    QStandardItemModel model;
    fill(model.invisibleRootItem(), items);
    QTreeView view;
    // Spares the view from measuring every row, so the reference is a QTreeView set up for a large
    // tree.
    view.setUniformRowHeights(true);
    view.setHeaderHidden(true);
    // Has to come before expand(), because the view can only expand indexes of the model it shows.
    view.setModel(&model);
    expand(view, model, QModelIndex(), open);
    view.resize(260, 900);
    view.show();
    view.repaint();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Text that isn't a number reads as 0 and is raised to 1 run; with no argument there are 15.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QList<BinderItem> items = makeBinder();
    bench::BenchProject project(items);
    ProjectModel &model = project.model;
    // Ids are taken from the model's tree but also looked up in the reference, which is filled
    // from the items the project was made from.
    const IdSet open = halfTheFolders(model.root());
    model.setExpandedFolders(open);

    QList<double> ours;
    QList<double> reference;
    sidebarRun(model); // warm caches and fonts for both
    referenceRun(items, open);
    for (int i = 0; i < runs; ++i) {
        ours.append(sidebarRun(model));
        reference.append(referenceRun(items, open));
    }
    const int visible = BinderRowModel(model).rowCount();
    std::printf("binder: %lld items, %d visible rows, %d of %d folders open\n",
                static_cast<long long>(model.root().flattened(0).size()), visible, int(open.size()), 1 + 100 + 900);
    // A ratio below 1 means the sidebar was faster: 10 ms against 20 ms prints 0.50.
    std::printf("reset + first paint, median of %d: sidebar %.1f ms, QTreeView+QStandardItemModel %.1f ms (ratio %.2f)\n",
                runs, median(ours), median(reference), median(ours) / median(reference));

    BinderSidebar sidebar(model);
    sidebar.resize(260, 900);
    sidebar.show();
    QApplication::processEvents();
    // Read after the sidebar has been shown and its events handled, so the walks of its first
    // paint are left out of the difference.
    const int before = sidebar.rowModel()->cache().flattenCount();
    for (int i = 0; i < 20; ++i) {
        sidebar.listView()->viewport()->repaint();
        QApplication::processEvents();
    }
    std::printf("tree walks for 20 repaints with no change: %d\n", sidebar.rowModel()->cache().flattenCount() - before);
    return 0;
}
