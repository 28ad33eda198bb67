/*
 * Decides what the details form offers for an item and converts the word target between text and
 * number. Each list of choices starts with a row whose value is empty, which stands for "nothing
 * set"; further rows pair a display title with the value to store. The functions keep no state
 * between calls apart from a constant extension list.
 */
#include "app/panels/details/DocumentDetailsRules.h"

#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"

namespace velto::DocumentDetailsRules {

bool isSourceFileItem(const BinderItem &item)
{
    // Tested first, so a folder whose name ends like a file, such as "old.css", does not count as
    // a source file.
    if (item.isFolder)
        return false;
    if (item.isLua() || item.isMetadata() || item.isBib())
        return true;
    static const QStringList extensions = {u"yaml"_qs, u"yml"_qs,  u"csl"_qs, u"tex"_qs, u"latex"_qs, u"json"_qs,
                                           u"html"_qs, u"htm"_qs,  u"css"_qs, u"sty"_qs, u"cls"_qs};
    return extensions.contains(item.fileExtension());
}

bool showsCompileOptions(ProjectModel &model, const BinderItem &item)
{
    return !isSourceFileItem(item) && (model.cachedCompileRole(item.id) || BinderPlacement::isInTemplates(model, item.id));
}

QList<Choice> sectionTypeChoices(const BinderItem &item)
{
    QList<Choice> choices{{QObject::tr("Section (default)"), QString()}};
    // Only the title is translated or adapted. The value keeps the spelling of the type's name,
    // even where "container" is recognised in another case.
    for (const QString &name : item.availableSectionTypes())
        choices.append({name.toLower() == u"container" ? QObject::tr("Container (No Heading)") : ShownNames::sectionType(name), name});
    return choices;
}

QList<Choice> labelChoices(const ProjectModel &model)
{
    QList<Choice> choices{{QObject::tr("No Label"), QString()}};
    for (const QString &color : BinderItem::labelOptions())
        choices.append({model.labelName(color), color});
    return choices;
}

QList<Choice> statusChoices(const QStringList &statusOptions)
{
    QList<Choice> choices{{QObject::tr("No Status"), QString()}};
    for (const QString &name : statusOptions)
        choices.append({ShownNames::status(name), name});
    return choices;
}

// With a US English locale " 1,500 " gives 1500 and "-3" gives 0, while "12.5" and empty text give
// none.
std::optional<qint64> parseTarget(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const qint64 value = locale.toLongLong(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return std::max<qint64>(0, value);
}

QString formatTarget(qint64 target, const QLocale &locale) { return locale.toString(target); }

} // namespace velto::DocumentDetailsRules
