#include "app/model/settings/EditorFontMenus.h"

#include "app/model/compile/tools/FontCatalog.h"
#include "app/model/core/Preferences.h"

#include <QCoreApplication>

namespace velto::EditorFontMenus {

const QStringList &curatedCandidates(Role role)
{
    // Fixed-pitch faces first (they keep the editor's columns), then the
    // book and screen faces Linux systems carry.
    static const QStringList text = {
        QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans Mono"),
        QStringLiteral("Noto Serif"),       QStringLiteral("DejaVu Serif"),    QStringLiteral("Liberation Serif"),
        QStringLiteral("TeX Gyre Pagella"), QStringLiteral("Charis SIL"),      QStringLiteral("Noto Sans"),
        QStringLiteral("DejaVu Sans")};
    static const QStringList mono = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                                     QStringLiteral("Noto Sans Mono"), QStringLiteral("Noto Mono"),
                                     QStringLiteral("FreeMono")};
    return role == Role::mono ? mono : text;
}

QStringList curatedAmong(Role role, const QStringList &installed)
{
    const QSet<QString> set(installed.cbegin(), installed.cend());
    return FontCatalog::installedAmong(curatedCandidates(role), set);
}

const QStringList &curatedFonts(Role role)
{
    static const QStringList text = FontCatalog::installedAmong(curatedCandidates(Role::text));
    static const QStringList mono = FontCatalog::installedAmong(curatedCandidates(Role::mono));
    return role == Role::mono ? mono : text;
}

QString familyKey(Role role)
{
    return role == Role::mono ? Prefs::editorMonoFontFamily.key() : Prefs::editorFontFamily.key();
}

QString recentKey(Role role)
{
    return role == Role::mono ? Prefs::recentMonoFonts.key() : Prefs::recentEditorFonts.key();
}

QString currentFontFamily(const Preferences &prefs, Role role)
{
    return prefs.get(role == Role::mono ? Prefs::editorMonoFontFamily : Prefs::editorFontFamily);
}

QStringList recentFonts(const Preferences &prefs, Role role, const QStringList &curated)
{
    QStringList list =
        prefs.get(role == Role::mono ? Prefs::recentMonoFonts : Prefs::recentEditorFonts).split(u'\n', Qt::SkipEmptyParts);
    const QString current = currentFontFamily(prefs, role);
    if (!current.isEmpty() && !curated.contains(current) && !list.contains(current))
        list.prepend(current);
    list.removeIf([&](const QString &name) { return curated.contains(name); });
    return list.mid(0, maxRecentFonts);
}

void rememberFont(Preferences &prefs, const QString &family, Role role, const QStringList &curated)
{
    prefs.set(role == Role::mono ? Prefs::editorMonoFontFamily : Prefs::editorFontFamily, family);
    if (family.isEmpty() || curated.contains(family))
        return;
    QStringList list = recentFonts(prefs, role, curated);
    list.removeAll(family);
    list.prepend(family);
    prefs.set(role == Role::mono ? Prefs::recentMonoFonts : Prefs::recentEditorFonts,
              list.mid(0, maxRecentFonts).join(u'\n'));
}

QList<MenuItem> fontMenu(const Preferences &prefs, Role role, const QStringList &curated)
{
    using Kind = MenuItem::Kind;
    QList<MenuItem> items{
        {Kind::systemDefault, QCoreApplication::translate("EditorFontMenus", "System Monospaced (default)"), QString()}};
    if (!curated.isEmpty())
        items.append({Kind::separator, QString(), QString()});
    for (const QString &family : curated)
        items.append({Kind::curated, family, family});
    const QStringList recent = recentFonts(prefs, role, curated);
    if (!recent.isEmpty()) {
        items.append({Kind::separator, QString(), QString()});
        items.append({Kind::recentHeading, QCoreApplication::translate("EditorFontMenus", "Recently Used"), QString()});
        for (const QString &family : recent)
            items.append({Kind::recent, family, family});
    }
    items.append({Kind::separator, QString(), QString()});
    items.append({Kind::other, QCoreApplication::translate("EditorFontMenus", "Other…"), otherFontTag});
    return items;
}

} // namespace velto::EditorFontMenus
