/*
 * Builds small widgets for option tabs, created under the parent passed in, so Qt deletes the row
 * together with that parent.
 */
#include "app/compile/sheet/SheetRows.h"

#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>

namespace velto::SheetRows {

QWidget *row(QWidget *parent, const QList<QWidget *> &items)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Adding an item reparents it to the holder, so hiding or deleting the row hides or deletes
    // its items too.
    for (QWidget *item : items)
        layout->addWidget(item, 0, Qt::AlignVCenter);
    layout->addStretch();
    return holder;
}

QLabel *note(const QString &text, QWidget *parent)
{
    auto *label = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, parent);
    label->setWordWrap(true);
    label->setText(text);
    return label;
}

} // namespace velto::SheetRows
