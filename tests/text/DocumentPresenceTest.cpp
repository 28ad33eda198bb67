/*
 * Checks how the age of a document's last edit becomes a presence state, and how that state
 * travels through text and JSON. The current time is passed to classify as an argument, so the
 * cases run against a fixed clock.
 */
#include "VeltoCore/text/review/DocumentPresenceState.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(DocumentPresence, ClassifiesByTheLastEdit)
{
    const double now = 1000.0;
    struct Case {
        std::optional<double> age;
        DocumentPresenceState expected;
    };
    // Both limits are inclusive. An age of 120 still counts as editing, and a last edit up to 30
    // ahead of now is tolerated: age -30 means an edit at 1030, while -31 gives 1031 and is
    // refused.
    const Case cases[] = {
        {0.0, DocumentPresenceState::editing},
        {119.0, DocumentPresenceState::editing},
        {120.0, DocumentPresenceState::editing},
        {120.5, DocumentPresenceState::openWithoutRecentEdits},
        {-30.0, DocumentPresenceState::editing},
        {-31.0, DocumentPresenceState::openWithoutRecentEdits},
        {std::nullopt, DocumentPresenceState::openWithoutRecentEdits},
    };
    for (const Case &c : cases) {
        const std::optional<double> lastEdit = c.age ? std::optional<double>(now - *c.age) : std::nullopt;
        EXPECT_EQ(DocumentPresence::classify(lastEdit, now), c.expected) << (c.age ? *c.age : -1);
    }
    // An age of 10 would be editing under the default limits, but here the third argument narrows
    // the window to 5.
    EXPECT_EQ(DocumentPresence::classify(now - 10, now, 5, 0), DocumentPresenceState::openWithoutRecentEdits);
}

TEST(DocumentPresence, RawStringsAndJson)
{
    EXPECT_EQ(DocumentPresence::rawValue(DocumentPresenceState::editing), "editing");
    EXPECT_EQ(DocumentPresence::rawValue(DocumentPresenceState::openWithoutRecentEdits), "openWithoutRecentEdits");
    EXPECT_EQ(DocumentPresence::fromRawValue("openWithoutRecentEdits"), DocumentPresenceState::openWithoutRecentEdits);
    // Matching is case-sensitive, and unknown text gives no state instead of a default one.
    EXPECT_EQ(DocumentPresence::fromRawValue("Editing"), std::nullopt);
    EXPECT_EQ(DocumentPresence::toJson(DocumentPresenceState::editing), QJsonValue("editing"));
    EXPECT_EQ(DocumentPresence::fromJson(QJsonValue("editing")), DocumentPresenceState::editing);
    EXPECT_EQ(DocumentPresence::fromJson(QJsonValue(1)), std::nullopt);
}
