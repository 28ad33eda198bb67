// Every window and sheet the menus open lets the keyboard go, in a whole
// window on the sample: each command of the command table is chosen in
// turn, and whatever window or sheet it opens (a keyed window, a sheet, an
// alert, a file chooser) is checked as a writer with only a keyboard meets
// it: it opens with the keyboard on a control that shows its focus mark,
// Tab leaves every text field in it, and Escape closes it (Ctrl+W too for a
// window that is no dialog). The commands come from the table itself, so a
// command added later is swept too; those left out act outside the program
// (a browser, the file manager, the network, outside tools) or end it.

#include "support/WholeWindow.h"

#include "app/editor/keys/CommandKeys.h"
#include "app/shell/menus/CommandTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

namespace velto::testing {
namespace {

using C = CommandId;

constexpr int sweepParts = 5;

// Commands whose effect is outside the program, or that end the window.
bool leftOut(CommandId id)
{
    switch (id) {
    case C::Quit:
    case C::CloseWindow:
    case C::NewWindow:             // another document window
    case C::WelcomeWindow:
    case C::ExploreExampleProject: // opens another project
    case C::Website:               // the browser
    case C::Support:
    case C::ShowInFileManager:     // the file manager
    case C::ShowResearchFolder:
    case C::OpenInDefaultApp:
    case C::CheckBibliographyHealth: // the network
    case C::CompileOnCloud:
    case C::MoveToCloud:
    case C::OpenSharedProject:
    case C::SyncNow:
    case C::RescanResources:
    case C::RunResearchScript: // outside programs
    case C::RunStaleScripts:
    case C::CompilePDFPandoc:
    case C::CompilePDFQuarto:
    case C::CompilePDFTypst:
    case C::CompileWord:
    case C::CompileLaTeX:
    case C::CompileTypstSource:
    case C::CompileEPUB:
    case C::CompileMarkdown:
    case C::ExportAgain:
    case C::ReadAloud: // the speech engine
    case C::Print:     // the desktop's printers
    case C::PrintEditorText:
    case C::CompositionMode: // takes the whole window
        return true;
    default:
        return false;
    }
}

QList<CommandId> tableCommands()
{
    QList<CommandId> ids;
    for (const MenuEntry &entry : CommandTable::entries()) {
        if ((entry.kind == EntryKind::Item || entry.kind == EntryKind::Check) && !leftOut(entry.id))
            ids << entry.id;
    }
    return ids;
}

bool isWindowOfItsOwn(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip
           && type != Qt::SplashScreen && !widget->testAttribute(Qt::WA_DontShowOnScreen);
}

QString describe(const QWidget *widget)
{
    QString title = widget->windowTitle();
    if (title.isEmpty()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            title = button->text().isEmpty() ? button->toolTip().left(40) : button->text();
        else
            title = widget->accessibleName().isEmpty() ? widget->objectName() : widget->accessibleName();
    }
    return QString::fromLatin1(widget->metaObject()->className()) + (title.isEmpty() ? QString() : QStringLiteral(" \"") + title + QLatin1Char('"'));
}

class WindowKeysSweepWindowTest : public WholeWindowFixture {
protected:
    void SetUp() override
    {
        WholeWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The assistant's items show while it is on.
        prefs.setBool(QStringLiteral("aiEnabled"), true);
    }

    // The editor on Arrival with a word selected: what most commands need.
    void prepare()
    {
        if (content()->currentGroupViewMode() != GroupViewMode::editor)
            content()->switchViewMode(GroupViewMode::editor);
        select(sample::arrival);
        focus(mainEditor()->textView());
        const QString text = textOf(mainEditor());
        const qsizetype at = text.indexOf(QStringLiteral("ferry"));
        selectText(mainEditor(), int(std::max<qsizetype>(at, 0)), at >= 0 ? 5 : 0);
    }

    QSet<QWidget *> openWindows() const
    {
        QSet<QWidget *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (isWindowOfItsOwn(widget))
                windows.insert(widget);
        }
        return windows;
    }

    // Whether the control with the keyboard looks different with it: its
    // focus frame, a highlighted field, a caret.
    // A default button is marked with or without the keyboard: it counts as
    // marked when it differs from a plain button.
    static bool showsFocusMark(QWidget *focused)
    {
        const QImage withFocus = focused->grab().toImage();
        auto *button = qobject_cast<QPushButton *>(focused);
        const bool wasDefault = button && button->isDefault();
        if (wasDefault)
            button->setDefault(false);
        focused->clearFocus();
        QCoreApplication::processEvents();
        const QImage without = focused->grab().toImage();
        if (wasDefault)
            button->setDefault(true);
        focused->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        return withFocus != without;
    }

    // Whether the window has a control besides `field` that Tab could reach.
    static bool hasOtherStop(const QWidget *opened, const QWidget *field)
    {
        const QList<QWidget *> widgets = opened->findChildren<QWidget *>();
        return std::any_of(widgets.cbegin(), widgets.cend(), [field](const QWidget *widget) {
            return widget != field && !field->isAncestorOf(widget) && widget->isVisible() && widget->isEnabled()
                   && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
        });
    }

    static QString textOf(const QWidget *field)
    {
        if (const auto *line = qobject_cast<const QLineEdit *>(field))
            return line->text();
        if (const auto *edit = qobject_cast<const QTextEdit *>(field))
            return edit->toPlainText();
        if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field))
            return plain->toPlainText();
        return QString();
    }
    using WholeWindowFixture::textOf;

    // The checks on one window the command opened; closes it.
    void check(QWidget *opened, const QString &command)
    {
        const std::string where = command.toStdString() + ": " + describe(opened).toStdString();
        QElapsedTimer shown;
        shown.start();
        opened->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(opened, 1000)) << where << " never takes the keyboard";
        QCoreApplication::processEvents();

        QWidget *focused = opened->focusWidget();
        EXPECT_TRUE(focused && focused->isVisible()) << where << " opens with the keyboard on no control";
        if (focused && focused->isVisible()) {
            EXPECT_TRUE(showsFocusMark(focused)) << where << ": " << describe(focused).toStdString()
                                                 << " has the keyboard and shows no mark";
        }

        // Every control Tab reaches shows that it has the keyboard.
        {
            QSet<QWidget *> visited;
            for (int stop = 0; stop < 25; ++stop) {
                QWidget *now = QApplication::focusWidget();
                if (!now || now->window() != opened || visited.contains(now))
                    break;
                visited.insert(now);
                // Qt's own file chooser stands in where the desktop has
                // none; its places list is Qt's.
                if (!qobject_cast<QFileDialog *>(opened)) {
                    EXPECT_TRUE(showsFocusMark(now)) << where << ": Tab reaches " << describe(now).toStdString()
                                                     << ", which shows no mark";
                }
                QTest::keyClick(now, Qt::Key_Tab);
                QCoreApplication::processEvents();
            }
        }

        // Tab leaves every field, and types nothing into it.
        for (QWidget *field : opened->findChildren<QWidget *>()) {
            if (!CommandKeys::isTextField(field) || !field->isVisible() || !field->isEnabled()
                || !(field->focusPolicy() & Qt::TabFocus) || qobject_cast<QLineEdit *>(field->parentWidget()))
                continue;
            // A document's own text (a quick reference window's) indents
            // with Tab, as the editor does.
            if (qobject_cast<CitationTextView *>(field) && !qobject_cast<QDialog *>(opened))
                continue;
            // A combo box's or spin box's line edit is the box's.
            if (qobject_cast<QLineEdit *>(field) && field->parentWidget()
                && (field->parentWidget()->inherits("QComboBox") || field->parentWidget()->inherits("QAbstractSpinBox")))
                continue;
            field->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            // A field alone in its sheet (a palette's filter) has no other
            // place for Tab to go.
            if (QApplication::focusWidget() != field || !hasOtherStop(opened, field))
                continue;
            const QString before = textOf(field);
            QTest::keyClick(field, Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_NE(QApplication::focusWidget(), field) << where << ": Tab stays in " << describe(field).toStdString();
            EXPECT_EQ(textOf(field), before) << where << ": Tab typed into " << describe(field).toStdString();
        }

        // An alert or sheet ignores its answering keys for a moment after it
        // shows (so that a key typed as it appears answers nothing).
        QTest::qWait(int(std::max<qint64>(0, 700 - shown.elapsed())));
        const bool dialog = qobject_cast<QDialog *>(opened) != nullptr;
        QPointer<QWidget> guarded(opened);
        const auto closedBy = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            if (!guarded)
                return true;
            guarded->activateWindow();
            if (!QTest::qWaitForWindowActive(guarded, 1000))
                return false;
            QWidget *receiver = QApplication::focusWidget() && QApplication::focusWidget()->window() == guarded
                                    ? QApplication::focusWidget()
                                    : guarded.data();
            QTest::keyClick(receiver, key, modifiers);
            return waitUntil([&] { return !guarded || !guarded->isVisible(); }, 1000);
        };
        if (!dialog) {
            EXPECT_TRUE(closedBy(Qt::Key_W, Qt::ControlModifier)) << where << ": Ctrl+W leaves it open";
            if (guarded && !guarded->isVisible())
                return;
        }
        EXPECT_TRUE(closedBy(Qt::Key_Escape, Qt::NoModifier)) << where << ": Escape leaves it open";
        if (guarded && guarded->isVisible()) {
            if (auto *asDialog = qobject_cast<QDialog *>(guarded.data()))
                asDialog->reject();
            else
                guarded->close();
        }
    }

    // Chooses the command and checks every window it opens (also those
    // shown by a nested event loop while the command runs).
    void sweepCommand(CommandId id)
    {
        documentWindow = window;
        prepare();
        commands().refresh();
        QAction *item = commands().action(id);
        if (!item || !item->isEnabled() || !item->isVisible())
            return;
        const QString name = CommandTable::title(id);
        const QSet<QWidget *> before = openWindows();
        QSet<QWidget *> known = before;
        int checked = 0;
        bool inCheck = false;
        QTimer watch;
        watch.setInterval(25);
        QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
            if (inCheck)
                return;
            for (QWidget *widget : openWindows()) {
                if (known.contains(widget))
                    continue;
                known.insert(widget);
                inCheck = true;
                check(widget, name);
                inCheck = false;
                ++checked;
                opened << name;
                return;
            }
        });
        watch.start();
        commands().trigger(id);
        // A window of its own may come a turn or two later.
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 80 || inCheck) {
            QTest::qWait(25);
            if (inCheck)
                quiet.restart();
        }
        watch.stop();
        // Whatever still stands (a window that did not close) goes now.
        for (QWidget *widget : openWindows()) {
            if (!before.contains(widget) && widget != documentWindow.data())
                widget->close();
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(documentWindow && documentWindow->isVisible()) << name.toStdString() << " closed the document window";
    }

    void sweep(int part, int parts)
    {
        const QList<CommandId> ids = tableCommands();
        for (qsizetype index = part; index < ids.size(); index += parts) {
            sweepCommand(ids.at(index));
            if (HasFatalFailure())
                return;
        }
    }

    QStringList opened;
    QPointer<QWidget> documentWindow;
};

// In parts, to keep each short: an alert or sheet waits a moment after it
// shows before Escape may close it.
class WindowKeysSweepPartTest : public WindowKeysSweepWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(WindowKeysSweepPartTest, EveryWindowTheMenusOpenLetsTheKeyboardGo)
{
    sweep(GetParam(), sweepParts);
    EXPECT_FALSE(opened.isEmpty()) << "the commands of this part opened no window";
}

INSTANTIATE_TEST_SUITE_P(Commands, WindowKeysSweepPartTest, ::testing::Range(0, sweepParts));

} // namespace
} // namespace velto::testing
