// A whole window with its panels open (the assistant's chat and jobs, the
// inspector): no control of a panel keeps a mnemonic letter of a menu of
// the menu bar, so Alt with that letter opens the menu wherever the
// keyboard is.

#include "support/WholeWindow.h"

#include "app/shell/menus/MenuAccelerators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace velto::testing {
namespace {

using C = CommandId;

class PanelMnemonicsWindowTest : public WholeWindowFixture {
protected:
    QHash<QChar, QString> menuLetters() const
    {
        QHash<QChar, QString> letters;
        for (QAction *menu : window->menuBar()->actions())
            letters.insert(MenuAccelerators::marked(menu->text()), MenuAccelerators::plainTitle(menu->text()));
        return letters;
    }

    // Every control on screen outside the menu bar whose letter is a menu's.
    QStringList clashes() const
    {
        const QHash<QChar, QString> menus = menuLetters();
        QStringList found;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisible() || window->menuBar()->isAncestorOf(widget))
                continue;
            QString text;
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
                text = label->text();
            const QChar letter = MenuAccelerators::marked(text);
            if (!letter.isNull() && menus.contains(letter))
                found << MenuAccelerators::plainTitle(text) + QStringLiteral(" takes Alt+") + letter + QStringLiteral(" of ")
                             + menus.value(letter);
        }
        return found;
    }

    // The title of the menu Alt with `key` opens from the editor, if any.
    QString menuOpenedBy(Qt::Key key)
    {
        focus(mainEditor()->textView());
        QTest::keyClick(mainEditor()->textView(), key, Qt::AltModifier);
        QCoreApplication::processEvents();
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            return {};
        const QString title = MenuAccelerators::plainTitle(popup->title());
        popup->close();
        QCoreApplication::processEvents();
        return title;
    }
};

TEST_F(PanelMnemonicsWindowTest, NoPanelControlTakesAMenuBarLetter)
{
    prefs.setBool(QStringLiteral("aiEnabled"), true);
    select(sample::arrival);
    const QHash<QChar, QString> menus = menuLetters();
    ASSERT_EQ(menus.value(u'C'), QStringLiteral("Compile"));
    ASSERT_EQ(menus.value(u'W'), QStringLiteral("Write"));

    ASSERT_TRUE(commands().trigger(C::ChatWithAI));
    QCoreApplication::processEvents();
    EXPECT_EQ(clashes(), QStringList()) << "with the chat column open";
    EXPECT_EQ(menuOpenedBy(Qt::Key_C), QStringLiteral("Compile"));
    EXPECT_EQ(menuOpenedBy(Qt::Key_W), QStringLiteral("Write"));

    ASSERT_TRUE(commands().trigger(C::AskSummarizeReview));
    QCoreApplication::processEvents();
    EXPECT_EQ(clashes(), QStringList()) << "with the assistant's jobs open";
    EXPECT_EQ(menuOpenedBy(Qt::Key_W), QStringLiteral("Write"));

    model().setShowInspector(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(clashes(), QStringList()) << "with the inspector open";
}

} // namespace
} // namespace velto::testing
