// The application's arrow-key router: which pane an arrow key goes to after
// clicks, which keys and which widgets with the keyboard are left alone,
// Shift+Tab to the binder and the binder's Tab to the view beside it.
#include "BinderTestSupport.h"

#include "app/binder/ArrowKeyRouter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace velto;
using namespace velto::testing;

namespace {

using Kind = ArrowKeyRouting::Kind;
using ArrowKeyRouting::LastClick;
using ArrowKeyRouting::Region;

// A window with a binder region, a group-view region, an editor and a spot
// outside every region; each region has a button (which leaves arrows
// alone) and a list.
// Made first so the window member has its application.
struct WidgetApplication {
    WidgetApplication() { ensureWidgetApplication(); }
};

class ArrowKeyRouterTest : public ::testing::Test, private WidgetApplication {
protected:
    struct Pane {
        QWidget *region = nullptr;
        QPushButton *button = nullptr;
        QListWidget *list = nullptr;
        QList<int> keys;
        int focusCalls = 0;
        QUuid token;
    };

    void SetUp() override
    {
        ensureWidgetApplication();
        auto *layout = new QHBoxLayout(&window);
        for (Pane *pane : {&binder, &group}) {
            pane->region = new QWidget(&window);
            auto *column = new QVBoxLayout(pane->region);
            pane->button = new QPushButton(QStringLiteral("Button"), pane->region);
            pane->list = new QListWidget(pane->region);
            column->addWidget(pane->button);
            column->addWidget(pane->list);
            layout->addWidget(pane->region);
        }
        editor = new QTextEdit(&window);
        outside = new QPushButton(QStringLiteral("Outside"), &window);
        layout->addWidget(editor);
        layout->addWidget(outside);
        window.resize(800, 300);
        registerPane(binder, Kind::binder);
        registerPane(group, Kind::groupView);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override
    {
        ArrowKeyRouter::shared().unregisterTarget(binder.token);
        ArrowKeyRouter::shared().unregisterTarget(group.token);
    }

    void registerPane(Pane &pane, Kind kind)
    {
        pane.token = ArrowKeyRouter::shared().registerTarget(
            pane.region, kind,
            [&pane](QKeyEvent *event) {
                pane.keys.append(event->key());
                return true;
            },
            [&pane] {
                ++pane.focusCalls;
                pane.list->setFocus();
            });
    }

    // A click on the widget, then the deferred focus step.
    void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QApplication::processEvents();
    }

    // A key pressed while `focus` has the keyboard (none: the window).
    void press(QWidget *focus, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (focus)
            focus->setFocus();
        else if (QWidget *current = QApplication::focusWidget())
            current->clearFocus();
        QTest::keyClick(focus ? focus : &window, Qt::Key(key), modifiers);
    }

    QWidget window;
    Pane binder;
    Pane group;
    QTextEdit *editor = nullptr;
    QPushButton *outside = nullptr;
};

} // namespace

TEST(ArrowKeyRoutingRules, ArrowsGoToTheLastClickedRegionElseTheFirstGroupView)
{
    const QUuid b = QUuid::createUuid();
    const QUuid g = QUuid::createUuid();
    const QUuid gone = QUuid::createUuid();
    const QList<Region> both{{b, Kind::binder}, {g, Kind::groupView}};
    const QList<Region> binderOnly{{b, Kind::binder}};
    const struct {
        QList<Region> visible;
        std::optional<LastClick> last;
        std::optional<QUuid> expected;
    } cases[] = {
        {both, std::nullopt, g},                 // no click yet: the group view
        {binderOnly, std::nullopt, b},           // no group view: the first region
        {both, LastClick{b}, b},                 // the region clicked last
        {both, LastClick{}, std::nullopt},       // clicked elsewhere: not routed
        {both, LastClick{gone}, g},              // a region since gone: the group view
        {binderOnly, LastClick{gone}, std::nullopt},
        {{}, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ArrowKeyRouting::arrowTarget(c.visible, c.last), c.expected);

    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool arrow;
        bool shiftTab;
    } keys[] = {
        {Qt::Key_Down, Qt::NoModifier, true, false},
        {Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier, true, false},
        {Qt::Key_Up, Qt::AltModifier, false, false},
        {Qt::Key_Right, Qt::MetaModifier, false, false},
        {Qt::Key_A, Qt::NoModifier, false, false},
        {Qt::Key_Backtab, Qt::ShiftModifier, false, true},
        {Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier, false, false},
        {Qt::Key_Tab, Qt::NoModifier, false, false},
    };
    for (const auto &k : keys) {
        EXPECT_EQ(ArrowKeyRouting::isRoutedArrow(k.key, k.modifiers), k.arrow) << k.key;
        EXPECT_EQ(ArrowKeyRouting::isShiftTab(k.key, k.modifiers), k.shiftTab) << k.key;
    }
}

TEST_F(ArrowKeyRouterTest, ArrowsThatReachNoListGoToThePaneClickedLast)
{
    // Nothing clicked yet: the group view takes them.
    press(outside, Qt::Key_Down);
    EXPECT_EQ(group.keys, QList<int>{Qt::Key_Down});

    // A click on the binder's button gives the binder the keyboard once the
    // button is up; arrows from a widget that ignores them go there.
    click(binder.button);
    EXPECT_EQ(binder.focusCalls, 1);
    press(nullptr, Qt::Key_Up);
    press(binder.button, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(binder.keys, (QList<int>{Qt::Key_Up, Qt::Key_Left}));

    // A click into a region's own list leaves the keyboard with it.
    const int before = group.focusCalls;
    click(group.list->viewport());
    EXPECT_EQ(group.focusCalls, before);

    // Lists, text and Alt keep their arrows; a click outside every region
    // lets arrows take their usual way.
    const qsizetype routed = group.keys.size() + binder.keys.size();
    press(group.list, Qt::Key_Down);
    press(editor, Qt::Key_Down);
    press(nullptr, Qt::Key_Down, Qt::AltModifier);
    click(outside);
    press(nullptr, Qt::Key_Down);
    EXPECT_EQ(group.keys.size() + binder.keys.size(), routed);
}

TEST_F(ArrowKeyRouterTest, ShiftTabGoesToTheBinderAndTheBindersTabToTheViewBesideIt)
{
    press(group.button, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), binder.list);
    EXPECT_TRUE(ArrowKeyRouter::shared().ownsLastClick(binder.region));

    // Text and lists keep Shift+Tab.
    const int calls = binder.focusCalls;
    press(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    press(group.list, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(binder.focusCalls, calls);

    EXPECT_TRUE(ArrowKeyRouter::shared().focusGroupView(binder.region));
    EXPECT_EQ(QApplication::focusWidget(), group.list);
    EXPECT_TRUE(ArrowKeyRouter::shared().ownsLastClick(group.region));

    // Without a group view, the largest editor outside the binder.
    ArrowKeyRouter::shared().unregisterTarget(group.token);
    EXPECT_TRUE(ArrowKeyRouter::shared().focusGroupView(binder.region));
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_FALSE(ArrowKeyRouter::shared().ownsLastClick(binder.region));
    editor->hide();
    EXPECT_FALSE(ArrowKeyRouter::shared().focusGroupView(binder.region));
}
