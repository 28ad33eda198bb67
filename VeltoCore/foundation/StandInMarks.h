#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <initializer_list>

namespace velto {

// `count` characters of the private use area that none of `texts` holds,
// each to stand in for one stretch while the texts are compared (a stretch
// written whole into two of them is then one character of both); empty
// when fewer are free.
QList<QChar> unusedMarks(qsizetype count, std::initializer_list<QStringView> texts);

// A stretch of a text and the mark that stands in for it.
struct StoodInStretch {
    qsizetype from = 0;
    qsizetype length = 0;
    QChar mark;
};

// `text` with each stretch (none overlapping another) replaced by its mark.
QString withStandIns(const QString &text, QList<StoodInStretch> stretches);

} // namespace velto
