#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/history/ProjectTemplate.h"

#include <QList>
#include <QString>
#include <optional>

namespace velto {

// The writer's own project templates: ".veltotemplate" packages in one folder
// of the user's data area ("Velto/Templates"). Packages may come from
// anywhere, so copies never follow symbolic links and descriptions are
// written atomically.
class TemplateStore {
public:
    static inline const QString manifestName = QStringLiteral("template.json");
    static inline const QString assetsFolderName = QStringLiteral("Research");
    static inline const QString packageExtension = QStringLiteral("veltotemplate");

    static QString unreadableMessage();
    // The user's data folder followed by "Velto/Templates".
    static QString defaultDirectory();

    TemplateStore();
    explicit TemplateStore(QString directory);

    const QString &directory() const { return m_directory; }

    static bool isPackage(const QString &location);
    // Linux has no Finder bundle flag; package folders are recognised by
    // their extension alone, so there is nothing to mark.
    static void markAsPackage(const QString &packageFolder);

    QList<ProjectTemplate> loadUserTemplates() const;
    Result<ProjectTemplate> importTemplate(const QString &from) const;
    Result<ProjectTemplate> duplicate(const ProjectTemplate &source, const std::optional<QString> &named = std::nullopt) const;
    Status save(const QString &name, const QString &summary, const QString &metadataYAML,
                const ProjectTemplate &target) const;
    // Moves a user template to the Trash; built-in templates are left alone.
    void remove(const ProjectTemplate &target) const;

    // The first free "<name>.veltotemplate", "<name>-2.veltotemplate", … in the folder.
    QString freePackageLocation(const QString &name) const;
    // A template name made into one path component.
    static QString safePackageName(const QString &name);

private:
    bool insideStore(const QString &path) const;
    QString m_directory;
};

} // namespace velto
