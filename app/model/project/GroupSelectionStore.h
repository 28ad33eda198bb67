#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>

namespace velto {

// The items selected inside a group view (corkboard, outline, freeform
// board), kept apart from the model so those views follow it alone.
class GroupSelectionStore final : public QObject {
    Q_OBJECT
public:
    explicit GroupSelectionStore(QObject *parent = nullptr) : QObject(parent) {}

    const QSet<QUuid> &ids() const { return m_ids; }
    void setIds(const QSet<QUuid> &ids)
    {
        m_ids = ids;
        emit idsChanged();
    }

signals:
    void idsChanged();

private:
    QSet<QUuid> m_ids;
};

} // namespace velto
