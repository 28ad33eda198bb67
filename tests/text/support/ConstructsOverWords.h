#pragma once

// Review constructs two hands write over words of one sentence, for the
// tables that join such copies (once, then again with the text holding
// their join): each kind's markup with "%w" for the words it is written
// over and "%k" for the key its writer types into it.
#include <QChar>
#include <QString>
#include <QStringList>

namespace constructsoverwords {

inline QStringList kinds()
{
    return {
        QStringLiteral("{~~%w~>%k~~}{>>@Claude<<}"),
        QStringLiteral("{--%w--}{>>@Ann<<}"),
        QStringLiteral("{==%w==}{>>Claude (2024-05-06 12:00): Why%k?<<}"),
        QStringLiteral("%w{++%k++}{>>@Claude<<}"),
        QStringLiteral("%w{>>@Claude: and%k?<<}"),
    };
}

// `base` with a construct of `kind` written over the first `over` in it,
// its key `key`, which then moves on to the next key.
inline QString written(const QString &base, const QString &over, const QString &kind, char16_t &key)
{
    QString construct = kind;
    construct.replace(QStringLiteral("%w"), over).replace(QStringLiteral("%k"), QString(QChar(key++)));
    return QString(base).replace(base.indexOf(over), over.size(), construct);
}

} // namespace constructsoverwords
