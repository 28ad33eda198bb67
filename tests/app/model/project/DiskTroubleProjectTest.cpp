// A whole project window on a disk that fails: the manifest is written
// again once there is room, closing never drops text that could be kept
// nowhere, and documents whose files went missing are found again.

#include "tests/app/support/OpenedProjectSupport.h"
#include "tests/foundation/support/SmallDisk.h"

#include "app/model/binder/BinderOperations.h"

#include <QDir>
#include <QFileInfo>

namespace velto::testing {
namespace {

class DiskTroubleProjectTest : public OpenedProjectFixture {};

TEST_F(DiskTroubleProjectTest, TheManifestIsWrittenAgainOnceThereIsRoom)
{
    // Every write of the project's files fails for a while, as on a full disk.
    DiskFaults faults(project);
    faults.fail(FileFaults::Step::write, ENOSPC);
    BinderOperations operations(*model, nullptr, nullptr);
    operations.addNewDocument(arrivalID, QStringLiteral("md"));
    runtime.advance(1500);
    model->setDocumentText(QStringLiteral("The new chapter."), model->editorSelection().values().value(0));
    runtime.advance(5000);
    const auto selection = model->editorSelection();
    ASSERT_EQ(selection.size(), 1);
    const QUuid added = *selection.begin();
    ASSERT_NE(added, arrivalID);
    EXPECT_FALSE(findItem(manifestOnDisk().items, added));
    EXPECT_GT(faults.failures(), 0);

    // Room again: nobody types, nothing else asks for a save.
    faults.heal();
    runtime.advance(60 * 1000);
    const std::optional<BinderItem> onDisk = findItem(manifestOnDisk().items, added);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(fileBytes(pathOf(added)), "The new chapter.");
    EXPECT_FALSE(storage->manifestPersistence().hasPendingRetry());
}

TEST_F(DiskTroubleProjectTest, TextThatCouldBeKeptNowhereKeepsTheWindowOpenAtQuitToo)
{
    // The project, the user's data folder and the typing journal: nothing
    // takes a write.
    DiskFaults faults;
    faults.fail(FileFaults::Step::open, EROFS);
    const QString typed = QStringLiteral("Only in this window.\n");
    model->setDocumentText(typed, arrivalID);
    runtime.advance(1500);
    storage->startClosing();
    const ClosingCheck check = storage->closingCheck();
    EXPECT_EQ(check.state, ClosingCheck::State::unkept);
    EXPECT_EQ(check.titles, QStringList{QStringLiteral("Arrival")});
    EXPECT_EQ(check.texts, QStringList{typed});
    // Neither closing the window, nor quitting, nor closing its documents
    // drops it.
    EXPECT_FALSE(storage->closeWindow(false));
    EXPECT_FALSE(storage->closeWindow(true));
    EXPECT_FALSE(storage->isClosed());
    EXPECT_FALSE(store().closeAll());
    EXPECT_EQ(store().text(arrivalID), typed);
    // Room again: saved, and the window may go.
    faults.heal();
    storage->startClosing();
    EXPECT_EQ(storage->closingCheck().state, ClosingCheck::State::ready);
    EXPECT_EQ(fileBytes(pathOf(arrivalID)), typed.toUtf8());
    EXPECT_TRUE(storage->closeWindow(true));
}

TEST_F(DiskTroubleProjectTest, GivingUpOnTheDiskClosesAndKeepsTheTextOutsideTheProject)
{
    DiskFaults faults(project);
    faults.fail(FileFaults::Step::write, ENOSPC);
    const QString typed = QStringLiteral("Kept in the data folder.\n");
    model->setDocumentText(typed, lighthouseID);
    runtime.advance(1500);
    storage->giveUpOnDisk();
    EXPECT_EQ(storage->closingCheck().state, ClosingCheck::State::ready);
    EXPECT_TRUE(storage->closeWindow(true));
    EXPECT_FALSE(filesHolding(dataHome, typed).isEmpty());
}

} // namespace
} // namespace velto::testing
