// A document whose file was renamed or moved by another program while the
// project was closed: found by its identifier in the name or by its text,
// linked again and said; when nothing tells which file it is, the writer is
// told and offered the unused files; and no unused file is moved away while
// a document has none.

#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/history/VersionVault.h"
#include "app/model/commands/OrphanFiles.h"
#include "app/model/project/StorageNotices.h"
#include "app/model/storage/MissingFiles.h"

#include <QDir>
#include <QFileInfo>

namespace velto::testing {
namespace {

class MissingFilesTest : public OpenedProjectFixture {
protected:
    // Closes the project, lets `outside` change its files, opens it again.
    void reopenAfter(const std::function<void()> &outside)
    {
        storage.reset();
        model.reset();
        outside();
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setClock(&runtime.manualClock());
        model->setCachesFolder(temp.filePath(QStringLiteral("caches")));
        storage = std::make_unique<ProjectStorage>(*model, &runtime);
        storage->openProject(project);
        runtime.runDue();
    }

    QString lighthouseText() { return model->documents().openDocumentText(lighthouseID, pathOf(lighthouseID)); }
    QStringList told(StorageNotices::Kind kind) const
    {
        QStringList texts;
        for (const StorageNotices::Notice &notice : StorageNotices::of(*model).notices())
            if (notice.kind == kind)
                texts << notice.text;
        return texts;
    }
    QStringList trashed() const
    {
        QStringList names;
        QDirIterator it(project + QStringLiteral("/.velto-trash"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QFileInfo(it.next()).fileName();
        return names;
    }
};

TEST_F(MissingFilesTest, ARenamedFileIsFoundByItsNameOrItsTextAndLinkedAgain)
{
    struct Case {
        const char *name;
        QString renamedTo;
        bool keepHistory;
    };
    const QList<Case> cases{
        {"the identifier's fragment kept in the new name", QStringLiteral("Draft/Beacon-3b4c.md"), false},
        {"a new name, the text as the history kept it", QStringLiteral("Draft/Beacon.md"), true},
        {"moved into another document folder", QStringLiteral("Content/Beacon-3b4c.md"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QStringLiteral("The lamp turned all night; %1.\n").arg(QString::fromUtf8(c.name));
        model->setDocumentText(text, lighthouseID);
        model->saveAll();
        runtime.runDue();
        const QString before = pathOf(lighthouseID);
        ASSERT_EQ(fileBytes(before), text.toUtf8());
        reopenAfter([&] {
            if (!c.keepHistory)
                QDir(project + QStringLiteral("/.velto-history/") + QFileInfo(before).fileName()).removeRecursively();
            QDir().mkpath(QFileInfo(project + u'/' + c.renamedTo).absolutePath());
            ASSERT_TRUE(QFile::rename(before, project + u'/' + c.renamedTo));
        });
        EXPECT_EQ(lighthouseText(), text);
        // Named after its title again, in place of the renamed file.
        EXPECT_EQ(fileBytes(pathOf(lighthouseID)), text.toUtf8());
        EXPECT_FALSE(QFileInfo::exists(project + u'/' + c.renamedTo));
        EXPECT_TRUE(trashed().isEmpty()) << trashed().join(u',').toStdString();
        const QStringList relinked = told(StorageNotices::Kind::relinked);
        ASSERT_EQ(relinked.size(), 1);
        EXPECT_TRUE(relinked.first().contains(c.renamedTo)) << relinked.first().toStdString();
    }
}

TEST_F(MissingFilesTest, WithNothingToTellTheWriterIsOfferedTheFileAndNothingIsMoved)
{
    const QString text = QStringLiteral("Letters from the keeper.\n");
    model->setDocumentText(text, lighthouseID);
    model->saveAll();
    runtime.runDue();
    const QString before = pathOf(lighthouseID);
    reopenAfter([&] {
        QDir(project + QStringLiteral("/.velto-history")).removeRecursively();
        ASSERT_TRUE(QFile::rename(before, project + QStringLiteral("/Draft/Beacon.md")));
    });
    // Told, with the unused file offered; the file stays where it is.
    const QStringList missing = told(StorageNotices::Kind::missingFile);
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing.first().contains(QStringLiteral("Draft/Beacon.md"))) << missing.first().toStdString();
    EXPECT_TRUE(QFileInfo::exists(project + QStringLiteral("/Draft/Beacon.md")));
    EXPECT_TRUE(trashed().isEmpty());
    // The command does not move it either, and says why.
    OrphanFiles::cleanUpUnusedFiles(*model, {});
    EXPECT_TRUE(QFileInfo::exists(project + QStringLiteral("/Draft/Beacon.md")));
    ASSERT_TRUE(model->transientNotice());
    EXPECT_TRUE(model->transientNotice()->text.contains(QStringLiteral("1 document of the binder has no file")));
    // The writer links it: the chapter has its text back.
    StorageNotices::of(*model).trigger(StorageNotices::Kind::missingFile, lighthouseID, 0);
    runtime.runDue();
    EXPECT_EQ(lighthouseText(), text);
    runtime.advance(2000);
    EXPECT_EQ(fileBytes(pathOf(lighthouseID)), text.toUtf8());
}

TEST_F(MissingFilesTest, AnOpenDocumentsRemovedFileWrittenAgainIsSaid)
{
    model->setDocumentText(QStringLiteral("Arrival, typed.\n"), arrivalID);
    model->saveAll();
    runtime.runDue();
    ASSERT_TRUE(QFile::remove(pathOf(arrivalID)));
    model->setDocumentText(QStringLiteral("Arrival, typed on.\n"), arrivalID);
    runtime.advance(1500);
    EXPECT_EQ(fileBytes(pathOf(arrivalID)), "Arrival, typed on.\n");
    const QStringList said = told(StorageNotices::Kind::fileRecreated);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.first().contains(QStringLiteral("removed by another program")));
}

} // namespace
} // namespace velto::testing
