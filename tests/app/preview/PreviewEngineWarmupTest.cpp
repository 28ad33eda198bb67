#include "app/preview/web/PreviewEngineWarmup.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// "show@1000 key@2800": a window shown and the writer's input, at times in
// milliseconds, in the order they arrived.
PreviewEngineWarmupSchedule scheduleAfter(const QString &events)
{
    PreviewEngineWarmupSchedule schedule;
    for (const QString &event : events.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = event.split(u'@');
        const qint64 at = parts.value(1).toLongLong();
        if (parts.first() == u"show")
            schedule.windowShown(at);
        else
            schedule.input(at);
    }
    return schedule;
}

} // namespace

TEST(PreviewEngineWarmupScheduleTest, TheEngineStartsAfterTheFirstWindowOnceTheWriterPauses)
{
    constexpr qint64 after = PreviewEngineWarmupSchedule::afterShownMs;
    constexpr qint64 quiet = PreviewEngineWarmupSchedule::quietMs;
    struct Case {
        const char *events;
        std::optional<qint64> look;
    };
    const QList<Case> cases = {
        {"", std::nullopt},
        {"key@500", std::nullopt},
        {"show@1000", 1000 + after},
        {"show@1000 show@2500", 1000 + after},
        {"key@500 show@1000", 1000 + after},
        {"show@1000 key@1100", 1000 + after},
        {"show@1000 key@2800", 2800 + quiet},
        {"show@1000 key@2800 key@3400", 3400 + quiet},
        {"show@1000 key@3400 key@2800", 3400 + quiet},
    };
    for (const Case &item : cases) {
        PreviewEngineWarmupSchedule schedule = scheduleAfter(QString::fromLatin1(item.events));
        EXPECT_EQ(schedule.nextLook(), item.look) << item.events;
        if (!item.look) {
            EXPECT_FALSE(schedule.due(1'000'000)) << item.events;
            continue;
        }
        EXPECT_FALSE(schedule.due(*item.look - 1)) << item.events;
        EXPECT_TRUE(schedule.due(*item.look)) << item.events;
        EXPECT_TRUE(schedule.isDone());
        EXPECT_FALSE(schedule.due(*item.look + 10'000)) << "the engine starts once: " << item.events;
        EXPECT_EQ(schedule.nextLook(), std::nullopt);
    }
}

TEST(PreviewEngineWarmupScheduleTest, AnEngineStartedByAPreviewEndsTheSchedule)
{
    PreviewEngineWarmupSchedule schedule = scheduleAfter(u"show@1000"_qs);
    schedule.finish();
    EXPECT_EQ(schedule.nextLook(), std::nullopt);
    EXPECT_FALSE(schedule.due(100'000));
}
