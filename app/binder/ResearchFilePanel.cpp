#include "app/binder/ResearchFilePanel.h"

#include <QFileDialog>

namespace velto::ResearchFilePanel {

QStringList chooseFiles(QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("Import Research Files"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Import"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace velto::ResearchFilePanel
