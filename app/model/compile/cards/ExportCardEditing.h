#pragma once

#include "app/model/compile/cards/ExportCardSpec.h"

#include <QString>
#include <QStringList>

// The rules of the export card editor: the icons it offers, the line that
// says what a card applies, taking over the compile window's current
// settings, and the card it hands back on save. The editor itself stores
// nothing; its caller does.
namespace velto::ExportCardEditing {

// The 22 icon names, in the order the picker shows them.
const QStringList &symbolChoices();

// The "What this card applies" line, chips joined by " · ".
QString summary(const ExportCardSpec &card);

// `current` (the window's settings as a card) with the edited card's id,
// title, subtitle and symbol as typed so far.
ExportCardSpec adoptingCurrentSettings(const ExportCardSpec &edited, const ExportCardSpec &current);

// A title of spaces and tabs only cannot be saved.
bool canSave(const ExportCardSpec &card);
// The card as saved: title and subtitle trimmed of spaces and tabs, the
// profile named after the title.
ExportCardSpec saved(ExportCardSpec card);

} // namespace velto::ExportCardEditing
