/*
 * Tests two decisions VeltoUpdater makes from values handed to it: whether a feed address and a
 * key amount to a configuration, and which update channel a program belongs to, judged by its
 * path, its environment and a flag. The messages belonging to two of the channels are checked as
 * well.
 */
#include "app/model/about/VeltoUpdater.h"

#include <gtest/gtest.h>

using namespace velto;
using VeltoUpdater::Channel;

TEST(VeltoUpdaterTest, OnlyTheProductsFeedAndARealKeyMakeAConfiguration)
{
    const QString feed = QString::fromLatin1(VeltoUpdater::feedAddress);
    const QString key = QStringLiteral("pfIShU4dEXqPd5ObYNfDBiQWcXozk7estwzTnF9BamQ=");
    struct Case {
        QString feed, key;
        bool configured;
    };
    // Blank space after the address is tolerated. The scheme, the host and the path are each wrong
    // once on their own, then the key is empty, blank, or a build variable left unfilled.
    const QList<Case> cases{
        {feed, key, true},
        {feed + QStringLiteral(" \n"), key, true},
        {QStringLiteral("http://velto.app/downloads/updates/appcast.xml"), key, false},
        {QStringLiteral("https://example.com/downloads/updates/appcast.xml"), key, false},
        {QStringLiteral("https://velto.app/updates/appcast.xml"), key, false},
        {feed, QString(), false},
        {feed, QStringLiteral("  \t"), false},
        {feed, QStringLiteral("$(UPDATE_KEY)"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VeltoUpdater::isConfigured(c.feed, c.key), c.configured) << c.feed.toStdString() << c.key.toStdString();
    EXPECT_FALSE(VeltoUpdater::isConfigured());
}

TEST(VeltoUpdaterTest, APackagedProgramIsUpdatedByItsPackageManager)
{
    // Built by hand, so the variables of the machine running the test play no part.
    QProcessEnvironment plain;
    QProcessEnvironment flatpak;
    flatpak.insert(QStringLiteral("FLATPAK_ID"), QStringLiteral("app.velto.Writer"));
    EXPECT_EQ(VeltoUpdater::channel(QStringLiteral("/usr/bin/velto"), plain, false), Channel::packageManager);
    EXPECT_EQ(VeltoUpdater::channel(QStringLiteral("/app/bin/velto"), flatpak, false), Channel::flatpak);
    // Same path and environment in both calls; the last argument alone moves the result from
    // notSetUp to selfUpdating.
    EXPECT_EQ(VeltoUpdater::channel(QStringLiteral("/home/me/build/velto"), plain, false), Channel::notSetUp);
    EXPECT_EQ(VeltoUpdater::channel(QStringLiteral("/home/me/build/velto"), plain, true), Channel::selfUpdating);
    EXPECT_EQ(VeltoUpdater::message(Channel::notSetUp).title, QStringLiteral("Software Updates Aren’t Set Up Yet"));
    EXPECT_TRUE(VeltoUpdater::message(Channel::packageManager).text.contains(QStringLiteral("apt")));
}
