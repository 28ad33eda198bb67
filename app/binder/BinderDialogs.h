#pragma once

#include "app/model/binder/DeletionConfirmation.h"

#include <QPointer>
#include <QString>
#include <optional>

class QWidget;

namespace velto {

// The modal questions of the binder, as dialogs of the window.
namespace BinderDialogs {

// "Rename Collection": a name field with "Rename" and "Cancel"; the typed
// name, or none when cancelled.
std::optional<QString> askCollectionName(QWidget *parent, const QString &current);

// "Rename File on Disk": a file name field (focused, holding `current`)
// under a note on what the rename keeps and changes, with "Rename" and
// "Cancel"; the text as typed, or none when cancelled.
std::optional<QString> askDiskFileName(QWidget *parent, const QString &current);

} // namespace BinderDialogs

// Confirms permanent deletions with a modal warning whose first button is
// the destructive one.
class DialogConfirmationPrompt final : public ConfirmationPrompt {
public:
    explicit DialogConfirmationPrompt(QWidget *parent);
    bool confirm(const ConfirmationAlert &alert) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace velto
