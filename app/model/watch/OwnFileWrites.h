#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace velto {

class ProjectModel;

// The files a window wrote itself without an open document behind them (a
// replace across the project, its undo), each with the state the write
// left it in. The folder watcher reports those writes a moment later; a
// file still in that state is the window's own echo, not a change made by
// another program, so nothing is re-read or recounted for it. A file in any
// other state was changed since and counts as changed. Main thread; the
// states are read wherever the file was written.
class OwnFileWrites final : public QObject {
    Q_OBJECT
public:
    struct State {
        qint64 modifiedNanoseconds = 0; // since the epoch, as the file system keeps it
        qint64 size = -1;
        friend bool operator==(const State &, const State &) = default;
    };

    // The model's record, made the first time it is asked for.
    static OwnFileWrites &of(ProjectModel &model);

    // What the file is now; nothing when it cannot be looked at. Any thread.
    static std::optional<State> stateOf(const QString &path);

    void note(const QString &path, const State &state);
    // Whether `path` is as the window last left it; a record that no
    // longer holds is dropped.
    bool holds(const QString &path);
    qsizetype size() const { return m_states.size(); }

private:
    explicit OwnFileWrites(QObject *parent) : QObject(parent) {}

    QHash<QString, State> m_states;
};

} // namespace velto
