/*
 * DocumentFixture makes a temporary project folder and hands documents an Environment of raw
 * pointers to its own runtime, cloud probe and hooks. What is asked of the hooks and the probe
 * lands in the lists of RecordingHooks and FakeCloudProbe, where a test reads it back. Answers are
 * set beforehand, through the success flags of the hooks and the path sets of the probe. The
 * project path is filled in by SetUp(), so the helpers that build on it work after that.
 */
#pragma once

// Shared fixture of the document storage tests: a temporary project folder,
// a manual clock and runtime, and hooks that record what they are asked.

#include "app/model/storage/BinderTextDocument.h"
#include "app/model/storage/CloudDriveProbe.h"
#include "app/model/storage/DocumentHooks.h"
#include "app/model/storage/StorageRuntime.h"
#include "tests/QStringPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace velto::testing {

inline void ensureCoreApplication()
{
    static int argc = 1;
    static char arg0[] = "test";
    static char *argv[] = {arg0, nullptr};
    // Qt allows a single application object, so one made earlier, a QApplication too, is kept. The
    // static argc and argv outlive the object made here, which refers to them.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

struct RecordedCopy {
    QByteArray bytes;
    QString fileName;
    QString folder;
};

// The hooks capture this, so the recorder must stay at its address and outlive whoever calls them.
struct RecordingHooks {
    QList<RecordedCopy> versions;
    QList<RecordedCopy> preserved;
    QList<RecordedCopy> conflictCopies;
    QList<RecordedCopy> recovered;
    QList<std::pair<QString, QUuid>> origins;
    bool keepSucceeds = true;
    bool recoverySucceeds = true;
    DocumentHooks hooks;

    RecordingHooks()
    {
        hooks = DocumentHooks::standard();
        hooks.recordVersion = [this](const QByteArray &b, const QString &n, const QString &f) {
            versions.append({b, n, f});
        };
        // The bytes are recorded even when keepSucceeds is false, so a refused copy still shows as
        // a request; keepRecoveryCopy below records nothing when it refuses.
        hooks.preserveCopy = [this](const QByteArray &b, const QString &n, const QString &f) {
            preserved.append({b, n, f});
            return keepSucceeds;
        };
        // Nothing is written to disk: for folder "/p/Draft" and name "One.md" the answer is
        // "/p/Draft/One.md (conflict)".
        hooks.writeConflictCopy = [this](const QByteArray &b, const QString &n,
                                         const QString &f) -> std::optional<QString> {
            conflictCopies.append({b, n, f});
            return f + u'/' + n + QStringLiteral(" (conflict)");
        };
        hooks.recordConflictOrigin = [this](const QString &path, const QUuid &id) { origins.append({path, id}); };
        hooks.keepRecoveryCopy = [this](const QByteArray &b, const QString &n,
                                        const QString &f) -> std::optional<QString> {
            if (!recoverySucceeds)
                return std::nullopt;
            recovered.append({b, n, f});
            return QStringLiteral("the test's keep");
        };
    }
};

// A cloud drive whose files can be marked as still downloading.
class FakeCloudProbe final : public CloudDriveProbe {
public:
    QSet<QString> downloading;
    QSet<QString> ubiquitousFolders;
    QList<QString> downloadRequests;
    QList<std::pair<QString, std::function<void(bool)>>> waits;

    bool needsDownload(const QString &path) const override { return downloading.contains(path); }
    // A path with no file counts as not downloaded here, while needsDownload() is false for it
    // unless it is in downloading.
    bool isNotDownloaded(const QString &path) const override
    {
        return downloading.contains(path) || !QFileInfo::exists(path);
    }
    bool isUbiquitous(const QString &path) const override { return ubiquitousFolders.contains(path); }
    void startDownloading(const QString &path) override { downloadRequests << path; }
    void ensureDownloaded(const QString &path, double, std::function<void(bool)> done) override
    {
        // The callback is stored uncalled; a test finishes the download, or fails it, by calling
        // it with true or false.
        waits.append({path, std::move(done)});
    }
};

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// A file that is missing or cannot be opened gives the same empty array as an empty file.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves this helper, not the calling test. ReadWrite keeps the file's contents,
// and setFileTime() needs the file open.
inline void setModified(const QString &path, const QDateTime &date)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(date, QFileDevice::FileModificationTime));
}

class DocumentFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ManualStorageRuntime runtime;
    FakeCloudProbe cloud;
    RecordingHooks recorder;
    QString project;

    void SetUp() override
    {
        ensureCoreApplication();
        ASSERT_TRUE(dir.isValid());
        project = dir.filePath("Book.velto");
        ASSERT_TRUE(writeFile(project + "/velto.json", "{}"));
    }

    BinderTextDocument::Environment environment(bool confined = false)
    {
        BinderTextDocument::Environment env;
        env.runtime = &runtime;
        env.cloud = &cloud;
        env.hooks = &recorder.hooks;
        if (confined)
            env.confinementRoot = project;
        return env;
    }

    QString draft(const QString &name) const { return project + "/Draft/" + name; }

    std::unique_ptr<BinderTextDocument> open(const QString &path, const QByteArray &bytes)
    {
        EXPECT_TRUE(writeFile(path, bytes));
        return std::unique_ptr<BinderTextDocument>(BinderTextDocument::makeByReading(path, environment()));
    }
};

} // namespace velto::testing
