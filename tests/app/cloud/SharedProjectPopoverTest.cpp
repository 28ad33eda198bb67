// The shared project's popover over a roster of thousands: a handful of
// rows in one view, and the rest counted, whatever the server listed.
#include "app/cloud/PresenceList.h"
#include "app/cloud/SharedProjectPopover.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/sync/ProjectSyncHost.h"

#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/sync/ControlEvent.h"

#include "CloudViewsFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLocale>

using namespace velto;
using namespace velto::cloudtest;

namespace {

class SharedProjectPopoverTest : public CloudViewsFixture {};

// A roster notice as a server would send it, listing `count` writers.
QByteArray rosterNotice(int count)
{
    QJsonArray users;
    for (int i = 0; i < count; ++i)
        users.append(QJsonObject{{"name", QStringLiteral("Writer %1").arg(i)}, {"color", "#3B82F6"}, {"role", "edit"}});
    return QJsonDocument(QJsonObject{{"type", "roster"}, {"users", users}}).toJson(QJsonDocument::Compact);
}

} // namespace

TEST_F(SharedProjectPopoverTest, ARosterOfThousandsShowsAFewRowsAndCountsTheRest)
{
    // 18,000 writers in one notice, under the message limit: each is
    // checked, the first few are kept, all are counted.
    const QByteArray notice = rosterNotice(18000);
    ASSERT_LT(notice.size(), SyncSocket::maxMessageBytes);
    const std::optional<ControlEvent> event = ControlEvent::decode(SyncSocketFrame{true, notice, false, nullptr});
    ASSERT_TRUE(event);
    EXPECT_EQ(event->users.size(), Roster::maxKeptUsers);
    EXPECT_EQ(event->listedUsers, 18000);
    EXPECT_EQ(event->users.first().name, QStringLiteral("Writer 0"));

    ProjectModel model;
    model.syncHost().rosterDidChange(event->keptRoster());
    EXPECT_EQ(model.serverPresenceListed(), 18000);
    const ServerProjectLink link(server.baseURL(), QStringLiteral("P1"), QStringLiteral("key"), QString());
    SharedProjectPopover popover(*services, std::make_shared<ServerAPI>(link, std::nullopt, QStringLiteral("C")), &model);

    auto *people = popover.findChild<PresenceListView *>(QStringLiteral("presenceList"));
    ASSERT_TRUE(people);
    EXPECT_EQ(people->presence().rowCount(), int(Roster::maxKeptUsers));
    const auto *more = popover.findChild<QLabel *>(QStringLiteral("morePresent"));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->text(), QStringLiteral("and ") + QLocale().toString(17990) + QStringLiteral(" more"));
    // The popover's widgets do not grow with the roster.
    EXPECT_LT(popover.findChildren<QWidget *>().size(), 80);

    // A roster in which one writer lacks a key gives nothing at all.
    QByteArray broken = notice;
    broken.replace(R"("role":"edit"})", R"(})");
    EXPECT_FALSE(ControlEvent::decode(SyncSocketFrame{true, broken, false, nullptr}));
}
