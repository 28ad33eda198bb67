// The projects a workspace serves: its settings from arguments and
// environment, discovery under the roots, picking one by name or path,
// reading its manifest and flattening its binder.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/mcp/DocumentReader.h"
#include "VeltoCore/mcp/JsonRawMembers.h"
#include "VeltoCore/mcp/ManifestCache.h"
#include "VeltoCore/mcp/WorkspaceFiles.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/mcp/WorkspaceText.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <vector>

namespace velto {

namespace S = WorkspaceServices;

namespace {

const QString noProjectsMessage = QStringLiteral(
    "No Velto projects are available. Start velto-mcp with the path of a .velto project, or of a folder that "
    "contains projects.");

// Review markup delimiters: an author name carrying one could end the
// comment or tag it is written into and smuggle markup into the document.
const QStringList &markupDelimiters()
{
    static const QStringList delimiters{
        QStringLiteral("{++"), QStringLiteral("++}"), QStringLiteral("{--"), QStringLiteral("--}"),
        QStringLiteral("{~~"), QStringLiteral("~~}"), QStringLiteral("~>"),  QStringLiteral("{=="),
        QStringLiteral("==}"), QStringLiteral("{>>"), QStringLiteral("<<}")};
    return delimiters;
}

QString safeAuthor(const QString &value)
{
    QString name = value;
    // Line breaks inside a name would split the markup it is written into.
    for (QChar &c : name) {
        const char16_t u = c.unicode();
        if ((u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    // One pass isn't enough, because removing a delimiter can join its neighbours into another:
    // "{{++++" loses its inner "{++" and becomes "{++", which the next pass removes. The loop ends
    // after a pass that finds none.
    bool changed = true;
    while (changed) {
        changed = false;
        for (const QString &delimiter : markupDelimiters()) {
            if (name.contains(delimiter)) {
                name.remove(delimiter);
                changed = true;
            }
        }
    }
    // Trimmed last, since line breaks turned into spaces and removed delimiters can leave blanks
    // at the ends. A name made of markup alone comes out empty, and the constructor then uses its
    // default.
    return WorkspaceText::trimWhitespaceAndNewlines(name);
}

// Names sorted by Unicode scalar values in canonical composed form.
bool scalarLess(const QString &a, const QString &b)
{
    // Composing first makes the two spellings of an accented letter sort as one. Comparing UTF-32
    // avoids the UTF-16 order, in which surrogates place a character such as U+1F600 before
    // U+FF5E.
    const QList<uint> left = a.normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> right = b.normalized(QString::NormalizationForm_C).toUcs4();
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

// True when the manifest's top level has the member "e2ee". The raw scan
// settles the common case; only a manifest that seems to have it is parsed.
bool hasEncryptedMember(const QByteArray &bytes)
{
    const QList<JsonRawMembers::Member> members = JsonRawMembers::ofObject(bytes);
    const bool named = std::any_of(members.begin(), members.end(),
                                   [](const JsonRawMembers::Member &m) { return m.key == QLatin1String("e2ee"); });
    if (!named)
        return false;
    // Bytes that don't parse as JSON give false here, so readManifest goes on to decode them and
    // reports a failure there.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return document.isObject() && document.object().contains(QLatin1String("e2ee"));
}

// seen is shared by all roots of one projects() call, so a folder reached from two overlapping
// roots is listed once, where it was met first. The keys of live must be resolved paths, since the
// lookup uses that form while project.url keeps the folder as it was reached.
void addProject(const QString &folder, const QMap<QString, LiveProject> &live, QSet<QString> &seen,
                QList<VeltoMCPWorkspace::Project> &list)
{
    const QString key = QDir::cleanPath(folder);
    if (seen.contains(key))
        return;
    seen.insert(key);
    VeltoMCPWorkspace::Project project;
    project.url = folder;
    const auto found = live.constFind(WorkspaceFiles::resolvedPath(folder));
    if (found != live.constEnd())
        project.live = found.value();
    list.append(project);
}

// Adds the projects at or below folder, looking depth levels down. Starting with 4, /r/a/b/c/d is
// still checked for a manifest, but at 0 its subfolders aren't listed, so /r/a/b/c/d/e is not
// found.
void discoverProjects(const QString &folder, int depth, const QMap<QString, LiveProject> &live,
                      QSet<QString> &seen, QList<VeltoMCPWorkspace::Project> &list)
{
    const QFileInfo manifest(folder + QStringLiteral("/velto.json"));
    // exists() is false for a link whose target is gone, so isSymLink() keeps such a project in
    // the list and lets readManifest report the trouble. A project ends the descent, so projects
    // nested inside it aren't listed.
    if (manifest.exists() || manifest.isSymLink()) {
        addProject(folder, live, seen, list);
        return;
    }
    if (depth <= 0)
        return;
    QDir dir(folder);
    if (!dir.exists())
        return;
    QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::NoSort);
    // The directory was read unsorted. This order decides how projects of equal name are arranged
    // later, because projects() sorts stably.
    std::sort(names.begin(), names.end(), scalarLess);
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const QString child = folder == QLatin1String("/") ? QLatin1Char('/') + name : folder + QLatin1Char('/') + name;
        const QFileInfo info(child);
        // isDir() follows links, so linked folders must be ruled out separately; following them
        // could lead out of the root or round in a circle. Only children are tested, so a root may
        // itself be a link or have a name with a leading dot.
        if (!info.isDir() || info.isSymLink())
            continue;
        discoverProjects(child, depth - 1, live, seen, list);
    }
}

} // namespace

// Gives the first problem found, arguments before the environment, or nothing when the server can
// start. Only existence is checked; a folder without projects passes here and shows up as an empty
// list in resolveProject.
std::optional<QString> VeltoMCPWorkspace::startProblem(const QStringList &arguments, const Environment &environment)
{
    const QString roots = QStringLiteral(": give the path of a .velto project, or of a folder that contains projects.");
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--read-only"))
            continue;
        if (argument.startsWith(u'-'))
            return QStringLiteral("Unknown option \u201C") + argument +
                   QStringLiteral("\u201D. velto-mcp takes --read-only and the paths of projects (see --help).");
        if (!QFileInfo::exists(argument))
            return QStringLiteral("\u201C") + argument + QStringLiteral("\u201D does not exist") + roots;
    }
    const auto variable = environment.constFind(QStringLiteral("VELTO_PROJECTS"));
    if (variable != environment.constEnd()) {
        // Empty pieces are dropped, so "/a::/b" names two paths. The constructor splits the
        // variable the same way, and the two must stay in step for the check to cover what is
        // served.
        for (const QString &path : variable.value().split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            if (!QFileInfo::exists(path))
                return QStringLiteral("\u201C") + path + QStringLiteral("\u201D (in VELTO_PROJECTS) does not exist") +
                       roots;
        }
    }
    return std::nullopt;
}

VeltoMCPWorkspace::VeltoMCPWorkspace(const QStringList &arguments, const Environment &environment,
                                     QMap<QString, LiveProject> liveProjects)
    : m_liveProjects(std::move(liveProjects)), m_manifests(std::make_shared<ManifestCache>())
{
    QStringList paths;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--read-only"))
            m_readOnly = true;
        else if (!argument.startsWith(QLatin1String("--")))
            paths.append(argument);
    }
    const auto projectsVariable = environment.constFind(QStringLiteral("VELTO_PROJECTS"));
    if (projectsVariable != environment.constEnd()) {
        const QStringList pieces = projectsVariable.value().split(QLatin1Char(':'), Qt::SkipEmptyParts);
        paths.append(pieces);
    }
    // Made absolute once, here, so a later change of the current folder doesn't move the roots.
    for (const QString &path : paths)
        m_roots.append(WorkspaceFiles::standardizedPath(path));

    const auto authorVariable = environment.constFind(QStringLiteral("VELTO_MCP_AUTHOR"));
    if (authorVariable != environment.constEnd())
        m_author = safeAuthor(authorVariable.value());
    // Covers both an unset variable and a name of which safeAuthor left nothing, so comments are
    // not signed with an empty author.
    if (m_author.isEmpty())
        m_author = QStringLiteral("Claude");
}

// Drops only the last extension: "My.Draft.velto" gives "My.Draft". A dot in first place is kept,
// so a folder called ".velto" doesn't end up nameless.
QString VeltoMCPWorkspace::Project::name() const
{
    const QString last = QFileInfo(url).fileName();
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? last.left(dot) : last;
}

// Walks the roots anew on each call, so projects added or removed while the server runs are
// noticed without a restart.
QList<VeltoMCPWorkspace::Project> VeltoMCPWorkspace::projects() const
{
    QList<Project> list;
    QSet<QString> seen;
    for (const QString &root : m_roots)
        discoverProjects(root, 4, m_liveProjects, seen, list);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that compare equal keep the order of discovery, which gives lists and error messages a
    // steady order.
    std::stable_sort(list.begin(), list.end(), [&collator](const Project &a, const Project &b) {
        return collator.compare(a.name(), b.name()) < 0;
    });
    return list;
}

// Without a name the only project is taken, and several make it throw. With one, a project matches
// by its full path or by its name regardless of case, and exactly one match must remain.
VeltoMCPWorkspace::Project VeltoMCPWorkspace::resolveProject(const std::optional<QString> &project) const
{
    const QList<Project> list = projects();
    if (list.isEmpty())
        throw ToolError{noProjectsMessage};
    QStringList names;
    for (const Project &candidate : list)
        names.append(candidate.name());

    const QString trimmed = project ? WorkspaceText::trimSpaces(*project) : QString();
    if (trimmed.isEmpty()) {
        if (list.size() == 1)
            return list.first();
        throw ToolError{QStringLiteral("Several projects are available \u2014 pass `project`: ") +
                        names.join(QStringLiteral(", "))};
    }
    // Lets "Book.velto" and "Book" name the same project, since name() has lost the extension; 6
    // is the length of ".velto".
    const QString wantedName =
        trimmed.endsWith(QLatin1String(".velto")) ? trimmed.left(trimmed.size() - 6) : trimmed;
    const QString wantedPath = WorkspaceFiles::standardizedPath(trimmed);
    const QString foldedName = wantedName.toCaseFolded();

    QList<Project> matches;
    for (const Project &candidate : list) {
        // A full path contains slashes and so equals no project name, and addProject lists each
        // path once. Passing the path therefore settles a name shared by several projects, as the
        // last error advises.
        if (QDir::cleanPath(candidate.url) == wantedPath ||
            Unicode::canonicallyEqual(candidate.name().toCaseFolded(), foldedName))
            matches.append(candidate);
    }
    if (matches.size() == 1)
        return matches.first();
    if (matches.isEmpty())
        throw ToolError{QStringLiteral("No project named \u201C") + trimmed + QStringLiteral("\u201D. Available: ") +
                        names.join(QStringLiteral(", "))};
    QStringList paths;
    for (const Project &match : matches)
        paths.append(match.url);
    throw ToolError{QStringLiteral("More than one project is named \u201C") + wantedName +
                    QStringLiteral("\u201D \u2014 pass its full path: ") + paths.join(QStringLiteral(", "))};
}

ProjectManifest VeltoMCPWorkspace::readManifest(const Project &project) const
{
    // An open project answers from memory, so its unsaved state counts and none of the file checks
    // below apply.
    if (project.live && project.live->manifest)
        return project.live->manifest();

    const QString manifestPath = project.url + QStringLiteral("/velto.json");
    const QString resolvedManifest = WorkspaceFiles::resolvedPath(manifestPath);
    const QString manifestFolder = QFileInfo(resolvedManifest).path();
    // velto.json may be a link, but its target must lie directly in the project folder. Both sides
    // are compared resolved, so a project that is itself reached through a link still passes.
    if (QDir::cleanPath(manifestFolder) != WorkspaceFiles::resolvedPath(project.url))
        throw ToolError{QStringLiteral("The manifest is outside the shared project.")};

    // The cache answers only for the same file in the same state. Without an identity the read
    // below is still tried, and its failure gives the message.
    const std::optional<WorkspaceFiles::FileIdentity> identity = WorkspaceFiles::identityOf(resolvedManifest);
    if (identity) {
        if (std::optional<ProjectManifest> cached = m_manifests->find(resolvedManifest, *identity))
            return std::move(*cached);
    }
    const WorkspaceFiles::FileContent file = WorkspaceFiles::readRegularFile(resolvedManifest, maxDocumentBytes);
    // Tested before the general failure, so that an oversized file is reported with its size and
    // not as unreadable.
    if (file.status == WorkspaceFiles::FileContent::Status::tooLarge)
        throw ToolError{QStringLiteral("velto.json in ") + project.name() + QStringLiteral(" is too large to read here (") +
                        tooLargeDetail(file.size, maxDocumentBytes) + QStringLiteral(").")};
    if (!file.ok())
        throw ToolError{QStringLiteral("Couldn't read velto.json in ") + project.name() +
                        QStringLiteral(". If the project is in a cloud folder, make sure it is downloaded to this "
                                       "computer.")};

    // Must come before decoding, so that the writer learns the project is encrypted instead of
    // being told that its manifest couldn't be understood.
    if (hasEncryptedMember(file.bytes))
        throw ToolError{project.name() +
                        QStringLiteral(" is an encrypted Velto Cloud download and can't be read here. Open the "
                                       "project in Velto Writer, or download it from the web app, which decrypts it.")};

    std::optional<ProjectManifest> manifest = S::decodeManifest(file.bytes);
    if (!manifest)
        throw ToolError{QStringLiteral("velto.json in ") + project.name() + QStringLiteral(" couldn't be understood.")};
    // Stored under the identity the read itself saw, not the one taken earlier, so a file replaced
    // in between isn't cached under its old state. Each failure throws before this line, so a
    // repaired manifest is read afresh.
    m_manifests->store(resolvedManifest, file.identity, *manifest);
    return std::move(*manifest);
}

void VeltoMCPWorkspace::walkBinder(const QList<BinderItem> &items, const BinderVisitor &visit)
{
    // Pre-order without recursion, so a binder nested thousands of levels
    // deep cannot exhaust the call stack.
    struct Level {
        const QList<BinderItem> *items;
        // Index of the next sibling to visit; it keeps the place in this list while the children
        // on top of the stack are walked.
        qsizetype next = 0;
        QString path;
        int depth = 0;
        bool inTrash = false;
    };
    std::vector<Level> stack;
    stack.push_back({&items, 0, QString(), 0, false});
    while (!stack.empty()) {
        Level &level = stack.back();
        if (level.next >= level.items->size()) {
            stack.pop_back();
            continue;
        }
        const BinderItem &item = level.items->at(level.next++);
        const QString title = S::itemTitle(item);
        QString path = level.path.isEmpty() ? title : level.path + QStringLiteral(" / ") + title;
        bool inTrash = level.inTrash;
        // Only a top-level folder titled exactly "Trash" is the trash; one deeper down is an
        // ordinary folder. Everything below inherits the flag through its Level.
        if (level.depth == 0 && !level.inTrash)
            inTrash = S::itemIsFolder(item) && title == QLatin1String("Trash");
        const int depth = level.depth;
        visit(item, path, depth, inTrash);
        // level refers into the stack and may dangle after push_back, so the values needed here
        // were copied before and level isn't used again. item points into the caller's list and is
        // unaffected.
        if (!item.children.isEmpty())
            stack.push_back({&item.children, 0, std::move(path), depth + 1, inTrash});
    }
}

QList<VeltoMCPWorkspace::Entry> VeltoMCPWorkspace::binderEntries(const QList<BinderItem> &items)
{
    QList<Entry> entries;
    walkBinder(items, [&entries](const BinderItem &item, const QString &path, int depth, bool inTrash) {
        entries.append(Entry{item, path, depth, inTrash});
    });
    return entries;
}

} // namespace velto
