// Template links and the project names they propose.

#include "app/shell/ShellLog.h"
#include "app/shell/templates/TemplateLink.h"

#include <QLoggingCategory>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace velto::testing {
namespace {

// Builds template links and checks what TemplateLink reads back from them, then checks how
// shelllog shortens links and filters log categories. Both template tests run a table of cases
// through linkTo, so a download or title goes through a full encode and decode before the result
// is compared. The redaction test works on plain strings, while the last test changes logging
// rules that the whole process shares and clears them at its end.
QUrl linkTo(const QString &download, const std::optional<QString> &title = std::nullopt)
{
    QUrl link(QStringLiteral("velto://template"));
    QUrlQuery query;
    // Encoded before it is added, since a raw & or # in a value would end it early: "Thesis: Part
    // 1/2" travels as "Thesis%3A%20Part%201%2F2".
    query.addQueryItem(QStringLiteral("url"), QString::fromLatin1(QUrl::toPercentEncoding(download)));
    if (title)
        query.addQueryItem(QStringLiteral("title"), QString::fromLatin1(QUrl::toPercentEncoding(*title)));
    link.setQuery(query);
    return link;
}

TEST(TemplateLinkTest, OnlyHttpsDownloadsFromTheServiceAreFollowed)
{
    struct Case {
        QString download;
        bool accepted;
    };
    // Letter case, a subdomain and a path prefix are let through. "evilveltowriter.app" ends in
    // the right letters but has no dot before them, so comparing the host's ending alone would
    // accept it.
    const QList<Case> cases = {
        {QStringLiteral("https://cloud.veltowriter.app/api/p/Ab_9-x/download"), true},
        {QStringLiteral("HTTPS://Cloud.VeltoWriter.App/api/p/abc/download"), true},
        {QStringLiteral("https://eu.veltowriter.app/mirror/api/p/abc/download"), true},
        {QStringLiteral("http://cloud.veltowriter.app/api/p/abc/download"), false},
        {QStringLiteral("https://evilveltowriter.app/api/p/abc/download"), false},
        {QStringLiteral("https://veltowriter.app.evil.net/api/p/abc/download"), false},
        {QStringLiteral("https://cloud.veltowriter.app/api/p/abc/download/more"), false},
        {QStringLiteral("https://cloud.veltowriter.app/api/p/a.b/download"), false},
        {QStringLiteral("https://user:pw@cloud.veltowriter.app/api/p/abc/download"), false},
        {QStringLiteral("file:///etc/passwd"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.download.toStdString());
        EXPECT_EQ(TemplateLink::downloadURL(linkTo(c.download)).has_value(), c.accepted);
    }
    EXPECT_FALSE(TemplateLink::downloadURL(QUrl(QStringLiteral("velto://template"))));
    EXPECT_FALSE(TemplateLink::downloadURL(QUrl(QStringLiteral("velto://template?title=x"))));
    // Only the kind of link is asked here: "?x" carries no url, so a true answer does not promise
    // that downloadURL has a value.
    EXPECT_TRUE(TemplateLink::isTemplateLink(QUrl(QStringLiteral("VELTO://Template?x"))));
    EXPECT_FALSE(TemplateLink::isTemplateLink(QUrl(QStringLiteral("velto://share/x"))));
}

TEST(TemplateLinkTest, TitlesBecomeSafeFileNames)
{
    const QString download = QStringLiteral("https://cloud.veltowriter.app/api/p/a/download");
    struct Case {
        std::optional<QString> title;
        QString name;
    };
    // One visible character made of three emoji and two joiners, 8 UTF-16 units. After 99 x's it
    // is the 100th character, so the expected name is 107 units long and only "tail" goes.
    const QString family = QStringLiteral("👨‍👩‍👧");
    const QList<Case> cases = {
        {QStringLiteral("Thesis: Part 1/2"), QStringLiteral("Thesis- Part 1-2")},
        {QStringLiteral("   "), QStringLiteral("Community Template")},
        {std::nullopt, QStringLiteral("Community Template")},
        {QStringLiteral("A\u0000B\nC\tD\u2028E"), QStringLiteral("A B C D E")},
        {QString(150, u'x'), QString(100, u'x')},
        // A cut falls between characters, never inside one.
        {QString(99, u'x') + family + QStringLiteral("tail"), QString(99, u'x') + family},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TemplateLink::projectName(linkTo(download, c.title)), c.name);
    }
}

TEST(ShellLogTest, LinksLoseTheirSecretsInLogs)
{
    EXPECT_EQ(shelllog::redacted(QStringLiteral("https://host/p/ID#key")), QStringLiteral("https://host/p/ID"));
    EXPECT_EQ(shelllog::redacted(QStringLiteral("https://user:pw@host/p/ID?token=1#k")),
              QStringLiteral("https://host/p/ID"));
    EXPECT_EQ(shelllog::redacted(QStringLiteral("velto://template?url=x")), QStringLiteral("velto://template"));
    // The space makes the host invalid for QUrl, yet the fragment must still go.
    EXPECT_EQ(shelllog::redacted(QStringLiteral("https://bad host/p#key with space")),
              QStringLiteral("https://bad host/p"));
    // In a file path # is part of the name, so nothing is cut.
    EXPECT_EQ(shelllog::redacted(QStringLiteral("/home/me/Book#1.velto")), QStringLiteral("/home/me/Book#1.velto"));
}

// Only warnings reach the terminal: no library's information or debug
// lines (the web engine's block of its set-up at every start among them).
TEST(ShellLogTest, OnlyWarningsReachTheTerminalByDefault)
{
    shelllog::quietByDefault();
    for (const char *name : {"qt.webenginecontext", "js", "default", "app.velto.writer.store"}) {
        const QLoggingCategory category(name);
        EXPECT_FALSE(category.isDebugEnabled()) << name;
        EXPECT_FALSE(category.isInfoEnabled()) << name;
        EXPECT_TRUE(category.isWarningEnabled()) << name;
    }
    EXPECT_FALSE(QLoggingCategory::defaultCategory()->isInfoEnabled());
    EXPECT_TRUE(shelllog::shell().isWarningEnabled());
    // Reached even when a check above fails, as EXPECT does not return, so rules set this way do
    // not leak into later tests.
    QLoggingCategory::setFilterRules(QString());
}

} // namespace
} // namespace velto::testing
