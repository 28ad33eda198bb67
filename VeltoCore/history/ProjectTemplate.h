#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace velto {

// One folder or document of a template's binder tree.
struct TemplateNode {
    QString title = QStringLiteral("Untitled");
    bool isFolder = false;
    QString content;
    QString synopsis;
    bool includeInCompile = true;
    QString fileExtension = QStringLiteral("md");
    QString sectionPrefix;
    QString sectionSuffix;
    QString sectionType;
    bool unnumberedHeading = false;
    QString notes;
    QList<TemplateNode> children;

    friend bool operator==(const TemplateNode &, const TemplateNode &) = default;

    QJsonObject toJson() const;
    // Every key optional; nothing when a key has the wrong type.
    static std::optional<TemplateNode> fromJson(const QJsonValue &value);
};

// An extra file a template writes into a new project, relative to its folder.
struct TemplateProjectFile {
    QString path;
    QString content;
    friend bool operator==(const TemplateProjectFile &, const TemplateProjectFile &) = default;
};

// The content of a template package's "template.json".
struct TemplateFile {
    qint64 formatVersion = 1;
    QString name = QStringLiteral("Imported Template");
    QString summary;
    QString metadataYAML;
    QList<TemplateNode> nodes;
    std::optional<QString> category;
    std::optional<QString> systemImage;
    std::optional<QStringList> luaFilters;
    std::optional<QList<TemplateProjectFile>> projectFiles;
    std::optional<QString> compileDefaults;
    std::optional<QString> defaultCompileCardID;
    std::optional<bool> hidden;

    friend bool operator==(const TemplateFile &, const TemplateFile &) = default;

    QJsonObject toJson() const;
    // Pretty-printed with sorted keys.
    QByteArray encoded() const;
    static Result<TemplateFile> decode(const QByteArray &bytes);
    static Result<TemplateFile> fromJson(const QJsonObject &object);
};

// A project template as the rest of the system sees it. Locations are file
// paths (a built-in package may live in the core's resources, ":/…").
struct ProjectTemplate {
    QString id;
    QString name;
    QString category;
    QString summary;
    QString systemImage;
    QString metadataYAML;
    QList<TemplateNode> nodes;
    QList<TemplateProjectFile> projectFiles;
    std::optional<QString> compileDefaults;
    std::optional<QString> defaultCompileCardID;
    QStringList luaFilters;
    std::optional<QString> fileURL;
    bool overridesBuiltIn = false;
    std::optional<QString> bundledPackageURL;

    static inline const QString luaFiltersFolderTitle = QStringLiteral("Lua Filters");

    ProjectTemplate() = default;
    ProjectTemplate(QString name, QString category, QString summary, QString systemImage, QString metadataYAML,
                    QList<TemplateNode> nodes, QList<TemplateProjectFile> projectFiles,
                    std::optional<QString> compileDefaults, std::optional<QString> defaultCompileCardID,
                    QStringList luaFilters, std::optional<QString> fileURL, std::optional<QString> bundledPackageURL);
    ProjectTemplate(const TemplateFile &file, const std::optional<QString> &at,
                    const std::optional<QString> &bundledPackageURL);

    friend bool operator==(const ProjectTemplate &, const ProjectTemplate &) = default;

    bool isUserTemplate() const { return fileURL.has_value(); }
    // The package's "Research" folder, when it exists.
    std::optional<QString> assetsURL() const;

    // Writes the extra files that are not there yet; paths that would leave
    // the project folder (".." or links) are skipped. Stops at the first failure.
    Status writeProjectFiles(const QString &projectFolder) const;
    // Copies the research files into the project's "Research" folder; links
    // are never followed or copied. Never fails.
    void copyAssets(const QString &projectFolder) const;

    // The default compile card inferred from a template's name, metadata and nodes.
    static std::optional<QString> inferredCompileCard(const QString &name, const QString &metadataYAML,
                                                      const QList<TemplateNode> &nodes);
    static std::optional<QString> cardForQuartoFormat(const QString &format);

    // A binder item is a Lua filter document when its file ends in ".lua" or
    // an ancestor is the folder "Lua Filters".
    static bool isLuaFilterDocument(const std::optional<QString> &fileName,
                                    const QList<std::pair<bool, QString>> &ancestorFolderFlagsAndTitles);
    template <typename Item>
        requires requires(const Item &i) { i.isFolder; i.title; i.fileName; }
    static bool isLuaFilterDocument(const Item &item, const QList<Item> &parents)
    {
        QList<std::pair<bool, QString>> ancestors;
        for (const Item &parent : parents)
            ancestors.append({bool(parent.isFolder), QString(parent.title)});
        return isLuaFilterDocument(std::optional<QString>(item.fileName), ancestors);
    }

    // The built-in catalogue, read once per process from the core's resources.
    static QString builtInDirectoryPath();
    static std::optional<QString> builtInDirectory();
    static const QList<ProjectTemplate> &builtIn();
    static QList<ProjectTemplate> all();
    static std::optional<ProjectTemplate> builtIn(const QString &named);
    static ProjectTemplate blank();
    static ProjectTemplate showcase();
    static QList<ProjectTemplate> picker(const QList<ProjectTemplate> &user);
    // The catalogue read from any folder laid out like the resources, with
    // the names of its hidden templates (for tests and tools).
    static std::pair<QList<ProjectTemplate>, QStringList> loadCatalogue(const QString &folder);
    static ProjectTemplate fallbackBlank();
    static QList<ProjectTemplate> picker(const QList<ProjectTemplate> &shownBuiltIns, const QList<ProjectTemplate> &user);
};

namespace TemplatePackage {
// "template.json" inside a package folder, else the location itself.
QString descriptionPath(const QString &location);
Result<TemplateFile> read(const QString &location);
// Copies a file or folder tree, passing over symbolic links and anything
// that is neither a regular file nor a folder. New files are writable by the
// user. False when a folder or file could not be created.
bool copyTree(const QString &source, const QString &target);
} // namespace TemplatePackage

} // namespace velto
