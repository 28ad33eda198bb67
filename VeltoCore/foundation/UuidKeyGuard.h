#pragma once

#include <QCache>
#include <QHash>
#include <QSet>
#include <QUuid>

// A table keyed by QUuid would hash with Qt's qHash(QUuid), which folds the
// identifier's words with XOR, so identifiers chosen by a peer collide under
// every seed. These are declared and never defined: such a table does not
// compile. Key it by velto::IdKey (IdSet, IdTable, IdMultiTable in
// SeededHash.h) instead. Every target's precompiled header carries this.
QT_BEGIN_NAMESPACE
template <>
class QSet<QUuid>;
template <typename T>
class QHash<QUuid, T>;
template <typename T>
class QMultiHash<QUuid, T>;
template <typename T>
class QCache<QUuid, T>;
QT_END_NAMESPACE
