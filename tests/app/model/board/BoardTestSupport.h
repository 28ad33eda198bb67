#pragma once

#include "VeltoCore/model/BoardItem.h"

#include <QUuid>

namespace velto::testing {

// A text note of the usual size, placed where the test wants it.
inline BoardItem boardNote(const QString &text, double x = 10, double y = 10)
{
    return BoardItem(QUuid::createUuid(), BoardItem::Kind::Text, x, y, 120, 80, text, std::nullopt, std::nullopt,
                     std::nullopt, std::nullopt);
}

} // namespace velto::testing
