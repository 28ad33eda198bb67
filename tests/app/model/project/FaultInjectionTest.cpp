// Every write path of the storage layer (autosave, the manifest write with
// its moves, the layout pass, revert, backup) made to fail at each of its
// steps: a file that cannot be replaced, a folder that vanished, a full
// disk. No text is lost, and the project opens afterwards with every word.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "app/model/commands/DocumentCommands.h"
#include "app/model/project/ProjectWindowServices.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

namespace velto::testing {
namespace {

enum class Fault { UnwritableFile, VanishedFolder, FullDisk };

const char *nameOf(Fault fault)
{
    switch (fault) {
    case Fault::UnwritableFile:
        return "UnwritableFile";
    case Fault::VanishedFolder:
        return "VanishedFolder";
    case Fault::FullDisk:
        return "FullDisk";
    }
    return "Unknown";
}

std::string faultName(const ::testing::TestParamInfo<Fault> &info)
{
    return nameOf(info.param);
}

void PrintTo(Fault fault, std::ostream *out)
{
    *out << nameOf(fault);
}

// Every write of a byte to a file fails ("File too large"), as on a full
// disk; renames, folders and reads still work. Applies to the whole process.
class FullDisk {
public:
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit full = m_saved;
        full.rlim_cur = 0;
        m_active = ::setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    ~FullDisk() { lift(); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    bool isActive() const { return m_active; }
    void lift()
    {
        if (m_active)
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
        m_active = false;
    }

private:
    rlimit m_saved{};
    bool m_active = false;
};

// Moves what a vanished folder held back into it, never over anything
// written there meanwhile.
void mergeBack(const QString &from, const QString &to)
{
    if (!QFileInfo::exists(to)) {
        ASSERT_TRUE(QDir().rename(from, to));
        return;
    }
    QDirIterator files(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFileInfo::exists(target))
            QFile::rename(path, target);
    }
    QDir(from).removeRecursively();
}

// One fault laid on a path of the project (a file, or a folder), and taken
// away again. As root, permissions stop nothing, so a file that cannot be
// replaced is a folder standing where the file was.
class Injected {
public:
    Injected(Fault fault, QString target, QString aside)
        : m_fault(fault), m_target(std::move(target)), m_aside(std::move(aside))
    {
    }
    ~Injected() { lift(); }

    void arm()
    {
        switch (m_fault) {
        case Fault::UnwritableFile:
            if (QFileInfo::exists(m_target)) {
                ASSERT_TRUE(QFile::rename(m_target, m_aside));
            }
            ASSERT_TRUE(QDir().mkpath(m_target));
            break;
        case Fault::VanishedFolder:
            ASSERT_TRUE(QDir().rename(m_target, m_aside));
            break;
        case Fault::FullDisk:
            m_disk = std::make_unique<FullDisk>();
            ASSERT_TRUE(m_disk->isActive());
            break;
        }
        m_armed = true;
    }

    void lift()
    {
        if (!m_armed)
            return;
        m_armed = false;
        switch (m_fault) {
        case Fault::UnwritableFile:
            QDir(m_target).removeRecursively();
            if (QFileInfo::exists(m_aside))
                QFile::rename(m_aside, m_target);
            break;
        case Fault::VanishedFolder:
            mergeBack(m_aside, m_target);
            break;
        case Fault::FullDisk:
            m_disk.reset();
            break;
        }
    }

private:
    Fault m_fault;
    QString m_target;
    QString m_aside;
    std::unique_ptr<FullDisk> m_disk;
    bool m_armed = false;
};

class FaultInjection : public OpenedProjectFixture, public ::testing::WithParamInterface<Fault> {
protected:
    Fault fault() const { return GetParam(); }
    QString aside() const { return temp.filePath(QStringLiteral("aside")); }
    QString relativeOf(const QUuid &id) { return QDir(project).relativeFilePath(pathOf(id)); }

    // Closes the window, opens the project again in a new model and checks
    // that it opens without an alert, that every document of its binder is
    // there, and that the given documents hold the given texts.
    void expectProjectOpensWith(const IdTable<QString> &texts)
    {
        ASSERT_TRUE(storage->closeWindow());
        storage.reset();
        model.reset();
        ManualStorageRuntime fresh;
        ProjectModel reopened;
        reopened.setPreferences(&prefs);
        reopened.setClock(&fresh.manualClock());
        reopened.setCachesFolder(temp.filePath(QStringLiteral("caches")));
        ProjectStorage again(reopened, &fresh);
        again.openProject(project);
        fresh.runDue();
        EXPECT_FALSE(reopened.isErrorPresented()) << reopened.errorMessage().toStdString();
        for (const auto &[item, depth] : reopened.root().flattened(0)) {
            if (!item.isFolder && item.fileName) {
                EXPECT_TRUE(QFileInfo(reopened.fileURL(item)).isFile()) << item.fileName->toStdString();
            }
        }
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            EXPECT_EQ(reopened.documentText(it.key()), it.value());
    }
};

// ---- Autosave ---------------------------------------------------------------------

using AutosaveFaults = FaultInjection;

TEST_P(AutosaveFaults, TheTextStaysAndIsKeptUntilItCanBeSaved)
{
    const QString text = QStringLiteral("Every word of this must survive the failing disk.\n");
    const QString path = pathOf(arrivalID);
    model->setDocumentText(text, arrivalID);
    Injected injected(fault(), fault() == Fault::VanishedFolder ? QFileInfo(path).absolutePath() : path, aside());
    injected.arm();

    // The debounced autosave, a save at once, and one more.
    runtime.advance(BinderTextDocument::debounceMs);
    model->saveAll();
    model->saveAll();
    runtime.advance(BinderTextDocument::unsavedCeilingMs);

    EXPECT_EQ(store().text(arrivalID), text);
    EXPECT_TRUE(store().isDirty(arrivalID));
    EXPECT_FALSE(model->isErrorPresented());
    if (fault() != Fault::FullDisk) {
        // Kept outside the failing path; a full disk takes no copy anywhere.
        EXPECT_FALSE(placesHolding(text).isEmpty());
        EXPECT_TRUE(toldOfFailure().contains(QStringLiteral("a copy of it is kept"))) << toldOfFailure().toStdString();
    } else {
        EXPECT_TRUE(toldOfFailure().contains(QStringLiteral("no copy of it could be kept")))
            << toldOfFailure().toStdString();
        // Closing the window would lose the text: it stays open.
        EXPECT_FALSE(storage->closeWindow());
        EXPECT_FALSE(storage->isClosed());
    }

    injected.lift();
    model->saveAll();
    EXPECT_FALSE(store().isDirty(arrivalID));
    EXPECT_EQ(fileBytes(path), text.toUtf8());
    expectProjectOpensWith({{arrivalID, text}});
}

INSTANTIATE_TEST_SUITE_P(EachFault, AutosaveFaults,
                         ::testing::Values(Fault::UnwritableFile, Fault::VanishedFolder, Fault::FullDisk), faultName);

// ---- The manifest write and the moves it makes ------------------------------------

using ManifestWriteFaults = FaultInjection;

TEST_P(ManifestWriteFaults, AFailedWriteLeavesFilesNamesAndLinksAsTheyWere)
{
    // Arrival links to Letters; retitling Letters moves its file.
    const QString letters = relativeOf(lettersID);
    const QString linking = QStringLiteral("Arrival, and [the letters](%1).\n").arg(letters);
    model->setDocumentText(linking, arrivalID);
    model->saveAll();
    ASSERT_FALSE(store().isDirty(arrivalID));
    const QByteArray lettersBytes = fileBytes(pathOf(lettersID));
    const QByteArray manifestBefore = fileBytes(project + "/velto.json");

    ASSERT_TRUE(model->mutateItem(lettersID, [](BinderItem &item) { item.title = QStringLiteral("Letters Home"); }));
    Injected injected(fault(), fault() == Fault::VanishedFolder ? project : project + "/velto.json", aside());
    injected.arm();
    model->services().writeManifest();

    EXPECT_FALSE(toldOfFailure().isEmpty());
    EXPECT_TRUE(storage->manifestPersistence().hasPendingRetry());
    if (fault() != Fault::VanishedFolder) {
        // The binder still names the file where it is, and the link still
        // leads to it: the manifest on disk and the files agree.
        EXPECT_EQ(relativeOf(lettersID), letters);
        EXPECT_EQ(fileBytes(pathOf(lettersID)), lettersBytes);
        EXPECT_EQ(fileBytes(pathOf(arrivalID)), linking.toUtf8());
    }
    if (fault() == Fault::FullDisk) {
        EXPECT_EQ(fileBytes(project + "/velto.json"), manifestBefore);
    }

    injected.lift();
    runtime.advance(30 * 1000); // the retry
    EXPECT_FALSE(storage->manifestPersistence().hasPendingRetry());
    const QString moved = relativeOf(lettersID);
    EXPECT_NE(moved, letters);
    EXPECT_EQ(fileBytes(pathOf(lettersID)), lettersBytes);
    const QString relinked = QStringLiteral("Arrival, and [the letters](%1).\n").arg(moved);
    EXPECT_EQ(store().text(arrivalID).value_or(QString()), relinked);
    expectProjectOpensWith({{arrivalID, relinked}, {lettersID, QString::fromUtf8(lettersBytes)}});
}

INSTANTIATE_TEST_SUITE_P(EachFault, ManifestWriteFaults,
                         ::testing::Values(Fault::UnwritableFile, Fault::VanishedFolder, Fault::FullDisk), faultName);

// ---- The layout pass --------------------------------------------------------------

using LayoutPassFaults = FaultInjection;

TEST_P(LayoutPassFaults, AMoveOrRelinkThatFailsLosesNothing)
{
    const QString letters = relativeOf(lettersID);
    const QByteArray lettersBytes = fileBytes(pathOf(lettersID));
    const QString linking = QStringLiteral("Arrival, and [the letters](%1).\n").arg(letters);
    model->setDocumentText(linking, arrivalID);
    model->saveAll();
    // Letters goes into a folder of its own; Arrival is being edited.
    const QString typed = linking + QStringLiteral("More words, typed as the binder changed.\n");
    model->setDocumentText(typed, arrivalID);
    BinderItem part = folder(QStringLiteral("Part Two"));
    BinderItem root = model->root();
    const std::optional<BinderItem> lettersItem = root.remove(lettersID);
    ASSERT_TRUE(lettersItem);
    part.children = {*lettersItem};
    root.update(root.children[0].id, [&](BinderItem &manuscript) { manuscript.children.append(part); });
    model->setRoot(root);
    model->invalidateTreeIndex();

    // The step that fails: the new folder cannot be made (a file stands
    // where it goes), the draft folder has gone, or the disk is full.
    const QString draft = project + QStringLiteral("/Draft");
    Injected injected(fault(), fault() == Fault::VanishedFolder ? draft : draft + QStringLiteral("/Part Two"),
                      aside());
    if (fault() == Fault::UnwritableFile)
        ASSERT_TRUE(writeBytes(draft + QStringLiteral("/Part Two"), "a file, not a folder"));
    else
        injected.arm();
    // A folder moved away underneath is repaired once silently; the second
    // save finds it still gone.
    model->saveAll();
    model->saveAll();

    EXPECT_EQ(store().text(arrivalID), typed);
    if (fault() == Fault::UnwritableFile) {
        EXPECT_TRUE(model->isErrorPresented());
        EXPECT_EQ(relativeOf(lettersID), letters);
        EXPECT_EQ(fileBytes(pathOf(lettersID)), lettersBytes);
        QFile::remove(draft + QStringLiteral("/Part Two"));
    } else {
        EXPECT_FALSE(toldOfFailure().isEmpty());
        injected.lift();
    }
    model->saveAll();
    EXPECT_FALSE(store().hasUnsavedChanges());
    const QString moved = relativeOf(lettersID);
    EXPECT_TRUE(moved.contains(QStringLiteral("Part Two"))) << moved.toStdString();
    EXPECT_EQ(fileBytes(pathOf(lettersID)), lettersBytes);
    QString expected = typed;
    expected.replace(letters, moved);
    expectProjectOpensWith({{arrivalID, expected}, {lettersID, QString::fromUtf8(lettersBytes)}});
}

INSTANTIATE_TEST_SUITE_P(EachFault, LayoutPassFaults,
                         ::testing::Values(Fault::UnwritableFile, Fault::VanishedFolder, Fault::FullDisk), faultName);

// ---- Revert -----------------------------------------------------------------------

using RevertFaults = FaultInjection;

TEST_P(RevertFaults, AFailedRevertKeepsTheEditsAndARestoredVersionIsKeptUntilSaved)
{
    const QString saved = QString::fromUtf8(fileBytes(pathOf(arrivalID)));
    const QString path = pathOf(arrivalID);
    const QString edited = QStringLiteral("Edits the writer may still want.\n");
    model->setDocumentText(edited, arrivalID);
    DocumentCommands::RevertAccess access{
        [this](const QUuid &id) { return store().isDirty(id); },
        [this](const QUuid &id, const QString &file) { return bool(store().revertDocument(id, file)); }};

    Injected injected(fault(), fault() == Fault::VanishedFolder ? QFileInfo(path).absolutePath() : path, aside());
    injected.arm();
    DocumentCommands::revertToLastSave(*model, arrivalID, access);
    if (fault() == Fault::FullDisk) {
        // Reading needs no space: the revert goes through.
        EXPECT_EQ(store().text(arrivalID), saved);
        EXPECT_FALSE(store().isDirty(arrivalID));
    } else {
        EXPECT_TRUE(model->isErrorPresented());
        EXPECT_EQ(store().text(arrivalID), edited);
        EXPECT_TRUE(store().isDirty(arrivalID));
    }

    // Going back to an older version is a write like any other.
    const QString version = temp.filePath(QStringLiteral("version.md"));
    injected.lift();
    ASSERT_TRUE(writeBytes(version, "An older version, restored.\n"));
    injected.arm();
    model->restoreVersion(arrivalID, version);
    model->saveAll();
    model->saveAll();
    EXPECT_EQ(store().text(arrivalID), QStringLiteral("An older version, restored.\n"));
    EXPECT_TRUE(store().isDirty(arrivalID));
    EXPECT_FALSE(toldOfFailure().isEmpty());

    injected.lift();
    model->saveAll();
    EXPECT_FALSE(store().isDirty(arrivalID));
    expectProjectOpensWith({{arrivalID, QStringLiteral("An older version, restored.\n")}});
}

INSTANTIATE_TEST_SUITE_P(EachFault, RevertFaults,
                         ::testing::Values(Fault::UnwritableFile, Fault::VanishedFolder, Fault::FullDisk), faultName);

// ---- Backup -----------------------------------------------------------------------

using BackupFaults = FaultInjection;

TEST_P(BackupFaults, AFailedBackupTouchesNoTextAndLeavesNoBrokenArchive)
{
    const QString text = QStringLiteral("Saved before the backup ran.\n");
    model->setDocumentText(text, arrivalID);
    model->saveAll();
    const QString backups = temp.filePath(QStringLiteral("backups"));
    ProjectBackup::Environment environment;
    environment.backupsFolder = backups;
    environment.clock = &runtime.manualClock();

    // The archive cannot be written (a file stands where the backups
    // folder goes), the project folder has gone, or the disk is full.
    Injected injected(fault(), fault() == Fault::VanishedFolder ? project : backups, aside());
    if (fault() == Fault::UnwritableFile)
        ASSERT_TRUE(writeBytes(backups, "a file, not a folder"));
    else
        injected.arm();
    EXPECT_FALSE(ProjectBackup::performBackup(project, 0, environment));
    if (fault() == Fault::UnwritableFile)
        QFile::remove(backups);
    else
        injected.lift();
    EXPECT_TRUE(ProjectBackup::listProjectBackups(project, backups).isEmpty());
    // Nothing half-written is left behind.
    EXPECT_TRUE(QDir(backups).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The backups that follow work, and the project is whole.
    const std::optional<QString> archive = ProjectBackup::performBackup(project, 0, environment);
    ASSERT_TRUE(archive);
    EXPECT_EQ(ProjectBackup::listProjectBackups(project, backups), QStringList{*archive});
    expectProjectOpensWith({{arrivalID, text}});
}

INSTANTIATE_TEST_SUITE_P(EachFault, BackupFaults,
                         ::testing::Values(Fault::UnwritableFile, Fault::VanishedFolder, Fault::FullDisk), faultName);

} // namespace
} // namespace velto::testing
