#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace velto {

class Preferences;

// The language of menus and windows. The writer's choice is kept as a
// one-element list under "AppleLanguages" and takes effect at the next
// launch: the program then loads the translation it carries for it (the
// texts it has not translated stay English). A choice that leads to the
// translation already running needs no restart.
namespace InterfaceLanguage {

inline constexpr auto key = "AppleLanguages";

// The folder the program's translations ("velto_<code>.qm") are read from:
// the installed one beside the program, else the one the build made.
QString translationsFolder();
// The translations carried: "en" (the program's own texts) and each file found.
QStringList carriedLocalizations(const QString &folder = translationsFolder());

struct Language {
    QString label;
    QString code;
};
const QList<Language> &languages();
// The languages the picker offers: those of the table whose translation
// ships (English always), in the table's order.
QList<Language> offeredLanguages(const QStringList &carried = carriedLocalizations());

// The language the picker starts on: the stored choice, else the first
// language of the desktop (which may carry a region and then matches no
// entry), else "en".
QString initialCode(const Preferences &prefs);
void store(Preferences &prefs, const QString &code);

// The carried translation a list holding only `code` leads to: the same
// code, else its language without region or script, else "en".
QString bestLocalization(const QString &code, const QStringList &carried);
// The translation this run uses (worked out once).
QString runningLocalization();
// Whether choosing `code` keeps the running translation (no restart needed).
bool keepsRunningLocalization(const QString &code);

// At launch: installs the translation of the stored choice, when carried,
// with Qt's own for its standard dialogs and buttons.
void applyAtLaunch(QCoreApplication &application, const Preferences &prefs);
// Starts a shell that waits for this process to end (at most 20 s) and
// opens the program again; answers whether it started. The caller quits.
bool scheduleRelaunch();

} // namespace InterfaceLanguage
} // namespace velto
