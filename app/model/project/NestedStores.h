#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QUuid>

namespace velto {

// Whether the editor's selection gives "Clear Styles" something to act on.
class EditorTargetStore final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasClearTarget READ hasClearTarget WRITE setHasClearTarget NOTIFY hasClearTargetChanged)
public:
    explicit EditorTargetStore(QObject *parent = nullptr) : QObject(parent) {}
    bool hasClearTarget() const { return m_hasClearTarget; }
    void setHasClearTarget(bool value)
    {
        if (m_hasClearTarget == value)
            return;
        m_hasClearTarget = value;
        emit hasClearTargetChanged(value);
    }
signals:
    void hasClearTargetChanged(bool value);

private:
    bool m_hasClearTarget = true;
};

// Tells the views that the editing locks changed. The locks, and this
// window's record of its own edits, are kept by the window's EditingLocks,
// which feeds this store.
class EditingLocksStore final : public QObject {
    Q_OBJECT
public:
    explicit EditingLocksStore(QObject *parent = nullptr) : QObject(parent) {}
signals:
    void locksChanged();
};

} // namespace velto
