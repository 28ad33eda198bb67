/*
 * Makes the labels that give the settings tabs a common look, each owned by the parent passed in.
 */
#include "app/window/settings/SettingsTabParts.h"

#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QLabel>

namespace velto::SettingsTabParts {

QLabel *headline(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(PanelStyle::font(label->font(), PanelStyle::TextStyle::headline));
    return label;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, parent);
    // Wrapping lets a long caption grow in height instead of forcing its tab wider.
    label->setWordWrap(true);
    label->setText(text);
    return label;
}

} // namespace velto::SettingsTabParts
