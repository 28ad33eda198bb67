#pragma once

#include <QString>

class QLabel;
class QWidget;

// The pieces the project settings tabs share: a headline and a secondary
// caption that wraps.
namespace velto::SettingsTabParts {

QLabel *headline(const QString &text, QWidget *parent);
QLabel *caption(const QString &text, QWidget *parent);

} // namespace velto::SettingsTabParts
