#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace velto {

// The questions the inspector's panes ask before they replace or remove
// something, and the text they ask for. Panes hold them as functions so
// tests can answer in place of the writer.
namespace InspectorPrompts {

// Asks `title` with `message` and one button besides Cancel; true when the
// writer chose the button.
using Confirm = std::function<bool(const QString &title, const QString &message, const QString &button,
                                   bool destructive)>;
// Asks for a text, starting from `current`; nothing when cancelled.
using AskText = std::function<std::optional<QString>(const QString &title, const QString &placeholder,
                                                     const QString &current, const QString &button)>;

Confirm confirmOver(QWidget *parent);
AskText askTextOver(QWidget *parent);

} // namespace InspectorPrompts
} // namespace velto
