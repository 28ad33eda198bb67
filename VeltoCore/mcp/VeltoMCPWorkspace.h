#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/mcp/LiveProject.h"
#include "VeltoCore/mcp/ToolError.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

class Clock;
class ManifestCache;

// The MCP server's settings and request handler: the protocol methods and the
// eight project tools. Shared by the velto-mcp program and the application's
// in-process endpoint, so it never touches the standard streams. It keeps no
// state besides its four settings: projects, manifests and texts are read
// afresh for every request.
class VeltoMCPWorkspace {
public:
    using ReplyCallback = std::function<void(const QJsonObject &reply)>;
    using Environment = QMap<QString, QString>;

    // One served project: the folder as it was found under a root (neither
    // resolved nor standardized again) and the host's live project, if any.
    struct Project {
        QString url;
        std::optional<LiveProject> live;

        // The folder's last component without its extension.
        QString name() const;
    };

    // One node of a flattened binder.
    struct Entry {
        BinderItem item;
        QString path;     // titles from the top level down, joined with " / "
        int depth = 0;    // 0 for a top-level item
        bool inTrash = false;
    };

    static const QString serverVersion;                // "0.1.0"
    // The most one document (or a manifest) may hold to be read: a larger
    // file is reported with its size and never read, so that one huge file
    // in a binder costs a stat, not its size in memory.
    static constexpr qint64 maxDocumentBytes = qint64(64) << 20;
    static const QStringList &protocolVersions();      // newest first
    static const QStringList &textExtensions();

    // Takes the arguments without the program name ("--read-only" switches
    // writing off, other "--" arguments are ignored, the rest are paths), the
    // environment ("VELTO_PROJECTS", "VELTO_MCP_AUTHOR") and the host's live
    // projects keyed by their resolved, standardized folder path. Touches no files.
    VeltoMCPWorkspace(const QStringList &arguments, const Environment &environment,
                      QMap<QString, LiveProject> liveProjects = {});
    // Why the velto-mcp program should not start with these arguments and
    // this environment (an option it does not know, a path that does not
    // exist, on the command line or in VELTO_PROJECTS), as a sentence; none
    // when it may.
    static std::optional<QString> startProblem(const QStringList &arguments, const Environment &environment);

    bool readOnly() const { return m_readOnly; }
    const QString &author() const { return m_author; }
    const QStringList &roots() const { return m_roots; }
    // The source of "now" for comment dates; the system clock by default.
    void setClock(const Clock *clock) { m_clock = clock; }
    // How long a writing tool waits for a document that another writer is
    // writing before it gives up and says so; a few seconds by default.
    void setWriteLockTimeout(std::chrono::milliseconds timeout) { m_writeLockTimeout = timeout; }
    std::chrono::milliseconds writeLockTimeout() const { return m_writeLockTimeout; }

    // --- Protocol ----------------------------------------------------------

    // Carries out one decoded JSON-RPC request. Calls `reply` at most once,
    // before returning, and never for a request without an id. Never throws.
    void handle(const QJsonObject &request, const ReplyCallback &reply) const;
    QString instructions() const;
    static QJsonArray toolDefinitions(bool readOnly);
    static QJsonObject objectSchema(const QJsonObject &properties, const QStringList &required);
    // Runs a tool and returns its text; throws ToolError (or whatever a live
    // project's closure lets through).
    QString callTool(const QString &name, const QJsonObject &arguments) const;
    static void resultReply(const QJsonObject &result, const std::optional<QJsonValue> &id,
                            const ReplyCallback &reply);
    static void errorReply(int code, const QString &message, const std::optional<QJsonValue> &id,
                           const ReplyCallback &reply);

    // --- Projects ------------------------------------------------------------

    QList<Project> projects() const;
    int projectCount() const { return int(projects().size()); }
    Project resolveProject(const std::optional<QString> &project) const;
    ProjectManifest readManifest(const Project &project) const;
    static QList<Entry> binderEntries(const QList<BinderItem> &items);
    // The walk behind binderEntries, without copying any item: `visit` sees
    // each item (a reference into `items`) with its path, depth and Trash
    // flag, parents before their children.
    using BinderVisitor =
        std::function<void(const BinderItem &item, const QString &path, int depth, bool inTrash)>;
    static void walkBinder(const QList<BinderItem> &items, const BinderVisitor &visit);

    // --- Documents -----------------------------------------------------------

    static std::optional<QString> argument(const QString &name, const QJsonObject &arguments);
    static std::optional<qint64> integerArgument(const QString &name, const QJsonObject &arguments);
    static std::optional<bool> booleanArgument(const QString &name, const QJsonObject &arguments);
    // The item's file inside the project folder (links followed must stay
    // inside), or nothing.
    static std::optional<QString> documentURL(const BinderItem &item, const QString &projectURL);
    static bool isTextDocument(const BinderItem &item);
    static bool isBibliographyFile(const BinderItem &item);
    static qsizetype wordCount(const QString &text);
    Entry resolveDocument(const std::optional<QString> &document, const ProjectManifest &manifest) const;
    static TextRange uniqueRange(const QString &needle, const QString &text, const QString &label);
    // Writes `newText` when the document still holds `expected`. Holds the
    // document's write lock (shared with every other writer of the project)
    // across the read, the comparison and the write.
    void saveDocument(const QString &newText, const QString &fileURL, const QString &expected,
                      const QUuid &itemID, const Project &project) const;
    // The shared reading procedure: a text document's text from the live
    // project (when `useLive`) or from its file; nothing when it can't be read.
    std::optional<QString> documentText(const BinderItem &item, const Project &project, bool useLive) const;

    // --- Tools ---------------------------------------------------------------

    QString listProjects() const;
    QString getBinder(const QJsonObject &arguments) const;
    QString readDocument(const QJsonObject &arguments) const;
    QString searchProject(const QJsonObject &arguments) const;
    QString searchBibliography(const QJsonObject &arguments) const;
    QString listComments(const QJsonObject &arguments) const;
    QString addComment(const QJsonObject &arguments) const;
    QString suggestEdit(const QJsonObject &arguments) const;

private:
    QMap<QString, LiveProject> m_liveProjects;
    QStringList m_roots;
    bool m_readOnly = false;
    QString m_author;
    const Clock *m_clock = nullptr;
    std::chrono::milliseconds m_writeLockTimeout = std::chrono::seconds(10);
    // Decoded manifests, reused while their files are unchanged: not state of
    // the protocol, only a shortcut past decoding the same bytes again.
    std::shared_ptr<ManifestCache> m_manifests;
};

} // namespace velto
