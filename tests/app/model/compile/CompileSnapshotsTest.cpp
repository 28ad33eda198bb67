/*
 * Checks that a compile stores snapshots of the compiled documents when their texts have changed
 * since the last recorded compile, and none when they have not. The tests lay out small projects
 * through the fixture, call CompileSnapshots and read the result back with SnapshotStore and from
 * the preferences. One compile is tied to the next by a digest of the compiled state, kept in the
 * preferences under a key that ends in the project folder. The work can be done in one call on the
 * model, or in steps: plan, take on a worker thread, then record the digest.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/assembly/CompileSnapshots.h"

#include "VeltoCore/history/SnapshotStore.h"

#include <QCryptographicHash>

#include <future>

using namespace velto;
using namespace velto::testing;

namespace {

class SnapshotsTest : public CompileFixture {
protected:
    QList<Snapshot> snapshotsOf(const QUuid &id) const { return SnapshotStore(projectFolder).snapshots(id); }
};

} // namespace

TEST_F(SnapshotsTest, SnapshotsAreTakenOnlyWhenTheCompiledTextsChanged)
{
    const BinderItem one = doc(QStringLiteral("One"), QStringLiteral("first"));
    const BinderItem two = doc(QStringLiteral("Two"), QStringLiteral("second"));
    open({folder(QStringLiteral("Draft"), {one, two})});

    EXPECT_EQ(CompileSnapshots::snapshotCompiledDocuments(*model, QStringLiteral("PDF"), std::nullopt), 2);
    ASSERT_EQ(snapshotsOf(one.id).size(), 1);
    // One compile gives its documents the same label. Below, only the start of the label is
    // compared, up to the dash.
    EXPECT_EQ(snapshotsOf(one.id).first().label, snapshotsOf(two.id).first().label);
    EXPECT_TRUE(snapshotsOf(one.id).first().label.startsWith(QStringLiteral("Compiled to PDF — ")));
    // A SHA-256 digest has 32 bytes, so its hex form has 64 characters.
    EXPECT_EQ(prefs.stringValue(CompileSnapshots::compiledHashKey(*model)).size(), 64);
    EXPECT_EQ(CompileSnapshots::compiledHashKey(*model), QStringLiteral("lastCompiledHash.") + projectFolder);

    EXPECT_EQ(CompileSnapshots::snapshotCompiledDocuments(*model, QStringLiteral("PDF"), std::nullopt), 0);
    documents->editText(one.id, projectFolder + QStringLiteral("/Draft/1.md"), QStringLiteral("first, edited"));
    // Only the first document was edited, yet both get a snapshot: the comparison is made for the
    // compiled texts as a whole, not document by document.
    EXPECT_EQ(CompileSnapshots::snapshotCompiledDocuments(*model, QStringLiteral("HTML"), std::nullopt), 2);
    EXPECT_EQ(snapshotsOf(two.id).size(), 2);

    // Switched off: nothing is written and the digest stays.
    const QString digest = prefs.stringValue(CompileSnapshots::compiledHashKey(*model));
    prefs.setBool(QStringLiteral("snapshotOnCompile"), false);
    // Without this edit the 0 below would also follow from unchanged texts and prove nothing about
    // the preference.
    documents->editText(one.id, projectFolder + QStringLiteral("/Draft/1.md"), QStringLiteral("again"));
    EXPECT_EQ(CompileSnapshots::snapshotCompiledDocuments(*model, QStringLiteral("PDF"), std::nullopt), 0);
    EXPECT_EQ(prefs.stringValue(CompileSnapshots::compiledHashKey(*model)), digest);
}

TEST_F(SnapshotsTest, TheCompiledDocumentsFollowTheCompilesScope)
{
    const BinderItem kept = doc(QStringLiteral("Kept"), QStringLiteral("k"));
    // Of all these only "Kept" is compiled. Its neighbours in the chapter are an excluded
    // document, the metadata, a .bib file and a resource; the last three documents lie in folders
    // outside the compile.
    const BinderItem out = doc(QStringLiteral("Out"), QStringLiteral("o"), excluded());
    const BinderItem metadata = doc(QStringLiteral("Metadata"), QStringLiteral("title: x"));
    const BinderItem bib = doc(QStringLiteral("refs"), QStringLiteral("@book{a,}"),
                               [](BinderItem &item) { item.fileName = QStringLiteral("Draft/refs.bib"); });
    const BinderItem resource = doc(QStringLiteral("Pic"), QString(), [](BinderItem &item) { item.isResource = true; });
    const BinderItem research = doc(QStringLiteral("Notes"), QStringLiteral("n"));
    const BinderItem trashed = doc(QStringLiteral("Trashed"), QStringLiteral("t"));
    const BinderItem journalEntry = doc(QStringLiteral("Day"), QStringLiteral("d"));
    const BinderItem chapter = folder(QStringLiteral("Chapter"), {kept, out, metadata, bib, resource});
    open({folder(QStringLiteral("Draft"), {chapter}), folder(QStringLiteral("Research"), {research}),
          folder(QStringLiteral("Journal"), {journalEntry}, excluded()), folder(QStringLiteral("Trash"), {trashed})});

    const auto ids = [](const QList<BinderItem> &items) {
        QList<QUuid> list;
        for (const BinderItem &item : items)
            list.append(item.id);
        return list;
    };
    EXPECT_EQ(ids(CompileSnapshots::compiledDocuments(*model, std::nullopt)), QList<QUuid>{kept.id});
    // A selection takes what lies below it, included or not, but never the Trash.
    EXPECT_EQ(ids(CompileSnapshots::compiledDocuments(*model, IdSet{chapter.id, trashed.id, research.id})),
              (QList<QUuid>{kept.id, out.id, research.id}));
    // An empty selection means no documents, whereas std::nullopt means no selection was made and
    // the whole compile counts.
    EXPECT_EQ(CompileSnapshots::snapshotCompiledDocuments(*model, QStringLiteral("PDF"), IdSet{}), 0);

    // A model with preferences but no opened project has nothing to take a snapshot of.
    ProjectModel single;
    single.setPreferences(&prefs);
    EXPECT_EQ(CompileSnapshots::snapshotCompiledDocuments(single, QStringLiteral("PDF"), std::nullopt), 0);

    // The length 3 is given because the literal starts with a zero byte, which would otherwise end
    // it. Each byte keeps two digits: 0x0f becomes "0f".
    EXPECT_EQ(CompileSnapshots::hexByteStrings(QByteArray("\x00\x0f\xff", 3)),
              (QStringList{QStringLiteral("00"), QStringLiteral("0f"), QStringLiteral("ff")}));
    // The strings are joined by a 0x01 byte before hashing. The literal is split in two because
    // "\x01b" would be read as a single escape.
    EXPECT_EQ(CompileSnapshots::compiledStateDigest({QStringLiteral("a"), QStringLiteral("b")}),
              QString::fromLatin1(QCryptographicHash::hash(QByteArray("a\x01" "b"), QCryptographicHash::Sha256).toHex()));
}

TEST_F(SnapshotsTest, AWorkerTakesTheSnapshotsOfTheTextsItCompiled)
{
    const BinderItem one = doc(QStringLiteral("One"), QStringLiteral("on disk"));
    const BinderItem two = doc(QStringLiteral("Two"), QStringLiteral("two"));
    open({folder(QStringLiteral("Draft"), {one, two}), folder(QStringLiteral("Trash"), {doc(QStringLiteral("Gone"))})});
    const IdTable<QString> compiled{{one.id, QStringLiteral("as compiled")}, {two.id, QStringLiteral("two")}};
    const auto plan = CompileSnapshots::plan(*model, QStringLiteral("HTML"));
    ASSERT_TRUE(plan.has_value());
    const BinderItem root = model->root();
    // Capturing by reference is sound here since get() blocks until the worker is done. The worker
    // is given the copied root, not the model.
    const auto takeOnWorker = [&](const CompileSnapshots::Plan &planned) {
        return std::async(std::launch::async, [&] {
                   return CompileSnapshots::take(planned, CompileSnapshots::compiledDocuments(root, std::nullopt),
                                                 [&](const QUuid &id) { return compiled.value(id); });
               })
            .get();
    };
    const CompileSnapshots::Taken taken = takeOnWorker(*plan);
    EXPECT_EQ(taken.written, 2);
    ASSERT_EQ(snapshotsOf(one.id).size(), 1);
    // The stored text comes from the lookup passed to take, not from the file, which still says
    // "on disk".
    EXPECT_EQ(SnapshotStore(projectFolder).text(snapshotsOf(one.id).first(), one.id), QStringLiteral("as compiled"));
    // The digest goes into the preferences before the next plan is made, so that the second run
    // has a state to compare with.
    CompileSnapshots::record(*model, taken.digest);

    // The same texts again: nothing is written.
    EXPECT_EQ(takeOnWorker(*CompileSnapshots::plan(*model, QStringLiteral("HTML"))).written, 0);
    EXPECT_EQ(snapshotsOf(one.id).size(), 1);
    prefs.setBool(QStringLiteral("snapshotOnCompile"), false);
    EXPECT_FALSE(CompileSnapshots::plan(*model, QStringLiteral("HTML")).has_value());
}
