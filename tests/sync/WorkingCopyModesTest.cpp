#include "SyncTestBed.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velto;
using namespace velto::synctest;

// A working copy lives in a folder only its owner may enter: what the sync
// writes there later (merge bases, the state and push records, the lock, the
// outbox and its staged uploads, documents pulled again) is as private.
TEST(WorkingCopyModesTest, WhatTheSyncWritesIntoAPrivateWorkingCopyIsPrivate)
{
    const mode_t oldMask = ::umask(022);
    {
        SyncTestBed bed;
        ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
        bed.putDocument("Draft/a.md", "# A\nThe night\n");
        SyncTestBed::Client &client = bed.addClient("a");
        const QString root = bed.folder("a");
        ASSERT_TRUE(QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        client.coordinator->start();
        ASSERT_TRUE(finish(client.coordinator->monitor().pullDocument("Draft/a.md"))->ok());
        client.coordinator->queueDocumentWrite("# A\nThe night fell\n", "Draft/a.md");
        client.coordinator->queueResourceWrite("bytes", "Images/p.png", {});
        ASSERT_TRUE(SyncTestBed::waitSynced(client));
        client.coordinator->stop();
        ASSERT_TRUE(waitQuiet());

        int looked = 0;
        QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << qPrintable(path);
            if (S_ISLNK(info.st_mode))
                continue;
            EXPECT_EQ(info.st_mode & (S_IRWXG | S_IRWXO), 0u) << qPrintable(path);
            ++looked;
        }
        EXPECT_GT(looked, 4);
    }
    ::umask(oldMask);
}
