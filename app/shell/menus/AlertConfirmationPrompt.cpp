/*
 * Turns a ConfirmationAlert into a blocking message box and reports whether its destructive button
 * was clicked.
 */
#include "app/shell/menus/AlertConfirmationPrompt.h"

#include "app/panels/alerts/AlertKeyGuard.h"

#include <QMessageBox>
#include <QPushButton>

namespace velto {

bool AlertConfirmationPrompt::confirm(const ConfirmationAlert &alert)
{
    QMessageBox box(QMessageBox::Warning, QString(), alert.message, QMessageBox::NoButton, m_window);
    box.setInformativeText(alert.informativeText);
    QPushButton *yes = box.addButton(alert.confirmButton, QMessageBox::DestructiveRole);
    QPushButton *no = box.addButton(alert.cancelButton, QMessageBox::RejectRole);
    box.setDefaultButton(no);
    AlertKeyGuard::install(box);
    box.exec();
    // Escape chooses the reject button, so leaving the box that way counts as a no.
    return box.clickedButton() == yes;
}

} // namespace velto
