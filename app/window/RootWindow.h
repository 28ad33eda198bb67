#pragma once

#include "app/window/ClosingPromptDialog.h"
#include "app/window/RootWindowContent.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

namespace velto {

class FocusedEditor;
class ProjectModel;
class ProjectStorage;
class RootWindowSheets;
class SheetRegistry;
class TransientNoticeView;

// One document window: a project folder, a single file, or nothing yet (an
// empty window). It owns the window's project model and the storage that
// ties the model to its files, shows the content the factory builds for
// it, presents the project-wide sheets its model asks for and lays the
// model's short notices over its content. It follows which of its editors
// has the keyboard and tells the model.
//
// The application wires it through the signals: it registers the model when
// the window comes on screen, sizes the window, and unregisters the model
// when the window has closed.
class RootWindow final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int minimumWidth = 480;
    static constexpr int minimumHeight = 400;

    // `fileURL` is the folder or file the window was opened for (none for an
    // empty window); it is loaded the first time the window comes on screen.
    RootWindow(std::optional<QString> fileURL, ContentViewFactory *contentFactory, const SheetRegistry *sheets,
               QWidget *parent = nullptr);
    ~RootWindow() override;

    std::optional<QString> fileURL() const { return m_fileURL; }
    ProjectModel &model() const { return *m_model; }
    ProjectStorage &storage() const { return *m_storage; }
    RootWindowSheets &sheets() const { return *m_sheets; }
    // The editor the writer types in, followed as the focus moves.
    FocusedEditor &focusedEditor() const { return *m_focusedEditor; }
    // The layer that shows the model's notices ("Snapshot taken").
    TransientNoticeView &notices() const { return *m_notices; }
    RootContentKind contentKind() const { return m_contentKind; }
    // The widget in the content area (null while it is empty).
    QWidget *content() const { return m_content; }
    bool didSetUp() const { return m_didSetUp; }
    // Whether the window may close now without losing a word: its last
    // writes are handed over and, when they have not landed within a
    // moment or some text could be neither saved nor kept, the writer is
    // asked (waiting with a progress, Save Again, Copy the Text, Close
    // Anyway); then false, and the window closes itself once the writer
    // chose. `quitting` words it for quitting the program.
    bool confirmClosing(bool quitting = false);
    // The writer already chose (quitting asked for every window at once).
    void setClosingConfirmed(bool confirmed) { m_closeConfirmed = confirmed; }
    bool isClosingConfirmed() const { return m_closeConfirmed; }
    // The question asked now, if any.
    ClosingPromptDialog *closingPrompt() const { return m_closingPrompt; }
    // How long closing waits for the last writes before it asks.
    static constexpr int quietWaitMs = 80;

signals:
    // The window is coming on screen (every time), before anything is loaded.
    void comingOnScreen();
    // What the window shows was loaded or changed kind; it is on its way to
    // the screen and may be sized.
    void contentReady();
    // The window is closing; nothing has been saved yet.
    void closing();
    // The window closed while its model had no close handling of its own;
    // the model saved everything.
    void closedWithoutHandler();
    void frameChanged();
    // The writer answered the question confirmClosing(true) asked: the
    // window may go (quitting goes on).
    void closingConfirmed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpOnce();
    void modelChanged(const QString &name);
    void updateContent();
    void updateTitle();

    std::optional<QString> m_fileURL;
    ContentViewFactory *m_contentFactory;
    ProjectModel *m_model;
    std::unique_ptr<ProjectStorage> m_storage;
    RootWindowSheets *m_sheets;
    FocusedEditor *m_focusedEditor;
    QWidget *m_contentArea;
    TransientNoticeView *m_notices;
    QWidget *m_content = nullptr;
    RootContentKind m_contentKind = RootContentKind::Welcome;
    bool m_hasContent = false;
    bool m_didSetUp = false;
    bool m_closed = false;
    bool m_closeConfirmed = false;
    QPointer<ClosingPromptDialog> m_closingPrompt;
};

} // namespace velto
