#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// The pandoc Lua filters a project runs on every compile and preview. The
// list of entries ("builtin:<name>.lua", an absolute path, or a path
// relative to the project folder) has one home, the project's manifest: the
// model's luaFilterPaths. This resolves entries to files with a one-entry
// cache, lists the project's own filter documents and creates new ones. A
// relative entry resolves only to a regular file inside the project: no
// "..", no link that leads out.
class ProjectLuaFilters {
public:
    // "builtin:" entries to files; none skips the entry.
    using BuiltInResolver = std::function<std::optional<QString>(const QString &entry)>;
    // An absolute path the writer chose earlier, to the path to use.
    using ChosenFileResolver = std::function<std::optional<QString>(const QString &path)>;

    void setBuiltInResolver(BuiltInResolver resolver) { m_builtIn = std::move(resolver); }
    void setChosenFileResolver(ChosenFileResolver resolver) { m_chosen = std::move(resolver); }

    // The existing files of the entries, as absolute paths, in entry order.
    // An unchanged list and project folder answer from the cache without
    // looking at the disk.
    QStringList resolvedPaths(const QStringList &entries, const QString &projectFolder);
    // The same for the project's own entries.
    QStringList resolvedPaths(const ProjectModel &model);

    static bool hasAuthorsFilter(const QStringList &entries);
    // With Typst output the Elsevier and IEEE author filters do not count.
    static bool hasAuthorsFilterForStyle(const QStringList &entries, bool typst);

    struct Document {
        QString title;
        QString path; // relative to the project folder
        friend bool operator==(const Document &, const Document &) = default;
    };
    // The Lua filter documents below the Templates folder, in binder order.
    static QList<Document> documents(ProjectModel &model);

    // Creates a filter document from the skeleton in "Templates/Lua Filters",
    // lists it in the project's entries, saves the manifest and answers its
    // identifier.
    static std::optional<QUuid> create(ProjectModel &model, const std::optional<QString> &name);

    // The skeleton text of a new filter named `name`.
    static QString skeleton(const QString &name);

private:
    struct Cache {
        QStringList input;
        QString project;
        QStringList output;
    };
    std::optional<Cache> m_cache;
    BuiltInResolver m_builtIn;
    ChosenFileResolver m_chosen;
};

} // namespace velto
