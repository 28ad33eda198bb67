/*
 * Checks how a chosen path turns into a new project package, and how the example project is
 * unpacked from an archive or built from a template. The dialog and panel tests go from naming
 * rules through creation to the callback that receives the new folder. The ShowcaseProject tests
 * share a fixture that writes small archives into a temporary folder and records which packages
 * are opened. NewProjectPanel::accept() reports errors as optional text, so an empty result there
 * means success.
 */
#include "VeltoCore/history/ProjectTemplate.h"
#include "app/model/projects/NewProjectDialog.h"
#include "app/archive/MiniZip.h"
#include "app/model/settings/InterfaceLanguage.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace velto;

TEST(NewProjectDialog, ChosenNamesBecomePackages)
{
    EXPECT_EQ(NewProjectDialog::packagePath("/x/Thesis"), "/x/Thesis.velto");
    EXPECT_EQ(NewProjectDialog::packagePath("/x/Thesis.VELTO"), "/x/Thesis.VELTO");
    // A foreign extension is treated as part of the name: .md stays and .velto is added behind it.
    EXPECT_EQ(NewProjectDialog::packagePath("/x/Thesis.md"), "/x/Thesis.md.velto");
    EXPECT_FALSE(NewProjectDialog::nameProblem("/x/Thesis"));
    // References to the folder itself or its parent name no new package, and a tab or null
    // character is refused too. A null would end the name early wherever it is handled as a C
    // string.
    for (const QString &bad : {QStringLiteral("/x/.."), QStringLiteral("/x/."), QStringLiteral("/x/a\tb"),
                               QStringLiteral("/x/a") + QChar(0)})
        EXPECT_TRUE(NewProjectDialog::nameProblem(bad)) << qPrintable(bad);

    QTemporaryDir dir;
    // create() refuses the name by itself; nothing here asks nameProblem() first.
    const Status refused = NewProjectDialog::create(dir.filePath(".."), ProjectTemplate::blank(), {});
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().startsWith("Could not create project: "));
    QString opened;
    ASSERT_TRUE(NewProjectDialog::create(dir.filePath("Thesis"), ProjectTemplate::blank(),
                                         [&opened](const QString &folder) { opened = folder; }));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Thesis.velto/velto.json")));
    EXPECT_EQ(QFileInfo(opened).fileName(), "Thesis.velto");
}

class ShowcaseProjectTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QStringList opened;
    // Sets only the support folder and the open callback. The other hooks keep their defaults, and
    // each test fills in what it needs before calling open().
    ShowcaseProject::Hooks hooks()
    {
        ShowcaseProject::Hooks h;
        h.supportFolder = dir.filePath("support");
        h.openProject = [this](const QString &path) { opened << path; };
        return h;
    }
    // Uses one fixed file name, so a later call takes the place of the earlier archive. The check
    // is EXPECT because googletest's ASSERT macros can't be used in a function that returns a
    // value.
    QString archive(const QList<MiniZip::Entry> &entries)
    {
        const QString path = dir.filePath("ShowcaseProject.zip");
        EXPECT_TRUE(MiniZip::writeArchive(entries, path));
        return path;
    }
    QString package() { return ShowcaseProject::packagePath(dir.filePath("support")); }
};

TEST_F(ShowcaseProjectTest, ArchiveEntryBecomesTheExampleAndReplacesTheLastCopy)
{
    QDir().mkpath(package());
    QFile stale(package() + "/stale.md");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    ShowcaseProject::Hooks h = hooks();
    // The folder in the archive is called Other.velto, yet its files must end up at package(): the
    // archive's own name doesn't decide the destination.
    h.archivePath = archive({{"Other.velto/velto.json", "{}", false}, {"Other.velto/Draft/a.md", "A", false}});
    ASSERT_TRUE(ShowcaseProject::open(h));
    EXPECT_EQ(opened, QStringList{package()});
    EXPECT_TRUE(QFileInfo::exists(package() + "/Draft/a.md"));
    EXPECT_FALSE(QFileInfo::exists(package() + "/stale.md"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("support/Velto/showcase-unpack")));
}

TEST_F(ShowcaseProjectTest, UnusableArchivesFallBackToTheTemplate)
{
    // In turn: no package at all, an entry path that climbs upwards, an entry with the third field
    // set and /etc as content, and a plain file where a folder is needed. Each must still end with
    // a usable package built from the template.
    for (const QList<MiniZip::Entry> &entries :
         {QList<MiniZip::Entry>{{"readme.txt", "no project", false}},
          QList<MiniZip::Entry>{{"Evil.velto/../../escaped.txt", "x", false}},
          QList<MiniZip::Entry>{{"Link.velto", "/etc", true}},
          QList<MiniZip::Entry>{{"File.velto", "not a folder", false}}}) {
        // The fixture lives through all rounds, so the previous round's path has to go before the
        // list is compared.
        opened.clear();
        ShowcaseProject::Hooks h = hooks();
        h.archivePath = archive(entries);
        ASSERT_TRUE(ShowcaseProject::open(h));
        EXPECT_EQ(opened, QStringList{package()});
        EXPECT_TRUE(QFileInfo::exists(package() + "/velto.json")) << qPrintable(QDir(package()).entryList().join(" "));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("escaped.txt")));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("support/Velto/showcase-unpack")));
    }
}

TEST_F(ShowcaseProjectTest, AnOpenExampleIsOnlyBroughtForward)
{
    // Created empty on purpose: if open() rebuilt the example, a velto.json would appear here,
    // which the last check rules out.
    QDir().mkpath(package());
    ShowcaseProject::Hooks h = hooks();
    h.focusProjectIfOpen = [this](const QString &path) { return path == package(); };
    ASSERT_TRUE(ShowcaseProject::open(h));
    // With the focus hook removed, only currentProject can show that the example is already open,
    // so the two ways are tested separately.
    h.focusProjectIfOpen = {};
    h.currentProject = package();
    ASSERT_TRUE(ShowcaseProject::open(h));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(package() + "/velto.json"));
}

TEST(NewProjectPanel, SpeaksTheWritersLanguage)
{
    // Installing a translator needs a running application object.
    velto::testing::ensureApplication();
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("velto_de"), InterfaceLanguage::translationsFolder()));
    QCoreApplication::installTranslator(&german);
    NewProjectPanel panel(ProjectTemplate::blank(), {});
    // The texts are fetched while the German translator is installed and kept as strings. It is
    // removed before the checks, so later tests see the untranslated texts.
    const struct {
        QString shown;
        const char *expected;
    } cases[] = {
        {panel.title(), "Neues Velto-Projekt"},
        {panel.proposedName(), "Mein Manuskript.velto"},
        {panel.buttonTitle(), "Anlegen"},
        {panel.nameFilter(), "Velto-Projekt (*.velto)"},
    };
    QCoreApplication::removeTranslator(&german);
    for (const auto &c : cases)
        EXPECT_EQ(c.shown, QString::fromUtf8(c.expected));
}

TEST(NewProjectPanel, OffersProjectsOnlyAndCreatesWhatWasConfirmed)
{
    QTemporaryDir dir;
    QStringList opened;
    NewProjectPanel panel(ProjectTemplate::blank(), [&opened](const QString &folder) { opened << folder; });
    EXPECT_EQ(panel.title(), "New Velto Project");
    EXPECT_EQ(panel.proposedName(), "My Manuscript.velto");
    EXPECT_EQ(panel.buttonTitle(), "Create");
    EXPECT_EQ(panel.defaultSuffix(), "velto");

    panel.setChosenPath(dir.filePath(".."));
    EXPECT_FALSE(panel.canCreate());
    panel.setChosenPath(dir.filePath("Thesis"));
    EXPECT_TRUE(panel.canCreate());
    EXPECT_EQ(panel.packagePath(), dir.filePath("Thesis.velto"));
    // False means no error text came back, so the package was created.
    EXPECT_FALSE(panel.accept());
    EXPECT_EQ(opened, QStringList{dir.filePath("Thesis.velto")});

    // The same place again: the package is there and not empty.
    const std::optional<QString> error = panel.accept();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith("Could not create project: ")) << qPrintable(*error);
}
