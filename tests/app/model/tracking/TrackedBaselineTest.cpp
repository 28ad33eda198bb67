/*
 * Checks how edits made while tracking is on become CriticMarkup marks signed with the
 * collaborator's name. Turning tracking on stores the text of the selected document as its
 * baseline. From then on hasEditsSinceSnapshot() compares the current text with that baseline, and
 * showMyEdits() rewrites the document through the sentence diff service. Text, baselines and
 * services all belong to the model that is passed in, so each test sets up the model first and
 * then calls the functions.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/tracking/TrackedBaselines.h"

using namespace velto;
using namespace velto::testing;

namespace {

class TrackedBaselineTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        doc = document(QStringLiteral("Doc"), QStringLiteral("doc.md"));
        open({doc});
        // The selection decides which document gets a baseline when tracking starts. Tests that
        // need a document without one clear it first.
        model->setEditorSelection({doc.id});
        model->services().collaboratorName = [] { return QStringLiteral("Ann"); };
        // Marks the whole old text as deleted and the whole new text as added, so expected results
        // can be written out by hand. The recorded flags show how often the diff ran and at which
        // level.
        model->services().sentenceDiff = [this](const QString &from, const QString &to, bool wordLevel) {
            diffs.append(wordLevel);
            return QStringLiteral("{--") + from + QStringLiteral("--}{++") + to + QStringLiteral("++}");
        };
    }
    // Keeps the file, the opened document and the text in the model the same. A second call in a
    // test plays the part of the user's edit.
    void setText(const QString &text)
    {
        writeFile(QStringLiteral("Draft/doc.md"), text.toUtf8());
        documents->openDocumentText(doc.id, projectFolder + QStringLiteral("/Draft/doc.md"));
        model->setDocumentText(text, doc.id);
    }
    BinderItem doc;
    QList<bool> diffs;
};

TEST_F(TrackedBaselineTest, InlineCommentsAndHighlightsAreRecognised)
{
    EXPECT_FALSE(TrackedBaselines::holdsInlineComments(QStringLiteral("plain {++add++}")));
    // A comment that begins with @ directly behind a mark names the author of that mark.
    // showMyEdits() writes these itself, so counting them as comments would keep it from running
    // twice on one document.
    EXPECT_FALSE(TrackedBaselines::holdsInlineComments(QStringLiteral("x{++add++}{>>@Ann<<}")));
    EXPECT_TRUE(TrackedBaselines::holdsInlineComments(QStringLiteral("a {>>note<<}")));
    EXPECT_TRUE(TrackedBaselines::holdsInlineComments(QStringLiteral("a {==marked==}")));
}

TEST_F(TrackedBaselineTest, BaselineFallsBackToTheNewestTrackingSnapshot)
{
    const QDateTime t0 = clock.now();
    // The title counts before the date: "Other" is the latest at 60 seconds but has the wrong
    // title. Of the two that match, the one at 30 seconds wins although it comes last in the list.
    QList<SnapshotInfo> snapshots = {{QUuid::createUuid(), t0, QStringLiteral("Track Changes started")},
                                     {QUuid::createUuid(), t0.addSecs(60), QStringLiteral("Other")},
                                     {QUuid::createUuid(), t0.addSecs(30), QStringLiteral("Track Changes started")}};
    model->services().snapshots = [&](const QUuid &) { return snapshots; };
    model->services().snapshotText = [&](const SnapshotInfo &s, const QUuid &) -> std::optional<QString> {
        return s.id == snapshots[2].id ? QStringLiteral("newest") : QStringLiteral("older");
    };
    // While tracking is off there is no baseline, even though matching snapshots exist.
    EXPECT_FALSE(TrackedBaselines::trackedBaseline(*model, doc.id));
    model->setEditorSelection({}); // so starting to track records no entry
    model->setTrackingChanges(true);
    EXPECT_EQ(TrackedBaselines::trackedBaseline(*model, doc.id), QStringLiteral("newest"));
    // A baseline held by the model goes before the stored snapshots.
    model->setTrackedSnapshot(doc.id, QStringLiteral("tracked"));
    EXPECT_EQ(TrackedBaselines::trackedBaseline(*model, doc.id), QStringLiteral("tracked"));
}

TEST_F(TrackedBaselineTest, EditsSinceTrackingStartedBecomeAttributedMarks)
{
    setText(QStringLiteral("Hello world."));
    model->setTrackingChanges(true);
    EXPECT_EQ(model->trackedSnapshots().value(doc.id), QStringLiteral("Hello world."));
    EXPECT_FALSE(TrackedBaselines::hasEditsSinceSnapshot(*model));

    setText(QStringLiteral("Hello brave world."));
    EXPECT_TRUE(TrackedBaselines::hasEditsSinceSnapshot(*model));
    TrackedBaselines::showMyEdits(*model);
    ASSERT_EQ(diffs, QList<bool>({true}));
    // The diff stub returns two unsigned marks; the author comment behind each of them is added by
    // showMyEdits().
    EXPECT_EQ(model->documentText(doc.id),
              QStringLiteral("{--Hello world.--}{>>@Ann<<}{++Hello brave world.++}{>>@Ann<<}"));

    // Sentence level when the default says so; the baseline stays.
    prefs.setBool(QStringLiteral("trackChangeWordLevel"), false);
    TrackedBaselines::showMyEdits(*model);
    EXPECT_EQ(diffs, QList<bool>({true, false}));
    EXPECT_EQ(model->trackedSnapshots().value(doc.id), QStringLiteral("Hello world."));
}

TEST_F(TrackedBaselineTest, ADocumentWithACommentIsNeverRewritten)
{
    setText(QStringLiteral("Text {>>note<<} here"));
    model->setTrackingChanges(true);
    model->setTrackedSnapshot(doc.id, QStringLiteral("Old text"));
    // The text does differ from the baseline. The comment alone makes the answer false, and
    // showMyEdits() goes by the same rule.
    EXPECT_FALSE(TrackedBaselines::hasEditsSinceSnapshot(*model));
    TrackedBaselines::showMyEdits(*model);
    EXPECT_EQ(model->documentText(doc.id), QStringLiteral("Text {>>note<<} here"));
    EXPECT_TRUE(diffs.isEmpty());
}

TEST_F(TrackedBaselineTest, AnUndoneEditLeavesNoMark)
{
    setText(QStringLiteral("Same text."));
    model->setTrackingChanges(true);
    model->setTrackedSnapshot(doc.id, QStringLiteral("Same text."));
    // The mark is added and then taken out again, so the text ends equal to the baseline and the
    // diff must not be called at all.
    setText(QStringLiteral("Same {++more ++}text."));
    setText(QStringLiteral("Same text."));
    EXPECT_FALSE(TrackedBaselines::hasEditsSinceSnapshot(*model));
    TrackedBaselines::showMyEdits(*model);
    EXPECT_TRUE(diffs.isEmpty());
    EXPECT_EQ(model->documentText(doc.id), QStringLiteral("Same text."));
}

TEST_F(TrackedBaselineTest, AFirstRunWithoutAnyBaselineTakesTheAcceptedText)
{
    setText(QStringLiteral("Plain {++x++}."));
    model->services().snapshots = [](const QUuid &) { return QList<SnapshotInfo>(); };
    model->setEditorSelection({});
    model->setTrackingChanges(true);
    model->setEditorSelection({doc.id});
    // With neither a stored baseline nor a snapshot there is nothing to compare with, so no edits
    // are reported. The call below then accepts the marks, "Plain {++x++}." becoming "Plain x.",
    // and keeps that text as the baseline.
    EXPECT_FALSE(TrackedBaselines::hasEditsSinceSnapshot(*model));
    TrackedBaselines::showMyEdits(*model);
    EXPECT_EQ(model->trackedSnapshots().value(doc.id), QStringLiteral("Plain x."));
    EXPECT_EQ(model->documentText(doc.id), QStringLiteral("Plain x."));
    EXPECT_TRUE(diffs.isEmpty());
}

TEST_F(TrackedBaselineTest, WithoutTheDiffServiceTheTextStaysAsItIs)
{
    setText(QStringLiteral("Old."));
    model->setTrackingChanges(true);
    setText(QStringLiteral("Old {++and new++}."));
    // The text differs from the baseline here, so only the absent service stops the rewrite. The
    // existing mark must stay a mark and not be accepted along the way.
    model->services().sentenceDiff = nullptr;
    TrackedBaselines::showMyEdits(*model);
    EXPECT_EQ(model->documentText(doc.id), QStringLiteral("Old {++and new++}."));
}

TEST_F(TrackedBaselineTest, TextBindingOfAGoneModel)
{
    setText(QStringLiteral("Bound"));
    const TrackedBaselines::TextBinding binding = TrackedBaselines::textBinding(*model, doc.id);
    EXPECT_EQ(binding.get(), QStringLiteral("Bound"));
    // The binding may outlive the model. Reading then gives an empty string, and writing has to
    // return without reaching for the model.
    model.reset();
    EXPECT_EQ(binding.get(), QString());
    binding.set(QStringLiteral("ignored"));
}

} // namespace
