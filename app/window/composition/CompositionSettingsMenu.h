#pragma once

#include "app/model/composition/CompositionSettings.h"

#include <QMenu>
#include <functional>

namespace velto {

class Preferences;

// The writing room's settings, in one menu: focus, syntax highlighting,
// appearance, paper, grain and background picture, typewriter scrolling,
// the style check, hidden markup and rendering, the targets, full screen
// and the text size. It changes stored settings only (the ordinary
// editor's own, except the room's paper, grain, picture, full screen and
// size) and is filled afresh each time it opens.
class CompositionSettingsMenu final : public QMenu {
    Q_OBJECT
public:
    struct Hooks {
        std::function<CompositionSettings::DocumentKind()> documentKind;
        std::function<void()> showTargets;
        std::function<void()> chooseBackgroundPicture;
        std::function<void()> removeBackgroundPicture;
    };

    CompositionSettingsMenu(Preferences &prefs, Hooks hooks, QWidget *parent = nullptr);

    // Builds the items as the settings stand now (also on every opening).
    void rebuild();
    // The "Full Screen" item, whose shortcut works while the menu is closed.
    QAction *fullScreenAction() const { return m_fullScreen; }
    // An item by its title, in the menu or a submenu (tests).
    QAction *findItem(const QString &title) const;

private:
    QAction *addToggle(QMenu &menu, const QString &title, bool on, std::function<void(bool)> set);

    QMenu *submenu(const QString &title);

    Preferences &m_prefs;
    Hooks m_hooks;
    QAction *m_fullScreen;
    // The submenus and groups of the last build, gone with the next.
    QList<QObject *> m_made;
};

} // namespace velto
