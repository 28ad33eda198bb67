#pragma once

#include <QString>

namespace velto::ItemDragFormat {

// The drag format of binder items (binder rows, outline rows, cards): one
// item identifier per line. Every view that takes drops knows it, so a view
// that has no use for items (the editor) can refuse them instead of taking
// the identifiers as text.
inline const QString &binderRows()
{
    static const QString type = QStringLiteral("application/x-velto-binder-rows");
    return type;
}

} // namespace velto::ItemDragFormat
