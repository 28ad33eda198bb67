// A document's save waits on the project's writer thread while the folder
// layout renames its file on the window's thread: the pass placing it
// after a new title, and the pass's rollback when the manifest naming the
// new place cannot be written. Whatever the order, the file the manifest
// names ends with the writer's text, and no text is left only under a name
// the manifest does not give.

#include "tests/app/support/OpenedProjectSupport.h"
#include "tests/app/support/WaitUntil.h"
#include "tests/foundation/support/SmallDisk.h"

#include "app/model/binder/BinderOperations.h"
#include "app/model/storage/WriteLane.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace velto::testing {
namespace {

// Holds the project's writer thread from where it is posted until
// released (at worst 15 s, so a window that waited for it fails the
// checks instead of hanging).
class WriterHold {
public:
    explicit WriterHold(WriteLane &lane)
    {
        lane.post([released = m_released] {
            for (int waited = 0; !released->load() && waited < 15000; waited += 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    ~WriterHold() { release(); }
    void release() { m_released->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> m_released = std::make_shared<std::atomic<bool>>(false);
};

// When the document's save is given, against the layout pass that renames
// its file and the rollback of that pass.
enum class SaveGiven { beforeThePass, afterThePass, afterTheRollback };

struct RenameOrder {
    const char *name;
    SaveGiven given;
    // The manifest naming the new place is refused (the pass is rolled back).
    bool manifestRefused;
};

class RenamedWhileSavingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(temp.isValid());
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(temp.filePath(QStringLiteral("data"))));
    }

    void TearDown() override
    {
        closeProject();
        ProjectBackup::Group::wait(30000);
        ProjectModel::waitForBackgroundWrites();
        QCoreApplication::processEvents();
        qputenv("XDG_DATA_HOME", previousDataHome);
    }

    // A fresh copy of the sample project in a window that writes on its own
    // thread, as the program's windows do, laid out and written.
    void openProject(const QString &name)
    {
        closeProject();
        project = temp.filePath(name + QStringLiteral("/Sample.velto"));
        ASSERT_TRUE(copySampleProject(project));
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setCachesFolder(temp.filePath(name + QStringLiteral("/caches")));
        storage = std::make_unique<ProjectStorage>(*model);
        storage->openProject(project);
        ASSERT_TRUE(waitUntil([&] { return model->itemWithID(arrivalID).has_value() && settled(); }, 20000));
        ASSERT_TRUE(waitUntil([&] { return arrivalOnDisk() == QStringLiteral("Draft/Arrival-2a3b.md"); }, 20000))
            << qPrintable(arrivalOnDisk());
    }

    void closeProject()
    {
        if (storage)
            (void)waitUntil([&] { return storage->writeLane().pending() == 0 && settled(); }, 20000);
        storage.reset();
        model.reset();
    }

    bool settled() const
    {
        ManifestPersistence &persistence = storage->manifestPersistence();
        return !persistence.hasPendingWrite() && !persistence.hasPendingSave() && !storage->documentStore().isWriting();
    }

    QString arrivalOnDisk() const
    {
        const std::optional<BinderItem> item = findItem(manifestOnDisk().items, arrivalID);
        return item && item->fileName ? *item->fileName : QString();
    }

    ProjectManifest manifestOnDisk() const
    {
        const Result<ProjectManifest> decoded = ProjectManifest::decode(fileBytes(project + "/velto.json"));
        return decoded ? decoded.value() : ProjectManifest{};
    }

    // Types, and gives the save to the writer thread at once.
    void typeAndSave(const QString &text)
    {
        model->setDocumentText(text, arrivalID);
        BinderTextDocument *document = storage->documentStore().document(arrivalID);
        ASSERT_TRUE(document);
        document->autosaveNow();
        ASSERT_TRUE(document->isWriting());
    }

    QTemporaryDir temp;
    QByteArray previousDataHome;
    QString project;
    Preferences prefs{QString()};
    std::unique_ptr<ProjectModel> model;
    std::unique_ptr<ProjectStorage> storage;
};

TEST_F(RenamedWhileSavingTest, TheNamedFileEndsWithTheTextWhateverTheOrderOfSaveRenameAndRollback)
{
    const RenameOrder cases[] = {
        {"given before the pass renames", SaveGiven::beforeThePass, false},
        {"given before the pass, which is rolled back", SaveGiven::beforeThePass, true},
        {"given after the pass, before its rollback", SaveGiven::afterThePass, true},
        {"given after the pass that stays", SaveGiven::afterThePass, false},
        {"given after the rollback", SaveGiven::afterTheRollback, true},
    };
    int row = 0;
    for (const RenameOrder &c : cases) {
        SCOPED_TRACE(c.name);
        openProject(QStringLiteral("row%1").arg(row++));
        ManifestPersistence &persistence = storage->manifestPersistence();
        WriteLane &lane = storage->writeLane();
        const QString typed = QStringLiteral("Typed while the file moved (%1).\n").arg(QString::fromLatin1(c.name));
        DiskFaults faults(project + QStringLiteral("/velto.json"));
        if (c.manifestRefused)
            faults.fail(FileFaults::Step::open, EROFS);

        // The writer thread is held; what is given meanwhile runs in order
        // once it goes on.
        WriterHold untilThePass(lane);
        if (c.given == SaveGiven::beforeThePass)
            typeAndSave(typed);
        // A new title: the pass renames the file here and now, and the
        // manifest naming the new place goes to the writer thread.
        BinderOperations(*model, nullptr, nullptr).renameItem(arrivalID, QStringLiteral("Landing"));
        ASSERT_TRUE(QFileInfo::exists(project + QStringLiteral("/Draft/Landing-2a3b.md")));
        WriterHold untilTheRollback(lane);
        if (c.given == SaveGiven::afterThePass)
            typeAndSave(typed);
        untilThePass.release();
        // The manifest's write is back: written, or refused and the pass
        // rolled back (the file under its old name again).
        ASSERT_TRUE(waitUntil([&] { return !persistence.hasPendingWrite(); }, 10000));
        if (c.manifestRefused) {
            ASSERT_TRUE(persistence.hasPendingRetry());
            EXPECT_TRUE(QFileInfo::exists(project + QStringLiteral("/Draft/Arrival-2a3b.md")));
        }
        if (c.given == SaveGiven::afterTheRollback)
            typeAndSave(typed);
        untilTheRollback.release();

        // Room again, and Save Again: what the window says is saved is in
        // the file the manifest names.
        ASSERT_TRUE(waitUntil([&] { return lane.pending() == 0 && !storage->documentStore().isWriting(); }, 10000));
        faults.heal();
        storage->documentStore().saveAllAndWait();
        persistence.saveManifestNow();
        ASSERT_TRUE(waitUntil([&] { return lane.pending() == 0 && settled(); }, 10000));
        EXPECT_FALSE(storage->documentStore().hasUnsavedChanges());
        const QString named = arrivalOnDisk();
        ASSERT_FALSE(named.isEmpty());
        EXPECT_EQ(named, model->itemWithID(arrivalID)->fileName.value_or(QString()));
        EXPECT_EQ(fileBytes(QDir(project).filePath(named)), typed.toUtf8()) << qPrintable(named);
        EXPECT_EQ(filesHolding(project + QStringLiteral("/Draft"), typed),
                  QStringList{QDir(project).filePath(named)});
        closeProject();
    }
}

} // namespace
} // namespace velto::testing
