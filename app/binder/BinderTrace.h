#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class Preferences;

// The binder's diagnostic log. The trace category follows the binder's
// selection, drag and drop decisions; it is off unless the setting
// "BinderTrace" was on when it was first used (a change counts from the
// next start). The events category carries the few lines about renames
// and drops that are always written. Lines name items by the first four
// characters of their identifier, never by their titles: a log must not
// leak what the writer writes.
namespace BinderTrace {

const QLoggingCategory &trace();
const QLoggingCategory &events();

// Reads the setting once; later calls keep the first answer.
void initialise(const Preferences *preferences);
bool enabled();

QString shortID(const QUuid &id);
// "nil" for none, else the sorted short forms in brackets: "[1A2B,C3D4]".
QString ids(const std::optional<IdSet> &set);

// Writes one trace line (callers test enabled() before building it).
void line(const QString &text);

} // namespace BinderTrace
} // namespace velto
