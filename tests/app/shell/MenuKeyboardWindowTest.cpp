// The menus of a real window on the sample project, by keyboard: every menu
// of the menu bar and every item of every menu, opened as the writer opens
// it (so the items filled on opening count too), has an accelerator letter
// of its own within its menu; the menus' letters are no command's Alt
// shortcut; and Alt with a letter types into no text field. So in every
// language that ships: chosen and relaunched, the window's menus and Qt's own
// buttons show it, with letters of its own titles.

#include "support/WholeWindow.h"

#include "app/model/settings/InterfaceLanguage.h"
#include "app/shell/menus/CommandAccelerators.h"
#include "app/shell/menus/CommandTable.h"
#include "app/shell/menus/MenuAccelerators.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

namespace velto::testing {
namespace {

class MenuKeyboardWindowTest : public WholeWindowFixture {
protected:
    // The items of `menu` as it shows them, and those of its submenus,
    // each menu opened while its letters are read.
    void checkMenu(QMenu &menu, const QString &path)
    {
        menu.popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        QHash<QChar, QString> letters;
        QList<QMenu *> submenus;
        for (QAction *action : menu.actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            ++itemCount;
            const QString title = MenuAccelerators::plainTitle(action->text());
            const QChar letter = MenuAccelerators::marked(action->text());
            EXPECT_FALSE(letter.isNull()) << (path + QStringLiteral(" ▸ ") + title).toStdString() << " has no accelerator";
            if (!letter.isNull()) {
                EXPECT_FALSE(letters.contains(letter)) << (path + QStringLiteral(" ▸ ") + title).toStdString() << " shares "
                                                       << QString(letter).toStdString() << " with "
                                                       << letters.value(letter).toStdString();
                letters.insert(letter, title);
            }
            if (action->menu())
                submenus << action->menu();
        }
        for (QMenu *submenu : submenus)
            checkMenu(*submenu, path + QStringLiteral(" ▸ ") + MenuAccelerators::plainTitle(submenu->title()));
        menu.hide();
        QCoreApplication::processEvents();
    }

    // The menus of the menu bar with their letters, each menu checked.
    QHash<QChar, QString> checkMenuBar()
    {
        const QSet<QChar> altKeys = CommandAccelerators::altShortcutLetters();
        QHash<QChar, QString> menuLetters;
        for (QAction *menuAction : window->menuBar()->actions()) {
            const QString title = MenuAccelerators::plainTitle(menuAction->text());
            const QChar letter = MenuAccelerators::marked(menuAction->text());
            EXPECT_FALSE(letter.isNull()) << title.toStdString();
            EXPECT_FALSE(altKeys.contains(letter)) << title.toStdString() << " opens with a command's Alt key";
            EXPECT_FALSE(menuLetters.contains(letter)) << title.toStdString();
            menuLetters.insert(letter, title);
            checkMenu(*menuAction->menu(), title);
        }
        return menuLetters;
    }

    int itemCount = 0;
};

// The window of a program started with a language stored as the writer's
// choice.
class MenuLanguageWindowTest : public MenuKeyboardWindowTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        InterfaceLanguage::store(prefs, QString::fromLatin1(GetParam()));
        MenuKeyboardWindowTest::SetUp();
    }
    void TearDown() override
    {
        MenuKeyboardWindowTest::TearDown();
        qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    }
};

TEST_P(MenuLanguageWindowTest, TheMenusSpeakTheLanguageWithLettersOfTheirOwn)
{
    const QString code = QString::fromLatin1(GetParam());
    EXPECT_EQ(InterfaceLanguage::runningLocalization(), code);
    EXPECT_TRUE(InterfaceLanguage::keepsRunningLocalization(code + QStringLiteral("-CH")));
    EXPECT_FALSE(InterfaceLanguage::keepsRunningLocalization(u"en"_qs));
    prefs.setBool(QStringLiteral("aiEnabled"), true);
    select(sample::arrival);
    focus(mainEditor()->textView());
    commands().refresh();

    const QHash<QChar, QString> menuLetters = checkMenuBar();
    EXPECT_EQ(menuLetters.size(), 9);
    EXPECT_GT(itemCount, 200);
    const QString file = MenuAccelerators::plainTitle(window->menuBar()->actions().first()->text());
    EXPECT_NE(file, u"File"_qs);
    EXPECT_EQ(file, QCoreApplication::translate(CommandTable::translationContext, "File"));
    EXPECT_NE(MenuAccelerators::plainTitle(action(CommandId::Save)->text()), u"Save"_qs);
    // Qt's own texts of its standard buttons and dialogs follow.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_qs);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MenuLanguageWindowTest, ::testing::Values("de", "es", "fr"));

TEST_F(MenuKeyboardWindowTest, EveryMenuAndItemHasALetterOfItsOwn)
{
    // The assistant's items are hidden while it is off: shown, they count.
    prefs.setBool(QStringLiteral("aiEnabled"), true);
    select(sample::arrival);
    focus(mainEditor()->textView());
    commands().refresh();

    EXPECT_TRUE(CommandAccelerators::altShortcutLetters().contains(u'S')) << "Take Snapshot is Alt+S";
    const QHash<QChar, QString> menuLetters = checkMenuBar();
    EXPECT_EQ(menuLetters.value(u'F'), QStringLiteral("File"));
    EXPECT_EQ(menuLetters.value(u'O'), QStringLiteral("Format"));
    EXPECT_GT(itemCount, 200);
    // The conventional letters.
    EXPECT_EQ(action(CommandId::Save)->text(), QStringLiteral("&Save"));
    EXPECT_EQ(action(CommandId::Quit)->text(), QStringLiteral("&Quit"));
    EXPECT_EQ(action(CommandId::Preferences)->text(), QStringLiteral("Pr&eferences…"));
    EXPECT_EQ(action(CommandId::CommentsAndSuggestions)->text().count(QStringLiteral("&&")), 1)
        << "the title's own & is shown as itself";
}

TEST_F(MenuKeyboardWindowTest, AltWithALetterOpensAMenuOrDoesNothingButNeverTypes)
{
    select(sample::arrival);
    CitationTextView *editor = mainEditor()->textView();
    auto *field = new QLineEdit(window);
    field->move(0, 0);
    field->show();
    const QSet<QChar> commandKeys = CommandAccelerators::altShortcutLetters();
    for (QWidget *target : {static_cast<QWidget *>(editor), static_cast<QWidget *>(field)}) {
        focus(target);
        const QString before = target == editor ? textOf(mainEditor()) : field->text();
        int opened = 0;
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
            if (commandKeys.contains(QChar(letter)))
                continue; // a command of its own (tested with the commands)
            QTest::keyClick(target, Qt::Key(Qt::Key_A + (letter - u'A')), Qt::AltModifier);
            QCoreApplication::processEvents();
            if (QWidget *popup = QApplication::activePopupWidget()) {
                ++opened;
                popup->close();
                QCoreApplication::processEvents();
                focus(target);
            }
        }
        EXPECT_EQ(opened, window->menuBar()->actions().size()) << "each menu opens with its letter";
        EXPECT_EQ(target == editor ? textOf(mainEditor()) : field->text(), before) << "nothing was typed";
        QTest::keyClicks(target, QStringLiteral("x"));
        EXPECT_NE(target == editor ? textOf(mainEditor()) : field->text(), before) << "plain typing still types";
    }
}

// Typing fades the toolbar and the bars around the editor. The writer
// turning to the menus brings them back: a menu opening (with the Alt that
// goes down in the editor), or the menu bar taking the keyboard before any
// menu opens.
TEST_F(MenuKeyboardWindowTest, TheBarsComeBackWhenTheWriterTurnsToTheMenus)
{
    select(sample::arrival);
    CitationTextView *editor = mainEditor()->textView();
    focus(editor);
    QTest::keyClicks(editor, QStringLiteral("x"));
    ASSERT_TRUE(model().isTypingQuietly()) << "typing fades the bars";
    QTest::keyPress(editor, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(editor, Qt::Key_F, Qt::AltModifier);
    QCoreApplication::processEvents();
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(model().isTypingQuietly()) << "the menu shows over the bars it faded";
    popup->close();
    QTest::keyRelease(editor, Qt::Key_Alt);
    QCoreApplication::processEvents();

    focus(editor);
    model().setTypingQuietly(true);
    window->menuBar()->setFocus(Qt::MenuBarFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(model().isTypingQuietly()) << "the menu bar took the keyboard";
}

} // namespace
} // namespace velto::testing
