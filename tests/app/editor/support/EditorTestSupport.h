#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/editor/EditorInputs.h"
#include "app/editor/review/TrackedMarks.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QUuid>
#include <memory>

namespace velto::test {

// Documents held in memory, with the writes and switches the editor made.
struct DocumentStore {
    IdTable<QString> texts;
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

// Tracked-change marks as "location+length" with "-" for a deletion or "+"
// for an insertion and the author: a list that reads in a failure.
inline QString describeMarks(const QList<TrackedMarks::Mark> &marks)
{
    QStringList out;
    for (const TrackedMarks::Mark &mark : marks)
        out << QStringLiteral("%1+%2%3%4")
                   .arg(mark.range.location)
                   .arg(mark.range.length)
                   .arg(mark.deletion ? u'-' : u'+')
                   .arg(mark.author);
    return out.join(u' ');
}

} // namespace velto::test
