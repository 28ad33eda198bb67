/*
 * Switches a window over to a single text file and settles the size of the empty welcome window.
 * The model's project URL and single-file URL tell a window's states apart. Opening a file saves
 * and closes what was there, adopts a binder of one document, and only then sets the file URL,
 * panes, settings and selection. The sizing half shares one stored frame in the preferences: it
 * waits for a window, keeps a valid stored frame, and otherwise centres a fitted one and stores
 * the result.
 */
#include "app/model/projects/SingleFileWindow.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/projects/SecurityBookmarks.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QTimer>

namespace velto {

namespace SingleFileWindow {

const QSet<QString> &singleFileExtensions()
{
    static const QSet<QString> extensions{QStringLiteral("md"), QStringLiteral("markdown"), QStringLiteral("txt"),
                                          QStringLiteral("typ")};
    return extensions;
}

bool isSingleFile(const ProjectModel &model)
{
    return !model.singleFileURL().isEmpty();
}

bool isEmpty(const ProjectModel &model)
{
    return model.projectURL().isEmpty() && model.singleFileURL().isEmpty();
}

void openSingleFile(ProjectModel &model, const QString &path, Preferences &preferences,
                    const std::function<void()> &announceWindowsChanged)
{
    // A path without a readable bookmark is used as given. Symbolic links are not followed by this
    // last step, which only makes the path absolute.
    const QString file = QFileInfo(SecurityBookmarks::resolveBookmarkedURL(preferences, path).value_or(path))
                             .absoluteFilePath();
    // What the window showed is written before it goes, unsaved text and
    // binder edits included.
    if (!isEmpty(model))
        model.saveAll();
    for (const QUuid &id : model.documents().openIDs())
        model.documents().close(id);

    // Each opening creates a new id, so nothing can find the document again by id after a reopen.
    // Only the last suffix leaves the title: "notes.v2.md" becomes "notes.v2".
    BinderItem document(QUuid::createUuid(), QFileInfo(file).completeBaseName(), false, file, true, false, false,
                        QString(), QString(), QString(), QString(), QStringLiteral("Text"), false, 0, false, false,
                        QString(), QString(), false, false, {});
    // Clears the project folder, the caches and the warm pass with it.
    model.adoptProject(QString(), {document});
    model.setSingleFileURL(file);

    model.setShowBinder(true);
    model.setPaneSeedPaused(true);
    model.setShowPreview(false);
    model.setShowInspector(false);
    model.setShowJournal(false);
    model.setPaneSeedPaused(false);

    // A default-constructed manifest replaces the settings of the project shown before.
    model.applyManifestSettings(ProjectManifest());
    model.setExpandedFolders({});
    model.saveExpandedFolders();

    model.setEditorSelection({document.id});
    if (announceWindowsChanged)
        announceWindowsChanged();
    // Counted after the new binder is in place, so the baseline belongs to this file and not to
    // the earlier contents.
    model.setSessionStartCount(model.manuscriptWordCount());
    // Remembers the resolved path, which may differ from the one passed in.
    SecurityBookmarks::saveSecurityBookmark(preferences, file);
}

} // namespace SingleFileWindow

namespace WelcomeWindow {

namespace {
const QString frameKey = QStringLiteral("welcomeWindowFrameV1");
constexpr double tolerance = 2;
constexpr int retryMilliseconds = 100;

// The order x, y, width, height must match saveFrame. An element that is not a number reads as 0,
// so a damaged width or height then fails isLargeEnough.
std::optional<QRectF> storedFrame(const Preferences &preferences)
{
    const QJsonValue value = preferences.value(frameKey);
    if (!value.isArray() || value.toArray().size() != 4)
        return std::nullopt;
    const QJsonArray a = value.toArray();
    return QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble());
}

bool isLargeEnough(const QRectF &frame)
{
    return frame.width() >= minimumWidth && frame.height() >= minimumHeight;
}

} // namespace

bool savedFrameIsValid(const Preferences &preferences)
{
    const std::optional<QRectF> frame = storedFrame(preferences);
    return frame && isLargeEnough(*frame);
}

void saveFrame(Preferences &preferences, const QRectF &frame, bool fullScreen)
{
    // A refused frame leaves the stored one untouched. The size test is the one used for reading,
    // so what is stored here later passes savedFrameIsValid.
    if (fullScreen || !isLargeEnough(frame))
        return;
    preferences.setValue(frameKey, QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()});
}

std::optional<QRectF> fittedFrame(const QRectF &current, double width)
{
    // Only the size is compared; a window of the right size stays wherever it is.
    if (std::abs(current.width() - width) <= tolerance && std::abs(current.height() - fittedHeight) <= tolerance)
        return std::nullopt;
    // For a window at (100, 100) sized 800 × 600 and a width of 1000, the centre is (500, 400) and
    // the result is (0, 120) sized 1000 × 560.
    const QPointF centre = current.center();
    return QRectF(centre.x() - width / 2, centre.y() - fittedHeight / 2, width, fittedHeight);
}

void fitWelcomeWindow(ProjectModel &model, const std::function<std::optional<Frame>()> &window,
                      Preferences &preferences, int attempts, double width, const std::function<void()> &ready)
{
    const std::optional<Frame> frame = window ? window() : std::nullopt;
    if (!frame) {
        // With `attempts` at 3 the window is asked for four times in all. Giving up does not run
        // `ready`.
        if (attempts < 1)
            return;
        QPointer<ProjectModel> weak(&model);
        // The model is the timer's context, so its destruction cancels the retry. `preferences` is
        // captured by reference and must outlive every pending retry; the callbacks are copied.
        QTimer::singleShot(retryMilliseconds, &model, [weak, window, &preferences, attempts, width, ready] {
            if (weak)
                fitWelcomeWindow(*weak, window, preferences, attempts - 1, width, ready);
        });
        return;
    }
    // A project may have been opened during the retries; its window is then left alone and `ready`
    // does not run.
    if (!model.projectURL().isEmpty())
        return;
    if (savedFrameIsValid(preferences)) {
        if (ready)
            ready();
        return;
    }
    if (const std::optional<QRectF> fitted = fittedFrame(frame->frame(), width))
        frame->setFrame(*fitted);
    if (ready)
        ready();
    // The frame is read back after setFrame and `ready`, so the stored value is what the window
    // reports, not what was requested. A missing isFullScreen counts as not full screen.
    saveFrame(preferences, frame->frame(), frame->isFullScreen && frame->isFullScreen());
}

} // namespace WelcomeWindow
} // namespace velto
