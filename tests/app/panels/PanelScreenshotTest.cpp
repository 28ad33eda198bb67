// Every panel drawn in a light and a dark palette, narrow and wide. With
// VELTO_PANEL_SCREENSHOTS naming a folder, the pictures are kept there to
// be looked at; the test itself checks that each panel draws its own
// background in the palette's colours and that no label is cut short.
#include "PanelWidgetFixture.h"
#include "tests/app/support/DarkPalette.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/locks/EditingLocks.h"
#include "app/model/search/ProjectSearchResults.h"
#include "app/model/sync/SyncStatusStore.h"
#include "app/panels/details/DocumentDetailsPopover.h"
#include "app/panels/references/BibTeXPasteBox.h"
#include "app/model/bibliography/ReferenceSheets.h"
#include "app/panels/references/DOILookupSheet.h"
#include "app/panels/references/ReferenceStatusLine.h"
#include "app/panels/references/ZoteroSearchSheet.h"
#include "tests/app/model/bibliography/FakeReferenceServer.h"
#include "app/panels/references/ReferencesPanel.h"
#include "app/panels/rename/RenameField.h"
#include "app/panels/search/SearchResultsView.h"
#include "app/panels/search/ToolbarSearchField.h"
#include "app/panels/split/ResizablePanel.h"
#include "app/panels/split/ResizableSplitView.h"
#include "app/panels/strips/NoticeStrips.h"
#include "app/panels/sync/SyncStatusBar.h"
#include "app/panels/toast/TransientNoticeView.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace velto;
using namespace velto::testing;

namespace {

// Draws panel widgets, grabs them as images and checks a background pixel and the label widths. A
// test builds one panel, or a window holding several, over the fixture's model and hands it to
// shoot(), which goes through the palettes and widths, passes the pictures to keep() and asks
// cutLabels() about the wide ones. The application palette is state shared by the whole process:
// shoot() changes it and TearDown() puts it back. SetUp() opens the project first, because the
// tests address its items by id.
void keep(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELTO_PANEL_SCREENSHOTS");
    // An unset variable and an empty one read the same here, so an ordinary run writes no files.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // The name carries panel, palette and width. When narrow and wide are equal, as with
    // document-details at 340, the second picture overwrites the first.
    image.save(QDir(folder).filePath(name + u".png"_qs));
}

// Labels whose text needs more room than they have (word-wrapped labels
// and elided ones excepted).
QStringList cutLabels(QWidget &root)
{
    QStringList cut;
    for (QLabel *label : root.findChildren<QLabel *>()) {
        // isVisible() is also false under a hidden parent, so the widget must be shown before this
        // is called. A null pixmap has cache key 0, so any other key marks a label that holds a
        // picture. The Ignored width policy is how an eliding label is recognised.
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() || label->pixmap().cacheKey() != 0
            || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            continue;
        // One pixel of slack absorbs rounding: in a label 100 wide, a text of 101 passes and one
        // of 102 is reported.
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width() + 1)
            cut.append(label->text());
    }
    return cut;
}

class PanelScreenshotTest : public PanelWidgetFixture {
protected:
    void SetUp() override
    {
        PanelWidgetFixture::SetUp();
        chapter = fileDocument(u"The Harbour at Dawn"_qs, u"Draft/harbour.md"_qs,
                               "The boats came in slowly, one by one, their sails furled and their crews quiet. "
                               "Gulls followed them in. #harbour\n");
        tide = fileDocument(u"Tide Tables"_qs, u"Draft/tide.md"_qs, "Boats wait for the tide.\n");
        // The quote and the bracket are left open on purpose: the metadata strip shows itself only
        // when there is a problem to report.
        meta = fileDocument(u"Metadata"_qs, u"Draft/metadata.yaml"_qs, "title: \"Unclosed\nauthor: [a, b\n");
        // The entries cover the awkward cases: a very long title, the key roe2018 used twice, and
        // two Lee entries with different keys whose titles differ only in case and punctuation.
        bib = fileDocument(u"References"_qs, u"Bibliography/References.bib"_qs,
                           "@article{doe2020,\n author = {Doe, Jane and Roe, Rick},\n title = {Harbours at Dawn: A "
                           "Very Long Title About Boats, Gulls and the Tides of the Northern Sea},\n year = {2020}\n}\n"
                           "@book{roe2018,\n author = {Roe, Rick},\n title = {Tide Tables},\n year = {2018}\n}\n"
                           "@book{roe2018,\n title = {Tide Tables Again}\n}\n"
                           "@misc{lee2019,\n author = {Lee, Lu},\n title = {Gulls at Dawn},\n year = {2019}\n}\n"
                           "@misc{lee2019b,\n author = {Lee, Lu},\n title = {Gulls at dawn!},\n year = {2019}\n}\n");
        open({folder(u"Draft"_qs, {chapter, tide, meta}), folder(u"Bibliography"_qs, {bib})});
    }
    void TearDown() override
    {
        // The loop in shoot() ends on the dark palette, which would otherwise carry over into the
        // next test of the same process.
        QApplication::setPalette(QPalette());
        PanelWidgetFixture::TearDown();
    }

    // Draws the widget in both palettes at both widths.
    void shoot(QWidget &widget, const QString &name, int narrow, int wide, int height)
    {
        // Light comes first and dark last, and the same widget goes through both, so a colour it
        // took once and never refreshed shows up in the dark pictures.
        for (const bool dark : {false, true}) {
            QApplication::setPalette(dark ? darkPalette() : QPalette());
            for (const int width : {narrow, wide}) {
                showAt(widget, width, height);
                // Palette changes and resizing reach child widgets through events, so these are
                // handled before the grab.
                QApplication::processEvents();
                const QImage image = widget.grab().toImage();
                keep(image, name + (dark ? u"-dark-"_qs : u"-light-"_qs) + QString::number(width));
                const QColor window = QApplication::palette().color(QPalette::Window);
                // Compares only which side of 128 the two colours fall on, for a pixel just inside
                // the bottom right corner. That corner must therefore show plain background, not a
                // control.
                EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2).lightness() < 128,
                          window.lightness() < 128)
                    << name.toStdString() << (dark ? " dark " : " light ") << width;
                // At the narrow width labels may be cut; only the wide layout must have room for
                // them.
                if (width == wide) {
                    const QStringList cut = cutLabels(widget);
                    EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ": " << cut.join(u" | "_qs).toStdString();
                }
            }
        }
    }

    BinderItem chapter;
    BinderItem tide;
    BinderItem meta;
    BinderItem bib;
};

} // namespace

TEST_F(PanelScreenshotTest, ReferencesPanel)
{
    ProjectBibliography bibliography(*model);
    bibliography.setRuntime(runtime);
    bibliography.reloadNow();
    ReferencesPanel panel(*model, bibliography);
    // Makes the panel paint the palette's window colour itself, which is what shoot() looks for in
    // the corner.
    panel.setAutoFillBackground(true);
    panel.setSelectedKeys({u"lee2019"_qs});
    shoot(panel, u"references-selected"_qs, 260, 420, 560);
    panel.setSelectedKeys({});
    // The pasted key is already taken in References.bib, so these pictures show the panel after an
    // attempt to add a key in use.
    panel.pasteBox()->field()->setPlainText(u"@book{roe2018, title={x}}"_qs);
    panel.pasteBox()->add();
    shoot(panel, u"references"_qs, 260, 420, 560);
}

TEST_F(PanelScreenshotTest, SearchResults)
{
    SearchResultsView view(*model);
    view.setAutoFillBackground(true);
    view.results().setRuntime(runtime);
    model->setSearchQuery(u"boats"_qs);
    // Moves the test runtime past the search's quiet period instead of waiting for it in real
    // time.
    runtime.advance(ProjectSearchResults::quietMilliseconds);
    model->setEditorSelection({tide.id});
    shoot(view, u"search-results"_qs, 220, 360, 320);
}

TEST_F(PanelScreenshotTest, DetailsStripsAndBars)
{
    auto *details = new DocumentDetailsPopover(*model, chapter.id);
    // The test deletes the form itself, so closing it must not.
    details->setAttribute(Qt::WA_DeleteOnClose, false);
    // Drops the popover's own window flags; it is then shown and sized like an ordinary widget.
    details->setWindowFlags(Qt::Widget);
    details->setAutoFillBackground(true);
    shoot(*details, u"document-details"_qs, 340, 340, 430);
    delete details;

    QWidget strips;
    strips.setAutoFillBackground(true);
    auto *column = new QVBoxLayout(&strips);
    column->setContentsMargins(0, 0, 0, 0);
    auto *metadata = new MetadataNoticeStrip(*model, meta.id, &strips);
    metadata->setExpanded(true);
    column->addWidget(metadata);
    // Another writer is editing the chapter right now.
    EditingLocks locks(EditingLocks::Hooks{[] { return u"Me"_qs; }, [] { return u"desk"_qs; }, {}}, clock);
    // The folder is set before locksFilePath() is asked for, as the lock file is written to that
    // path below.
    locks.setProjectFolder(projectFolder);
    // The name and device differ from those the hooks return, so the entry belongs to someone
    // else. Its times come from the same clock that the locks were given, so its age does not
    // depend on when the test runs.
    EditingLockFile::write(locks.locksFilePath(),
                           {{chapter.id, u"Ann"_qs, u"Ann’s Laptop"_qs, clock.now(), clock.now().addSecs(-5)}});
    // The file must be written before this, or there would be no entry to load.
    locks.load();
    auto *lockStrip = new LockNoticeStrip(locks, *model, chapter.id, &strips);
    column->addWidget(lockStrip);
    auto *search = new ToolbarSearchField(&strips);
    search->bind(*model);
    column->addWidget(search);
    auto *rename = new RenameField(u"The Harbour at Dawn"_qs, &strips);
    column->addWidget(rename);
    SyncStatusStore status;
    status.setPhase(SyncPhase::syncing());
    column->addWidget(new SyncStatusBar(status, &strips));
    // Takes up the spare height, so the bars stay at the top and the corner that shoot() samples
    // is bare background.
    column->addStretch(1);
    shoot(strips, u"strips-and-bars"_qs, 300, 520, 260);
    // Without this check the pictures could lack the lock strip and the test would still pass.
    EXPECT_TRUE(lockStrip->isVisible());
}

TEST_F(PanelScreenshotTest, NoticeAndSplitLayout)
{
    QWidget window;
    window.setAutoFillBackground(true);
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *left = new QPlainTextEdit(u"Left pane"_qs);
    auto *right = new QPlainTextEdit(u"Right pane"_qs);
    // At a window width of 600 the side panel leaves roughly 400. Without the handle of 8 that
    // splits 2:1 into about 261 and 130, both above the minimum of 120.
    row->addWidget(new ResizableSplitView({left, right}, {2, 1}, {120, 120}, 8, &window), 1);
    auto *panelContent = new QLabel(u"Side panel"_qs);
    panelContent->setAlignment(Qt::AlignCenter);
    row->addWidget(new ResizablePanel(panelContent, {160, 400}, 200, &window));
    // Stays out of the row layout, because it lies over the whole window.
    auto *notices = new TransientNoticeView(&window);
    notices->bind(*model);
    model->showNotice(u"Reverted to last save"_qs, u"arrow.uturn.backward"_qs);
    // Brings the capsule fully in, so that the pictures do not catch it half faded.
    notices->finishAnimationsForTesting();
    shoot(window, u"notice-and-split"_qs, 600, 900, 300);
}

TEST_F(PanelScreenshotTest, ReferenceSheets)
{
    ReferenceServices offline;
    // A port where nothing listens makes the sheet reach its not-running state even on a machine
    // where Zotero is open.
    offline.zoteroPort = closedPort();
    DOILookupSheet doi(*model, offline);
    doi.session().setInput(u"not a doi"_qs);
    doi.session().lookUp();
    doi.session().setBibTeX(u"@article{Smith_2023,\n  title={Fault Slip on the North Anatolian Fault},\n"
                            "  author={Smith, Jane and Doe, Alex},\n  year={2023}\n}"_qs);
    shoot(doi, u"doi-sheet"_qs, 500, 500, 380);

    ZoteroSearchSheet zotero(*model, offline);
    shoot(zotero, u"zotero-sheet"_qs, 520, 520, 420);
    // The pictures above are taken without waiting for the connection attempt to end. These need
    // its message, so the test stops here if none arrives.
    ASSERT_TRUE(waitUntil([&] { return !zotero.statusLine()->text().isEmpty(); }, 10000));
    shoot(zotero, u"zotero-sheet-not-running"_qs, 520, 520, 420);
}
