// The project health report's checks: linked files, size on disk, largest
// files and the status texts.
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/health/HealthTexts.h"
#include "app/model/health/LinkedFilesScan.h"
#include "app/model/health/ProjectDiskUsage.h"
#include "app/model/health/ProjectHealthState.h"

#include <QProcess>
#include <unistd.h>

namespace velto::testing {
namespace {

// Relative targets are looked up from the project folder, not from the document's own: one.md lies
// in Draft, yet images/a.png is found in the top-level images folder. Web, mail, heading and data
// targets add nothing to the missing count, and %20 is decoded before the file is looked up.
TEST_F(ProjectFixture, HealthLinkedFilesCountMissingAndOutsideTargets)
{
    writeFile(QStringLiteral("images/a.png"), "png");
    writeFile(QStringLiteral("images/my photo.png"), "png");
    writeFile(QStringLiteral("Draft/one.md"),
              "![a](./images/a.png) ![b](images/a.png) [web](HTTPS://example.org) [m](mailto:x@y) [h](#top)\n"
              "![d](data:image/png;base64,AA) ![s](images/my%20photo.png) [t](gone.png \"a title\")\n"
              "![x](images/first-missing.png) ![y](images/second-missing.png) ![z](/nowhere/abs.png)\n"
              "![frag](images/a.png#part)");
    writeFile(QStringLiteral("Draft/two.md"), "![later](later-missing.png)");
    // Reached only through the Trash folder, so its missing picture must not raise the count.
    writeFile(QStringLiteral("Draft/trashed.md"), "![t](trash-missing.png)");
    // The text contains something shaped like a Markdown link; a bibliography in the binder isn't
    // scanned for links.
    writeFile(QStringLiteral("Draft/refs.bib"), "@book{x, url = {](nope.png)}}");
    BinderItem bib = document(QStringLiteral("refs"), QStringLiteral("refs.bib"));
    open({folder(QStringLiteral("Draft"), {document(QStringLiteral("One"), QStringLiteral("one.md")),
                                            document(QStringLiteral("Two"), QStringLiteral("two.md")), bib}),
          folder(QStringLiteral("Trash"), {document(QStringLiteral("Gone"), QStringLiteral("trashed.md"))})});

    const AssetReport report = LinkedFilesScan::scan(*model);
    // first-missing, second-missing, the absolute one, the fragment and later-missing.
    EXPECT_EQ(report.missing, 5);
    EXPECT_EQ(report.external, 1);
    // The example is the first missing target in binder and text order, cut down to its file name
    // without "images/".
    EXPECT_EQ(report.first, QStringLiteral("first-missing.png"));

    // A model that never opened a project gives an empty report.
    ProjectModel single;
    EXPECT_EQ(LinkedFilesScan::scan(single), AssetReport{});
}

// The sizes sit around the 262,144 byte minimum passed to bigFiles below: exact.bin meets it and
// is listed, under.bin is one byte short and isn't. The two dot paths are well above it but stay
// out of that list, while their blocks do count towards the size on disk.
TEST(ProjectDiskUsageTest, SizeOnDiskIsTheFileSystemsBlockCount)
{
    QTemporaryDir temp;
    const QString root = temp.path();
    QDir().mkpath(root + QStringLiteral("/a/b/.hidden"));
    // ASSERT_TRUE returns from the function it stands in, so it needs a lambda without a return
    // value, and a failure leaves only the lambda, not the test.
    const auto write = [](const QString &path, qint64 size) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    };
    write(root + QStringLiteral("/small.md"), 10);
    write(root + QStringLiteral("/a/exact.bin"), 262'144);
    write(root + QStringLiteral("/a/b/big.bin"), 700'000);
    write(root + QStringLiteral("/a/b/.hidden/secret.bin"), 900'000);
    write(root + QStringLiteral("/.dotfile"), 400'000);
    write(root + QStringLiteral("/a/under.bin"), 262'143);
    // A link out of the folder is neither followed nor counted.
    QDir().mkpath(root + QStringLiteral("/outside"));
    // At 2,000,000 bytes this would head the list of big files if the link were followed.
    write(root + QStringLiteral("/outside/elsewhere.bin"), 2'000'000);
    QTemporaryDir project;
    // The folder is filled under root and then moved away, so that root reaches it through the
    // link alone.
    QDir().rename(root + QStringLiteral("/outside"), project.path() + QStringLiteral("/outside"));
    ASSERT_EQ(symlink(QFile::encodeName(project.path() + QStringLiteral("/outside")).constData(),
                      QFile::encodeName(root + QStringLiteral("/a/link")).constData()),
              0);

    QProcess find;
    // In GNU find, %b prints the 512-byte blocks allocated to a file, and links aren't followed by
    // default. The doubled backslash hands find a literal \n, which it turns into the line break
    // itself.
    find.start(QStringLiteral("find"), {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-printf"),
                                        QStringLiteral("%b\\n")});
    ASSERT_TRUE(find.waitForFinished(10000));
    qint64 blocks = 0;
    // Splitting leaves an empty piece after the last line break; it converts to 0 and doesn't
    // disturb the sum.
    for (const QByteArray &line : find.readAllStandardOutput().split('\n'))
        blocks += line.toLongLong();
    EXPECT_EQ(ProjectDiskUsage::allocatedBytes(root), blocks * 512);
    EXPECT_GT(ProjectDiskUsage::allocatedBytes(root), 0);
    // A folder that doesn't exist measures 0 instead of failing.
    EXPECT_EQ(ProjectDiskUsage::allocatedBytes(root + QStringLiteral("/missing")), 0);

    // At most 15 files of at least 262,144 bytes, largest first, with paths relative to root.
    const QList<ProjectDiskUsage::BigFile> big = ProjectDiskUsage::bigFiles(root, 15, 262'144);
    ASSERT_EQ(big.size(), 2);
    EXPECT_EQ(big.at(0), (ProjectDiskUsage::BigFile{QStringLiteral("a/b/big.bin"), 700'000}));
    EXPECT_EQ(big.at(1), (ProjectDiskUsage::BigFile{QStringLiteral("a/exact.bin"), 262'144}));
    // The limit cuts the two matches down to one.
    EXPECT_EQ(ProjectDiskUsage::bigFiles(root, 1, 262'144).size(), 1);
}

TEST_F(ProjectFixture, HealthStateMeasuresOffTheMainThreadAndFindsBinderItems)
{
    writeFile(QStringLiteral("Draft/intro.md"), QByteArray(300'000, 'w'));
    writeFile(QStringLiteral("Draft/photo.png"), QByteArray(280'000, 'p'));
    const BinderItem intro = document(QStringLiteral("Intro"), QStringLiteral("intro.md"));
    open({folder(QStringLiteral("Draft"), {intro})});
    ProjectHealthState state(*model);
    state.refresh();
    EXPECT_FALSE(state.assetReport().has_value()); // read on a worker
    // The link report, the size and the big files are separate results, so the wait covers them
    // together before the checks read any.
    ASSERT_TRUE(waitUntil([&] {
        return state.assetReport().has_value() && state.sizeBytes().has_value() && state.bigFiles().size() == 2;
    }));
    // A lower bound, 300,000 + 280,000 bytes of content, since block rounding and other project
    // files can add to the total.
    EXPECT_GE(*state.sizeBytes(), 580'000);
    EXPECT_EQ(state.bigFiles().first().relative, QStringLiteral("Draft/intro.md"));
    // The item was made with the name intro.md, but the lookup takes the path relative to the
    // project folder.
    EXPECT_EQ(ProjectHealthState::findBinderItem(model->root().children, QStringLiteral("Draft/intro.md"))->id,
              intro.id);
    // The photo is on disk in Draft and large enough to be listed, but no binder item stands for
    // it, so callers must expect an empty result.
    EXPECT_FALSE(ProjectHealthState::findBinderItem(model->root().children, QStringLiteral("Draft/photo.png")));
}

TEST(HealthTextsTest, StatusTexts)
{
    using namespace HealthTexts;
    // The moment is passed in, so that texts holding a relative time don't depend on the machine's
    // clock.
    const QDateTime now(QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc());
    // Without a time of the last sync the text is just "Ready"; with one, as further down, it
    // becomes "Synced" and a relative time.
    EXPECT_EQ(syncPhase(SyncPhase::synced(), now), (HealthTexts::Status{QStringLiteral("Ready"), Tone::good}));
    EXPECT_EQ(syncPhase(SyncPhase::saving(), now), (HealthTexts::Status{QStringLiteral("Saving changes"), Tone::attention}));
    EXPECT_EQ(syncPhaseSymbol(SyncPhase::saving()), QStringLiteral("ellipsis.circle"));
    // Only the start is compared, because the wording of the relative time follows the default
    // locale, which this test doesn't set.
    EXPECT_TRUE(syncPhase(SyncPhase::synced(now.addSecs(-300)), now).text.startsWith(QStringLiteral("Synced ")));
    // A shared project's files: never "all well" while one is missing there.
    EXPECT_EQ(cloudFiles(std::nullopt, {}, 0),
              (HealthTexts::Status{QStringLiteral("Every file of the binder is on Velto Cloud"), Tone::good}));
    // The count of absent files is the length of the list, the count of kept files is the number
    // passed, and " · " joins the two parts. One absent file is enough for the attention tone;
    // kept files alone, as in the next check, stay neutral.
    EXPECT_EQ(cloudFiles(std::nullopt, {QStringLiteral("“film.mov” (120 MB) is larger than …")}, 2),
              (HealthTexts::Status{QStringLiteral("1 file is not on Velto Cloud: “film.mov” (120 MB) is larger than … · 2 files "
                                     "deleted on Velto Cloud are kept beside the project"),
                      Tone::attention}));
    EXPECT_EQ(cloudFiles(std::nullopt, {}, 1),
              (HealthTexts::Status{QStringLiteral("1 file deleted on Velto Cloud is kept beside the project"), Tone::neutral}));
    // An error replaces the whole text, even with an absent file in the list.
    EXPECT_EQ(cloudFiles(QStringLiteral("Sync stopped"), {QStringLiteral("x")}, 0),
              (HealthTexts::Status{QStringLiteral("Sync stopped"), Tone::attention}));

    // No value means no check has run, which must read differently from a check that found zero.
    EXPECT_EQ(checkSummary(std::nullopt), QStringLiteral("Not checked in this session"));
    EXPECT_EQ(checkSummary(AuditCounts{0, 0}), QStringLiteral("No reference or citation problems found"));
    EXPECT_EQ(checkSummary(AuditCounts{2, 3}), QStringLiteral("Problems: 2 · to review: 3"));
    // With no problems that part is left out, and "To review" moves to the front with a capital.
    EXPECT_EQ(checkSummary(AuditCounts{0, 4}), QStringLiteral("To review: 4"));

    EXPECT_EQ(pdfEngineSummary({}),
              QStringLiteral("None found — PDF export unavailable (HTML, DOCX, and Markdown still compile)"));
    EXPECT_EQ(pdfEngineSummary({QStringLiteral("xelatex"), QStringLiteral("pdflatex")}),
              QStringLiteral("xelatex · pdflatex"));

    EXPECT_EQ(linkedFilesSummary(std::nullopt), QStringLiteral("Checking linked files…"));
    // The example in brackets depends on a first name being present; the next check has the same
    // count without one.
    EXPECT_EQ(linkedFilesSummary(AssetReport{2, 0, QStringLiteral("a.png")}),
              QStringLiteral("Linked files missing on disk: 2 (e.g. a.png)"));
    EXPECT_EQ(linkedFilesSummary(AssetReport{2, 0, std::nullopt}), QStringLiteral("Linked files missing on disk: 2"));
    EXPECT_EQ(linkedFilesSummary(AssetReport{0, 5, std::nullopt}),
              QStringLiteral("All present · links outside the project: 5"));
    EXPECT_EQ(linkedFilesSummary(AssetReport{}), QStringLiteral("All linked files present"));

    EXPECT_EQ(sizeSummary(std::nullopt, AssetReport{}), QStringLiteral("Measuring…"));
    // Units are decimal: 1,234,567 bytes become 1.2 MB, and 34,400 below become 34 kB without a
    // fraction.
    EXPECT_EQ(sizeSummary(1'234'567, AssetReport{0, 5, std::nullopt}), QStringLiteral("1.2 MB · external links: 5"));
    EXPECT_EQ(byteCount(512), QStringLiteral("512 bytes"));
    EXPECT_EQ(byteCount(34'400), QStringLiteral("34 kB"));

    // Results that haven't arrived don't call for attention, and neither do items that are merely
    // to review. A missing linked file, an audit problem or a non-zero first argument each
    // suffices alone.
    EXPECT_FALSE(needsAttention(0, AssetReport{}, std::nullopt));
    EXPECT_FALSE(needsAttention(0, AssetReport{}, AuditCounts{0, 7}));
    EXPECT_TRUE(needsAttention(0, AssetReport{}, AuditCounts{1, 0}));
    EXPECT_TRUE(needsAttention(1, std::nullopt, std::nullopt));
    EXPECT_TRUE(needsAttention(0, AssetReport{1, 0, std::nullopt}, std::nullopt));

    // Being turned off wins over the 3 backups and the date that are also passed.
    EXPECT_EQ(backupText(false, 3, now, now), QStringLiteral("Turned off in Preferences"));
    EXPECT_EQ(backupText(true, 0, std::nullopt, now), QStringLiteral("No backup yet"));
    EXPECT_TRUE(backupText(true, 2, now.addDays(-1), now).startsWith(QStringLiteral("Kept: 2 · latest ")));
    EXPECT_EQ(conflictText(0), QStringLiteral("None — nothing was discarded"));
    EXPECT_EQ(conflictText(3), QStringLiteral("Waiting for review: 3"));
    // No value stands for no selected document, 0 for a document without snapshots.
    EXPECT_EQ(snapshotText(std::nullopt), QStringLiteral("Select a document to browse its snapshots"));
    EXPECT_EQ(snapshotText(0), QStringLiteral("None for this document"));
    EXPECT_EQ(snapshotText(4), QStringLiteral("For this document: 4"));
    EXPECT_EQ(pandocStatus(std::nullopt, std::nullopt).text, QStringLiteral("Not available — compiling is unavailable"));
    EXPECT_EQ(pandocStatus(QStringLiteral("/usr/bin/pandoc"), QStringLiteral("system")).text, QStringLiteral("system"));
}

TEST(HealthTextsTest, RelativeTimesUseNamedForms)
{
    // The default locale decides the language of these texts, so it is set before the first call.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime now(QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc());
    // One day back has a name of its own rather than "1 day ago".
    EXPECT_EQ(HealthTexts::relativeTime(now.addDays(-1), now), QStringLiteral("yesterday"));
    EXPECT_EQ(HealthTexts::relativeTime(now.addSecs(-5 * 60), now), QStringLiteral("5 minutes ago"));
    EXPECT_EQ(HealthTexts::relativeTime(now.addSecs(-2 * 3600), now), QStringLiteral("2 hours ago"));
}

// A comment card made a minute ago reads "1 minute ago" where the locale
// names no language, as on a machine without LANG.
TEST(HealthTextsTest, OneOfAUnitIsSingularWithoutALanguage)
{
    // A default-constructed QLocale copies the current default, which is put back at the end.
    const QLocale before;
    const QDateTime now(QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc());
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(HealthTexts::relativeTime(now.addSecs(-60), now), QStringLiteral("1 minute ago"));
        EXPECT_EQ(HealthTexts::relativeTime(now.addSecs(-3600), now), QStringLiteral("1 hour ago"));
        EXPECT_EQ(HealthTexts::relativeTime(now.addSecs(-3 * 60), now), QStringLiteral("3 minutes ago"));
    }
    // Reached even when a check in the loop fails, since EXPECT records the failure and carries
    // on.
    QLocale::setDefault(before);
}

} // namespace
} // namespace velto::testing
