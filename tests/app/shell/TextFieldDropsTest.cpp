// The program's text fields and what is dragged onto them: a card or a
// binder row never types its identifier into a title, a synopsis or the
// notes, and text dragged in from elsewhere is taken as a copy, so the
// editor it came from keeps it.

#include "app/model/core/ItemDragFormat.h"
#include "app/model/core/Preferences.h"
#include "app/shell/TextFieldDrops.h"
#include "app/window/inspectors/MarkdownNotesEditor.h"
#include "tests/app/shell/support/ShellTestSupport.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>

namespace velto::testing {
namespace {

class TextFieldDropsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ASSERT_TRUE(temp.isValid());
        prefs = std::make_unique<Preferences>(temp.filePath(QStringLiteral("prefs.json")));
        notes = std::make_unique<MarkdownNotesEditor>(
            *prefs, MarkdownNotesEditor::Binding{[this] { return bound; }, [this](const QString &text) { bound = text; }},
            false);
        title = std::make_unique<QLineEdit>(QStringLiteral("Arrival"));
        guard = std::make_unique<TextFieldDropGuard>();
    }

    // An editor going away writes its waiting text later, through the
    // binding, which writes into this fixture: that write lands now, while
    // the fixture is still here, not in whichever test runs next.
    void TearDown() override
    {
        notes.reset();
        QCoreApplication::sendPostedEvents();
    }

    // Drags `data` over a field and drops it, as a drag from elsewhere
    // that proposes a move (the default of a drag from an editor, Shift
    // here). Answers the action the drop was taken with, or none.
    static std::optional<Qt::DropAction> dropOn(QWidget *target, const QMimeData &data)
    {
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        const QPoint at(4, 4);
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return std::nullopt;
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(drop.proposedAction(), Qt::MoveAction);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted() ? std::optional<Qt::DropAction>(drop.dropAction()) : std::nullopt;
    }

    QTemporaryDir temp;
    std::unique_ptr<Preferences> prefs;
    QString bound = QStringLiteral("A grey back of rock.");
    std::unique_ptr<MarkdownNotesEditor> notes;
    std::unique_ptr<QLineEdit> title;
    std::unique_ptr<TextFieldDropGuard> guard;
};

TEST_F(TextFieldDropsTest, ACardOrABinderRowIsNeverTypedIntoAField)
{
    // What a card or a row carries: its identifier as text, for the boards.
    const QString identifier = QStringLiteral("2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9");
    QMimeData card;
    card.setData(ItemDragFormat::binderRows(), identifier.toUtf8());
    card.setText(identifier);
    EXPECT_EQ(dropOn(title.get(), card), std::nullopt);
    EXPECT_EQ(title->text(), QStringLiteral("Arrival"));
    EXPECT_EQ(dropOn(notes->viewport(), card), std::nullopt);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("A grey back of rock."));
}

TEST_F(TextFieldDropsTest, TextDraggedInFromElsewhereIsTakenAsACopy)
{
    QMimeData words;
    words.setText(QStringLiteral("Gulls "));
    EXPECT_EQ(dropOn(title.get(), words), Qt::CopyAction);
    EXPECT_TRUE(title->text().contains(QStringLiteral("Gulls"))) << title->text().toStdString();
    EXPECT_EQ(dropOn(notes->viewport(), words), Qt::CopyAction);
    EXPECT_TRUE(notes->toPlainText().contains(QStringLiteral("Gulls"))) << notes->toPlainText().toStdString();
}

} // namespace
} // namespace velto::testing
