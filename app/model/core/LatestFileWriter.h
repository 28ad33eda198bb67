#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace velto {

// Writes a small file's newest contents off the window's thread: each
// write replaces the file atomically, one at a time and in order, and
// contents handed over while a write is under way replace any still
// waiting, so a burst of changes costs one write more, not one each. A
// busy disk can hold the commit's flush for a quarter of a second; the
// window's thread never waits for it, except in flush(). A write that
// fails (a full or read-only disk) leaves the old file as it was and is
// tried again, a little later each time, until it lands or newer contents
// replace it.
class LatestFileWriter {
public:
    static constexpr int firstRetryMs = 500;
    static constexpr int retryCeilingMs = 30 * 1000;

    // Without `createFolders`, a file whose folder has gone is not written
    // (the write fails and is tried again) rather than the folder made anew.
    explicit LatestFileWriter(QString path, bool createFolders = true);
    // Tries the last contents once more and waits for that.
    ~LatestFileWriter();
    LatestFileWriter(const LatestFileWriter &) = delete;
    LatestFileWriter &operator=(const LatestFileWriter &) = delete;

    void write(QByteArray contents);
    // Returns once everything handed over is on disk, or its write failed
    // (it is then tried again later): the error of the last write, empty
    // when it succeeded.
    QString flush();
    // The contents handed over are not on disk yet because their write
    // failed; they wait for the next try.
    bool isRetrying() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace velto
