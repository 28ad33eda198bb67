// The inspector panels on the offscreen platform: the review panel follows
// the selection and shows the document's comments, the inspector stores
// synopsis and notes once typing pauses, the multi-selection pickers write
// every item and follow the binder, and the column offers the inspector.

#include "tests/app/support/DarkPalette.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/bars/ZoomControl.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/panels/pin/WindowPin.h"
#include "app/window/content/RightPanelColumn.h"
#include "app/window/content/SecondaryEditorPane.h"
#include "app/window/content/WindowToolbar.h"
#include "app/window/inspectors/CommentsSection.h"
#include "app/window/inspectors/InspectorNotesPage.h"
#include "app/window/inspectors/MarkdownNotesEditor.h"
#include "app/window/inspectors/InspectorPanels.h"
#include "app/window/inspectors/InspectorTitleField.h"
#include "app/window/inspectors/InspectorView.h"
#include "app/window/inspectors/MultiSelectionRules.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace velto::testing {
namespace {

// Builds the inspector widgets over a small project of two documents and a folder, then checks
// what they show and what they write back. A test changes the model's editor or group selection,
// the widget under test picks its content, and the test reads it through shown() or inspector().
// Edits travel the other way, from simulated clicks and key presses into the model's items. Two
// counters take the place of the model's manifest services, so an immediate manifest write can be
// told from a scheduled save. SetUp() opens the project before a test builds its widgets, as they
// take the model in their constructors.
class InspectorPanelsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // One open comment tied to a highlighted passage, one resolved comment and one added
        // passage. The titles "Comments (1)" and "Suggestions (1)" checked below are counted from
        // this text, so a change here changes them.
        writeFile(QStringLiteral("Draft/one.md"),
                  "Intro {==this part==}{>>Alice (2024-05-01 10:00): tighten<<} and "
                  "{>>Bob (2024-05-01 11:00) [resolved]: cite<<} more {++added++}.\n");
        writeFile(QStringLiteral("Draft/two.md"), "Plain text.\n");
        // The tests use these members for their ids; current values are read back through
        // model->itemWithID().
        one = document(QStringLiteral("One"), QStringLiteral("one.md"));
        two = document(QStringLiteral("Two"), QStringLiteral("two.md"));
        part = folder(QStringLiteral("Part"));
        open({one, two, part});
        // Replaced after open(), so the counters start at zero whatever opening the project did.
        model->services().writeManifest = [this] { ++manifestWrites; };
        model->services().scheduleManifestSave = [this] { ++scheduledSaves; };
    }

    // The static_cast is unchecked: the panel passed in must derive from InspectorPanelBase. The
    // qobject_cast then gives null when the content is of another class, which is how the tests
    // ask what kind of view is on display.
    template <class View> View *shown(QWidget &panel) { return qobject_cast<View *>(static_cast<InspectorPanelBase &>(panel).content()); }

    BinderItem one, two, part;
    int manifestWrites = 0;
    int scheduledSaves = 0;
};

TEST_F(InspectorPanelsTest, TheReviewPanelFollowsTheSelectionAndListsOpenComments)
{
    ReviewPanel panel(*model);
    ASSERT_NE(shown<InspectorPlaceholder>(panel), nullptr);
    EXPECT_EQ(shown<InspectorPlaceholder>(panel)->text(),
              QStringLiteral("Select a document to see its comments and suggested changes."));

    // The selection changes after the panel was built, so this tests its reaction to the change
    // and not just its first reading of the model.
    model->setEditorSelection({one.id});
    InspectorView *view = panel.inspector();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->fixedPane(), InspectorTab::review);
    EXPECT_EQ(view->commentsTitle(), QStringLiteral("Comments (1)")); // the resolved one is not counted
    // ASSERT rather than EXPECT, because first() on the next line needs a list that is not empty.
    ASSERT_EQ(view->commentsSection()->openComments().size(), 1);
    EXPECT_EQ(view->commentsSection()->openComments().first().body, QStringLiteral("tighten"));
    EXPECT_EQ(view->suggestionsTitle(), QStringLiteral("Suggestions (1)"));

    // An edit of the binder keeps the same view; another item makes a new one.
    model->mutateItem(one.id, [](BinderItem &item) { item.title = QStringLiteral("One, renamed"); });
    EXPECT_EQ(panel.inspector(), view);
    EXPECT_EQ(view->titleText(), QStringLiteral("One, renamed"));

    // A folder has no comments of its own, so the review panel goes back to its placeholder
    // instead of keeping the last document.
    model->setEditorSelection({part.id});
    EXPECT_NE(shown<InspectorPlaceholder>(panel), nullptr);
    // A single card whose item is gone: the placeholder, not the editor's document.
    model->setEditorSelection({two.id});
    model->groupSelection().setIds({QUuid::createUuid()});
    EXPECT_NE(shown<InspectorPlaceholder>(panel), nullptr);
}

// Two sources compete for the inspector: the editor selection and the document of the split pane.
// The test moves the focus and the selection in turn and checks which of them wins after each
// step.
TEST_F(InspectorPanelsTest, TheInspectorShowsTheDocumentOfTheSplitPaneTheWriterWorksIn)
{
    model->setEditorSelection({one.id});
    // The window is on the stack and owns every widget created below, so the plain new calls need
    // no delete.
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *binder = new QLineEdit(&window); // stands in for the binder
    auto *split = new SecondaryEditorPane(*model, prefs, clock, FormatBarPlacement::none, QStringLiteral("Close"), &window);
    auto *panel = new DocumentInspectorPanel(*model, &window);
    row->addWidget(binder);
    row->addWidget(split);
    row->addWidget(panel);
    // The pane holds two while the editor selection is one, so shownID() can tell which source the
    // inspector follows.
    split->showDocument(two.id);
    window.resize(1200, 700);
    window.show();
    window.activateWindow();
    // Keyboard focus reaches a widget only in an active window; without this wait the focus steps
    // below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Events are processed after the move, so that work queued by the focus change has run before
    // the next check.
    const auto focus = [](QWidget *widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    };
    // Gives a null id when the panel has no inspector, so a wrong state fails the comparison
    // instead of dereferencing null.
    const auto shownID = [panel] { return panel->inspector() ? panel->inspector()->itemID() : QUuid(); };
    EXPECT_EQ(shownID(), one.id);

    // Working in the split pane shows its document; a move into the
    // inspector itself or the binder keeps it.
    focus(split->editor()->textView());
    EXPECT_EQ(shownID(), two.id);
    focus(panel->inspector()->titleField());
    // The field is fetched again on purpose: had taking the focus made the panel rebuild its view,
    // the new field would not have it.
    EXPECT_TRUE(panel->inspector()->titleField()->hasFocus());
    EXPECT_EQ(shownID(), two.id);
    focus(binder);
    EXPECT_EQ(shownID(), two.id);
    // The binder choosing another item wins, until the writer is back in the pane.
    model->setEditorSelection({part.id});
    EXPECT_EQ(shownID(), part.id);
    focus(split->editor()->textView());
    EXPECT_EQ(shownID(), two.id);
    // The pane's document gone to another: the inspector follows it.
    split->showDocument(one.id);
    // The editor selection is still the folder here, so an answer of one.id can only come from the
    // split pane.
    model->setSplitDocID(one.id);
    EXPECT_EQ(shownID(), one.id);
    // The comments pane, opened while the writer is in the pane, starts on it.
    auto *comments = new ReviewPanel(*model, &window);
    row->addWidget(comments);
    comments->show();
    QCoreApplication::processEvents();
    ASSERT_NE(comments->inspector(), nullptr);
    EXPECT_EQ(comments->inspector()->itemID(), one.id);
}

TEST_F(InspectorPanelsTest, TheSuggestingSwitchIsTheProjectsTrackingFlag)
{
    model->setEditorSelection({one.id});
    ReviewPanel panel(*model);
    CompactSwitch *toggle = panel.inspector()->suggestingSwitch();
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(model->isTrackingChanges());
    model->setEditorSelection({two.id});
    // The switch is fetched anew because selecting another item replaces the view, and toggle
    // belonged to the old one. Being on for two as well shows that the state is kept per project,
    // not per document.
    EXPECT_TRUE(panel.inspector()->suggestingSwitch()->isOn());
}

// Typed text reaches the model in three ways here: after a pause, when the selection leaves the
// item, and when the panel is destroyed.
TEST_F(InspectorPanelsTest, NotesAreStoredWhenTypingPausesOrFocusLeaves)
{
    model->setEditorSelection({one.id});
    DocumentInspectorPanel panel(*model);
    panel.resize(320, 700);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    InspectorView *view = panel.inspector();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->activeTab(), InspectorTab::notes);
    // Only the ending is compared, so the exact word count of the sample text does not matter. A
    // text this short still reads as one minute.
    EXPECT_TRUE(view->summaryText().endsWith(QStringLiteral(" words · 1 min read"))) << view->summaryText().toStdString();

    // These take the inspector as an argument because the panel changes its view during the test;
    // a stored editor pointer would go stale.
    const auto notesOf = [](InspectorView *inspector) { return inspector->notesPage()->notesEditor(); };
    const auto synopsisOf = [](InspectorView *inspector) { return inspector->notesPage()->synopsisEditor(); };
    notesOf(view)->setFocus();
    QTest::keyClicks(notesOf(view), QStringLiteral("Check dates"));
    EXPECT_EQ(scheduledSaves, 0); // not per keystroke
    // Polls until the pause has passed. Eleven key presses then amount to one scheduled save.
    ASSERT_TRUE(waitUntil([&] { return model->itemWithID(one.id)->notes == QLatin1String("Check dates"); }));
    EXPECT_EQ(scheduledSaves, 1);

    // This text is still waiting for its pause when the selection changes, so it has to be stored
    // for one and not for the item selected next.
    synopsisOf(view)->setFocus();
    QTest::keyClicks(synopsisOf(view), QStringLiteral("Opening"));
    const QPointer<InspectorView> first(view);
    model->setEditorSelection({two.id}); // leaving the item stores what was typed
    EXPECT_EQ(model->itemWithID(one.id)->synopsis, QStringLiteral("Opening"));
    // Another item gets a view of its own: the first one is gone (its
    // address may well be reused by the next, so only the guard can tell).
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(panel.inspector(), nullptr);
    EXPECT_EQ(panel.inspector()->titleText(), QStringLiteral("Two"));
    // Empty, since the notes typed for one must not show up in the view of two.
    EXPECT_EQ(notesOf(panel.inspector())->toPlainText(), QString());

    // Closing the panel stores what was typed last.
    {
        // The pointer's scope fixes the moment of destruction. This panel is never shown;
        // keyClicks() sends the keys straight to the editor it is given.
        auto closing = std::make_unique<DocumentInspectorPanel>(*model);
        QTest::keyClicks(notesOf(closing->inspector()), QStringLiteral("Last words"));
    }
    EXPECT_EQ(model->itemWithID(two.id)->notes, QStringLiteral("Last words"));
    // The first panel is still open on the same item, so it has to pick up text that another panel
    // stored.
    EXPECT_EQ(notesOf(panel.inspector())->toPlainText(), QStringLiteral("Last words"));
}

// A folder does not offer the stored history tab, so the panel falls back to notes for display
// only. The last check makes sure the fallback does not overwrite the stored choice.
TEST_F(InspectorPanelsTest, AStoredTabAndNoSelection)
{
    prefs.setString(QStringLiteral("inspectorPane"), QStringLiteral("history"));
    DocumentInspectorPanel panel(*model);
    EXPECT_NE(shown<InspectorPlaceholder>(panel), nullptr);
    model->setEditorSelection({part.id});
    ASSERT_NE(panel.inspector(), nullptr);
    EXPECT_EQ(panel.inspector()->activeTab(), InspectorTab::notes);
    EXPECT_EQ(panel.inspector()->summaryText(), QStringLiteral("0 words in this folder"));
    EXPECT_EQ(prefs.stringValue(QStringLiteral("inspectorPane")), QStringLiteral("history"));
}

TEST_F(InspectorPanelsTest, TheMultiSelectionPickersWriteEveryItemAndFollowTheBinder)
{
    model->mutateItem(one.id, [](BinderItem &item) { item.label = QStringLiteral("Red"); });
    model->mutateItem(two.id, [](BinderItem &item) { item.label = QStringLiteral("Blue"); });
    const QUuid gone = QUuid::createUuid();
    // The id without an item counts in the header, hence 3, but has no influence on the common
    // values and gets no write.
    MultiSelectionInspector inspector(*model, {one.id, two.id, gone});
    EXPECT_EQ(inspector.headerText(), QStringLiteral("3 ITEMS SELECTED"));
    QComboBox *label = inspector.labelPicker();
    EXPECT_EQ(label->currentText(), QStringLiteral("Mixed"));
    // Mixed, None and seven colours.
    EXPECT_EQ(label->count(), 9);
    EXPECT_EQ(inspector.statusPicker()->currentText(), QStringLiteral("None"));
    EXPECT_TRUE(inspector.showsSectionType());

    // Searched by stored value and not by title; -1 would mean that the colour is missing.
    const int green = label->findData(QStringLiteral("Green"));
    ASSERT_GE(green, 0);
    label->setCurrentIndex(green);
    // Qt emits activated() only for a choice made by the user, so setCurrentIndex() alone would
    // not set off the write.
    emit label->activated(green);
    // One write for each item found; neither the mutateItem() calls above nor the missing id adds
    // to the count.
    EXPECT_EQ(manifestWrites, 2);
    EXPECT_EQ(model->itemWithID(one.id)->label, QStringLiteral("Green"));
    EXPECT_EQ(model->itemWithID(two.id)->label, QStringLiteral("Green"));
    EXPECT_EQ(label->currentText(), QStringLiteral("Green"));
    // With a common label there is nothing mixed left to show, so that entry has gone from the
    // picker.
    EXPECT_EQ(label->findData(MultiSelectionRules::mixedTag()), -1);

    // A change made elsewhere shows at once.
    model->mutateItem(two.id, [](BinderItem &item) { item.status = QStringLiteral("Final"); });
    // One item has no status and the other has Final; an empty value against a set one counts as a
    // difference.
    EXPECT_EQ(inspector.statusPicker()->currentText(), QStringLiteral("Mixed"));
}

// Covers no cards, several cards and a single card whose item is gone. In the last case this panel
// falls back to the editor's document, where the review panel shows its placeholder.
TEST_F(InspectorPanelsTest, TheGroupInspectorChoosesItsView)
{
    GroupInspector inspector(*model);
    EXPECT_NE(shown<InspectorPlaceholder>(inspector), nullptr);
    model->groupSelection().setIds({one.id, two.id});
    ASSERT_NE(shown<MultiSelectionInspector>(inspector), nullptr);
    EXPECT_EQ(shown<MultiSelectionInspector>(inspector)->ids().size(), 2);
    model->groupSelection().setIds({QUuid::createUuid()});
    model->setEditorSelection({two.id});
    ASSERT_NE(inspector.inspector(), nullptr);
    EXPECT_EQ(inspector.inspector()->itemID(), two.id);
}

// The review panel is not switched off at any point, so the change comes from the inspector being
// turned on and taking precedence.
TEST_F(InspectorPanelsTest, TheColumnShowsTheInspectorBeforeTheReviewPanel)
{
    model->setEditorSelection({one.id});
    model->setShowReview(true);
    RightPanelColumn column(*model, builtRightPanelFactory(), builtRightPanels());
    EXPECT_EQ(column.shownPanel(), RightPanel::review);
    model->setShowInspector(true);
    column.update();
    EXPECT_EQ(column.shownPanel(), RightPanel::inspector);
}

TEST_F(InspectorPanelsTest, TheToolbarTogglesTheInspectorAndCarriesThePin)
{
    WindowToolbar toolbar(*model, {GroupViewMode::editor}, builtRightPanels());
    QAction *inspector = toolbar.panelAction(RightPanel::inspector);
    ASSERT_NE(inspector, nullptr);
    ASSERT_NE(toolbar.panelAction(RightPanel::review), nullptr);
    inspector->trigger();
    EXPECT_TRUE(model->showInspector());
    ASSERT_NE(toolbar.pin(), nullptr);
    EXPECT_TRUE(toolbar.actions().contains(toolbar.pin()->action()));
    // The action is part of the toolbar in any case and only its visibility depends on the
    // platform, so the expected value is asked for and not fixed.
    EXPECT_EQ(toolbar.pin()->action()->isVisible(), WindowPin::platformCanPin(QGuiApplication::platformName()));
}

// The three panels side by side, drawn light and dark. With
// VELTO_PANEL_SCREENSHOTS naming a folder, the pictures are kept there.
TEST_F(InspectorPanelsTest, LightAndDark)
{
    model->setEditorSelection({one.id});
    model->mutateItem(one.id, [](BinderItem &item) {
        item.synopsis = QStringLiteral("The opening scene.");
        item.label = QStringLiteral("Red");
    });
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    auto *inspector = new DocumentInspectorPanel(*model, &row);
    auto *review = new ReviewPanel(*model, &row);
    auto *multi = new MultiSelectionInspector(*model, {one.id, two.id}, &row);
    // The casts give the list a single element type, which the three different panel classes would
    // not have by themselves.
    for (QWidget *panel : {static_cast<QWidget *>(inspector), static_cast<QWidget *>(review), static_cast<QWidget *>(multi)}) {
        panel->setFixedWidth(300);
        layout->addWidget(panel);
    }
    row.resize(940, 640);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    const QString folder = qEnvironmentVariable("VELTO_PANEL_SCREENSHOTS");
    const auto keep = [&](const QString &name) {
        // Lets pending layout and palette changes reach the widgets before the picture is taken.
        QCoreApplication::processEvents();
        const QImage image = row.grab().toImage();
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            image.save(QDir(folder).filePath(name));
        }
        return image;
    };
    const QImage light = keep(QStringLiteral("inspectors-light.png"));
    QApplication::setPalette(darkPalette());
    const QImage dark = keep(QStringLiteral("inspectors-dark.png"));
    // The palette belongs to the whole application, so it is put back before the checks. The order
    // matters for the light comparison too: a default QPalette takes its colours from the
    // application's palette of that moment.
    QApplication::setPalette(QPalette());
    // Each panel fills its own background with the window colour.
    const QPoint corner = inspector->inspector()->mapTo(&row, QPoint(2, 2));
    EXPECT_EQ(dark.pixelColor(corner), darkPalette().color(QPalette::Window));
    EXPECT_EQ(light.pixelColor(corner), QPalette().color(QPalette::Window));
}

} // namespace
} // namespace velto::testing
