// New projects from template archives: only a clean archive with one
// project folder reaches the destination, and nothing ever replaces it.

#include "support/ShellTestSupport.h"

#include "app/archive/MiniZip.h"
#include "app/shell/templates/TemplateArchive.h"

#include <QtEndian>

namespace velto::testing {
namespace {

using Entries = QList<MiniZip::Entry>;

// Dereferences the result unchecked, so the entries must be ones MiniZip can write. That includes
// the unsafe names below, which have to reach the archive unchanged.
QByteArray zip(const Entries &entries)
{
    return *MiniZip::archiveBytes(entries);
}

// Marks the archive's n-th member as a symbolic link made on Unix.
QByteArray withLinkMember(QByteArray archive, int member)
{
    // Each hit is the signature of one central directory header. Starting at -1 makes the first
    // search begin at 0, and member counts from zero, so member 4 takes five hits. The archive
    // must hold that many members.
    qsizetype at = -1;
    for (int i = 0; i <= member; ++i)
        at = archive.indexOf(QByteArray("PK\x01\x02", 4), at + 1);
    // Offset 4 is the "version made by" field: 3 in the high byte says Unix, which is what makes a
    // reader take the upper half of the attributes as a Unix mode.
    qToLittleEndian<quint16>(quint16(3 << 8 | 20), archive.data() + at + 4);
    // Offset 38 holds the external attributes. The mode sits in the upper 16 bits: 0120000 is the
    // symbolic link type, 0777 its permissions.
    qToLittleEndian<quint32>(quint32(0120777) << 16, archive.data() + at + 38);
    return archive;
}

// Names ending in a slash are folders. Number and order matter: an appended entry becomes member
// 4, and the first header belongs to an empty folder.
const Entries goodProject = {
    {QStringLiteral("Novel.velto/"), {}},
    {QStringLiteral("Novel.velto/velto.json"), QByteArrayLiteral("{}")},
    {QStringLiteral("Novel.velto/Draft/"), {}},
    {QStringLiteral("Novel.velto/Draft/01.md"), QByteArrayLiteral("# One\n")},
};

class TemplateArchiveTest : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }
    QString destination() const { return temp.filePath(QStringLiteral("Mine.velto")); }
    // Looks at the folder around the destination, hidden entries included, so a half-unpacked
    // leftover under another name is noticed too.
    bool destinationIsEmpty() const { return QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    QTemporaryDir temp;
};

TEST_F(TemplateArchiveTest, AProjectFolderIsUnpackedWithItsFolders)
{
    ASSERT_TRUE(TemplateArchive::createProject(zip(goodProject), destination()));
    EXPECT_EQ(readFile(destination() + QStringLiteral("/Draft/01.md")), "# One\n");
    EXPECT_TRUE(QFileInfo(destination() + QStringLiteral("/velto.json")).isFile());
}

TEST_F(TemplateArchiveTest, UnsafeNamesAndLinksMakeTheWholeArchiveInvalid)
{
    // An absolute path, a climb out with "..", the same with backslashes, a "." step, a control
    // character, and slashes alone.
    const QList<QString> unsafe = {
        QStringLiteral("/etc/evil"),           QStringLiteral("Novel.velto/../../evil"),
        QStringLiteral("Novel.velto\\..\\x"), QStringLiteral("Novel.velto/./x"),
        QStringLiteral("Novel.velto/a\u0001b"), QStringLiteral("//"),
    };
    for (const QString &name : unsafe) {
        SCOPED_TRACE(name.toStdString());
        // The bad name joins an otherwise good project, so it alone causes the refusal, and the
        // empty folder shows that the good members were not unpacked either.
        Entries entries = goodProject;
        entries.append({name, QByteArrayLiteral("x")});
        const Status status = TemplateArchive::createProject(zip(entries), destination());
        EXPECT_EQ(status.error(), TemplateArchive::invalidArchiveMessage());
        EXPECT_TRUE(destinationIsEmpty());
    }
    Entries linked = goodProject;
    // A link's data in a zip is its target, so this member would point outside the project.
    linked.append({QStringLiteral("Novel.velto/Draft/02.md"), QByteArrayLiteral("/home/me/.ssh/id_rsa")});
    EXPECT_EQ(TemplateArchive::createProject(withLinkMember(zip(linked), 4), destination()).error(),
              TemplateArchive::invalidArchiveMessage());
    EXPECT_TRUE(destinationIsEmpty());
}

TEST_F(TemplateArchiveTest, AnArchiveWithoutAProjectOrItsManifestIsInvalid)
{
    // In turn: a folder without the .velto ending, a project folder without velto.json, and a
    // plain file bearing a project's name.
    const QList<Entries> archives = {
        {{QStringLiteral("Novel/velto.json"), QByteArrayLiteral("{}")}},
        {{QStringLiteral("Novel.velto/Draft/01.md"), QByteArrayLiteral("x")}},
        {{QStringLiteral("Novel.velto"), QByteArrayLiteral("a file, not a folder")}},
    };
    for (const Entries &entries : archives) {
        EXPECT_EQ(TemplateArchive::createProject(zip(entries), destination()).error(),
                  TemplateArchive::invalidArchiveMessage());
    }
    EXPECT_FALSE(TemplateArchive::createProject(QByteArrayLiteral("<html>not found</html>"), destination()));
    EXPECT_TRUE(destinationIsEmpty());
}

TEST_F(TemplateArchiveTest, ArchivesBeyondTheCapsAreRefusedBeforeUnpacking)
{
    Entries many;
    // The inclusive bound makes one member more than the cap allows.
    for (int i = 0; i <= TemplateArchive::maximumEntries; ++i)
        many.append({QStringLiteral("Novel.velto/%1.md").arg(i), {}});
    EXPECT_FALSE(TemplateArchive::createProject(zip(many), destination()));

    // A member that claims more than the cap is refused on its claim.
    QByteArray claimed = zip(goodProject);
    // The first header is that of the folder Novel.velto/, which holds no data. Only the size it
    // states, at offset 24, is raised to one byte over the cap, so the size message can come from
    // the claim alone.
    const qsizetype central = claimed.indexOf(QByteArray("PK\x01\x02", 4));
    qToLittleEndian<quint32>(quint32(TemplateArchive::maximumUnpackedBytes + 1), claimed.data() + central + 24);
    EXPECT_EQ(TemplateArchive::createProject(claimed, destination()).error(),
              MiniZip::tooLargeText(TemplateArchive::maximumUnpackedBytes));
    EXPECT_TRUE(destinationIsEmpty());
}

TEST_F(TemplateArchiveTest, AnExistingDestinationIsNeverReplaced)
{
    QDir().mkpath(destination());
    writeFile(destination() + QStringLiteral("/mine.md"), "keep");
    EXPECT_FALSE(TemplateArchive::createProject(zip(goodProject), destination()));
    EXPECT_EQ(readFile(destination() + QStringLiteral("/mine.md")), "keep");

    // An empty folder that appears at the destination is not replaced either.
    const QString empty = temp.filePath(QStringLiteral("Empty.velto"));
    QDir().mkpath(empty);
    QTemporaryDir source;
    makeProjectFolder(source.filePath(QStringLiteral("P.velto")));
    // A plain rename on Unix lets a folder take the place of an empty one without an error, so the
    // move needs a stronger guarantee than rename gives.
    EXPECT_FALSE(TemplateArchive::moveWithoutReplacing(source.filePath(QStringLiteral("P.velto")), empty));
    EXPECT_TRUE(QDir(empty).isEmpty());
}

} // namespace
} // namespace velto::testing
