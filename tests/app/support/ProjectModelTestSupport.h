/*
 * Free functions build binder items in memory, and a fixture pairs them with files on disk. SetUp
 * makes a project folder and a model wired to the fixture's own preferences, clock and documents;
 * a test then writes its files and calls open() to hand the item tree to the model. The test
 * itself keeps an item's file name in step with the file it writes. The last functions write or
 * copy files without needing the fixture.
 */
#pragma once

// Shared set-up of the project model tests: a temporary project folder, an
// in-memory preferences store, a manual clock and a file-backed document
// store the tests can look into.

#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/foundation/Clock.h"
#include "tests/app/support/WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace velto::testing {

inline void ensureApplication()
{
    // QCoreApplication keeps referring to argc and argv, so they are static and outlive this call.
    // The application is never deleted and serves the later tests of the process too.
    static int argc = 1;
    static char arg0[] = "test";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}


// Runs the event loop for a while.
inline void spin(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // Runs for the whole time, unlike waitUntil, which stops once its condition holds. Zero
    // handles no events, and -1 means forever to QDeadlineTimer.
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

inline BinderItem folder(const QString &title, QList<BinderItem> children = {})
{
    // Arguments go by position: the third makes the item a folder, the fourth is its file name.
    // document() passes the same list, so a change to the constructor concerns both. Each call
    // draws a new id, which a test reads from the returned item.
    BinderItem item(QUuid::createUuid(), title, true, std::nullopt, true, false, false, {}, {}, {}, {}, {}, false,
                    0, false, false, {}, {}, true, false, std::move(children));
    return item;
}

inline BinderItem document(const QString &title, std::optional<QString> fileName = std::nullopt,
                           QList<BinderItem> children = {})
{
    BinderItem item(QUuid::createUuid(), title, false, std::move(fileName), true, false, false, {}, {}, {}, {}, {},
                    false, 0, false, false, {}, {}, true, false, std::move(children));
    return item;
}

inline BinderItem resource(const QString &title, const QString &fileName)
{
    BinderItem item = document(title, fileName);
    item.isResource = true;
    return item;
}

class ProjectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(temp.isValid());
        projectFolder = temp.filePath(QStringLiteral("Book.velto"));
        QDir().mkpath(projectFolder + QStringLiteral("/Draft"));
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setClock(&clock);
        model->setCachesFolder(temp.filePath(QStringLiteral("caches")));
        documents = std::make_shared<FileDocuments>();
        model->setDocuments(documents);
    }

    void TearDown() override
    {
        // The model goes while the preferences and clock it was given pointers to still exist.
        // Waiting for background writes comes before the temporary folder is removed with the
        // fixture.
        model.reset();
        ProjectModel::waitForBackgroundWrites();
        QCoreApplication::processEvents();
    }

    // Writes a file of the project (relative path) with the given bytes.
    void writeFile(const QString &relative, const QByteArray &bytes)
    {
        const QString path = projectFolder + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile(const QString &relative) const
    {
        QFile file(projectFolder + u'/' + relative);
        // A missing file and an empty one both read as empty bytes.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    void open(const QList<BinderItem> &items) { model->adoptProject(projectFolder, items); }

    QTemporaryDir temp;
    QString projectFolder;
    Preferences prefs{QString()};
    ManualClock clock{QDateTime(QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc())};
    std::shared_ptr<FileDocuments> documents;
    std::unique_ptr<ProjectModel> model;
};

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as failure, as does a folder that could not be made, since the open
    // then fails.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The sample project shipped in examples/, and a fresh copy of it in `destination`.
inline QString sampleProjectFolder()
{
    return QStringLiteral(VELTO_SOURCE_DIR "/examples/Sample.velto");
}

inline bool copySampleProject(const QString &destination)
{
    const QDir source(sampleProjectFolder());
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Keeps the place below the sample's folder: Draft/a.md there becomes Draft/a.md in the
        // destination. QFile::copy does not overwrite, so a target that already exists ends the
        // copy with false, leaving the files copied before it.
        const QString target = QDir(destination).filePath(source.relativeFilePath(path));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

} // namespace velto::testing
