#include "app/model/media/ResearchImages.h"

#include "app/model/binder/ResearchDocuments.h"
#include "app/model/binder/ResearchDuplicateFinder.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/foundation/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

namespace velto::ResearchImages {
namespace {

constexpr int maximumNumberTries = 10000;

// The Research folder's "Figures" child, created (with Research itself)
// when missing; returns its identifier.
QUuid ensureFiguresFolder(BinderItem &root)
{
    const QUuid research = ResearchDocuments::researchFolderIn(root);
    QUuid figuresID;
    root.update(research, [&figuresID](BinderItem &folder) {
        for (const BinderItem &child : std::as_const(folder.children)) {
            if (child.isFolder && child.title == QLatin1String("Figures")) {
                figuresID = child.id;
                return;
            }
        }
        BinderItem figures;
        figures.id = QUuid::createUuid();
        figures.title = QStringLiteral("Figures");
        figures.isFolder = true;
        figures.includeInCompile = false;
        folder.children.append(figures);
        figuresID = figures.id;
    });
    return figuresID;
}

} // namespace

QString extensionForImageData(const QByteArray &data)
{
    if (data.startsWith("%PDF"))
        return QStringLiteral("pdf");
    if (data.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpg");
    const QByteArray head = data.left(512).trimmed();
    if (head.startsWith("<svg") || (head.startsWith("<?xml") && head.contains("<svg")))
        return QStringLiteral("svg");
    return QStringLiteral("png");
}

std::optional<QString> pasteImageIntoResearch(ProjectModel &model, const QByteArray &data,
                                              const std::optional<QString> &title)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return std::nullopt;
    // The same picture pasted again refers to the file Research holds.
    ResearchDuplicateFinder duplicates(model);
    if (const std::optional<BinderItem> same = duplicates.duplicateOfData(data); same && same->fileName) {
        const QString existing = QDir(project).relativeFilePath(model.fileURL(*same));
        if (!existing.isEmpty() && !existing.startsWith(QLatin1String("..")))
            return existing;
    }
    const QString folder = QDir(project).filePath(QStringLiteral("Research/Figures"));
    const QString extension = extensionForImageData(data);

    AtomicFile::Options options;
    options.createFolders = true;
    options.refuseExisting = true;
    QString fileName;
    int number = 0;
    QString lastError;
    for (int n = 1; n <= maximumNumberTries; ++n) {
        const QString candidate = QStringLiteral("pasted-image-%1.%2").arg(n).arg(extension);
        const QString path = folder + u'/' + candidate;
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            continue;
        const Status written = AtomicFile::write(path, data, options);
        if (written.ok()) {
            fileName = candidate;
            number = n;
            break;
        }
        lastError = written.error();
        // Taken meanwhile: try the next number; any other failure ends here.
        if (!QFileInfo(path).exists())
            break;
    }
    if (fileName.isEmpty()) {
        model.presentError(QStringLiteral("Could not save the pasted image: ") +
                           (lastError.isEmpty() ? QStringLiteral("no free file name.") : lastError));
        return std::nullopt;
    }

    const QString relative = QStringLiteral("Research/Figures/") + fileName;
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title && !title->isEmpty() ? *title : QStringLiteral("Pasted Image %1").arg(number);
    item.fileName = relative;
    item.isResource = true;
    item.includeInCompile = false;

    const QSet<QUuid> selection = model.editorSelection();
    BinderItem root = model.root();
    const QUuid figuresID = ensureFiguresFolder(root);
    root.update(figuresID, [&item](BinderItem &figures) { figures.children.append(item); });
    model.setRoot(root);
    model.invalidateTreeIndex();
    if (model.editorSelection() != selection)
        model.setEditorSelection(selection);
    if (model.services().writeManifest)
        model.services().writeManifest();
    return relative;
}

} // namespace velto::ResearchImages
