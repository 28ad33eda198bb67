#pragma once

#include <QObject>
#include <QPalette>

namespace velto {

class Preferences;

// Applies the application's appearance ("appearance": "auto", "light" or
// "dark") to every window at once: auto keeps the desktop's own colours,
// light and dark put the program's light or dark palette over them. The
// editor, the panels and the writing room recolour themselves from the
// palette. A change of the setting, made anywhere, applies at once.
class AppAppearanceController final : public QObject {
    Q_OBJECT
public:
    explicit AppAppearanceController(Preferences &preferences, QObject *parent = nullptr);

    void apply();

    static QPalette darkPalette();
    static QPalette lightPalette();

private:
    Preferences &m_preferences;
    bool m_overridden = false;
    bool m_applying = false;
};

} // namespace velto
