#pragma once

#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "VeltoCore/mcp/WorkspaceFiles.h"

#include <QString>
#include <optional>

namespace velto {

// Reads the documents of one served project for one tool call. The project
// folder is opened once; each document is then opened beneath it by the
// kernel (no ".." and no symbolic link may leave the folder), and only when
// the kernel cannot decide is the path checked the slow way, on resolved
// paths. A document over the size limit is never read: its size is reported
// instead, so one huge file costs a stat and never fails a listing.
//
// readFile() may be called from several threads at once; text() calls the
// live project's closures and belongs to the thread handling the request.
class DocumentReader {
public:
    explicit DocumentReader(const VeltoMCPWorkspace::Project &project,
                            qint64 maxBytes = VeltoMCPWorkspace::maxDocumentBytes);
    ~DocumentReader();
    DocumentReader(const DocumentReader &) = delete;
    DocumentReader &operator=(const DocumentReader &) = delete;

    struct Text {
        std::optional<QString> text;
        qint64 tooLargeBytes = -1; // the file's size when it is over the limit
        WorkspaceFiles::FileIdentity identity;

        bool isTooLarge() const { return tooLargeBytes >= 0; }
    };

    // The bytes of a text document's file, confined to the project folder.
    WorkspaceFiles::FileContent readFile(const BinderItem &item) const;
    // The shared reading procedure: a text document's text from the live
    // project (when it has one and `useLive`) or from its decoded file.
    Text text(const BinderItem &item, bool useLive) const;

    qint64 maxBytes() const { return m_maxBytes; }
    // True when text(item, useLive) asks the live project.
    bool readsLive(bool useLive) const { return m_project.live.has_value() && useLive; }

private:
    const VeltoMCPWorkspace::Project &m_project;
    qint64 m_maxBytes;
    int m_folder = -1;
};

// Why a document is too large to read: "512.0 MB; the limit for one
// document is 64.0 MB".
QString tooLargeDetail(qint64 bytes, qint64 maxBytes);

// One document a tool passed over because it is too large to read.
struct SkippedDocument {
    QString label; // the entry's path and short id: "Draft / Big (id 1a2b3c4d"
    qint64 bytes = 0;
};

// The paragraph that ends a tool's answer when it passed over documents that
// are too large ("\n\nNot searched, too large to read ..."), naming at most
// ten; empty when there are none. `what` opens it ("Not searched").
QString skippedNote(const QString &what, const QList<SkippedDocument> &skipped, qint64 maxBytes);

} // namespace velto
