/*
 * Runs a modal dialog that picks one or more existing files and hands back their paths; a
 * cancelled dialog gives an empty list, not an error.
 */
#include "app/binder/ResearchFilePanel.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace velto::ResearchFilePanel {

QStringList chooseFiles(QWidget *parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("ResearchFilePanel", "Import Research Files"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("ResearchFilePanel", "Import"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace velto::ResearchFilePanel
