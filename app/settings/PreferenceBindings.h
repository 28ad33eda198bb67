#pragma once

#include "app/model/core/PreferenceKeys.h"
#include "app/settings/ChoiceGroup.h"

#include <QList>
#include <QString>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace velto {

class Preferences;

// Controls bound to one preference each: they show the stored value (the
// declared default while the key is unset), write the key the moment the
// writer changes them, and follow a change made anywhere else at once (the
// menus, another window, a preset). Each control is named after its key.
namespace PreferenceBindings {

template <typename T>
using Choices = QList<std::pair<QString, T>>;

QCheckBox *checkBox(Preferences &prefs, const BoolPreference &preference, const QString &title, QWidget *parent);

// A pop-up menu; no item is selected while the value matches none.
QComboBox *menu(Preferences &prefs, const StringPreference &preference, const Choices<QString> &choices,
                QWidget *parent);
QComboBox *menu(Preferences &prefs, const DoublePreference &preference, const Choices<double> &choices,
                QWidget *parent);
QComboBox *menu(Preferences &prefs, const IntegerPreference &preference, const Choices<qint64> &choices,
                QWidget *parent);

ChoiceGroup *choices(Preferences &prefs, const StringPreference &preference, ChoiceGroup::Style style,
                     const Choices<QString> &choices, QWidget *parent);
ChoiceGroup *choices(Preferences &prefs, const BoolPreference &preference, ChoiceGroup::Style style,
                     const Choices<bool> &choices, QWidget *parent);
ChoiceGroup *choices(Preferences &prefs, const DoublePreference &preference, ChoiceGroup::Style style,
                     const Choices<double> &choices, QWidget *parent);

// A text field that writes on every edit.
QLineEdit *textField(Preferences &prefs, const StringPreference &preference, QWidget *parent);
QPlainTextEdit *textEditor(Preferences &prefs, const StringPreference &preference, QWidget *parent);

// Calls `update` now and whenever one of the keys changes, while `context` lives.
void follow(Preferences &prefs, const QStringList &keys, QObject *context, const std::function<void()> &update);

} // namespace PreferenceBindings
} // namespace velto
