#include "app/editor/rules/InlineTags.h"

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

bool isReserved(const QString &name)
{
    return reservedTagNames().contains(name.toLower());
}

QColor tagColor(const QString &name)
{
    // FNV-1a over the UTF-16 units: stable across runs, unlike a seeded hash.
    quint32 hash = 2166136261u;
    for (QChar c : name.toLower()) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    const float hue = float(hash % 360) / 360.0f;
    return QColor::fromHsvF(hue, 0.55f, 0.72f, 1.0f);
}

} // namespace velto::InlineTags
