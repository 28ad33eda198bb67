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
// An editor queues its last write and its switch away from the document
// when it closes, to run from the event loop. A test that ended early (a
// wait of it ran out) leaves that call to the next test's event loop, long
// after its store went with the test's stack: the store's callbacks hold
// what it keeps weakly, so a call that comes after the store reads nothing
// and writes nothing, as the program's own binding of a closed project.
struct DocumentStore {
    struct Kept {
        IdTable<QString> texts;
        QList<std::pair<QUuid, QString>> writes;
        QList<QUuid> switches;
    };

    DocumentStore() = default;
    DocumentStore(const DocumentStore &) = delete;
    DocumentStore &operator=(const DocumentStore &) = delete;

    std::shared_ptr<Kept> kept = std::make_shared<Kept>();
    IdTable<QString> &texts = kept->texts;
    QList<std::pair<QUuid, QString>> &writes = kept->writes;
    QList<QUuid> &switches = kept->switches;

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
        const std::weak_ptr<Kept> weak = kept;
        inputs.text.get = [weak, id] {
            const std::shared_ptr<Kept> store = weak.lock();
            return store ? store->texts.value(id) : QString();
        };
        inputs.text.set = [weak, id](const QString &text) {
            if (const std::shared_ptr<Kept> store = weak.lock()) {
                store->texts.insert(id, text);
                store->writes.append({id, text});
            }
        };
        inputs.onDocumentSwitch = [weak](const QUuid &left) {
            if (const std::shared_ptr<Kept> store = weak.lock())
                store->switches.append(left);
        };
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
