#pragma once

#include "VeltoCore/foundation/SeededHash.h"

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

    const IdSet &ids() const { return m_ids; }
    void setIds(const IdSet &ids)
    {
        m_ids = ids;
        emit idsChanged();
    }

signals:
    void idsChanged();

private:
    IdSet m_ids;
};

} // namespace velto
