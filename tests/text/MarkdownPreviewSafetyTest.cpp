// The preview page shows documents that may come from collaborators: nothing
// in a document may become an element or attribute the renderer did not write.
// The corpus below goes through a real HTML5 parser (parse5 under Node.js, see
// html/check-preview.mjs), the way a browser reads the page.
#include "support/HostileHTML.h"

#include "VeltoCore/text/html/MarkdownHTML.h"
#include "tests/QStringPrinting.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::MarkdownHTML;

TEST(MarkdownPreviewSafety, GeneratedTagsAreOutOfReachOfLaterPasses)
{
    const struct {
        QString markdown;
        QString html;
    } cases[] = {
        // The link pass no longer runs over the tag the image pass wrote.
        {"![a](x[q)](/onerror=alert)", "<img alt=\"a\" src=\"x[q\">](/onerror=alert)"},
        {"![a[q](x)](/onerror=alert)", "<img alt=\"a[q\" src=\"x\">](/onerror=alert)"},
        // Emphasis does not reach into an address.
        {"[a](http://x/_b_/c)", "<a href=\"http://x/_b_/c\">a</a>"},
        {"![*a*](http://x/*b*/c)", "<img alt=\"*a*\" src=\"http://x/*b*/c\">"},
        // Markup around and inside a link label still applies.
        {"**[a _b_](x)**", "<strong><a href=\"x\">a <em>b</em></a></strong>"},
        {"[![i](p.png)](x)", "<a href=\"x\"><img alt=\"i\" src=\"p.png\"></a>"},
        // A code span in a target stands for its text there.
        {"[a](`x`)", "<a href=\"`x`\">a</a>"},
        // The document's own noncharacters cannot pass for generated tags.
        {QStringLiteral("\uFDD00\uFDD1*a*"), QStringLiteral("&#xFDD0;0&#xFDD1;<em>a</em>")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(inlineHTML(c.markdown), c.html) << c.markdown.toStdString();
}

TEST(MarkdownPreviewSafety, MathAndLineBreaksInsideAttributesStayText)
{
    const QString body = render(QStringLiteral("![$x$](y)\n\n![a\\\nb](z)"), false, {}, MarkdownPreviewStyle::classic);
    EXPECT_TRUE(body.contains(QStringLiteral("<img alt=\"x\" src=\"y\">"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("<img alt=\"a b\" src=\"z\">"))) << body.toStdString();
    // Outside attributes both are what they always were.
    const QString math = render(QStringLiteral("see $x$ and a\\\nbreak"), false, {}, MarkdownPreviewStyle::classic);
    EXPECT_TRUE(math.contains(QStringLiteral("<span class=\"math math-inline\">x</span>")));
    EXPECT_TRUE(math.contains(QStringLiteral("a<br>\nbreak")));
}

TEST(MarkdownPreviewSafety, AnHTMLParserFindsOnlyTheRenderersOwnMarkup)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    ASSERT_FALSE(node.isEmpty()) << "node is missing: run scripts/install-deps";
    const QString checker = QStringLiteral(VELTO_TEST_SOURCE_DIR "/html/check-preview.mjs");
    ASSERT_TRUE(QFile::exists(QStringLiteral(VELTO_TEST_SOURCE_DIR "/html/node_modules/parse5/package.json")))
        << "parse5 is missing: run scripts/install-node-deps";

    QTemporaryDir pages;
    ASSERT_TRUE(pages.isValid());
    const QStringList documents = hostilehtml::corpus();
    for (qsizetype i = 0; i < documents.size(); ++i) {
        QFile file(pages.filePath(QStringLiteral("page-%1.html").arg(i, 4, 10, QLatin1Char('0'))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(hostilehtml::page(documents.at(i), i).toUtf8());
    }

    QProcess check;
    check.start(node, {checker, pages.path()});
    ASSERT_TRUE(check.waitForFinished(120000));
    const QString report = QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
    EXPECT_EQ(check.exitCode(), 0) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("%1 pages checked, 0 problems").arg(documents.size())))
        << report.toStdString();
}
