// The cloud's prompts as a writer meets them, on the offscreen platform: the
// name of a project moved to the cloud is shown as a text (a field that
// took no typing sent the typing to the check box below, and a space
// ticked the encryption), and the name of a new cloud project takes what
// is typed.
#include "app/cloud/CloudDialogs.h"

#include "tests/app/support/ModalAnswer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using velto::testing::ModalAnswer;

namespace {

struct Seen {
    bool nameField = false;
    QString fixedName;
    bool focusOnBox = false;
};

// Opens the prompt, lets `type` act in it, then confirms it.
std::optional<CloudProjectOptions> ask(bool nameEditable, const std::function<void(QDialog &)> &type, Seen &seen)
{
    QWidget window;
    window.show();
    CloudDialogs dialogs(&window);
    CloudProjectOptionsRequest request;
    request.title = QStringLiteral("Move \u201CNovel\u201D to Velto Cloud?");
    request.message = QStringLiteral("A copy goes to the cloud.");
    request.defaultName = QStringLiteral("Novel");
    request.nameEditable = nameEditable;
    request.confirmTitle = QStringLiteral("Move to Velto Cloud");
    ModalAnswer answer([&](QWidget *shown) {
        auto *dialog = qobject_cast<QDialog *>(shown);
        if (!dialog)
            return false;
        QTest::qWait(50);
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("cloudProjectName"));
        seen.nameField = field && field->isVisible();
        if (auto *fixed = dialog->findChild<QLabel *>(QStringLiteral("cloudProjectFixedName")))
            seen.fixedName = fixed->text();
        seen.focusOnBox = QApplication::focusWidget() == dialog->findChild<QCheckBox *>(QStringLiteral("cloudProjectEncrypt"));
        type(*dialog);
        dialog->accept();
        return true;
    });
    return dialogs.projectOptions(request);
}

} // namespace

TEST(CloudDialogsTest, AMovedProjectsNameIsATextAndANewProjectsNameTakesTyping)
{
    {
        Seen seen;
        const std::optional<CloudProjectOptions> options = ask(false, [](QDialog &) {}, seen);
        ASSERT_TRUE(options);
        EXPECT_FALSE(seen.nameField);
        EXPECT_EQ(seen.fixedName, u"Project name: Novel");
        EXPECT_TRUE(seen.focusOnBox);
        EXPECT_EQ(options->name, u"Novel");
        EXPECT_FALSE(options->encrypt);
    }
    {
        Seen seen;
        const std::optional<CloudProjectOptions> options = ask(
            true,
            [](QDialog &dialog) {
                QLineEdit *field = dialog.findChild<QLineEdit *>(QStringLiteral("cloudProjectName"));
                ASSERT_NE(field, nullptr);
                EXPECT_EQ(QApplication::focusWidget(), field);
                field->selectAll();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("My Book"));
            },
            seen);
        ASSERT_TRUE(options);
        EXPECT_TRUE(seen.nameField);
        EXPECT_EQ(options->name, u"My Book");
        EXPECT_FALSE(options->encrypt) << "a space typed in the name stays in the name";
    }
}
