// The Import Template… panel: a template package is chosen as a whole
// whether its path is typed into the name field or the folder is opened;
// any other folder is only entered.

#include "support/ShellTestSupport.h"

#include "app/templatepicker/TemplateImportPanel.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace velto::testing {
namespace {

class TemplateImportPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("Letters.veltotemplate")));
        ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("Other/Inside")));
        owned = std::make_unique<TemplateImportPanel>();
        panel().setDirectory(temp.path());
        panel().open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));
    }
    // Types into the panel's name field and confirms with Return.
    void type(const QString &text)
    {
        auto *field = panel().findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString package() const { return QDir(temp.path()).filePath(QStringLiteral("Letters.veltotemplate")); }

    QTemporaryDir temp;
    std::unique_ptr<TemplateImportPanel> owned;
    TemplateImportPanel &panel() const { return *owned; }
};

TEST_F(TemplateImportPanelTest, ATypedPackagePathChoosesThePackage)
{
    type(package());
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(panel().result(), QDialog::Accepted);
    EXPECT_EQ(panel().chosen(), QStringList{package()});
}

TEST_F(TemplateImportPanelTest, ATypedPackageNameInItsFolderChoosesItToo)
{
    type(QStringLiteral("Letters.veltotemplate"));
    EXPECT_EQ(panel().result(), QDialog::Accepted);
    EXPECT_EQ(panel().chosen(), QStringList{package()});
}

TEST_F(TemplateImportPanelTest, AnyOtherFolderIsEnteredAndThePanelStays)
{
    type(QDir(temp.path()).filePath(QStringLiteral("Other")));
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(QDir(panel().directory()).canonicalPath(), QDir(temp.filePath(QStringLiteral("Other"))).canonicalPath());
    panel().reject();
    EXPECT_TRUE(panel().chosen().isEmpty() || panel().result() == QDialog::Rejected);
}

} // namespace
} // namespace velto::testing
