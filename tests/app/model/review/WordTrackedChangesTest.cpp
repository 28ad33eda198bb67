/*
 * Checks how CriticMarkup suggestions in Markdown become Word revisions, from the exported text to
 * a finished document. Most changes leave exportTextWithSuggestions as bracketed spans with a
 * class, an author and a date, which the converter turns into w:ins and w:del. Paragraph marks and
 * pure formatting changes leave it as raw Word XML instead. The first three tests compare strings
 * and need no outside program. The last one sends the export through pandoc, unpacks the result
 * and reads its XML, and is skipped where pandoc or unzip is not installed.
 */
#include "ReviewTestSupport.h"
#include "tests/app/support/ProcessFinished.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/WordFormattingExport.h"
#include "app/model/review/WordMarkup.h"
#include "app/model/review/WordTrackedChanges.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace velto::testing {
namespace {

using WordTrackedChanges::exportTextWithSuggestions;
using WordTrackedChanges::firstRevisionNumber;

// Fixed and in UTC, so the expected strings can hold 2024-05-06T12:00:00Z as a literal whatever
// the machine's time zone.
const QDateTime date(QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc());

// The converter's spans for a change by `author` at the tests' date.
QString spanOf(const QString &kind, const QString &text, const QString &author)
{
    // For ins("b", "Me") this gives [b]{.insertion author="Me" date="2024-05-06T12:00:00Z"}.
    // Neither the text nor the author is escaped here, so a case whose text needs escaping passes
    // it already escaped, as with "\\] b" below.
    return u'[' + text + QStringLiteral("]{.") + kind + QStringLiteral(" author=\"") + author
        + QStringLiteral("\" date=\"2024-05-06T12:00:00Z\"}");
}
QString ins(const QString &text, const QString &author) { return spanOf(u"insertion"_qs, text, author); }
QString del(const QString &text, const QString &author) { return spanOf(u"deletion"_qs, text, author); }

TEST(WordTrackedChangesTest, ChangesBecomeRevisionsTable)
{
    const QUuid doc = QUuid::createUuid();
    // The number is derived from the document's id and falls in a range of 10,000 values, 1000 to
    // 10999. Asking again for the same id has to give the same number.
    const int n = firstRevisionNumber(doc);
    EXPECT_GE(n, 1000);
    EXPECT_LE(n, 10999);
    EXPECT_EQ(firstRevisionNumber(doc), n); // stable across calls and launches

    // An inserted paragraph mark has no text to put in a span, so it is expected as an empty w:ins
    // in raw Word XML. Its w:id is 0 here, not a number counted from n.
    const QString mark = u"`<w:ins w:id=\"0\" w:author=\"Me\" w:date=\"2024-05-06T12:00:00Z\"/>`{=openxml}"_qs;
    // A comment that starts with @ names the author only when it directly follows the change: with
    // a blank between them, or with no name after the @, the change falls back to "Me". Comments
    // and highlight marks are dropped, but highlighted text stays. A substitution becomes a
    // deletion followed by an insertion. A blank at the edge of a change is written as &#32;, so
    // "*very* " becomes "*very*&#32;" inside its brackets.
    struct Case {
        QString text;
        QString expected;
    } cases[] = {
        {u"no markup"_qs, u"no markup"_qs},
        {u"a{++b++}c"_qs, u"a"_qs + ins(u"b"_qs, u"Me"_qs) + u"c"_qs},
        {u"{~~old~>new~~}{++x++}"_qs, del(u"old"_qs, u"Me"_qs) + ins(u"new"_qs, u"Me"_qs) + ins(u"x"_qs, u"Me"_qs)},
        {u"a{++b++}{>>@Reviewer<<}c"_qs, u"a"_qs + ins(u"b"_qs, u"Reviewer"_qs) + u"c"_qs},
        {u"a{++b++} {>>@Reviewer<<}c"_qs, u"a"_qs + ins(u"b"_qs, u"Me"_qs) + u" c"_qs},
        {u"a{++b++}{>>@<<}c"_qs, u"a"_qs + ins(u"b"_qs, u"Me"_qs) + u"c"_qs},
        {u"x{==keep {--cut--} this==}y"_qs, u"xkeep "_qs + del(u"cut"_qs, u"Me"_qs) + u" thisy"_qs},
        {u"a{>>check this<<}b"_qs, u"ab"_qs},
        // Emphasis inside a change stays Markdown, for the converter to
        // write as Word formatting; the blanks at its edges survive it.
        {u"the {~~grey~>**dark**~~} water"_qs, u"the "_qs + del(u"grey"_qs, u"Me"_qs) + ins(u"**dark**"_qs, u"Me"_qs)
                                                   + u" water"_qs},
        {u"a {++*very* ++}b"_qs, u"a "_qs + ins(u"*very*&#32;"_qs, u"Me"_qs) + u"b"_qs},
        {u"stung{-- a little--}, the"_qs, u"stung"_qs + del(u"&#32;a little"_qs, u"Me"_qs) + u", the"_qs},
        // Brackets that do not pair are characters.
        {u"a{++] b++}c"_qs, u"a"_qs + ins(u"\\] b"_qs, u"Me"_qs) + u"c"_qs},
        // A new paragraph: its mark, then its text.
        {u"the day.{++\n\nIt was 1911.++}\n\nNext"_qs,
         u"the day."_qs + mark + u"\n\n"_qs + ins(u"It was 1911."_qs, u"Me"_qs) + u"\n\nNext"_qs},
        {u"End.\n\n{++# A heading\n\n++}Next"_qs,
         u"End.\n\n# "_qs + ins(u"A heading"_qs, u"Me"_qs) + mark + u"\n\nNext"_qs},
    };
    // The case's source text is printed on failure, since the rows have no names.
    for (const Case &c : cases)
        EXPECT_EQ(exportTextWithSuggestions(c.text, doc, QStringLiteral("Me"), date), c.expected) << c.text.toStdString();

    // A change that came with a date (a reviewer's, imported) keeps it; the
    // tag's date is no part of the author's name.
    const QDateTime reviewed(QDate(2024, 3, 5), QTime(14, 30));
    // The tag's date has no zone and reviewed is a local time, so the expected attribute below is
    // made with wordDate rather than written as a literal.
    const QString tagged = u"a{++b++}{>>@"_qs + CriticMarkup::datedAuthor(u"Ann Reader"_qs, reviewed) + u"<<}c"_qs;
    EXPECT_EQ(tagged, u"a{++b++}{>>@Ann Reader (2024-03-05 14:30)<<}c"_qs);
    EXPECT_EQ(exportTextWithSuggestions(tagged, doc, QStringLiteral("Me"), date),
              u"a[b]{.insertion author=\"Ann Reader\" date=\""_qs + WordMarkup::wordDate(reviewed) + u"\"}c"_qs);
    // The author is not stored in the change itself but in the comment after it, which is why
    // author needs the whole list of spans as well as the change.
    const QList<CriticMarkup::Span> spans = CriticMarkup::spans(tagged);
    EXPECT_EQ(CriticMarkup::author(spans.first(), spans), u"Ann Reader"_qs);
    // Brackets after a name count as a date only if they hold a valid one. "(not a date)" stays
    // part of the name, and month 13 gives no date at all.
    EXPECT_EQ(CriticMarkup::attributionName(u"Bo (not a date)"_qs), u"Bo (not a date)"_qs);
    EXPECT_FALSE(CriticMarkup::attributionDate(u"Bo (2024-13-05 14:30)"_qs));
}

TEST(WordTrackedChangesTest, MarkupIsEscapedAndNumbered)
{
    // Old and new text together make a deletion followed by an insertion. They take consecutive
    // ids from the number given, here 1200 for w:del and 1201 for w:ins, so a caller that numbers
    // several changes must move on by two after such a pair.
    const QString xml = WordMarkup::trackedChange(QStringLiteral("a<b&\"c\""), QStringLiteral("d"),
                                                  QStringLiteral("O'Neil <x>"), date, 1200);
    // Tracked changes escape the apostrophe too.
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:del w:id=\"1200\" w:author=\"O&apos;Neil &lt;x&gt;\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:delText xml:space=\"preserve\">a&lt;b&amp;&quot;c&quot;</w:delText>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:ins w:id=\"1201\"")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("{=openxml}")));
    // An empty author is replaced by "Velto" rather than written as an empty attribute.
    EXPECT_TRUE(WordMarkup::trackedChange(QString(), QStringLiteral("x"), QString(), date, 1)
                    .contains(QStringLiteral("w:author=\"Velto\"")));
}

TEST(WordTrackedChangesTest, TheSameWordsInAnotherLookAreAFormattingChange)
{
    using WordFormattingExport::Look;
    using WordFormattingExport::Stretch;
    // Looks as the parser should report them. The vertical field is signed: 1 for superscript,
    // written ^2^, and -1 for subscript, written ~2~.
    const Look plain;
    Look bold;
    bold.bold = true;
    Look italic;
    italic.italic = true;
    Look both = bold;
    both.italic = true;
    Look underline;
    underline.underline = true;
    Look raised;
    raised.vertical = 1;
    Look lowered;
    lowered.vertical = -1;
    // A Stretch is a piece of text with its old and its new look, and a new one starts wherever
    // either look changes. From "**a** b" to "a *b*" that makes three: "a" from bold to plain, the
    // blank unchanged, "b" from plain to italic. Unchanged pieces are listed too, so the stretches
    // together spell the whole text. No value means the change has to be exported as an ordinary
    // deletion and insertion.
    struct Case {
        const char *oldText;
        const char *newText;
        std::optional<QList<Stretch>> expected;
    } cases[] = {
        {"Thursday", "**Thursday**", QList<Stretch>{{u"Thursday"_qs, plain, bold}}},
        {"__Thursday__", "Thursday", QList<Stretch>{{u"Thursday"_qs, bold, plain}}},
        {"**a** b", "a *b*", QList<Stretch>{{u"a"_qs, bold, plain}, {u" "_qs, plain, plain}, {u"b"_qs, plain, italic}}},
        {"x y", "***x y***", QList<Stretch>{{u"x y"_qs, plain, both}}},
        {"**a *b* c**", "**a b c**", QList<Stretch>{{u"a "_qs, bold, bold}, {u"b"_qs, both, bold}, {u" c"_qs, bold, bold}}},
        {"word", "[word]{.underline}", QList<Stretch>{{u"word"_qs, plain, underline}}},
        {"H~2~O", "H^2^O", QList<Stretch>{{u"H"_qs, plain, plain}, {u"2"_qs, lowered, raised}, {u"O"_qs, plain, plain}}},
        // Other words, the same look, or more than emphasis: no formatting change.
        {"Thursday", "**Friday**", std::nullopt},
        {"**Thursday**", "**Thursday**", std::nullopt},
        {"`code`", "**`code`**", std::nullopt},
        {"a [link](x)", "*a [link](x)*", std::nullopt},
        {"snake_case", "**snake_case**", std::nullopt},
        {"2 * 3", "**2 * 3**", std::nullopt},
        {"\\*a", "**\\*a**", std::nullopt},
        {"@doe2020", "*@doe2020*", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WordFormattingExport::formattingOnly(QString::fromUtf8(c.oldText), QString::fromUtf8(c.newText)),
                  c.expected)
            << c.oldText << " -> " << c.newText;

    // In the export: the run in its new look carrying the old one, and no
    // asterisks anywhere.
    const QUuid doc = QUuid::createUuid();
    // Unlike the spans, a formatting change carries its own w:id. It is the first one in this
    // text, so it must have exactly n.
    const int n = firstRevisionNumber(doc);
    const QString text = exportTextWithSuggestions(u"On {~~Thursday~>**Thursday**~~}{>>@Ed<<} and {++x++}."_qs, doc,
                                                   u"Me"_qs, date);
    EXPECT_FALSE(text.contains(u"**"_qs)) << text.toStdString();
    // The run's own properties hold the new look, bold, and w:rPrChange inside them holds the old
    // one. The author is Ed, from the comment attached to the substitution.
    EXPECT_TRUE(text.contains(QStringLiteral("<w:r><w:rPr><w:b/><w:rPrChange w:id=\"%1\" w:author=\"Ed\" w:date=\"").arg(n)))
        << text.toStdString();
    // The empty w:rPr inside w:rPrChange records that the old look was plain. The word itself
    // appears once, as normal text, not as deleted and inserted again.
    EXPECT_TRUE(text.contains(u"<w:rPr></w:rPr></w:rPrChange></w:rPr><w:t xml:space=\"preserve\">Thursday</w:t></w:r>"_qs));
    // An ordinary change in the same text still leaves as a span for the converter.
    EXPECT_TRUE(text.contains(ins(u"x"_qs, u"Me"_qs))) << text.toStdString();
}

// Returns what the program wrote to standard output, or an empty string if it could not be
// started. The exit code and the error output are not passed on, so callers check the result
// itself.
QString run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return QString();
    process.write(input);
    // Signals the end of the input. A program that reads standard input to its end, as pandoc does
    // here, would otherwise go on waiting.
    process.closeWriteChannel();
    velto::testing::processFinished(process, 60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The revisions reach a real Word document through the converter, as
// revisions a word processor shows (not as literal braces).
TEST(WordTrackedChangesTest, PandocWritesRealRevisions)
{
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (pandoc.isEmpty() || unzip.isEmpty())
        GTEST_SKIP() << "pandoc or unzip is not installed";
    QTemporaryDir temp;
    const QString docx = temp.filePath(QStringLiteral("out.docx"));
    // Two deletions and two insertions: "this *old*" by Ann, "that & new " by Me, and the
    // substitution, which counts as one of each.
    const QString markdown = exportTextWithSuggestions(
        QStringLiteral("Keep {--this *old*--}{>>@Ann<<} and {++that & new ++}{~~one~>two~~}."), QUuid::createUuid(),
        QStringLiteral("Me"), date);
    // No output format is given, so pandoc takes it from the .docx ending of the file name.
    run(pandoc, {QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("-o"), docx}, markdown.toUtf8());
    // With -p, unzip writes the named member to standard output, so nothing is unpacked into the
    // folder.
    const QString xml = run(unzip, {QStringLiteral("-p"), docx, QStringLiteral("word/document.xml")});
    ASSERT_FALSE(xml.isEmpty());
    // Braces, raw-block markers or asterisks in the body would mean that some markup came through
    // as literal text. The source uses asterisks for emphasis alone, so none may remain.
    EXPECT_FALSE(xml.contains(QStringLiteral("{--")));
    EXPECT_FALSE(xml.contains(QStringLiteral("{=openxml}")));
    EXPECT_FALSE(xml.contains(QStringLiteral("*")));
    // The deleted word in italic is an italic run of the deletion.
    const QRegularExpression deletion(QStringLiteral("<w:del w:id=\"\\d+\" w:author=\"Ann\"[^>]*>.*?"
                                                     "<w:i ?/></w:rPr><w:delText[^>]*>old</w:delText>.*?</w:del>"));
    EXPECT_TRUE(deletion.match(xml).hasMatch()) << xml.toStdString();
    // With the blank it ends with.
    const QRegularExpression insertion(QStringLiteral("<w:ins w:id=\"\\d+\" w:author=\"Me\"[^>]*><w:r>"
                                                      "<w:t[^>]*>that &amp; new </w:t></w:r></w:ins>"));
    EXPECT_TRUE(insertion.match(xml).hasMatch()) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral(">one</w:delText>")));
    EXPECT_TRUE(xml.contains(QStringLiteral(">two</w:t>")));

    // A word processor reads the part: well-formed, with every revision
    // inside a paragraph, as Word and LibreOffice show them.
    QXmlStreamReader reader(xml);
    // Counted over the whole part and compared after the loop with the two of each that the source
    // text holds.
    int insertions = 0;
    int deletions = 0;
    // The names of the elements open at this point, outermost first.
    QStringList open;
    // A parse error also ends this loop, so hasError has to be checked afterwards; without that, a
    // part cut off after its last revision could still pass the counts.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The qualified name keeps the w: prefix that the comparisons below rely on.
            const QString name = reader.qualifiedName().toString();
            if (name == QLatin1String("w:ins") || name == QLatin1String("w:del")) {
                // Looks for a paragraph at any level above the revision, not just as its direct
                // parent.
                EXPECT_TRUE(open.contains(QStringLiteral("w:p"))) << name.toStdString();
                EXPECT_FALSE(reader.attributes().value(QStringLiteral("w:id")).isEmpty());
                (name == QLatin1String("w:ins") ? insertions : deletions)++;
            }
            open.append(name);
        } else if (reader.isEndElement()) {
            // The reader reports an end only for an element it has started, so the list has an
            // entry to remove here.
            open.removeLast();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(insertions, 2);
    EXPECT_EQ(deletions, 2);
}

} // namespace
} // namespace velto::testing
