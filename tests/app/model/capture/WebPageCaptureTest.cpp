// Web pages captured into Research: only web addresses with a host, the
// page's text without its scripts and styles, a safe file name of its own,
// and the note with its source and date added to Research.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/capture/WebPageCapture.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

using namespace velto;
using namespace velto::testing;

TEST(WebPageCaptureRulesTest, OnlyWebAddressesWithAHostAreFetched)
{
    struct Case {
        const char *typed;
        const char *address; // empty: refused
    };
    // Blanks around the input are dropped, a bare host gets https in front, and an explicit http
    // stays as typed. Other schemes, a scheme without a host, inner spaces and blank input are
    // refused.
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
        // A refusal comes back as nullopt and is turned into an empty string here, so one
        // comparison serves accepted and refused rows alike.
        const std::optional<QUrl> url = WebPageCapture::webAddress(QString::fromLatin1(c.typed));
        EXPECT_EQ(url ? url->toString() : QString(), QString::fromLatin1(c.address)) << c.typed;
    }
}

TEST(WebPageCaptureRulesTest, TheReadableTextLeavesScriptsAndStylesOut)
{
    // The title holds a tag and an entity, one script tag is in capitals with an attribute, four
    // line breaks stand in a row and an image sits in mid-sentence, so each check below has
    // something to catch.
    const QString html = QStringLiteral(
        "<html><head><title> Tides &amp; <b>Times</b> </title><style>p{color:red}</style>"
        "<script>document.write('evil')</script></head><body><p>First paragraph.</p>\n\n\n\n"
        "<SCRIPT type=x>alert(2)</SCRIPT><p>Second <img src=\"http://tracker/x.png\">one.</p></body></html>");
    const QString text = WebPageCapture::readableText(html);
    EXPECT_FALSE(text.contains(QStringLiteral("evil")));
    EXPECT_FALSE(text.contains(QStringLiteral("alert")));
    EXPECT_FALSE(text.contains(QStringLiteral("color")));
    EXPECT_TRUE(text.contains(QStringLiteral("First paragraph.")));
    // The image tag must go without leaving a gap of its own, so that "Second " and "one." join
    // with a single space.
    EXPECT_TRUE(text.contains(QStringLiteral("Second one.")));
    // The four line breaks between the paragraphs may leave at most two in a row.
    EXPECT_FALSE(text.contains(QStringLiteral("\n\n\n")));
    // The inner tag is dropped, the entity decoded and the outer blanks trimmed.
    EXPECT_EQ(WebPageCapture::pageTitle(html), QStringLiteral("Tides & Times"));

    // A script never closed takes the rest of the page with it, at once
    // however many there are; a title is kept to a name's length.
    QString hostile = QStringLiteral("<title>") + QString(5000, u'T') + QStringLiteral("</title><p>Kept.</p>");
    // With 20000 openings and no closing tag, an extractor that searched to the end of the page
    // again for each one would take quadratic time.
    for (int i = 0; i < 20000; ++i)
        hostile += QStringLiteral("<script>x<p>lost ");
    // The exact match also shows that the title's 5000 letters are not part of the readable text.
    EXPECT_EQ(WebPageCapture::readableText(hostile), QStringLiteral("Kept."));
    EXPECT_EQ(WebPageCapture::pageTitle(hostile).size(), WebPageCapture::longestTitle);
    // A title without its closing tag counts as no title, instead of swallowing the rest of the
    // page.
    EXPECT_TRUE(WebPageCapture::pageTitle(u"<title>never closed"_qs).isEmpty());
}

// Opens a project with Draft at index 0 and Research at index 1. The tests reach Research as
// root().children[1], so the order passed to open matters.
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
    // The title holds ../, a slash and a colon. The binder may show it unchanged, but the file
    // name must not carry it over as a path.
    const QByteArray page = "<title>../../Tides: a/b</title><p>The tide turns twice a day.</p>";
    ASSERT_TRUE(capture.file(address, page));
    // The same page is filed twice on purpose: titles may repeat, file names may not.
    ASSERT_TRUE(capture.file(address, page));
    EXPECT_EQ(tree(), QStringLiteral("Draft(Chapter),Research(../../Tides: a/b,../../Tides: a/b)"));
    const QList<BinderItem> notes = model->root().children[1].children;
    // An ASSERT, because both notes are indexed below.
    ASSERT_EQ(notes.size(), 2);
    EXPECT_TRUE(notes[0].isResource);
    EXPECT_NE(notes[0].fileName, notes[1].fileName);
    for (const BinderItem &note : notes) {
        ASSERT_TRUE(note.fileName.has_value());
        EXPECT_TRUE(note.fileName->startsWith(QStringLiteral("Research/")));
        // The one slash is the one after Research, so nothing in the title has made a subfolder.
        EXPECT_EQ(note.fileName->count(u'/'), 1) << note.fileName->toStdString();
        EXPECT_FALSE(note.fileName->contains(QStringLiteral("../")));
        // "Research/" is 9 characters long, so mid(9) is the bare file name; a leading dot would
        // make it a hidden file.
        EXPECT_FALSE(note.fileName->mid(9).startsWith(u'.'));
    }
    const QString saved = QString::fromUtf8(readFile(*notes[0].fileName));
    // The capture date stands between this piece and the next, so the text is matched in two parts
    // around it.
    EXPECT_TRUE(saved.startsWith(QStringLiteral("# ../../Tides: a/b\n\n> Captured ")));
    EXPECT_TRUE(saved.contains(QStringLiteral(" from <https://example.org/tides>\n\nThe tide turns twice a day.\n")));
    // The note filed last is the only one selected.
    EXPECT_EQ(model->editorSelection(), IdSet{notes[1].id});

    // A page without text files nothing and says why.
    EXPECT_FALSE(capture.file(address, "<script>render()</script>"));
    // Once the script is stripped nothing is left, so a page drawn only by script counts as having
    // no text.
    EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("No readable text found on that page")));
}

// A page served on the loopback, all at once or a byte at a time.
class SlowPageServer {
public:
    QByteArray page;
    int byteEveryMs = 0; // 0: everything at once

    SlowPageServer()
    {
        // No port is given, so the system picks a free one; url() has a usable port only after
        // this call.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The blank line ends the request's headers; the reply starts only then. The
                    // page and its pace are read at that moment, so a test can change them between
                    // captures on one server.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    // The full length is announced even when the body drips, so the client knows
                    // that the page is incomplete until the last byte.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                                  + QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n");
                    if (byteEveryMs == 0) {
                        socket->write(page);
                        // disconnectFromHost sends what is still buffered before it closes, so the
                        // page is not cut short.
                        socket->disconnectFromHost();
                        return;
                    }
                    // The timer is a child of the socket, so it ends with the socket when the
                    // client hangs up.
                    auto *timer = new QTimer(socket);
                    // The count is shared on the heap because this handler returns long before the
                    // last byte is sent.
                    auto sent = std::make_shared<qsizetype>(0);
                    QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent] {
                        if (*sent >= page.size()) {
                            timer->stop();
                            socket->disconnectFromHost();
                            return;
                        }
                        socket->write(page.mid((*sent)++, 1));
                    });
                    timer->start(byteEveryMs);
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/page").arg(m_server.serverPort()); }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

TEST_F(WebPageCaptureTest, EveryEndIsToldAndCancelIsFinal)
{
    struct End {
        // The flag seen tells a finish with captured false from no finish at all.
        bool captured = false;
        QString failure;
        bool seen = false;
    };
    // Runs one capture to its end: starts it, does whatever the caller wants meanwhile, then waits
    // up to 20 seconds for finished.
    const auto run = [](WebPageCapture &capture, const QString &address, const std::function<void()> &meanwhile = {}) {
        End end;
        // Connected before start, so that a refusal reported from within start is not missed.
        QObject::connect(&capture, &WebPageCapture::finished, &capture, [&end](bool captured, const QString &failure) {
            end = {captured, failure, true};
        });
        capture.start(address);
        if (meanwhile)
            meanwhile();
        EXPECT_TRUE(waitUntil([&] { return end.seen; }, 20000));
        return end;
    };
    const qsizetype notes = model->root().children[1].children.size();

    SlowPageServer server;
    server.page = "<title>Harbour</title><p>The tide turns.</p>";
    {
        WebPageCapture capture(*model);
        const End end = run(capture, server.url());
        EXPECT_TRUE(end.captured);
        EXPECT_TRUE(end.failure.isEmpty());
    }
    // A closed port and a page too slow for the whole limit say why.
    {
        // Listening and closing again yields a port number on which nobody answers.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const quint16 port = closed.serverPort();
        closed.close();
        WebPageCapture capture(*model);
        const End end = run(capture, QStringLiteral("http://127.0.0.1:%1/").arg(port));
        EXPECT_FALSE(end.captured);
        EXPECT_TRUE(end.failure.startsWith(QStringLiteral("The page couldn't be fetched"))) << end.failure.toStdString();
    }
    // The page is 44 bytes, so at 40 ms each it needs about 1.8 seconds against a limit of 600 ms.
    // Bytes keep coming all the while, so only a limit on the whole fetch ends it, not one on
    // silence.
    server.byteEveryMs = 40;
    {
        WebPageCapture capture(*model);
        capture.setTimeLimit(600);
        const End end = run(capture, server.url());
        EXPECT_FALSE(end.captured);
        EXPECT_TRUE(end.failure.contains(QStringLiteral("took longer than"))) << end.failure.toStdString();
    }
    // Cancelled while the page arrives: nothing is filed, then or later.
    server.byteEveryMs = 2;
    {
        WebPageCapture capture(*model);
        // At 2 ms a byte the page takes some 88 ms, so a cancel after 30 ms falls in the middle of
        // it.
        const End end = run(capture, server.url(), [&capture] {
            waitUntil([] { return false; }, 30); // a few bytes in
            capture.cancel();
        });
        // A cancelled capture still emits finished; the empty failure text tells it from a failed
        // one.
        EXPECT_FALSE(end.captured);
        EXPECT_TRUE(end.failure.isEmpty());
        waitUntil([] { return false; }, 300); // the rest of the page would have come
    }
    // Of the captures so far only the first filed a note, hence one more than at the start.
    EXPECT_EQ(model->root().children[1].children.size(), notes + 1);
    // The temporary pointer lives until the whole expression ends, so the capture outlasts run.
    EXPECT_EQ(run(*std::make_unique<WebPageCapture>(*model), QStringLiteral("not an address")).failure,
              QStringLiteral("That doesn't look like a web address."));
}
