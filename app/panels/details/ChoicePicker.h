#pragma once

#include "app/panels/details/DocumentDetailsRules.h"

#include <QIcon>
#include <functional>

class QComboBox;

namespace velto::ChoicePicker {

// Fills a picker with (title, value) rows unless it holds them already,
// then shows the row of `value` (none when no row has it).
void fill(QComboBox *picker, const QList<DocumentDetailsRules::Choice> &choices, const QString &value,
          const std::function<QIcon(const QString &)> &icon = {});

} // namespace velto::ChoicePicker
