// The insertions, deletions and paragraphs of a document part, read with
// plain searches, are those the patterns they stand for find.

#include "app/model/review/WordChangeEdges.h"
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

} // namespace wordChangeEdges
} // namespace velto::testing
