// Web pages captured into Research: only web addresses with a host, the
// page's text without its scripts and styles, a safe file name of its own,
// and the note with its source and date added to Research.

#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/capture/WebPageCapture.h"

using namespace velto;
using namespace velto::testing;

TEST(WebPageCaptureRulesTest, OnlyWebAddressesWithAHostAreFetched)
{
    struct Case {
        const char *typed;
        const char *address; // empty: refused
    };
    const Case cases[] = {
        {"  https://example.org/a?b=1  ", "https://example.org/a?b=1"},
        {"example.org/page", "https://example.org/page"},
        {"http://example.org", "http://example.org"},
        {"ftp://example.org/file", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https://", ""},
        {"two words", ""},
        {"   ", ""},
    };
    for (const Case &c : cases) {
        const std::optional<QUrl> url = WebPageCapture::webAddress(QString::fromLatin1(c.typed));
        EXPECT_EQ(url ? url->toString() : QString(), QString::fromLatin1(c.address)) << c.typed;
    }
}

TEST(WebPageCaptureRulesTest, TheReadableTextLeavesScriptsAndStylesOut)
{
    const QString html = QStringLiteral(
        "<html><head><title> Tides &amp; <b>Times</b> </title><style>p{color:red}</style>"
        "<script>document.write('evil')</script></head><body><p>First paragraph.</p>\n\n\n\n"
        "<SCRIPT type=x>alert(2)</SCRIPT><p>Second <img src=\"http://tracker/x.png\">one.</p></body></html>");
    const QString text = WebPageCapture::readableText(html);
    EXPECT_FALSE(text.contains(QStringLiteral("evil")));
    EXPECT_FALSE(text.contains(QStringLiteral("alert")));
    EXPECT_FALSE(text.contains(QStringLiteral("color")));
    EXPECT_TRUE(text.contains(QStringLiteral("First paragraph.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Second one.")));
    EXPECT_FALSE(text.contains(QStringLiteral("\n\n\n")));
    EXPECT_EQ(WebPageCapture::pageTitle(html), QStringLiteral("Tides & Times"));
}

class WebPageCaptureTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        open({folder("Draft", {document("Chapter", "chapter.md")}), standardFolder("Research")});
    }
};

TEST_F(WebPageCaptureTest, APageBecomesANoteInResearchUnderASafeName)
{
    WebPageCapture capture(*model);
    const QUrl address(QStringLiteral("https://example.org/tides"));
    const QByteArray page = "<title>../../Tides: a/b</title><p>The tide turns twice a day.</p>";
    ASSERT_TRUE(capture.file(address, page));
    ASSERT_TRUE(capture.file(address, page));
    EXPECT_EQ(tree(), QStringLiteral("Draft(Chapter),Research(../../Tides: a/b,../../Tides: a/b)"));
    const QList<BinderItem> notes = model->root().children[1].children;
    ASSERT_EQ(notes.size(), 2);
    EXPECT_TRUE(notes[0].isResource);
    EXPECT_NE(notes[0].fileName, notes[1].fileName);
    for (const BinderItem &note : notes) {
        ASSERT_TRUE(note.fileName.has_value());
        EXPECT_TRUE(note.fileName->startsWith(QStringLiteral("Research/")));
        EXPECT_EQ(note.fileName->count(u'/'), 1) << note.fileName->toStdString();
        EXPECT_FALSE(note.fileName->contains(QStringLiteral("../")));
        EXPECT_FALSE(note.fileName->mid(9).startsWith(u'.'));
    }
    const QString saved = QString::fromUtf8(readFile(*notes[0].fileName));
    EXPECT_TRUE(saved.startsWith(QStringLiteral("# ../../Tides: a/b\n\n> Captured ")));
    EXPECT_TRUE(saved.contains(QStringLiteral(" from <https://example.org/tides>\n\nThe tide turns twice a day.\n")));
    EXPECT_EQ(model->editorSelection(), QSet<QUuid>{notes[1].id});

    // A page without text files nothing and says why.
    EXPECT_FALSE(capture.file(address, "<script>render()</script>"));
    EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("No readable text found on that page")));
}
