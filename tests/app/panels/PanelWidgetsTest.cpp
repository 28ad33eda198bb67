// The smaller panels on the offscreen platform: notices, the sync bar, the
// pin, the strips, the details form and the resizable layouts.
#include "PanelWidgetFixture.h"

#include "app/model/locks/EditingLocks.h"
#include "app/model/sync/SyncStatusStore.h"
#include "app/panels/details/DocumentDetailsPopover.h"
#include "app/panels/pin/WindowPin.h"
#include "app/panels/split/ResizablePanel.h"
#include "app/panels/split/ResizableSplitView.h"
#include "app/panels/strips/NoticeStrips.h"
#include "app/panels/sync/SyncStatusBar.h"
#include "app/panels/toast/TransientNoticeView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velto;
using namespace velto::testing;

namespace {

// Drives single widgets on the offscreen platform and checks what they show, report and write
// back. A test builds its widget over the fixture's model or a small store of its own, shows it
// with showAt(), then changes the state behind it or acts on it as a user would, and reads
// visibility, texts and geometry. drag() supplies the pointer gestures for the split view and the
// panel edge. Layout and some updates arrive through the event loop, so events are processed
// before such results are read.
class PanelWidgetsTest : public PanelWidgetFixture {};

// Drags from a widget's centre by `dx` pixels.
// Drags from a widget's centre by `dx` pixels. The widget may move under
// the pointer; the pointer's screen positions are what count.
void drag(QWidget *widget, int dx)
{
    const QPoint start = widget->rect().center();
    // Taken once, before the first event: a handle that follows the drag would otherwise shift its
    // own starting point.
    const QPoint globalStart = widget->mapToGlobal(start);
    const auto send = [widget](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // The local position is worked out anew for each event from where the widget is now, while
        // the global one stays on the planned path.
        QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, globalStart, Qt::LeftButton, Qt::LeftButton);
    // Four moves let a test tell a report per move from one per drag. Whole-number division rounds
    // towards zero, so 150 gives 37, 75, 112 and 150; the last step always lands on the full
    // distance. Moves carry no button of their own, only the one held down.
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, globalStart + QPoint(dx * step / 4, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, globalStart + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
    // Lets the layout settle, so that callers can read the new widths at once.
    QApplication::processEvents();
}

} // namespace

TEST_F(PanelWidgetsTest, NoticeCapsuleLetsClicksThroughAndIsReplacedAtOnce)
{
    QWidget window;
    auto *button = new QPushButton(u"Beneath"_qs, &window);
    button->setGeometry(0, 0, 400, 80);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // Created after the button, so it is stacked above it; otherwise the click test below would
    // prove nothing.
    auto *notices = new TransientNoticeView(&window);
    notices->bind(*model);
    showAt(window, 400, 300);
    EXPECT_FALSE(notices->isVisible()); // nothing to show: nothing drawn

    model->showNotice(u"Saved"_qs, u"checkmark"_qs);
    EXPECT_TRUE(notices->isVisible());
    EXPECT_EQ(notices->geometry(), window.rect());
    // The next notice has the same text and symbol, so only the id can tell the two apart.
    const QUuid first = notices->notice()->id;
    notices->finishAnimationsForTesting();
    EXPECT_DOUBLE_EQ(notices->progress(), 1.0);
    const QRect capsule = notices->capsuleRect();
    EXPECT_EQ(capsule.top(), TransientNoticeView::topMargin);
    // The middle of a window 400 wide, with one pixel allowed for rounding.
    EXPECT_NEAR(capsule.center().x(), 200, 1);

    // A click on the capsule reaches the button beneath.
    QTest::mouseClick(window.childAt(capsule.center()), Qt::LeftButton);
    // childAt() passes over widgets that are transparent for the mouse, so the click goes to the
    // button only if the notice view is one of them.
    EXPECT_EQ(clicks, 1);

    model->showNotice(u"Saved"_qs, u"checkmark"_qs);
    EXPECT_NE(notices->notice()->id, first);
    EXPECT_LT(notices->progress(), 1.0); // the new one comes in
    // Nothing here dismisses the notice: the model has to drop it by itself within the time limit.
    EXPECT_TRUE(waitUntil([&] { return !model->transientNotice().has_value(); }, 5000));
    // The view stays visible while it fades out, so the fade is finished before the check.
    notices->finishAnimationsForTesting();
    EXPECT_FALSE(notices->isVisible());
}

// A notice of a sentence or two wraps inside a narrow window: it is read to
// its end, never cut short.
TEST_F(PanelWidgetsTest, ALongNoticeWrapsInsideANarrowWindow)
{
    QWidget window;
    auto *notices = new TransientNoticeView(&window);
    notices->bind(*model);
    showAt(window, 400, 300);
    model->showNotice(u"Saved"_qs, u"checkmark"_qs);
    // Serves as a yardstick, which keeps the test independent of the font in use.
    const int oneLine = notices->capsuleRect().height();
    model->showNotice(u"“Arrival” was shortened by another program. Your longer text is kept in .velto-conflicts/"
                      "Arrival-2a3b (conflict 2026-12-19 173204 95a9c8).md: Project ▸ File History ▸ Recover Synced "
                      "Edits… brings it back."_qs,
                      u"exclamationmark.triangle"_qs);
    const QRect capsule = notices->capsuleRect();
    // Both capsules have the same padding, so more than twice the height means at least three
    // lines of text.
    EXPECT_GT(capsule.height(), 2 * oneLine);
    EXPECT_GE(capsule.left(), 0);
    EXPECT_LE(capsule.right(), window.width());
}

TEST_F(PanelWidgetsTest, SyncBarShowsThePhaseAndSyncsOnAClickAnywhere)
{
    SyncStatusStore status;
    SyncStatusBar bar(status);
    int syncs = 0;
    QObject::connect(&bar, &SyncStatusBar::clicked, [&] { ++syncs; });
    showAt(bar, 300, SyncStatusBar::barHeight);
    EXPECT_EQ(bar.height(), 24);
    EXPECT_EQ(bar.presentation().label, u"Saved"_qs) << "nothing syncs a project not shared";
    // The phase is left as it was: being connected is enough to turn the label from Saved to
    // Synced.
    ServerSyncActivity shared;
    shared.connected = true;
    status.setActivity(shared);
    EXPECT_EQ(bar.presentation().label, u"Synced"_qs);

    status.setPhase(SyncPhase::syncing());
    EXPECT_TRUE(bar.isPulsing());
    EXPECT_EQ(bar.toolTip(), u"Edits save automatically and sync to your other devices — click to sync now"_qs);
    status.setPhase(SyncPhase::synced(QDateTime::currentDateTime()));
    EXPECT_FALSE(bar.isPulsing());
    // Only the beginning is compared, as the rest depends on the time.
    EXPECT_TRUE(bar.toolTip().startsWith(u"Last synced "_qs));

    // The empty space right of the label counts.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(290, 12));
    EXPECT_EQ(syncs, 1);
}

TEST_F(PanelWidgetsTest, PinTogglesTheWindowsStayOnTopFlag)
{
    QWidget window;
    // The window must be shown first, since windowHandle() is null until a native window exists.
    showAt(window, 200, 100);
    WindowPin pin(&window);
    EXPECT_EQ(pin.action()->toolTip(), u"Keep this window on top (pin) — works under X11 only"_qs);
    pin.action()->trigger();
    EXPECT_TRUE(WindowPin::isPinned(&window));
    // Checks the native window as well as the widget, as the window system acts on the former.
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing a widget's window flags hides it in Qt, so the pin has to show the window again.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(pin.action()->toolTip(), u"Stop keeping this window on top — works under X11 only"_qs);
    EXPECT_EQ(pin.action()->text(), u"Unpin window"_qs);
    pin.action()->trigger();
    EXPECT_FALSE(WindowPin::isPinned(&window));
    EXPECT_EQ(pin.action()->toolTip(), u"Keep this window on top (pin) — works under X11 only"_qs);

    // Put on top by other code: a new pin starts unpinned-looking, and its
    // first click unpins.
    pin.action()->trigger();
    WindowPin second(&window);
    EXPECT_EQ(second.action()->text(), u"Pin window on top"_qs);
    // The action's text still offers to pin, but the click goes by the window's actual flag and so
    // clears it.
    second.action()->trigger();
    EXPECT_FALSE(WindowPin::isPinned(&window));

    // The platform name is passed in, so both answers can be checked without running on either
    // platform.
    EXPECT_FALSE(WindowPin::platformCanPin(u"wayland-egl"_qs));
    EXPECT_TRUE(WindowPin::platformCanPin(u"xcb"_qs));
}

TEST_F(PanelWidgetsTest, StripsShowOnlyWhatThereIsToSay)
{
    BinderItem meta = fileDocument(u"Metadata"_qs, u"Draft/metadata.yaml"_qs, "title: Fine\n");
    open({folder(u"Draft"_qs, {meta})});
    QWidget host;
    auto *column = new QVBoxLayout(&host);
    auto *strip = new MetadataNoticeStrip(*model, meta.id, &host);
    column->addWidget(strip);
    showAt(host, 400, 200);
    EXPECT_FALSE(strip->isVisible());

    model->setDocumentText(u"title: \"unclosed\nauthor: [a, b\n"_qs, meta.id);
    // Stands for the signal that text was edited; the strip is looked at only after it.
    model->editTicker().bump();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(strip->isExpanded());
    strip->setExpanded(true);
    // A new problem while it shows keeps it open.
    model->setDocumentText(u"title: \"unclosed\nauthor: [a, b\ndate: {\n"_qs, meta.id);
    model->editTicker().bump();
    EXPECT_TRUE(strip->isExpanded());
    model->setDocumentText(u"title: Fine\n"_qs, meta.id);
    model->editTicker().bump();
    EXPECT_FALSE(strip->isVisible());

    // No project folder is set and nothing is loaded, so there is no other writer to report.
    EditingLocks locks(EditingLocks::Hooks{[] { return u"Me"_qs; }, [] { return u"desk"_qs; }, {}}, clock);
    auto *lockStrip = new LockNoticeStrip(locks, *model, meta.id, &host);
    column->addWidget(lockStrip);
    QApplication::processEvents();
    EXPECT_FALSE(lockStrip->isVisible());
}

TEST_F(PanelWidgetsTest, DetailsFormWritesEveryChangeIntoTheBinder)
{
    BinderItem doc = fileDocument(u"Scene"_qs, u"Draft/scene.md"_qs, "Text.\n");
    BinderItem part = folder(u"Part"_qs, {doc});
    BinderItem bib = fileDocument(u"Refs"_qs, u"Bibliography/refs.bib"_qs, "");
    BinderItem templateDoc = fileDocument(u"Letter"_qs, u"Templates/letter.md"_qs, "");
    BinderItem templateFolder = folder(u"Forms"_qs);
    open({folder(u"Draft"_qs, {part}), folder(u"Bibliography"_qs, {bib}),
          folder(u"Templates"_qs, {templateDoc, templateFolder})});
    // The blanks around the name test trimming: the picker shows Revise, while the value stored
    // for the row stays Blue.
    model->setLabelNames({{u"Blue"_qs, u"  Revise  "_qs}});

    auto *form = new DocumentDetailsPopover(*model, doc.id);
    // Fixes how numbers are read. With a comma as the decimal sign, the 1,200 typed below would
    // not mean twelve hundred.
    form->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    showAt(*form, 340, 400);
    EXPECT_EQ(form->targetField()->text(), u"0"_qs);
    ASSERT_TRUE(form->showsItem());
    EXPECT_TRUE(form->showsCompileOptions());
    EXPECT_TRUE(form->showsTarget());
    EXPECT_EQ(form->width(), DocumentDetailsPopover::formWidth);
    const int blue = form->labelPicker()->findData(u"Blue"_qs);
    EXPECT_EQ(form->labelPicker()->itemText(blue), u"Revise"_qs);
    EXPECT_EQ(form->labelPicker()->itemText(0), u"No Label"_qs);

    form->labelPicker()->setCurrentIndex(blue);
    // Setting the index from code does not emit activated(), which Qt keeps for a user's choice,
    // so the test sends it itself.
    emit form->labelPicker()->activated(blue);
    EXPECT_EQ(model->itemWithID(doc.id)->label, u"Blue"_qs);
    EXPECT_EQ(manifestWrites, 1);
    form->statusPicker()->setCurrentIndex(2);
    emit form->statusPicker()->activated(2);
    // Row 0 of the picker stands for no status, so row 2 is option 1 in the model's list.
    EXPECT_EQ(model->itemWithID(doc.id)->status, model->statusOptions().at(1));

    form->includeInCompileSwitch()->click();
    QApplication::processEvents();
    EXPECT_FALSE(model->itemWithID(doc.id)->includeInCompile);
    EXPECT_FALSE(form->includeInCompileSwitch()->isChecked());

    form->targetField()->setText(u"-5"_qs);
    // Likewise, setText() does not emit editingFinished(). A negative target is stored as 0, which
    // it already was.
    emit form->targetField()->editingFinished();
    EXPECT_EQ(model->itemWithID(doc.id)->target, 0);
    form->targetField()->setText(u"1,200"_qs);
    emit form->targetField()->editingFinished();
    EXPECT_EQ(model->itemWithID(doc.id)->target, 1200);
    // Two edits of the target, but one scheduled save: the first left the value unchanged.
    EXPECT_EQ(scheduledSaves, 1);
    // The label, the status and the compile switch account for the three writes; a new target is
    // saved through the schedule instead.
    EXPECT_EQ(manifestWrites, 3);

    // Needs no signal sent by hand, because the editor reports a change of text made from code
    // too.
    form->synopsisEditor()->setPlainText(u"The storm breaks."_qs);
    EXPECT_EQ(model->itemWithID(doc.id)->synopsis, u"The storm breaks."_qs);
    EXPECT_EQ(scheduledSaves, 2);

    // A document has no "Container (No Heading)"; "Section (default)" stores "".
    EXPECT_EQ(form->sectionTypePicker()->findData(u"Container"_qs), -1);
    const int text = form->sectionTypePicker()->findData(u"Text"_qs);
    // The current row is not changed first, so the form has to use the row that the signal
    // carries.
    emit form->sectionTypePicker()->activated(text);
    EXPECT_EQ(model->itemWithID(doc.id)->sectionType, u"Text"_qs);
    emit form->sectionTypePicker()->activated(0);
    EXPECT_EQ(model->itemWithID(doc.id)->sectionType, QString());
    delete form;

    const auto formFor = [&](const QUuid &id) {
        auto *f = new DocumentDetailsPopover(*model, id);
        // The unique_ptr is the sole owner; a form that deleted itself on closing would be deleted
        // twice.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<DocumentDetailsPopover>(f);
    };
    auto folderForm = formFor(part.id);
    EXPECT_TRUE(folderForm->showsCompileOptions());
    // A folder in the draft can be compiled but has no target of its own.
    EXPECT_FALSE(folderForm->showsTarget());
    EXPECT_NE(folderForm->sectionTypePicker()->findData(u"Container"_qs), -1);
    // What is offered depends on place and kind: nothing to compile in the bibliography, and among
    // the templates only for a document, not for a folder.
    EXPECT_FALSE(formFor(bib.id)->showsCompileOptions());
    EXPECT_TRUE(formFor(templateDoc.id)->showsCompileOptions());
    EXPECT_FALSE(formFor(templateFolder.id)->showsCompileOptions());

    // Opened while the document still exists, to see what an open form does when its item goes
    // away.
    auto gone = formFor(doc.id);
    BinderItem root = model->root();
    root.remove(doc.id);
    model->setRoot(root);
    // The tree was replaced as a whole, so the index built from the old one must not answer
    // lookups by id any more.
    model->invalidateTreeIndex();
    QApplication::processEvents();
    EXPECT_FALSE(gone->showsItem());
}

TEST_F(PanelWidgetsTest, SplitViewFollowsItsHandleAndReportsOnce)
{
    auto *left = new QWidget;
    auto *right = new QWidget;
    ResizableSplitView view({left, right}, {1, 3}, {100, 100}, 8);
    QList<QList<double>> reported;
    QObject::connect(&view, &ResizableSplitView::weightsChanged,
                     [&](const QList<double> &weights) { reported.append(weights); });
    showAt(view, 808, 200);
    // The handle takes 8 of the 808, and the remaining 800 are shared 1:3 into 200 and 600.
    EXPECT_EQ(left->width(), 200);
    EXPECT_EQ(right->width(), 600);
    EXPECT_EQ(view.handle(0)->geometry().left(), 200);

    drag(view.handle(0), 150);
    EXPECT_EQ(left->width(), 350);
    EXPECT_EQ(right->width(), 450);
    // The drag sent four moves, yet the weights are reported a single time.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_NEAR(reported.first()[0] + reported.first()[1], 1.0, 1e-12);
    // Weights are reported as fractions of the width without the handle: 350 of 800 is 0.4375, and
    // the right pane has the other 0.5625.
    EXPECT_NEAR(reported.first()[0], 350.0 / 800.0, 1e-9);

    // Past the right pane's minimum the drag stops.
    drag(view.handle(0), 600);
    // The drag asks for a left pane of 950; it stops at 700, which leaves the right one its 100.
    EXPECT_EQ(right->width(), 100);

    // Later weights of the wrong count are ignored.
    view.setInitialWeights({1, 1, 1});
    EXPECT_EQ(right->width(), 100);
    view.setInitialWeights({1, 1});
    // A list of the right length replaces the dragged widths as well: 1:1 of 800 is 400 each.
    EXPECT_EQ(left->width(), 400);
}

TEST_F(PanelWidgetsTest, PanesNarrowerThanTheirMinimumsStillEndAtTheRightEdge)
{
    // Two editors and the preview in a window of 795 with the binder
    // collapsed: the minimums (320, 320, 280 and two handles of 24) are
    // more than the width, and every pane gives up the same share.
    auto *left = new QWidget;
    auto *right = new QWidget;
    auto *preview = new QWidget;
    ResizableSplitView view({left, right, preview}, {2, 2, 1}, {320, 320, 280}, 24);
    showAt(view, 795, 300);
    // 747 pixels are left for minimums that add up to 920, a share of about 0.81. That makes the
    // panes roughly 260, 260 and 227 wide, give or take a pixel for rounding.
    const double share = (795.0 - 48) / 920;
    EXPECT_NEAR(left->width(), 320 * share, 1);
    EXPECT_NEAR(right->width(), 320 * share, 1);
    EXPECT_NEAR(preview->width(), 280 * share, 1);
    // QRect::right() is the last pixel inside, hence the minus one. Rounding the panes must not
    // leave a gap or an overhang here.
    EXPECT_EQ(preview->geometry().right(), view.width() - 1);
    EXPECT_LT(left->geometry().right(), right->geometry().left());

    // Wide enough again: the minimums hold and the weights share the rest.
    view.resize(1400, 300);
    QCoreApplication::processEvents();
    // By weight alone the preview would get a fifth of 1352, about 270. It is held at 280 instead,
    // and the two editors share the other 1072.
    EXPECT_GE(preview->width(), 280);
    EXPECT_EQ(preview->geometry().right(), view.width() - 1);
}

TEST_F(PanelWidgetsTest, PanelEdgeCommitsItsWidthOnceAtTheEnd)
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    // Takes the spare width and pushes the panel to the right, so its free edge is the left one.
    row->addStretch(1);
    auto *panel = new ResizablePanel(new QWidget, {200, 500}, 300, &window);
    row->addWidget(panel);
    QList<double> committed;
    QObject::connect(panel, &ResizablePanel::widthCommitted, [&](double width) { committed.append(width); });
    showAt(window, 900, 300);
    // The content's 300 plus one pixel for the edge. The range and the committed width refer to
    // the content alone.
    EXPECT_EQ(panel->width(), 301);

    QWidget *edge = panel->findChild<PanelEdgeHandle *>();
    ASSERT_NE(edge, nullptr);
    drag(edge, -50);
    // Moving the left edge 50 to the left widens the content from 300 to 350. Comparing the whole
    // list also proves that the moves in between committed nothing.
    EXPECT_EQ(committed, QList<double>{350});
    EXPECT_EQ(panel->content()->width(), 350);
    drag(edge, 400);
    // 350 less 400 would be negative, so the width is held at the lower limit, and that held value
    // is what gets committed.
    EXPECT_EQ(committed.last(), 200);
    panel->setCommittedWidth(900);
    // A width set from code is held to the same range as a dragged one.
    EXPECT_EQ(panel->content()->width(), 500);
}
