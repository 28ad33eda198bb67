// The sidebar of single-file windows over two real open files: the list,
// the folder hints of two files of one name, search mode and its matches.

#include "app/singlefile/SingleFileRow.h"
#include "app/singlefile/SingleFileSidebar.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velto {
namespace {

void ensureSidebarApplication()
{
    static int argc = 1;
    static char arg0[] = "test";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

struct OpenLooseFile {
    OpenLooseFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(text);
        out.close();
        storage = std::make_unique<ProjectStorage>(model);
        storage->openSingleFile(path);
    }
    ProjectModel model;
    std::unique_ptr<ProjectStorage> storage;
};

TEST(SingleFileSidebarTest, ListsTheOpenFilesWithHintsAndSearchesTheirText)
{
    ensureSidebarApplication();
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    OpenLooseFile first(temp.filePath(QStringLiteral("A/notes.md")), "# Harbour\n\nThe harbour wall.\n");
    OpenLooseFile second(temp.filePath(QStringLiteral("B/Notes.md")), "The lighthouse keeper.\n");
    Preferences prefs{QString()};
    SingleFileSidebar::Hooks hooks;
    hooks.openFiles = [&] { return QList<ProjectModel *>{&first.model, &second.model}; };
    SingleFileSidebar sidebar(first.model, prefs, hooks);
    sidebar.refreshNow();

    ASSERT_EQ(sidebar.shownFiles().size(), 2);
    ASSERT_NE(sidebar.rowOf(first.model), nullptr);
    ASSERT_NE(sidebar.rowOf(second.model), nullptr);
    // The same name in two folders: each row names its folder.
    EXPECT_EQ(sidebar.rowOf(first.model)->facts().hint, QStringLiteral("A"));
    EXPECT_EQ(sidebar.rowOf(second.model)->facts().hint, QStringLiteral("B"));
    EXPECT_TRUE(sidebar.rowOf(first.model)->facts().current);
    EXPECT_EQ(sidebar.snapshot().outline.size(), 1);

    sidebar.setSort(OpenFileList::Sort::name);
    EXPECT_EQ(sidebar.shownFiles().size(), 2);

    // One character keeps the list; two search every open file.
    first.model.setSearchQuery(QStringLiteral("t"));
    sidebar.refreshNow();
    EXPECT_TRUE(sidebar.snapshot().hits.isEmpty());
    first.model.setSearchQuery(QStringLiteral(" lighthouse "));
    sidebar.refreshNow();
    ASSERT_EQ(sidebar.snapshot().hits.size(), 1);
    EXPECT_EQ(sidebar.snapshot().hits.first().documentName, QStringLiteral("Notes.md"));
    EXPECT_EQ(sidebar.shownFiles().size(), 2); // the list is never filtered
}

} // namespace
} // namespace velto
