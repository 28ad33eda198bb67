#pragma once

#include "app/shell/menus/CommandId.h"

#include <QString>
#include <optional>

namespace velto {

// What kind of window the commands belong to. `None` stands for a moment
// with no document window in front (a settings or help window).
enum class WindowKind { None, Empty, SingleFile, Project };

// Everything the enabling, checked and title rules read: the window's kind,
// its model's selection and flags, and the stored preferences the menus
// show. A plain value, read in one go after the model changed.
struct CommandState {
    WindowKind kind = WindowKind::None;

    // Selection and documents.
    bool hasCurrentDocument = false;
    bool hasDocumentSelected = false; // the primary selection is a plain document
    bool hasPrimarySelection = false;
    bool hasSelection = false;
    bool activeSelectionHasDocument = false;
    bool isScriptFigure = false;
    bool isEditorFocused = false;
    bool hasClearTarget = true;
    bool hasSearchQuery = false; // trimmed of spaces and tabs
    bool canMoveToCloud = true;  // not linked and not moving already
    bool isLinked = false;
    bool isLinkedWorkingCopy = false;
    // Opened with a View link: nothing of the project may change here.
    bool viewOnly = false;
    bool cloudSignedIn = false;
    // A live co-editing session is open for the document in the editor.
    bool liveSessionOpen = false;
    bool showAuthorship = false;

    // Window layout and modes.
    QString groupViewMode = QStringLiteral("editor");
    bool isComposition = false;
    bool isCanvasComposition = false;
    bool splitOpen = false;
    bool thirdOpen = false;
    bool showBinder = false;
    bool showInspector = false;
    bool showPreview = false;

    // Review.
    bool isTrackingChanges = false;
    int revisionPass = 0;

    // Stored preferences.
    bool previewInWindow = false;
    bool typewriter = false;
    QString focusMode = QStringLiteral("off");
    QString posHighlight = QStringLiteral("off");
    bool styleCheck = false;
    QString styleCategories = QStringLiteral("fillers,cliches,redundancies");
    bool aiEnabled = false;
    QString markupMode = QStringLiteral("full");
    QString formatBarPlacement = QStringLiteral("above");
    double readAloudRate = 0;
    bool readAloudSpeaking = false;
    bool readAloudPaused = false;

    bool hasModel() const { return kind != WindowKind::None; }
    bool hasNoProject() const { return kind != WindowKind::Project; }
    bool hasNoCurrentDocument() const { return !hasModel() || !hasCurrentDocument; }
    bool isSingleFile() const { return kind == WindowKind::SingleFile; }
    bool isFreeformActive() const
    {
        return hasModel() && groupViewMode == QStringLiteral("freeform") && !isComposition;
    }
    bool sidePanelsVisible() const { return !hasModel() || showBinder || showInspector; }
};

// The rules of every command over a state, without a window: whether it may
// be chosen, whether it shows a check mark, what it is titled and whether
// it is in the menu at all. A command whose feature has not registered its
// handler is disabled on top of these rules (see CommandController).
namespace CommandRules {

bool isEnabled(CommandId id, const CommandState &state);
// None for a command that is not a check item.
std::optional<bool> checked(CommandId id, const CommandState &state);
// The title in this state (most titles never change).
QString title(CommandId id, const CommandState &state);
bool isVisible(CommandId id, const CommandState &state);

} // namespace CommandRules

} // namespace velto
