/*
 * The tests cover the state kept between manifest merges: hashes already seen, the last merged
 * encoding of each item, its recent history, and tombstones. Most work on a bare
 * ManifestMergeState; the remote merge needs a model, because it changes the tree and repairs it.
 * A merge compares against the recorded base, so the base has to be recorded before
 * mergeRemoteManifest() is called. The last test follows the order of hooks in an immediate save.
 */
#include "ProjectModelTestSupport.h"

#include "app/model/sync/ManifestMergeState.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Makes a distinct 32-byte value for each number used here: 7 becomes "7" followed by 31 dots.
QByteArray hashOf(int n)
{
    return QByteArray::number(n).leftJustified(32, '.');
}

TEST(ManifestMergeStateTest, RememberedHashesMoveToTheEndAndStayBounded)
{
    ManifestMergeState state;
    state.rememberManifestHash(hashOf(1));
    // Remembering the same hash twice in a row leaves a single entry.
    state.rememberManifestHash(hashOf(1));
    EXPECT_EQ(state.manifestSeenHashes, QList<QByteArray>({hashOf(1)}));
    state.rememberManifestHash(hashOf(2));
    // A known hash is moved instead of added again, so 1, 2 becomes 2, 1.
    state.rememberManifestHash(hashOf(1));
    EXPECT_EQ(state.manifestSeenHashes, QList<QByteArray>({hashOf(2), hashOf(1)}));

    ManifestMergeState bounded;
    // The values 0 to 64 are 65 hashes, one more than the list holds, so only the oldest, 0, drops
    // out.
    for (int n = 0; n < 65; ++n)
        bounded.rememberManifestHash(hashOf(n));
    EXPECT_EQ(bounded.manifestSeenHashes.size(), 64);
    EXPECT_FALSE(bounded.hasSeenManifestHash(hashOf(0)));
    EXPECT_TRUE(bounded.hasSeenManifestHash(hashOf(1)));
    EXPECT_EQ(bounded.manifestSeenHashes.last(), hashOf(64));
}

TEST(ManifestMergeStateTest, FieldHistoryKeepsThreeDistinctEncodings)
{
    ManifestMergeState state;
    BinderItem root = folder(QStringLiteral("root"), {document(QStringLiteral("A"), QStringLiteral("a.md"))});
    const QUuid id = root.children[0].id;
    QList<QByteArray> encodings;
    // Each title gives the item another encoding. The current one is read from the sync base
    // straight after recording, so the history can be compared without knowing the format.
    for (const char *title : {"A1", "A2", "A3", "A4"}) {
        root.children[0].title = QString::fromLatin1(title);
        state.recordManifestMergeBase(root);
        encodings.append(state.manifestSyncBase.value(id));
    }
    // Four encodings were recorded and three are kept: those of A2, A3 and A4.
    EXPECT_EQ(state.manifestFieldHistory.value(id), encodings.mid(1));
    // Going back to A2 adds no fourth entry. Its encoding moves to the end, which gives A3, A4,
    // A2.
    root.children[0].title = QStringLiteral("A2");
    state.recordManifestMergeBase(root);
    EXPECT_EQ(state.manifestFieldHistory.value(id), QList<QByteArray>({encodings[2], encodings[3], encodings[1]}));
    EXPECT_EQ(state.manifestStructureBase.value(id), (ManifestMerge::StructureRef{std::nullopt, 0}));

    // The last hash is set so that the checks below can show that it survives the reset, while the
    // seen hashes, bases and history are cleared.
    state.lastManifestHash = hashOf(9);
    state.rememberManifestHash(hashOf(9));
    state.manifestMetadataBase = QByteArray("{}");
    state.resetManifestMergeState();
    EXPECT_TRUE(state.manifestSeenHashes.isEmpty());
    EXPECT_TRUE(state.manifestSyncBase.isEmpty());
    EXPECT_TRUE(state.manifestFieldHistory.isEmpty());
    EXPECT_FALSE(state.manifestMetadataBase);
    EXPECT_EQ(state.lastManifestHash, hashOf(9));
    EXPECT_EQ(state.reassertGate.interval, 30.0);
}

TEST(ManifestMergeStateTest, TombstonesKeepTheEarliestDate)
{
    const QDateTime early(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime late = early.addDays(3);
    // The earlier date wins whichever side it is on: A has it on the right, B on the left. C is
    // known to one side only and is kept as it is.
    const QMap<QString, QDateTime> merged = ManifestMergeState::mergedTombstones(
        {{QStringLiteral("A"), late}, {QStringLiteral("B"), early}},
        {{QStringLiteral("A"), early}, {QStringLiteral("B"), late}, {QStringLiteral("C"), late}});
    EXPECT_EQ(merged, (QMap<QString, QDateTime>{{"A", early}, {"B", early}, {"C", late}}));
}

class RemoteManifestTest : public ProjectFixture {};

TEST_F(RemoteManifestTest, AChangedBinderGetsItsStandardFoldersBack)
{
    open({document(QStringLiteral("One"), QStringLiteral("one.md"))});
    model->ensureStandardFolders();
    ManifestMergeState state;
    // The base is recorded after the standard folders exist, so it matches the tree and the first
    // remote manifest below differs only by its tombstone.
    state.recordManifestMergeBase(model->root());

    // Only tombstones: nothing changes in the tree, no repair runs.
    ProjectManifest remote;
    remote.items = model->root().children;
    const QUuid gone = QUuid::createUuid();
    // Tombstones are keyed by the id as upper-case text without braces.
    remote.deletedIDs.insert(gone.toString(QUuid::WithoutBraces).toUpper(), clock.now());
    QMap<QString, QDateTime> tombstones;
    // The result says whether the tree changed. It is false here, yet the tombstones still reach
    // the callback.
    EXPECT_FALSE(state.mergeRemoteManifest(*model, remote, [&](const auto &t) { tombstones = t; }));
    EXPECT_EQ(tombstones.size(), 1);

    // A remote binder that renamed "One" and lacks the standard folders.
    remote.items = {model->root().children[0]};
    remote.items[0].title = QStringLiteral("One (edited)");
    EXPECT_TRUE(state.mergeRemoteManifest(*model, remote, {}));
    QStringList titles;
    for (const BinderItem &item : model->root().children)
        titles << item.title;
    EXPECT_TRUE(titles.contains(QStringLiteral("One (edited)")));
    EXPECT_TRUE(titles.contains(QStringLiteral("Research")));
    EXPECT_TRUE(titles.contains(QStringLiteral("Bibliography")));
    EXPECT_TRUE(titles.contains(QStringLiteral("Templates")));
}

TEST(ManifestFileTest, UrlAndImmediateSave)
{
    // A project without a path has no manifest address.
    EXPECT_FALSE(ManifestFile::manifestURL(QString()));
    EXPECT_EQ(ManifestFile::manifestURL(QStringLiteral("/p/B.velto")), QStringLiteral("/p/B.velto/velto.json"));

    QStringList log;
    bool reload = true;
    bool retry = true;
    ManifestFile::SaveNowHooks hooks;
    // Cancel, write and check leave a trace in the log; clearing the request shows only in the
    // reload flag.
    hooks.cancelPendingSave = [&] { log << QStringLiteral("cancel"); };
    hooks.writeManifest = [&] { log << QStringLiteral("write"); };
    hooks.reloadRequested = [&] { return reload; };
    hooks.clearReloadRequested = [&] { reload = false; };
    hooks.writeRetryPending = [&] { return retry; };
    hooks.checkManifestForOutsideChange = [&] { log << QStringLiteral("check"); };
    // While a write retry is pending the save stops after writing: the reload request stays set
    // and no check for an outside change runs.
    ManifestFile::saveManifestNow(hooks);
    EXPECT_EQ(log, QStringList({"cancel", "write"}));
    EXPECT_TRUE(reload);
    // With no retry pending, the same call also clears the request and runs the check, after the
    // write.
    retry = false;
    ManifestFile::saveManifestNow(hooks);
    EXPECT_EQ(log, QStringList({"cancel", "write", "cancel", "write", "check"}));
    EXPECT_FALSE(reload);
}

} // namespace
