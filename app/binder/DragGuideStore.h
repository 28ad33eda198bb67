#pragma once

#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

// The drop guide of one outline or corkboard while rows or cards are
// dragged inside it, and where that drag stands: which row or card a drop
// would land on and how, which item is being dragged, and whether the drag
// has ended or been dropped.
//
//   idle ──begin──▶ dragging ──noteSourceEnded──▶ source ended ──1 s──▶ idle
//                      └──────noteDropCompleted──▶ dropped ──next turn──▶ idle
//
// A drop that arrives within a second of the source's end is still taken.
// Every transition renews a token; a delayed clean-up made for an older
// token does nothing. Guide values announce a change only when they change.
// Main thread.
class DragGuideStore final : public QObject {
    Q_OBJECT
public:
    // Where dragged cards would land relative to the target card.
    enum class CardDrop { before, after, nest };
    // Runs `step` on the main loop after `milliseconds` (0: the next turn).
    using Scheduler = std::function<void(int milliseconds, std::function<void()> step)>;

    static constexpr int sourceEndedGraceMilliseconds = 1000;

    explicit DragGuideStore(QObject *parent = nullptr);
    // Tests run the delayed clean-ups by hand.
    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }

    // ---- The guide ----------------------------------------------------------
    std::optional<QUuid> targetID() const { return m_targetID; }
    // Outline only: the depth the rows would land at (1: a child of the
    // outline's folder) and whether the guide sits below the target row.
    std::optional<int> depth() const { return m_depth; }
    bool insertAfter() const { return m_insertAfter; }
    // Corkboard only.
    std::optional<CardDrop> cardDrop() const { return m_cardDrop; }

    void setRowGuide(const QUuid &target, int depth, bool insertAfter);
    // None clears the card guide (target and drop).
    void setCardGuide(const std::optional<QUuid> &target, const std::optional<CardDrop> &drop);
    void clearGuide();

    // ---- The drag -----------------------------------------------------------
    bool dropCompleted() const { return m_dropCompleted; }
    bool sourceEnded() const { return m_sourceEnded; }
    std::optional<QUuid> sourceID() const { return m_sourceID; }
    // A drag is under way and not dropped yet.
    bool dragPending() const { return m_sourceID.has_value() && !m_dropCompleted; }

    void begin(const QUuid &source);
    void noteSourceEnded();
    void noteDropCompleted();
    void reset();

signals:
    void guideChanged();
    void dropCompletedChanged(bool completed);
    void sourceIDChanged(const std::optional<QUuid> &source);
    void sourceEndedChanged(bool ended);

private:
    QUuid renewToken();
    void setDropCompleted(bool value);
    void setSourceEnded(bool value);
    void setSourceID(const std::optional<QUuid> &value);
    void schedule(int milliseconds, std::function<void()> step);

    std::optional<QUuid> m_targetID;
    std::optional<int> m_depth;
    bool m_insertAfter = false;
    std::optional<CardDrop> m_cardDrop;
    bool m_dropCompleted = false;
    bool m_sourceEnded = false;
    std::optional<QUuid> m_sourceID;
    QUuid m_completionToken = QUuid::createUuid();
    Scheduler m_scheduler;
};

} // namespace velto
