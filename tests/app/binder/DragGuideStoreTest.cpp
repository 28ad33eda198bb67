// The drag guide of an outline or a corkboard: the states one drag passes
// through, the clean-ups that a newer transition makes harmless, and guide
// values that announce a change only when they change.
#include "BinderTestSupport.h"

#include "app/binder/DragGuideStore.h"

#include <QSignalSpy>

using namespace velto;
using namespace velto::testing;

namespace {

class DragGuideStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureWidgetApplication();
        store.setScheduler([this](int milliseconds, std::function<void()> step) {
            scheduled.append({milliseconds, std::move(step)});
        });
    }

    // Runs the clean-ups scheduled so far, in order.
    void runScheduled()
    {
        const auto steps = std::exchange(scheduled, {});
        for (const auto &step : steps)
            step.second();
    }

    enum class State { idle, dragging, sourceEnded, dropped };
    State state() const
    {
        if (store.dropCompleted())
            return State::dropped;
        if (!store.sourceID())
            return State::idle;
        return store.sourceEnded() ? State::sourceEnded : State::dragging;
    }

    DragGuideStore store;
    QList<std::pair<int, std::function<void()>>> scheduled;
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
};

} // namespace

TEST_F(DragGuideStoreTest, ADragPassesThroughItsStatesAndCleanUpsOfOlderOnesDoNothing)
{
    // Source ended: a drop may still come for a second, then idle.
    store.begin(a);
    store.setRowGuide(b, 2, true);
    EXPECT_EQ(state(), State::dragging);
    EXPECT_TRUE(store.dragPending());
    store.noteSourceEnded();
    EXPECT_EQ(state(), State::sourceEnded);
    EXPECT_TRUE(store.dragPending());
    EXPECT_FALSE(store.targetID().has_value());
    ASSERT_EQ(scheduled.size(), 1);
    EXPECT_EQ(scheduled.first().first, 1000);
    runScheduled();
    EXPECT_EQ(state(), State::idle);

    // A new drag within that second keeps its source.
    store.begin(a);
    store.noteSourceEnded();
    store.begin(b);
    runScheduled();
    EXPECT_EQ(state(), State::dragging);
    EXPECT_EQ(store.sourceID(), b);

    // A drop, then a new drag on the same turn: the drop's clean-up is stale.
    store.noteDropCompleted();
    EXPECT_EQ(state(), State::dropped);
    EXPECT_FALSE(store.dragPending());
    store.begin(a);
    runScheduled();
    EXPECT_EQ(state(), State::dragging);
    EXPECT_FALSE(store.dropCompleted());

    // A drop left alone returns to idle on the next turn.
    store.noteDropCompleted();
    ASSERT_EQ(scheduled.size(), 1);
    EXPECT_EQ(scheduled.first().first, 0);
    runScheduled();
    EXPECT_EQ(state(), State::idle);

    // The source ending without a drag in progress schedules nothing.
    store.noteSourceEnded();
    EXPECT_TRUE(scheduled.isEmpty());
    EXPECT_FALSE(store.sourceEnded());

    store.begin(a);
    store.reset();
    runScheduled();
    EXPECT_EQ(state(), State::idle);
}

TEST_F(DragGuideStoreTest, GuideValuesAnnounceOnlyRealChanges)
{
    QSignalSpy changes(&store, &DragGuideStore::guideChanged);
    store.clearGuide(); // empty already
    EXPECT_EQ(changes.count(), 0);
    store.setRowGuide(a, 1, false);
    store.setRowGuide(a, 1, false);
    EXPECT_EQ(changes.count(), 1);
    store.setRowGuide(a, 2, false);
    EXPECT_EQ(changes.count(), 2);
    store.setCardGuide(b, DragGuideStore::CardDrop::nest);
    EXPECT_EQ(store.cardDrop(), DragGuideStore::CardDrop::nest);
    store.setCardGuide(std::nullopt, DragGuideStore::CardDrop::after); // none clears both
    EXPECT_FALSE(store.cardDrop().has_value());
    store.clearGuide();
    store.clearGuide();
    EXPECT_FALSE(store.targetID() || store.depth() || store.insertAfter());
    EXPECT_EQ(changes.count(), 5);
}
