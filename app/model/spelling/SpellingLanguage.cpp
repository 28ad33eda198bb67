/*
 * Stores spelling choices as plain strings in the preferences and works out from them which
 * dictionary applies and what language it stands for. The choosing functions write or remove a
 * key. The lookups rebuild the same key on each call, so nothing is cached and a changed
 * preference counts at the next call. Names are compared in normalized form when matching a
 * locale, but the installed spelling is what comes back.
 */
#include "app/model/spelling/SpellingLanguage.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"

#include <QLocale>

#include <algorithm>

namespace velto::SpellingLanguage {
namespace {

// Both kinds of key start with this and isChoiceKey tests for it. Choices already stored are found
// only while it stays the same.
const QString prefix = QStringLiteral("spellingDictionary.");

// Brings hyphenated tags and system locale names to one form: "pt-BR" becomes "pt_BR",
// "de_DE.UTF-8" becomes "de_DE". Letter case is kept, so callers must fold it where it should not
// matter.
QString normalized(const QString &name)
{
    QString text = name;
    text.replace(u'-', u'_');
    // "de_DE.UTF-8", "en_US@euro": the locale part only.
    for (const QChar end : {u'.', u'@'}) {
        const qsizetype cut = text.indexOf(end);
        if (cut >= 0)
            text.truncate(cut);
    }
    return text;
}

QString languageOf(const QString &name)
{
    return normalized(name).section(u'_', 0, 0).toLower();
}

} // namespace

Scope scopeOf(const ProjectModel &model, const QUuid &document)
{
    // An open project wins over the single file. With neither, the project part stays empty, which
    // the project functions take as no choice.
    const QString place = model.projectURL().isEmpty() ? model.singleFileURL() : model.projectURL();
    return {place.isEmpty() ? QString() : ProjectPaths::resolved(place), document};
}

QString projectKey(const QString &project)
{
    return prefix + QStringLiteral("project.") + project;
}

QString documentKey(const QUuid &document)
{
    // Braces and letter case are part of the stored key; another form would miss choices saved
    // earlier.
    return prefix + QStringLiteral("document.") + document.toString(QUuid::WithoutBraces).toUpper();
}

QString bestMatch(const QStringList &installed, const QString &locale)
{
    if (installed.isEmpty())
        return {};
    const QString wanted = normalized(locale);
    for (const QString &dictionary : installed)
        if (normalized(dictionary).compare(wanted, Qt::CaseInsensitive) == 0)
            return dictionary;
    const auto firstOfLanguage = [&installed](const QString &language) -> QString {
        // A locale without a language must not match a dictionary whose own language part is
        // empty.
        if (language.isEmpty())
            return {};
        // The language's own country first ("de_DE", "fr_FR"), then the
        // plain language ("de"), then any other.
        const QString own = language + u'_' + language.toUpper();
        for (const QString &dictionary : installed)
            if (normalized(dictionary).compare(own, Qt::CaseInsensitive) == 0)
                return dictionary;
        for (const QString &dictionary : installed)
            if (normalized(dictionary).compare(language, Qt::CaseInsensitive) == 0)
                return dictionary;
        // List order decides here: for "en_GB" with "en_AU" and "en_US" installed, neither "en_EN"
        // nor "en" is found, so "en_AU" is returned.
        for (const QString &dictionary : installed)
            if (languageOf(dictionary) == language)
                return dictionary;
        return {};
    };
    if (const QString same = firstOfLanguage(languageOf(wanted)); !same.isEmpty())
        return same;
    // Asked for by name because firstOfLanguage would look for "en_EN" first and then go by list
    // order.
    for (const QString &dictionary : installed)
        if (normalized(dictionary) == QLatin1String("en_US"))
            return dictionary;
    if (const QString english = firstOfLanguage(QStringLiteral("en")); !english.isEmpty())
        return english;
    return installed.first();
}

QString projectChoice(const Preferences &prefs, const QString &project)
{
    return project.isEmpty() ? QString() : prefs.string(projectKey(project)).value_or(QString());
}

// Unlike effective, this does not look at what is installed, so it can name a dictionary that is
// gone.
QString chosen(const Preferences &prefs, const Scope &scope)
{
    if (!scope.document.isNull()) {
        const QString own = prefs.string(documentKey(scope.document)).value_or(QString());
        if (!own.isEmpty())
            return own;
    }
    return projectChoice(prefs, scope.project);
}

QString effective(const Preferences &prefs, const Scope &scope, const QStringList &installed,
                  const QString &desktopLocale)
{
    if (!scope.document.isNull()) {
        const QString own = prefs.string(documentKey(scope.document)).value_or(QString());
        // The match is exact, case included. A choice that is not installed falls through to the
        // project's but stays stored, so it counts again once its dictionary is back.
        if (installed.contains(own))
            return own;
    }
    const QString project = projectChoice(prefs, scope.project);
    if (installed.contains(project))
        return project;
    return bestMatch(installed, desktopLocale);
}

void chooseForDocument(Preferences &prefs, const QUuid &document, const QString &dictionary)
{
    // Documents without an identifier would otherwise all share one key.
    if (document.isNull())
        return;
    if (dictionary.isEmpty())
        prefs.remove(documentKey(document));
    else
        prefs.setString(documentKey(document), dictionary);
}

void chooseForProject(Preferences &prefs, const QString &project, const QString &dictionary)
{
    if (project.isEmpty())
        return;
    if (dictionary.isEmpty())
        prefs.remove(projectKey(project));
    else
        prefs.setString(projectKey(project), dictionary);
}

// Only a two-letter second part counts as a country: "sr_Latn_RS" gives "sr". "C.UTF-8" is cut to
// a single letter and gives an empty tag.
QString languageTag(const QString &dictionary)
{
    const QStringList parts = normalized(dictionary).split(u'_');
    const QString language = parts.value(0).toLower();
    const auto letters = [](const QString &text, qsizetype from, qsizetype to) {
        return text.size() >= from && text.size() <= to
            && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    };
    if (!letters(language, 2, 3) || language == QLatin1String("c"))
        return {};
    const QString country = parts.value(1);
    const bool hasCountry = country.size() == 2 && letters(country.toLower(), 2, 2);
    return hasCountry ? language + u'-' + country.toUpper() : language;
}

QString bookLanguage(const Preferences &prefs, const QString &project, const std::optional<QStringList> &installed,
                     const QString &desktopLocale)
{
    // The project's choice counts here even when its dictionary is not installed; choices of
    // single documents are not consulted.
    if (const QString own = languageTag(projectChoice(prefs, project)); !own.isEmpty())
        return own;
    if (installed) {
        // With only "en_US" installed on a "fr_FR" desktop this gives "en-US". An empty list gives
        // no tag and leaves the answer to the desktop locale.
        if (const QString checking = languageTag(bestMatch(*installed, desktopLocale)); !checking.isEmpty())
            return checking;
    }
    return languageTag(desktopLocale);
}

QString displayName(const QString &dictionary)
{
    const QString name = normalized(dictionary);
    const QLocale locale(name);
    // QLocale falls back to another locale for names it does not know; the raw name is shown then
    // instead of a wrong language.
    if (locale.language() == QLocale::C || languageOf(name) != languageOf(locale.name()))
        return dictionary;
    const QString language = QLocale::languageToString(locale.language());
    // QLocale fills in a territory for a plain "de", so it is shown only when the name carries a
    // further part.
    if (!name.contains(u'_'))
        return language;
    return language + QStringLiteral(" (") + QLocale::territoryToString(locale.territory()) + u')';
}

bool isChoiceKey(const QString &key)
{
    return key.startsWith(prefix);
}

} // namespace velto::SpellingLanguage
