#pragma once

// What the program under test left on disk, read back the way a writer's
// other tools would see it: documents found through the project's manifest
// (the program may rename files after their titles), by item identifier.

#include "tests/app/support/ProjectModelTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <functional>

namespace velto::testing::ProjectFiles {

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The manifest's items, depth first, as (identifier, file name relative to
// the project); items without a file are left out.
inline QList<std::pair<QString, QString>> documentFiles(const QString &project)
{
    QList<std::pair<QString, QString>> files;
    const QJsonObject manifest = QJsonDocument::fromJson(read(project + QStringLiteral("/velto.json"))).object();
    std::function<void(const QJsonArray &)> walk = [&](const QJsonArray &items) {
        for (const QJsonValue &value : items) {
            const QJsonObject item = value.toObject();
            const QString fileName = item.value(QStringLiteral("fileName")).toString();
            if (!fileName.isEmpty())
                files.append({item.value(QStringLiteral("id")).toString(), fileName});
            walk(item.value(QStringLiteral("children")).toArray());
        }
    };
    walk(manifest.value(QStringLiteral("items")).toArray());
    return files;
}

// The text of every document by its identifier.
inline QMap<QString, QByteArray> documents(const QString &project)
{
    QMap<QString, QByteArray> texts;
    for (const auto &[id, fileName] : documentFiles(project))
        texts.insert(id, read(project + u'/' + fileName));
    return texts;
}

// The text of one document, empty when the manifest does not list it.
inline QByteArray document(const QString &project, const QString &id)
{
    return documents(project).value(id);
}

// Waits until the document's file holds `text` (autosave writes it a moment
// after the last keystroke); false when it did not within the time.
inline bool waitForText(const QString &project, const QString &id, const QString &text, int timeoutMs = 20000)
{
    const QByteArray wanted = text.toUtf8();
    return waitUntil([&] { return document(project, id).contains(wanted); }, timeoutMs);
}

} // namespace velto::testing::ProjectFiles
