#pragma once

#include <QChar>
#include <QList>
#include <QStringView>

#include <initializer_list>

namespace velto {

// `count` characters of the private use area that none of `texts` holds,
// each to stand in for one stretch while the texts are compared (a stretch
// written whole into two of them is then one character of both); empty
// when fewer are free.
QList<QChar> unusedMarks(qsizetype count, std::initializer_list<QStringView> texts);

} // namespace velto
