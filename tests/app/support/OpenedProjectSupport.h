#pragma once

// A copy of the sample project opened through ProjectStorage on a manual
// storage runtime, with the user's data folder pointed at the temporary
// folder, and helpers to look for a text anywhere below a folder.

#include "ProjectModelTestSupport.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/model/backup/ProjectBackup.h"
#include "app/model/locks/EditingLocks.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/project/StorageNotices.h"
#include "app/model/storage/BinderTextDocument.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/storage/StorageRuntime.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velto::testing {

inline const QUuid arrivalID{"{2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9}"};
inline const QUuid lighthouseID{"{3B4C5D6E-7F80-4192-A3B4-C5D6E7F8091A}"};
inline const QUuid lettersID{"{4C5D6E7F-8091-42A3-B4C5-D6E7F8091A2B}"};

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void setModifiedDate(const QString &path, const QDateTime &date)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(date, QFileDevice::FileModificationTime));
}

inline std::optional<BinderItem> findItem(const QList<BinderItem> &items, const QUuid &id)
{
    BinderItem root;
    root.children = items;
    return root.find(id);
}

// Every regular file below `folder` whose bytes hold `text` (UTF-8).
inline QStringList filesHolding(const QString &folder, const QString &text)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (fileBytes(path).contains(text.toUtf8()))
            found << path;
    }
    return found;
}

class OpenedProjectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(temp.isValid());
        // Copies kept outside a vanished project go to the user's data folder.
        previousDataHome = qgetenv("XDG_DATA_HOME");
        dataHome = temp.filePath(QStringLiteral("data"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        project = temp.filePath(QStringLiteral("Sample.velto"));
        ASSERT_TRUE(copySampleProject(project));

        model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setClock(&runtime.manualClock());
        model->setCachesFolder(temp.filePath(QStringLiteral("caches")));
        storage = std::make_unique<ProjectStorage>(*model, &runtime);
        beforeOpening();
        storage->openProject(project);
        runtime.runDue();
    }

    // Set-up that must happen before the project opens.
    virtual void beforeOpening() {}

    void TearDown() override
    {
        storage.reset();
        model.reset();
        EditingLocks::waitForQueue();
        ProjectBackup::Group::wait(30000);
        ProjectModel::waitForBackgroundWrites();
        QCoreApplication::processEvents();
        qputenv("XDG_DATA_HOME", previousDataHome);
    }

    QString pathOf(const QUuid &id) { return model->fileURL(model->itemWithID(id).value()); }

    // What the window told of failing saves: the bar above the text (where
    // a failed save is told, never in an alert that takes the keyboard),
    // and the alert for anything else that failed.
    QString toldOfFailure() const
    {
        QStringList told;
        for (const StorageNotices::Notice &notice : StorageNotices::of(*model).notices())
            if (notice.kind == StorageNotices::Kind::saveFailed)
                told << notice.text;
        if (model->isErrorPresented())
            told << model->errorMessage();
        return told.join(u'\n');
    }
    DocumentStore &store() const { return storage->documentStore(); }

    ProjectManifest manifestOnDisk() const
    {
        const Result<ProjectManifest> decoded = ProjectManifest::decode(fileBytes(project + "/velto.json"));
        EXPECT_TRUE(decoded) << decoded.error().toStdString();
        return decoded ? decoded.value() : ProjectManifest{};
    }

    // Where a text the writer lost could be found: anywhere in the project
    // folder (its version history, its conflicts folder) or in the user's
    // data folder.
    QStringList placesHolding(const QString &text) const
    {
        return filesHolding(project, text) + filesHolding(dataHome, text);
    }

    QTemporaryDir temp;
    QByteArray previousDataHome;
    QString dataHome;
    QString project;
    ManualStorageRuntime runtime;
    Preferences prefs{QString()};
    std::unique_ptr<ProjectModel> model;
    std::unique_ptr<ProjectStorage> storage;
};

} // namespace velto::testing
