#pragma once

#include "VeltoCore/sync/ManifestOutbox.h"
#include "VeltoCore/sync/SyncAnswer.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Writes a coordinator's outbox record ("manifest-outbox.json") on a thread
// of its own: the record carries the whole binder as Base64, and encoding it
// and writing it through to the disk held the window a tenth of a second on
// every queued change of a large project.
//
// Each record handed over gets the next number; the newest one handed wins,
// so a record superseded before its turn is never written (the file only
// ever moves forward). landed() is the number of the newest record on disk;
// whenLanded answers once a given number (or a newer one) is there. flush()
// waits for everything handed over, as does the destructor.
namespace velto {

class OutboxRecordWriter {
public:
    // For tests that hold a record on its way: writing runs on the writer's
    // thread before each record is written, flushing on the caller's
    // before flush() waits.
    struct Probes {
        std::function<void()> writing;
        std::function<void()> flushing;
    };

    explicit OutboxRecordWriter(QString recordFile, Probes probes = {});
    ~OutboxRecordWriter();
    OutboxRecordWriter(const OutboxRecordWriter &) = delete;
    OutboxRecordWriter &operator=(const OutboxRecordWriter &) = delete;

    // Hands the record over (none: the file is removed); its number.
    quint64 write(std::optional<ManifestOutbox> outbox);
    quint64 handed() const;
    quint64 landed() const;
    // Answers yes (from the writer's thread, or at once) when the record of
    // that number or a newer one is on disk.
    void whenLanded(quint64 serial, SyncAnswer answer);
    // Blocks until every record handed over is on disk.
    void flush();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace velto
