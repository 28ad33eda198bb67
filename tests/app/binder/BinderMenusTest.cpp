// The row context menu: which entries a row gets, and the Markdown links it
// copies for one row or for the whole selection.
#include "BinderTestSupport.h"

#include "app/binder/BinderMenus.h"

#include <QMenu>

using namespace velto;
using namespace velto::testing;

namespace {

// Fills real QMenu objects from BinderMenus and triggers their actions, with hooks standing in for
// the window around the binder. SetUp opens a small tree and then builds the menus on its model.
// From there entries reads what a row is offered, choose triggers one entry, and the effects
// arrive in the counter, the list of copied texts or the model itself. Entries are found by their
// exact visible text, so a changed label fails these tests.
class BinderMenusTest : public BinderFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the tree is opened and the menus are built on
        // what it prepares.
        BinderFixture::SetUp();
        // The space in the file name and the brackets in the title are there for the link tests:
        // the first must be escaped in a link target, the second must survive in the link text.
        BinderItem chart = document(QStringLiteral("Chart (v2)"), QStringLiteral("Research/Figures/chart 1.png"));
        chart.isResource = true;
        open({folder(QStringLiteral("Draft"), {document(QStringLiteral("One"), QStringLiteral("One.md")),
                                               document(QStringLiteral("Two"), QStringLiteral("Draft/Two.md"))}),
              standardFolder(QStringLiteral("Research"), {chart}), standardFolder(QStringLiteral("Bibliography")),
              standardFolder(QStringLiteral("Trash"))});
        BinderMenus::Hooks hooks;
        // Looks the operations up at each call instead of holding a reference taken during set-up.
        hooks.operations = [this]() -> BinderOperations & { return *operations; };
        // Runs the creation at once and leaves out the renaming, so a triggered entry has finished
        // its work when trigger returns.
        hooks.createThenRename = [](const std::function<void()> &create) { create(); };
        hooks.startRename = [](const QUuid &, const QString &) {};
        hooks.renameFileOnDisk = [](const QUuid &, const QString &) {};
        hooks.newBibliographyFile = [this] { ++newBibliographyFiles; };
        hooks.copyText = [this](const QString &text) { copied << text; };
        menus = std::make_unique<BinderMenus>(*model, std::move(hooks));
    }

    // Separators are left out, so two texts that are neighbours in this list may still have a
    // divider between them in the menu.
    QStringList entries(const QString &title)
    {
        QMenu menu;
        menus->fillContextMenu(menu, item(title));
        QStringList texts;
        for (const QAction *action : menu.actions())
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    }

    // Builds a fresh menu for each choice, so the entries reflect the current selection and hooks.
    // It stops at the first match; a missing entry records a failure but lets the calling test run
    // on.
    void choose(const QString &title, const QString &entry)
    {
        QMenu menu;
        menus->fillContextMenu(menu, item(title));
        for (QAction *action : menu.actions())
            if (action->text() == entry)
                return action->trigger();
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }

    std::unique_ptr<BinderMenus> menus;
    int newBibliographyFiles = 0;
    QStringList copied;
};

TEST_F(BinderMenusTest, MarkdownLinksPointAtTheFileAsLinksWriteIt)
{
    // One is stored as "One.md" but linked as "Draft/One.md", so the link carries the resolved
    // path rather than the stored name. The picture gets the leading "!" of an image link, and a
    // folder has no file to link to, hence no value.
    EXPECT_EQ(BinderTargets::markdownLink(*model, item(QStringLiteral("One"))), QStringLiteral("[One](Draft/One.md)"));
    EXPECT_EQ(BinderTargets::markdownLink(*model, item(QStringLiteral("Chart (v2)"))),
              QStringLiteral("![Chart (v2)](Research/Figures/chart%201.png)"));
    EXPECT_EQ(BinderTargets::markdownLink(*model, item(QStringLiteral("Draft"))), std::nullopt);
}

TEST_F(BinderMenusTest, EachKindOfRowGetsItsOwnEntries)
{
    const QStringList bibliography = entries(QStringLiteral("Bibliography"));
    // Guards the call to first below, which must not be made on an empty list.
    ASSERT_FALSE(bibliography.isEmpty());
    EXPECT_EQ(bibliography.first(), QStringLiteral("New Bibliography File"));
    EXPECT_FALSE(bibliography.contains(QStringLiteral("New Document Inside")));
    EXPECT_FALSE(bibliography.contains(QStringLiteral("Copy Markdown Link")));

    const QStringList resource = entries(QStringLiteral("Chart (v2)"));
    const qsizetype show = resource.indexOf(QStringLiteral("Show in File Manager"));
    // indexOf gives -1 for a missing entry, and at needs a valid index, so show must be at least 1
    // before show - 1 is read. value is used for the entry after it because it returns an empty
    // string past the end.
    ASSERT_GE(show, 1);
    EXPECT_EQ(resource.at(show - 1), QStringLiteral("Copy Markdown Link"));
    EXPECT_EQ(resource.value(show + 1), QStringLiteral("Rename File on Disk…"));
    EXPECT_FALSE(entries(QStringLiteral("One")).contains(QStringLiteral("Rename File on Disk…")));

    choose(QStringLiteral("Bibliography"), QStringLiteral("New Bibliography File"));
    EXPECT_EQ(newBibliographyFiles, 1);
}

TEST_F(BinderMenusTest, CopyingLinksOfASelectionCopiesOneLinePerItemInBinderOrder)
{
    // The selection names the picture first, yet the copied text starts with One, which comes
    // earlier in the tree. The menu is opened on one selected row and still acts on both, and its
    // label counts them.
    model->setEditorSelection(ids({QStringLiteral("Chart (v2)"), QStringLiteral("One")}));
    choose(QStringLiteral("Chart (v2)"), QStringLiteral("Copy 2 Markdown Links"));
    // Outside the selection, the row alone.
    choose(QStringLiteral("Two"), QStringLiteral("Copy Markdown Link"));
    EXPECT_EQ(copied, (QStringList{QStringLiteral("[One](Draft/One.md)\n![Chart (v2)](Research/Figures/chart%201.png)"),
                                   QStringLiteral("[Two](Draft/Two.md)")}));
}

TEST_F(BinderMenusTest, TheNewMenuEndsWithTheScriptsAfterADivider)
{
    QMenu menu;
    menus->fillNewMenu(menu);
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    EXPECT_EQ(texts, (QStringList{"New Document", "New Typst Document", "New Child Document", "New Folder", "—",
                                  "New Python Script", "New R Script"}));

    // A script is a Research document holding one figure cell, selected
    // (and so renamed in place).
    const struct {
        QString entry;
        QString title;
        QString file;
        QString text;
    } scripts[] = {
        {"New Python Script", "Analysis (Python)", "Research/Analysis (Python).md",
         "```{python}\n#| label: fig-python\n#| fig-cap: \"\"\n\n\n```"},
        {"New R Script", "Analysis (R)", "Research/Analysis (R).md", "```{r}\n#| label: fig-r\n#| fig-cap: \"\"\n\n\n```"},
        {"New Python Script", "Analysis (Python)", "Research/Analysis (Python)-2.md",
         "```{python}\n#| label: fig-python\n#| fig-cap: \"\"\n\n\n```"},
    };
    for (const auto &script : scripts) {
        SCOPED_TRACE(script.file.toStdString());
        for (QAction *action : menu.actions())
            if (action->text() == script.entry)
                action->trigger();
        // A creation has to leave exactly one row selected; the next line reads that row through
        // cbegin, which must not be dereferenced on an empty set.
        ASSERT_EQ(model->editorSelection().size(), 1);
        const BinderItem created = *model->itemWithID(*model->editorSelection().cbegin());
        EXPECT_EQ(created.title, script.title);
        EXPECT_EQ(created.fileName, script.file);
        EXPECT_FALSE(created.isResource);
        EXPECT_FALSE(created.includeInCompile);
        EXPECT_EQ(QString::fromUtf8(readFile(script.file)), script.text);
        // Research must be open, or the new row would be selected but out of sight.
        EXPECT_TRUE(model->expandedFolders().contains(id(QStringLiteral("Research"))));
    }
    // New scripts are appended in the order of creation, behind the picture that was already in
    // Research, and equal titles may stand side by side.
    EXPECT_TRUE(tree().startsWith(
        QStringLiteral("Draft(One,Two),Research(Chart (v2),Analysis (Python),Analysis (R),Analysis (Python))")))
        << tree().toStdString();
}

} // namespace

TEST_F(BinderMenusTest, ADocumentOpensInAQuickReferenceWindowOnceTheWindowHandsOneIn)
{
    const QString entry = QStringLiteral("Open in Quick Reference Window");
    EXPECT_FALSE(entries(QStringLiteral("One")).contains(entry)) << "no window to open it in yet";
    QList<QUuid> opened;
    // The entry appears once this function is set, so it is checked before and after. The lambda
    // refers to a local list and must not be called once the test body has ended.
    menus->setOpenInQuickReference([&opened](const QUuid &id) { opened << id; });
    choose(QStringLiteral("One"), entry);
    EXPECT_EQ(opened, QList<QUuid>{item(QStringLiteral("One")).id});
    // Having the function is not enough: a resource and a folder still do not get the entry.
    EXPECT_FALSE(entries(QStringLiteral("Chart (v2)")).contains(entry));
    EXPECT_FALSE(entries(QStringLiteral("Draft")).contains(entry));
}
