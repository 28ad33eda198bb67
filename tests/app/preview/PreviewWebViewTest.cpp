/*
 * Checks the preview's web view from the outside: HTML and inputs go in through setInputs or
 * setHtml, and the results are read back from the load counter, the double-click signal, the files
 * in the page folder and scripts run in the page. The engine works in other processes and answers
 * through the event loop, so the tests turn that loop with waitFor and ask again where an answer
 * may be dropped. Static helpers that build policies, scripts and tokens are checked as plain
 * string functions. Whether the engine is available is a setting of the whole process, so a test
 * that overrides it puts it back before going on.
 */
#include "support/PreviewTestSupport.h"

#include "app/preview/web/PreviewPagePolicy.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <csignal>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// A fixture object is made for each test, so every test here starts with a fresh view and a load
// count of its own. The counts given to loads() are totals since SetUp, which is why they rise
// through a test instead of starting again at each step.
class PreviewWebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This comes before any widget: the page scheme has to be registered before the
        // application exists, and a QWidget cannot be made without an application.
        previewApplication();
        ASSERT_TRUE(folder.isValid());
        view = std::make_unique<PreviewWebView>();
        view->resize(600, 400);
        view->show();
        // Only a view that was made can tell which of the two ways of showing a page it took, so
        // the question comes last. A skip here keeps the test body from running, but TearDown
        // still runs.
        if (!view->usesWebEngine())
            GTEST_SKIP() << "QtWebEngine cannot start here";
    }
    // The view goes while the temporary folder still exists. After a SetUp that stopped before
    // making one, the pointer is null and reset() does nothing.
    void TearDown() override { view.reset(); }

    // True once at least this many loads have finished, counted over the view's whole life. As
    // more loads also satisfy it, a test that must rule out an extra load compares loadsFinished()
    // with the exact number after a further wait.
    bool loads(int count) { return waitFor([&] { return view->loadsFinished() >= count; }); }

    QTemporaryDir folder;
    std::unique_ptr<PreviewWebView> view;
};

// A token of digits alone made the engine read the view's host as an IPv4
// address, so about one view in forty could load none of its pages.
TEST(PreviewViewToken, AViewsHostIsNeverReadAsAnAddress)
{
    // The fault showed in about one token in forty, so a handful of tries could miss it. With 2000
    // tokens some 50 would be expected to fail.
    for (int i = 0; i < 2000; ++i) {
        const QString token = PreviewPagePolicy::newViewToken();
        const QUrl url = PreviewWebEngine::viewURL(token, u"page.html"_qs);
        ASSERT_TRUE(QHostAddress(url.host()).isNull()) << token.toStdString();
        // QUrl lowers the case of a host, so the token is compared after raising it again. This
        // holds only for tokens without lower-case letters, and it shows that the token can be
        // recovered from the address.
        ASSERT_EQ(url.host().toUpper(), token);
    }
}

TEST_F(PreviewWebViewTest, TwoUpdatesInOneTurnLoadOnlyTheNewest)
{
    PreviewWebView::Inputs inputs;
    inputs.baseFolder = folder.path();
    inputs.html = u"<!DOCTYPE html><html><head></head><body><p>first</p></body></html>"_qs;
    // No event is processed between the two calls, so the second set of inputs arrives before the
    // first could have been shown.
    view->setInputs(inputs);
    inputs.html = u"<!DOCTYPE html><html><head></head><body><p>second</p></body></html>"_qs;
    view->setInputs(inputs);
    ASSERT_TRUE(loads(1));
    // Give a stale load the chance to arrive, then look.
    waitFor([] { return false; }, 300);
    EXPECT_EQ(view->loadsFinished(), 1);
    // A busy machine may drop the first answer: ask until the page replies.
    EXPECT_TRUE(waitFor([&] { return evaluate(*view, u"document.body.textContent"_qs).toString() == u"second"; }));
    // The generation counts both updates although only one load finished. The page's file name is
    // built from this number, which is why the file expected below carries 2 and not 1.
    EXPECT_EQ(view->loadGeneration(), 2u);
    // The page files live in the view's private folder, the newest only.
    EXPECT_FALSE(view->pageFolder().startsWith(folder.path()));
    // The files are looked at until the list is right, as the writing and clearing away may still
    // be under way when the load ends. Hidden files are listed too, because page file names can
    // begin with a dot.
    EXPECT_TRUE(waitFor([&] {
        return QDir(view->pageFolder()).entryList(QDir::Files | QDir::Hidden)
            == QStringList{PreviewPagePolicy::pageFileName(view->token(), 2)};
    }));
    // The project's own folder is only read from: no page file may turn up among the writer's
    // files, not even a hidden one.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The same HTML again loads nothing.
    view->setInputs(inputs);
    // That nothing happens cannot be waited for, so the loop runs for a fixed time in which an
    // unwanted load could finish and be counted.
    waitFor([] { return false; }, 200);
    EXPECT_EQ(view->loadsFinished(), 1);
}

TEST_F(PreviewWebViewTest, ThePageRunsNoneOfItsOwnScriptsAndLoadsOnlyProjectFiles)
{
    // The width of 8 is what later tells a loaded picture from a refused one, whose natural width
    // is 0.
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(folder.filePath(u"figures"_qs)));
    ASSERT_TRUE(picture.save(folder.filePath(u"figures/map.png"_qs)));
    QTemporaryDir outside;
    ASSERT_TRUE(picture.save(outside.filePath(u"secret.png"_qs)));
    // The page's script tries to open the channel itself and call doubleClicked on the view's
    // object. A count of zero at the end shows that no such call came through.
    QSignalSpy clicks(view.get(), &PreviewWebView::doubleClicked);

    PreviewWebView::Inputs inputs;
    inputs.baseFolder = folder.path();
    // Only the last script of the page carries this nonce. It stands for the preview's own script
    // and has to run, while the script without a nonce, the onerror handler and the javascript:
    // link have to stay dead.
    inputs.scriptNonce = u"0f3a9c"_qs;
    inputs.html = u"<!DOCTYPE html><html><head></head><body><p id=text>Words</p>"
                  "<script>document.body.setAttribute('data-ran', 'script');"
                  "try { new QWebChannel(qt.webChannelTransport, function (c) { c.objects.velto.doubleClicked('x', 'y', 'z'); }); } catch (e) {}</script>"
                  "<img id=bad src=missing.png onerror=\"document.body.setAttribute('data-ran', 'onerror')\">"
                  "<a id=link href=\"javascript:document.body.setAttribute('data-ran','link')\">link</a>"
                  "<img id=inside src=\"figures/map.png\"><img id=escape src=\"../"_qs
        + QDir(folder.path()).relativeFilePath(outside.filePath(u"secret.png"_qs))
        + u"\"><img id=absolute src=\"file://"_qs + outside.filePath(u"secret.png"_qs)
        + u"\"><script nonce=\"0f3a9c\">document.body.setAttribute('data-own', 'yes');</script></body></html>"_qs;
    view->setInputs(inputs);
    ASSERT_TRUE(loads(1));
    // A javascript: address does nothing until it is followed, so the link is clicked from the
    // isolated world. The wait after it gives the handlers time to leave their mark if they could
    // run.
    evaluate(*view, u"document.getElementById('link').click()"_qs);
    waitFor([] { return false; }, 300);
    // The page answers (its own script ran), and the injected ones did not.
    EXPECT_TRUE(waitFor([&] {
        return evaluate(*view, u"document.body.getAttribute('data-own')"_qs).toString() == u"yes";
    }));
    // evaluate() gives a null value for a missing attribute and also for an answer that never
    // came. That is why the check for data-own, which needs a real answer, stands before this one.
    EXPECT_TRUE(evaluate(*view, u"document.body.getAttribute('data-ran')"_qs).isNull());
    EXPECT_EQ(clicks.count(), 0);
    // An answer that was dropped also turns into 0 through toInt(). The picture inside the project
    // is therefore waited for first: once it reports 8, the page is answering and its pictures are
    // being served, and only then are the zeros asked for.
    const auto width = [&](const char *id) {
        return evaluate(*view, u"document.getElementById('%1').naturalWidth"_qs.arg(QLatin1String(id))).toInt();
    };
    EXPECT_TRUE(waitFor([&] { return width("inside") == 8; }));
    EXPECT_EQ(width("escape"), 0);
    EXPECT_EQ(width("absolute"), 0);
}

TEST_F(PreviewWebViewTest, ADoubleClickReportsTheWordItsContextAndTheNearestSourceId)
{
    // The spy keeps each report until it is taken. takeFirst() below empties it again, so that the
    // next wait for a click cannot be met by the one before.
    QSignalSpy clicks(view.get(), &PreviewWebView::doubleClicked);
    // A page replaced by another keeps reporting (the channel reconnects).
    view->setHtml(u"<html><body><p>an earlier page</p></body></html>"_qs);
    ASSERT_TRUE(loads(1));
    PreviewWebView::Inputs inputs;
    inputs.baseFolder = folder.path();
    inputs.html = u"<html><body><p id=plain>The ferry left the quay with two suitcases.</p>"
                  "<div id=\"ref-marlow2019\" class=csl-entry><span id=entry>Marlow, A. Storms.</span></div>"
                  "</body></html>"_qs;
    view->setInputs(inputs);
    ASSERT_TRUE(loads(2));
    // A made-up dblclick event selects no word as a real one does, so the script first selects the
    // characters from %2 up to, but not including, %3 in the element's first text node. The event
    // is sent to the element and bubbles, so a listener higher in the document hears it. In "The
    // ferry", 4 and 9 select "ferry".
    const QString doubleClick = u"(function () { var node = document.getElementById('%1').firstChild;"
                                " var range = document.createRange(); range.setStart(node, %2); range.setEnd(node, %3);"
                                " var s = window.getSelection(); s.removeAllRanges(); s.addRange(range);"
                                " document.getElementById('%1').dispatchEvent(new MouseEvent('dblclick', {bubbles: true})); })()"_qs;
    ASSERT_TRUE(waitFor([&] {
        // The click is repeated until a report arrives, so the test does not rest on the page's
        // channel being connected at the moment the load count rises. Once a report is there, no
        // further click is sent.
        if (clicks.isEmpty())
            evaluate(*view, doubleClick.arg(u"plain"_qs).arg(4).arg(9));
        return !clicks.isEmpty();
    }));
    QList<QVariant> click = clicks.takeFirst();
    EXPECT_EQ(click.at(0).toString(), u"ferry"_qs);
    // The sentence has 43 characters, so left(44) is the whole of it: a short block is reported in
    // full as the context.
    EXPECT_EQ(click.at(1).toString(), u"The ferry left the quay with two suitcases."_qs.left(44));
    // The paragraph has the id "plain", and still the source id is empty: an ordinary id is not
    // taken for a source.
    EXPECT_EQ(click.at(2).toString(), QString());
    evaluate(*view, doubleClick.arg(u"entry"_qs).arg(0).arg(6));
    ASSERT_TRUE(waitFor([&] { return !clicks.isEmpty(); }));
    click = clicks.takeFirst();
    EXPECT_EQ(click.at(0).toString(), u"Marlow"_qs);
    // The clicked span has an id of its own, "entry". The report passes over it and names the
    // enclosing element, whose id begins with "ref-".
    EXPECT_EQ(click.at(2).toString(), u"ref-marlow2019"_qs);
    EXPECT_EQ(click.at(3).toInt(), -1) << "no source line there";

    // In a block that carries its source line: the line, and which of the
    // word's appearances in the block was clicked.
    inputs.html = u"<html><body><p data-velto-line=\"4\">The cat sat; <em id=twice>the cat</em> again.</p>"
                  "</body></html>"_qs;
    view->setInputs(inputs);
    ASSERT_TRUE(loads(3));
    ASSERT_TRUE(waitFor([&] {
        if (clicks.isEmpty())
            evaluate(*view, doubleClick.arg(u"twice"_qs).arg(4).arg(7));
        return !clicks.isEmpty();
    }));
    click = clicks.takeFirst();
    EXPECT_EQ(click.at(0).toString(), u"cat"_qs);
    EXPECT_EQ(click.at(3).toInt(), 4);
    // Appearances are counted from 0 over the text of the whole block. In "The cat sat; the cat
    // again." the word stands at 4 and at 17, and the emphasised one is the second, so its number
    // is 1, although it is the first within its own element.
    EXPECT_EQ(click.at(4).toInt(), 1);
}

TEST_F(PreviewWebViewTest, ZoomReachesThePageAndATinyChangeIsIgnored)
{
    PreviewWebView::Inputs inputs;
    inputs.html = u"<html><body>x</body></html>"_qs;
    inputs.zoom = 1.5;
    view->setInputs(inputs);
    ASSERT_TRUE(loads(1));
    EXPECT_DOUBLE_EQ(view->engineView()->zoomFactor(), 1.5);
    // The zoom is handed over in two ways, as the engine's factor and as the style property --zoom
    // on the root element. The property is set inside the page and read back by script, so it is
    // waited for.
    EXPECT_TRUE(waitFor([&] {
        return evaluate(*view, u"document.documentElement.style.getPropertyValue('--zoom')"_qs).toString() == u"1.5";
    }));
    // The step from 1.5 to 1.505 is only 0.005, and the factor has to stay exactly where it was
    // instead of following it.
    inputs.zoom = 1.505;
    view->setInputs(inputs);
    EXPECT_DOUBLE_EQ(view->engineView()->zoomFactor(), 1.5);
}

// A page that follows the system ("light dark", as the preview's own page
// does) takes the window's dark appearance: light text, not the engine's
// light-scheme black on the dark background.
TEST_F(PreviewWebViewTest, InADarkWindowThePageWritesLightText)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    // The palette is set before the HTML, so the page is made for a dark window from its first
    // load.
    view->setPalette(dark);
    view->setHtml(u"<html><head><style>:root { color-scheme: light dark; }</style></head><body>x</body></html>"_qs);
    ASSERT_TRUE(loads(1));
    EXPECT_TRUE(waitFor([&] {
        // The palette's own text colour would read rgb(238, 238, 238). Pure white is the engine's
        // default text for a dark scheme, so this shows that the scheme reached the page and not
        // merely a colour copied from the palette.
        return evaluate(*view, u"getComputedStyle(document.body).color"_qs).toString() == u"rgb(255, 255, 255)";
    }));
}

TEST_F(PreviewWebViewTest, ThePageReloadsOnceAfterItsRendererEnds)
{
    PreviewWebView::Inputs inputs;
    inputs.baseFolder = folder.path();
    inputs.html = u"<html><body><p>survives</p></body></html>"_qs;
    view->setInputs(inputs);
    ASSERT_TRUE(loads(1));
    QWebEnginePage *page = view->engineView()->page();
    // The process number is asked for at each call because the reloaded page may run in another
    // renderer. The page object itself stays the same throughout.
    const auto crash = [&] {
        const qint64 renderer = page->renderProcessPid();
        // kill() with 0 would signal the test's whole process group, so a page without a renderer
        // must not get that far. The assertion leaves only the lambda; the count that is waited
        // for next then fails the test.
        ASSERT_GT(renderer, 0);
        ::kill(pid_t(renderer), SIGKILL);
    };
    crash();
    ASSERT_TRUE(loads(2)) << "the page came back";
    EXPECT_TRUE(waitFor([&] { return evaluate(*view, u"document.body.textContent"_qs).toString() == u"survives"; }));
    crash();
    waitFor([] { return false; }, 1500);
    EXPECT_EQ(view->loadsFinished(), 2) << "a second end of the same page is not reloaded";
}

// A new page whose head is the same takes its body in place of a load:
// the document stays (a mark set on it survives), the body is the new one,
// the page shows from its top as after a load, and the body's handlers stay
// as dead as in a loaded page. A new head or a script loads the page.
TEST_F(PreviewWebViewTest, ANewBodyUnderTheSameHeadIsSetInPlaceAndAnythingElseLoads)
{
    // Only the style reaches the head, while the body tag and the end of the page are the same for
    // every call. So a changed style means a new head, and a changed body alone leaves everything
    // around it equal.
    const auto page = [](const QString &style, const QString &body) {
        return u"<!DOCTYPE html><html><head><style>"_qs + style + u"</style></head><body>"_qs + body
            + u"</body></html>"_qs;
    };
    // The view is 400 pixels high, so a block of 3000 pixels gives the page something to scroll.
    const QString tall = u"<div style=\"height: 3000px\">tall</div>"_qs;
    PreviewWebView::Inputs inputs;
    inputs.baseFolder = folder.path();
    inputs.scriptNonce = u"n1"_qs;
    inputs.html = page(u"p { color: red }"_qs, u"<p id=text>first</p>"_qs + tall);
    view->setInputs(inputs);
    ASSERT_TRUE(loads(1));
    const auto text = [&] { return evaluate(*view, u"document.getElementById('text').textContent"_qs).toString(); };
    const auto marked = [&] {
        return evaluate(*view, u"document.documentElement.getAttribute('data-mark')"_qs).toString() == u"kept";
    };
    ASSERT_TRUE(waitFor([&] { return text() == u"first"; }));
    // The mark goes on the root element and not on the body, so replacing the body's content
    // leaves it alone and only a new document loses it.
    evaluate(*view, u"document.documentElement.setAttribute('data-mark', 'kept'); window.scrollTo(0, 800)"_qs);
    ASSERT_TRUE(waitFor([&] { return evaluate(*view, u"window.scrollY"_qs).toInt() > 0; }));
    const QUrl url = view->engineView()->page()->url();

    // The nonce changes together with the body. As the head given is still the same, this alone
    // must not cause a load.
    inputs.scriptNonce = u"n2"_qs;
    inputs.html = page(u"p { color: red }"_qs, u"<p id=text>second</p>"_qs + tall
                                                   + u"<img src=missing.png onerror=\"document.body.setAttribute('data-ran', 'x')\">"_qs);
    view->setInputs(inputs);
    // A body set in place counts as a finished load too, so callers can wait for either kind in
    // the same way. The text is read straight after it without asking again, as the new body must
    // already be there.
    ASSERT_TRUE(loads(2));
    EXPECT_EQ(text(), u"second"_qs);
    EXPECT_TRUE(marked()) << "the body was set in the document shown";
    EXPECT_EQ(view->engineView()->page()->url(), url);
    EXPECT_EQ(evaluate(*view, u"window.scrollY"_qs).toInt(), 0);
    // The missing picture needs a moment to fail, and only then would its onerror handler run.
    waitFor([] { return false; }, 200);
    EXPECT_TRUE(evaluate(*view, u"document.body.getAttribute('data-ran')"_qs).isNull());

    // Only what changed is swapped, and the body is what the new page's own
    // body parses to.
    inputs.html = page(u"p { color: red }"_qs, u"<h2>Arrival</h2>\n<p>one</p>\n<p>two</p>\n<p>three</p>\n"_qs + tall);
    view->setInputs(inputs);
    ASSERT_TRUE(loads(3));
    // These are properties of the node objects, not attributes. They vanish if a node is made
    // anew, even from the same HTML, and they do not show in innerHTML, which is compared below as
    // exact text.
    evaluate(*view, u"document.querySelector('h2').kept = true; document.querySelector('div').kept = true"_qs);
    const QString changed = u"<h2>Arrival</h2>\n<p>one</p>\n<p>two, <em>changed</em></p>\n<p>3</p>\n<p>four</p>\n"_qs;
    inputs.html = page(u"p { color: red }"_qs, changed + tall);
    view->setInputs(inputs);
    ASSERT_TRUE(loads(4));
    EXPECT_EQ(evaluate(*view, u"document.body.innerHTML"_qs).toString(), changed + tall);
    EXPECT_TRUE(evaluate(*view, u"document.querySelector('h2').kept === true"_qs).toBool());
    EXPECT_TRUE(evaluate(*view, u"document.querySelector('div').kept === true"_qs).toBool());
    EXPECT_TRUE(marked());
    // The page file follows, for a reload after the renderer ends.
    EXPECT_TRUE(waitFor([&] {
        return QDir(view->pageFolder()).entryList(QDir::Files | QDir::Hidden)
            == QStringList{PreviewPagePolicy::pageFileName(view->token(), 4)};
    }));

    inputs.html = page(u"p { color: blue }"_qs, u"<p id=text>third</p>"_qs);
    view->setInputs(inputs);
    ASSERT_TRUE(loads(5));
    EXPECT_TRUE(waitFor([&] { return text() == u"third"; }));
    EXPECT_FALSE(marked()) << "a new head is a new load";

    // The last load took the mark away, so it is set again before the next step. This time the
    // style stays blue, and the script in the body is the only reason to load.
    evaluate(*view, u"document.documentElement.setAttribute('data-mark', 'kept')"_qs);
    inputs.scriptNonce = u"n3"_qs;
    inputs.html = page(u"p { color: blue }"_qs, u"<p id=text>fourth</p><script nonce=\"n3\">"
                                                    "document.body.setAttribute('data-own', 'yes');</script>"_qs);
    view->setInputs(inputs);
    ASSERT_TRUE(loads(6));
    EXPECT_TRUE(waitFor([&] {
        return evaluate(*view, u"document.body.getAttribute('data-own')"_qs).toString() == u"yes";
    })) << "a page with a script of its own is loaded, and runs it";
    EXPECT_FALSE(marked());
}

TEST(PreviewWebViewPolicyTest, OnlyABodyUnderTheSameHeadAndTailWithoutScriptsGoesInPlace)
{
    const QString head = u"<!DOCTYPE html><html><head><meta charset=utf-8><style>b {}</style></head>"_qs;
    const QString shown = head + u"<body><p>old</p></body>\n</html>"_qs;
    struct Case {
        const char *what;
        QString next;
        // No value means that the page has to be loaded. An empty string is a valid answer of
        // another kind: the new page may go in place, and its body is empty.
        std::optional<QString> body;
    };
    // Everything outside the body's content has to match to the character. The page shown ends in
    // "</body>", a line break and "</html>", so the same page without that line break already
    // needs a load. Tag names are matched in either case, as the SCRIPT entry shows.
    const QList<Case> cases = {
        {"a new body", head + u"<body><p>new</p><img src=a.png></body>\n</html>"_qs, u"<p>new</p><img src=a.png>"_qs},
        {"an empty body", head + u"<body></body>\n</html>"_qs, QString()},
        {"another style", u"<!DOCTYPE html><html><head><meta charset=utf-8><style>i {}</style></head>"
                          "<body><p>new</p></body>\n</html>"_qs,
         std::nullopt},
        {"another body tag", head + u"<body dir=rtl><p>new</p></body>\n</html>"_qs, std::nullopt},
        {"another tail", head + u"<body><p>new</p></body></html>"_qs, std::nullopt},
        {"a script", head + u"<body><p>new</p><SCRIPT nonce=x>go()</SCRIPT></body>\n</html>"_qs, std::nullopt},
        {"no body", head + u"<p>new</p>"_qs, std::nullopt},
    };
    for (const Case &item : cases)
        EXPECT_EQ(PreviewPagePolicy::bodyInPlace(shown, item.next), item.body) << item.what;
    EXPECT_EQ(PreviewPagePolicy::bodyInPlace(head + u"<body><script>a()</script></body>\n</html>"_qs,
                                             head + u"<body><p>new</p></body>\n</html>"_qs),
              std::nullopt)
        << "the page shown ran a script of its own";
    // The HTML is passed to the script as a quoted string, so its own quotation marks have to be
    // escaped or they would end the string early.
    EXPECT_TRUE(PreviewPagePolicy::replaceBodyScript(u"<p>\"x\"</p>"_qs).endsWith(u"})(\"<p>\\\"x\\\"</p>\");"_qs));
}

TEST(PreviewWebViewPolicyTest, ThePolicyGoesFirstInTheHeadAndNumbersAreWrittenForScripts)
{
    const QString policy = PreviewPagePolicy::contentSecurityPolicy(u"abc"_qs);
    EXPECT_TRUE(policy.startsWith(u"default-src 'none'; script-src 'nonce-abc';"_qs));
    // Without a nonce there is no script that may run, so the policy forbids them outright instead
    // of naming an empty nonce.
    EXPECT_TRUE(PreviewPagePolicy::contentSecurityPolicy(QString()).contains(u"script-src 'none';"_qs));
    // A policy in a meta element governs only what comes after it, so it has to stand before the
    // page's own head content. The tag is found in capitals too, and <header> must not be mistaken
    // for <head>. Without a head the policy follows the html tag, and in a bare fragment it comes
    // first.
    const QString page = PreviewPagePolicy::withPolicy(u"<!DOCTYPE html><html lang=en><HEAD><meta charset=utf-8>"
                                                       "<header>x</header>"_qs,
                                                       u"n"_qs);
    EXPECT_TRUE(page.startsWith(u"<!DOCTYPE html><html lang=en><HEAD><meta http-equiv=\"Content-Security-Policy\""_qs));
    EXPECT_TRUE(PreviewPagePolicy::withPolicy(u"<p>bare</p>"_qs, u"n"_qs).startsWith(u"<meta http-equiv="_qs));
    EXPECT_TRUE(PreviewPagePolicy::withPolicy(u"<html><header>h</header>"_qs, u"n"_qs)
                    .startsWith(u"<html><meta http-equiv="_qs));
    // A whole number keeps its decimal, and 1.1 is written in its short form, not with the long
    // tail of digits its binary value has.
    EXPECT_EQ(PreviewPagePolicy::scriptNumber(1.0), u"1.0"_qs);
    EXPECT_EQ(PreviewPagePolicy::scriptNumber(0.25), u"0.25"_qs);
    EXPECT_EQ(PreviewPagePolicy::scriptNumber(1.1), u"1.1"_qs);
    EXPECT_EQ(PreviewPagePolicy::scrollToAnchorScript(QString(), true), std::nullopt);
    // The id is written between double quotation marks, so the apostrophe in it cannot end the
    // string.
    EXPECT_TRUE(PreviewPagePolicy::sectionScrollScript(u"A'B"_qs, 0.5).contains(u"'velto-doc-' + \"A'B\""_qs));
    // The queries for a colour scheme are replaced by ones with a fixed answer: min-width 0
    // matches any window, and max-width 0 matches none that has a width. The dark rules therefore
    // apply and the light ones do not, whether or not a space follows the colon.
    const QString dark = PreviewPagePolicy::forDarkAppearance(
        u"<html><head></head><style>@media (prefers-color-scheme: dark) { a {} } @media (prefers-color-scheme:light) {}"_qs);
    EXPECT_TRUE(dark.contains(u"@media (min-width: 0px)"_qs));
    EXPECT_TRUE(dark.contains(u"@media (max-width: 0px)"_qs));
    EXPECT_TRUE(dark.contains(u"<head><style>:root { color-scheme: dark !important; }</style>"_qs));
    EXPECT_TRUE(PreviewPagePolicy::showsPreview(QUrl()));
    EXPECT_TRUE(PreviewPagePolicy::showsPreview(QUrl(u"velto-preview://ab/.velto-preview-AB-3.html"_qs)));
    EXPECT_FALSE(PreviewPagePolicy::showsPreview(QUrl(u"https://example.org/page"_qs)));
}

TEST(PreviewWebViewFallbackTest, WithoutTheEngineTheHtmlShowsInATextBrowser)
{
    previewApplication();
    // The override is needed only while the view is being made, since the view chooses then and
    // keeps its choice. Setting it back to no value at once lets later tests in this process find
    // the engine again.
    PreviewWebEngine::setAvailableForTesting(false);
    PreviewWebView view;
    PreviewWebEngine::setAvailableForTesting(std::nullopt);
    ASSERT_FALSE(view.usesWebEngine());
    view.setHtml(u"<html><body><h1>Help</h1><script>x()</script></body></html>"_qs);
    ASSERT_NE(view.textBrowser(), nullptr);
    EXPECT_TRUE(view.textBrowser()->toPlainText().contains(u"Help"_qs));

    // A long chapter's page is made into a document on a worker: the
    // window goes on meanwhile, and the newest page is the one shown.
    QString chapter = u"<html><body><h1>Chapter</h1>"_qs;
    for (int i = 0; i < 3000; ++i)
        chapter += u"<p>The tide came in over the quay, paragraph %1.</p>"_qs.arg(i);
    // The long pages are measured against the count so far, since the short page above was shown
    // by this same view.
    const int before = view.loadsFinished();
    view.setHtml(chapter + u"<p>First version.</p></body></html>"_qs);
    view.setHtml(chapter + u"<p>Second version.</p></body></html>"_qs);
    // Checked before any event is processed: neither call may have made the document itself, or
    // the window would have stood still for that time.
    EXPECT_EQ(view.loadsFinished(), before);
    ASSERT_TRUE(waitFor([&] { return view.loadsFinished() > before; }));
    // One more turn of the loop gives a result for the first version the chance to arrive and be
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.loadsFinished(), before + 1);
    EXPECT_TRUE(view.textBrowser()->toPlainText().contains(u"Second version."_qs));
    EXPECT_TRUE(view.textBrowser()->toPlainText().contains(u"paragraph 2999."_qs));
}

// A window starts the engine in one turn and makes its first view in a
// later one: only the first view of the run, and only where the engine may
// start, waits for that.
TEST(PreviewEngineStartTest, TheEngineStartsAheadOfTheFirstViewOnlyOnce)
{
    previewApplication();
    // An engine once started stays started for the whole process, so this test says something only
    // when no view was made before it in the same run.
    if (PreviewWebEngine::started())
        GTEST_SKIP() << "an earlier test of this run started the engine";
    // The refusal is tried first, because it must leave the engine unstarted for the real start
    // further down.
    PreviewWebEngine::setAvailableForTesting(false);
    EXPECT_FALSE(PreviewWebEngine::startAheadOfFirstView()) << "where the engine may not start, a view is made at once";
    EXPECT_FALSE(PreviewWebEngine::started());
    PreviewWebEngine::setAvailableForTesting(std::nullopt);
    if (!PreviewWebEngine::available())
        GTEST_SKIP() << "QtWebEngine cannot start here";

    EXPECT_TRUE(PreviewWebEngine::startAheadOfFirstView());
    EXPECT_TRUE(PreviewWebEngine::started());
    EXPECT_FALSE(PreviewWebEngine::startAheadOfFirstView()) << "a later view is made at once";

    // The view made in the next turn shows its page on the started engine.
    PreviewWebView view;
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(view.usesWebEngine());
    view.setHtml(u"<p>Started ahead.</p>"_qs);
    ASSERT_TRUE(waitFor([&] { return view.loadsFinished() >= 1; }));
    EXPECT_EQ(evaluate(view, u"document.body.innerText.trim()"_qs).toString(), u"Started ahead."_qs);
}

} // namespace
