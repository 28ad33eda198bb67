/*
 * Picks, loads and reports the translation the interface runs in. The stored choice, or without
 * one the locale's first language, is matched by bestLocalization against the .qm files in the
 * translations folder; applyAtLaunch loads the match and records it in g_running. Whether a later
 * choice needs a restart is answered from that record. Storing a choice changes no loaded text, so
 * applyAtLaunch belongs at the start, before the interface looks up its texts, and
 * scheduleRelaunch brings the program back for a new choice.
 */
#include "app/model/settings/InterfaceLanguage.h"

#include "app/model/core/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QProcess>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcLanguage, "app.velto.writer.store", QtInfoMsg)

namespace velto::InterfaceLanguage {

namespace {

// Cuts at the first separator of either kind: "zh-Hant" gives "zh", "de_AT" gives "de", and a code
// without a separator comes back whole.
QString languagePart(const QString &code)
{
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code.at(i) == u'-' || code.at(i) == u'_')
            return code.left(i);
    }
    return code;
}

// The code of the translation in use, shared by the functions below. Empty means not worked out
// yet.
QString g_running;

// The plural forms of the program's own English texts ("%n comment(s)"
// reads "1 comment", "2 comments"), built into the library. Loaded when
// any application starts, the program's or a test's, so English reads
// right without a choice of language; a language chosen later is loaded
// after it and answers first.
void installEnglishPlurals()
{
    QCoreApplication *application = QCoreApplication::instance();
    // With the application as parent, a translator that loads lives as long as the application;
    // one that fails to load is deleted at once.
    auto *plurals = new QTranslator(application);
    if (plurals->load(QStringLiteral(":/velto/translations/velto_en.qm")))
        QCoreApplication::installTranslator(plurals);
    else
        delete plurals;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)

const QList<Language> &languages()
{
    static const QList<Language> table = {
        {QStringLiteral("English"), QStringLiteral("en")},   {QStringLiteral("Deutsch"), QStringLiteral("de")},
        {QStringLiteral("Español"), QStringLiteral("es")},   {QStringLiteral("Français"), QStringLiteral("fr")},
        {QStringLiteral("日本語"), QStringLiteral("ja")},     {QStringLiteral("한국어"), QStringLiteral("ko")},
        {QStringLiteral("简体中文"), QStringLiteral("zh-Hans")}, {QStringLiteral("繁體中文"), QStringLiteral("zh-Hant")}};
    return table;
}

QList<Language> offeredLanguages(const QStringList &carried)
{
    QList<Language> offered;
    for (const Language &language : languages()) {
        if (carried.contains(language.code))
            offered.append(language);
    }
    return offered;
}

QString initialCode(const Preferences &prefs)
{
    // A stored but empty list counts as no choice, so first() is never called on an empty list.
    if (const auto stored = prefs.stringList(QString::fromLatin1(key)); stored && !stored->isEmpty())
        return stored->first();
    const QStringList desktop = QLocale::system().uiLanguages();
    return desktop.isEmpty() ? QStringLiteral("en") : desktop.first();
}

void store(Preferences &prefs, const QString &code) { prefs.setStringList(QString::fromLatin1(key), {code}); }

QString translationsFolder()
{
    // Without an application (a test of the rules alone) there is no
    // program folder to look beside.
    const QString installed = QCoreApplication::instance()
        ? QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velto/translations"))
        : QString();
#ifdef VELTO_TRANSLATIONS_BUILD
    // Run from the build tree (the program, or a test), the build's own.
    if (installed.isEmpty() || !QDir(installed).exists())
        return QStringLiteral(VELTO_TRANSLATIONS_BUILD);
#endif
    return installed;
}

QStringList carriedLocalizations(const QString &folder)
{
    // English needs no file, so it is put in first; the duplicate test below then keeps
    // velto_en.qm from adding it again.
    QStringList carried{QStringLiteral("en")};
    for (const QString &name : QDir(folder).entryList({QStringLiteral("velto_*.qm")}, QDir::Files)) {
        // Drops the six characters of "velto_" and the three of ".qm": "velto_zh-Hans.qm" has 16,
        // so the 7 from position 6 remain, "zh-Hans". A file named just "velto_.qm" leaves nothing
        // and is skipped.
        const QString code = name.mid(6, name.size() - 9);
        if (!code.isEmpty() && !carried.contains(code))
            carried.append(code);
    }
    return carried;
}

// Tries the exact code before the bare language. With "en" and "de" carried, "de-AT" misses, is
// cut to "de" and matches; "fr-CA" misses twice and ends at "en".
QString bestLocalization(const QString &code, const QStringList &carried)
{
    if (carried.contains(code))
        return code;
    const QString language = languagePart(code);
    if (carried.contains(language))
        return language;
    return QStringLiteral("en");
}

QString runningLocalization()
{
    // Works the code out here only when applyAtLaunch has not set it, and then from the locale
    // alone, without the stored choice.
    if (g_running.isEmpty())
        g_running = bestLocalization(QLocale().uiLanguages().value(0, QStringLiteral("en")), carriedLocalizations());
    return g_running;
}

bool keepsRunningLocalization(const QString &code)
{
    return bestLocalization(code, carriedLocalizations()) == runningLocalization();
}

void applyAtLaunch(QCoreApplication &application, const Preferences &prefs)
{
    const auto stored = prefs.stringList(QString::fromLatin1(key));
    const QString wanted = stored && !stored->isEmpty() ? stored->first() : QLocale().uiLanguages().value(0);
    g_running = bestLocalization(wanted, carriedLocalizations());
    // The program's own texts are English, so neither a translation nor Qt's is loaded.
    if (g_running == u"en")
        return;
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("velto_") + g_running, translationsFolder())) {
        delete translator;
        // Nothing was installed, so the record goes back to English; otherwise
        // keepsRunningLocalization would compare with a translation that isn't shown.
        g_running = QStringLiteral("en");
        return;
    }
    QCoreApplication::installTranslator(translator);
    // The standard dialogs' and buttons' own texts ("Cancel", the file
    // dialog), from the translations Qt ships; without them they stay English.
    auto *platform = new QTranslator(&application);
    if (platform->load(QLocale(g_running), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(platform);
    else
        delete platform;
}

bool scheduleRelaunch()
{
    // "kill -0" sends no signal and only tests whether the process still exists. The loop tests up
    // to 200 times, 0.1 s apart, after a first second of waiting.
    const QString script = QStringLiteral("sleep 1\nfor i in $(seq 1 200); do kill -0 %1 2>/dev/null || break; "
                                          "sleep 0.1; done\nexec \"$0\"")
                               .arg(QCoreApplication::applicationPid());
    // The argument after the script becomes its "$0", so a program path with blanks or quotes
    // needs no escaping in the script text.
    const bool started =
        QProcess::startDetached(QStringLiteral("/bin/sh"),
                                {QStringLiteral("-c"), script, QCoreApplication::applicationFilePath()});
    if (!started)
        qCWarning(lcLanguage) << "couldn't schedule the relaunch";
    return started;
}

} // namespace velto::InterfaceLanguage
