#include "app/model/analysis/FigureProvenance.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/history/ContentHash.h"
#include "app/model/project/ProjectModel.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace velto {

namespace FigureProvenances {

namespace {

// Data files are read whole to be fingerprinted, up to this size.
constexpr qint64 dataFileLimit = qint64(2) << 30;

std::optional<QString> fileHash(const QString &project, const QString &relative)
{
    const std::optional<QByteArray> bytes = BoundedRead::bytesInside(project, relative, dataFileLimit);
    if (!bytes)
        return std::nullopt;
    return ContentHash::hex(ContentHash::sha256(*bytes));
}

std::optional<FigureProvenance> decodeRecord(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    for (const char *key : {"scriptID", "scriptHash", "data", "date"})
        if (!object.contains(QLatin1String(key)))
            return std::nullopt;
    FigureProvenance record;
    record.scriptID = QUuid::fromString(object.value(QLatin1String("scriptID")).toString());
    record.scriptHash = object.value(QLatin1String("scriptHash")).toString();
    record.date = QDateTime::fromString(object.value(QLatin1String("date")).toString(), Qt::ISODate);
    if (record.scriptID.isNull() || record.scriptHash.isEmpty() || !record.date.isValid() ||
        !object.value(QLatin1String("data")).isObject())
        return std::nullopt;
    const QJsonObject data = object.value(QLatin1String("data")).toObject();
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        if (!it->isString())
            return std::nullopt;
        record.data.insert(it.key(), it->toString());
    }
    return record;
}

} // namespace

QMap<QString, FigureProvenance> load(const QString &project)
{
    QMap<QString, FigureProvenance> records;
    if (project.isEmpty())
        return records;
    const std::optional<QByteArray> bytes = BoundedRead::bytesInside(project, fileName);
    if (!bytes)
        return records;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return records;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const std::optional<FigureProvenance> record = decodeRecord(*it);
        if (!record)
            return {};
        records.insert(it.key(), *record);
    }
    return records;
}

void write(const QString &project, const QMap<QString, FigureProvenance> &records)
{
    if (project.isEmpty())
        return;
    QJsonObject object;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        QJsonObject data;
        for (auto file = it->data.constBegin(); file != it->data.constEnd(); ++file)
            data.insert(file.key(), file.value());
        object.insert(it.key(), QJsonObject{{QStringLiteral("scriptID"), it->scriptID.toString(QUuid::WithoutBraces).toUpper()},
                                            {QStringLiteral("scriptHash"), it->scriptHash},
                                            {QStringLiteral("data"), data},
                                            {QStringLiteral("date"), it->date.toUTC().toString(Qt::ISODate)}});
    }
    const Result<QString> path = PathGuard::prepareWrite(project, fileName);
    if (path)
        (void)AtomicFile::write(*path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QStringList dataReferences(const QString &project, const QString &scriptText)
{
    if (project.isEmpty())
        return {};
    static const Regex quoted(QStringLiteral("[\"']([^\"'\\n]{1,220}\\.[A-Za-z0-9]{1,8})[\"']"));
    QSet<QString> found;
    for (const RegexMatch &match : quoted.allMatches(scriptText)) {
        QString path = match.captured(1);
        if (path.startsWith(QLatin1String("./")))
            path.remove(0, 2);
        if (path.startsWith(u'/') || path.contains(QLatin1String("..")) || path.startsWith(QLatin1String("Research/Figures/")))
            continue;
        if (PathGuard::confine(project, path, PathGuard::Access::ReadFile))
            found.insert(path);
    }
    QStringList sorted(found.cbegin(), found.cend());
    sorted.sort();
    return sorted;
}

QString textHash(const QString &text) { return ContentHash::hex(ContentHash::sha256(text.toUtf8())); }

void record(const QString &project, const QStringList &figures, const QUuid &scriptID, const QString &scriptText,
            const QDateTime &now)
{
    if (project.isEmpty())
        return;
    QMap<QString, FigureProvenance> records = load(project);
    FigureProvenance made;
    made.scriptID = scriptID;
    made.scriptHash = textHash(scriptText);
    made.date = now;
    for (const QString &path : dataReferences(project, scriptText))
        if (const std::optional<QString> hash = fileHash(project, path))
            made.data.insert(path, *hash);
    for (const QString &figure : figures)
        records.insert(figure, made);
    write(project, records);
}

QSet<QUuid> staleFigures(ProjectModel &model)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return {};
    QSet<QString> stale;
    QSet<QUuid> scripts;
    const QMap<QString, FigureProvenance> records = load(project);
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        if (!QFileInfo(QDir(project).filePath(QStringLiteral("Research/Figures/") + it.key())).isFile())
            continue;
        const bool scriptExists = model.itemWithID(it->scriptID).has_value();
        bool isStale = scriptExists && textHash(model.documentText(it->scriptID)) != it->scriptHash;
        for (auto file = it->data.constBegin(); !isStale && file != it->data.constEnd(); ++file)
            isStale = fileHash(project, file.key()) != file.value();
        if (!isStale)
            continue;
        stale.insert(it.key());
        if (scriptExists)
            scripts.insert(it->scriptID);
    }
    FigureStaleness::of(model).setStaleFigureFiles(stale);
    return scripts;
}

} // namespace FigureProvenances

FigureStaleness::FigureStaleness(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("FigureStaleness")); }

FigureStaleness &FigureStaleness::of(ProjectModel &model)
{
    if (auto *found = model.findChild<FigureStaleness *>(QStringLiteral("FigureStaleness"), Qt::FindDirectChildrenOnly))
        return *found;
    return *new FigureStaleness(&model);
}

void FigureStaleness::setStaleFigureFiles(const QSet<QString> &names)
{
    if (names == m_stale)
        return;
    m_stale = names;
    emit changed();
}

} // namespace velto
