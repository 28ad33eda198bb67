#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/replace/ProjectReplace.h"
#include "app/model/replace/ReplaceUndo.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/FileFaults.h"
#include "VeltoCore/history/SnapshotStore.h"
#include "VeltoCore/history/TextDecoding.h"
#include "app/model/project/WordCounting.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace velto;
using namespace velto::testing;

namespace {

QList<qint64> locations(const QString &search, const QString &text, bool caseSensitive, bool wholeWords)
{
    QList<qint64> found;
    const ProjectReplace::Source source{QUuid::createUuid(), QStringLiteral("Doc"), text};
    for (const ReplaceMatch &match : ProjectReplace::findMatches(search, {source}, caseSensitive, wholeWords))
        found.append(match.range.location);
    return found;
}

} // namespace

TEST(ProjectReplaceFindTest, LiteralCaseAndWholeWordRules)
{
    const struct {
        const char *search;
        const char *text;
        bool caseSensitive;
        bool wholeWords;
        QList<qint64> expected;
    } cases[] = {
        {"cat", "the cat.", false, true, {4}},
        {"cat", "cat-like", false, true, {0}},
        {"cat", "concat cats", false, true, {}},
        {"Cat", "CAT", false, false, {0}},
        {"Cat", "CAT", true, false, {}},
        {"aa", "aaaa", false, false, {0, 2}},
        {"a.c", "abc a.c", false, false, {4}}, // no patterns
        {"cat", "", false, false, {}},
        {"", "cat", false, false, {}},
        {"ller", "mu\u0308ller", false, true, {}}, // a combining mark is part of the word
    };
    for (const auto &c : cases)
        EXPECT_EQ(locations(QString::fromUtf8(c.search), QString::fromUtf8(c.text), c.caseSensitive, c.wholeWords),
                  c.expected)
            << c.search << " in " << c.text;
    // An emoji (a surrogate pair) next to the word is a boundary.
    EXPECT_EQ(locations(QStringLiteral("é"), QStringLiteral("😀é😀"), false, true), QList<qint64>{2});
}

TEST(ProjectReplaceFindTest, ContextIsTheTrimmedLine)
{
    const ProjectReplace::Source source{QUuid::createUuid(), QStringLiteral("Doc"),
                                        QStringLiteral("first\n    the cat sat\r\n\u00a0cat\nlast")};
    const QList<ReplaceMatch> matches = ProjectReplace::findMatches(QStringLiteral("cat"), {source}, false, false);
    ASSERT_EQ(matches.size(), 2);
    EXPECT_EQ(matches[0].context, QStringLiteral("the cat sat"));
    EXPECT_EQ(matches[0].contextRange, TextRange(4, 3));
    EXPECT_EQ(matches[0].documentTitle, QStringLiteral("Doc"));
    EXPECT_TRUE(matches[0].enabled);
    // Whatever the trimming takes, the range still points at the word.
    EXPECT_EQ(matches[1].context, QStringLiteral("cat"));
    EXPECT_EQ(matches[1].contextRange, TextRange(0, 3));
    EXPECT_NE(matches[0].id, matches[1].id);

    // A search across a line break takes every line it touches as context.
    const QList<ReplaceMatch> across =
        ProjectReplace::findMatches(QStringLiteral("sat\r\n\u00a0cat"), {source}, false, false);
    ASSERT_EQ(across.size(), 1);
    EXPECT_EQ(across[0].context, QStringLiteral("the cat sat\r\n\u00a0cat"));
    EXPECT_EQ(across[0].contextRange, TextRange(8, 9));
}

TEST(ProjectReplaceApplyTest, EnabledMatchesWhereTheTextStillHoldsThem)
{
    const QString text = QStringLiteral("cat in a cat hat");
    const ProjectReplace::Source source{QUuid::createUuid(), QStringLiteral("Doc"), text};
    QList<ReplaceMatch> matches = ProjectReplace::findMatches(QStringLiteral("cat"), {source}, false, false);
    ASSERT_EQ(matches.size(), 2);
    EXPECT_EQ(ProjectReplace::applyReplaceMatches(matches, QStringLiteral("dog"), text).text,
              QStringLiteral("dog in a dog hat"));
    matches[0].enabled = false;
    EXPECT_EQ(ProjectReplace::applyReplaceMatches(matches, QStringLiteral("lion"), text).text,
              QStringLiteral("cat in a lion hat"));

    // The document changed since the search: matches whose text moved or
    // ran past the end are left alone and counted.
    matches[0].enabled = true;
    const ProjectReplace::Applied applied =
        ProjectReplace::applyReplaceMatches(matches, QStringLiteral("dog"), QStringLiteral("a cat in"));
    EXPECT_EQ(applied.text, QStringLiteral("a cat in"));
    EXPECT_EQ(applied.replaced, 0);
    EXPECT_EQ(applied.skipped, 2);
}

class ProjectReplaceTest : public OperationsFixture {};

TEST_F(ProjectReplaceTest, ReplacesInOpenAndClosedDocumentsInTheirOwnEncoding)
{
    writeFile("Draft/open.md", "red and red");
    writeFile("Draft/latin.md", "caf\xe9 red");
    writeFile("Trash/gone.md", "red");
    open({folder("Draft", {document("Open", "Draft/open.md"), document("Latin", "Draft/latin.md")}),
          standardFolder("Trash", {document("Gone", "Trash/gone.md")})});
    model->setDocumentText(QStringLiteral("red and red, unsaved"), id("Open"));

    const QList<ProjectReplace::Source> sources = ProjectReplace::sources(*model);
    ASSERT_EQ(sources.size(), 2);
    QList<ReplaceMatch> matches = ProjectReplace::findMatches(QStringLiteral("red"), sources, true, true);
    ASSERT_EQ(matches.size(), 3);

    // The closed file changed on disk since the search: its match no longer
    // holds and is skipped rather than replacing other text.
    writeFile("Draft/latin.md", "caf\xe9 rod");
    const ProjectReplace::Report report = ProjectReplace::replaceInProject(*model, matches, QStringLiteral("blue"));
    EXPECT_EQ(report.replaced, 2);
    EXPECT_EQ(report.skipped, 1);
    EXPECT_EQ(text("Open"), QStringLiteral("blue and blue, unsaved"));
    // The open document's file follows at once, not at its next autosave.
    EXPECT_EQ(readFile("Draft/open.md"), QByteArray("blue and blue, unsaved"));
    EXPECT_EQ(readFile("Draft/latin.md"), QByteArray("caf\xe9 rod"));

    writeFile("Draft/latin.md", "caf\xe9 red");
    matches = ProjectReplace::findMatches(QStringLiteral("red"), ProjectReplace::sources(*model), true, true);
    const ProjectReplace::Report second = ProjectReplace::replaceInProject(*model, matches, QStringLiteral("vert"));
    EXPECT_EQ(second.replaced, 1);
    EXPECT_EQ(readFile("Draft/latin.md"), QByteArray("caf\xe9 vert"));
    EXPECT_EQ(readFile("Trash/gone.md"), QByteArray("red"));

    const ProjectReplace::Report refused =
        ProjectReplace::replaceInProject(*model, ProjectReplace::findMatches(QStringLiteral("vert"),
                                                                             ProjectReplace::sources(*model), true,
                                                                             true),
                                         QStringLiteral("Ω"));
    EXPECT_EQ(refused.replaced, 0);
    ASSERT_EQ(refused.failures.size(), 1);
    EXPECT_EQ(readFile("Draft/latin.md"), QByteArray("caf\xe9 vert"));
}

TEST_F(ProjectReplaceTest, AFileWhoseLinkLeadsOutOfTheProjectIsNotWritten)
{
    // Found by their names on the worker: confined there as they were on
    // the main thread.
    const QString outside = temp.filePath(QStringLiteral("outside.md"));
    ASSERT_TRUE(writeBytes(outside, "red"));
    ASSERT_TRUE(QFile::link(outside, projectFolder + QStringLiteral("/Draft/linked.md")));
    writeFile("Draft/inside.md", "red");
    open({folder("Draft", {document("Linked", "Draft/linked.md"), document("Inside", "Draft/inside.md")})});
    QList<ReplaceMatch> matches;
    for (const char *name : {"Linked", "Inside"}) {
        ReplaceMatch match;
        match.id = QUuid::createUuid();
        match.documentID = id(QString::fromLatin1(name));
        match.documentTitle = QString::fromLatin1(name);
        match.range = TextRange(0, 3);
        match.matchedText = QStringLiteral("red");
        matches.append(match);
    }
    const ProjectReplace::Report report = ProjectReplace::replaceInProject(*model, matches, QStringLiteral("blue"));
    EXPECT_EQ(report.replaced, 1);
    EXPECT_EQ(report.failures.size(), 1);
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("red"));
    EXPECT_EQ(readFile("Draft/inside.md"), QByteArray("blue"));
}

// While the writer suggests changes, a replacement in the project is a
// suggestion too, in open and closed documents alike; text inside other
// review markup is left alone.
TEST_F(ProjectReplaceTest, WhileSuggestingReplacementsAreSuggestions)
{
    writeFile("Draft/open.md", "red {++red++}{>>@Bo<<} {==red==}{>>note red<<}");
    writeFile("Draft/closed.md", "red");
    open({folder("Draft", {document("Open", "Draft/open.md"), document("Closed", "Draft/closed.md")})});
    model->services().collaboratorName = [] { return QStringLiteral("Ann"); };
    model->setTrackingChanges(true);
    (void)text("Open"); // opened in the model
    const QList<ReplaceMatch> matches =
        ProjectReplace::findMatches(QStringLiteral("red"), ProjectReplace::sources(*model), true, true);
    ASSERT_EQ(matches.size(), 5);
    const ProjectReplace::Report report = ProjectReplace::replaceInProject(*model, matches, QStringLiteral("blue"));
    EXPECT_EQ(report.replaced, 3);
    EXPECT_EQ(report.skipped, 2);
    EXPECT_EQ(text("Open"),
              QStringLiteral("{~~red~>blue~~}{>>@Ann<<} {++red++}{>>@Bo<<} {=={~~red~>blue~~}{>>@Ann<<}==}{>>note red<<}"));
    EXPECT_EQ(readFile("Draft/closed.md"), QByteArray("{~~red~>blue~~}{>>@Ann<<}"));
}

// The whole replace is one step back: undoing puts every document back
// byte for byte (a Latin-1 file, CR LF endings, an open document's unsaved
// text), redoing replaces again, and a document changed since is left.
TEST_F(ProjectReplaceTest, TheWholeReplaceIsUndoneAndRedoneInOneStep)
{
    writeFile("Draft/open.md", "red and red");
    writeFile("Draft/latin.md", "caf\xe9 red");
    writeFile("Draft/lines.md", "red\r\nsky red\r\n");
    writeFile("Draft/other.md", "red once");
    open({folder("Draft", {document("Open", "Draft/open.md"), document("Latin", "Draft/latin.md"),
                           document("Lines", "Draft/lines.md"), document("Other", "Draft/other.md")})});
    model->setDocumentText(QStringLiteral("red and red, unsaved"), id("Open"));
    const QList<ReplaceMatch> matches =
        ProjectReplace::findMatches(QStringLiteral("red"), ProjectReplace::sources(*model), true, true);
    ProjectReplace::Outcome outcome =
        ProjectReplace::carryOut(ProjectReplace::planReplace(*model, matches, QStringLiteral("blue")));
    ProjectReplace::finishReplace(*model, outcome);
    EXPECT_EQ(outcome.report.replaced, 6);
    EXPECT_EQ(outcome.report.documentsChanged, 4);
    ASSERT_EQ(outcome.changes.size(), 4);
    // Each changed document was kept as it was, all at one time.
    EXPECT_FALSE(SnapshotStore(model->projectURL()).snapshots(id("Latin")).isEmpty());

    QUndoStack &stack = *undo;
    stack.push(new ReplaceUndoCommand(*model, outcome.changes));
    EXPECT_EQ(stack.undoText(), QStringLiteral("Replace in Project"));
    EXPECT_EQ(readFile("Draft/latin.md"), QByteArray("caf\xe9 blue")); // the push changed nothing
    // Written again by hand since: left as it is, and said so.
    writeFile("Draft/other.md", "blue twice");
    stack.undo();
    // The files are put back on a worker; the window learns of it after.
    ReplaceUndoCommand::waitForFiles();
    EXPECT_TRUE(model->errorMessage().contains(QStringLiteral("changed since")));
    EXPECT_EQ(readFile("Draft/latin.md"), QByteArray("caf\xe9 red"));
    EXPECT_EQ(readFile("Draft/lines.md"), QByteArray("red\r\nsky red\r\n"));
    EXPECT_EQ(text("Open"), QStringLiteral("red and red, unsaved"));
    EXPECT_EQ(readFile("Draft/other.md"), QByteArray("blue twice"));
    // Undone and redone again at once: the steps reach the files in order.
    stack.redo();
    stack.undo();
    stack.redo();
    ReplaceUndoCommand::waitForFiles();
    EXPECT_EQ(readFile("Draft/latin.md"), QByteArray("caf\xe9 blue"));
    EXPECT_EQ(readFile("Draft/lines.md"), QByteArray("blue\r\nsky blue\r\n"));
    EXPECT_EQ(text("Open"), QStringLiteral("blue and blue, unsaved"));
}

// The replace and its undo hand the model the words of every file they
// write, as reading the file would count them: the next manuscript count
// (the writing statistics every minute) reads none of a thousand files on
// the window's thread. A file written by hand meanwhile is counted afresh.
TEST_F(ProjectReplaceTest, TheWordsOfEveryFileWrittenAreCountedAlongAndAFileChangedSinceIsNot)
{
    writeFile("Draft/latin.md", "caf\xe9 red");
    writeFile("Draft/lines.md", "red\r\nsky red\r\n");
    writeFile("Draft/other.md", "red once");
    open({folder("Draft", {document("Latin", "Draft/latin.md"), document("Lines", "Draft/lines.md"),
                           document("Other", "Draft/other.md")})});
    const auto wordsInFile = [&](const char *name) {
        return WordCounting::documentWords(TextDecoding::decode(readFile(name)).value_or(QString()));
    };
    const auto expectCounted = [&](const char *title, const char *name) {
        ASSERT_TRUE(model->wordCountCache().contains(id(title))) << title;
        EXPECT_EQ(model->wordCountCache().value(id(title)), wordsInFile(name)) << title;
    };
    for (const char *title : {"Latin", "Lines", "Other"})
        (void)model->wordCount(id(title));
    const QList<ReplaceMatch> matches =
        ProjectReplace::findMatches(QStringLiteral("red"), ProjectReplace::sources(*model), true, true);
    ProjectReplace::Outcome outcome =
        ProjectReplace::carryOut(ProjectReplace::planReplace(*model, matches, QStringLiteral("deep blue sea")));
    ProjectReplace::finishReplace(*model, outcome);
    ASSERT_EQ(outcome.report.documentsChanged, 3);
    expectCounted("Latin", "Draft/latin.md");
    expectCounted("Lines", "Draft/lines.md");
    expectCounted("Other", "Draft/other.md");
    EXPECT_EQ(model->wordCountCache().value(id("Lines")), 7);

    QUndoStack &stack = *undo;
    stack.push(new ReplaceUndoCommand(*model, outcome.changes));
    writeFile("Draft/other.md", "blue twice over");
    stack.undo();
    ReplaceUndoCommand::waitForFiles();
    expectCounted("Latin", "Draft/latin.md");
    expectCounted("Lines", "Draft/lines.md");
    EXPECT_EQ(model->wordCountCache().value(id("Lines")), 3);
    // Left as the writer's program wrote it: counted from the file when asked.
    EXPECT_FALSE(model->wordCountCache().contains(id("Other")));
    EXPECT_EQ(model->wordCount(id("Other")), 3);
    stack.redo();
    ReplaceUndoCommand::waitForFiles();
    expectCounted("Latin", "Draft/latin.md");
    expectCounted("Lines", "Draft/lines.md");
    EXPECT_EQ(model->manuscriptWordCount(), wordsInFile("Draft/latin.md") + wordsInFile("Draft/lines.md") + 3);
}

TEST_F(ProjectReplaceTest, AStoppedReplaceKeepsWhatItDid)
{
    writeFile("Draft/a.md", "red");
    writeFile("Draft/b.md", "red");
    open({folder("Draft", {document("A", "Draft/a.md"), document("B", "Draft/b.md")})});
    const QList<ReplaceMatch> matches =
        ProjectReplace::findMatches(QStringLiteral("red"), ProjectReplace::sources(*model), true, true);
    int asked = 0;
    QList<double> progress;
    const ProjectReplace::Outcome outcome = ProjectReplace::carryOut(
        ProjectReplace::planReplace(*model, matches, QStringLiteral("blue")), [&asked] { return ++asked > 1; },
        [&progress](double fraction) { progress.append(fraction); });
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.changes.size(), 1);
    EXPECT_EQ(readFile("Draft/a.md"), QByteArray("blue"));
    EXPECT_EQ(readFile("Draft/b.md"), QByteArray("red"));
    EXPECT_EQ(progress.last(), 1.0);
}

// Many folders are worked on side by side; what comes out is as if they
// had gone one after the other: every file rewritten after its snapshot,
// the changes in binder order, a stale match skipped.
TEST_F(ProjectReplaceTest, ManyFoldersAreReplacedAsIfOneAfterTheOther)
{
    QList<BinderItem> folders;
    QStringList order;
    for (int f = 0; f < 12; ++f) {
        QList<BinderItem> documents;
        for (int d = 0; d < 3; ++d) {
            const QString name = QStringLiteral("D%1-%2").arg(f).arg(d);
            const QString path = QStringLiteral("Draft/F%1/%2.md").arg(f).arg(name);
            writeFile(path, QStringLiteral("%1: red, then red").arg(name).toUtf8());
            documents.append(document(name, path));
            order.append(name);
        }
        folders.append(folder(QStringLiteral("F%1").arg(f), documents));
    }
    open({folder("Draft", folders)});
    const QList<ReplaceMatch> matches =
        ProjectReplace::findMatches(QStringLiteral("red"), ProjectReplace::sources(*model), true, true);
    ASSERT_EQ(matches.size(), 72);
    writeFile("Draft/F7/D7-1.md", "D7-1: rod, then red");

    const ProjectReplace::Outcome outcome =
        ProjectReplace::carryOut(ProjectReplace::planReplace(*model, matches, QStringLiteral("blue")));
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(outcome.report.replaced, 71);
    EXPECT_EQ(outcome.report.skipped, 1);
    EXPECT_EQ(outcome.report.documentsChanged, 36);
    EXPECT_TRUE(outcome.report.failures.isEmpty());
    QStringList changed;
    for (const ProjectReplace::Change &change : outcome.changes)
        changed.append(QFileInfo(change.path).completeBaseName());
    EXPECT_EQ(changed, order);
    const SnapshotStore snapshots(model->projectURL());
    for (const QString &name : std::as_const(order)) {
        const QString path = QStringLiteral("Draft/F%1/%2.md").arg(name.mid(1, name.indexOf(u'-') - 1), name);
        const QByteArray expected = name == u"D7-1" ? QByteArray("D7-1: rod, then blue")
                                                    : (name + QStringLiteral(": blue, then blue")).toUtf8();
        EXPECT_EQ(readFile(path), expected) << name.toStdString();
        const QList<Snapshot> kept = snapshots.snapshots(id(name));
        ASSERT_EQ(kept.size(), 1) << name.toStdString();
        EXPECT_EQ(kept.first().label, QStringLiteral("Before Replace in Project"));
    }
}

TEST(ProjectReplaceAfterTest, ChangedDocumentsAreSearchedInTheirNewTextsAndOthersKeepTheirMatches)
{
    const ProjectReplace::Source changed{QUuid::createUuid(), QStringLiteral("Changed"), QStringLiteral("a cat, a cat")};
    const ProjectReplace::Source kept{QUuid::createUuid(), QStringLiteral("Kept"), QStringLiteral("the cat")};
    QList<ReplaceMatch> found = ProjectReplace::findMatches(QStringLiteral("cat"), {changed, kept}, false, false);
    ASSERT_EQ(found.size(), 3);
    found[2].enabled = false; // the writer kept this one
    ProjectReplace::Outcome outcome;
    outcome.report.replaced = 2;
    // The replacement holds the word: a new search finds it there.
    outcome.changes.append({changed.id, QString(), false, {}, {}, changed.text.toUtf8(),
                            QByteArray("a cats, a dog"), {}});
    const auto after = ProjectReplace::matchesAfter(found, outcome, QStringLiteral("cat"), false, false);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->size(), 2);
    EXPECT_EQ(after->at(0).documentID, changed.id);
    EXPECT_EQ(after->at(0).context, QStringLiteral("a cats, a dog"));
    EXPECT_EQ(after->at(1), found.at(2));
    EXPECT_TRUE(after->at(1).enabled);

    // A replace that left a document it meant to change says nothing.
    for (const auto &leave : {+[](ProjectReplace::Outcome &o) { o.report.skipped = 1; },
                              +[](ProjectReplace::Outcome &o) { o.cancelled = true; },
                              +[](ProjectReplace::Outcome &o) { o.report.failures.append(QStringLiteral("No.")); }}) {
        ProjectReplace::Outcome partial = outcome;
        leave(partial);
        EXPECT_FALSE(ProjectReplace::matchesAfter(found, partial, QStringLiteral("cat"), false, false));
    }
}

TEST(ProjectReplaceAfterTest, ManyChangedDocumentsComeBackInTheListsOrderAsANewSearchFindsThem)
{
    // Enough changed documents to be searched again side by side, among
    // documents the replace did not touch.
    QList<ProjectReplace::Source> before;
    QList<ProjectReplace::Source> now;
    ProjectReplace::Outcome outcome;
    for (int i = 0; i < 600; ++i) {
        const QUuid id = QUuid::createUuid();
        const QString text = QStringLiteral("cat %1\nno cat here, cat\n").arg(i);
        before.append({id, QStringLiteral("Scene %1").arg(i), text});
        if (i % 3 == 2) {
            now.append(before.last());
            continue;
        }
        // What the replace left: some of the word (the writer's unticked
        // ones, or ones the replacement made), on other lines.
        const QString after = i % 2 ? QStringLiteral("dog %1\ncat again\nand a cat\n").arg(i)
                                    : QStringLiteral("dog %1\n").arg(i);
        now.append({id, before.last().title, after});
        outcome.changes.append({id, QString(), false, {}, {}, text.toUtf8(), after.toUtf8(), {}});
        outcome.report.replaced += 3;
    }
    const QList<ReplaceMatch> found = ProjectReplace::findMatches(QStringLiteral("cat"), before, false, false);
    const auto after = ProjectReplace::matchesAfter(found, outcome, QStringLiteral("cat"), false, false);
    ASSERT_TRUE(after);
    const QList<ReplaceMatch> expected = ProjectReplace::findMatches(QStringLiteral("cat"), now, false, false);
    ASSERT_EQ(after->size(), expected.size());
    IdSet ids;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after->at(i).documentID, expected.at(i).documentID);
        EXPECT_EQ(after->at(i).documentTitle, expected.at(i).documentTitle);
        EXPECT_EQ(after->at(i).range, expected.at(i).range);
        EXPECT_EQ(after->at(i).context, expected.at(i).context);
        EXPECT_EQ(after->at(i).contextRange, expected.at(i).contextRange);
        ids.insert(after->at(i).id);
    }
    EXPECT_EQ(ids.size(), after->size()); // every match its own
}

namespace {

// Eight documents in four folders, each holding "red"; the first of each
// folder has a snapshot already.
struct KilledReplaceProject {
    QString folder;
    QList<QUuid> ids;
    QStringList paths;
    QList<QByteArray> before;
    QList<std::optional<QByteArray>> indexBefore;

    explicit KilledReplaceProject(const QString &root) : folder(root)
    {
        const SnapshotStore snapshots(folder);
        for (int i = 0; i < 8; ++i) {
            ids.append(QUuid::createUuid());
            paths.append(QStringLiteral("%1/Draft/F%2/D%3.md").arg(folder).arg(i / 2).arg(i));
            before.append(QStringLiteral("Scene %1: red, then red. ").arg(i).repeated(40 + i).toUtf8());
            AtomicFile::Options options;
            options.createFolders = true;
            EXPECT_TRUE(AtomicFile::write(paths.last(), before.last(), options).ok());
            if (i % 2 == 0) {
                EXPECT_TRUE(snapshots
                                .take(QStringLiteral("An earlier state %1").arg(i), ids.last(),
                                      QStringLiteral("Kept"), QUuid::createUuid(), QDateTime::currentDateTimeUtc())
                                .ok());
            }
            QFile index(snapshots.indexPath(ids.last()));
            indexBefore.append(index.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(index.readAll())
                                                               : std::nullopt);
        }
    }

    QByteArray after(int i) const { return QByteArray(before.at(i)).replace("red", "blue"); }

    ProjectReplace::Plan plan() const
    {
        ProjectReplace::Plan plan;
        plan.projectFolder = folder;
        plan.replacement = QStringLiteral("blue");
        plan.date = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < ids.size(); ++i) {
            const ProjectReplace::Source source{ids.at(i), QStringLiteral("D%1").arg(i), QString::fromUtf8(before.at(i))};
            plan.documents.append({ids.at(i), source.title, paths.at(i), std::nullopt,
                                   ProjectReplace::findMatches(QStringLiteral("red"), {source}, true, true), {}});
        }
        return plan;
    }
};

} // namespace

// A folder's documents go in as soon as they are staged and flushed, while
// the other folders are still being staged: the last folder's staging is
// held until a document of the first is in place.
TEST(ProjectReplaceStagingTest, AFolderGoesInWhileOthersAreStillBeingStaged)
{
    QTemporaryDir dir;
    const KilledReplaceProject project(dir.path());
    std::mutex mutex;
    std::condition_variable told;
    bool firstIn = false;
    std::optional<bool> firstInWhileStaging;
    const FileFaults::Scope disk([&](FileFaults::Step step, const QString &path) {
        std::unique_lock<std::mutex> lock(mutex);
        if (step == FileFaults::Step::rename && path.contains(QStringLiteral("/Draft/F0/"))) {
            firstIn = true;
            told.notify_all();
        }
        if (step == FileFaults::Step::open && path.contains(QStringLiteral("/Draft/F3/")) && !firstInWhileStaging) {
            told.wait_for(lock, std::chrono::seconds(20), [&firstIn] { return firstIn; });
            firstInWhileStaging = firstIn;
        }
        return 0;
    });
    const ProjectReplace::Outcome outcome = ProjectReplace::carryOut(project.plan());
    EXPECT_EQ(outcome.report.documentsChanged, 8);
    EXPECT_TRUE(outcome.report.failures.isEmpty()) << outcome.report.failures.join(u' ').toStdString();
    EXPECT_EQ(firstInWhileStaging, std::optional<bool>(true));
    for (int i = 0; i < 8; ++i) {
        QFile file(project.paths.at(i));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), project.after(i)) << i;
    }
}

// Every snapshot folder is made, and the store's folder flushed once with
// all their names, before any staged file is flushed or put in place: no
// document is replaced while its snapshot's folder could still be lost
// with a power cut.
TEST(ProjectReplaceStagingTest, EverySnapshotFolderIsOnTheDiskBeforeAnythingGoesIn)
{
    QTemporaryDir dir;
    const KilledReplaceProject project(dir.path());
    const SnapshotStore snapshots(project.folder);
    std::mutex mutex;
    QStringList steps;
    bool everyFolderThere = false;
    const FileFaults::Scope disk([&](FileFaults::Step step, const QString &path) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (step == FileFaults::Step::flush && path == snapshots.rootDirectory()) {
            everyFolderThere = std::all_of(project.ids.cbegin(), project.ids.cend(), [&](const QUuid &id) {
                return QFileInfo(snapshots.itemDirectory(id)).isDir();
            });
            steps.append(QStringLiteral("store flushed"));
        } else if (step == FileFaults::Step::flush || step == FileFaults::Step::rename) {
            steps.append(QStringLiteral("flushed or put in place"));
        }
        return 0;
    });
    EXPECT_EQ(ProjectReplace::carryOut(project.plan()).report.documentsChanged, 8);
    ASSERT_GT(steps.size(), 1);
    EXPECT_EQ(steps.first(), QStringLiteral("store flushed"));
    EXPECT_EQ(steps.count(QStringLiteral("store flushed")), 1);
    EXPECT_TRUE(everyFolderThere);
}

// Each document's snapshot and the index entry naming it are on the disk,
// in its snapshot folder's names, before the document itself goes in: a
// power cut never keeps a replaced document whose snapshot the index has
// lost.
TEST(ProjectReplaceStagingTest, EachSnapshotsNamesAreOnTheDiskBeforeItsDocumentGoesIn)
{
    QTemporaryDir dir;
    const KilledReplaceProject project(dir.path());
    const SnapshotStore snapshots(project.folder);
    std::mutex mutex;
    QStringList steps;
    const FileFaults::Scope disk([&](FileFaults::Step step, const QString &path) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (step == FileFaults::Step::flush || step == FileFaults::Step::rename)
            steps.append(QStringLiteral("%1 %2").arg(step == FileFaults::Step::flush ? "flush" : "rename", path));
        return 0;
    });
    EXPECT_EQ(ProjectReplace::carryOut(project.plan()).report.documentsChanged, 8);
    for (int i = 0; i < project.ids.size(); ++i) {
        SCOPED_TRACE(i);
        const QString folder = QDir(snapshots.itemDirectory(project.ids.at(i))).absolutePath();
        const qsizetype indexIn = steps.indexOf(QStringLiteral("rename %1").arg(snapshots.indexPath(project.ids.at(i))));
        const qsizetype namesOnDisk = steps.indexOf(QStringLiteral("flush %1").arg(folder));
        const qsizetype documentIn = steps.indexOf(QStringLiteral("rename %1").arg(project.paths.at(i)));
        ASSERT_GE(indexIn, 0);
        ASSERT_GE(documentIn, 0);
        EXPECT_GT(namesOnDisk, indexIn);
        EXPECT_LT(namesOnDisk, documentIn);
    }
}

// A folder made ahead for a document the replace then left as it was goes
// again; one that already held snapshots stays as it was.
TEST(ProjectReplaceStagingTest, AFolderMadeForADocumentLeftAsItWasGoesAgain)
{
    struct Case {
        const char *name;
        bool stopAfterFirst;   // Stop pressed once the first document is under way
        bool everyTextChanged; // every file edited since the search
    };
    for (const Case &c : {Case{"stopped", true, false}, Case{"changed since", false, true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const KilledReplaceProject project(dir.path());
        if (c.everyTextChanged) {
            for (const QString &path : project.paths)
                ASSERT_TRUE(AtomicFile::write(path, "Edited meanwhile.").ok());
        }
        std::atomic<int> asked{0};
        const ProjectReplace::Outcome outcome = ProjectReplace::carryOut(
            project.plan(), [&asked, &c] { return c.stopAfterFirst && ++asked > 1; });
        const qsizetype changed = outcome.changes.size();
        EXPECT_EQ(changed, c.stopAfterFirst ? 1 : 0);
        const SnapshotStore snapshots(project.folder);
        for (int i = 0; i < project.ids.size(); ++i) {
            const bool hadSnapshots = i % 2 == 0;
            const bool isChanged = std::any_of(outcome.changes.cbegin(), outcome.changes.cend(),
                                               [&](const ProjectReplace::Change &change) {
                                                   return change.id == project.ids.at(i);
                                               });
            EXPECT_EQ(QFileInfo(snapshots.itemDirectory(project.ids.at(i))).isDir(), hadSnapshots || isChanged) << i;
            EXPECT_EQ(snapshots.snapshots(project.ids.at(i)).size(), (hadSnapshots ? 1 : 0) + (isChanged ? 1 : 0))
                << i;
        }
    }
}

// A replace killed at any step of writing any file (staging a snapshot, its
// index or a document, flushing, putting one in place) leaves each
// document wholly old or wholly new, each snapshot index as it was or with
// the new snapshot whole beside the old ones, and no document new before
// its snapshot.
TEST(ProjectReplaceKilledTest, EveryDocumentAndSnapshotIsWhollyOldOrNew)
{
    // How many steps a whole replace takes. The files are staged from
    // several threads at once, so the count is atomic like the child's.
    int steps = 0;
    {
        QTemporaryDir dry;
        const KilledReplaceProject project(dry.path());
        std::atomic<int> counted{0};
        const FileFaults::Scope counting([&counted](FileFaults::Step, const QString &) {
            ++counted;
            return 0;
        });
        EXPECT_EQ(ProjectReplace::carryOut(project.plan()).report.documentsChanged, 8);
        steps = counted.load();
    }
    ASSERT_GT(steps, 8 * 3 * 4);
    for (int killAt = 1; killAt <= steps + 1; ++killAt) {
        QTemporaryDir dir;
        const KilledReplaceProject project(dir.path());
        const ProjectReplace::Plan plan = project.plan();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::atomic<int> taken{0};
            const FileFaults::Scope killing([&taken, killAt](FileFaults::Step, const QString &) {
                if (++taken == killAt)
                    ::raise(SIGKILL);
                return 0;
            });
            const ProjectReplace::Outcome outcome = ProjectReplace::carryOut(plan);
            ::_exit(outcome.report.documentsChanged == 8 ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(WIFSIGNALED(status), killAt <= steps) << killAt;
        ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << killAt;
        const SnapshotStore snapshots(project.folder);
        for (int i = 0; i < 8; ++i) {
            QFile file(project.paths.at(i));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const bool renewed = bytes == project.after(i);
            EXPECT_TRUE(renewed || bytes == project.before.at(i)) << "document " << i << " killed at " << killAt;
            QFile indexFile(snapshots.indexPath(project.ids.at(i)));
            const std::optional<QByteArray> index =
                indexFile.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(indexFile.readAll()) : std::nullopt;
            if (index == project.indexBefore.at(i)) {
                EXPECT_FALSE(renewed) << "document " << i << " is new before its snapshot, killed at " << killAt;
                continue;
            }
            ASSERT_TRUE(index) << i << " at " << killAt;
            const std::optional<QList<Snapshot>> kept = SnapshotStore::decodeIndex(*index);
            ASSERT_TRUE(kept) << "index " << i << " is cut short, killed at " << killAt;
            ASSERT_EQ(kept->size(), i % 2 == 0 ? 2 : 1) << i << " at " << killAt;
            for (const Snapshot &snapshot : *kept) {
                const bool made = snapshot.label == u"Before Replace in Project";
                EXPECT_EQ(snapshots.text(snapshot, project.ids.at(i)),
                          made ? QString::fromUtf8(project.before.at(i)) : QStringLiteral("An earlier state %1").arg(i))
                    << i << " at " << killAt;
            }
        }
    }
}
