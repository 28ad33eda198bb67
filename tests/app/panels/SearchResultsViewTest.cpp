/*
 * Checks the wrapped text helper, the list of project search results and the toolbar field that
 * edits the search text. The model is the shared state: it holds the search text and the editor
 * selection, and the widgets follow it and change it. A search runs only once the text has been
 * quiet for a while, so tests advance the fixture's runtime and process events before they read
 * rows. The last two tests use windows of their own to follow the keyboard focus.
 */
#include "PanelWidgetFixture.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/search/ProjectSearchResults.h"
#include "app/panels/search/SearchResultsView.h"
#include "app/panels/search/ToolbarSearchField.h"
#include "app/panels/WrappedText.h"

#include <QImage>
#include <QListView>
#include <QPainter>
#include <QToolButton>

using namespace velto;
using namespace velto::testing;

namespace {

// The height asked for in advance must equal the height drawn, and both must be a whole number of
// lines, here three at most. An empty text or a zero width takes no lines.
TEST(WrappedTextTest, TheHeightARowAsksForIsTheHeightItsLinesAreDrawnIn)
{
    const QFont font;
    const qreal line = QFontMetricsF(font).lineSpacing();
    const QString longText = u"the keeper rowed out past the breakwater where fog lay on the water "_qs.repeated(8);
    const struct {
        QString text;
        qreal width;
        int lines;
    } cases[] = {
        {QString(), 200, 0},
        {u"Boats at dawn."_qs, 400, 1},
        {u"Boats at dawn."_qs, 0, 0},
        {longText, 240, 3}, // capped, the last line elided
        {longText, 100000, 1},
    };
    QImage image(400, 200, QImage::Format_ARGB32);
    for (const auto &c : cases) {
        // Made anew in each pass, as an image takes one painter at a time. The widest case is far
        // wider than the image, which must not affect the height returned.
        QPainter painter(&image);
        const qreal drawn = WrappedText::draw(painter, QRectF(0, 0, c.width, 200), c.text, font, 3);
        EXPECT_EQ(WrappedText::height(c.text, font, c.width, 3), drawn) << c.text.left(20).toStdString();
        EXPECT_EQ(drawn, c.lines * line) << c.text.left(20).toStdString();
    }
}

class SearchResultsViewTest : public PanelWidgetFixture {
protected:
    void SetUp() override
    {
        PanelWidgetFixture::SetUp();
        // The word boats is in the first two documents, with different capitals, and not in the
        // third.
        dawn = fileDocument(u"Dawn"_qs, u"Draft/dawn.md"_qs, "The boats at dawn.\n");
        tide = fileDocument(u"Tide"_qs, u"Draft/tide.md"_qs, "Boats and the tide.\n");
        harbour = fileDocument(u"Harbour"_qs, u"Draft/harbour.md"_qs, "Nothing here.\n");
        open({folder(u"Draft"_qs, {dawn, tide, harbour})});
        view = std::make_unique<SearchResultsView>(*model);
        // The results must run on the test's runtime, or advancing it in search() would not end
        // their quiet time.
        view->results().setRuntime(runtime);
        showAt(*view, 280, 400);
    }
    void TearDown() override
    {
        view.reset();
        PanelWidgetFixture::TearDown();
    }

    void search(const QString &text)
    {
        model->setSearchQuery(text);
        runtime.advance(ProjectSearchResults::quietMilliseconds);
        QApplication::processEvents();
    }

    // The rectangle is in viewport coordinates, which is why clicks are sent to the list's
    // viewport and not to the list.
    QRect rowRect(int row) const
    {
        return view->list()->visualRect(view->list()->model()->index(row, 0));
    }

    QToolButton *button(const QString &text) const
    {
        for (QToolButton *b : view->findChildren<QToolButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    BinderItem dawn;
    BinderItem tide;
    BinderItem harbour;
    std::unique_ptr<SearchResultsView> view;
};

} // namespace

TEST_F(SearchResultsViewTest, ListsHitsAndOpensTheClickedOne)
{
    search(u"boats"_qs);
    ASSERT_EQ(view->list()->model()->rowCount(), 2);
    EXPECT_EQ(view->countText(), u"2 matching documents"_qs);
    EXPECT_FALSE(view->showsNoMatches());

    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, rowRect(1).center());
    EXPECT_EQ(model->editorSelection(), IdSet{tide.id});
    // A click on the selected row opens its item again.
    model->setEditorSelection({});
    EXPECT_TRUE(view->list()->selectionModel()->selectedRows().isEmpty());
    // Selecting through the model marks row 1 first, so the click lands on a row that is already
    // selected.
    model->setEditorSelection({tide.id});
    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, rowRect(1).center());
    EXPECT_EQ(model->editorSelection(), IdSet{tide.id});

    // With several items selected, the first in binder order shows.
    model->setEditorSelection({tide.id, dawn.id});
    const auto rows = view->list()->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().row(), 0);
    // Showing a single row must not narrow the model's selection, which still holds both items.
    EXPECT_EQ(model->editorSelection(), (IdSet{tide.id, dawn.id}));
}

TEST_F(SearchResultsViewTest, SavingAndEndingTheSearch)
{
    search(u"  tide  "_qs);
    EXPECT_FALSE(view->showsSaved());
    QToolButton *save = button(u"Save"_qs);
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(model->savedSearches().size(), 1);
    // The surrounding spaces are dropped on saving, and the view still counts the untrimmed text
    // as saved.
    EXPECT_EQ(model->savedSearches().first().query, u"tide"_qs);
    EXPECT_EQ(manifestWrites, 1);
    EXPECT_TRUE(view->showsSaved());
    // The same text again changes nothing.
    model->saveCurrentSearch();
    EXPECT_EQ(model->savedSearches().size(), 1);

    QTest::mouseClick(button(u"Done"_qs), Qt::LeftButton);
    EXPECT_EQ(model->searchQuery(), QString());
}

TEST_F(SearchResultsViewTest, NoMatchesOnlyOnceTheTextWasSearched)
{
    // Set directly and not through search(), to look at the view while the quiet time still runs.
    model->setSearchQuery(u"gulls"_qs);
    QApplication::processEvents();
    EXPECT_FALSE(view->showsNoMatches());
    runtime.advance(ProjectSearchResults::quietMilliseconds);
    QApplication::processEvents();
    EXPECT_TRUE(view->showsNoMatches());
}

TEST_F(SearchResultsViewTest, ToolbarFieldFollowsTheSearchText)
{
    QWidget window;
    // Made first, so it comes first in the tab order and would be the natural one to get the focus
    // when the window shows.
    auto *other = new QLineEdit(&window);
    auto *field = new ToolbarSearchField(&window);
    field->move(0, 40);
    field->bind(*model);
    int cancels = 0;
    int focusLosses = 0;
    QObject::connect(field, &ToolbarSearchField::cancelled, [&] { ++cancels; });
    QObject::connect(field, &ToolbarSearchField::focusLost, [&] { ++focusLosses; });
    EXPECT_EQ(field->placeholderText(), u"Search project…"_qs);
    EXPECT_FALSE(field->hasFrame());
    // Shown after it was made: it takes the focus from the window's first
    // field within its attempts.
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(waitUntil([&] { return window.focusWidget() == field; }));

    QTest::keyClicks(field, u"ti"_qs);
    EXPECT_EQ(model->searchQuery(), u"ti"_qs);
    model->setSearchQuery(u"tide"_qs);
    EXPECT_EQ(field->text(), u"tide"_qs);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(focusLosses, 0);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(focusLosses, 1);
}

TEST_F(SearchResultsViewTest, FocusAttemptsEndSilently)
{
    QWidget window;
    auto *first = new QLineEdit(&window);
    // Without a parent it is in no shown window, so the three attempts must fail. The later
    // setParent hands it to the window, which then deletes it.
    auto *late = new QLineEdit;
    // Empty until the callback runs, which tells a reported false from no report yet.
    std::optional<bool> focused;
    focusFieldWhenInWindow(late, 3, [&](bool result) { focused = result; });
    EXPECT_TRUE(waitUntil([&] { return focused.has_value(); }));
    EXPECT_FALSE(*focused);
    // Shown after the attempts ran out: it stays unfocused.
    late->setParent(&window);
    late->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    EXPECT_EQ(window.focusWidget(), first);
}
