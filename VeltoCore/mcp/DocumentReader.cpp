/*
 * Gets the text of a project's documents, from the live project or from files, and words the notes
 * about documents that are too large. text() chooses the source; for files it goes through
 * readFile(), which first tries the folder descriptor opened by the constructor and then the
 * resolved path. The reader keeps a reference to the project, so the project has to outlive it.
 */
#include "VeltoCore/mcp/DocumentReader.h"

#include "VeltoCore/mcp/WorkspaceServices.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace velto {

namespace S = WorkspaceServices;

namespace {

// The item's file name when it has the shape of a path inside the project:
// relative, without ".." and without NUL.
std::optional<QString> relativeFileName(const BinderItem &item)
{
    const std::optional<QString> fileName = S::itemFileName(item);
    if (!fileName || fileName->isEmpty() || fileName->startsWith(QLatin1Char('/')) ||
        fileName->contains(QChar(0)))
        return std::nullopt;
    // Compares whole path components: "a/../b" is refused, while "notes..txt" passes.
    if (fileName->split(QLatin1Char('/'), Qt::SkipEmptyParts).contains(QStringLiteral("..")))
        return std::nullopt;
    return fileName;
}

} // namespace

DocumentReader::DocumentReader(const VeltoMCPWorkspace::Project &project, qint64 maxBytes)
    : m_project(project), m_maxBytes(maxBytes)
{
    // The descriptor stays at -1 for a live project or when the open fails. O_CLOEXEC keeps it out
    // of programs the process starts.
    if (!project.live)
        m_folder = ::open(QFile::encodeName(project.url).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

DocumentReader::~DocumentReader()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

WorkspaceFiles::FileContent DocumentReader::readFile(const BinderItem &item) const
{
    if (!VeltoMCPWorkspace::isTextDocument(item))
        return {};
    const std::optional<QString> name = relativeFileName(item);
    if (!name)
        return {};
    // Only an empty optional leads on to the path route below. A result that reports a failure or
    // a file over the limit is final.
    if (std::optional<WorkspaceFiles::FileContent> read =
            WorkspaceFiles::readRegularFileBeneath(m_folder, QFile::encodeName(*name), m_maxBytes))
        return std::move(*read);
    const std::optional<QString> url = VeltoMCPWorkspace::documentURL(item, m_project.url);
    if (!url)
        return {};
    return WorkspaceFiles::readRegularFile(*url, m_maxBytes);
}

DocumentReader::Text DocumentReader::text(const BinderItem &item, bool useLive) const
{
    Text result;
    if (m_project.live && useLive) {
        if (!VeltoMCPWorkspace::isTextDocument(item) || !VeltoMCPWorkspace::documentURL(item, m_project.url) ||
            !m_project.live->text)
            return result;
        // Live text has no file behind it, so the identity and tooLargeBytes keep their defaults
        // and isTooLarge() is false.
        result.text = m_project.live->text(item);
        return result;
    }
    WorkspaceFiles::FileContent file = readFile(item);
    result.identity = file.identity;
    if (file.status == WorkspaceFiles::FileContent::Status::tooLarge) {
        result.tooLargeBytes = file.size;
        return result;
    }
    if (!file.ok())
        return result;
    result.text = S::decodeText(file.bytes);
    return result;
}

QString tooLargeDetail(qint64 bytes, qint64 maxBytes)
{
    return WorkspaceFiles::sizeText(bytes) + QStringLiteral("; the limit for one document is ") +
           WorkspaceFiles::sizeText(maxBytes);
}

QString skippedNote(const QString &what, const QList<SkippedDocument> &skipped, qint64 maxBytes)
{
    if (skipped.isEmpty())
        return QString();
    constexpr qsizetype named = 10;
    QStringList parts;
    // The added bracket closes the one left open in the label. With 12 documents, ten are named
    // and the note ends with "and 2 more".
    for (qsizetype i = 0; i < skipped.size() && i < named; ++i)
        parts.append(skipped[i].label + QStringLiteral(", ") + WorkspaceFiles::sizeText(skipped[i].bytes) +
                     QLatin1Char(')'));
    QString note = QStringLiteral("\n\n") + what + QStringLiteral(", too large to read (the limit for one document is ") +
                   WorkspaceFiles::sizeText(maxBytes) + QStringLiteral("): ") + parts.join(QStringLiteral("; "));
    if (skipped.size() > named)
        note += QStringLiteral("; and ") + QString::number(skipped.size() - named) + QStringLiteral(" more");
    return note + QLatin1Char('.');
}

} // namespace velto
