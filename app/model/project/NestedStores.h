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

// This window's side of the editing locks: when it last edited each
// document and when it last announced that. The locks of others are kept
// by the editing-lock service, which announces them through locksChanged.
class EditingLocksStore final : public QObject {
    Q_OBJECT
public:
    explicit EditingLocksStore(QObject *parent = nullptr) : QObject(parent) {}
    QHash<QUuid, QDateTime> lastLocalEditAt;
    QHash<QUuid, QDateTime> lastEditPresencePublishedAt;
signals:
    void locksChanged();
};

} // namespace velto
