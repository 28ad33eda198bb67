#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Cards dropped on a lane of the tracks take the lane's label or status;
// dropped on the lane of cards without one, they lose it.
namespace LaneDrops {

// The card ids a drop carries: each line of the dropped text that reads as
// a UUID; other text is ignored.
QList<QUuid> cardIDs(const QString &text);

// The lane under a drag, as the lanes report the pointer entering and
// leaving them: a lane's exit clears only its own mark, so a next lane
// entered before the last one was left keeps the mark.
class TargetedLane {
public:
    std::optional<int> lane() const { return m_lane; }
    bool isTargeted(int lane) const { return m_lane == lane; }
    // True when the mark changed.
    bool entered(int lane);
    bool exited(int lane);

private:
    std::optional<int> m_lane;
};

// Sets the status (`byStatus`, decided when the drop arrived) or the label
// of every dropped card to the lane's value (none: empty), as one change:
// one manifest write for the whole drop. The number of cards changed.
qsizetype assign(ProjectModel &model, bool byStatus, const std::optional<QString> &value, const QList<QUuid> &ids);

} // namespace LaneDrops
} // namespace velto
