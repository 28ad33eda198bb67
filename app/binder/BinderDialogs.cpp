/*
 * Asks the binder's modal questions and blocks until the user answers. Both rename questions go
 * through one shared text dialog and differ in wording, field width and an optional note, while
 * the deletion prompt fills a message box from the alert it is given. Nothing is renamed or
 * deleted here: callers get the typed text, or a yes or no, and act on it.
 */
#include "app/binder/BinderDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

namespace {

std::optional<QString> askText(QWidget *parent, const QString &title, const QString &placeholder,
                               const QString &current, int fieldWidth, const QString &note = QString())
{
    // The dialog lives on the stack and owns the widgets made below, so they go when the function
    // returns; the text has to be read before that.
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *heading = new QLabel(title, &dialog);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    if (!note.isEmpty()) {
        auto *explanation = new QLabel(note, &dialog);
        explanation->setWordWrap(true);
        layout->addWidget(explanation);
    }
    auto *field = new QLineEdit(current, &dialog);
    field->setPlaceholderText(placeholder);
    field->setMinimumWidth(fieldWidth);
    layout->addWidget(field);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *rename = buttons->addButton(QObject::tr("Rename"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QObject::tr("Cancel"), QDialogButtonBox::RejectRole);
    rename->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    field->setFocus();
    // Cancel, Escape and closing the window give no value. Accepting gives the text untouched, so
    // an empty or unchanged name can come back too.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return field->text();
}

} // namespace

std::optional<QString> BinderDialogs::askCollectionName(QWidget *parent, const QString &current)
{
    return askText(parent, QObject::tr("Rename Collection"), QObject::tr("Name"), current, 240);
}

std::optional<QString> BinderDialogs::askDiskFileName(QWidget *parent, const QString &current)
{
    return askText(parent, QObject::tr("Rename File on Disk"), QObject::tr("File name"), current, 280,
                   QObject::tr("The binder title stays as it is. Markdown links and board references update "
                               "automatically. Spaces and characters that break LaTeX or links become underscores."));
}

// The parent is held weakly: if it is destroyed first, the box opens without one.
DialogConfirmationPrompt::DialogConfirmationPrompt(QWidget *parent) : m_parent(parent) {}

bool DialogConfirmationPrompt::confirm(const ConfirmationAlert &alert)
{
    QMessageBox box(m_parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(alert.message);
    box.setInformativeText(alert.informativeText);
    QPushButton *confirm = box.addButton(alert.confirmButton, QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(alert.cancelButton, QMessageBox::RejectRole);
    // Cancel is the default, so pressing Enter in the freshly opened box confirms nothing.
    box.setDefaultButton(cancel);
    box.exec();
    // Only the confirm button yields true; Escape counts as a refusal.
    return box.clickedButton() == confirm;
}

} // namespace velto
