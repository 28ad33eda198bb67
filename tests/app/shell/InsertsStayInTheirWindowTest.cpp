// Two windows on a project and its copy (the copy keeps the document
// identifiers): every command that puts text into a document (a template,
// the author entry, the assistant's reply, a citation, a comment or change
// resolved, the caret placed) acts on its own window's project and document
// only, never on the copy's document of the same identifier.

#include "support/WholeWindow.h"

#include "app/model/assist/AssistantService.h"
#include "app/model/assist/ChatPanelState.h"
#include "app/model/bibliography/CitationInsertion.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/expansion/TemplateExpansion.h"
#include "app/model/navigation/TextReveal.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/storage/DocumentStore.h"
#include "app/window/content/EditorPaneRow.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velto::testing {
namespace {

class InsertsStayInTheirWindowTest : public WholeWindowFixture {
protected:
    void SetUp() override
    {
        WholeWindowFixture::SetUp();
        copy = QFileInfo(temp.path()).canonicalFilePath() + QStringLiteral("/Sample copy.velto");
        ASSERT_TRUE(copySampleProject(copy));
        app->handleRequest(LaunchRequest{{copy}});
        ASSERT_TRUE(waitUntil([&] { return app->windows().rootWindows().size() == 2; }));
        for (RootWindow *each : app->windows().rootWindows())
            if (each != window)
                other = each;
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(waitUntil([&] { return other->model().projectURL() == copy; }));
        // Both show the chapter, and each window's editor has its window's
        // keyboard (as when the writer last typed there).
        for (RootWindow *each : {window, other}) {
            each->model().setEditorSelection({sample::arrival});
            QCoreApplication::processEvents();
            auto *content = qobject_cast<ProjectContentView *>(each->content());
            ASSERT_NE(content, nullptr);
            content->panes().showSelection();
            content->panes().editor()->textView()->setFocus(Qt::OtherFocusReason);
        }
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), mainEditor()->textView());
    }

    QString chapterIn(RootWindow *which) const
    {
        return which->storage().documentStore().text(sample::arrival).value_or(QString());
    }

    MarkdownEditor *copyEditor() const
    {
        return qobject_cast<ProjectContentView *>(other->content())->panes().editor();
    }

    QString copy;
    RootWindow *other = nullptr;
};

TEST_F(InsertsStayInTheirWindowTest, EveryInsertGoesIntoItsOwnWindowsDocumentOnly)
{
    const QString copyBefore = chapterIn(other);
    struct Insert {
        const char *name;
        QString marker;
        std::function<void()> run;
    };
    AssistantService &service = AssistantService::shared();
    ChatPanelState chat(model(), service, {});
    const QList<Insert> inserts{
        {"a template (the command palette, Write > Insert Template)", QStringLiteral("forty-one letters in the tin"),
         [&] { TemplateExpansion::insertTemplate(model(), sample::letters, nullptr); }},
        {"Write > Insert Template > Author Entry (YAML)", QStringLiteral("given.family@example.org"),
         [&] { ASSERT_TRUE(commands().trigger(CommandId::AuthorEntry)); }},
        {"the chat's Insert at Cursor", QStringLiteral("The assistant's reply."),
         [&] { chat.insertReply(QStringLiteral("The assistant's reply.")); }},
        {"the chat's Insert as Suggestion", QStringLiteral("A suggested line."),
         [&] { chat.insertReply(QStringLiteral("{++A suggested line.++}")); }},
        {"a citation from the references panel", QStringLiteral("doe2020"),
         [&] { CitationInsertion::post(&model(), {QStringLiteral("doe2020")}, sample::arrival); }},
    };
    for (const Insert &insert : inserts) {
        SCOPED_TRACE(insert.name);
        const QString before = chapterIn(window);
        insert.run();
        EXPECT_TRUE(textOf(mainEditor()).contains(insert.marker)) << textOf(mainEditor()).toStdString();
        EXPECT_TRUE(waitUntil([&] { return chapterIn(window) != before; }));
        // The copy's chapter of the same identifier is untouched, in its
        // editor and in its document.
        EXPECT_EQ(textOf(copyEditor()), copyBefore);
        EXPECT_EQ(chapterIn(other), copyBefore);
    }

    // With the copy's window in front, the first window's command still
    // acts on the first window only.
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    const QString before = chapterIn(window);
    chat.insertReply(QStringLiteral("Sent from the first window's chat."));
    EXPECT_TRUE(waitUntil([&] { return chapterIn(window) != before; }));
    EXPECT_EQ(textOf(copyEditor()), copyBefore);
    EXPECT_EQ(chapterIn(other), copyBefore);
}

TEST_F(InsertsStayInTheirWindowTest, AFormatCommandActsInTheWindowInFrontOnly)
{
    const QString copyBefore = chapterIn(other);
    selectText(mainEditor(), 2, 7);
    // A format bar's button or the assistant's rewrite: posted for no
    // project, taken by the editor of the window in front only.
    NotificationBus::instance().post(NotificationBus::Name::Format, QStringLiteral("bold"));
    EXPECT_TRUE(textOf(mainEditor()).contains(QStringLiteral("**"))) << textOf(mainEditor()).toStdString();
    EXPECT_TRUE(waitUntil([&] { return chapterIn(window).contains(QStringLiteral("**")); }));
    EXPECT_EQ(textOf(copyEditor()), copyBefore);
    EXPECT_EQ(chapterIn(other), copyBefore);
}

} // namespace
} // namespace velto::testing
