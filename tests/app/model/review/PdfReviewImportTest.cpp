/*
 * Checks that annotations in a PDF arrive in an open project as review markup, and that importing
 * the same PDF again changes nothing. Most tests build a small PDF in memory, write it to the
 * temporary folder, add a chapter, open the project and run the import on the model. They then
 * look at two results: the chapter's text and the message left in the model. One test hands over a
 * ready-made page instead of a file, and the last one needs no project, as it works on word
 * rectangles alone.
 */
#include "ReviewTestSupport.h"

#include "app/model/review/PdfReviewImport.h"

namespace velto::testing {
namespace {

// A one-page PDF written object by object (no PDF library), with the line
// texts at 12 pt Helvetica from x = 72 and the annotations given.
QByteArray pdfWith(const QStringList &lines, const QList<QByteArray> &annotations)
{
    // Baselines start at y = 700 and go down 20 per line, so five lines sit at 700, 680, 660, 640
    // and 620, and the annotations rely on these heights. The texts go unescaped into PDF string
    // literals, so they must be Latin-1 without backslashes or unbalanced parentheses.
    QByteArray content = "BT /F1 12 Tf 72 700 Td";
    for (qsizetype i = 0; i < lines.size(); ++i)
        content += (i == 0 ? QByteArray(" (") : QByteArray(" 0 -20 Td (")) + lines[i].toLatin1() + ") Tj";
    content += " ET";
    // An object's number is its index plus one: catalog 1, page tree 2, page 3, font 4, content 5.
    // The page stays empty for now because its /Annots array needs the numbers of annotations that
    // have yet to be appended.
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
    };
    QByteArray annots;
    for (const QByteArray &annotation : annotations) {
        objects.append(annotation);
        // The list's size right after the append is the new object's number, so the first
        // annotation becomes "6 0 R".
        annots += QByteArray::number(objects.size()) + " 0 R ";
    }
    objects[2] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R >> >> "
                 "/Contents 5 0 R /Annots [" + annots + "] >>";
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is added, so that it is the byte where "N 0 obj" begins, which
        // is what the cross-reference table has to hold.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The count is one more than the number of objects because entry 0, the head of the free list,
    // comes first.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // An entry must be exactly 20 bytes: ten zero-padded digits, then ten bytes that include the
    // space before the newline.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// A text markup annotation over the whole line whose baseline is at `y`.
QByteArray markup(const char *subtype, int y, const char *contents)
{
    // For y = 700 the box runs from 697 to 710 and stays clear of the next line, whose box ends at
    // 690. The quad's corners go top left, top right, bottom left, bottom right.
    const QByteArray bottom = QByteArray::number(y - 3);
    const QByteArray top = QByteArray::number(y + 10);
    return QByteArray("<< /Type /Annot /Subtype /") + subtype + " /Rect [60 " + bottom + " 560 " + top
        + "] /QuadPoints [60 " + top + " 560 " + top + " 60 " + bottom + " 560 " + bottom + "] /T (Ann) "
        + "/M (D:20240501100000Z) /Contents (" + contents + ") >>";
}

// An annotation away from the text: its box at y 100 to 120 is far below the last baseline at 620,
// so there is no passage to anchor it to. `extra` takes further dictionary entries.
QByteArray note(const char *subtype, const char *contents, const char *extra = "")
{
    return QByteArray("<< /Type /Annot /Subtype /") + subtype + " /Rect [400 100 420 120] /T (Ann) "
        + "/M (D:20240501100000Z) /Contents (" + contents + ") " + extra + ">>";
}

// Line i has its baseline at 700 - 20 * i, so markup at 660 covers index 2, the squiggly line.
const QStringList pageLines{
    QStringLiteral("Highlighted passage for the first comment."),
    QStringLiteral("Underlined words without any note here."),
    QStringLiteral("Squiggly passage with a reviewer note."),
    QStringLiteral("Struck out sentence that should go away."),
    QStringLiteral("The caret goes here between words."),
};

class PdfReviewImportTest : public ReviewFixture {
protected:
    // Each call replaces the same file, which is why the messages name "review.pdf". The file
    // closes as the function returns, so the bytes are written out before the caller opens the
    // path.
    QString writePdf(const QByteArray &bytes)
    {
        const QString path = temp.filePath(QStringLiteral("review.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

TEST_F(PdfReviewImportTest, EveryKindOfAnnotationArrivesOnceAndASecondImportWritesNothing)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), pageLines.join(QStringLiteral("\n\n")) + u'\n');
    openItems();
    // The caret sits just before "here" on the fifth line (its x from
    // Helvetica's widths: "The caret goes " is 83.4 pt wide).
    const QString path = writePdf(pdfWith(
        pageLines,
        {markup("Highlight", 700, "Nice line"), markup("Underline", 680, ""), markup("Squiggly", 660, "Check this"),
         markup("StrikeOut", 640, ""),
         "<< /Type /Annot /Subtype /Caret /Rect [153 618 157 630] /T (Ann) /M (D:20240501100000Z) "
         "/Contents (carefully) >>",
         note("Text", "General remark"), note("FreeText", "Box note", "/DA (/Helv 12 Tf 0 g) "),
         "<< /Type /Annot /Subtype /Link /Rect [72 600 200 612] /A << /S /URI /URI (https://example.org) >> >>"}));

    // Eight annotations go in and seven are counted: the strike-out as a deletion, the caret as an
    // addition, highlight, underline and squiggly as comments, and the Text and FreeText notes as
    // unanchored. The link is left out.
    PdfReviewImport::importPDFReview(*model, path);
    EXPECT_EQ(model->errorMessage(),
              QStringLiteral("Imported from \u201Creview.pdf\u201D: 1 deletion suggestion, 1 addition suggestion, "
                             "3 comments, 2 unanchored notes preserved."));
    const QString text = textOf(chapter);
    EXPECT_TRUE(text.startsWith(QStringLiteral("{==Highlighted passage for the first comment.==}{>>Ann (")));
    EXPECT_TRUE(text.contains(QStringLiteral("): Nice line<<}")));
    // The underline has no contents, so its kind and page make up the comment's body.
    EXPECT_TRUE(text.contains(QStringLiteral("): (underline, p.1)<<}")));
    EXPECT_TRUE(text.contains(QStringLiteral("{--Struck out sentence that should go away.--}{>>@Ann<<}")));
    EXPECT_TRUE(text.contains(QStringLiteral("The caret goes {++carefully ++}{>>@Ann<<}here between words.")));
    EXPECT_TRUE(text.contains(QStringLiteral("): (on p.1 of review.pdf) General remark<<}")));
    EXPECT_TRUE(text.contains(QStringLiteral("): (on p.1 of review.pdf) Box note<<}")));

    model->setErrorPresented(false);
    PdfReviewImport::importPDFReview(*model, path);
    EXPECT_EQ(textOf(chapter), text);
    EXPECT_TRUE(model->errorMessage().endsWith(
        QStringLiteral("No new annotations imported from \u201Creview.pdf\u201D; 7 existing annotations were skipped.")))
        << model->errorMessage().toStdString();
}

TEST_F(PdfReviewImportTest, ANoteOnAPassageNotFoundIsWrittenOnceAndNeverHighlightedAgain)
{
    // The squiggly line was rewritten since the PDF was made: its note is
    // kept as an unanchored note, which quotes the passage. Imported again,
    // the passage is not found in that note's text.
    QStringList rewritten = pageLines;
    rewritten[2] = QStringLiteral("The squiggly line now reads otherwise.");
    const BinderItem chapter = add(QStringLiteral("Chapter"), rewritten.join(QStringLiteral("\n\n")) + u'\n');
    openItems();
    const QString path = writePdf(pdfWith(pageLines, {markup("Highlight", 700, "Nice line"),
                                                      markup("Squiggly", 660, "Check this")}));
    PdfReviewImport::importPDFReview(*model, path);
    const QString text = textOf(chapter);
    // One comment is the highlight's, the other is the unanchored note that carries the squiggly
    // line's remark.
    EXPECT_EQ(text.count(QStringLiteral("{>>")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(on \u201CSquiggly passage with a reviewer note.\u201D) Check this<<}")))
        << text.toStdString();

    model->setErrorPresented(false);
    PdfReviewImport::importPDFReview(*model, path);
    EXPECT_EQ(textOf(chapter), text);
    EXPECT_TRUE(model->errorMessage().endsWith(QStringLiteral("2 existing annotations were skipped.")))
        << model->errorMessage().toStdString();
}

TEST_F(PdfReviewImportTest, UnreadableFilesAndAnnotationFreePdfsAreReported)
{
    add(QStringLiteral("Chapter"), QStringLiteral("text"));
    openItems();
    PdfReviewImport::importPDFReview(*model, writePdf("%PDF-1.4 this is not really a PDF"));
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Could not open \u201Creview.pdf\u201D as a PDF."));
    model->setErrorPresented(false);
    // This replaces the broken file at the same path. The page is readable and has an annotation,
    // but a link alone does not count as review material.
    PdfReviewImport::importPDFReview(
        *model, writePdf(pdfWith(pageLines, {"<< /Type /Annot /Subtype /Link /Rect [72 600 200 612] >>"})));
    EXPECT_TRUE(model->errorMessage().endsWith(
        QStringLiteral("No review annotations found in \u201Creview.pdf\u201D. Comments, strike-outs, and inserted text "
                       "are imported; links and form fields aren't.")));
}

TEST_F(PdfReviewImportTest, AnOverlongNoteIsCutBeforeItReachesTheText)
{
    const BinderItem chapter = add(QStringLiteral("Chapter"), QStringLiteral("Text."));
    openItems();
    // Going in through importPages bypasses the PDF file, so the note's length depends on this
    // test alone.
    PdfAnnotation note;
    note.type = QStringLiteral("Text");
    note.userName = QStringLiteral("Ann");
    note.contents = QString(PdfReviewImport::longestNote + 5000, u'x');
    PdfPage page;
    page.annotations = {note};
    PdfReviewImport::importPages(*model, {page}, QStringLiteral("review.pdf"));
    const QString text = textOf(chapter);
    // This check would also pass with more than longestNote characters before the ellipsis; the
    // next one rules that out.
    EXPECT_TRUE(text.contains(QString(PdfReviewImport::longestNote, u'x') + QStringLiteral("\u2026<<}")));
    EXPECT_FALSE(text.contains(QString(PdfReviewImport::longestNote + 1, u'x')));
}

TEST(PdfPageTextTest, SelectionAndCharacterLookups)
{
    // Gives each character a box 6 wide and 10 high, starting at (x, y). `space` puts a space
    // after the word in the page's text.
    const auto word = [](const QString &text, double x, double y, bool space) {
        PdfPageText::Word w{text, {}, space};
        for (qsizetype i = 0; i < text.size(); ++i)
            w.characters.append(QRectF(x + 6 * i, y, 6, 10));
        return w;
    };
    const PdfPageText page({word(QStringLiteral("one"), 0, 0, true), word(QStringLiteral("two"), 24, 0, false),
                            word(QStringLiteral("three"), 0, 20, false)});
    // Offsets in this text: "one" 0 to 2, the space 3, "two" 4 to 6, the line break 7, "three"
    // from 8.
    EXPECT_EQ(page.text(), QStringLiteral("one two\nthree"));
    // The rectangle spans x 20 to 60 and y -2 to 12, so it meets "two" alone: start 4, end 7, with
    // the end exclusive.
    EXPECT_EQ(page.selection({QRectF(20, -2, 40, 14)}), (std::pair<qint64, qint64>{4, 7}));
    EXPECT_FALSE(page.selection({QRectF(200, 200, 5, 5)}));
    EXPECT_EQ(page.characterIndexAt(QPointF(25, 5)), 4);  // on "t"
    EXPECT_EQ(page.characterIndexAt(QPointF(22, 5)), 4);  // between words: the nearer "t"
    EXPECT_EQ(page.characterIndexAt(QPointF(5, 50)), -1); // below every line
}

} // namespace
} // namespace velto::testing
