/*
 * Asks for a label in a small dialog and passes it, with the primary selection and its text, to
 * the project's snapshot service. Accepting goes through the button box to take(); Cancel goes to
 * QDialog::reject() and leaves the model alone. The model is held weakly, so the dialog may
 * outlive it.
 */
#include "app/window/SnapshotNamerAlert.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectServices.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

SnapshotNamerAlert::SnapshotNamerAlert(ProjectModel &model, QWidget *parent) : QDialog(parent), m_model(&model)
{
    setWindowTitle(tr("Take Snapshot"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Take Snapshot"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    const QString browseKey = QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S).toString(QKeySequence::NativeText);
    auto *message = new QLabel(
        tr("A named copy of this document, kept in the project. Browse Snapshots (%1) compares and restores it.")
            .arg(browseKey),
        this);
    message->setWordWrap(true);
    layout->addWidget(message);
    m_label = new QLineEdit(this);
    m_label->setPlaceholderText(tr("Label"));
    m_label->setAccessibleName(tr("Label"));
    layout->addWidget(m_label);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_take = buttons->addButton(tr("Take Snapshot"), QDialogButtonBox::AcceptRole);
    m_take->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &SnapshotNamerAlert::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

void SnapshotNamerAlert::take()
{
    // The label is read and the dialog closed before the service runs, so a notice from the
    // service does not compete with this dialog.
    const QString label = m_label->text();
    accept();
    if (!m_model)
        return;
    // The selection is read now, not when the dialog opened, so a selection changed in between
    // decides which document is taken.
    const std::optional<QUuid> primary = m_model->primarySelectionID();
    // The service is a hook that may be unset; then the dialog just closes.
    if (primary && m_model->services().takeSnapshot)
        m_model->services().takeSnapshot(*primary, label, m_model->documentText(*primary));
}

QDialog *SnapshotNamerAlert::create(ProjectModel &model, QWidget *window)
{
    return new SnapshotNamerAlert(model, window);
}

} // namespace velto
