#pragma once

#include "app/model/expansion/TemplatePrompts.h"

#include <QPointer>
#include <QWidget>

namespace velto {

// The desktop's answers to a template's placeholders: a modal alert with a
// one-line field (prompt), one with a pop-up of options (choose), and the
// clipboard's plain text. Each alert stands over `window` and answers
// nothing when the writer cancels. Main thread.
class TemplatePromptDialogs final : public TemplatePrompts {
public:
    explicit TemplatePromptDialogs(QWidget *window) : m_window(window) {}

    std::optional<QString> promptForValue(const QString &question, const QString &defaultValue) override;
    std::optional<QString> chooseValue(const QString &question, const QStringList &options) override;
    QString clipboardText() override;

    // The names the alerts' parts carry, for finding them in a test.
    static constexpr auto fieldName = "templatePromptField";
    static constexpr auto choiceName = "templatePromptChoice";

private:
    QPointer<QWidget> m_window;
};

} // namespace velto
