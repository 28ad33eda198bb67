#pragma once

#include <QString>
#include <QStringView>

// Where two versions of a text differ, found from their ends. A caller that
// already knows how far the ends agree (an editor that heard of every edit)
// says so, and only what lies between is read: a keystroke in a long
// document then compares a few units, not the document.
namespace velto {

// Two texts known to agree at their ends without reading them: `after`
// keeps the first `prefix` and the last `suffix` units of `before`. Both
// texts are held, so a reader recognises them by identity (the same shared
// buffer, which no one can change while it is shared) and never applies
// the ends to other texts.
struct KnownEnds {
    QString before;
    QString after;
    qsizetype prefix = 0;
    qsizetype suffix = 0;

    // Whether these are the ends of `earlier` and `later`.
    bool relate(const QString &earlier, const QString &later) const;
};

namespace TextDifference {

// How many leading units `a` and `b` share; their first `known` units are
// known to agree and are not read.
qsizetype commonPrefix(QStringView a, QStringView b, qsizetype known = 0);
// How many trailing units they share, at most `limit`; their last `known`
// units are known to agree and are not read.
qsizetype commonSuffix(QStringView a, QStringView b, qsizetype limit, qsizetype known = 0);

} // namespace TextDifference

} // namespace velto
