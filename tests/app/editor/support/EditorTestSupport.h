#pragma once

#include "app/editor/EditorInputs.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QUuid>
#include <memory>

namespace velto::test {

// Documents held in memory, with the writes and switches the editor made.
struct DocumentStore {
    QHash<QUuid, QString> texts;
    QList<std::pair<QUuid, QString>> writes;
    QList<QUuid> switches;

    QUuid add(const QString &text)
    {
        const QUuid id = QUuid::createUuid();
        texts.insert(id, text);
        return id;
    }

    EditorInputs inputs(const QUuid &id)
    {
        EditorInputs inputs;
        inputs.docID = id;
        inputs.text.get = [this, id] { return texts.value(id); };
        inputs.text.set = [this, id](const QString &text) {
            texts.insert(id, text);
            writes.append({id, text});
        };
        inputs.onDocumentSwitch = [this](const QUuid &left) { switches.append(left); };
        return inputs;
    }
};

// Runs what the editor queued on the event loop (flushes, completions).
inline void drainEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace velto::test
