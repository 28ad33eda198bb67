/*
 * Recognises inline tags by one shared pattern, sets cross-reference labels apart by a
 * case-insensitive lookup, and passes colouring on to the tag model.
 */
#include "app/editor/rules/InlineTags.h"

#include "app/model/tags/TagColor.h"

namespace velto::InlineTags {

QString tagPattern()
{
    return QStringLiteral(R"((?<![\p{L}\p{N}#])#([\p{L}][\p{L}\p{N}_/-]*))");
}

const QSet<QString> &reservedTagNames()
{
    static const QSet<QString> names{QStringLiteral("fig"), QStringLiteral("eq"), QStringLiteral("tbl")};
    return names;
}

// The set holds lower-case names, so "Fig" is reserved as well.
bool isReserved(const QString &name)
{
    return reservedTagNames().contains(name.toLower());
}

QColor tagColor(const QString &name)
{
    return velto::tagColor(name);
}

} // namespace velto::InlineTags
