#pragma once

// Shared set-up of the shell tests: a temporary home for everything the
// application writes, a sample project copy, and fake document windows that
// the window manager drives without a display.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/shell/DocumentWindows.h"
#include "app/shell/WindowManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace velto::testing {

// A QApplication on the offscreen platform (ctest sets it), created once.
inline void ensureGuiApplication()
{
    static int argc = 1;
    static char arg0[] = "shell-test";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A project folder with a manifest, enough for the window manager.
inline QString makeProjectFolder(const QString &path)
{
    writeFile(QDir(path).filePath(QStringLiteral("velto.json")), QByteArrayLiteral("{}"));
    return path;
}

// Document windows without a display: each window is a plain object with
// its own project model. A window registers its model when it opens, then
// loads what it was opened for (unless told that loading never succeeds).
class FakeWindows final : public DocumentWindows {
public:
    struct Window {
        std::unique_ptr<QObject> object = std::make_unique<QObject>();
        std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
    };

    WindowManager *manager = nullptr;
    Preferences *preferences = nullptr;
    bool loadsSucceed = true;
    QObject *active = nullptr;
    QList<QObject *> raised;
    QList<QObject *> closed;
    QList<std::optional<QString>> opened;
    std::vector<std::unique_ptr<Window>> open;

    QList<QObject *> windows() const override
    {
        QList<QObject *> list;
        for (const auto &window : open)
            list << window->object.get();
        return list;
    }
    QObject *activeWindow() const override { return active; }
    void bringToFront(QObject *window) override
    {
        active = window;
        raised << window;
    }
    void close(QObject *object) override
    {
        closed << object;
        const auto found = std::find_if(open.begin(), open.end(), [&](const auto &w) { return w->object.get() == object; });
        if (found == open.end())
            return;
        manager->unregisterModel(*(*found)->model);
        open.erase(found);
    }

    Window &openWindow(const std::optional<QString> &path)
    {
        opened << path;
        auto window = std::make_unique<Window>();
        window->model->setPreferences(preferences);
        window->model->attachWindow(window->object.get());
        Window &added = *window;
        open.push_back(std::move(window));
        manager->registerModel(*added.model);
        if (path && loadsSucceed)
            load(added, *path);
        return added;
    }

    void load(Window &window, const QString &path)
    {
        if (ProjectModel::isProjectFolder(path)) {
            const QString previous = window.model->projectURL();
            window.model->adoptProject(path, {});
            manager->rememberOpenedProject(path, previous);
        } else {
            window.model->openSingleFile(path);
        }
    }

    Window *windowOf(const ProjectModel *model)
    {
        for (const auto &window : open) {
            if (window->model.get() == model)
                return window.get();
        }
        return nullptr;
    }
};

// A window manager over fake windows and a manual clock, in a temporary
// folder whose path has no links in it.
class ManagerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ASSERT_TRUE(temp.isValid());
        root = QFileInfo(temp.path()).canonicalFilePath();
        windows.preferences = &prefs;
        manager = std::make_unique<WindowManager>(prefs, windows, runtime);
        windows.manager = manager.get();
        manager->setOpenWindowAction([this](const std::optional<QString> &path) { windows.openWindow(path); });
    }

    QString project(const QString &name) { return makeProjectFolder(root + u'/' + name); }

    QTemporaryDir temp;
    QString root;
    Preferences prefs{QString()};
    ManualStorageRuntime runtime;
    FakeWindows windows;
    std::unique_ptr<WindowManager> manager;
};

} // namespace velto::testing
