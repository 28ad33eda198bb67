// The cost of bringing every menu command of a window up to date after one
// keystroke in a project of 5,000 documents, beside the floor Qt sets: the
// same number of QActions updated directly, with no rule and no model read.
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/ModelCommands.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int documentCount = 5000;

BinderItem makeItem(const QString &title, bool folder)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.isFolder = folder;
    if (!folder)
        item.fileName = title + QStringLiteral(".md");
    return item;
}

struct Window {
    QTemporaryDir temp;
    Preferences prefs{QString()};
    ProjectModel model;
    QMainWindow window;
    CommandController *commands = nullptr;
    QList<QUuid> scenes;

    Window()
    {
        model.setPreferences(&prefs);
        QList<BinderItem> chapters;
        for (int c = 0; c < documentCount / 100; ++c) {
            BinderItem chapter = makeItem(QStringLiteral("Chapter %1").arg(c), true);
            for (int s = 0; s < 100; ++s) {
                BinderItem scene = makeItem(QStringLiteral("c%1s%2").arg(c).arg(s), false);
                scenes << scene.id;
                chapter.children << scene;
            }
            chapters << chapter;
        }
        model.adoptProject(temp.filePath(QStringLiteral("Big.velto")), chapters);
        model.rebuildTreeIndex();
        commands = new CommandController(window, &model, prefs, {});
        ModelCommandContext context;
        context.window = &window;
        registerModelCommands(*commands, context);
        // Every command counts as registered, as after the features' merge.
        for (std::size_t id = 0; id < commandCount; ++id) {
            if (!commands->hasHandler(CommandId(id)))
                commands->registerHandler(CommandId(id), [] {});
        }
    }
};

Window &window()
{
    static Window *shared = new Window;
    return *shared;
}

// One scene selected, as while typing in it.
void BM_RefreshAfterKeystroke(benchmark::State &state)
{
    Window &w = window();
    w.model.setEditorSelection({w.scenes.at(2500)});
    w.commands->refresh();
    for (auto _ : state) {
        // A keystroke marks the document edited; the menus follow.
        w.model.editTicker().bump();
        w.commands->refresh();
    }
}
BENCHMARK(BM_RefreshAfterKeystroke)->Unit(benchmark::kMicrosecond);

// Two scenes selected far apart: the primary one is found in binder order.
void BM_RefreshWithSeveralSelected(benchmark::State &state)
{
    Window &w = window();
    w.model.setEditorSelection({w.scenes.at(4990), w.scenes.at(4000)});
    w.commands->refresh();
    for (auto _ : state)
        w.commands->refresh();
    w.model.setEditorSelection({w.scenes.at(2500)});
}
BENCHMARK(BM_RefreshWithSeveralSelected)->Unit(benchmark::kMicrosecond);

// The floor: the same QActions told their enabled state, text and check
// mark with nothing computed.
void BM_QtFloorSameActions(benchmark::State &state)
{
    Window &w = window();
    QList<QAction *> actions;
    for (std::size_t id = 0; id < commandCount; ++id)
        actions << w.commands->action(CommandId(id));
    const QString text = QStringLiteral("Title");
    for (auto _ : state) {
        for (QAction *action : actions) {
            action->setEnabled(true);
            action->setVisible(true);
            action->setText(action->text());
            if (action->isCheckable())
                action->setChecked(action->isChecked());
        }
        benchmark::DoNotOptimize(actions.size());
    }
}
BENCHMARK(BM_QtFloorSameActions)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
