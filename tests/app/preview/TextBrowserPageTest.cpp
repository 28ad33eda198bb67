/*
 * Checks the page the preview falls back to where the web engine is not used. First the HTML is
 * cut down to what a QTextBrowser can draw, then a style sheet is made from the window's palette,
 * and both steps are compared as text. The last test takes the whole way through PreviewWebView
 * and judges the pixels it draws.
 */
#include "app/preview/web/PreviewWebEngine.h"
#include "app/preview/web/PreviewWebView.h"
#include "app/preview/web/TextBrowserPage.h"

#include "tests/app/preview/support/PreviewTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// What the text view gets of a page: the text and plain markup, none of
// what it cannot draw.
TEST(TextBrowserPageTest, ThePageLosesWhatTheTextViewCannotDrawAndKeepsItsText)
{
    struct Case {
        const char *name;
        QString page;
        QString expected;
    };
    // Separate rules meet here. A style, script or svg goes with all it holds, while a div or p
    // loses only its inline looks. Escaped markup in a code sample is text and stays as it is.
    // Neighbouring badges get a space between them, and an empty div is put before inline text
    // that follows a block. A script that is never closed takes everything after it to the end of
    // the page.
    const Case cases[] = {
        {"style sheet and script", u"<head><style>body{background:Canvas}</style></head><body><p>A</p><script>x()</script></body>"_qs,
         u"<head></head><body><p>A</p></body>"_qs},
        {"upper case, attributes", u"<STYLE type=\"text/css\">p{}</STYLE ><p>B</p>"_qs, u"<p>B</p>"_qs},
        {"inline looks in tags", u"<div class=\"sheet\" style=\"color:#fff\" bgcolor=red><p style='x'>C</p></div>"_qs,
         u"<div class=\"sheet\"><p>C</p></div>"_qs},
        {"a code sample keeps its text", u"<pre><code>&lt;p style=\"x\"&gt;</code></pre>"_qs,
         u"<pre><code>&lt;p style=\"x\"&gt;</code></pre>"_qs},
        {"svg pages and links", u"<link rel=\"stylesheet\" href=\"a.css\"><meta charset=\"utf-8\"><svg viewBox=\"0 0 1 1\"><text>t</text></svg><p>D</p>"_qs,
         u"<p>D</p>"_qs},
        {"chips stay apart", u"<span class=\"badge\">a</span><span class=\"badge\">b</span>"_qs,
         u"<span class=\"badge\">a</span>&nbsp; <span class=\"badge\">b</span>"_qs},
        {"text after a block starts its own line", u"<div>sub</div><span>chip</span>"_qs,
         u"<div>sub</div><div></div><span>chip</span>"_qs},
        {"a cut page", u"<p>E</p><script>never closed"_qs, u"<p>E</p>"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextBrowserPage::content(c.page), c.expected) << c.name;
}

TEST(TextBrowserPageTest, TheStyleSheetTakesTheWindowsColours)
{
    // Only Base and Text are set, since they are the two colours looked for: 0x1e and 0xee have to
    // come out as the sheet's background and text, written as #1e1e1e and #eeeeee.
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    const QString sheet = TextBrowserPage::styleSheet(dark);
    EXPECT_TRUE(sheet.contains(u"body { color: #eeeeee; background-color: #1e1e1e; }"_qs)) << sheet.toStdString();
}

// The fallback draws a readable page: the window's background, not black,
// and the text of the page, in a light and a dark window.
TEST(TextBrowserPageTest, TheFallbackViewDrawsAReadablePageInBothPalettes)
{
    previewApplication();
    const QString page = u"<html><head><style>body{color:CanvasText;background:Canvas;display:flex}</style></head>"
                         "<body><h1>Title</h1><p class=\"l\" style=\"height:3px;background:#ccc\"></p>"
                         "<p>Some words.</p></body></html>"_qs;
    for (const bool darkWindow : {false, true}) {
        QPalette palette;
        if (darkWindow) {
            palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
            palette.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2a));
            palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
            palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        }
        // The engine is switched off just for the construction, so the view takes the text browser
        // even on a machine where the engine could run.
        PreviewWebEngine::setAvailableForTesting(false);
        PreviewWebView view;
        PreviewWebEngine::setAvailableForTesting(std::nullopt);
        view.setPalette(palette);
        view.resize(320, 200);
        view.setHtml(page);
        ASSERT_NE(view.textBrowser(), nullptr);
        EXPECT_EQ(view.textBrowser()->toPlainText().trimmed().split(u'\n').first(), u"Title"_qs);
        const QImage shot = view.grab().toImage();
        // Four pixels in from the bottom right corner the short page has no text, so the colour
        // there is the page's background. It is compared with Base, which differs from Window in
        // the dark palette.
        const QColor corner = shot.pixelColor(shot.width() - 4, shot.height() - 4);
        EXPECT_EQ(corner.name(), palette.color(QPalette::Base).name()) << (darkWindow ? "dark" : "light");
        // Somewhere the text stands out from the page in its own colour.
        bool inked = false;
        for (int y = 0; y < shot.height() && !inked; ++y)
            for (int x = 0; x < shot.width() && !inked; ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Drawn letters have softened edges and seldom match the text colour exactly, so a
                // distance below 40 on the scale from 0 to 255 is enough. In the dark palette the
                // text has a lightness of 238 and the background 30, so the background itself can
                // never count as ink.
                inked = std::abs(c.lightness() - palette.color(QPalette::Text).lightness()) < 40;
            }
        EXPECT_TRUE(inked) << (darkWindow ? "dark" : "light");
    }
}

} // namespace
