#include "app/model/welcome/ImportedProject.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QFileInfo>

namespace velto::ImportedProject {

QString title(Kind kind)
{
    return kind == Kind::scrivenerProject ? QStringLiteral("Import Scrivener Project")
                                          : QStringLiteral("Import Markdown Folder");
}

ProjectTemplate importTemplate()
{
    TemplateNode draft;
    draft.title = QStringLiteral("Draft");
    draft.isFolder = true;
    draft.includeInCompile = true;
    draft.fileExtension = QStringLiteral("md");
    ProjectTemplate made(QStringLiteral("Imported"), QStringLiteral("Blank"), QString(),
                         QStringLiteral("square.and.arrow.down"), QString(), {draft}, {}, std::nullopt, std::nullopt,
                         {}, std::nullopt, std::nullopt);
    return made;
}

QString proposedName(const QString &source)
{
    const QFileInfo info(source);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > 0 ? name.left(dot) : name) + QStringLiteral(".velto");
}

QString withProjectExtension(const QString &chosen)
{
    if (QFileInfo(chosen).suffix().toLower() == QLatin1String("velto"))
        return chosen;
    return chosen + QStringLiteral(".velto");
}

std::optional<QString> refusal(const QString &destination)
{
    const QFileInfo info(destination);
    if (info.exists() || info.isSymLink())
        return QStringLiteral("%1 already exists — choose another name.").arg(Unicode::quotedName(info.fileName()));
    return std::nullopt;
}

} // namespace velto::ImportedProject
