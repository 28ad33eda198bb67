#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace velto::ToolbarIcons {

// The binder toolbar's symbols as line drawings in one colour: "plus",
// "tray.and.arrow.down", "rectangle.expand.vertical",
// "rectangle.compress.vertical", "rectangle.split.2x1", "magnifyingglass",
// "books.vertical", "books.vertical.fill", "checkmark.circle.fill".
QIcon icon(const QString &name, const QColor &color, int size = 16);

} // namespace velto::ToolbarIcons
