#pragma once

#include <QColor>
#include <QSet>
#include <QString>

// Inline #tags as the editor shows them.
namespace velto::InlineTags {

// The expression of an inline tag; group 1 is the name.
QString tagPattern();
// Names that are cross-reference labels ("fig", "eq", "tbl"), never tags.
const QSet<QString> &reservedTagNames();
bool isReserved(const QString &name);
// The colour of a tag, the same for the same name in every session: hue from
// a stable hash of the lower-cased name, saturation 0.55, brightness 0.72.
QColor tagColor(const QString &name);

} // namespace velto::InlineTags
