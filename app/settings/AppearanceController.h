#pragma once

#include <QObject>
#include <QPalette>
#include <optional>

namespace velto {

class Preferences;

// The writer's appearance setting applied to every window: "auto" follows
// the desktop's palette, "light" and "dark" set the program's own light or
// dark palette; any other stored text follows the desktop.
class AppearanceController final : public QObject {
    Q_OBJECT
public:
    enum class Mode { followDesktop, light, dark };

    explicit AppearanceController(Preferences &preferences, QObject *parent = nullptr);

    static Mode modeFromRaw(const QString &raw);
    static QPalette lightPalette();
    static QPalette darkPalette();

    void apply();
    Mode applied() const { return m_applied; }

private:
    Preferences &m_preferences;
    Mode m_applied = Mode::followDesktop;
};

} // namespace velto
