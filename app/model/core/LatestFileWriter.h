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
// window's thread never waits for it, except in flush().
class LatestFileWriter {
public:
    explicit LatestFileWriter(QString path);
    // Waits for the last contents to be written.
    ~LatestFileWriter();
    LatestFileWriter(const LatestFileWriter &) = delete;
    LatestFileWriter &operator=(const LatestFileWriter &) = delete;

    void write(QByteArray contents);
    // Returns once everything handed over is on disk (or failed): the
    // error of the last write, empty when it succeeded.
    QString flush();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace velto
