/*
 * Reads and writes the project's compile presets as one JSON file in the project folder. load()
 * and the check before a save share the same size limit and decoder, so what load() would give up
 * on as unreadable is also what save() moves out of the way first. Nothing is cached: each call
 * goes to the disk.
 */
#include "app/model/compile/sheet/ProjectPresets.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/Dates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace velto::ProjectPresets {

namespace {

// The presets file is one small JSON array; anything larger is not ours.
constexpr qint64 presetsFileLimit = qint64(4) << 20;

// Null means "not a presets file", as for empty bytes, broken JSON or a JSON object at the top. An
// empty array "[]" is valid and gives an empty list, so callers must test for a value, not for
// entries.
std::optional<QList<CompileProfile>> decodePresets(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return CompileProfile::fromJsonList(document.array());
}

// A file that is there but does not read as presets is set aside under a
// name of its own, so the next save never loses it.
void keepUnreadableFile(const QString &file, const QString &projectFolder)
{
    const QFileInfo info(file);
    if (!info.exists() || info.isSymLink() || !info.isFile())
        return;
    const std::optional<QByteArray> bytes = BoundedRead::bytes(file, presetsFileLimit);
    if (bytes && decodePresets(*bytes))
        return;
    // The stamp has no colons, because Windows does not allow them in file names.
    const QString stamp = Dates::formatFixed(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString kept = QDir(projectFolder).filePath(QStringLiteral(".velto-compile-presets.unreadable-") + stamp
                                                      + QStringLiteral(".json"));
    if (!QFileInfo::exists(kept))
        QFile::rename(file, kept);
}

} // namespace

QString path(const QString &projectFolder)
{
    return QDir(projectFolder).filePath(fileName);
}

QList<CompileProfile> load(const QString &projectFolder)
{
    if (projectFolder.isEmpty())
        return {};
    // A symbolic link is not followed, even when it leads to a regular file: it counts as no
    // presets.
    const QFileInfo info(path(projectFolder));
    if (!info.isFile() || info.isSymLink())
        return {};
    const std::optional<QByteArray> bytes = BoundedRead::bytes(info.filePath(), presetsFileLimit);
    if (!bytes)
        return {};
    return decodePresets(*bytes).value_or(QList<CompileProfile>{});
}

void save(const QList<CompileProfile> &presets, const QString &projectFolder)
{
    if (projectFolder.isEmpty())
        return;
    const QString file = path(projectFolder);
    // Has to run before the removal and the write below, since both destroy the current content of
    // the file.
    keepUnreadableFile(file, projectFolder);
    if (presets.isEmpty()) {
        if (!QFileInfo(file).isSymLink())
            QFile::remove(file);
        return;
    }
    const QByteArray bytes = QJsonDocument(CompileProfile::toJsonList(presets)).toJson(QJsonDocument::Indented);
    (void)AtomicFile::write(file, bytes);
}

} // namespace velto::ProjectPresets
