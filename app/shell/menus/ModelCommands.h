#pragma once

#include <QString>
#include <functional>

class QMainWindow;

namespace velto {

class BinderOperations;
class CommandController;
class ConflictCopies;
class KeyedWindows;
class SheetRegistry;
class WindowManager;

// What the window offers the commands that act through the model alone.
struct ModelCommandContext {
    QMainWindow *window = nullptr;
    // The dialogs of the project-wide sheets; a sheet command is enabled
    // only when its dialog is registered.
    const SheetRegistry *sheets = nullptr;
    // Opening files, projects and empty windows (none: those commands stay
    // disabled).
    WindowManager *windows = nullptr;
    // The window's binder edits (none: creating and trashing stay disabled).
    BinderOperations *binder = nullptr;
    // The application's windows opened by identifier: "help", "tutorial",
    // "release-notes", "acknowledgements" and "compile-log" (each command
    // is enabled once its window is registered).
    KeyedWindows *keyedWindows = nullptr;
    // Pushes the linked project's changes now (none: disabled).
    std::function<void()> syncNow;
    // The project's conflict copies (none: Recover Synced Edits stays off
    // unless its sheet is registered).
    ConflictCopies *conflicts = nullptr;
};

// The title of a project in Open Recent: its folder's path, the home
// folder written "~".
QString recentProjectTitle(const QString &path, const QString &home);

// Registers every command whose behaviour the model, the stored
// preferences, the window manager or the desktop already offer. The rest
// wait for their features to register (see CommandController).
void registerModelCommands(CommandController &commands, const ModelCommandContext &context);

} // namespace velto
