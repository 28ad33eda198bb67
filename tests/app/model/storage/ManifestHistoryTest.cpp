// The manifest's copies in the project's version history: the manifest as
// opened is kept while the window opens, and a change written after it is
// always the newest copy.

#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/history/VersionVault.h"

namespace velto::testing {
namespace {

class ManifestHistoryTest : public OpenedProjectFixture {
protected:
    // Opens the project again as it was sent: without a history.
    QByteArray reopenWithoutHistory()
    {
        QDir(project + QStringLiteral("/.velto-history")).removeRecursively();
        storage->openProject(project);
        runtime.runDue();
        return fileBytes(project + QStringLiteral("/velto.json"));
    }

    QList<VersionEntry> manifestCopies() const { return VersionVault(project).versions(QStringLiteral("velto.json")); }
};

TEST_F(ManifestHistoryTest, TheManifestAsOpenedIsKeptEvenWhenNothingChangesIt)
{
    const QByteArray opened = reopenWithoutHistory();
    storage.reset(); // the window closes: every copy it began is written
    const QList<VersionEntry> copies = manifestCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(VersionVault::data(copies.first()), opened);
}

TEST_F(ManifestHistoryTest, AChangeWrittenRightAfterOpeningIsTheNewestCopy)
{
    const QByteArray opened = reopenWithoutHistory();
    model->setManuscriptTitle(QStringLiteral("Retitled"));
    storage->manifestPersistence().saveManifestNow();
    const QByteArray changed = fileBytes(project + QStringLiteral("/velto.json"));
    ASSERT_NE(changed, opened);
    storage.reset();
    const QList<VersionEntry> copies = manifestCopies();
    ASSERT_FALSE(copies.isEmpty());
    EXPECT_EQ(VersionVault::data(copies.first()), changed); // newest first
}

} // namespace
} // namespace velto::testing
