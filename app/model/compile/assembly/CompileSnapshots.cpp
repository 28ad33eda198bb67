#include "app/model/compile/assembly/CompileSnapshots.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/history/ContentHash.h"
#include "VeltoCore/history/SnapshotStore.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace velto::CompileSnapshots {

namespace {

bool isSpecialFolder(const BinderItem &item)
{
    if (!item.isFolder)
        return false;
    static const QStringList fixed = {QStringLiteral("Research"), QStringLiteral("Bibliography"),
                                      QStringLiteral("Templates"), QStringLiteral("Trash")};
    return fixed.contains(item.title) || (item.title == u"Journal" && !item.includeInCompile);
}

QString localDateTime(const QDateTime &when)
{
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort));
    if (!format)
        return when.toLocalTime().toString(Qt::ISODate);
    icu::UnicodeString text;
    format->format(UDate(when.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

QString compiledHashKey(const ProjectModel &model)
{
    return QLatin1String(lastCompiledHashPrefix) + model.projectURL();
}

QStringList hexByteStrings(const QByteArray &bytes)
{
    QStringList digits;
    digits.reserve(bytes.size());
    for (char byte : bytes)
        digits.append(QString::asprintf("%02x", unsigned(quint8(byte))));
    return digits;
}

QString compiledStateDigest(const QStringList &texts)
{
    return hexByteStrings(ContentHash::sha256(texts.join(QChar(0x0001)))).join(QString());
}

QString snapshotLabel(const QString &outputName, const QDateTime &when)
{
    return QStringLiteral("Compiled to ") + outputName + QStringLiteral(" — ") + localDateTime(when);
}

QList<BinderItem> compiledDocuments(ProjectModel &model, const std::optional<QSet<QUuid>> &selection)
{
    const BinderItem root = model.root();
    const std::optional<BinderItem> trash = model.trashFolder();
    QSet<QUuid> inTrash;
    if (trash) {
        for (const auto &[item, depth] : trash->flattened(0)) {
            Q_UNUSED(depth);
            inTrash.insert(item.id);
        }
    }
    QSet<QUuid> chosen;
    if (selection) {
        for (const QUuid &id : *selection) {
            const auto item = model.itemWithID(id);
            if (!item)
                continue;
            chosen.insert(item->id);
            for (const auto &[below, depth] : item->flattened(0)) {
                Q_UNUSED(depth);
                chosen.insert(below.id);
            }
        }
    } else {
        for (const BinderItem &top : root.children) {
            if (isSpecialFolder(top))
                continue;
            chosen.insert(top.id);
            for (const auto &[below, depth] : top.flattened(0)) {
                Q_UNUSED(depth);
                chosen.insert(below.id);
            }
        }
    }
    QList<BinderItem> documents;
    for (const auto &[item, depth] : root.flattened(0)) {
        Q_UNUSED(depth);
        if (item.isFolder || item.isResource || item.isBib() || item.isMetadata() || inTrash.contains(item.id))
            continue;
        if (!chosen.contains(item.id) || (!selection && !item.includeInCompile))
            continue;
        documents.append(item);
    }
    return documents;
}

int snapshotCompiledDocuments(ProjectModel &model, const QString &outputName,
                              const std::optional<QSet<QUuid>> &selection)
{
    Preferences &preferences = model.preferences();
    if (preferences.contains(QLatin1String(snapshotOnCompileKey))
        && !preferences.boolValue(QLatin1String(snapshotOnCompileKey), true))
        return 0;
    if (model.projectURL().isEmpty())
        return 0;
    const QList<BinderItem> documents = compiledDocuments(model, selection);
    if (documents.isEmpty())
        return 0;
    QStringList texts;
    texts.reserve(documents.size());
    for (const BinderItem &item : documents)
        texts.append(model.documentText(item.id));
    const QString digest = compiledStateDigest(texts);
    const QString key = compiledHashKey(model);
    if (preferences.stringValue(key) == digest)
        return 0;
    const QDateTime now = model.now();
    const QString label = snapshotLabel(outputName, now);
    const SnapshotStore store(model.projectURL());
    int written = 0;
    for (const BinderItem &item : documents) {
        if (store.take(model.documentText(item.id), item.id, label, QUuid::createUuid(), now))
            ++written;
    }
    if (written > 0)
        preferences.setString(key, digest);
    return written;
}

} // namespace velto::CompileSnapshots
