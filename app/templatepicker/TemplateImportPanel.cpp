#include "app/templatepicker/TemplateImportPanel.h"

#include "VeltoCore/history/TemplateStore.h"

#include <QFileInfo>

namespace velto {

namespace {

bool isPackageFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.fileName().endsWith(QStringLiteral(".") + TemplateStore::packageExtension);
}

} // namespace

TemplateImportPanel::TemplateImportPanel(QWidget *parent) : QFileDialog(parent, tr("Import Template"))
{
    setFileMode(QFileDialog::ExistingFiles);
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilter(tr("Velto templates (*.veltotemplate)"));
    // Opening a package folder chooses it.
    connect(this, &QFileDialog::directoryEntered, this, [this](const QString &folder) {
        if (isPackageFolder(folder))
            choosePackage(folder);
    });
}

QStringList TemplateImportPanel::chosen() const
{
    return m_package.isEmpty() ? selectedFiles() : QStringList{m_package};
}

void TemplateImportPanel::accept()
{
    // A package typed into the name field (or selected in the list) would
    // otherwise only be entered, as the panel enters every folder.
    for (const QString &path : selectedFiles()) {
        if (isPackageFolder(path)) {
            choosePackage(QFileInfo(path).absoluteFilePath());
            return;
        }
    }
    QFileDialog::accept();
}

void TemplateImportPanel::choosePackage(const QString &folder)
{
    m_package = folder;
    QDialog::done(QDialog::Accepted);
}

QStringList TemplateImportPanel::choose(QWidget *parent)
{
    TemplateImportPanel panel(parent);
    if (panel.exec() != QDialog::Accepted)
        return {};
    return panel.chosen();
}

} // namespace velto
