// A seeded random driver over the readers and writers of document text: the
// review-markup parser and its views, tracked text, the comment writer, the
// preview page (checked by a real HTML5 parser), and the BibTeX, front-matter
// and editor-scanner readers. Inputs are built from the pieces these readers
// react to, so most of them hit a rule. It runs under ASan in `make test`;
// the seeds are fixed, so a failure repeats, and the printed seed and input
// reproduce it. The number of rounds bounds the time, a few seconds.
#include "support/HostileHTML.h"

#include "VeltoCore/text/bibliography/BibTeXParser.h"
#include "VeltoCore/text/bibliography/Citations.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/editor/MarkupScanner.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/html/FrontMatterHTML.h"
#include "VeltoCore/text/html/MarkdownHTML.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/TrackedText.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace velto;

namespace {

constexpr int rounds = 400;

// Random text made of pieces the readers react to.
class TextMaker {
public:
    explicit TextMaker(quint32 seed) : m_random(seed) {}

    QString make(const QStringList &pieces, int maxPieces)
    {
        QString out;
        const int count = int(m_random.bounded(maxPieces + 1));
        for (int i = 0; i < count; ++i)
            out += pieces.at(int(m_random.bounded(pieces.size())));
        return out;
    }
    int bounded(int n) { return int(m_random.bounded(n)); }

private:
    QRandomGenerator m_random;
};

const QStringList &markupPieces()
{
    static const QStringList pieces{
        "{++", "++}", "{--", "--}", "{~~", "~>", "~~}", "{==", "==}", "{>>", "<<}", "{>>@", "{", "}", "+", "-",
        "~", ">", "<", "=", "@", "a", "b", " ", "\n", "\r\n", "\u21A9 ", " \u21A9 Bob (2024-01-01 10:00): ",
        "Ann (2024-05-01 09:30): ", "[resolved]", ":", "\U0001F600", "$", "`",
    };
    return pieces;
}

const QStringList &markdownPieces()
{
    static const QStringList pieces{
        "![", "[", "](", ")", "]", "!", "*", "**", "_", "__", "~~", "`", "$", "$$", "\\(", "\\)", "\\[", "\\]",
        "\\", "\n", "\n\n", "# ", "> ", "- ", "1. ", "[x] ", "| ", " |", "|---|", "```", "<", ">", "\"", "'",
        "&", "javascript:", "http://x/", "onerror=", "a", " ", "{width=50%}", "\uFFFC", "\uFDD0", "\uE000",
        "---\n", "title: ", "author: ", "@key", "[@key]",
    };
    return pieces;
}

const QStringList &bibPieces()
{
    static const QStringList pieces{"@", "string", "article", "comment", "{", "}", "(", ")", ",", "=", "\"",
                                    "title", "author", "year", "key", " ", "\n", "#", "a", "2024", "%"};
    return pieces;
}

QString views(const QString &text)
{
    return CriticMarkup::accept(text) + QChar(0) + CriticMarkup::reject(text);
}

// What every parse must satisfy, whatever the input.
void checkParse(const QString &text)
{
    const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
    qint64 previous = -1;
    for (const CriticMarkup::Span &s : spans) {
        ASSERT_GT(s.nsRange.location, previous); // sorted, one construct per "{"
        previous = s.nsRange.location;
        ASSERT_GE(s.nsRange.location, 0);
        ASSERT_LE(s.nsRange.end(), text.size());
        ASSERT_EQ(text.at(s.nsRange.location), u'{');
        ASSERT_EQ(text.at(s.nsRange.end() - 1), u'}');
    }
    for (const bool accepted : {true, false}) {
        const CriticMarkup::Projection p = CriticMarkup::projection(text, accepted);
        ASSERT_EQ(p.text, accepted ? CriticMarkup::accept(text) : CriticMarkup::reject(text));
        ASSERT_EQ(p.offsets.size(), p.text.size() + 1);
        for (qsizetype k = 0; k < p.text.size(); ++k)
            ASSERT_EQ(text.at(p.offsets.at(k)), p.text.at(k));
    }
    // Tracked text reads and writes any text. (Its writing can pair an opener
    // the text left unclosed with a closing mark it writes, so the writers
    // built on it check the views; see CommentWriterCannotBeForged.)
    TrackedText::serialize(TrackedText::parse(text));
    // Attribution never changes what the writer reads.
    ASSERT_EQ(views(CriticMarkup::attribute(text, QStringLiteral("Eve<<}{++x++}"))), views(text));
    CriticMarkup::renderInline(text, CriticMarkup::InlineRenderTarget::html, false, true);
    CriticMarkup::protectedRanges(text);
    CriticMarkup::orphanDelimiterRanges(text);
}

// Highlights and comments without tracked changes, the texts the comment
// writer takes its direct path on.
const QStringList &commentPieces()
{
    static const QStringList pieces{"{==", "==}", "{>>", "<<}", "{", "}", "=", ">", "<", "a", "b", " ", "\n",
                                    "Ann (2024-05-01 09:30): ", "\U0001F600", "{++", "--}"};
    return pieces;
}

// The comment writer as first written: every text through tracked-text runs,
// both views built and compared. The faster writer must agree with it.
std::optional<std::pair<QString, qint64>> addByRuns(const QString &text, TextRange range, const QString &author,
                                                    const QDateTime &date, const QString &body)
{
    const auto widened = InlineComments::widenedPassageRange(range, text);
    if (!widened)
        return std::nullopt;
    const QString comment = InlineComments::insertion(TextRange(0, 0), author, date, body).at(0).replacement;
    if (const auto offset = InlineComments::chainedCommentLocation(*widened, text)) {
        QString result = text;
        result.insert(*offset, comment);
        if (views(result) != views(text))
            return std::nullopt;
        return std::make_pair(result, *offset);
    }
    QList<TrackedText::Run> runs = TrackedText::parse(text);
    const qsizetype start = TrackedText::bufferOffsetInContent(runs, widened->location);
    const qsizetype end = TrackedText::bufferOffsetInContent(runs, widened->end());
    qsizetype displayLocation = start;
    if (widened->length > 0) {
        runs = TrackedText::insertText(runs, end, QStringLiteral("==}") + comment, QString(), false);
        runs = TrackedText::insertText(runs, start, QStringLiteral("{=="), QString(), false);
        displayLocation = end + 6;
    } else {
        runs = TrackedText::insertText(runs, start, comment, QString(), false);
    }
    const auto [newText, map] = TrackedText::serializeWithMap(runs);
    if (views(newText) != views(text))
        return std::nullopt;
    qint64 previousTextEnd = 0;
    qint64 previousDisplayEnd = 0;
    for (const TrackedText::SpanMap &entry : map) {
        if (displayLocation < entry.bStart)
            return std::make_pair(newText, displayLocation - previousDisplayEnd + previousTextEnd);
        if (displayLocation < entry.bEnd)
            return std::make_pair(newText, qint64(entry.sStart));
        previousTextEnd = entry.sEnd;
        previousDisplayEnd = entry.bEnd;
    }
    return std::make_pair(newText, displayLocation - previousDisplayEnd + previousTextEnd);
}

} // namespace

TEST(TextReadersFuzz, ReviewMarkupParserAndViews)
{
    for (quint32 seed = 1; seed <= rounds; ++seed) {
        TextMaker maker(seed);
        const QString text = maker.make(markupPieces(), 60);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << text.toStdString());
        checkParse(text);
        if (HasFatalFailure())
            return;
    }
}

TEST(TextReadersFuzz, CommentWriterCannotBeForged)
{
    const QDateTime date(QDate(2024, 5, 1), QTime(9, 30), QTimeZone::systemTimeZone());
    for (quint32 seed = 1; seed <= rounds; ++seed) {
        TextMaker maker(seed);
        const QString text = maker.make(markupPieces(), 30) + QStringLiteral(" passage ");
        const QString author = maker.make(markupPieces(), 6);
        const QString body = maker.make(markupPieces(), 12);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << text.toStdString() << " / "
                                        << author.toStdString() << " / " << body.toStdString());

        // Adding a comment never changes what the writer reads: into marked-up
        // text it is added or refused, into plain text it is always added.
        const qsizetype at = text.indexOf(QStringLiteral("passage"));
        if (const auto added = InlineComments::addToDocument(text, TextRange(at, 7), author, date, body)) {
            ASSERT_EQ(views(added->first), views(text));
        }
        const QString plain = QStringLiteral("A passage here.");
        const auto added = InlineComments::addToDocument(plain, TextRange(2, 7), author, date, body);
        ASSERT_TRUE(added.has_value());
        ASSERT_EQ(views(added->first), views(plain));
        const QList<InlineComment> listed = InlineComments::parse(added->first);
        ASSERT_EQ(listed.size(), 1);
        ASSERT_EQ(listed[0].quote(), QStringLiteral("passage"));
        ASSERT_EQ(listed[0].author, InlineComments::cleanAuthor(author));
        ASSERT_EQ(listed[0].body, CriticMarkup::commentText(body));
        ASSERT_TRUE(listed[0].replies.isEmpty());

        // Written content reads back as written: no forged head or reply.
        const InlineComment::Reply reply{author, QStringLiteral("2024-05-02 10:00"), body};
        const QString content = InlineComments::content(QString(), QString(), false, body, {reply});
        const InlineComments::Content read = InlineComments::parseContent(CriticMarkup::commentText(content));
        ASSERT_TRUE(read.author.isEmpty());
        ASSERT_EQ(read.body, CriticMarkup::commentText(body));
        ASSERT_EQ(read.replies.size(), 1);
        ASSERT_EQ(read.replies[0].author, InlineComments::cleanAuthor(author));
        ASSERT_EQ(read.replies[0].text, CriticMarkup::commentText(body));
        const InlineComments::Content headed = InlineComments::parseContent(
            InlineComments::content(InlineComments::cleanAuthor(author), QStringLiteral("2024-05-01 09:30"), true,
                                    body, {}));
        ASSERT_EQ(headed.author, InlineComments::cleanAuthor(author));
        ASSERT_TRUE(headed.resolved);
        ASSERT_EQ(headed.body, CriticMarkup::commentText(body));

        // The written comment is one comment span.
        const QString markup = InlineComments::commentMarkup(author, date, body, seed % 2 == 0);
        const QList<CriticMarkup::Span> spans = CriticMarkup::spans(markup);
        ASSERT_EQ(spans.size(), 1);
        ASSERT_EQ(spans[0].nsRange, TextRange(0, markup.size()));
    }
}

TEST(TextReadersFuzz, CommentWriterMatchesTheRunWalk)
{
    const QDateTime date(QDate(2024, 5, 1), QTime(9, 30), QTimeZone::systemTimeZone());
    for (quint32 seed = 1; seed <= rounds; ++seed) {
        TextMaker maker(seed);
        const QString text = maker.make(seed % 2 ? commentPieces() : markupPieces(), 40);
        const int location = maker.bounded(int(text.size()) + 1);
        const TextRange range(location, maker.bounded(int(text.size()) - location + 1));
        const QString body = maker.make(markupPieces(), 6);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << text.toStdString() << " at "
                                        << range.location << "+" << range.length);
        const auto added = InlineComments::addToDocument(text, range, QStringLiteral("Ann"), date, body);
        const auto walked = addByRuns(text, range, QStringLiteral("Ann"), date, body);
        // A text its runs write back as it is comes out as the walk gives it.
        // Otherwise every change no end of the passage falls in stays as
        // written, where the walk writes the whole text again (and refuses a
        // comment where that would change what the writer reads): the
        // comment is added all the same, and the views are the text's.
        if (TrackedText::serialize(TrackedText::parse(text)) == text) {
            ASSERT_EQ(added, walked);
        } else if (walked) {
            ASSERT_TRUE(added);
        }
        if (added) {
            ASSERT_EQ(views(added->first), views(text));
            const QList<InlineComment> comments = InlineComments::parse(added->first);
            ASSERT_TRUE(std::any_of(comments.cbegin(), comments.cend(), [&](const InlineComment &comment) {
                return comment.commentRange.location == added->second && comment.author == u"Ann";
            })) << added->first.toStdString();
        }

        // Views compared slice by slice agree with the views built.
        const QString other = maker.make(seed % 2 ? commentPieces() : markupPieces(), 40);
        for (const QString &b : {other, text + QStringLiteral("{>>x<<}"), QString(text).insert(location, QStringLiteral("{=="))})
            ASSERT_EQ(CriticMarkup::sameViews(text, b), views(text) == views(b)) << b.toStdString();
    }
}

TEST(TextReadersFuzz, PreviewPagesHoldOnlyTheRenderersMarkup)
{
    QTemporaryDir pages;
    ASSERT_TRUE(pages.isValid());
    for (quint32 seed = 1; seed <= rounds; ++seed) {
        TextMaker maker(seed);
        const QString document = maker.make(markdownPieces(), 40);
        QFile file(pages.filePath(QStringLiteral("seed-%1.html").arg(seed, 4, 10, QLatin1Char('0'))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(hostilehtml::page(document, seed).toUtf8());
    }
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    ASSERT_FALSE(node.isEmpty()) << "node is missing: run scripts/install-deps";
    ASSERT_TRUE(QFile::exists(QStringLiteral(VELTO_TEST_SOURCE_DIR "/html/node_modules/parse5/package.json")))
        << "parse5 is missing: run scripts/install-node-deps";
    QProcess check;
    check.start(node, {QStringLiteral(VELTO_TEST_SOURCE_DIR "/html/check-preview.mjs"), pages.path()});
    ASSERT_TRUE(check.waitForFinished(120000));
    const QString report = QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
    EXPECT_EQ(check.exitCode(), 0) << report.toStdString(); // the seed is in each page's name
}

TEST(TextReadersFuzz, BibliographyFrontMatterAndScannerReaders)
{
    const Citations::LabelMap labels{{QStringLiteral("key"), QStringLiteral("Ann 2024")}};
    for (quint32 seed = 1; seed <= rounds; ++seed) {
        TextMaker maker(seed);
        const QString bib = maker.make(bibPieces(), 80);
        const QString markdown = maker.make(markdownPieces(), 60);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << bib.toStdString() << " / "
                                        << markdown.toStdString());
        for (const BibEntry &entry : BibTeXParser::parse(bib))
            ASSERT_FALSE(entry.key.isEmpty());

        const FrontMatter fm = FrontMatter::parse(markdown);
        fm.previewSettings();
        const QString titlePage = FrontMatterHTML::titlePage(fm, seed % 2 == 0, std::nullopt, QStringLiteral("today"));
        ASSERT_FALSE(titlePage.contains(QStringLiteral("<script")));

        const qint64 caret = markdown.isEmpty() ? 0 : maker.bounded(int(markdown.size()));
        MarkupScanner::citations(markdown, caret, 0, labels, MarkupScanner::Reveal::paragraph);
        MarkupScanner::delimiters(markdown, caret, 0, MarkupScanner::Reveal::span);
        MarkupScanner::headingMarkers(markdown);
        MarkupScanner::codeRanges(markdown);
        MarkupScanner::hardBreakMarkers(markdown, 0, markdown.size());
    }
}
