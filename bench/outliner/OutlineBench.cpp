// The outline of a 10,000-item binder (every folder open): flattening its
// rows, and building the view with its first paint, for the outline and
// for a stock QTreeView over a QStandardItemModel holding the same rows in
// six columns (the outside reference, scrolled by the row as it comes and
// by the pixel as the outline is), run in turns so that a loaded
// machine slows both alike; then what typing a synopsis costs: the time
// per keystroke and the number of flattenings (it must be none).
//
//   OutlineBench [runs]        (QT_QPA_PLATFORM=offscreen)

#include "bench/support/BenchProject.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/outliner/OutlineItemModel.h"
#include "app/outliner/OutlineRows.h"
#include "app/outliner/OutlineView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <cstdio>

using namespace velto;
using velto::bench::median;

namespace {

BinderItem makeItem(const QString &title, bool isFolder)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.isFolder = isFolder;
    if (!isFolder) {
        item.fileName = title + QStringLiteral(".md");
        item.synopsis = QStringLiteral("What happens in %1, in a line or two.").arg(title);
        item.status = QStringLiteral("First Draft");
    }
    return item;
}

// 1,000 folders of 9 documents each, in 100 parts of 10 folders.
QList<BinderItem> makeBinder()
{
    BinderItem draft = makeItem(QStringLiteral("Draft"), true);
    int n = 0;
    for (int part = 0; part < 100; ++part) {
        BinderItem partFolder = makeItem(QStringLiteral("Part %1").arg(part), true);
        for (int chapter = 0; chapter < 9; ++chapter) {
            BinderItem chapterFolder = makeItem(QStringLiteral("Chapter %1").arg(++n), true);
            for (int scene = 0; scene < 10; ++scene)
                chapterFolder.children.append(makeItem(QStringLiteral("Scene %1.%2").arg(n).arg(scene), false));
            partFolder.children.append(chapterFolder);
        }
        draft.children.append(partFolder);
    }
    return {draft};
}

double outlineRun(ProjectModel &model, BinderOperations &operations)
{
    QElapsedTimer timer;
    timer.start();
    OutlineViewOptions options;
    options.operations = [&operations]() -> BinderOperations & { return operations; };
    OutlineView view(model, options);
    view.resize(1000, 900);
    view.show();
    view.repaint();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

double referenceRun(const QList<OutlineEntry> &rows, bool perPixel)
{
    QElapsedTimer timer;
    timer.start();
    QStandardItemModel model(0, 6);
    model.setHorizontalHeaderLabels({QStringLiteral("Title & Synopsis"), QStringLiteral("Label"),
                                     QStringLiteral("Status"), QStringLiteral("Section Type"), QStringLiteral("Words"),
                                     QStringLiteral("Target")});
    for (const OutlineEntry &entry : rows) {
        QList<QStandardItem *> cells;
        cells.append(new QStandardItem(entry.item.title + u'\n' + entry.item.synopsis));
        cells.append(new QStandardItem(entry.item.label));
        cells.append(new QStandardItem(entry.item.status));
        cells.append(new QStandardItem(entry.item.sectionType));
        cells.append(new QStandardItem(QStringLiteral("0")));
        cells.append(new QStandardItem(QString::number(entry.item.target)));
        model.appendRow(cells);
    }
    // Set up as the outline's list is; scrolled by the pixel, as the
    // outline's rows are, the view needs every row's height too.
    QTreeView view;
    view.setRootIsDecorated(false);
    view.setAlternatingRowColors(true);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (perPixel)
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setModel(&model);
    view.header()->setSectionResizeMode(0, QHeaderView::Stretch);
    view.resize(1000, 900);
    view.show();
    view.repaint();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    bench::BenchProject project(makeBinder());
    ProjectModel &model = project.model;
    BinderOperations operations(model, nullptr, nullptr);
    const BinderItem draft = model.root().children.first();
    model.setEditorSelection({draft.id});

    QList<double> flattening;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QList<OutlineEntry> rows = OutlineRows::flatten(draft, {});
        flattening.append(timer.nsecsElapsed() / 1e6);
        if (rows.isEmpty())
            return 1;
    }
    const QList<OutlineEntry> rows = OutlineRows::flatten(draft, {});

    QList<double> ours;
    QList<double> reference;
    QList<double> referencePerPixel;
    outlineRun(model, operations); // warm caches and fonts for both
    referenceRun(rows, false);
    referenceRun(rows, true);
    // The project's word counts are gathered once after it opens, in the
    // background: not a cost of building an outline.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 600)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < runs; ++i) {
        ours.append(outlineRun(model, operations));
        reference.append(referenceRun(rows, false));
        referencePerPixel.append(referenceRun(rows, true));
    }
    std::printf("outline: %lld items below the draft, %lld rows\n",
                static_cast<long long>(draft.flattened(0).size()), static_cast<long long>(rows.size()));
    std::printf("flattening, median of %d: %.2f ms\n", runs, median(flattening));
    std::printf("build + first paint, median of %d: outline %.1f ms, QTreeView+QStandardItemModel %.1f ms (ratio %.2f), "
                "the same scrolled by the pixel %.1f ms (ratio %.2f)\n",
                runs, median(ours), median(reference), median(ours) / median(reference), median(referencePerPixel),
                median(ours) / median(referencePerPixel));

    // Typing a synopsis into a row in the middle of the outline.
    OutlineViewOptions options;
    options.operations = [&operations]() -> BinderOperations & { return operations; };
    OutlineView view(model, options);
    view.resize(1000, 900);
    view.show();
    QApplication::processEvents();
    const QUuid typedInto = rows.at(rows.size() / 2).item.id;
    const int before = view.rows().cache().flattenCount();
    const QString sentence = QStringLiteral("The ferry leaves without her, and she does not mind.");
    QElapsedTimer timer;
    timer.start();
    for (qsizetype i = 1; i <= sentence.size(); ++i) {
        operations.setSynopsis(typedInto, sentence.left(i));
        QApplication::processEvents();
    }
    const double perKey = timer.nsecsElapsed() / 1e6 / double(sentence.size());
    std::printf("typing a synopsis: %lld keystrokes, %.3f ms each, %d flattenings\n",
                static_cast<long long>(sentence.size()), perKey, view.rows().cache().flattenCount() - before);
    return 0;
}
