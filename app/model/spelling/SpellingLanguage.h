#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {
class Preferences;
class ProjectModel;
}

// Which spelling dictionary checks a document: the one the writer chose for
// the document, else the one chosen for its project (or single file), else
// the desktop's language. Choices are remembered in the preferences, by
// the document's identifier and by the project's path; a choice whose
// dictionary is no longer installed counts as none.
namespace velto::SpellingLanguage {

// Where a choice applies.
struct Scope {
    QString project; // the project folder or single file, as its key path
    QUuid document;  // none: the project's choice alone
};

// The scope of a document of a window: its project folder, or the single
// file the window shows.
Scope scopeOf(const ProjectModel &model, const QUuid &document);

QString projectKey(const QString &project);
QString documentKey(const QUuid &document);

// The installed dictionary closest to a locale name ("de_AT", "pt-BR"):
// the same name, else one of the same language (the language's own
// country first: "de_DE" for "de_AT"), else English ("en_US" first), else
// the first; empty when none is installed.
QString bestMatch(const QStringList &installed, const QString &locale);

// What the writer chose for the scope (the document's choice before the
// project's); empty for none.
QString chosen(const Preferences &prefs, const Scope &scope);
// The project's own choice; empty for none.
QString projectChoice(const Preferences &prefs, const QString &project);
// The dictionary that checks the scope: its choice where installed, else
// the desktop's language.
QString effective(const Preferences &prefs, const Scope &scope, const QStringList &installed,
                  const QString &desktopLocale);

// Remembers a choice; an empty one forgets it (the document then follows
// its project, the project the desktop).
void chooseForDocument(Preferences &prefs, const QUuid &document, const QString &dictionary);
void chooseForProject(Preferences &prefs, const QString &project, const QString &dictionary);

// The language tag a document declares for a dictionary ("en-US" for
// "en_US", "de" for "de", "de-DE" for "de_DE_frami"); empty when it names
// no language.
QString languageTag(const QString &dictionary);
// The language a compiled book of the project declares: the project's own
// spelling choice, else the dictionary that checks its text by the
// desktop's language (`installed`: the installed dictionaries, none while
// they are not known yet), else the desktop's language itself; empty when
// nothing names a language (the "C" locale and no dictionary).
QString bookLanguage(const Preferences &prefs, const QString &project, const std::optional<QStringList> &installed,
                     const QString &desktopLocale);

// "English (United States)", "German (Germany)", "French": how a menu
// names a dictionary.
QString displayName(const QString &dictionary);
// Whether a preference key holds a spelling choice (the editors follow
// those).
bool isChoiceKey(const QString &key);

} // namespace velto::SpellingLanguage
