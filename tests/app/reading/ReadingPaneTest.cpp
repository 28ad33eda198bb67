// The reading pane on the offscreen platform: a research PDF beside the
// editor with its citation key matched from the bibliography, find with its
// counter and wrap-around, and citations posted to the main editor's
// document.

#include "tests/app/support/DarkPalette.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/support/WaitUntil.h"
#include "tests/app/reading/support/PdfFixtures.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/NotificationBus.h"
#include "app/reading/pdf/PdfDocumentSession.h"
#include "app/reading/view/ReadingPane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace velto::testing {
namespace {

class ReadingPaneTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/chapter.md"), "Text.\n");
        writeFile(QStringLiteral("Bibliography/refs.bib"),
                  "@book{marlow2019,\n  author = {Marlow, Edith},\n  title = {Weather Along Northern Coasts},\n"
                  "  year = {2019}\n}\n");
        writeFile(QStringLiteral("Research/weather.pdf"),
                  textPdf({{QStringLiteral("Storms reach the coast in autumn."),
                            QStringLiteral("The coast road floods.")},
                           {QStringLiteral("Fog lies on the coast in spring.")}}));
        chapter = document(QStringLiteral("Chapter"), QStringLiteral("Draft/chapter.md"));
        BinderItem bibliography = folder(QStringLiteral("Bibliography"),
                                         {document(QStringLiteral("refs"), QStringLiteral("Bibliography/refs.bib"))});
        bibliography.includeInCompile = false;
        paper = resource(QStringLiteral("Weather Along Northern Coasts"), QStringLiteral("Research/weather.pdf"));
        BinderItem research = folder(QStringLiteral("Research"), {paper});
        research.includeInCompile = false;
        open({folder(QStringLiteral("Draft"), {chapter}), research, bibliography});
    }
    BinderItem chapter, paper;
};

TEST_F(ReadingPaneTest, FindsWrapsAndCitesIntoTheMainDocument)
{
    ReadingPane::Options options;
    options.targetDocument = chapter.id;
    ReadingPane pane(*model, paper.id, options);
    pane.resize(700, 600);
    pane.show();
    ProjectBibliography::of(*model).scheduleReload();
    ASSERT_TRUE(waitUntil([&] { return pane.session() && pane.session()->state() == PdfDocumentSession::State::ready; },
                          20000));
    EXPECT_EQ(pane.content(), ReadingPane::Content::pdf);
    ASSERT_TRUE(waitUntil([&] { return pane.citationKey() == QStringLiteral("marlow2019"); }, 10000));

    pane.findField()->setText(QStringLiteral("glacier"));
    EXPECT_TRUE(waitUntil([&] { return pane.matchCounter()->text() == QStringLiteral("0/0"); }, 10000));
    pane.findField()->setText(QStringLiteral("coast"));
    ASSERT_TRUE(waitUntil([&] { return pane.matchCounter()->text() == QStringLiteral("1/3"); }, 10000));
    pane.stepMatch(+1);
    pane.stepMatch(+1);
    EXPECT_EQ(pane.matchCounter()->text(), QStringLiteral("3/3"));
    pane.stepMatch(+1);
    EXPECT_EQ(pane.matchCounter()->text(), QStringLiteral("1/3")); // wraps around
    pane.stepMatch(-1);
    EXPECT_EQ(pane.matchCounter()->text(), QStringLiteral("3/3"));

    // Nothing selected: Quote and highlighting wait; Cite writes the key.
    EXPECT_FALSE(pane.quoteButton()->isEnabled());
    EXPECT_FALSE(pane.highlightButton()->isEnabled());
    QVariantMap posted;
    const QMetaObject::Connection watch = QObject::connect(
        &NotificationBus::instance(), &NotificationBus::insertText, &pane,
        [&](const QVariant &object) { posted = object.toMap(); });
    pane.cite(QStringLiteral("marlow2019"));
    QObject::disconnect(watch);
    EXPECT_EQ(posted.value(QStringLiteral("text")).toString(), QStringLiteral("[@marlow2019]"));
    EXPECT_EQ(posted.value(QStringLiteral("docID")).toString(),
              chapter.id.toString(QUuid::WithoutBraces).toUpper());

    if (const QString shots = qEnvironmentVariable("VELTO_SHOT_DIR"); !shots.isEmpty()) {
        pane.grab().save(shots + QStringLiteral("/reading-light.png"));
        pane.setPalette(darkPalette());
        QCoreApplication::processEvents();
        pane.grab().save(shots + QStringLiteral("/reading-dark.png"));
    }
}

} // namespace
} // namespace velto::testing
