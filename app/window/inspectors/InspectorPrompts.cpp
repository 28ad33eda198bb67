/*
 * Makes functions that put a modal question over a widget. Each call builds a fresh dialog on the
 * stack, waits in exec for the writer and hands the answer back by value, so nothing is kept
 * between calls. The widget is held weakly, so the function may be called after the widget is gone
 * and then opens a dialog without a parent.
 */
#include "app/window/inspectors/InspectorPrompts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::InspectorPrompts {

Confirm confirmOver(QWidget *parent)
{
    // The returned function may outlive the widget; a QPointer reads as null then, where a
    // captured raw pointer would dangle.
    QPointer<QWidget> owner(parent);
    return [owner](const QString &title, const QString &message, const QString &button, bool destructive) {
        QMessageBox box(QMessageBox::Warning, title, title, QMessageBox::Cancel, owner ? owner->window() : nullptr);
        box.setInformativeText(message);
        QPushButton *act = box.addButton(button, destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
        // Return takes the default button, so a destructive question answers it with Cancel.
        box.setDefaultButton(destructive ? qobject_cast<QPushButton *>(box.button(QMessageBox::Cancel)) : act);
        box.exec();
        // Escape and closing the box count as Cancel, so both give false.
        return box.clickedButton() == static_cast<QAbstractButton *>(act);
    };
}

AskText askTextOver(QWidget *parent)
{
    QPointer<QWidget> owner(parent);
    return [owner](const QString &title, const QString &placeholder, const QString &current,
                   const QString &button) -> std::optional<QString> {
        QDialog dialog(owner ? owner->window() : nullptr);
        dialog.setWindowTitle(title);
        auto *column = new QVBoxLayout(&dialog);
        auto *heading = new QLabel(title, &dialog);
        QFont bold = heading->font();
        bold.setWeight(QFont::DemiBold);
        heading->setFont(bold);
        column->addWidget(heading);
        auto *field = new QLineEdit(current, &dialog);
        field->setPlaceholderText(placeholder);
        field->setMinimumWidth(260);
        column->addWidget(field);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
        buttons->addButton(button, QDialogButtonBox::AcceptRole)->setDefault(true);
        column->addWidget(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        field->selectAll();
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // An accepted empty field gives an empty string, distinct from the nullopt of a cancel,
        // and the text is handed back untrimmed.
        return field->text();
    };
}

} // namespace velto::InspectorPrompts
