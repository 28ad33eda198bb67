// The compile input assembled on a worker from what the window gave on the
// main thread: the same text as the model's own assembly, no model touched
// there, and the documents' files read only by the worker.

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/assembly/CrossReferences.h"
#include "app/model/compile/run/CompileInput.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/compile/run/CompileSources.h"

#include <future>

using namespace velto;
using namespace velto::testing;

namespace {

class CompileSourcesTest : public CompileFixture {
protected:
    // Makes the setup as the main thread would hold it, with the model still set. The change runs
    // last, so a case can override the request; an empty function is skipped because calling one
    // throws.
    CompileSetup setupFor(CompileFormat format, const std::function<void(CompileRequest &)> &change = {})
    {
        CompileSetup setup;
        setup.model = model.get();
        setup.request.format = format;
        setup.tools = contextWith({});
        if (change)
            change(setup.request);
        return setup;
    }
    // The route's input made on another thread, with no model in reach.
    static CompileInput::Assembled onWorker(CompileSetup setup, const CompileSources &sources)
    {
        // The setup came by value, so only this copy loses its model. The caller can still pass
        // its own setup to CompileInput::assemble afterwards, and a worker that reached for the
        // model would meet a null pointer.
        setup.model = nullptr;
        return std::async(std::launch::async, [setup, sources] { return CompileInput::routeInput(setup, sources); })
            .get();
    }
};

// One manuscript with the format and options it is compiled with. Both strings are needed: the
// expected one shows the conversion took place, the absent one that the source markup did not stay
// beside it.
struct Case {
    const char *name;
    CompileFormat format;
    std::function<void(CompileRequest &)> change;
    QString text;
    QString expected;  // found in the worker's text
    QString absent;    // not found there
    int wordComments = 0;
};

TEST_F(CompileSourcesTest, TheWorkersAssemblyIsTheModelsOwn)
{
    // Lies outside the Draft folder, so its words can reach the text only through the include
    // line, which names the path from the project folder.
    writeBytes(projectFolder + QStringLiteral("/Notes/part.md"), "Included passage.");
    // Each text goes in as the document's whole content. In the first case "See @fig-map." has to
    // come out as "See @fig:map."; in the fourth, accepting the changes turns "{++new++}{--old--}"
    // into "new". Only the Word case expects a comment entry, the others keep the default of 0.
    const QList<Case> cases{
        {"cross-references", CompileFormat::html, {},
         QStringLiteral("![Map](map.png){#fig-map}\n\nSee @fig-map."), QStringLiteral("See @fig:map."),
         QStringLiteral("@fig-map")},
        {"includes", CompileFormat::docx, {}, QStringLiteral("Before.\n\n/Notes/part.md\n\nAfter."),
         QStringLiteral("Before.\n\nIncluded passage.\n\nAfter."), QStringLiteral("/Notes/part.md")},
        {"tracked changes shown", CompileFormat::html,
         [](CompileRequest &request) { request.trackedChangeRaw = QStringLiteral("show"); },
         QStringLiteral("Keep {++new++} words."), QStringLiteral("<ins"), QStringLiteral("{++")},
        {"tracked changes accepted", CompileFormat::pdf, {}, QStringLiteral("Keep {++new++}{--old--} words."),
         QStringLiteral("Keep new words."), QStringLiteral("old")},
        {"comments as Word comments", CompileFormat::docx,
         [](CompileRequest &request) { request.commentsRaw = QStringLiteral("inline"); },
         QStringLiteral("She {==climbed==}{>>Ann (2024-03-05 09:00): Which stairs?<<} up."), QStringLiteral("climbed"),
         QStringLiteral("{>>"), 1},
        {"comments in a LaTeX margin", CompileFormat::latex,
         [](CompileRequest &request) { request.commentsRaw = QStringLiteral("inline"); },
         QStringLiteral("She {==climbed==}{>>Ann (2024-03-05 09:00): Which stairs?<<} up."),
         QStringLiteral("\\veltocomment"), QStringLiteral("{>>")},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), testCase.text)})});
        const CompileSetup setup = setupFor(testCase.format, testCase.change);
        // The sources are taken here, on the main thread, while the setup still has its model.
        const CompileInput::Assembled worker = onWorker(setup, CompileSources::take(setup));
        const CompileInput::Assembled own = CompileInput::assemble(setup);

        EXPECT_TRUE(worker.text.contains(testCase.expected)) << worker.text.toStdString();
        EXPECT_FALSE(worker.text.contains(testCase.absent)) << worker.text.toStdString();
        EXPECT_EQ(worker.wordCommentEntries.size(), testCase.wordComments);
        EXPECT_EQ(worker.wordCommentNumbers, own.wordCommentNumbers);
        // The worker's text already has its cross-reference IDs converted, the model's own does
        // not, so that step is applied to the latter before the two are compared.
        EXPECT_EQ(worker.text, CrossReferences::convertCrossReferenceIDs(own.text, false));
    }
}

TEST_F(CompileSourcesTest, TakingTheSourcesReadsNoFileAndKeepsTheOpenTextAsItWas)
{
    const BinderItem closed = doc(QStringLiteral("Closed"), QStringLiteral("Written before."));
    const BinderItem typed = doc(QStringLiteral("Typed"), QStringLiteral("Saved words."));
    open({folder(QStringLiteral("Draft"), {closed, typed})});
    // Changes the text in the model only; the file still holds "Saved words."
    model->setDocumentText(QStringLiteral("Unsaved words."), typed.id);
    const CompileSetup setup = setupFor(CompileFormat::docx);
    const CompileSources sources = CompileSources::take(setup);

    // Changed after the sources were taken: the closed document's file is
    // read by the worker, the open document's text was taken as it was.
    writeBytes(projectFolder + u'/' + *closed.fileName, "Written meanwhile.");
    // Would show up in the worker's text if the sources referred to the model instead of holding
    // the text themselves.
    model->setDocumentText(QStringLiteral("Typed after the start."), typed.id);
    const QString text = onWorker(setup, sources).text;
    EXPECT_TRUE(text.contains(QLatin1String("Written meanwhile."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Unsaved words."))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Typed after the start."))) << text.toStdString();
    EXPECT_EQ(sources.openTexts().value(typed.id), QStringLiteral("Unsaved words."));
    // A document that is not open has no entry here, which is why the worker has to read its file.
    EXPECT_FALSE(sources.openTexts().contains(closed.id));
}

} // namespace
