#pragma once

#include "app/window/RootWindowContent.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace velto {

class FilePanels;

// What an empty document window shows: the ways to begin.
class WelcomeContent final : public QWidget {
    Q_OBJECT
public:
    WelcomeContent(FilePanels &panels, QWidget *parent = nullptr);

    // Run each time the welcome content comes on screen.
    void setShownHandler(std::function<void()> handler) { m_shown = std::move(handler); }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateSubtitleColour();

    QLabel *m_subtitle = nullptr;
    std::function<void()> m_shown;
};

// The application's content factory: the welcome content is the shell's
// own; the project layout comes from the factory installed for it (the
// window floor's content view).
class ShellContentFactory final : public ContentViewFactory {
public:
    explicit ShellContentFactory(FilePanels &panels) : m_panels(panels) {}

    void setProjectContent(ContentViewFactory *factory) { m_project = factory; }

    QWidget *createProjectContent(ProjectModel &model, QWidget *parent) override;
    QWidget *createWelcomeContent(ProjectModel &model, QWidget *parent) override;

private:
    FilePanels &m_panels;
    ContentViewFactory *m_project = nullptr;
};

} // namespace velto
