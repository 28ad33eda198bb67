// The insertions, deletions and paragraphs of a document part, read with
// plain searches, are those the patterns they stand for find.

#include "app/model/review/WordChangeEdges.h"
#include "app/model/review/WordReviewText.h"
#include "tests/QStringPrinting.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velto::testing {
namespace wordChangeEdges {

using namespace WordReview;

QList<ElementAt> matchedBy(const QString &pattern, const QString &xml)
{
    const QRegularExpression compiled(pattern, QRegularExpression::DotMatchesEverythingOption);
    const int content = compiled.captureCount();
    QList<ElementAt> found;
    for (QRegularExpressionMatchIterator it = compiled.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found.append({match.capturedStart(), match.capturedStart(content), match.capturedEnd(content), match.capturedEnd()});
    }
    return found;
}

TEST(WordChangeEdgesTest, ChangesAndParagraphsAreWhatTheirPatternsFind)
{
    // Tags that open and close as the elements do, and those that only
    // look alike: longer names, self-closing tags, blanks of every kind
    // after a name, unclosed tags and elements, nested ones.
    const QString pieces[] = {
        u"<w:ins w:id=\"1\" w:author=\"Ann\">"_qs, u"<w:ins>"_qs, u"</w:ins>"_qs, u"<w:del w:id=\"2\">"_qs,
        u"<w:del>"_qs, u"</w:del>"_qs, u"<w:ins w:id=\"3\"/>"_qs, u"<w:del/>"_qs, u"<w:insText>"_qs,
        u"<w:ins_x>"_qs, u"<w:ins9>"_qs, u"<w:ins\u00E9>"_qs, u"<w:ins-x>"_qs, u"<w:delText>d</w:delText>"_qs,
        u"<w:p>"_qs, u"<w:p w:rsidR=\"00A1\">"_qs, u"<w:p\n>"_qs, u"<w:p\t/>"_qs, u"<w:p\u000B>"_qs,
        u"<w:p\u00A0>"_qs, u"<w:pPr>"_qs, u"</w:pPr>"_qs, u"</w:p>"_qs, u"</w:p >"_qs, u"<w:p/>"_qs,
        u"<w:r><w:t xml:space=\"preserve\"> a </w:t></w:r>"_qs, u"text "_qs, u"<w:"_qs, u"<w:p"_qs,
        u"<w:ins"_qs, u">"_qs, u"/"_qs, u"<"_qs,
    };
    const QString changes = QStringLiteral("<w:(ins|del)\\b[^>]*(?<!/)>(.*?)</w:\\1>");
    const QString paragraphs = QStringLiteral("<w:p(?:\\s[^>]*)?(?<!/)>(.*?)</w:p>");
    QRandomGenerator random(108);
    for (int round = 0; round < 5000; ++round) {
        QString xml;
        const int count = 1 + random.bounded(24);
        for (int k = 0; k < count; ++k)
            xml += pieces[random.bounded(int(std::size(pieces)))];
        SCOPED_TRACE(xml.toStdString());
        ASSERT_EQ(changeElements(xml), matchedBy(changes, xml));
        ASSERT_EQ(paragraphElements(xml), matchedBy(paragraphs, xml));
    }
}

TEST(WordChangeEdgesTest, SearchesInPlaceFindWhatIndexOfAndStartsWithFind)
{
    // Needles that start with a unit found often, once, never, at the very
    // end or overlapping themselves; from every place, before and past the
    // ends.
    const QString pieces[] = {u"<w:r>"_qs, u"</w:r>"_qs, u"</w:r"_qs, u"<"_qs, u"<<"_qs, u"</w:ins>"_qs, u"text "_qs,
                              u"\u00E9"_qs, u"</w:"_qs};
    const QString needles[] = {u"</w:r>"_qs, u"</w:ins>"_qs, u"<"_qs, u"<<<"_qs, u"x"_qs, u"</w:r></w:r>"_qs};
    QRandomGenerator random(2108);
    for (int round = 0; round < 1500; ++round) {
        QString text;
        const int count = random.bounded(16);
        for (int k = 0; k < count; ++k)
            text += pieces[random.bounded(int(std::size(pieces)))];
        for (const QString &needle : needles)
            for (qsizetype from = 0; from <= text.size() + 2; ++from) {
                ASSERT_EQ(indexOfNear(text, needle, from), QStringView(text).indexOf(needle, from))
                    << text.toStdString() << " " << needle.toStdString() << " from " << from;
                ASSERT_EQ(startsWithAt(text, from, needle),
                          from <= text.size() && QStringView(text).sliced(from).startsWith(needle))
                    << text.toStdString() << " " << needle.toStdString() << " at " << from;
            }
    }
}

// The blanks at the edges of each change, marked as the rule reads: the
// leading blanks of its text elements front to back, and the trailing ones
// back to front, each side stopping at the first element that is not all
// blanks. Every change is read, none passed over.
QString withEveryChangeMarked(const QString &xml, QChar mark)
{
    const QRegularExpression textElement(QStringLiteral("<w:(t|delText)\\b[^>]*(?<!/)>([^<]*)</w:\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QString out = xml;
    for (const ElementAt &change : changeElements(xml)) {
        QList<std::pair<qsizetype, qsizetype>> texts;
        for (QRegularExpressionMatchIterator it =
                 textElement.globalMatch(xml.mid(change.contentStart, change.contentEnd - change.contentStart));
             it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            texts.append({change.contentStart + m.capturedStart(2), m.capturedLength(2)});
        }
        for (const bool fromStart : {true, false}) {
            for (qsizetype k = 0; k < texts.size(); ++k) {
                const auto [start, length] = texts.at(fromStart ? k : texts.size() - 1 - k);
                qsizetype b = 0;
                for (; b < length && xml.at(fromStart ? start + b : start + length - 1 - b) == u' '; ++b)
                    out[fromStart ? start + b : start + length - 1 - b] = mark;
                if (b < length)
                    break;
            }
        }
    }
    return out;
}

TEST(WordChangeEdgesTest, EdgeBlanksOfEveryChangeAreMarkedAndNoOtherCharacter)
{
    // Changes whose text elements begin or end with blanks, are all blanks,
    // empty or self-closing, with blanks beside tags that are no text
    // element, and paragraphs between them (no paragraph mark changed).
    const QString pieces[] = {
        u"<w:ins w:id=\"1\">"_qs, u"<w:del w:id=\"2\">"_qs, u"</w:ins>"_qs, u"</w:del>"_qs,
        u"<w:r><w:t xml:space=\"preserve\"> a </w:t></w:r>"_qs, u"<w:r><w:t>b</w:t></w:r>"_qs,
        u"<w:r><w:t xml:space=\"preserve\">  </w:t></w:r>"_qs, u"<w:r><w:t></w:t></w:r>"_qs, u"<w:r><w:t/></w:r>"_qs,
        u"<w:r><w:delText xml:space=\"preserve\">c </w:delText></w:r>"_qs,
        u"<w:r><w:delText xml:space=\"preserve\"> d</w:delText></w:r>"_qs, u"<w:r><w:rPr><w:b/></w:rPr>"_qs,
        u"</w:r>"_qs, u"<w:tab/> "_qs, u" <w:br/>"_qs, u"<w:p>"_qs, u"</w:p>"_qs, u"> "_qs, u" </w:x>"_qs,
        u"<w:t> e</w:delText>"_qs, u"<w:t a=\"/\"> f </w:t>"_qs, u"<w:t/ > g </w:t>"_qs, u"<w:t_x> h </w:t_x>"_qs,
        u"<w:t\u00E9> i </w:t\u00E9>"_qs, u"<w:tab/>"_qs, u"<w:delText/>"_qs, u"<w:t>"_qs, u"</w:t>"_qs, u" "_qs,
        u"<w:t> j </w:t >"_qs, u"<w:"_qs,
    };
    const QChar mark(0xE002);
    QRandomGenerator random(1108);
    int marked = 0;
    for (int round = 0; round < 10000; ++round) {
        QString xml;
        const int count = 1 + random.bounded(20);
        for (int k = 0; k < count; ++k)
            xml += pieces[random.bounded(int(std::size(pieces)))];
        SCOPED_TRACE(xml.toStdString());
        const QString expected = withEveryChangeMarked(xml, mark);
        const std::optional<ProtectedEdges> edges = protectChangeEdges(xml);
        if (expected == xml) {
            EXPECT_FALSE(edges);
            continue;
        }
        ++marked;
        ASSERT_TRUE(edges);
        EXPECT_EQ(edges->mark, mark);
        EXPECT_EQ(edges->document, expected);
        // Given the changes found once, the same.
        const std::optional<ProtectedEdges> given = protectChangeEdges(xml, changeElements(xml));
        ASSERT_TRUE(given);
        EXPECT_EQ(given->document, expected);
    }
    EXPECT_GT(marked, 250);
}

} // namespace wordChangeEdges
} // namespace velto::testing
