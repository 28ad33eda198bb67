// The comment parts of a reviewed Word document read into threads, the
// dates of Word and the converter, and the small XML text tools.

#include "app/model/review/WordReviewComments.h"
#include "app/model/review/WordReviewDates.h"
#include "app/model/review/WordReviewText.h"
#include "tests/QStringPrinting.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace velto::testing {
// A namespace of its own rather than the shared unnamed one: WordReview's
// names (its Result among them) stay out of the files built beside it.
namespace wordReviewReading {

using namespace WordReview;

QDateTime readLocal(int hour, int minute) { return QDateTime(QDate(2024, 3, 5), QTime(hour, minute)); }
QDateTime readUtc(int hour, int minute) { return QDateTime(QDate(2024, 3, 5), QTime(hour, minute), QTimeZone::utc()); }

TEST(WordReviewTextTest, EntitiesAttributesAndParagraphTextTable)
{
    const std::pair<const char *, const char *> entities[] = {
        {"plain", "plain"},
        {"&amp;lt;", "&lt;"},
        {"&#x41;&#66;", "AB"},
        {"&#xD800; &#12a; &#x110000;", "&#xD800; &#12a; &#x110000;"},
        {"&lt;b&gt; &quot;x&quot; &apos;y&apos; &amp;amp;", "<b> \"x\" 'y' &amp;"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
    };
    for (const auto &[in, out] : entities)
        EXPECT_EQ(decodeEntities(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

    const QHash<QString, QString> a = attributes(u"w:id=\"3\" w14:paraId=\"0A1\" w:author=\"A &amp; B\" w:id=\"4\""_qs);
    EXPECT_EQ(a.value(u"id"_qs), u"4"_qs);
    EXPECT_EQ(a.value(u"paraId"_qs), u"0A1"_qs);
    EXPECT_EQ(a.value(u"author"_qs), u"A &amp; B"_qs); // values stay undecoded

    EXPECT_EQ(paragraphText(u"<w:r><w:t xml:space=\"preserve\"> a &lt; b </w:t><w:tab/><w:t>c</w:t><w:br/>"
                            "<w:delText>gone</w:delText><w:instrText>PAGE</w:instrText><w:cr/><w:t>d</w:t></w:r>"_qs),
              u" a < b \tc\n\nd"_qs);
    EXPECT_TRUE(regexMatches(u"(unclosed"_qs, u"text"_qs).isEmpty());
    EXPECT_EQ(regexMatches(u"a(x)?(b)"_qs, u"ab axb"_qs), (QList<QStringList>{{u"ab"_qs, QString(), u"b"_qs},
                                                                              {u"axb"_qs, u"x"_qs, u"b"_qs}}));
}

// Attributes read step by step are the pairs the pattern finds: names with
// digits, dashes and underscores, letters the pattern does not count as a
// name's, missing and stray quotes, pairs run together.
TEST(WordReviewTextTest, AttributesAreThePairsThePatternFinds)
{
    const QRegularExpression pair(QStringLiteral("(\\w[\\w-]*)=\"([^\"]*)\""),
                                  QRegularExpression::DotMatchesEverythingOption);
    const auto byPattern = [&](const QString &text) {
        QHash<QString, QString> found;
        for (QRegularExpressionMatchIterator it = pair.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            found.insert(match.captured(1), match.captured(2));
        }
        return found;
    };
    const QString pieces[] = {u"w:id"_qs, u"="_qs, u"\""_qs, u"author"_qs, u"-x"_qs, u"_9"_qs, u"\u00E9t\u00E9"_qs,
                              u" "_qs, u"\n"_qs, u"Ann Reader"_qs, u"date=\"2024-03-05\""_qs, u"<"_qs, u"/>"_qs,
                              u".comment-start"_qs, u"#"_qs};
    QRandomGenerator random(108);
    for (int round = 0; round < 5000; ++round) {
        QString text;
        const int count = 1 + random.bounded(16);
        for (int k = 0; k < count; ++k)
            text += pieces[random.bounded(int(std::size(pieces)))];
        ASSERT_EQ(attributes(text), byPattern(text)) << text.toStdString();
    }
}

// A context's tail read from plain ASCII gives what the boundary finder
// gives, at window edges, line ends (CR LF is one character) and where
// ASCII meets combining marks, emoji, Hangul and prepended marks.
TEST(WordReviewTextTest, TheLastCharactersReadFromAsciiAreTheFindersTable)
{
    const QString tricky[] = {
        QStringLiteral("plain words and more"),
        QStringLiteral("line\r\nbreak\r\n"),
        QStringLiteral("\r\n\r\n\r"),
        QStringLiteral("\n\r\n\r"),
        QStringLiteral("cafe\u0301 au lait"),
        QStringLiteral("e\u0301"),
        QStringLiteral("\u0301abc"),
        QStringLiteral("\u0915\u094D\u0937a"),
        QStringLiteral("\u0600abc"),
        QStringLiteral("\u110B\u1161\u11ABx"),
        QStringLiteral("x\U0001F469\u200D\U0001F4BBy"),
        QStringLiteral("\U0001F1EB\U0001F1F7ab"),
        QStringLiteral("a\u200Db"),
        QStringLiteral("tab\there\u00A0nbsp"),
        QString(),
    };
    for (const QString &text : tricky)
        for (qsizetype end = 0; end <= text.size(); ++end)
            for (const int count : {0, 1, 2, 3, 5, 60})
                EXPECT_EQ(lastCharacters(text, end, count), lastCharactersByFinder(text, end, count))
                    << text.toStdString() << " end " << end << " count " << count;

    // Random texts, mostly ASCII, with a few units of each kind above.
    const QStringList pieces = {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("\r"), QStringLiteral("\n"),
                                QStringLiteral("\u0301"), QStringLiteral("\u0600"), QStringLiteral("\u094D"),
                                QStringLiteral("\u200D"), QStringLiteral("\U0001F469"), QStringLiteral("\U0001F1EB"),
                                QStringLiteral("\u1100"), QStringLiteral("\u1161"), QStringLiteral("\u00E9")};
    QRandomGenerator random(108);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int length = random.bounded(700);
        for (int i = 0; i < length; ++i)
            text += random.bounded(10) < 8 ? QString(QChar(char16_t(u'a' + random.bounded(26))))
                                           : pieces.at(random.bounded(int(pieces.size())));
        const qsizetype end = random.bounded(int(text.size()) + 1);
        const int count = random.bounded(3) == 0 ? 60 : random.bounded(70);
        ASSERT_EQ(lastCharacters(text, end, count), lastCharactersByFinder(text, end, count))
            << "round " << round << " end " << end << " count " << count;
    }
}

TEST(WordReviewTextTest, DatesOfWordAndTheConverterTable)
{
    struct Case {
        const char *text;
        std::optional<QDateTime> expected;
    } cases[] = {
        // Word's w:date is local time marked "Z"; only an offset is trusted.
        {"2024-03-05T14:30:00Z", readLocal(14, 30)},
        {" 2024-03-05T14:30:00+01:00\t", readUtc(13, 30)},
        {"2024-03-05T14:30:00-0200", readUtc(16, 30)},
        {"2024-03-05T14:30", readLocal(14, 30)},
        {"2024-03-05", readLocal(0, 0)},
        {"2024-03-05T14:30:00.5+01:00", std::nullopt},
        {"2024-02-30T10:00:00", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<QDateTime> read = parseDate(QString::fromLatin1(c.text));
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(read->toMSecsSinceEpoch(), c.expected->toMSecsSinceEpoch()) << c.text;
        }
    }
    EXPECT_EQ(parseInternetDate(u"2024-03-05T13:30:00Z"_qs), readUtc(13, 30));
    EXPECT_FALSE(parseInternetDate(u"2024-03-05T13:30:00"_qs));
    EXPECT_EQ(parseReplyDate(u"2024-03-05 14:30"_qs), readLocal(14, 30));
    EXPECT_FALSE(parseReplyDate(u"2024-03-05T14:30"_qs));
}

// A comment of comments.xml: id, author, date and one paragraph per text.
QString commentXml(int id, const char *paraID, const char *author, const char *date, const QStringList &paragraphs)
{
    QString xml = QStringLiteral("<w:comment w:id=\"%1\" w:author=\"%2\"").arg(id).arg(QString::fromUtf8(author));
    if (*date)
        xml += QStringLiteral(" w:date=\"%1\"").arg(QString::fromLatin1(date));
    xml += u'>';
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        // Word puts the paragraph id on every paragraph; the last one counts.
        const QString id = i + 1 == paragraphs.size() ? QString::fromLatin1(paraID) : QStringLiteral("FF%1").arg(i);
        xml += QStringLiteral("<w:p w14:paraId=\"%1\"><w:r><w:t>%2</w:t></w:r></w:p>").arg(id, paragraphs.at(i));
    }
    return xml + QStringLiteral("</w:comment>");
}

QString parentLinks(const QList<std::pair<const char *, const char *>> &childParent)
{
    QString xml = QStringLiteral("<w15:commentsEx>");
    for (const auto &[child, parent] : childParent)
        xml += QStringLiteral("<w15:commentEx w15:paraId=\"%1\" w15:paraIdParent=\"%2\" w15:done=\"0\"/>")
                   .arg(QString::fromLatin1(child), QString::fromLatin1(parent));
    return xml + QStringLiteral("</w15:commentsEx>");
}

QStringList replyTexts(const QList<Reply> &replies)
{
    QStringList out;
    for (const Reply &reply : replies)
        out.append(reply.text);
    return out;
}

TEST(WordReviewCommentsTest, RepliesGoUnderTheThreadRootAndALoopIsBrokenAtItsFirstComment)
{
    // 0 ← 1 ← 2: a reply to a reply belongs to the thread of 0. 3 has no
    // paragraph id and takes no part. 5 and 6 name each other: the loop is
    // broken at 5, whose link came first, so 5 roots a thread that 6
    // answers. 8 names itself and is a thread of its own. 7 answers 0 with
    // no text.
    const QString comments = QStringLiteral("<w:comments>")
        + commentXml(0, "A0", "Ann", "2024-03-05T09:00:00Z", {u"Root"_qs})
        + commentXml(1, "A1", "Bo", "2024-03-05T11:00:00Z", {u"First"_qs, u"answer"_qs})
        + commentXml(2, "A2", "Cy &amp; Di", "", {u"Undated"_qs})
        + QStringLiteral("<w:comment w:id=\"3\"><w:p><w:r><w:t>No id</w:t></w:r></w:p></w:comment>")
        + commentXml(5, "B5", "Ed", "2024-03-05T10:00:00Z", {u"Five"_qs})
        + commentXml(6, "B6", "Flo", "2024-03-05T10:00:00Z", {u"Six"_qs})
        + commentXml(7, "A7", "Gus", "", {QString()})
        + commentXml(8, "B8", "Hal", "", {u"Eight"_qs})
        + QStringLiteral("</w:comments>");
    const QString extended = parentLinks(
        {{"A1", "A0"}, {"A2", "A1"}, {"B5", "B6"}, {"B6", "B5"}, {"A7", "A0"}, {"ZZ", "A0"}, {"B8", "B8"}});
    const Threads threads = readComments(comments, extended, std::nullopt, std::nullopt);

    EXPECT_EQ(threads.replyIDs, (QSet<QString>{u"1"_qs, u"2"_qs, u"6"_qs, u"7"_qs}));
    // Undated replies first, then by date; paragraphs joined by a line break.
    EXPECT_EQ(replyTexts(threads.replies.value(u"0"_qs)), (QStringList{u"Undated"_qs, u"First\nanswer"_qs}));
    EXPECT_EQ(threads.replies.value(u"0"_qs).first().author, u"Cy & Di"_qs);
    EXPECT_EQ(replyTexts(threads.replies.value(u"5"_qs)), QStringList{u"Six"_qs});
    EXPECT_FALSE(threads.replies.contains(u"6"_qs));
    EXPECT_FALSE(threads.replies.contains(u"8"_qs));
    EXPECT_EQ(threads.dates.value(u"0"_qs), readLocal(9, 0));
    EXPECT_FALSE(threads.dates.contains(u"3"_qs));
    EXPECT_TRUE(readComments(std::nullopt, extended, std::nullopt, std::nullopt).replyIDs.isEmpty());
}

TEST(WordReviewCommentsTest, ALoopAboveAReplyIsBrokenWhereverTheWalkMeetsIt)
{
    // 9 answers 5, and 5 and 6 answer each other, the link of 6 met first:
    // 6 roots the thread, and both 5 and 9 are its replies.
    const QString comments = QStringLiteral("<w:comments>") + commentXml(5, "B5", "Ed", "", {u"Five"_qs})
        + commentXml(6, "B6", "Flo", "", {u"Six"_qs}) + commentXml(9, "B9", "Ivy", "", {u"Nine"_qs})
        + QStringLiteral("</w:comments>");
    const Threads threads =
        readComments(comments, parentLinks({{"B9", "B5"}, {"B6", "B5"}, {"B5", "B6"}}), std::nullopt, std::nullopt);
    EXPECT_EQ(threads.replyIDs, (QSet<QString>{u"5"_qs, u"9"_qs}));
    EXPECT_EQ(replyTexts(threads.replies.value(u"6"_qs)), (QStringList{u"Nine"_qs, u"Five"_qs}));
}

TEST(WordReviewCommentsTest, AReplyDeepInALongChainStillReachesTheRoot)
{
    QString comments = QStringLiteral("<w:comments>");
    for (int i = 0; i <= 20; ++i)
        comments += commentXml(i, QByteArray("C" + QByteArray::number(i)).constData(), "Ann", "", {QStringLiteral("c%1").arg(i)});
    comments += QStringLiteral("</w:comments>");
    QString extended = QStringLiteral("<w15:commentsEx>");
    for (int i = 1; i <= 20; ++i)
        extended += QStringLiteral("<w15:commentEx w15:paraId=\"C%1\" w15:paraIdParent=\"C%2\"/>").arg(i).arg(i - 1);
    extended += QStringLiteral("</w15:commentsEx>");
    const Threads threads = readComments(comments, extended, std::nullopt, std::nullopt);
    // Twenty answers, each to the one before: all of them in the thread of
    // 0, none under a comment that is itself a reply.
    EXPECT_EQ(threads.replies.size(), 1);
    EXPECT_EQ(threads.replies.value(u"0"_qs).size(), 20);
    EXPECT_TRUE(replyTexts(threads.replies.value(u"0"_qs)).contains(u"c20"_qs));
}

TEST(WordReviewCommentsTest, TheUtcDateOfTheExtensiblePartWins)
{
    const QString comments =
        QStringLiteral("<w:comments>") + commentXml(4, "P4", "Ann", "2024-03-05T14:30:00Z", {u"Note"_qs})
        + QStringLiteral("</w:comments>");
    const QString ids = QStringLiteral("<w16cid:commentsIds><w16cid:commentId w16cid:paraId=\"P4\" "
                                       "w16cid:durableId=\"7A\"/></w16cid:commentsIds>");
    const QString extensible = QStringLiteral("<w16cex:commentsExtensible><w16cex:commentExtensible "
                                              "w16cex:durableId=\"7A\" w16cex:dateUtc=\"2024-03-05T13:30:00Z\"/>"
                                              "</w16cex:commentsExtensible>");
    EXPECT_EQ(readComments(comments, QString(), ids, extensible).dates.value(u"4"_qs), readUtc(13, 30));
    // With both parts but no UTC date, "date" reads as UTC; without them, as Word's local time.
    EXPECT_EQ(readComments(comments, QString(), ids, QString()).dates.value(u"4"_qs), readUtc(14, 30));
    EXPECT_EQ(readComments(comments, QString(), std::nullopt, extensible).dates.value(u"4"_qs), readLocal(14, 30));
}

TEST(WordReviewCommentsTest, ReplyLinesOfOurOwnExportSplitOff)
{
    const auto [text, replies] = splitReplies(
        u"Check the date.\n\n\u2014 Bo (2024-03-05 14:30): Done\nsecond line\n\nthird line\n\u2014 Cy: no date"_qs);
    EXPECT_EQ(text, u"Check the date."_qs);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].author, u"Bo"_qs);
    EXPECT_EQ(replies[0].date, readLocal(14, 30));
    EXPECT_EQ(replies[0].text, u"Done\nsecond line\nthird line\n\u2014 Cy: no date"_qs);
    EXPECT_EQ(splitReplies(u"No replies - here"_qs).first, u"No replies - here"_qs);
}

} // namespace
} // namespace velto::testing
