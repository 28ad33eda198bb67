// Speed of the project model's heavy paths: reading and writing a large
// manifest, merging two large binders, and outline operations on a long list.
#include "VeltoCore/model/ManifestMerge.h"
#include "VeltoCore/model/OutlineText.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

using namespace velto;

namespace {

// Times manifest encoding and decoding, the merge of two edited binders, and outline calls on a
// long list, all on input generated in memory. The manifest benchmarks use the two-level trees
// from binder directly, while mergeCase copies one such tree into a base, a local and a remote
// side. listDocument supplies the outline text. Input is made before each timing loop, so
// generating it is not timed.
BinderItem document(int folder, int index)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = QStringLiteral("Scene %1.%2").arg(folder).arg(index);
    item.fileName = QStringLiteral("scenes/scene-%1-%2.md").arg(folder).arg(index);
    item.synopsis = QStringLiteral("A short card text for the scene, long enough to look like a real synopsis.");
    item.status = QStringLiteral("First Draft");
    item.boardX = index * 12.5;
    item.boardY = folder * 40.0;
    return item;
}

// `folders` folders of `perFolder` documents each.
QList<BinderItem> binder(int folders, int perFolder)
{
    // Folders count as items too, so the result holds folders * (perFolder + 1): binder(100, 99)
    // makes 10,000.
    QList<BinderItem> items;
    for (int f = 0; f < folders; ++f) {
        BinderItem folder;
        folder.id = QUuid::createUuid();
        folder.title = QStringLiteral("Part %1").arg(f);
        folder.isFolder = true;
        for (int i = 0; i < perFolder; ++i)
            folder.children.append(document(f, i));
        items.append(folder);
    }
    return items;
}

void BM_ManifestDecodeEncode10k(benchmark::State &state)
{
    ProjectManifest manifest;
    manifest.items = binder(100, 99); // 100 folders + 9,900 documents
    const QByteArray bytes = *manifest.encode();
    for (auto _ : state) {
        auto decoded = ProjectManifest::decode(bytes);
        auto encoded = decoded->encode();
        benchmark::DoNotOptimize(encoded);
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ManifestDecodeEncode10k)->Unit(benchmark::kMillisecond);

void BM_ManifestDecode10k(benchmark::State &state)
{
    ProjectManifest manifest;
    manifest.items = binder(100, 99);
    const QByteArray bytes = *manifest.encode();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectManifest::decode(bytes));
}
BENCHMARK(BM_ManifestDecode10k)->Unit(benchmark::kMillisecond);

void BM_ManifestEncode10k(benchmark::State &state)
{
    ProjectManifest manifest;
    manifest.items = binder(100, 99);
    for (auto _ : state)
        benchmark::DoNotOptimize(manifest.encode());
}
BENCHMARK(BM_ManifestEncode10k)->Unit(benchmark::kMillisecond);

// Input of a three-way merge. The local tree hangs under a root item, the remote one is a bare
// list of top-level items, and both maps are snapshots of base.
struct MergeCase {
    QList<BinderItem> base;
    BinderItem local;
    QList<BinderItem> remote;
    ManifestMerge::FieldRecordMap records;
    ManifestMerge::PlacementMap placements;
};

// 5,000 items; the remote side edits 70, moves 70 across folders and adds
// 60; the local side edits 70 others.
MergeCase mergeCase()
{
    MergeCase c;
    // One binder is copied to both sides so that a document keeps its id in all three trees; a
    // second call would create new ids. Writing to a copy detaches it, so base stays unedited.
    c.base = binder(50, 99);
    BinderItem remoteRoot;
    remoteRoot.isFolder = true;
    remoteRoot.children = c.base;
    c.local.id = QUuid::createUuid();
    c.local.isFolder = true;
    c.local.children = c.base;
    // Edits go by index, so they must precede the moves and inserts. Remote edits hit documents 0
    // to 69 of a folder and local ones 71 to 90, so no document is edited on both sides.
    for (int k = 0; k < 70; ++k) {
        remoteRoot.children[k % 50].children[k].title += QStringLiteral(" (remote)");
        c.local.children[(k + 7) % 50].children[90 - k % 20].notes = QStringLiteral("local note");
    }
    // Moves a document to the folder 25 further on, wrapping round. Arrivals at 5 stay clear of
    // position 80, so none moves twice. Some moved documents also have a local note: 17.80 goes to
    // folder 42 here and got its note above at k = 10.
    for (int k = 0; k < 70; ++k) {
        BinderItem moved = remoteRoot.children[k % 50].children.takeAt(80);
        remoteRoot.children[(k + 25) % 50].children.insert(5, moved);
    }
    // Numbers from 900 keep the new titles and file names apart from those of folders 0 to 49.
    for (int k = 0; k < 60; ++k)
        remoteRoot.children[(k * 3) % 50].children.insert(k % 40, document(900 + k, k));
    c.remote = remoteRoot.children;
    c.records = ManifestMerge::fieldSnapshot(c.base);
    c.placements = ManifestMerge::structureSnapshot(c.base);
    return c;
}

void BM_BinderMerge5k(benchmark::State &state)
{
    const MergeCase c = mergeCase();
    for (auto _ : state) {
        // Each pass needs its own copy, so that it merges into the unmerged local tree and not
        // into the previous result.
        BinderItem root = c.local;
        const bool changed = ManifestMerge::mergeFields(c.remote, root, c.records, {}, {}, c.placements);
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(BM_BinderMerge5k)->Unit(benchmark::kMillisecond);

// Times the snapshot calls that mergeCase makes before the loop, which the merge time above
// therefore leaves out.
void BM_BinderMergeSnapshots5k(benchmark::State &state)
{
    const MergeCase c = mergeCase();
    for (auto _ : state) {
        auto records = ManifestMerge::fieldSnapshot(c.local.children);
        auto placements = ManifestMerge::structureSnapshot(c.local.children);
        benchmark::DoNotOptimize(records);
        benchmark::DoNotOptimize(placements);
    }
}
BENCHMARK(BM_BinderMergeSnapshots5k)->Unit(benchmark::kMillisecond);

// About 1 MB of nested list items under a few headings.
QString listDocument()
{
    QString text;
    int n = 0;
    // Checked once per group of three lines, so the text ends on a whole group, slightly over the
    // limit.
    while (text.size() < 1'000'000) {
        if (n % 500 == 0)
            text += QStringLiteral("## Section %1\n\n").arg(n / 500);
        text += QStringLiteral("- item %1 with some words to fill the line\n").arg(n);
        text += QStringLiteral("  - child %1 of the item above, also with words\n").arg(n);
        text += QStringLiteral("    - [ ] grandchild task %1\n").arg(n);
        ++n;
    }
    return text;
}

void BM_OutlineSplit1MB(benchmark::State &state)
{
    const QString text = listDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(OutlineText::outline(text));
}
BENCHMARK(BM_OutlineSplit1MB)->Unit(benchmark::kMillisecond);

void BM_OutlineEdits1MB(benchmark::State &state)
{
    const QString text = listDocument();
    const auto out = OutlineText::outline(text);
    const qsizetype middle = out.size() / 2 - (out.size() / 2) % 3; // an item line
    const qint64 caret = out.at(middle + 2).end;
    // Every call gets the same unedited text, so the positions taken from the outline stay valid
    // throughout.
    for (auto _ : state) {
        benchmark::DoNotOptimize(OutlineText::cycleTask(text, caret));
        benchmark::DoNotOptimize(OutlineText::moveBlock(text, middle, out.at(middle).start, true));
        benchmark::DoNotOptimize(OutlineText::shiftBlocks(text, middle, middle, caret, true, QStringLiteral("  ")));
        benchmark::DoNotOptimize(OutlineText::deleteBlocks(text, middle, middle));
        benchmark::DoNotOptimize(
            OutlineText::moveBlock(text, middle, middle + 30, OutlineText::DropPlace::Child, QStringLiteral("  ")));
    }
    // A pass runs five edits, so 50 ms per pass means 10 ms per edit on average.
    state.counters["operations"] = 5;
}
BENCHMARK(BM_OutlineEdits1MB)->Unit(benchmark::kMillisecond);

void BM_OutlineHiddenRanges1MB(benchmark::State &state)
{
    const QString text = listDocument();
    const auto out = OutlineText::outline(text);
    QSet<qint64> folds;
    // Folds are keyed by start offset; 24,000 entries would give 800 of them.
    for (qsizetype i = 0; i < out.size(); i += 30)
        folds.insert(out.at(i).start);
    for (auto _ : state)
        benchmark::DoNotOptimize(OutlineText::hiddenRanges(text, folds, std::nullopt));
}
BENCHMARK(BM_OutlineHiddenRanges1MB)->Unit(benchmark::kMillisecond);

} // namespace
