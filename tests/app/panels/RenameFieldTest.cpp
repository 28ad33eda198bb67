/*
 * Checks how a title field takes the focus, ends its editing once and gives the focus back. Host
 * shows an active window whose list has the focus; startRename then lays the field over it and
 * records commits and text changes. The list must have the focus before the field is made, because
 * that is the view the focus returns to. Tests act through keys and focus changes, then read the
 * records and the application's focus widget.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/panels/rename/RenameField.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace velto;
using namespace velto::testing;

namespace {

// A window with a list (the view that had the focus) into which a rename
// field is put, as the binder does.
struct Host {
    // Declared before the widgets below, which take it as their parent; it deletes those still in
    // it when Host ends.
    QWidget window;
    QListWidget *list = new QListWidget(&window);
    QLineEdit *elsewhere = new QLineEdit(&window);
    RenameField *field = nullptr;
    QList<std::pair<QString, bool>> commits;
    QStringList bound;

    Host()
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(list);
        column->addWidget(elsewhere);
        window.resize(300, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        list->setFocus();
        QApplication::processEvents();
    }

    // Connects before showing, so that no change or commit is missed, and waits because the focus
    // may arrive only through the event loop.
    void startRename(const QString &title)
    {
        field = new RenameField(title, &window);
        QObject::connect(field, &RenameField::committed,
                         [this](const QString &text, bool changed) { commits.append({text, changed}); });
        QObject::connect(field, &QLineEdit::textChanged, [this](const QString &text) { bound.append(text); });
        field->setGeometry(10, 10, 200, 24);
        field->show();
        EXPECT_TRUE(waitUntil([this] { return field->hasFocus(); }));
    }
};

} // namespace

TEST(RenameFieldTest, TakesTheFocusWithItsTextSelected)
{
    Host host;
    host.startRename(u"Chapter"_qs);
    EXPECT_EQ(host.field->selectedText(), u"Chapter"_qs);
    EXPECT_FALSE(host.field->hasFrame());
}

TEST(RenameFieldTest, ReturnTabAndEscapeEndItOnce)
{
    struct Case {
        const char *name;
        std::function<void(RenameField *)> act;
        QString text;
        bool changed;
    };
    const QList<Case> cases = {
        {"return untouched", [](RenameField *f) { QTest::keyClick(f, Qt::Key_Return); }, u"Chapter"_qs, false},
        {"typed then return",
         [](RenameField *f) {
             // The whole title is selected at the start, so typing replaces it. In the next case
             // End drops the selection first, and " 2" is appended.
             QTest::keyClicks(f, u"Prologue"_qs);
             QTest::keyClick(f, Qt::Key_Enter);
         },
         u"Prologue"_qs, true},
        {"tab commits", [](RenameField *f) {
             QTest::keyClick(f, Qt::Key_End);
             QTest::keyClicks(f, u" 2"_qs);
             QTest::keyClick(f, Qt::Key_Tab);
         },
         u"Chapter 2"_qs, true},
        {"shift tab commits", [](RenameField *f) { QTest::keyClick(f, Qt::Key_Backtab, Qt::ShiftModifier); },
         u"Chapter"_qs, false},
        {"escape puts the start text back",
         [](RenameField *f) {
             QTest::keyClicks(f, u"Oops"_qs);
             QTest::keyClick(f, Qt::Key_Escape);
         },
         u"Chapter"_qs, false},
    };
    for (const Case &c : cases) {
        Host host;
        host.startRename(u"Chapter"_qs);
        c.act(host.field);
        // The end of editing that follows changes nothing.
        host.elsewhere->setFocus(Qt::MouseFocusReason);
        // A second Return after the focus has moved must add no commit, so the count below stays
        // 1.
        QTest::keyClick(host.field, Qt::Key_Return);
        ASSERT_EQ(host.commits.size(), 1) << c.name;
        EXPECT_EQ(host.commits.first(), std::make_pair(c.text, c.changed)) << c.name;
        EXPECT_EQ(host.field->text(), c.text) << c.name;
        // The host's text follows: every keystroke, and the start text put back.
        EXPECT_TRUE(host.bound.isEmpty() || host.bound.last() == c.text) << c.name;
    }
}

TEST(RenameFieldTest, ClickingElsewhereCommitsAndFocusGoesBack)
{
    Host host;
    host.startRename(u"Chapter"_qs);
    QTest::keyClick(host.field, Qt::Key_End);
    QTest::keyClick(host.field, Qt::Key_Space);
    // Losing the focus is itself the commit, and the field then hands the focus to the list, not
    // to the widget that was just given it.
    host.elsewhere->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(host.commits.size(), 1);
    EXPECT_EQ(host.commits.first(), std::make_pair(u"Chapter "_qs, true)); // a trailing space is a change
    // The focus went back to the list that had it before the field appeared.
    EXPECT_EQ(QApplication::focusWidget(), host.list);
}

TEST(RenameFieldTest, WithThePriorViewGoneTheFocusLeavesTheField)
{
    Host host;
    host.startRename(u"Chapter"_qs);
    // Deleting a child also takes it out of its window, so it is not deleted twice. The field is
    // left with no view to return to.
    delete host.list;
    host.list = nullptr;
    QTest::keyClick(host.field, Qt::Key_Return);
    ASSERT_EQ(host.commits.size(), 1);
    EXPECT_FALSE(host.field->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(host.window.isActiveWindow());
}

TEST(RenameFieldTest, MovedIntoASecondWindowItDoesNotTakeTheFocusAgain)
{
    Host host;
    host.startRename(u"Chapter"_qs);
    Host second;
    // setParent hides a widget, so show() is needed again. The second window now owns the field
    // and is destroyed first, while host, which the connected lambdas use, still exists.
    host.field->setParent(&second.window);
    host.field->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), second.list);
}
