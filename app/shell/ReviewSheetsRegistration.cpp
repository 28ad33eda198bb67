/*
 * Connects the review's dialogs to the places that ask for them: one hook of the editor and three
 * entries in the sheet registry. Each registered factory runs when its sheet is wanted, gathers
 * what the dialog needs from the window's storage and the project's review state, and returns null
 * when a required piece is missing. For snapshots and versions the document is named in
 * ReviewWindowState before the factory runs, and is cleared there when the dialog finishes.
 */
#include "app/shell/ReviewSheetsRegistration.h"

#include "app/editor/assist/EditorAssist.h"
#include "app/model/conflicts/ConflictCopies.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/model/snapshots/DocumentSnapshots.h"
#include "app/review/NewSuggestionSheet.h"
#include "app/review/RecoverView.h"
#include "app/review/SnapshotsView.h"
#include "app/review/VersionBrowserView.h"
#include "app/window/RootWindow.h"
#include "app/window/RootWindowSheets.h"

namespace velto::ReviewSheetsRegistration {

namespace {

// Finds a part among the children of the window's storage, at any depth. Null when the window is
// no RootWindow or its storage holds no such part, so callers have to allow for both.
template <class Part> Part *windowPart(QWidget *window)
{
    auto *root = qobject_cast<RootWindow *>(window);
    return root ? root->storage().findChild<Part *>() : nullptr;
}

} // namespace

void add(SheetRegistry &sheets)
{
    // Suggest Edit asks in the suggestion sheet; the editor writes the
    // proposal into the text as tracked changes.
    EditorAssist::replacementSheet() = [](const QString &quote, QWidget *window) -> std::optional<QString> {
        // Only the first half of the answer, the replacement text, goes back to the editor; a
        // cancelled sheet gives nullopt, which is different from an empty replacement.
        const auto answer = NewSuggestionSheet::ask(quote, Preferences::shared(), window);
        return answer ? std::optional<QString>(answer->first) : std::nullopt;
    };
    sheets.add(ProjectSheet::RecoverConflicts, [](ProjectModel &model, QWidget *window) -> QDialog * {
        auto *copies = windowPart<ConflictCopies>(window);
        return copies ? new RecoverView(model, *copies, window) : nullptr;
    });
    sheets.add(ProjectSheet::Snapshots, [](ProjectModel &model, QWidget *window) -> QDialog * {
        ReviewWindowState &state = ProjectReview::of(model).windowState();
        auto *snapshots = windowPart<DocumentSnapshots>(window);
        if (!snapshots || !state.snapshotsDocID())
            return nullptr;
        auto *view = new SnapshotsView(model, *snapshots, *state.snapshotsDocID(), model.preferences(), window);
        // Without this the state would go on naming a document whose sheet is closed. `state` is
        // also the connection's context, so the lambda cannot run after the state is destroyed.
        QObject::connect(view, &QDialog::finished, &state, [&state] { state.setSnapshotsDocID(std::nullopt); });
        return view;
    });
    sheets.add(ProjectSheet::VersionBrowser, [](ProjectModel &model, QWidget *window) -> QDialog * {
        ReviewWindowState &state = ProjectReview::of(model).windowState();
        if (!state.versionBrowserDocID())
            return nullptr;
        // The conflict copies may be null here: unlike the recover sheet, this one is created
        // without them.
        auto *view = new VersionBrowserView(model, *state.versionBrowserDocID(), model.preferences(),
                                            windowPart<ConflictCopies>(window), window);
        QObject::connect(view, &QDialog::finished, &state, [&state] { state.setVersionBrowserDocID(std::nullopt); });
        return view;
    });
}

} // namespace velto::ReviewSheetsRegistration
