/*
 * Checks the rules behind the list of open files: the preview line, the order, the folder hints,
 * the symbols and the font sizes, and then renaming the file of a single-file window. The first
 * group are plain functions tested through tables of input and result. Renaming keeps state
 * between calls: begin names the file whose field is open, and commit or cancel closes it. The
 * fixture replaces the model's rename service with a recorder, so the tests see which names would
 * have been passed on.
 */
#include "app/model/singlefile/OpenFileList.h"
#include "app/model/singlefile/OpenFilePreview.h"
#include "app/model/singlefile/SingleFileRenaming.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(OpenFilePreviewTest, PreviewTable)
{
    struct Case {
        QString text;
        QString preview;
    };
    // Longer than the preview may be: of these 300 letters 177 remain, followed by an ellipsis.
    const QString letters(300, u'x');
    // Headings and front matter give no preview, even when the front matter is never closed. An
    // empty line is passed over, so One, Two and Three join up, but a line of blanks ends the
    // preview after One. A comment's opening line is dropped by itself, which is why "still
    // comment -->" shows.
    for (const Case &c : {
             Case{QString(), QStringLiteral("Empty document")},
             Case{QStringLiteral("\n\r\n\n"), QStringLiteral("Empty document")},
             Case{QStringLiteral("# Title"), QStringLiteral("No preview text yet")},
             Case{QStringLiteral("---\ntitle: x\n---"), QStringLiteral("No preview text yet")},
             Case{QStringLiteral("---\ntitle: x\nno end"), QStringLiteral("No preview text yet")},
             Case{QStringLiteral("---\ntitle: x\n---\nThe prose."), QStringLiteral("The prose.")},
             Case{QStringLiteral("# Heading\n\nA line of prose."), QStringLiteral("A line of prose.")},
             Case{QStringLiteral("One\nTwo\n\nThree"), QStringLiteral("One Two Three")},
             Case{QStringLiteral("One\n   \nThree"), QStringLiteral("One")},
             Case{QStringLiteral("<!-- note\nstill comment -->\nText"), QStringLiteral("still comment --> Text")},
             Case{QStringLiteral("\t  spaced    out\u00A0 words  "), QStringLiteral("spaced out words")},
             Case{letters, QString(177, u'x') + QChar(0x2026)},
         }) {
        EXPECT_EQ(OpenFilePreview::preview(c.text), c.preview) << c.text.left(40).toStdString();
    }
    // Characters are letters with their marks: 177 of them, never a mark cut off.
    const QString accented = QStringLiteral("e\u0301").repeated(200);
    // Each character here is two code units, so the cut falls after 354 units, not 177.
    EXPECT_EQ(OpenFilePreview::preview(accented), QStringLiteral("e\u0301").repeated(177) + QChar(0x2026));
}

TEST(OpenFileListTest, OrderByDateThenNameThenPath)
{
    using OpenFileList::Entry;
    using OpenFileList::Sort;
    const QDateTime now = QDateTime(QDate(2024, 1, 2), QTime(10, 0), Qt::UTC);
    // The result lists positions in this list, not the entries themselves. By date, new.md (3) is
    // a minute newer and leads; the two notes share a time and fall back to their names, where 2
    // comes before 10 as a number; the undated file goes last.
    const QList<Entry> entries{{QStringLiteral("/a/notes 10.md"), now},
                               {QStringLiteral("/a/notes 2.md"), now},
                               {QStringLiteral("/b/undated.md"), std::nullopt},
                               {QStringLiteral("/c/new.md"), now.addSecs(60)}};
    EXPECT_EQ(OpenFileList::sortedOrder(entries, Sort::modified), (QList<int>{3, 1, 0, 2}));
    // The same positions as by date, but reached through the names: new, notes 2, notes 10,
    // undated.
    EXPECT_EQ(OpenFileList::sortedOrder(entries, Sort::name), (QList<int>{3, 1, 0, 2}));
    const QList<Entry> byName{{QStringLiteral("/x/b.md"), now}, {QStringLiteral("/x/A.md"), now.addDays(1)}};
    EXPECT_EQ(OpenFileList::sortedOrder(byName, Sort::name), (QList<int>{1, 0}));
    EXPECT_EQ(OpenFileList::sortTitle(Sort::name), QStringLiteral("Name"));
}

TEST(OpenFileListTest, FolderHintsTellSameNamesApart)
{
    const QString home = QStringLiteral("/home/ana");
    const QStringList differentFolders{QStringLiteral("/home/ana/A/notes.md"), QStringLiteral("/home/ana/B/Notes.md"),
                                       QStringLiteral("/home/ana/A/other.md")};
    // notes.md and Notes.md count as the same name, so both need a hint; other.md has no rival and
    // gets none.
    EXPECT_EQ(OpenFileList::folderHint(differentFolders.at(0), differentFolders, home), QStringLiteral("A"));
    EXPECT_EQ(OpenFileList::folderHint(differentFolders.at(1), differentFolders, home), QStringLiteral("B"));
    EXPECT_FALSE(OpenFileList::folderHint(differentFolders.at(2), differentFolders, home));
    const QStringList sameFolderNames{QStringLiteral("/home/ana/A/x/notes.md"), QStringLiteral("/home/ana/B/x/notes.md")};
    // The parent folder is x for both and would tell nothing, so the hint grows to the whole
    // folder path, with the home folder shortened to a tilde.
    EXPECT_EQ(OpenFileList::folderHint(sameFolderNames.at(0), sameFolderNames, home), QStringLiteral("~/A/x"));
    EXPECT_EQ(OpenFileList::folderHint(sameFolderNames.at(1), sameFolderNames, home), QStringLiteral("~/B/x"));
    EXPECT_FALSE(OpenFileList::folderHint(QString(), sameFolderNames, home));
}

TEST(OpenFileListTest, SymbolsAndPanelSizes)
{
    // The extension is compared without regard to case.
    EXPECT_EQ(OpenFileList::symbolName(QStringLiteral("/a/paper.TYP")), QStringLiteral("t.square"));
    EXPECT_EQ(OpenFileList::symbolName(QStringLiteral("/a/report.qmd")), QStringLiteral("chart.bar.doc.horizontal"));
    EXPECT_EQ(OpenFileList::symbolName(QStringLiteral("/a/refs.bib")), QStringLiteral("books.vertical"));
    EXPECT_EQ(OpenFileList::symbolName(QStringLiteral("/a/notes.md")), QStringLiteral("doc.text"));
    EXPECT_EQ(OpenFileList::symbolName(QString()), QStringLiteral("doc.text"));
    EXPECT_EQ(OpenFileList::panelFontSize(QStringLiteral("xlarge")), 17);
    // Secondary text is two points below the panel size and preview text one point below: 17 gives
    // 15 and 16.
    EXPECT_EQ(OpenFileList::secondaryFontSize(17), 15);
    EXPECT_EQ(OpenFileList::previewFontSize(17), 16);
    EXPECT_EQ(OpenFileList::panelFontSize(QStringLiteral("small")), 12);
    EXPECT_EQ(OpenFileList::secondaryFontSize(12), 10);
    EXPECT_EQ(OpenFileList::panelFontSize(QStringLiteral("medium")), 13);
    // An unknown size name gets the medium size.
    EXPECT_EQ(OpenFileList::panelFontSize(QStringLiteral("huge")), 13);
}

// The model's file is notes.md, and each name that passes the checks lands in renamed instead of
// touching a file. The preferences are declared before the model that is given their address, so
// they are destroyed after it.
class SingleFileRenamingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::ensureApplication();
        model.setSingleFileURL(QStringLiteral("/home/ana/notes.md"));
        model.services().renameSingleFile = [this](const QString &name) { renamed << name; };
        model.setPreferences(&prefs);
    }

    Preferences prefs{QString()};
    ProjectModel model;
    SingleFileRenaming renaming;
    QStringList renamed;
};

TEST_F(SingleFileRenamingTest, ReturnRenamesOnceAndTheFocusLossAfterDoesNothing)
{
    // The field starts without the extension.
    EXPECT_EQ(SingleFileRenaming::initialText(model.singleFileURL()), QStringLiteral("notes"));
    renaming.begin(model.singleFileURL());
    EXPECT_TRUE(renaming.isRenaming(model.singleFileURL()));
    // The name is trimmed, and this commit ends the renaming, so the second finds no open field
    // and adds nothing to the list.
    renaming.commit(model, QStringLiteral(" ideas "));
    renaming.commit(model, QStringLiteral(" ideas ")); // the field lost the keyboard as it closed
    EXPECT_EQ(renamed, QStringList{QStringLiteral("ideas")});
    EXPECT_TRUE(renaming.renamingFile().isEmpty());
}

TEST_F(SingleFileRenamingTest, UnchangedEmptyAndForbiddenNamesRenameNothing)
{
    // With or without its extension the current name counts as unchanged. A slash, the two dot
    // names and a null character are refused, and blanks alone count as empty.
    for (const QString &typed : {QStringLiteral("notes"), QStringLiteral("notes.md"), QStringLiteral("  "),
                                 QStringLiteral("a/b"), QStringLiteral("."), QStringLiteral(".."),
                                 QStringLiteral("x") + QChar(0) + QStringLiteral("y")}) {
        renaming.begin(model.singleFileURL());
        renaming.commit(model, typed);
        // The field closes even when the name is refused, so each round has to begin again.
        EXPECT_TRUE(renaming.renamingFile().isEmpty());
    }
    EXPECT_TRUE(renamed.isEmpty());
    EXPECT_TRUE(model.isErrorPresented()); // the forbidden ones said why

    // Escape closes the field; its focus loss then renames nothing.
    renaming.begin(model.singleFileURL());
    renaming.cancel();
    renaming.commit(model, QStringLiteral("changed"));
    // A rename started for another window's file closes this one unrenamed.
    renaming.begin(model.singleFileURL());
    // Just one file can be in renaming at a time. The commit below comes from the model of
    // notes.md, so it neither renames that file nor ends the renaming of other.md.
    renaming.begin(QStringLiteral("/home/ana/other.md"));
    renaming.commit(model, QStringLiteral("changed"));
    EXPECT_TRUE(renamed.isEmpty());
    EXPECT_EQ(renaming.renamingFile(), QStringLiteral("/home/ana/other.md"));
}

} // namespace
} // namespace velto
