// "Rename File on Disk…" from a resource row's menu: the alert, its answer,
// and the rename that follows once the menu has closed.
#include "BinderTestSupport.h"
#include "tests/app/support/ModalAnswer.h"

#include "app/binder/BinderDialogs.h"
#include "app/binder/BinderMenus.h"
#include "app/binder/BinderSidebar.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace velto;
using namespace velto::testing;

namespace {

// Follows the rename entry from its alert to the file on disk. The first test drives the real
// dialog while it is open; the others give the sidebar a function that records the name it was
// asked about and returns a prepared answer. The entry asks only after its trigger has returned,
// so the tests set the answer first, trigger, and wait for the question before they look at the
// files, the model and the number of writes.
QAction *actionNamed(QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

TEST(RenameFileOnDiskAlert, StartsWithTheFileNameFocusedAndAnswersWithTheTypedText)
{
    ensureWidgetApplication();
    struct Case {
        const char *button;
        std::optional<QString> answer;
    };
    // The answer keeps its blanks, brackets and capital ending: the dialog hands back the text as
    // typed, and cleaning it is left to the rename. Cancel gives no answer even though the field
    // was filled.
    const Case cases[] = {{"Rename", QStringLiteral("  Results (final).PNG ")}, {"Cancel", std::nullopt}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        QString shown;
        bool fieldFocused = false;
        QStringList labels;
        // Has to exist before the question is asked, because that call does not return until the
        // dialog is answered. What the function sees is stored outside and checked afterwards.
        ModalAnswer answer([&](QWidget *dialog) {
            auto *field = dialog->findChild<QLineEdit *>();
            EXPECT_NE(field, nullptr);
            // An EXPECT does not stop the function, and an ASSERT cannot be used in one that
            // returns a value, so the null case is left by hand.
            if (!field)
                return false;
            // Read before the field is overwritten below.
            shown = field->text();
            // Asks which child of the dialog holds the focus. Unlike hasFocus(), this does not
            // depend on the window being the active one.
            fieldFocused = dialog->focusWidget() == field;
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                labels << label->text();
            field->setText(QStringLiteral("  Results (final).PNG "));
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == QString::fromUtf8(c.button))
                    button->click();
            return true;
        });
        EXPECT_EQ(BinderDialogs::askDiskFileName(nullptr, QStringLiteral("chart.png")), c.answer);
        EXPECT_EQ(shown, QStringLiteral("chart.png"));
        EXPECT_TRUE(fieldFocused);
        EXPECT_TRUE(labels.contains(QStringLiteral("Rename File on Disk")));
        EXPECT_TRUE(labels.contains(QStringLiteral(
            "The binder title stays as it is. Markdown links and board references update automatically. Spaces and "
            "characters that break LaTeX or links become underscores.")));
    }
}

class RenameFileOnDiskTest : public BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        BinderItem chart = document(QStringLiteral("Sales chart"), QStringLiteral("Research/Figures/chart.png"));
        chart.isResource = true;
        chartID = chart.id;
        open({folder(QStringLiteral("Draft"), {document(QStringLiteral("One"), QStringLiteral("Draft/One.md"))}),
              standardFolder(QStringLiteral("Research"), {chart}), standardFolder(QStringLiteral("Trash"))});
        writeFile(QStringLiteral("Research/Figures/chart.png"), "PNG");
        sidebar = std::make_unique<BinderSidebar>(*model);
        sidebar->setOperations(operations.get());
        // Takes the place of the dialog. An empty answer counts as Cancel.
        sidebar->askDiskFileName = [this](const QString &current) {
            asked << current;
            return answer;
        };
    }

    void TearDown() override
    {
        // The sidebar was built on a reference to the model, so it goes before the base class
        // clears up.
        sidebar.reset();
        BinderFixture::TearDown();
    }

    // Fills the caller's menu for one row and looks for the entry by its exact label, ellipsis
    // included. Gives nullptr when the row does not offer it. The row must be in the model, and
    // the menu must outlive the use of the action.
    QAction *menuEntry(QMenu &menu, const QUuid &row)
    {
        sidebar->menus().fillContextMenu(menu, *model->itemWithID(row));
        return actionNamed(menu, QStringLiteral("Rename File on Disk…"));
    }

    std::unique_ptr<BinderSidebar> sidebar;
    QUuid chartID;
    // The names handed to the question. The tests also wait on this list to learn that the
    // question has come up.
    QStringList asked;
    std::optional<QString> answer;
};

TEST_F(RenameFileOnDiskTest, OnlyResourceFilesOfferIt)
{
    QMenu document;
    EXPECT_EQ(menuEntry(document, id(QStringLiteral("One"))), nullptr);
    QMenu resource;
    EXPECT_NE(menuEntry(resource, chartID), nullptr);
}

TEST_F(RenameFileOnDiskTest, TheAlertComesAfterTheMenuAndItsAnswerRenamesTheFile)
{
    // Cancelled, then answered.
    for (const std::optional<QString> &typed : {std::optional<QString>(), std::optional(QStringLiteral("Results (final).PNG"))}) {
        // Emptied so that the wait below ends on this round's question and not on the one before.
        asked.clear();
        answer = typed;
        QMenu menu;
        QAction *entry = menuEntry(menu, chartID);
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        EXPECT_TRUE(asked.isEmpty()); // not while the menu is still open
        ASSERT_TRUE(waitUntil([this] { return !asked.isEmpty(); }));
        // The question gets the bare file name, without its folder. The second round sees
        // chart.png again because the cancelled one changed nothing.
        EXPECT_EQ(asked, QStringList{QStringLiteral("chart.png")});
        if (!typed) {
            EXPECT_EQ(model->itemWithID(chartID)->fileName, QStringLiteral("Research/Figures/chart.png"));
            EXPECT_EQ(writes, 0);
        }
    }
    EXPECT_EQ(model->itemWithID(chartID)->fileName, QStringLiteral("Research/Figures/Results_final.png"));
    EXPECT_EQ(model->itemWithID(chartID)->title, QStringLiteral("Sales chart"));
    EXPECT_EQ(readFile(QStringLiteral("Research/Figures/Results_final.png")), QByteArray("PNG"));
    // One write over both rounds, so it belongs to the answered one.
    EXPECT_EQ(writes, 1);
}

TEST_F(RenameFileOnDiskTest, AnItemRemovedBeforeTheAnswerIsLeftAlone)
{
    answer = QStringLiteral("Later");
    QMenu menu;
    QAction *entry = menuEntry(menu, chartID);
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    // The tree is replaced while the question is still pending, and the new one has no chart. The
    // entry's id then finds no item.
    open({folder(QStringLiteral("Draft"), {document(QStringLiteral("One"), QStringLiteral("Draft/One.md"))})});
    // The question is still asked; it is the answer that finds nothing to rename.
    ASSERT_TRUE(waitUntil([this] { return !asked.isEmpty(); }));
    EXPECT_EQ(readFile(QStringLiteral("Research/Figures/chart.png")), QByteArray("PNG"));
    // Where the file would be had the answer been applied: the typed name with the old extension.
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Research/Figures/Later.png")));
    EXPECT_FALSE(model->isErrorPresented());
}

} // namespace
