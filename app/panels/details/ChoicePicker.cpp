/*
 * Brings a combo box in line with a list of choices, rebuilding its rows only when they differ and
 * then selecting by stored value, not by title.
 */
#include "app/panels/details/ChoicePicker.h"

#include <QComboBox>

namespace velto::ChoicePicker {

void fill(QComboBox *picker, const QList<DocumentDetailsRules::Choice> &choices, const QString &value,
          const std::function<QIcon(const QString &)> &icon)
{
    // Row count, titles and values decide; a changed icon alone rebuilds nothing.
    bool same = picker->count() == choices.size();
    for (int i = 0; same && i < choices.size(); ++i)
        same = picker->itemText(i) == choices[i].title && picker->itemData(i).toString() == choices[i].value;
    if (!same) {
        picker->clear();
        for (const auto &choice : choices)
            picker->addItem(icon ? icon(choice.value) : QIcon(), choice.title, choice.value);
    }
    picker->setCurrentIndex(picker->findData(value));
}

} // namespace velto::ChoicePicker
