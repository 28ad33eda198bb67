/*
 * Turns the stored appearance text into a mode and the mode into a palette for the whole
 * application. The constructor ties apply() to the preference, so a change of the setting reaches
 * the windows without further calls. apply() remembers the mode it set last and does nothing when
 * the mode is the same. The preferences are held by reference and must outlive the controller.
 */
#include "app/settings/AppearanceController.h"

#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QColor>

namespace velto {

namespace {

// Active and Inactive get the same colour, so a window does not change its look when it loses the
// focus; only disabled controls differ.
void setBoth(QPalette &palette, QPalette::ColorRole role, const QColor &active, const QColor &disabled)
{
    palette.setColor(QPalette::Active, role, active);
    palette.setColor(QPalette::Inactive, role, active);
    palette.setColor(QPalette::Disabled, role, disabled);
}

} // namespace

AppearanceController::AppearanceController(Preferences &preferences, QObject *parent)
    : QObject(parent), m_preferences(preferences)
{
    m_preferences.observe(Prefs::appearance.key(), this, [this] { apply(); });
}

// The comparison is exact and minds case: "dark" gives dark, while "Dark", "auto" and an empty
// text follow the desktop.
AppearanceController::Mode AppearanceController::modeFromRaw(const QString &raw)
{
    if (raw == u"light")
        return Mode::light;
    if (raw == u"dark")
        return Mode::dark;
    return Mode::followDesktop;
}

// Starts from an empty palette. Roles not named here, such as LinkVisited, stay unset, and Qt
// fills them in from its default palette.
QPalette AppearanceController::lightPalette()
{
    QPalette light;
    setBoth(light, QPalette::Window, QColor(0xEF, 0xEF, 0xF1), QColor(0xEF, 0xEF, 0xF1));
    setBoth(light, QPalette::WindowText, QColor(0x23, 0x23, 0x26), QColor(0x9A, 0x9A, 0x9E));
    setBoth(light, QPalette::Base, Qt::white, QColor(0xF5, 0xF5, 0xF6));
    setBoth(light, QPalette::AlternateBase, QColor(0xF6, 0xF6, 0xF8), QColor(0xF6, 0xF6, 0xF8));
    setBoth(light, QPalette::Text, QColor(0x23, 0x23, 0x26), QColor(0x9A, 0x9A, 0x9E));
    setBoth(light, QPalette::Button, QColor(0xF7, 0xF7, 0xF8), QColor(0xEF, 0xEF, 0xF1));
    setBoth(light, QPalette::ButtonText, QColor(0x23, 0x23, 0x26), QColor(0x9A, 0x9A, 0x9E));
    // A selection in a disabled control turns grey instead of blue, with a darker grey for its
    // text below.
    setBoth(light, QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9), QColor(0xC8, 0xC8, 0xCC));
    setBoth(light, QPalette::HighlightedText, Qt::white, QColor(0x6E, 0x6E, 0x72));
    setBoth(light, QPalette::PlaceholderText, QColor(0x8E, 0x8E, 0x93), QColor(0xB0, 0xB0, 0xB4));
    setBoth(light, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xF4), QColor(0xFF, 0xFF, 0xF4));
    setBoth(light, QPalette::ToolTipText, QColor(0x23, 0x23, 0x26), QColor(0x9A, 0x9A, 0x9E));
    setBoth(light, QPalette::Link, QColor(0x1D, 0xA0, 0xF2), QColor(0x9A, 0x9A, 0x9E));
    setBoth(light, QPalette::Light, Qt::white, Qt::white);
    setBoth(light, QPalette::Midlight, QColor(0xE4, 0xE4, 0xE6), QColor(0xE4, 0xE4, 0xE6));
    setBoth(light, QPalette::Mid, QColor(0xB8, 0xB8, 0xBC), QColor(0xB8, 0xB8, 0xBC));
    setBoth(light, QPalette::Dark, QColor(0x88, 0x88, 0x8C), QColor(0x88, 0x88, 0x8C));
    setBoth(light, QPalette::Shadow, QColor(0x47, 0x47, 0x4A), QColor(0x47, 0x47, 0x4A));
    return light;
}

// Sets the same roles as lightPalette(). A role added to one belongs in the other too, or it would
// take its colour from the default palette in one mode only.
QPalette AppearanceController::darkPalette()
{
    QPalette dark;
    // The window a step lighter than fields and check boxes (drawn in Base),
    // so they stand out from it.
    setBoth(dark, QPalette::Window, QColor(0x2E, 0x2E, 0x31), QColor(0x2E, 0x2E, 0x31));
    setBoth(dark, QPalette::WindowText, QColor(0xEC, 0xEC, 0xEC), QColor(0x7A, 0x7A, 0x7E));
    setBoth(dark, QPalette::Base, QColor(0x1E, 0x1E, 0x20), QColor(0x24, 0x24, 0x26));
    setBoth(dark, QPalette::AlternateBase, QColor(0x2C, 0x2C, 0x2E), QColor(0x2C, 0x2C, 0x2E));
    setBoth(dark, QPalette::Text, QColor(0xEC, 0xEC, 0xEC), QColor(0x7A, 0x7A, 0x7E));
    setBoth(dark, QPalette::Button, QColor(0x3A, 0x3A, 0x3C), QColor(0x30, 0x30, 0x32));
    setBoth(dark, QPalette::ButtonText, QColor(0xEC, 0xEC, 0xEC), QColor(0x7A, 0x7A, 0x7E));
    setBoth(dark, QPalette::Highlight, QColor(0x0A, 0x84, 0xFF), QColor(0x48, 0x48, 0x4C));
    setBoth(dark, QPalette::HighlightedText, Qt::white, QColor(0xA0, 0xA0, 0xA4));
    setBoth(dark, QPalette::PlaceholderText, QColor(0x8E, 0x8E, 0x93), QColor(0x60, 0x60, 0x64));
    setBoth(dark, QPalette::ToolTipBase, QColor(0x3A, 0x3A, 0x3C), QColor(0x3A, 0x3A, 0x3C));
    setBoth(dark, QPalette::ToolTipText, QColor(0xEC, 0xEC, 0xEC), QColor(0x7A, 0x7A, 0x7E));
    setBoth(dark, QPalette::Link, QColor(0x29, 0xAA, 0xF7), QColor(0x7A, 0x7A, 0x7E));
    setBoth(dark, QPalette::Light, QColor(0x4A, 0x4A, 0x4E), QColor(0x4A, 0x4A, 0x4E));
    setBoth(dark, QPalette::Midlight, QColor(0x48, 0x48, 0x4C), QColor(0x3E, 0x3E, 0x42));
    // Brighter than Light here (0x55 against 0x4A), unlike in the light palette, so lines drawn in
    // Mid stand out from the 0x2E window.
    setBoth(dark, QPalette::Mid, QColor(0x55, 0x55, 0x5A), QColor(0x44, 0x44, 0x48));
    setBoth(dark, QPalette::Dark, QColor(0x18, 0x18, 0x1A), QColor(0x18, 0x18, 0x1A));
    setBoth(dark, QPalette::Shadow, Qt::black, Qt::black);
    return dark;
}

void AppearanceController::apply()
{
    const Mode mode = modeFromRaw(m_preferences.get(Prefs::appearance));
    // m_applied starts as followDesktop, so a first call with that mode leaves the palette
    // untouched. Without a QApplication, as in a program with only a QCoreApplication, nothing is
    // set and m_applied keeps its value, so a later call can still do the work.
    if (mode == m_applied || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    switch (mode) {
    case Mode::followDesktop:
        // A palette that sets nothing gives the desktop's back, and its
        // later changes with it.
        QApplication::setPalette(QPalette());
        break;
    case Mode::light:
        QApplication::setPalette(lightPalette());
        break;
    case Mode::dark:
        QApplication::setPalette(darkPalette());
        break;
    }
    // Recorded only after the palette is set, so applied() never names a mode that was skipped
    // above.
    m_applied = mode;
}

} // namespace velto
