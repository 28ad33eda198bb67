#include "app/shell/FilePanels.h"

#include "app/model/core/Preferences.h"
#include "app/model/projects/PanelFolders.h"
#include "app/shell/NewFile.h"
#include "app/shell/OpenTarget.h"
#include "app/shell/WindowManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace velto {

namespace {

QString nameFilter(const NewFile::Format &format)
{
    const qsizetype open = format.title.indexOf(u'(');
    return format.title.left(open).trimmed() + QStringLiteral(" (*.") + format.extension + u')';
}

} // namespace

void FilePanels::presentOpenFilePanel(QWidget *parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("FilePanels", "Open File"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("FilePanels", "Open"));
    dialog.setDirectory(QDir::homePath());
    QStringList patterns;
    QStringList extensions = OpenTarget::singleFileExtensions;
    extensions.sort();
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    dialog.setNameFilter(QCoreApplication::translate("FilePanels", "Markdown, text and Typst files (%1)").arg(patterns.join(u' ')));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_windows.openProject(dialog.selectedFiles().first());
}

void FilePanels::presentNewFilePanel(QWidget *parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("FilePanels", "New File"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("FilePanels", "Create"));
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("FilePanels", "Name:"));
    dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("FilePanels", "File Format:"));
    dialog.setDirectory(PanelFolders::forNewProject());
    QStringList filters;
    for (const NewFile::Format &format : NewFile::formats())
        filters << nameFilter(format);
    dialog.setNameFilters(filters);

    const auto apply = [this, &dialog, filters](int index) {
        if (index < 0)
            index = 0;
        NewFile::rememberFormat(m_preferences, index);
        const QString extension = NewFile::formats()[index].extension;
        dialog.setDefaultSuffix(extension);
        const QStringList chosen = dialog.selectedFiles();
        const QString name = chosen.isEmpty() || QFileInfo(chosen.first()).fileName().isEmpty()
                                 ? QStringLiteral("Untitled")
                                 : QFileInfo(chosen.first()).fileName();
        dialog.selectFile(NewFile::withExtension(name, extension));
    };
    const int remembered = NewFile::rememberedFormat(m_preferences);
    dialog.selectNameFilter(filters[remembered]);
    dialog.selectFile(NewFile::withExtension(QStringLiteral("Untitled"), NewFile::formats()[remembered].extension));
    dialog.setDefaultSuffix(NewFile::formats()[remembered].extension);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [apply, filters](const QString &filter) { apply(int(filters.indexOf(filter))); });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = NewFile::withDefaultExtension(dialog.selectedFiles().first());
    if (const Status created = NewFile::create(path); !created) {
        QMessageBox::warning(parent, QCoreApplication::translate("FilePanels", "New File"), created.error());
        return;
    }
    m_windows.openProject(path);
}

void FilePanels::presentOpenProjectPanel(QWidget *parent)
{
    // A project is a folder; a ".velto" folder is picked as one item.
    QFileDialog dialog(parent, QCoreApplication::translate("FilePanels", "Open Velto Project"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("FilePanels", "Open"));
    dialog.setDirectory(QDir::homePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_windows.openProject(dialog.selectedFiles().first());
}

} // namespace velto
