/*
 * Gives the research imports their versioned titles, their image timestamps and the Figures
 * folder. The folder is looked up or made on a copy of the binder root, which replaces the model's
 * root only when something was added.
 */
#include "app/model/research/ResearchUtilities.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/history/ResearchNaming.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/research/ResearchPlacement.h"

#include <QDir>
#include <QLocale>

namespace velto::ResearchUtilities {

QString versionedTitle(const QString &title, const QString &fileName)
{
    const std::optional<QString> tag = ResearchNaming::version(fileName);
    if (!tag)
        return title;
    static const Regex trailingVersion(QStringLiteral("[ _][Vv]\\d+$"));
    // The title "Smith v2" with the file "Smith_V3.pdf" gives "Smith V3"; a title without a
    // version of its own simply gains one.
    return trailingVersion.replace(title, QString()) + u' ' + *tag;
}

std::optional<QUuid> ensureFiguresFolder(ProjectModel &model)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return std::nullopt;
    QDir(project).mkpath(QStringLiteral("Research/Figures"));
    BinderItem root = model.root();
    const std::optional<QUuid> research = ResearchPlacement::researchFolderID(root);
    if (!research)
        return std::nullopt;
    std::optional<QUuid> figures;
    // An existing folder only yields its identifier; a missing one is put in front of the other
    // children of the copy.
    root.update(*research, [&figures](BinderItem &folder) {
        for (const BinderItem &child : std::as_const(folder.children)) {
            if (child.isFolder && child.title == u"Figures") {
                figures = child.id;
                return;
            }
        }
        BinderItem made = ResearchPlacement::researchSubfolder(QStringLiteral("Figures"));
        figures = made.id;
        folder.children.prepend(made);
    });
    // A folder just made is not yet in the model's tree, so only then is the copy published.
    if (figures && model.root().find(*figures))
        return figures;
    model.setRoot(root);
    model.invalidateTreeIndex();
    return figures;
}

QString pastedImageTimestamp(const QDateTime &date)
{
    return QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd HHmmss"));
}

} // namespace velto::ResearchUtilities
