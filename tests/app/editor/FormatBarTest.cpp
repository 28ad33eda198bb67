/*
 * Checks how a format bar fades while the writer types and what its controls post. The fade is
 * first tested as plain arithmetic on given times, then as a yes-or-no rule for a keystroke, and
 * last with real widgets. There, two fading bars share one model and one manual clock, so a
 * keystroke or hover reported to the model shows in both. Time moves only when a test moves it, so
 * no check waits for a real timer.
 */
#include "VeltoCore/foundation/Clock.h"
#include "app/editor/bars/FadesWhileTyping.h"
#include "app/editor/bars/FormatBar.h"
#include "app/editor/bars/TypingFade.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QApplication>
#include <QHoverEvent>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace velto;

TEST(FormatBarTest, FadesEaseOverAQuarterSecondFromWhereTheyAre)
{
    ManualClock clock;
    const QDateTime start = clock.now();
    TypingFade fade;
    EXPECT_EQ(fade.opacityAt(start), 1);
    fade.setFaded(true, start);
    const QList<std::pair<qint64, double>> fading{{0, 1}, {125, 0.5}, {250, 0}, {400, 0}};
    for (const auto &[ms, opacity] : fading)
        EXPECT_NEAR(fade.opacityAt(start.addMSecs(ms)), opacity, 1e-9) << ms;
    // The end of the fade is exclusive: at 200 ms it still moves, at exactly 250 ms it has
    // arrived.
    EXPECT_TRUE(fade.isMoving(start.addMSecs(200)));
    EXPECT_FALSE(fade.isMoving(start.addMSecs(250)));

    // Back half-way through: from one half up to one, no jump.
    fade.setFaded(false, start.addMSecs(125));
    // The turn comes at 125 ms with the opacity at 0.5, and 250 ms later, at 375, it is back to 1.
    EXPECT_NEAR(fade.opacityAt(start.addMSecs(125)), 0.5, 1e-9);
    EXPECT_NEAR(fade.opacityAt(start.addMSecs(375)), 1, 1e-9);
    fade.setFaded(false, start.addMSecs(500)); // the same target again: nothing moves
    EXPECT_FALSE(fade.isMoving(start.addMSecs(500)));
}

TEST(FormatBarTest, OnlyKeystrokesInTheBarsWindowFadeIt)
{
    // Two plain objects are enough to stand for windows, since the cases differ only in which
    // object typed and which one hosts the bar.
    QObject window;
    QObject other;
    struct Case {
        bool enabled;
        bool quiet;
        const QObject *host;
        QVariant typedIn;
        bool fades;
    };
    // With a host known, the keystroke must name that same object: another object, no value or a
    // string does not count. A fade already under way is not started again.
    const QList<Case> cases{
        {true, false, &window, QVariant::fromValue<QObject *>(&window), true},
        {true, false, &window, QVariant::fromValue<QObject *>(&other), false},
        {true, false, &window, QVariant(), false},
        {true, false, &window, QVariant(QStringLiteral("window")), false},
        {true, false, nullptr, QVariant(), true}, // no window known: any keystroke
        {false, false, nullptr, QVariant(), false},
        {true, true, &window, QVariant::fromValue<QObject *>(&window), false}, // set once
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(TypingFade::keystrokeFades(c.enabled, c.quiet, c.host, c.typedIn), c.fades) << i;
    }
}

TEST(FormatBarTest, ControlsPostTheirActionsAndBarsFadeTogether)
{
    FormatBar bar;
    bar.show();
    QStringList posted;
    QObject receiver;
    // The bus outlives the test, so the connection is tied to the receiver. It is declared after
    // the list and destroyed before it, which ends the connection while the captured list is still
    // valid.
    QObject::connect(&NotificationBus::instance(), &NotificationBus::format, &receiver,
                     [&](const QVariant &object) { posted.append(object.toString()); });
    QTest::mouseClick(bar.findChild<QToolButton *>(QStringLiteral("bold")), Qt::LeftButton);
    QMenu *styles = bar.findChild<QMenu *>();
    ASSERT_NE(styles, nullptr);
    ASSERT_EQ(styles->actions().size(), 7);
    // Body text sits at index 0, so an index equals its heading level: 3 posts "h3".
    styles->actions().at(3)->trigger(); // "Heading 3"
    styles->actions().at(0)->trigger(); // "Body"
    EXPECT_EQ(posted, QStringList({"bold", "h3", "body"}));
    // A button that took the focus on a click would take it from the text being formatted.
    for (const QToolButton *button : bar.findChildren<QToolButton *>())
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();

    // A keystroke fades both bars; the pointer over either brings both back.
    ProjectModel model;
    Preferences &prefs = Preferences::shared();
    ManualClock clock;
    QWidget status;
    FadesWhileTyping barFade(bar, model, prefs, clock);
    FadesWhileTyping statusFade(status, model, prefs, clock);
    NotificationBus::instance().post(NotificationBus::Name::EditorTyping);
    EXPECT_TRUE(model.isTypingQuietly());
    // One step after the whole duration is enough to reach 0, as the opacity follows from the
    // clock and not from the number of steps.
    clock.advance(TypingFade::durationMs);
    barFade.step();
    statusFade.step();
    EXPECT_EQ(barFade.opacity(), 0);
    EXPECT_EQ(statusFade.opacity(), 0);
    QHoverEvent hover(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
    QApplication::sendEvent(&status, &hover);
    EXPECT_FALSE(model.isTypingQuietly());

    // Switched off while faded: back at once, and keystrokes no longer fade.
    NotificationBus::instance().post(NotificationBus::Name::EditorTyping);
    // Without this the next check would pass even if the second keystroke had faded nothing.
    ASSERT_TRUE(model.isTypingQuietly());
    prefs.setBool(FadesWhileTyping::enabledKey, false);
    EXPECT_FALSE(model.isTypingQuietly());
    NotificationBus::instance().post(NotificationBus::Name::EditorTyping);
    EXPECT_FALSE(model.isTypingQuietly());
    // The preferences are shared by the whole process, so the key is removed for the tests that
    // follow.
    prefs.remove(FadesWhileTyping::enabledKey);
}
