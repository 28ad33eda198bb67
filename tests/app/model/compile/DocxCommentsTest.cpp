// Review comments and tracked changes as WordprocessingML: the two escaping
// sets, initials, comment paragraphs, and the package's registration.

#include "app/model/compile/run/DocxComments.h"
#include "app/model/compile/run/DocxRevisions.h"
#include "app/model/review/WordMarkup.h"
#include "app/archive/MiniZip.h"
#include "tests/QStringPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace velto::testing {
namespace {

// Checks generated comment and revision markup in two ways. The first tests compare strings with
// literal XML; the later ones write a small archive to a temporary directory, run the code on it
// by path, then read it back. Each test builds its own data, so order does not matter, and the
// fixed UTC instant here is the one value they share.
const QDateTime docxNoon(QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc());

// Unpacks the whole archive on each call and returns the first member of that name. A missing
// member gives an empty array, the same as a member without data.
QByteArray docxMember(const QString &path, const QString &name)
{
    const Result<QList<MiniZip::Entry>> entries = MiniZip::readEntries(path);
    for (const MiniZip::Entry &entry : entries.value())
        if (entry.name == name)
            return entry.data;
    return {};
}

TEST(DocxCommentsTest, InitialsAndEscapingSetsTable)
{
    // Only the first two words count, so "Ann Marie Smith" gives AM. The last row starts with a
    // plain e plus a combining accent: both code points must be kept as one initial. A blank name
    // falls back to a question mark.
    const std::pair<const char *, const char *> initials[] = {
        {"Ann Marie Smith", "AM"}, {"  Bo  ", "B"}, {"\u00C9mile Zola", "\u00C9Z"}, {"", "?"}, {"   ", "?"},
        {"e\u0301lan vital", "e\u0301v"},
    };
    for (const auto &[author, expected] : initials)
        EXPECT_EQ(DocxComments::initials(QString::fromUtf8(author)), QString::fromUtf8(expected)) << author;

    // Four characters in comments, five (the apostrophe too) in tracked
    // changes; characters XML cannot hold are dropped.
    const QString text = u"a & b < c > d \"e\" it's\u0001\uFFFF"_qs;
    EXPECT_EQ(WordMarkup::xmlEscaped(text), u"a &amp; b &lt; c &gt; d &quot;e&quot; it's"_qs);
    EXPECT_EQ(WordMarkup::xmlEscapedWithApostrophe(text), u"a &amp; b &lt; c &gt; d &quot;e&quot; it&apos;s"_qs);

    // The second entry has a null author, an invalid date and empty text, to cover the fallbacks.
    const QString xml = QString::fromUtf8(DocxComments::commentsXml(
        {{7, u"O'Neil <Ann>"_qs, docxNoon, u"First line\n\n  third, spaced \t\nit's & done"_qs}, {8, QString(), {}, u""_qs}}));
    // Initials are taken from the raw name and escaped afterwards: "O'Neil" and "<Ann>" give O<,
    // written as O&lt;. Escaping first would pick the bare & of &lt; and break the XML.
    EXPECT_TRUE(xml.contains(u"<w:comment w:id=\"7\" w:author=\"O'Neil &lt;Ann&gt;\" w:initials=\"O&lt;\""_qs)) << xml.toStdString();
    // Each line becomes its own paragraph, trimmed at both ends. The blank second line still gets
    // an empty one, so four lines give four paragraphs.
    EXPECT_TRUE(xml.contains(u"<w:p><w:r><w:t xml:space=\"preserve\">First line</w:t></w:r></w:p>"
                             "<w:p><w:r><w:t xml:space=\"preserve\"></w:t></w:r></w:p>"
                             "<w:p><w:r><w:t xml:space=\"preserve\">third, spaced</w:t></w:r></w:p>"
                             "<w:p><w:r><w:t xml:space=\"preserve\">it's &amp; done</w:t></w:r></w:p>"_qs));
    // The tag closes right after the initials, so an invalid date leaves no date attribute.
    EXPECT_TRUE(xml.contains(u"<w:comment w:id=\"8\" w:author=\"\" w:initials=\"?\">"_qs));
    // An XML declaration is valid only at the very start of a part, hence startsWith.
    EXPECT_TRUE(xml.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:comments xmlns:w="_qs));
}

TEST(DocxCommentsTest, TrackedChangesAreOneRunNumberedByTwo)
{
    // A null author becomes Velto. From base 7 the deletion takes id 7 and the insertion 8.
    const QString both = WordMarkup::trackedChange(u"two\nlines"_qs, u"it's"_qs, QString(), docxNoon, 7);
    // The expected date comes from wordDate itself, because its text depends on the machine's time
    // zone. The line break splits the deleted text into two elements around w:br, within one run.
    EXPECT_TRUE(both.contains(u"<w:del w:id=\"7\" w:author=\"Velto\" w:date=\""_qs + WordMarkup::wordDate(docxNoon)
                              + u"\"><w:r><w:delText xml:space=\"preserve\">two</w:delText><w:br/>"
                                "<w:delText xml:space=\"preserve\">lines</w:delText></w:r></w:del>"_qs))
        << both.toStdString();
    EXPECT_TRUE(both.contains(u"<w:ins w:id=\"8\" w:author=\"Velto\""_qs));
    EXPECT_TRUE(both.contains(u"<w:t xml:space=\"preserve\">it&apos;s</w:t>"_qs));
    // With nothing deleted the insertion still takes 8 and 7 stays unused, so changes whose bases
    // are two apart, such as 7 and 9, cannot share an id.
    const QString insertion = WordMarkup::trackedChange(QString(), u"x"_qs, u"Bo"_qs, docxNoon, 7);
    EXPECT_FALSE(insertion.contains(u"w:del"_qs));
    EXPECT_TRUE(insertion.contains(u"<w:ins w:id=\"8\""_qs));
    // Local time with its offset, whole seconds.
    EXPECT_EQ(QDateTime::fromString(WordMarkup::wordDate(docxNoon.addMSecs(250)), Qt::ISODate), docxNoon);
}

TEST(DocxCommentsTest, AddingTwiceRegistersThePartOnce)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(u"book.docx"_qs);
    // A package whose relationships already name a commentsExtended part.
    ASSERT_TRUE(MiniZip::writeArchive(
                    {{u"[Content_Types].xml"_qs, "<Types></Types>"},
                     {u"word/_rels/document.xml.rels"_qs,
                      "<Relationships><Relationship Id=\"r1\" Type=\"http://schemas.microsoft.com/office/2011/"
                      "relationships/commentsExtended\" Target=\"commentsExtended.xml\"/></Relationships>"},
                     {u"word/document.xml"_qs, "<w:document/>"}},
                    path)
                    .ok());
    const QList<WordMarkup::CommentEntry> entries{{1, u"Ann"_qs, docxNoon, u"Check"_qs}};
    ASSERT_TRUE(DocxComments::addComments(entries, path).ok());
    // The second call meets the entries the first one wrote and must not add them again.
    ASSERT_TRUE(DocxComments::addComments(entries, path).ok());
    EXPECT_EQ(docxMember(path, u"[Content_Types].xml"_qs).count("/word/comments.xml"), 1);
    // The commentsExtended relationship already counts as one.
    EXPECT_FALSE(docxMember(path, u"word/_rels/document.xml.rels"_qs).contains("rIdVeltoComments"));
    const QList<MiniZip::Entry> members = MiniZip::readEntries(path).value();
    // Three original members plus the comments part make four; a duplicate would make five.
    // Asserting the size first also keeps last() off an empty list.
    ASSERT_EQ(members.size(), 4);
    EXPECT_EQ(members.last().name, u"word/comments.xml"_qs);
    // A package without a relationships part is left without one.
    const QString bare = temp.filePath(u"bare.docx"_qs);
    ASSERT_TRUE(MiniZip::writeArchive({{u"word/document.xml"_qs, "<w:document/>"}}, bare).ok());
    EXPECT_TRUE(DocxComments::addComments(entries, bare).ok());
    // One member beside word/document.xml is all this count allows, so no relationships or content
    // types part may appear.
    EXPECT_EQ(MiniZip::readEntries(bare)->size(), 2);
}

// The converter writes a paragraph mark a change inserted as a self-closing
// w:ins among the paragraph's runs, and numbers its insertions and
// deletions each from 1: the finished part has the mark in the
// paragraph's run properties and every revision numbered apart.
TEST(DocxCommentsTest, RevisionsAreMadeWholeAfterTheConverter)
{
    // Ids 0 and 1 both occur twice here, and the bookmark holds 20, the highest w:id in the text.
    const QString written =
        u"<w:body><w:p><w:pPr><w:pStyle w:val=\"BodyText\" /></w:pPr><w:r><w:t>End.</w:t></w:r>"
        "<w:ins w:id=\"0\" w:author=\"Me\" w:date=\"D\"/></w:p><w:p><w:ins w:id=\"1\" w:author=\"Me\">"
        "<w:r><w:t>New.</w:t></w:r></w:ins><w:del w:id=\"1\" w:author=\"Me\"><w:r><w:delText>x</w:delText></w:r>"
        "</w:del><w:del w:id=\"0\" w:author=\"Me\" w:date=\"D\"/></w:p><w:p><w:bookmarkStart w:id=\"20\" "
        "w:name=\"b\"/><w:r><w:t>Plain.</w:t></w:r></w:p></w:body>"_qs;
    // Numbering starts above the highest id, at 21, and follows the finished order: the deleted
    // paragraph mark, last in its paragraph before, moves to the front and gets 22, ahead of 23
    // and 24. The first paragraph's mark joins its existing properties after the style; the second
    // paragraph gets new properties as its first child.
    EXPECT_EQ(DocxRevisions::finishedDocument(written),
              u"<w:body><w:p><w:pPr><w:pStyle w:val=\"BodyText\" /><w:rPr><w:ins w:id=\"21\" w:author=\"Me\" "
              "w:date=\"D\"/></w:rPr></w:pPr><w:r><w:t>End.</w:t></w:r></w:p><w:p><w:pPr><w:rPr><w:del w:id=\"22\" "
              "w:author=\"Me\" w:date=\"D\"/></w:rPr></w:pPr><w:ins w:id=\"23\" w:author=\"Me\"><w:r><w:t>New.</w:t>"
              "</w:r></w:ins><w:del w:id=\"24\" w:author=\"Me\"><w:r><w:delText>x</w:delText></w:r></w:del></w:p><w:p>"
              "<w:bookmarkStart w:id=\"20\" w:name=\"b\"/><w:r><w:t>Plain.</w:t></w:r></w:p></w:body>"_qs);
    const QString plain = u"<w:body><w:p><w:r><w:t>Plain.</w:t></w:r></w:p></w:body>"_qs;
    EXPECT_EQ(DocxRevisions::finishedDocument(plain), plain);

    // A Word file without revisions or comments is left untouched.
    QTemporaryDir temp;
    const QString path = temp.filePath(u"plain.docx"_qs);
    ASSERT_TRUE(MiniZip::writeArchive({{u"word/document.xml"_qs, plain.toUtf8(), false}}, path).ok());
    // Reading inside a lambda closes the file before finishWordFile runs, since an open handle can
    // block replacing a file on some platforms.
    const QByteArray before = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    ASSERT_TRUE(DocxComments::finishWordFile({}, path).ok());
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Comparing the raw archive bytes is stricter than comparing members: repacking the same
    // content could already change them.
    EXPECT_EQ(after.readAll(), before);
}

} // namespace
} // namespace velto::testing
