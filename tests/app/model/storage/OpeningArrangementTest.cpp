// A large project someone sent is put in order on a worker before the
// window takes it: the window's own thread moves no file, the outcome is
// the one the usual opening gives, and a second window asking for the same
// project meanwhile leaves its files alone; Cancel stops it.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/BinderIndex.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/storage/OpeningArrangement.h"
#include "app/model/storage/StorageRuntime.h"
#include "tests/QStringPrinting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace velto::testing {
namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

BinderItem folderNamed(const QString &title)
{
    BinderItem folder;
    folder.id = QUuid::createUuid();
    folder.title = title;
    folder.isFolder = true;
    return folder;
}

// Three chapters of three scenes under names their binder places do not
// give them; the first scene links to the second by its path.
ProjectManifest sentProject(const QString &folder)
{
    ProjectManifest manifest;
    BinderItem draft = folderNamed(QStringLiteral("Draft"));
    for (int chapter = 0; chapter < 3; ++chapter) {
        BinderItem folderItem = folderNamed(QStringLiteral("Chapter %1").arg(chapter));
        for (int scene = 0; scene < 3; ++scene) {
            const QString name = QStringLiteral("Draft/Chapter %1/Scene %2.md").arg(chapter).arg(scene);
            BinderItem item;
            item.id = QUuid::createUuid();
            item.title = QStringLiteral("Scene %1").arg(scene);
            item.fileName = name;
            folderItem.children.append(item);
            const QByteArray text = chapter == 0 && scene == 0 ? "See [the next](Draft/Chapter%200/Scene%201.md).\n"
                                                               : "Text.\n";
            EXPECT_TRUE(writeBytes(folder + u'/' + name, text));
        }
        draft.children.append(folderItem);
    }
    manifest.items.append(draft);
    EXPECT_TRUE(writeBytes(folder + QStringLiteral("/velto.json"), manifest.encode().value()));
    return manifest;
}

// Every document file below Draft, relative to the project, with its bytes.
QMap<QString, QByteArray> draftFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator walk(folder + QStringLiteral("/Draft"), QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files.insert(QDir(folder).relativeFilePath(path), bytesOf(path));
    }
    return files;
}

QMap<QUuid, QString> fileNames(const ProjectModel &model)
{
    QMap<QUuid, QString> names;
    model.root().forEachDescendant([&](const BinderItem &item) {
        if (!item.isFolder && item.fileName)
            names.insert(item.id, *item.fileName);
    });
    return names;
}

struct Window {
    ManualStorageRuntime runtime;
    Preferences prefs{QString()};
    QTemporaryDir caches;
    ProjectModel model;
    std::unique_ptr<ProjectStorage> storage;

    explicit Window(qint64 arrangeFromBytes)
    {
        model.setPreferences(&prefs);
        model.setClock(&runtime.manualClock());
        model.setCachesFolder(caches.path());
        storage = std::make_unique<ProjectStorage>(model, &runtime);
        storage->opener().setWorkerArrangementBytes(arrangeFromBytes);
    }
    ~Window()
    {
        storage->closeWindow();
        storage.reset();
        ProjectModel::waitForBackgroundWrites();
    }
};

class OpeningArrangementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(temp.isValid());
    }
    QString projectNamed(const QString &name)
    {
        const QString folder = temp.filePath(name);
        sentProject(folder);
        return folder;
    }
    QTemporaryDir temp;
};

TEST_F(OpeningArrangementTest, TheWorkerGivesWhatTheUsualOpeningGivesAndTheWindowMovesNothing)
{
    const QString usual = projectNamed(QStringLiteral("Usual.velto"));
    const QString arranged = temp.filePath(QStringLiteral("Arranged.velto"));
    ASSERT_TRUE(QDir().mkpath(arranged));
    // The same binder, identifiers and all.
    for (const auto &[name, bytes] : draftFiles(usual).asKeyValueRange())
        ASSERT_TRUE(writeBytes(arranged + u'/' + name, bytes));
    ASSERT_TRUE(writeBytes(arranged + QStringLiteral("/velto.json"), bytesOf(usual + QStringLiteral("/velto.json"))));
    const QMap<QString, QByteArray> asSent = draftFiles(arranged);

    Window plain(-1);
    plain.storage->openProject(usual);
    plain.runtime.runDue();
    ASSERT_EQ(plain.model.projectURL(), usual);

    Window window(0);
    window.runtime.holdBackground(true);
    window.storage->openProject(arranged);
    // Nothing has happened on the window's thread yet: the files are as
    // sent and the window shows no project.
    EXPECT_TRUE(window.model.projectURL().isEmpty());
    EXPECT_EQ(draftFiles(arranged), asSent);
    ASSERT_TRUE(window.model.transientNotice().has_value());
    EXPECT_EQ(window.model.transientNotice()->text, QStringLiteral("Arranging the files of ") + Unicode::quotedName(u"Arranged.velto") + u'…');
    window.runtime.releaseBackground();
    window.runtime.runDue();
    ASSERT_EQ(window.model.projectURL(), arranged);

    EXPECT_EQ(fileNames(window.model), fileNames(plain.model));
    EXPECT_EQ(draftFiles(arranged), draftFiles(usual));
    // The binder the worker laid out is not walked again on the window's
    // thread; the usual opening lays it out there once.
    EXPECT_EQ(window.storage->manifestPersistence().layoutPasses(), 0);
    window.model.root().forEachDescendant([&](const BinderItem &item) {
        EXPECT_EQ(window.model.locateItem(item.id), BinderIndex::locateByWalking(window.model.root(), item.id));
    });
    EXPECT_EQ(plain.storage->manifestPersistence().layoutPasses(), 1);
    EXPECT_NE(draftFiles(arranged), asSent);
    // The link follows the file it names.
    QByteArray linking;
    for (const QByteArray &bytes : draftFiles(arranged))
        if (bytes.startsWith("See "))
            linking = bytes;
    EXPECT_TRUE(linking.startsWith("See [the next](Draft/Chapter%200/Scene%201-")) << linking.toStdString();
    const ProjectManifest onDisk = ProjectManifest::decode(bytesOf(arranged + QStringLiteral("/velto.json"))).value();
    QMap<QUuid, QString> named;
    BinderItem root;
    root.children = onDisk.items;
    root.forEachDescendant([&](const BinderItem &item) {
        if (!item.isFolder && item.fileName)
            named.insert(item.id, *item.fileName);
    });
    EXPECT_EQ(named, fileNames(window.model));
    for (const QString &name : std::as_const(named))
        EXPECT_TRUE(QFileInfo(arranged + u'/' + name).isFile()) << name.toStdString();
}

TEST_F(OpeningArrangementTest, TheWindowPrunesByTheWorkersWalkAndStillMakesTheStandardFolders)
{
    const QString sent = projectNamed(QStringLiteral("Sent.velto"));
    ASSERT_TRUE(writeBytes(sent + QStringLiteral("/Draft/Unused.md"), "Nobody names me.\n"));

    Window window(0);
    window.runtime.holdBackground(true);
    window.storage->openProject(sent);
    window.runtime.releaseBackground();
    // Written after the worker walked the folders and before the window
    // took its outcome: only a walk on the window's thread would see it.
    ASSERT_TRUE(writeBytes(sent + QStringLiteral("/Draft/Late.md"), "Not walked.\n"));
    window.runtime.runDue();
    ASSERT_EQ(window.model.projectURL(), sent);

    EXPECT_FALSE(QFileInfo::exists(sent + QStringLiteral("/Draft/Unused.md")));
    EXPECT_TRUE(QFileInfo(sent + QStringLiteral("/.velto-trash/Draft/Unused.md")).isFile());
    EXPECT_TRUE(QFileInfo(sent + QStringLiteral("/Draft/Late.md")).isFile());
    // The files the worker moved are where the walk it handed over says.
    const ProjectManifest onDisk = ProjectManifest::decode(bytesOf(sent + QStringLiteral("/velto.json"))).value();
    BinderItem root;
    root.children = onDisk.items;
    int documents = 0;
    root.forEachDescendant([&](const BinderItem &item) {
        if (!item.isFolder && item.fileName) {
            ++documents;
            EXPECT_TRUE(QFileInfo(sent + u'/' + *item.fileName).isFile()) << item.fileName->toStdString();
        }
    });
    EXPECT_EQ(documents, 9);
    QStringList topFolders;
    for (const BinderItem &item : onDisk.items)
        topFolders << item.title;
    for (const QString &standard : {QStringLiteral("Research"), QStringLiteral("Bibliography"), QStringLiteral("Templates")})
        EXPECT_TRUE(topFolders.contains(standard)) << standard.toStdString();
    EXPECT_EQ(fileNames(window.model).size(), 9);
}

// The binder as a tree of what an opening decides: titles, identifiers,
// section types and files.
QString shapeOf(const QList<BinderItem> &items)
{
    QString shape;
    BinderItem::forEachInPreorder(items, [&](const BinderItem &item) {
        shape += QStringLiteral("%1 %2 [%3] %4 %5\n")
                     .arg(item.title, item.id.toString(), item.sectionType, item.fileName.value_or(QString()))
                     .arg(item.children.size());
    });
    return shape;
}

TEST_F(OpeningArrangementTest, TheWorkerMakesTheStandardFoldersAndSectionTypesTheWindowWouldMake)
{
    const QString usual = projectNamed(QStringLiteral("Usual.velto"));
    const QString arranged = temp.filePath(QStringLiteral("Arranged.velto"));
    for (const auto &[name, bytes] : draftFiles(usual).asKeyValueRange())
        ASSERT_TRUE(writeBytes(arranged + u'/' + name, bytes));
    ASSERT_TRUE(writeBytes(arranged + QStringLiteral("/velto.json"), bytesOf(usual + QStringLiteral("/velto.json"))));

    // The worker's outcome is in order before the window takes it, and its
    // index places the folders it made.
    const OpeningArrangement::Outcome outcome = OpeningArrangement::arrange(arranged);
    ASSERT_TRUE(outcome.laidOut);
    ASSERT_TRUE(outcome.manifest.has_value());
    QStringList top;
    for (const BinderItem &item : outcome.manifest->items)
        top << item.title;
    ASSERT_EQ(top, (QStringList{QStringLiteral("Draft"), QStringLiteral("Research"), QStringLiteral("Bibliography"),
                                QStringLiteral("Templates")}));
    EXPECT_EQ(outcome.manifest->items.at(1).id, BinderItem::canonicalResearchFolderID());
    int typed = 0;
    BinderItem::forEachInPreorder(outcome.manifest->items.first().children, [&](const BinderItem &item) {
        if (item.isFolder) {
            EXPECT_EQ(item.sectionType, QStringLiteral("Heading")) << item.title.toStdString();
            ++typed;
        }
    });
    EXPECT_EQ(typed, 3);
    for (qsizetype i = 0; i < outcome.manifest->items.size(); ++i)
        EXPECT_EQ(outcome.index.value(BinderIndex::key(outcome.manifest->items.at(i).id)),
                  (ItemLocation{outcome.rootID, i}));
    OpeningArrangement::release(arranged);

    // Taken by a window, it is the binder the usual opening gives.
    Window plain(-1);
    plain.storage->openProject(usual);
    plain.runtime.runDue();
    Window window(0);
    window.storage->openProject(arranged);
    window.runtime.runDue();
    ASSERT_EQ(window.model.projectURL(), arranged);
    EXPECT_EQ(shapeOf(window.model.root().children), shapeOf(plain.model.root().children));
}

// The files no item names are looked for behind the window: a writer's
// change of the binder before that look is done is never lost to it.
TEST_F(OpeningArrangementTest, UnusedFilesAreFoundBehindTheWindowAndWhatTheWriterNamedMeanwhileStays)
{
    const QString sent = projectNamed(QStringLiteral("Sent.velto"));
    ASSERT_TRUE(writeBytes(sent + QStringLiteral("/Draft/Unused.md"), "Nobody names me.\n"));
    ASSERT_TRUE(writeBytes(sent + QStringLiteral("/Draft/Kept.md"), "The writer names me in a moment.\n"));

    for (const bool writerNamesOne : {false, true}) {
        SCOPED_TRACE(writerNamesOne ? "the binder changed meanwhile" : "the binder as looked at");
        if (writerNamesOne) {
            ASSERT_TRUE(QFile::rename(sent + QStringLiteral("/.velto-trash/Draft/Unused.md"), sent + QStringLiteral("/Draft/Unused.md")));
            ASSERT_TRUE(QFile::rename(sent + QStringLiteral("/.velto-trash/Draft/Kept.md"), sent + QStringLiteral("/Draft/Kept.md")));
        }
        Window window(0);
        window.storage->openProject(sent);
        // The worker's arrangement is in; what follows on workers waits.
        window.runtime.holdBackground(true);
        window.runtime.runDue();
        ASSERT_EQ(window.model.projectURL(), sent);
        // The window has taken the project and moved nothing yet.
        EXPECT_TRUE(QFileInfo(sent + QStringLiteral("/Draft/Unused.md")).isFile());
        EXPECT_GE(window.runtime.heldBackgroundCount(), 1);
        if (writerNamesOne) {
            BinderItem root = window.model.root();
            BinderItem named;
            named.id = QUuid::createUuid();
            named.title = QStringLiteral("Kept");
            named.fileName = QStringLiteral("Draft/Kept.md");
            root.children.first().children.append(named);
            window.model.setRoot(root);
        }
        window.runtime.releaseBackground();
        window.runtime.runDue();
        EXPECT_FALSE(QFileInfo::exists(sent + QStringLiteral("/Draft/Unused.md")));
        EXPECT_TRUE(QFileInfo(sent + QStringLiteral("/.velto-trash/Draft/Unused.md")).isFile());
        EXPECT_EQ(QFileInfo(sent + QStringLiteral("/Draft/Kept.md")).isFile(), writerNamesOne);
        EXPECT_EQ(QFileInfo(sent + QStringLiteral("/.velto-trash/Draft/Kept.md")).isFile(), !writerNamesOne);
        // Every document of the binder still has its file.
        window.model.root().forEachDescendant([&](const BinderItem &item) {
            if (!item.isFolder && item.fileName) {
                EXPECT_TRUE(QFileInfo(sent + u'/' + *item.fileName).isFile()) << item.fileName->toStdString();
            }
        });
    }
}

TEST_F(OpeningArrangementTest, ALaterOpeningWinsAndASecondWindowLeavesTheFilesAlone)
{
    const QString sent = projectNamed(QStringLiteral("Sent.velto"));
    const QString other = projectNamed(QStringLiteral("Other.velto"));
    const QMap<QString, QByteArray> asSent = draftFiles(sent);

    Window window(0);
    window.runtime.holdBackground(true);
    window.storage->openProject(sent);

    // Another window asked for the same project meanwhile: it is told, and
    // moves nothing.
    Window second(0);
    second.storage->openProject(sent);
    second.runtime.runDue();
    EXPECT_TRUE(second.model.projectURL().isEmpty());
    EXPECT_TRUE(second.model.errorMessage().contains(QStringLiteral("is being opened in another window")))
        << second.model.errorMessage().toStdString();
    EXPECT_EQ(draftFiles(sent), asSent);

    // The writer opened another project in the first window before the
    // files were in order: that one shows, and the arranged project stays
    // consistent with its manifest.
    window.storage->opener().setWorkerArrangementBytes(-1);
    window.storage->openProject(other);
    window.runtime.releaseBackground();
    window.runtime.runDue();
    EXPECT_EQ(window.model.projectURL(), other);
    const ProjectManifest onDisk = ProjectManifest::decode(bytesOf(sent + QStringLiteral("/velto.json"))).value();
    BinderItem root;
    root.children = onDisk.items;
    root.forEachDescendant([&](const BinderItem &item) {
        if (!item.isFolder && item.fileName) {
            EXPECT_TRUE(QFileInfo(sent + u'/' + *item.fileName).isFile()) << item.fileName->toStdString();
        }
    });

    // Once the first is done, the project opens anywhere.
    second.storage->openProject(sent);
    second.runtime.runDue();
    EXPECT_EQ(second.model.projectURL(), sent);
}

TEST_F(OpeningArrangementTest, CancelKeepsTheWindowAsItWasAndMovesNoFile)
{
    const QString sent = projectNamed(QStringLiteral("Sent.velto"));
    const QByteArray manifestBefore = bytesOf(sent + QStringLiteral("/velto.json"));
    const QMap<QString, QByteArray> asSent = draftFiles(sent);

    Window window(0);
    ProjectOpener &opener = window.storage->opener();
    int changes = 0;
    QObject::connect(&opener, &ProjectOpener::arrangingChanged, [&] { ++changes; });
    window.runtime.holdBackground(true);
    window.storage->openProject(sent);
    EXPECT_EQ(opener.arrangingFolder(), std::optional<QString>(QDir::cleanPath(sent)));
    opener.cancelArranging();
    EXPECT_FALSE(opener.arrangingFolder());
    EXPECT_EQ(changes, 2);

    // The worker, when it runs, stops before it moves anything, and its
    // outcome opens nothing.
    window.runtime.releaseBackground();
    window.runtime.runDue();
    EXPECT_TRUE(window.model.projectURL().isEmpty());
    EXPECT_EQ(draftFiles(sent), asSent);
    EXPECT_EQ(bytesOf(sent + QStringLiteral("/velto.json")), manifestBefore);
    EXPECT_EQ(changes, 2);

    // Asked again, it opens.
    window.storage->openProject(sent);
    window.runtime.runDue();
    EXPECT_EQ(window.model.projectURL(), sent);
    EXPECT_FALSE(opener.arrangingFolder());
}

} // namespace
} // namespace velto::testing
