#include "tests/app/model/support/PanelModelFixture.h"

#include "app/model/navigation/NavigatorTabRows.h"


using namespace velto;
using namespace velto::testing;

namespace {

class NavigatorTabRowsTest : public PanelModelFixture {
protected:
    void SetUp() override
    {
        PanelModelFixture::SetUp();
        harbour = fileDocument(u"Harbour"_qs, u"Draft/harbour.md"_qs,
                               "# Harbour\n{==Boats==}{>>Which boats?<<} at dawn, {~~ebb~>flood~~}.\n"
                               "![The quay](quay.png){#fig:quay}\nAs @fig:quay and @fig:tide show.\n");
        tide = fileDocument(u"Tide"_qs, u"Draft/tide.md"_qs, "Saved {>>stale note<<}\n{#tbl:stale}\n");
        away = documentLinkedOut(u"Away"_qs, u"Draft/away.md"_qs,
                                 "{==far==}{>>never read<<}\n![Away](a.png){#fig:away}\n");
        notes = fileDocument(u"Notes"_qs, u"Draft/notes.md"_qs,
                             "{>>a note kept out<<} of @fig:quay\n![Sketch](s.png){#fig:sketch}\n");
        notes.includeInCompile = false; // not the manuscript's
        open({folder(u"Draft"_qs, {harbour, tide, away, notes})});
        // Open, with unsaved text: what the writer sees is what is read.
        documents->editText(tide.id, model->fileURL(tide),
                            u"The {++rising ++}tide {>>check the almanac<<}\n![Tide table](t.png){#fig:tide}\n"_qs);
        texts = std::make_unique<NavigatorTexts>(*model);
        texts->setRuntime(runtime);

        const auto comment = [](const QUuid &document, const QString &body, bool resolved) {
            return SidecarComment{.id = QUuid::createUuid(), .documentID = document, .quote = u"dawn"_qs,
                                  .location = 40, .body = body, .author = u"Ann"_qs, .created = {},
                                  .resolved = resolved};
        };
        const Suggestion suggestion{.id = QUuid::createUuid(), .documentID = tide.id, .quote = u"tide"_qs,
                                    .replacement = u"flood"_qs, .rationale = {}, .author = u"Ben"_qs,
                                    .created = {}, .location = 18, .state = Suggestion::State::open,
                                    .deleted = false, .deletedAt = std::nullopt};
        side = {{comment(harbour.id, u"Which day?"_qs, false), comment(harbour.id, u"Settled"_qs, true),
                 comment(away.id, u"Kept beside a text that is not read"_qs, false)},
                {suggestion}};
    }

    QList<NavigatorRows::SearchedDocument> all() const
    {
        return {{harbour.id, harbour.title}, {tide.id, tide.title}, {away.id, away.title}, {notes.id, notes.title}};
    }
    QList<NavigatorRows::SearchedDocument> manuscript() const
    {
        return NavigatorRows::binderDocuments(model->root(), std::nullopt, true);
    }
    // The rows as the sheet gathered them on the window's thread before.
    NavigatorTexts::TextOf modelText()
    {
        return [this](const QUuid &id) { return model->documentText(id); };
    }
    // A figure's own identifier is made afresh at each gathering.
    static QList<NavigatorRows::Figure> withoutIDs(QList<NavigatorRows::Figure> figures)
    {
        for (NavigatorRows::Figure &figure : figures)
            figure.id = QUuid();
        return figures;
    }

    BinderItem harbour, tide, away, notes;
    NavigatorRows::ReviewSideItems side;
    std::unique_ptr<NavigatorTexts> texts;
};

QStringList details(const QList<NavigatorRows::ReviewStop> &stops)
{
    QStringList found;
    for (const NavigatorRows::ReviewStop &stop : stops)
        found.append(stop.documentTitle + u": "_qs + stop.detail);
    return found;
}

QStringList labels(const QList<NavigatorRows::Figure> &figures)
{
    QStringList found;
    for (const NavigatorRows::Figure &figure : figures)
        found.append(figure.label + u" \u00D7"_qs + QString::number(figure.referenceCount));
    return found;
}

} // namespace

// Gathered off the window's thread, the rows are the very rows the sheet
// made on it: inline comments and suggestions, the side files' items, an
// open document in its unsaved text, a file linked out of the project read
// as nothing, and figures counted over the manuscript only.
TEST_F(NavigatorTabRowsTest, WorkerRowsAreTheRowsReadOnTheWindowsThread)
{
    NavigatorTabRows rows(*texts);
    int loaded = 0;
    QObject::connect(&rows, &NavigatorTabRows::loaded, [&] { ++loaded; });

    rows.loadReview(all(), side);
    EXPECT_TRUE(rows.isLoading());
    runtime.runDue();
    ASSERT_EQ(loaded, 1);
    EXPECT_FALSE(rows.isLoading());
    EXPECT_EQ(rows.tab(), u"review"_qs);
    EXPECT_EQ(rows.stops(), NavigatorRows::reviewStops(all(), modelText(), side));
    EXPECT_EQ(details(rows.stops()),
              (QStringList{u"Harbour: Which boats?"_qs, u"Harbour: Which day?"_qs, u"Harbour: flood"_qs,
                           u"Tide: check the almanac"_qs, u"Tide: rising "_qs, u"Tide: flood"_qs,
                           u"Away: Kept beside a text that is not read"_qs, u"Notes: a note kept out"_qs}));

    rows.loadFigures(manuscript());
    runtime.runDue();
    ASSERT_EQ(loaded, 2);
    EXPECT_EQ(rows.tab(), u"figures"_qs);
    EXPECT_EQ(withoutIDs(rows.figures()), withoutIDs(NavigatorRows::figures(manuscript(), modelText())));
    EXPECT_EQ(labels(rows.figures()), (QStringList{u"fig:quay \u00D71"_qs, u"fig:tide \u00D71"_qs}));
}

// A load asked for while one runs (another tab, a comment resolved
// elsewhere) replaces any that waited; only the newest one's rows arrive,
// and a load still running when its owner goes hands nothing over.
TEST_F(NavigatorTabRowsTest, OnlyTheNewestLoadsRowsArrive)
{
    runtime.holdBackground(true);
    auto rows = std::make_unique<NavigatorTabRows>(*texts);
    int loaded = 0;
    QObject::connect(rows.get(), &NavigatorTabRows::loaded, [&] { ++loaded; });
    rows->loadReview(all(), side);
    rows->loadFigures(manuscript());
    side.comments.clear();
    rows->loadReview(all(), side);
    runtime.holdBackground(false);
    runtime.releaseBackground();
    runtime.runDue();
    runtime.runDue();
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(rows->tab(), u"review"_qs);
    EXPECT_FALSE(details(rows->stops()).contains(u"Harbour: Which day?"_qs));
    EXPECT_TRUE(rows->figures().isEmpty());

    runtime.holdBackground(true);
    rows->loadFigures(manuscript());
    rows.reset();
    runtime.holdBackground(false);
    runtime.releaseBackground();
    runtime.runDue();
    EXPECT_EQ(loaded, 1);
}
