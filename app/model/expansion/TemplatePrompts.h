#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// What template placeholders ask of the desktop: a value typed by the
// writer, one of a list of options, and the clipboard's plain text. The
// window implements the dialogs (modal, "OK" and "Cancel"); tests inject a
// fake. Each dialog answers nothing when the writer cancels.
class TemplatePrompts {
public:
    virtual ~TemplatePrompts() = default;
    // A one-line field holding `defaultValue`, under `question`.
    virtual std::optional<QString> promptForValue(const QString &question, const QString &defaultValue) = 0;
    // A pop-up of `options` (the first selected), under `question`.
    virtual std::optional<QString> chooseValue(const QString &question, const QStringList &options) = 0;
    // The clipboard's plain text; empty when it holds none.
    virtual QString clipboardText() = 0;
};

} // namespace velto
