// The review bar and the suggestions list on the offscreen platform, with a
// stand-in editor that carries out what they ask.
#include "ReviewViewsSupport.h"

#include "app/model/review/TrackedChangeReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/review/ReviewBar.h"
#include "app/review/SuggestionsSection.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace velto::testing {
namespace {

class ReviewBarTest : public ReviewViewsFixture {
protected:
    void SetUp() override
    {
        ReviewViewsFixture::SetUp();
        // The name is set before the bar is built. It is the one the review stamp carries once no
        // change is left.
        prefs.setString(QStringLiteral("collaboratorName"), QStringLiteral("Me"));
        // Three changes in order: an insertion by Ann, a deletion by Bo and a replacement by Ann.
        // The author stands in the comment mark right behind each change, so "Ann (2)" and "Bo
        // (1)" in the filter menu come from here.
        chapter = add(QStringLiteral("Chapter"),
                      QStringLiteral("{++one++}{>>@Ann<<} two {--three--}{>>@Bo<<} four {~~five~>six~~}{>>@Ann<<} end"));
        openItems();
        model->setEditorSelection({chapter.id});
        bar = std::make_unique<ReviewBar>(*model);
        bar->setDocument(chapter.id);
    }
    void TearDown() override
    {
        // The bar was built on the model, so it is destroyed before the base fixture is taken
        // down.
        bar.reset();
        ReviewViewsFixture::TearDown();
    }
    // The bar follows an edit once the window's edit tick comes.
    bool shows(const QString &expected)
    {
        return waitUntil([&] { return bar->status().text == expected; });
    }
    void choose(const QString &title, QToolButton *button)
    {
        QMenu *menu = button->menu();
        // The menu is not opened on screen, so its signal is sent by hand. The titles hold counts
        // that change as changes are resolved, and they are read after this signal. A title that
        // is not in the menu triggers nothing, and the test then fails at its next check.
        emit menu->aboutToShow();
        for (QAction *action : menu->actions())
            if (action->text() == title)
                action->trigger();
    }
    QStringList menuTitles(QToolButton *button)
    {
        emit button->menu()->aboutToShow();
        QStringList titles;
        for (QAction *action : button->menu()->actions())
            if (!action->isSeparator())
                titles.append(action->text());
        return titles;
    }

    BinderItem chapter;
    std::unique_ptr<ReviewBar> bar;
};

TEST_F(ReviewBarTest, NextStopsAtTheLastChangeAndPreviousWrapsToIt)
{
    // No change is current at first, so the status invites the reader to begin and the first click
    // goes to change 1, not 2.
    EXPECT_TRUE(shows(QStringLiteral("3 changes \u2014 press Alt+PgDown or Next to begin"))) << bar->status().text.toStdString();
    bar->nextButton()->click();
    EXPECT_TRUE(shows(QStringLiteral("Change 1 of 3"))) << bar->status().text.toStdString();
    EXPECT_EQ(bar->status().kindLabel, QStringLiteral("Insertion"));
    EXPECT_EQ(bar->status().author, std::optional<QString>(QStringLiteral("Ann")));
    // The editor is asked to show it.
    EXPECT_EQ(posted.last().name, NotificationBus::Name::RevealInEditor);
    EXPECT_EQ(posted.last().object.toMap().value(QStringLiteral("word")).toString(), QStringLiteral("one"));
    // From the first change, Previous wraps round to the third. Next on the third stays there, so
    // the two buttons do not mirror each other.
    bar->previousButton()->click();
    EXPECT_TRUE(shows(QStringLiteral("Change 3 of 3"))) << bar->status().text.toStdString();
    bar->nextButton()->click();
    EXPECT_TRUE(shows(QStringLiteral("Change 3 of 3"))) << bar->status().text.toStdString();
    // A current change named from elsewhere (the Review menu) shows too.
    review().changes().clearReviewCursor();
    // With the cursor cleared from outside the bar, the status goes back to the invitation it had
    // at the start.
    EXPECT_TRUE(waitUntil([&] { return bar->status().kind == ReviewWalkRules::Status::Kind::invitation; }));
}

TEST_F(ReviewBarTest, ResolvingTheLastChangeMovesToTheNewLastNeverBackToTheFirst)
{
    // With no current change, Previous starts from the end.
    bar->previousButton()->click(); // the last of three
    ASSERT_TRUE(shows(QStringLiteral("Change 3 of 3")));
    bar->rejectButton()->click();
    EXPECT_TRUE(shows(QStringLiteral("Change 2 of 2"))) << bar->status().text.toStdString();
    // Rejecting the replacement of "five" by "six" keeps "five", and its author mark goes as well.
    // Bo's deletion, the second change, is now the last and becomes the current one.
    EXPECT_TRUE(textOf(chapter).endsWith(QStringLiteral("four five end")));
    EXPECT_EQ(bar->status().kindLabel, QStringLiteral("Deletion"));
}

TEST_F(ReviewBarTest, AFilteredWalkAndTheStampOnceNothingIsLeft)
{
    // The authors come with the larger count first, below an entry for the whole document.
    EXPECT_EQ(menuTitles(bar->filterButton()),
              (QStringList{QStringLiteral("All authors (3)"), QStringLiteral("Ann (2)"), QStringLiteral("Bo (1)")}));
    bar->nextButton()->click();
    choose(QStringLiteral("Bo (1)"), bar->filterButton());
    // Choosing an author starts the walk again.
    EXPECT_TRUE(shows(QStringLiteral("1 change \u2014 press Alt+PgDown or Next to begin"))) << bar->status().text.toStdString();
    // The title of the filter has the bare name, without the count that the menu entry shows.
    EXPECT_EQ(bar->filterTitle(), QStringLiteral("Bo"));
    EXPECT_EQ(menuTitles(bar->allButton()), (QStringList{QStringLiteral("Accept All by Bo"), QStringLiteral("Reject All by Bo")}));
    // This settles Bo's deletion of "three" and leaves the two changes by Ann in the text.
    choose(QStringLiteral("Accept All by Bo"), bar->allButton());
    EXPECT_TRUE(shows(QStringLiteral("No changes by Bo"))) << bar->status().text.toStdString();
    for (QWidget *button : std::initializer_list<QWidget *>{bar->nextButton(), bar->previousButton(),
                                                             bar->acceptButton(), bar->rejectButton(), bar->allButton()})
        EXPECT_FALSE(button->isEnabled());
    // The filter must stay usable when it matches nothing, as it is the way back to the changes of
    // the other authors.
    EXPECT_TRUE(bar->filterButton()->isEnabled());
    // Another author's changes remain: no stamp yet.
    EXPECT_FALSE(model->itemWithID(chapter.id)->reviewedBy);

    // The entry is looked up by its title, and the count in it has gone from 3 to 2 with Bo's
    // change settled.
    choose(QStringLiteral("All authors (2)"), bar->filterButton());
    choose(QStringLiteral("Accept All"), bar->allButton());
    EXPECT_TRUE(shows(QStringLiteral("Reviewed \u00B7 Me"))) << bar->status().text.toStdString();
    // The stamp maps the reviewer's name, taken from the preferences, to the day of the review. It
    // appears only now that the document has no change left at all.
    EXPECT_EQ(model->itemWithID(chapter.id)->reviewedBy,
              (std::optional<QMap<QString, QString>>({{QStringLiteral("Me"), QStringLiteral("2024-05-06")}})));
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Marked as reviewed"));
    bar->closeButton()->click();
    // Closing is recorded in the state of the window, where the test reads it.
    EXPECT_FALSE(review().windowState().isReviewBarShown());
}

TEST_F(ReviewBarTest, TheBarIsDrawnInLightAndDark)
{
    bar->resize(900, 32);
    bar->nextButton()->click();
    ASSERT_TRUE(shows(QStringLiteral("Change 1 of 3")));
    for (const bool dark : {false, true}) {
        const QImage image = picture(*bar, QStringLiteral("review-bar"), dark);
        // A point close to the corner, away from the text and the buttons, gives the colour of the
        // bar's ground. Lightness runs from 0 to 255, so 128 parts a dark ground from a light one.
        const QColor ground = image.pixelColor(4, 4);
        EXPECT_EQ(ground.lightness() < 128, dark);
    }
}

// There is no setup of its own: each test adds its documents and then calls openItems().
class SuggestionsSectionTest : public ReviewViewsFixture {};

TEST_F(SuggestionsSectionTest, CardsFollowTheTextAndAskTheEditorToResolve)
{
    // An insertion by Ann, a deletion by Bo and a replacement without an author. The last one
    // counts as a change but belongs to neither name.
    const BinderItem chapter = add(QStringLiteral("Chapter"),
                                   QStringLiteral("A {++new++}{>>@Ann<<} line. {--Old--}{>>@Bo<<} words. {~~one two~>one three~~}."));
    // A highlight with a note is no suggestion, so this document gives an empty list.
    const BinderItem empty = add(QStringLiteral("Empty"), QStringLiteral("{==marked==}{>>a note<<} only"));
    openItems();
    SuggestionsSection none(*model, empty.id);
    EXPECT_TRUE(none.emptyText().startsWith(QStringLiteral("No suggestions yet.")));

    SuggestionsSection section(*model, chapter.id);
    QStringList asked;
    // Stands in for the question to the user. It notes the title, so that the wording can be
    // checked, and agrees at once.
    section.confirm = [&asked](const QString &title, bool) {
        asked.append(title);
        return true;
    };
    EXPECT_EQ(section.countText(), QStringLiteral("3 changes"));
    EXPECT_TRUE(section.showsAuthorMenu());
    ASSERT_EQ(section.cards().size(), 3);

    section.setAuthorFilter(QStringLiteral("Bo"));
    EXPECT_EQ(section.countText(), QStringLiteral("1 change"));
    // The steps go through every change, filtered or not, and stop at the end.
    section.step(true);
    section.step(true);
    section.step(true);
    section.step(true);
    EXPECT_EQ(section.currentLocation(), std::optional(ReviewChanges::of(textOf(chapter)).last().location));
    EXPECT_EQ(posted.last().object.toMap().value(QStringLiteral("word")).toString(), QStringLiteral("one three"));

    section.resolveAll(false);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Reject all changes by Bo?")});
    EXPECT_EQ(posted.last().info.value(QStringLiteral("author")).toString(), QStringLiteral("Bo"));
    ASSERT_TRUE(waitUntil([&] { return section.countText() == QStringLiteral("0 changes"); }));
    EXPECT_EQ(section.emptyText(), QStringLiteral("No suggestions by Bo."));

    section.setAuthorFilter(std::nullopt);
    // Without the filter, Ann's insertion and the replacement without an author remain, so card 0
    // is the insertion.
    ASSERT_EQ(section.cards().size(), 2);
    section.acceptButton(0)->click();
    EXPECT_EQ(posted.last().name, NotificationBus::Name::ResolveChange);
    ASSERT_TRUE(waitUntil([&] { return section.cards().size() == 1; }));
    // Accepting kept "new", and the earlier rejection of the deletion kept "Old". The marks of
    // both are gone.
    EXPECT_TRUE(textOf(chapter).startsWith(QStringLiteral("A new line. Old words.")));
    // One author left: no menu.
    EXPECT_FALSE(section.showsAuthorMenu());
    // With no filter set, the question speaks of the whole document and the request has no author
    // entry.
    section.resolveAll(true);
    EXPECT_EQ(asked.last(), QStringLiteral("Accept all changes in this document?"));
    EXPECT_FALSE(posted.last().info.contains(QStringLiteral("author")));
}

TEST_F(SuggestionsSectionTest, TheListIsDrawnInLightAndDark)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"),
                                   QStringLiteral("The {~~quick~>slow~~}{>>@Ann<<} fox {--jumps--}{>>@Bo<<} {++runs++}."));
    openItems();
    SuggestionsSection section(*model, chapter.id);
    section.resize(300, 360);
    // One step makes the first card the current one, so the picture includes that state too.
    section.step(true);
    for (const bool dark : {false, true}) {
        QWidget frame;
        frame.setAutoFillBackground(true);
        frame.resize(320, 380);
        // The section is placed in a frame of its own for each theme, with a margin around it.
        section.setParent(&frame);
        section.move(10, 10);
        picture(frame, QStringLiteral("suggestions-section"), dark);
        // A widget deletes its children when it is destroyed. The section is a local variable, so
        // it must leave the frame before the frame goes out of scope at the end of the pass.
        section.setParent(nullptr);
    }
    EXPECT_EQ(section.cards().size(), 3);
}

} // namespace
} // namespace velto::testing
