#pragma once

#include "app/model/binder/DeletionConfirmation.h"

#include <QPointer>
#include <QWidget>

namespace velto {

// Asks the writer with a window-modal warning alert whose first button is
// the destructive one.
class AlertConfirmationPrompt final : public ConfirmationPrompt {
public:
    explicit AlertConfirmationPrompt(QWidget *window) : m_window(window) {}
    bool confirm(const ConfirmationAlert &alert) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace velto
