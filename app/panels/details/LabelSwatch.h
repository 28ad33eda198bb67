#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <optional>

// The colours of the seven binder labels ("Red" … "Gray") and their round
// swatches for menus and pickers.
namespace velto::LabelSwatch {

// The label's colour; none for any other name (exact, case-sensitive).
std::optional<QColor> color(const QString &labelName);
// A 12 px filled circle, inset by 1 px, in the label's colour (clear for
// other names); made once per name.
QIcon icon(const QString &labelName);

} // namespace velto::LabelSwatch
