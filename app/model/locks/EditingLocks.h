#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/locks/EditingLock.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace velto {

class Clock;

// The editing locks of one project window: publishes this computer's lock
// for the document in the editor, keeps it fresh with a heartbeat, and tells
// who else has a document open or is typing in it. Nothing is ever refused
// because of a lock; the locks only feed the window's notice strip.
//
// Main thread only. Reads and writes of the locks file after opening run on
// one serial background queue shared by all windows; a result is published
// only when no newer load or refresh was asked for and the project folder is
// unchanged. The queued work carries copies of everything it needs (the
// time included) and touches nothing of this object; going away waits for
// the work this object queued, so none of it outlives the window.
class EditingLocks final : public QObject {
    Q_OBJECT
public:
    static constexpr int heartbeatMilliseconds = 90 * 1000;
    static constexpr qint64 editRepublishSeconds = 30;

    struct Hooks {
        // The writer's collaborator name.
        std::function<QString()> author;
        // This computer's name; the host name when not given.
        std::function<QString()> device;
        // The document shown in the editor, if any.
        std::function<std::optional<QUuid>()> currentDocument;
    };

    EditingLocks(Hooks hooks, const Clock &clock, QObject *parent = nullptr);
    ~EditingLocks() override;

    // The project folder of the window; empty for a single-file window.
    void setProjectFolder(const QString &folder);
    QString projectFolder() const { return m_projectFolder; }
    // ".velto-locks.json" in the project folder, or empty without one.
    QString locksFilePath() const;

    // This computer's name as locks show it.
    static QString hostDeviceName();

    const QList<EditingLock> &locks() const { return m_locks; }
    quint64 requestGeneration() const { return m_generation; }

    // Reads the file now, on the calling thread, and publishes the fresh locks.
    void load();
    // Rewrites this computer's lock for the document, or removes it.
    void refresh(const std::optional<QUuid> &documentID);
    // Records a local edit; republishes the lock (at most every 30 s per
    // document) when the edited document is the one in the editor.
    void noteLocalEdit(const QUuid &documentID);
    void startHeartbeat();
    void stopHeartbeat();
    // The window goes away: forget the edits and remove the own lock.
    void windowClosed();

    // The fresh lock of someone else on the document.
    std::optional<EditingLock> foreignLock(const QUuid &documentID) const;
    // The notice sentence for that lock; none without a foreign lock.
    std::optional<QString> notice(const QUuid &documentID) const;

    // Waits until the background queue has run everything asked so far (tests, quit).
    static void waitForQueue();

signals:
    void locksChanged();

private:
    void publish(const QList<EditingLock> &locks);
    QString author() const;
    QString device() const;

    Hooks m_hooks;
    const Clock &m_clock;
    QString m_projectFolder;
    QList<EditingLock> m_locks;
    IdTable<QDateTime> m_lastLocalEditAt;
    IdTable<QDateTime> m_lastEditPresencePublishedAt;
    quint64 m_generation = 0;
    QTimer m_heartbeat;
    // Counts this object's work on the queue; shared with that work.
    struct Pending;
    std::shared_ptr<Pending> m_pending;
};

} // namespace velto
