/*
 * Takes a project through the life of its export badges: an export is recorded, texts change, and
 * the set of changed ids is worked out against the recorded fingerprints. The record sits in the
 * preferences under a key made from the project folder, so the tests read it there as JSON or
 * plant it before the project opens. After an edit the set is brought up to date by a refresh
 * call, while recording an export settles it at once. Opening compares in the background, and that
 * answer arrives only once the worker has finished and the event loop has run.
 */
#include "ReviewTestSupport.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/review/ExportBadges.h"

#include <QJsonObject>
#include <QThreadPool>

namespace velto::testing {
namespace {

class ExportBadgesTest : public ReviewFixture {
protected:
    ExportBadges &badges() { return review().exportBadges(); }
    IdSet changed() { return badges().exportChangedIDs(); }
    // The background pass of an opening and its answer on the main thread.
    void settle()
    {
        // The wait has to come first: events processed before the worker is done could find no
        // answer queued yet, and the checks that follow would see the old set.
        BackgroundWork::waitForDone();
        QCoreApplication::processEvents();
        // A second round delivers events that handling the first ones may have posted.
        QCoreApplication::processEvents();
    }
};

TEST(ExportFingerprintsTest, TheFingerprintIsTheSha256OfTheUtf8Bytes)
{
    // A null QString hashes as zero bytes and still gives a full digest of 64 lowercase hex
    // digits, not an empty result.
    EXPECT_EQ(ExportFingerprints::of(QString()),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(ExportFingerprints::of(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // "é" is two UTF-8 bytes, not its Latin-1 byte.
    EXPECT_EQ(ExportFingerprints::of(QStringLiteral("\u00E9")),
              QStringLiteral("4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"));
}

TEST_F(ExportBadgesTest, EditsAfterAnExportAreBadgedUntilTheTextIsBackOrTheNextExport)
{
    const BinderItem one = add(QStringLiteral("One"), QStringLiteral("first text"));
    const BinderItem two = add(QStringLiteral("Two"), QStringLiteral("second text"));
    openItems();
    // Never exported: nothing is badged, whatever changes.
    model->setDocumentText(QStringLiteral("first text, edited"), one.id);
    // With no export in the log there is nothing to compare against, so the edit to One leaves the
    // set empty.
    badges().refreshExportChangedIDs();
    EXPECT_TRUE(changed().isEmpty());

    // This form gets no fingerprints from the caller, so they are taken from the texts as they
    // stand now. One goes in with its edited text, which is why it stays unbadged in the checks
    // below.
    badges().recordExport(QStringLiteral("docx"), temp.filePath(QStringLiteral("Book.docx")));
    EXPECT_TRUE(changed().isEmpty());
    const QJsonObject entry = prefs.value(ExportBadges::logKey(projectFolder)).toObject();
    EXPECT_EQ(entry.value(QStringLiteral("format")).toString(), QStringLiteral("docx"));
    EXPECT_EQ(entry.value(QStringLiteral("docHashes")).toObject().size(), 2);

    model->setDocumentText(QStringLiteral("second text, changed"), two.id);
    badges().refreshExportChangedIDs();
    EXPECT_EQ(changed(), IdSet{two.id});
    // The comparison is by content, not by an edited flag, so typing the exported text back clears
    // the badge.
    model->setDocumentText(QStringLiteral("second text"), two.id);
    badges().refreshExportChangedIDs();
    EXPECT_TRUE(changed().isEmpty());

    // A document added since is changed; one deleted since plays no part.
    BinderItem root = model->root();
    // One keeps its hash in the log but loses its document, and Three has a document but no hash.
    // Only the second case may badge.
    root.children.removeIf([&](const BinderItem &item) { return item.id == one.id; });
    const BinderItem three = document(QStringLiteral("Three"), QStringLiteral("Three.md"));
    // The file has to exist before the refresh, which would otherwise have no text for Three.
    writeFile(QStringLiteral("Draft/Three.md"), "new");
    root.children.append(three);
    model->setRoot(root);
    model->invalidateTreeIndex();
    badges().refreshExportChangedIDs();
    EXPECT_EQ(changed(), IdSet{three.id});

    badges().recordExport(QStringLiteral("pdf"), temp.filePath(QStringLiteral("Book.pdf")));
    EXPECT_TRUE(changed().isEmpty());
}

TEST_F(ExportBadgesTest, AnExportFingerprintedWhereItWasReadBadgesOnlyWhatWasTypedSince)
{
    const BinderItem closed = add(QStringLiteral("Closed"), QStringLiteral("on disk"));
    const BinderItem kept = add(QStringLiteral("Kept"), QStringLiteral("kept"));
    const BinderItem typed = add(QStringLiteral("Typed"), QStringLiteral("typed"));
    const BinderItem later = add(QStringLiteral("Later"), QStringLiteral("later"));
    openItems();
    model->setDocumentText(QStringLiteral("kept, open"), kept.id);
    model->setDocumentText(QStringLiteral("typed, open"), typed.id);
    // The export's worker fingerprints the texts it read: the open ones as
    // they were, the others from their files; `later` opened only after.
    const IdTable<QString> openTexts{{kept.id, QStringLiteral("kept, open")},
                                          {typed.id, QStringLiteral("typed, open")}};
    // The lookup prefers the texts captured when the export read them and falls back to the model
    // for Closed and Later. Every document in the tree gets a hash, hence four.
    const QHash<QString, QString> hashes = ExportBadges::contentHashes(model->root(), [&](const QUuid &id) {
        return openTexts.contains(id) ? openTexts.value(id) : model->documentText(id);
    });
    EXPECT_EQ(hashes.size(), 4);
    // Typed moves away from its fingerprint after the hashes were taken. Later is opened with the
    // text its fingerprint was made from, so being opened must not badge it.
    model->setDocumentText(QStringLiteral("typed, then more"), typed.id);
    model->setDocumentText(QStringLiteral("later"), later.id);

    // The hashes handed in are recorded instead of fresh ones. Taking them from the current texts
    // here would store "typed, then more" as exported and lose the badge on Typed.
    badges().recordExport(QStringLiteral("html"), temp.filePath(QStringLiteral("Book.html")), hashes, openTexts,
                          std::nullopt, std::nullopt);
    EXPECT_EQ(changed(), IdSet{typed.id});
    const QJsonObject entry = prefs.value(ExportBadges::logKey(projectFolder)).toObject();
    EXPECT_EQ(entry.value(QStringLiteral("docHashes")).toObject().size(), 4);
    // The regular refresh agrees with what was recorded.
    badges().refreshExportChangedIDs();
    EXPECT_EQ(changed(), IdSet{typed.id});
    EXPECT_FALSE(changed().contains(closed.id));
}

TEST_F(ExportBadgesTest, OpeningComparesTheFilesInTheBackgroundAndDropsAnAnswerForAnotherProject)
{
    const BinderItem same = add(QStringLiteral("Same"), QStringLiteral("as exported"));
    const BinderItem edited = add(QStringLiteral("Edited"), QStringLiteral("edited on disk"));
    // Missing has neither a file nor a hash in the log. Three, in the first test, also had no hash
    // but did have a text, and was badged.
    const BinderItem missing = document(QStringLiteral("Missing"), QStringLiteral("Missing.md"));
    items.append(missing);
    QJsonObject hashes;
    // The log's keys are ids in upper case without braces; QUuid writes lower case, so the
    // conversion is needed for the lookup to match.
    hashes.insert(same.id.toString(QUuid::WithoutBraces).toUpper(), ExportFingerprints::of(QStringLiteral("as exported")));
    hashes.insert(edited.id.toString(QUuid::WithoutBraces).toUpper(), ExportFingerprints::of(QStringLiteral("before")));
    // The record must be in place before the project opens, because the opening is what starts the
    // comparison.
    prefs.setValue(ExportBadges::logKey(projectFolder), QJsonObject{{QStringLiteral("docHashes"), hashes}});
    openItems();
    settle();
    // A file that cannot be read is not badged until its text is loaded.
    EXPECT_EQ(changed(), IdSet{edited.id});

    // A pass still running when another project opens in the window leaves
    // the new project alone.
    prefs.setValue(ExportBadges::logKey(projectFolder), QJsonObject{{QStringLiteral("docHashes"), QJsonObject{
        {same.id.toString(QUuid::WithoutBraces).toUpper(), QStringLiteral("0")}}}});
    // The planted "0" equals no digest, so this pass would badge Same if its answer were accepted.
    // No events are processed before the other project is adopted, so the answer can only arrive
    // after the switch.
    badges().loadExportBadges();
    const QString other = temp.filePath(QStringLiteral("Other.velto"));
    QDir().mkpath(other + QStringLiteral("/Draft"));
    model->adoptProject(other, {});
    settle();
    EXPECT_TRUE(changed().isEmpty());
}

} // namespace
} // namespace velto::testing
