// Every key of the command table, pressed in a whole window on the sample
// with the keyboard in each place a writer can have it: the editor's text,
// the editor's text while the menu bar holds the keyboard (Alt+E, then
// Escape once), the binder's list, the outliner, the corkboard, the
// inspector's notes, the project search field and the text fields of
// sheets (the Quick Open filter, the Suggest an Edit box).
// Each key does its own command there or nothing: never what the text field
// itself binds to it, never another view's command. The table is read from
// the command table itself, so a command added later is swept too.
//
// Every command's handler is replaced by one that only counts, so a key
// that runs a command changes nothing else, and whatever changes in a text,
// the binder or the selection came from the widget that had the key. Each
// place is swept twice: with every command allowed by its rule (the key must
// reach it) and with every command off (the key must do nothing).

#include "support/WholeWindow.h"

#include "app/board/view/CorkboardView.h"
#include "app/outliner/OutlineList.h"
#include "app/outliner/OutlineView.h"
#include "app/panels/quick/QuickOpenDialog.h"
#include "app/review/NewSuggestionSheet.h"
#include "app/model/project/ProjectSheets.h"
#include "app/widgets/KeyboardOwner.h"
#include "app/shell/menus/CommandTable.h"
#include "app/window/inspectors/MarkdownNotesEditor.h"
#include "app/window/state/GroupViewMode.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace velto::testing {
namespace {

using C = CommandId;
using Owner = CommandKeys::Owner;

struct SweptKey {
    QKeyCombination key;
    QList<CommandId> commands; // every command with this key
};

// The keys of the table, each once with all its commands.
QList<SweptKey> tableKeys()
{
    QList<SweptKey> keys;
    for (const MenuEntry &entry : CommandTable::entries()) {
        if (entry.id == noCommand || !*entry.shortcut || entry.kind == EntryKind::Note)
            continue;
        const QKeySequence sequence = CommandTable::shortcut(entry.id);
        if (sequence.isEmpty())
            continue;
        const auto known = std::find_if(keys.begin(), keys.end(), [&](const SweptKey &k) { return k.key == sequence[0]; });
        if (known != keys.end())
            known->commands << entry.id;
        else
            keys.append({sequence[0], {entry.id}});
    }
    return keys;
}

QString keyName(QKeyCombination key) { return QKeySequence(key).toString(QKeySequence::PortableText); }

// What one widget saw of a key: the check that no text field's own
// binding ever acts on a command's key, whatever the keyboard scheme binds.
class KeyProbe final : public QObject {
public:
    explicit KeyProbe(int key) : m_key(key) {}
    bool sawOverride = false;
    bool sawPress = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The presses of the modifiers that come first are nobody's keys.
        const bool key = (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
                         && static_cast<QKeyEvent *>(event)->key() == m_key;
        sawOverride |= key && event->type() == QEvent::ShortcutOverride;
        sawPress |= key && event->type() == QEvent::KeyPress;
        return false;
    }

private:
    int m_key;
};

class CommandKeySweepWindowTest : public WholeWindowFixture {
protected:
    struct Place {
        QString name;
        std::function<QWidget *()> enter; // gives the place the keyboard; answers who has it
        bool text = false;                // the keyboard is in a text field
        bool binderList = false;          // the binder's commands act here
        bool sheet = false;               // a sheet over the window: no command of the window acts
    };

    // The state a key may change, read before and after it.
    struct Observed {
        QString text;
        int anchor = -1;
        int position = -1;
        QStringList order;
        IdSet selection;
        friend bool operator==(const Observed &, const Observed &) = default;
    };

    void SetUp() override
    {
        WholeWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        keys = tableKeys();
        ASSERT_GT(keys.size(), 100) << "the table's keys";
    }

    // Every command with a key counts its runs instead of acting.
    void replaceHandlers()
    {
        for (const SweptKey &key : keys) {
            for (const CommandId id : key.commands)
                commands().registerHandler(id, [this, id] { ran << id; }, [this] { return allowed; });
        }
        commands().refresh();
    }

    static Observed observe(QWidget *focus, const ProjectModel &model, const QStringList &order)
    {
        Observed seen;
        seen.order = order;
        seen.selection = model.editorSelection();
        if (auto *line = qobject_cast<QLineEdit *>(focus)) {
            seen.text = line->text();
            seen.position = line->cursorPosition();
            seen.anchor = line->selectionStart();
        } else if (auto *edit = qobject_cast<QTextEdit *>(focus)) {
            seen.text = edit->toPlainText();
            seen.position = edit->textCursor().position();
            seen.anchor = edit->textCursor().anchor();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
            seen.text = plain->toPlainText();
            seen.position = plain->textCursor().position();
            seen.anchor = plain->textCursor().anchor();
        }
        return seen;
    }

    // Binder order of the whole project, by titles.
    QStringList projectOrder() const
    {
        QStringList titles;
        const std::function<void(const BinderItem &, const QString &)> walk = [&](const BinderItem &item,
                                                                                  const QString &path) {
            for (const BinderItem &child : item.children) {
                titles << path + child.title;
                walk(child, path + child.title + u'/');
            }
        };
        walk(model().root(), QString());
        return titles;
    }

    // Puts back what a key changed, so the next key starts alike.
    void restore(QWidget *focus, const Observed &before)
    {
        if (auto *editor = qobject_cast<CitationTextView *>(focus)) {
            for (int step = 0; step < 4 && editor->editorText() != before.text; ++step)
                editor->undo();
        } else if (auto *line = qobject_cast<QLineEdit *>(focus)) {
            if (line->text() != before.text)
                line->setText(before.text);
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
            if (plain->toPlainText() != before.text)
                plain->setPlainText(before.text);
        }
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (model().editorSelection() != before.selection)
            model().setEditorSelection(before.selection);
        QCoreApplication::processEvents();
    }

    // Presses every key in the place and checks what came of it.
    void sweep(const Place &place)
    {
        for (const SweptKey &swept : keys) {
            QWidget *focus = place.enter();
            if (!focus) {
                ADD_FAILURE() << place.name.toStdString() << ": the place could not take the keyboard";
                return;
            }
            commands().refresh();
            const Owner owner = CommandTable::ownerInTextField(swept.key);
            QList<CommandId> expected;
            for (const CommandId id : swept.commands) {
                const QAction *item = commands().action(id);
                const bool inScope = (!CommandTable::actsOnBinder(id) || place.binderList) && !place.sheet;
                if (item && item->isEnabled() && item->isVisible() && inScope)
                    expected << id;
            }
            // In a text field the Edit menu's editing keys and the binder's
            // keys are the field's own.
            const bool fieldsOwn = place.text && owner == Owner::text;
            const Observed before = observe(focus, model(), projectOrder());
            KeyProbe probe(swept.key.key());
            focus->installEventFilter(&probe);
            ran.clear();
            QTest::keyClick(focus, swept.key.key(), swept.key.keyboardModifiers());
            focus->removeEventFilter(&probe);
            QCoreApplication::processEvents();
            const Observed after = observe(focus, model(), projectOrder());

            const std::string where = place.name.toStdString() + ", " + keyName(swept.key).toStdString() + " ("
                                      + CommandTable::title(swept.commands.first()).toStdString() + ")";
            for (const CommandId id : ran)
                EXPECT_TRUE(swept.commands.contains(id)) << where << " ran " << CommandTable::title(id).toStdString();
            EXPECT_LE(ran.size(), 1) << where << " ran more than one command";
            if (fieldsOwn) {
                for (const CommandId id : ran)
                    EXPECT_FALSE(CommandTable::actsOnBinder(id)) << where << ": a binder command took a text's key";
            } else {
                if (!expected.isEmpty())
                    EXPECT_EQ(ran.size(), 1) << where << ": the key did not reach its command";
                else
                    EXPECT_TRUE(ran.isEmpty()) << where << " ran a command that may not run";
                EXPECT_EQ(after, before) << where << ": something other than the command acted on the key";
                if (place.text) {
                    EXPECT_FALSE(probe.sawPress || probe.sawOverride)
                        << where << ": the text field was offered a command's key";
                }
            }
            if (HasFailure() && ++failures > 40)
                return;
            restore(focus, before);
        }
    }

    void sweepBothWays(const Place &place)
    {
        replaceHandlers();
        allowed = true;
        sweep(place);
        allowed = false;
        commands().refresh();
        sweep(place);
    }

    // The editor's text on Arrival, "cottage" selected.
    QWidget *enterEditor()
    {
        if (model().editorSelection() != IdSet{sample::arrival})
            select(sample::arrival);
        CitationTextView *text = mainEditor()->textView();
        if (window->focusWidget() != text)
            focus(text);
        const int at = int(textOf(mainEditor()).indexOf(QStringLiteral("cottage")));
        if (at < 0)
            return nullptr;
        selectText(mainEditor(), at, 7);
        return text;
    }

    // The same, then Alt+E and Escape: the menu bar keeps the keyboard.
    QWidget *enterMenuBarOverEditor()
    {
        QWidget *text = enterEditor();
        if (!text)
            return nullptr;
        QTest::keyClick(text, Qt::Key_E, Qt::AltModifier);
        QCoreApplication::processEvents();
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return nullptr;
        QTest::keyClick(popup, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QWidget *bar = QApplication::focusWidget();
        return bar && KeyboardOwner::isMenuChrome(bar) && KeyboardOwner::of(window) == text ? bar : nullptr;
    }

    QWidget *enterBinder()
    {
        if (model().editorSelection() != IdSet{sample::arrival})
            select(sample::arrival);
        BinderListView *list = binderList();
        if (window->focusWidget() != list)
            focus(list);
        return list;
    }

    // The folder's outline (or corkboard), the keyboard on its list.
    QWidget *enterGroupView(GroupViewMode mode)
    {
        if (content()->currentGroupViewMode() != mode || model().editorSelection() != IdSet{sample::manuscript}) {
            select(sample::manuscript);
            content()->switchViewMode(mode);
            QCoreApplication::processEvents();
        }
        QWidget *view = nullptr;
        if (mode == GroupViewMode::outline) {
            OutlineView *outline = content()->findChild<OutlineView *>();
            view = outline && outline->isVisible() ? outline->list() : nullptr;
        } else {
            CorkboardView *board = content()->findChild<CorkboardView *>();
            view = board && board->isVisible() ? board : nullptr;
        }
        if (!view)
            return nullptr;
        // The board hands the keyboard on to its cards' canvas.
        QWidget *now = window->focusWidget();
        if (now != view && !view->isAncestorOf(now))
            focus(view);
        now = window->focusWidget();
        return now == view || view->isAncestorOf(now) ? now : nullptr;
    }

    QWidget *enterInspectorNotes()
    {
        if (model().editorSelection() != IdSet{sample::arrival})
            select(sample::arrival);
        if (!model().showInspector()) {
            model().setShowInspector(true);
            QCoreApplication::processEvents();
        }
        MarkdownNotesEditor *notes = nullptr;
        for (MarkdownNotesEditor *candidate : content()->findChildren<MarkdownNotesEditor *>()) {
            if (candidate->isVisible())
                notes = candidate;
        }
        if (notes && window->focusWidget() != notes) {
            focus(notes);
            notes->setPlainText(QStringLiteral("A note on the ferry"));
        }
        return notes;
    }

    // The project search field over the binder, a word typed in it.
    QWidget *enterSearchField()
    {
        if (model().editorSelection() != IdSet{sample::arrival})
            select(sample::arrival);
        content()->beginSearch();
        QCoreApplication::processEvents();
        QLineEdit *field = nullptr;
        for (QLineEdit *candidate : content()->findChildren<QLineEdit *>()) {
            if (candidate->isVisible() && !candidate->isReadOnly() && content()->isAncestorOf(candidate))
                field = candidate;
        }
        if (field && window->focusWidget() != field)
            focus(field);
        return field;
    }

    // The Quick Open sheet's filter, a word typed in it.
    QWidget *enterQuickOpen()
    {
        auto *sheet = qobject_cast<QuickOpenDialog *>(QApplication::activeModalWidget());
        if (!sheet || !sheet->isVisible()) {
            focus(enterEditor());
            model().sheets().present(ProjectSheet::QuickOpen);
            waitUntil([] { return qobject_cast<QuickOpenDialog *>(QApplication::activeModalWidget()) != nullptr; }, 3000);
            sheet = qobject_cast<QuickOpenDialog *>(QApplication::activeModalWidget());
            if (!sheet)
                return nullptr;
            sheet->filterField()->setText(QStringLiteral("Arr"));
        }
        if (QApplication::focusWidget() != sheet->filterField())
            focus(sheet->filterField());
        return sheet->filterField();
    }

    // The Suggest an Edit sheet's box: an editor's text in a sheet.
    QWidget *enterSuggestBox()
    {
        if (!suggestion) {
            suggestion = new NewSuggestionSheet(QStringLiteral("the cottage"), QStringLiteral("the cottage"), prefs, window);
            suggestion->setAttribute(Qt::WA_DeleteOnClose);
            suggestion->show();
            suggestion->activateWindow();
            if (!QTest::qWaitForWindowActive(suggestion))
                return nullptr;
        }
        CitationTextView *box = suggestion->editor()->textView();
        if (QApplication::focusWidget() != box)
            focus(box);
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(4);
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        return box;
    }

    QPointer<NewSuggestionSheet> suggestion;
    QList<SweptKey> keys;
    QList<CommandId> ran;
    bool allowed = true;
    int failures = 0;
};

TEST_F(CommandKeySweepWindowTest, TheEditorsKeysAreItsCommandsOrNothing)
{
    sweepBothWays({u"the editor"_qs, [this] { return enterEditor(); }, true, false});
}

TEST_F(CommandKeySweepWindowTest, WithTheMenuBarHoldingTheKeyboardTheKeysAreTheEditorsCommands)
{
    sweepBothWays({u"the menu bar over the editor"_qs, [this] { return enterMenuBarOverEditor(); }, false, false});
}

TEST_F(CommandKeySweepWindowTest, TheBindersKeysAreItsCommandsOrNothing)
{
    sweepBothWays({u"the binder"_qs, [this] { return enterBinder(); }, false, true});
}

TEST_F(CommandKeySweepWindowTest, TheOutlinersAndCorkboardsKeysAreTheirCommandsOrNothing)
{
    sweepBothWays({u"the outliner"_qs, [this] { return enterGroupView(GroupViewMode::outline); }, false, false});
    sweepBothWays({u"the corkboard"_qs, [this] { return enterGroupView(GroupViewMode::corkboard); }, false, false});
}

TEST_F(CommandKeySweepWindowTest, ASheetsTextFieldsKeepNoCommandsKeyAndTheWindowsCommandsWait)
{
    sweepBothWays({u"the Quick Open sheet's field"_qs, [this] { return enterQuickOpen(); }, true, false, true});
    if (QWidget *sheet = QApplication::activeModalWidget())
        sheet->close();
    QCoreApplication::processEvents();
    sweepBothWays({u"the Suggest an Edit sheet's box"_qs, [this] { return enterSuggestBox(); }, true, false, true});
    delete suggestion.data();
}

TEST_F(CommandKeySweepWindowTest, TheTextFieldsBesideTheEditorKeepNoCommandsKey)
{
    sweepBothWays({u"the inspector's notes"_qs, [this] { return enterInspectorNotes(); }, true, false});
    sweepBothWays({u"the project search field"_qs, [this] { return enterSearchField(); }, true, false});
}

} // namespace
} // namespace velto::testing
