// One document window on the offscreen platform: what it loads when it
// comes on screen, what it shows, and the sheets its model asks for.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/window/RenameProjectAlert.h"
#include "app/window/RootWindow.h"
#include "app/window/RootWindowSheets.h"
#include "app/panels/alerts/AlertKeyGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace velto::testing {
namespace {

class PrivateHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, home.filePath(QString::fromLatin1(name)).toUtf8());
        static int argc = 1;
        static char arg0[] = "window-test";
        static char *argv[] = {arg0, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        Preferences::setShared(&prefs);
    }
    QTemporaryDir home;
    Preferences prefs{QString()};
};
const auto *privateHome = ::testing::AddGlobalTestEnvironment(new PrivateHome);

// Labels naming what was built, so a test sees which content is shown.
class LabelFactory final : public ContentViewFactory {
public:
    int projectViews = 0;
    int welcomeViews = 0;
    QWidget *createProjectContent(ProjectModel &model, QWidget *parent) override
    {
        ++projectViews;
        return new QLabel(QStringLiteral("project ") + model.projectName(), parent);
    }
    QWidget *createWelcomeContent(ProjectModel &, QWidget *parent) override
    {
        ++welcomeViews;
        return new QLabel(QStringLiteral("welcome"), parent);
    }
};

class RootWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        project = temp.filePath(QStringLiteral("Sample.velto"));
        ASSERT_TRUE(copySampleProject(project));
    }
    std::unique_ptr<RootWindow> makeWindow(std::optional<QString> path)
    {
        auto window = std::make_unique<RootWindow>(std::move(path), &factory, &sheets);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window;
    }
    QString label(const RootWindow &window) const
    {
        auto *content = qobject_cast<QLabel *>(window.content());
        return content ? content->text() : QString();
    }

    QTemporaryDir temp;
    QString project;
    LabelFactory factory;
    SheetRegistry sheets;
};

TEST_F(RootWindowTest, TheFirstShowLoadsTheProjectOnceAndEveryShowAnnouncesItself)
{
    auto window = makeWindow(project);
    int appearances = 0;
    QObject::connect(window.get(), &RootWindow::comingOnScreen, [&] {
        ++appearances;
        // The window registers before it loads anything.
        if (appearances == 1) {
            EXPECT_TRUE(window->model().isEmpty());
        }
    });
    window->show();
    EXPECT_EQ(window->model().projectURL(), project);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sample"));
    EXPECT_EQ(label(*window), QStringLiteral("project Sample"));
    const quint64 generation = window->model().projectOpenGeneration();

    window->hide();
    window->show();
    EXPECT_EQ(appearances, 2);
    EXPECT_EQ(window->model().projectOpenGeneration(), generation);
    EXPECT_EQ(factory.projectViews, 1);
}

TEST_F(RootWindowTest, FilesOpenAsSingleFilesAndEmptyWindowsWelcome)
{
    const QString note = temp.filePath(QStringLiteral("note.md"));
    QFile file(note);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Note\n");
    file.close();
    auto single = makeWindow(note);
    single->show();
    EXPECT_TRUE(single->model().isSingleFile());
    EXPECT_EQ(single->windowTitle(), QStringLiteral("note.md"));
    ASSERT_EQ(single->model().root().children.size(), 1);
    EXPECT_EQ(single->model().root().children.first().title, QStringLiteral("note"));
    EXPECT_EQ(single->model().documentText(single->model().root().children.first().id), QStringLiteral("# Note\n"));

    auto empty = makeWindow(std::nullopt);
    empty->show();
    EXPECT_EQ(empty->windowTitle(), QStringLiteral("Velto Writer"));
    EXPECT_EQ(label(*empty), QStringLiteral("welcome"));

    // An empty window that opens a project changes its content once.
    empty->model().openSingleFile(note);
    EXPECT_EQ(empty->contentKind(), RootContentKind::Project);
    EXPECT_EQ(factory.welcomeViews, 1);
}

TEST_F(RootWindowTest, AModelThatAlreadyShowsSomethingIsNotLoadedOver)
{
    const QString note = temp.filePath(QStringLiteral("note.md"));
    QFile(note).open(QIODevice::WriteOnly);
    auto window = makeWindow(project);
    window->model().openSingleFile(note);
    window->show();
    EXPECT_TRUE(window->model().projectURL().isEmpty());
    EXPECT_EQ(window->model().singleFileURL(), QFileInfo(note).absoluteFilePath());
}

TEST_F(RootWindowTest, ClosingSavesAndAnnouncesTheClose)
{
    auto window = makeWindow(project);
    window->show();
    const QUuid arrival(QStringLiteral("2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9"));
    window->model().setDocumentText(QStringLiteral("Closing writes this.\n"), arrival);
    int unattached = 0;
    QObject::connect(window.get(), &RootWindow::closedWithoutHandler, [&] { ++unattached; });
    // The folder layout may have renamed the file after its title.
    const QString path = window->model().fileURL(*window->model().itemWithID(arrival));
    // Closing waits for the last writes; when they take longer than a
    // moment (a loaded machine), the window closes once they have landed.
    window->close();
    EXPECT_TRUE(waitUntil([&] { return unattached > 0; }, 30000));
    EXPECT_EQ(unattached, 1);
    EXPECT_FALSE(window->isVisible());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Closing writes this.\n");
}

TEST_F(RootWindowTest, SheetsFollowTheModelsRequests)
{
    int built = 0;
    sheets.add(ProjectSheet::FindReplace, [&](ProjectModel &, QWidget *parent) {
        ++built;
        return new QDialog(parent);
    });
    auto window = makeWindow(project);
    window->show();
    ProjectSheetsStore &requests = window->model().sheets();

    // A sheet nobody registered is withdrawn at once.
    requests.present(ProjectSheet::Compile);
    requests.present(ProjectSheet::FindReplace);
    ASSERT_TRUE(waitUntil([&] { return window->sheets().currentDialog() != nullptr; }));
    EXPECT_FALSE(requests.isPresented(ProjectSheet::Compile));
    QDialog *dialog = window->sheets().currentDialog();
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), window.get());

    // Closing the dialog withdraws the request.
    dialog->reject();
    EXPECT_FALSE(requests.isPresented(ProjectSheet::FindReplace));
    EXPECT_EQ(window->sheets().currentDialog(), nullptr);

    // Withdrawing the request closes the dialog.
    requests.present(ProjectSheet::FindReplace);
    ASSERT_TRUE(waitUntil([&] { return window->sheets().currentDialog() != nullptr; }));
    requests.dismiss(ProjectSheet::FindReplace);
    EXPECT_EQ(window->sheets().currentDialog(), nullptr);
    EXPECT_EQ(built, 2);
}

TEST_F(RootWindowTest, TheModelsErrorIsAWindowModalAlert)
{
    auto window = makeWindow(project);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->model().presentError(QStringLiteral("The <b>file</b> couldn’t be saved."));
    QMessageBox *alert = window->sheets().errorAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(alert->text(), QStringLiteral("The <b>file</b> couldn’t be saved."));
    EXPECT_EQ(alert->textFormat(), Qt::PlainText);
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
    EXPECT_EQ(alert->icon(), QMessageBox::Critical);
    alert->button(QMessageBox::Ok)->click();
    EXPECT_FALSE(window->model().isErrorPresented());
    EXPECT_EQ(window->sheets().errorAlert(), nullptr);

    // An outcome that went well is information under its own title; a
    // failure that comes while it is shown makes the alert an error.
    window->model().presentInformation(QStringLiteral("Word Review Imported"), QStringLiteral("Imported 2 comments."));
    alert = window->sheets().errorAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Word Review Imported"));
    EXPECT_EQ(alert->icon(), QMessageBox::Information);
    window->model().presentError(QStringLiteral("“One” could not be saved."));
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(alert->icon(), QMessageBox::Critical);
    EXPECT_EQ(alert->text(), QStringLiteral("Imported 2 comments.\n\n“One” could not be saved."));
    alert->button(QMessageBox::Ok)->click();
}

// Information and warnings were shown as alerts titled "Error". Each kind
// has its icon and title, and the graver kind of two told together stays.
TEST_F(RootWindowTest, AnAlertHasTheKindAndTitleOfWhatItTells)
{
    auto window = makeWindow(project);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ProjectModel &model = window->model();
    struct Case {
        std::function<void()> present;
        QString title;
        QMessageBox::Icon icon;
    };
    const QList<Case> cases = {
        {[&] { model.presentInformation(QStringLiteral("Nothing to Restore"), QStringLiteral("Identical.")); },
         QStringLiteral("Nothing to Restore"), QMessageBox::Information},
        {[&] { model.presentInformation(QString(), QStringLiteral("Done.")); }, QStringLiteral("Velto Writer"),
         QMessageBox::Information},
        {[&] { model.presentWarning(QStringLiteral("Deleted on Velto Cloud"), QStringLiteral("Kept aside.")); },
         QStringLiteral("Deleted on Velto Cloud"), QMessageBox::Warning},
        {[&] { model.presentWarning(QString(), QStringLiteral("Mind this.")); }, QStringLiteral("Warning"),
         QMessageBox::Warning},
        {[&] { model.presentError(QStringLiteral("It failed.")); }, QStringLiteral("Error"), QMessageBox::Critical},
        {[&] {
             model.presentWarning(QStringLiteral("Deleted on Velto Cloud"), QStringLiteral("Kept aside."));
             model.presentInformation(QStringLiteral("Imported"), QStringLiteral("Done."));
         },
         QStringLiteral("Deleted on Velto Cloud"), QMessageBox::Warning},
        {[&] {
             model.presentInformation(QStringLiteral("Imported"), QStringLiteral("Done."));
             model.presentWarning(QStringLiteral("Deleted on Velto Cloud"), QStringLiteral("Kept aside."));
         },
         QStringLiteral("Deleted on Velto Cloud"), QMessageBox::Warning},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        cases[i].present();
        QMessageBox *alert = window->sheets().errorAlert();
        ASSERT_NE(alert, nullptr) << i;
        EXPECT_EQ(alert->windowTitle(), cases[i].title) << i;
        EXPECT_EQ(alert->icon(), cases[i].icon) << i;
        alert->button(QMessageBox::Ok)->click();
        ASSERT_FALSE(model.isErrorPresented()) << i;
    }
}

// The alert of a project that cannot be opened comes while its window is
// being shown. Shown before the window reached the screen, it was stacked
// under it by the window manager, and the writer faced a window that took no
// input: it waits for the window, then stands over it, modal to it.
TEST_F(RootWindowTest, AnAlertThatComesAsTheWindowOpensWaitsForTheWindowAndStandsOverIt)
{
    QFile manifest(QDir(project).filePath(QStringLiteral("velto.json")));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write("{ \"items\": [ broken");
    manifest.close();
    auto window = makeWindow(project);
    window->show();
    ASSERT_TRUE(window->model().isErrorPresented());
    if (!window->windowHandle()->isExposed()) {
        EXPECT_EQ(window->sheets().errorAlert(), nullptr);
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(waitUntil([&] { return window->sheets().errorAlert() != nullptr; }));
    QMessageBox *alert = window->sheets().errorAlert();
    EXPECT_TRUE(alert->text().contains(QStringLiteral("velto.json is damaged"))) << alert->text().toStdString();
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->parentWidget(), window.get());
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
    ASSERT_NE(alert->windowHandle(), nullptr);
    EXPECT_EQ(alert->windowHandle()->transientParent(), window->windowHandle());
    alert->button(QMessageBox::Ok)->click();
    EXPECT_FALSE(window->model().isErrorPresented());
}

// A window whose content is a text field, as an editor is.
class TextFieldFactory final : public ContentViewFactory {
public:
    QWidget *createProjectContent(ProjectModel &, QWidget *parent) override { return new QLineEdit(parent); }
    QWidget *createWelcomeContent(ProjectModel &, QWidget *parent) override { return new QLabel(parent); }
};

// An alert that came while the writer typed used to stand aside, and the
// Return meant to dismiss it split the paragraph behind it. It takes the
// keyboard: no key reaches the text while it shows, and the keys that
// answer it wait a moment, so one typed as it appears does not dismiss it
// unread.
TEST_F(RootWindowTest, AnAlertThatComesWhileTheWriterTypesTakesTheKeyboardAndIsNotAnsweredUnread)
{
    TextFieldFactory fields;
    RootWindow window(project, &fields, &sheets);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *field = window.findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    window.activateWindow();
    field->setFocus();
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field; }));
    QTest::keyClicks(field, QStringLiteral("typ"));

    window.model().presentError(QStringLiteral("\u201COne\u201D could not be saved."));
    QMessageBox *alert = window.sheets().errorAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == alert; }));
    ASSERT_TRUE(alert->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == alert);
    // Keys typed on through the window system: none reaches the text, and
    // the alert stays to be read.
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(QGuiApplication::focusWindow(), key);
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), QStringLiteral("typ"));
    EXPECT_EQ(window.sheets().errorAlert(), alert);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_TRUE(window.model().isErrorPresented());
    // Once it has been on screen a moment, Return answers it.
    QTest::qWait(AlertKeyGuard::guardMs + 100);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !window.model().isErrorPresented(); }));
    EXPECT_EQ(field->text(), QStringLiteral("typ"));
}

TEST(AlertKeyGuardTest, OnlyTheKeysThatAnswerAnAlertWaitAndOnlyForAMoment)
{
    struct Case {
        int key;
        qint64 sinceShownMs;
        bool ignored;
    };
    const Case cases[] = {
        {Qt::Key_Return, 0, true},
        {Qt::Key_Enter, 300, true},
        {Qt::Key_Space, AlertKeyGuard::guardMs - 1, true},
        {Qt::Key_Escape, 10, true},
        {Qt::Key_Return, AlertKeyGuard::guardMs, false},
        {Qt::Key_Space, 5000, false},
        {Qt::Key_A, 0, false},
        {Qt::Key_Tab, 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AlertKeyGuard::ignores(c.key, c.sinceShownMs), c.ignored) << c.key << " at " << c.sinceShownMs;

    // In a text field: a space is text, and Return or Escape once the
    // writer typed there are theirs; before that they wait as in an alert.
    struct FieldCase {
        int key;
        bool typed;
        bool ignored;
    };
    const FieldCase inField[] = {
        {Qt::Key_Space, false, false}, {Qt::Key_Return, false, true}, {Qt::Key_Escape, false, true},
        {Qt::Key_Return, true, false}, {Qt::Key_Escape, true, false}, {Qt::Key_A, false, false},
    };
    for (const FieldCase &c : inField)
        EXPECT_EQ(AlertKeyGuard::ignoresInField(c.key, 10, c.typed), c.ignored) << c.key << " typed " << c.typed;
}

// A sheet that opens on a text field (the command palette's filter) takes
// what is typed the moment it shows: the words with their spaces, and the
// Return that ends them.
TEST(AlertKeyGuardTest, ASheetsFieldTakesWhatIsTypedAsItAppears)
{
    QDialog sheet;
    auto *field = new QLineEdit(&sheet);
    QObject::connect(field, &QLineEdit::returnPressed, &sheet, &QDialog::accept);
    AlertKeyGuard::present(sheet);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("Comments & Suggestions"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("Comments & Suggestions"));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(sheet.isVisible());

    // Shown again: a Return before anything is typed still waits.
    field->clear();
    AlertKeyGuard::present(sheet);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(sheet.isVisible()) << "a Return typed as the sheet appeared answered it";
    sheet.reject();
}

// The rename alert opens on the current name; a bad name is refused in the
// error alert and touches nothing; a good one moves the folder and the
// window goes on with the project from its new place.
TEST_F(RootWindowTest, RenamingTheProjectMovesItsFolderAndReopensIt)
{
    sheets.add(ProjectSheet::RenameProject, &RenameProjectAlert::create);
    auto window = makeWindow(project);
    window->show();
    const auto openAlert = [&]() -> RenameProjectAlert * {
        window->model().sheets().present(ProjectSheet::RenameProject);
        if (!waitUntil([&] { return window->sheets().currentDialog() != nullptr; }))
            return nullptr;
        return qobject_cast<RenameProjectAlert *>(window->sheets().currentDialog());
    };

    RenameProjectAlert *alert = openAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->nameField()->text(), QStringLiteral("Sample"));
    alert->nameField()->setText(QStringLiteral("Act/One"));
    alert->renameButton()->click();
    ASSERT_TRUE(waitUntil([&] { return window->model().isErrorPresented(); }));
    EXPECT_EQ(window->model().errorMessage(), QStringLiteral("A project name can’t contain “/” or “:”."));
    EXPECT_TRUE(QFileInfo::exists(project));
    window->model().setErrorPresented(false);

    alert = openAlert();
    ASSERT_TRUE(alert);
    alert->nameField()->setText(QStringLiteral("  Second Draft  "));
    alert->renameButton()->click();
    const QString moved = temp.filePath(QStringLiteral("Second Draft.velto"));
    ASSERT_TRUE(waitUntil([&] { return window->model().projectURL() == moved; }));
    EXPECT_FALSE(QFileInfo::exists(project));
    EXPECT_TRUE(QFileInfo::exists(moved + QStringLiteral("/velto.json")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Second Draft"));
    EXPECT_FALSE(window->model().root().children.isEmpty());
}

} // namespace
} // namespace velto::testing
