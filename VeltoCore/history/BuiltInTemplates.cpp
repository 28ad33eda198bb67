// The built-in template catalogue and the template picker list.
#include "VeltoCore/history/CoreResources.h"
#include "VeltoCore/history/ProjectTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>

Q_LOGGING_CATEGORY(lcTemplates, "app.velto.writer.store")

namespace velto {

namespace {

const QString packageSuffix = QStringLiteral(".veltotemplate");

// Hidden templates stay in the list and are only named beside it, so a lookup by name still finds
// them while the picker leaves them out.
struct Catalogue {
    QList<ProjectTemplate> templates;
    QStringList hiddenNames;
};

// Loaded on first use and kept for the process, an empty result for a missing folder included.
// Callers may hold references into it, since it is never changed afterwards.
const Catalogue &catalogue()
{
    static const Catalogue loaded = [] {
        Catalogue c;
        const auto folder = ProjectTemplate::builtInDirectory();
        if (!folder) {
            qCWarning(lcTemplates, "[Templates] resource folder missing — no built-in templates");
            return c;
        }
        auto [templates, hidden] = ProjectTemplate::loadCatalogue(*folder);
        c.templates = std::move(templates);
        c.hiddenNames = std::move(hidden);
        return c;
    }();
    return loaded;
}

} // namespace

QString ProjectTemplate::builtInDirectoryPath()
{
    return CoreResources::folder(QStringLiteral("Templates"));
}

std::optional<QString> ProjectTemplate::builtInDirectory()
{
    const QString path = builtInDirectoryPath();
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}

// Gives the templates in display order and the names of the hidden ones. Packages named in
// index.json come first in its order, the rest follow by code point: with an index of B, X, A and
// packages A, B, C, D the order is B, A, C, D.
std::pair<QList<ProjectTemplate>, QStringList> ProjectTemplate::loadCatalogue(const QString &folder)
{
    QStringList order;
    QFile index(QDir(folder).filePath(QStringLiteral("index.json")));
    if (index.open(QIODevice::ReadOnly)) {
        const QJsonDocument document = QJsonDocument::fromJson(index.readAll());
        // The index counts only when it is an array of nothing but strings; one other value drops
        // the whole order, and every package is then sorted by name. For a document that is no
        // array, array() is empty and both loops do nothing.
        bool allText = document.isArray();
        for (const QJsonValue &value : document.array())
            allText = allText && value.isString();
        if (allText) {
            for (const QJsonValue &value : document.array())
                order.append(value.toString());
        }
    }

    QStringList stems;
    // Both a package folder and a single file with the suffix are taken here; which of the two it
    // is matters only once the template is built.
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (name.endsWith(packageSuffix))
            stems.append(name.chopped(packageSuffix.size()));
    }
    const QSet<QString> stemSet(stems.begin(), stems.end());
    QStringList catalogueOrder;
    for (const QString &stem : order) {
        // A name in the index without a package on disk is passed over silently.
        if (stemSet.contains(stem))
            catalogueOrder.append(stem);
    }
    const QSet<QString> named(order.begin(), order.end());
    QStringList rest;
    for (const QString &stem : stems) {
        if (!named.contains(stem))
            rest.append(stem);
    }
    // Directory listings may be ordered by locale or ignoring case, so the order is fixed here to
    // be the same on every system.
    std::sort(rest.begin(), rest.end(), [](const QString &a, const QString &b) {
        const QList<uint> x = a.toUcs4();
        const QList<uint> y = b.toUcs4();
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    });
    catalogueOrder.append(rest);

    QList<ProjectTemplate> templates;
    QStringList hidden;
    for (const QString &stem : catalogueOrder) {
        const QString location = QDir(folder).filePath(stem + packageSuffix);
        const QString description = TemplatePackage::descriptionPath(location);
        QFile file(description);
        // A package whose description is missing or unreadable is skipped without a message; one
        // that fails to decode is logged. Neither stops the others from loading.
        if (!QFileInfo(description).isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        const auto decoded = TemplateFile::decode(file.readAll());
        if (!decoded.ok()) {
            qCWarning(lcTemplates, "[Templates] %s failed to decode: %s", qUtf8Printable(stem),
                      qUtf8Printable(decoded.error()));
            continue;
        }
        // Recorded under the name inside the description, not the package's stem, because all()
        // compares it with the template's name.
        if (decoded->hidden.value_or(false))
            hidden.append(decoded->name);
        // Only a package that is a folder passes its location on; for a single file the template
        // carries none.
        const bool isPackageFolder = QFileInfo(location).isDir();
        templates.append(ProjectTemplate(*decoded, std::nullopt,
                                         isPackageFolder ? std::optional<QString>(location) : std::nullopt));
    }
    return {templates, hidden};
}

const QList<ProjectTemplate> &ProjectTemplate::builtIn()
{
    return catalogue().templates;
}

QList<ProjectTemplate> ProjectTemplate::all()
{
    QList<ProjectTemplate> shown;
    for (const ProjectTemplate &t : catalogue().templates) {
        if (!catalogue().hiddenNames.contains(t.name))
            shown.append(t);
    }
    return shown;
}

// Searches the hidden templates as well, unlike all(). The comparison is exact, and the first of
// several with the same name wins.
std::optional<ProjectTemplate> ProjectTemplate::builtIn(const QString &named)
{
    for (const ProjectTemplate &t : catalogue().templates) {
        if (t.name == named)
            return t;
    }
    return std::nullopt;
}

// Built in code, so it needs no resource folder: one Manuscript folder holding a single node with
// default values.
ProjectTemplate ProjectTemplate::fallbackBlank()
{
    TemplateNode untitled;
    TemplateNode manuscript;
    manuscript.title = QStringLiteral("Manuscript");
    manuscript.isFolder = true;
    manuscript.children = {untitled};
    return ProjectTemplate(QStringLiteral("Blank"), QStringLiteral("Blank"), QStringLiteral("An empty project."),
                           QStringLiteral("doc"), QString(), {manuscript}, {}, std::nullopt, std::nullopt, {},
                           std::nullopt, std::nullopt);
}

ProjectTemplate ProjectTemplate::blank()
{
    if (auto found = builtIn(QStringLiteral("Blank")))
        return *found;
    return fallbackBlank();
}

// Falls back in two steps, to the Blank template and then to the one built in code, so a caller
// always gets a template.
ProjectTemplate ProjectTemplate::showcase()
{
    if (auto found = builtIn(QStringLiteral("Velto Showcase")))
        return *found;
    return blank();
}

QList<ProjectTemplate> ProjectTemplate::picker(const QList<ProjectTemplate> &user)
{
    return picker(all(), user);
}

// Merges both lists for display. A user template with the name of a shown built-in takes that
// one's place; the others follow in their given order. Built-ins A, B and user templates B, C give
// A, the user's B, C.
QList<ProjectTemplate> ProjectTemplate::picker(const QList<ProjectTemplate> &shownBuiltIns, const QList<ProjectTemplate> &user)
{
    QHash<QString, qsizetype> byName;
    for (qsizetype i = 0; i < user.size(); ++i) {
        // The first user template of a name is the one that replaces a built-in; later ones of
        // that name are dropped by the last loop, since the name is then marked as used.
        if (!byName.contains(user[i].name))
            byName.insert(user[i].name, i);
    }
    QSet<QString> used;
    QList<ProjectTemplate> list;
    for (const ProjectTemplate &builtIn : shownBuiltIns) {
        const auto it = byName.constFind(builtIn.name);
        if (it == byName.constEnd()) {
            list.append(builtIn);
            continue;
        }
        used.insert(builtIn.name);
        ProjectTemplate replacement = user[*it];
        // The replacement keeps the built-in's category and icon, so it stands in the same place
        // with the same look, while its content is the user's.
        replacement.category = builtIn.category;
        replacement.systemImage = builtIn.systemImage;
        replacement.overridesBuiltIn = true;
        // Cleared so that the entry does not point to a bundled package while its content comes
        // from the user's template.
        replacement.bundledPackageURL.reset();
        replacement.id = replacement.fileURL ? *replacement.fileURL : replacement.name;
        // A card the user's template already names is kept; only a missing one is inferred, from
        // the template's own name, metadata and nodes.
        if (!replacement.defaultCompileCardID)
            replacement.defaultCompileCardID =
                inferredCompileCard(replacement.name, replacement.metadataYAML, replacement.nodes);
        list.append(replacement);
    }
    for (const ProjectTemplate &t : user) {
        // A user template named like a hidden built-in is not in the used set, as all() leaves
        // that built-in out, so it is listed here as an ordinary one.
        if (!used.contains(t.name))
            list.append(t);
    }
    return list;
}

} // namespace velto
