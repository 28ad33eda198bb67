/*
 * Drives a live Markdown editor through its paste, copy and drop routes with hand-built clipboard
 * data, then compares the text it ends up with. Data enters at the view's insertFromMimeData, as a
 * real paste or drop would, or further in at EditorPaste, where a single step or a made-up
 * converter result can be tried alone. Rich text is converted while the event loop runs and ends
 * with conversionFinished, so those tests set up a signal spy first and wait on it before they
 * read the text. The clipboard and the notification bus are shared by the whole process, while
 * each test opens documents and editors of its own.
 */
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/paste/EditorPaste.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/ItemDragFormat.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "support/EditorTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// Keeps one stored document and the editor open on it alive together. The store is declared before
// the editor because the editor is built from the store's inputs. The view is a plain pointer got
// from the editor, so it is of no use once the editor is reset.
struct PasteFixture {
    test::DocumentStore store;
    QUuid id;
    std::unique_ptr<MarkdownEditor> editor;
    CitationTextView *view = nullptr;

    // The Typst flag has to be set on the inputs before the editor is built, since the constructor
    // takes them.
    explicit PasteFixture(const QString &text, bool typst = false)
    {
        id = store.add(text);
        EditorInputs inputs = store.inputs(id);
        inputs.isTypst = typst;
        editor = std::make_unique<MarkdownEditor>(inputs);
        view = editor->textView();
    }
    ~PasteFixture()
    {
        // The editor goes first, while the store it was built from still exists. Events still
        // queued then run here, not in the middle of the next test.
        editor.reset();
        test::drainEvents();
    }
    EditorPaste &paste() { return editor->assist()->paste(); }
};

} // namespace

TEST(PasteChainTest, TabSeparatedTextBecomesATableExceptInTypst)
{
    QMimeData data;
    data.setText(QStringLiteral("Name\tQty\r\nPens\t1,200\r\n"));
    PasteFixture markdown(QStringLiteral("intro"));
    // A range is a start and a length: 5 and 0 put a bare caret at the end of "intro".
    markdown.view->setSelectedRange(TextRange(5, 0));
    markdown.view->insertFromMimeData(&data);
    // The table is set off from the paragraph by a blank line and ends in one line break, as no
    // text follows. Qty is aligned right because its only value, 1,200, counts as a number, and
    // that value also sets the column's width of five.
    EXPECT_EQ(markdown.view->editorText(),
              QStringLiteral("intro\n\n| Name |   Qty |\n|------|------:|\n| Pens | 1,200 |\n"));
    // One undo must take back the table and the blank line before it, so the whole insertion has
    // to be a single undo step.
    markdown.view->undo();
    EXPECT_EQ(markdown.view->editorText(), QStringLiteral("intro"));

    PasteFixture typst(QStringLiteral("intro"), true);
    typst.view->setSelectedRange(TextRange(5, 0));
    typst.view->insertFromMimeData(&data);
    // The same clipboard data goes in as it stands, tab included, because a pipe table is Markdown
    // and means nothing in Typst.
    EXPECT_TRUE(typst.view->editorText().startsWith(QStringLiteral("introName\tQty")));
    EXPECT_FALSE(typst.view->editorText().contains(u'|'));
}

TEST(PasteChainTest, CopiesCarryTheExactTextWithoutRichText)
{
    PasteFixture fixture(QStringLiteral("a **b**\u00A0c\nnext"));
    // Ten characters from position 2: five for "**b**", the no-break space, "c", the line break
    // and "ne". Qt's own plain-text export turns a no-break space into an ordinary one, which the
    // comparison below would catch.
    fixture.view->setSelectedRange(TextRange(2, 10));
    // The call hands over a new object that the caller must delete, hence the unique_ptr.
    const std::unique_ptr<QMimeData> copied(fixture.view->createMimeDataFromSelection());
    EXPECT_FALSE(copied->hasHtml()); // pasting it back is no rich-text conversion
    EXPECT_EQ(copied->text(), QStringLiteral("**b**\u00A0c\nne"));
}

TEST(PasteChainTest, RichTextCopyGivesTheAcceptedTextAsHtmlAndRtf)
{
    // The sample holds an addition, a deletion and a comment. Accepting the changes keeps "added
    // ", drops "gone" and leaves out the note, which gives "Plain added and emphasis."
    PasteFixture fixture(QStringLiteral("Plain {++added ++}{--gone--}and *emphasis*{>>note<<}."));
    fixture.editor->assist()->copyRichText();
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->html().contains(QStringLiteral("<em>emphasis</em>"))) << copied->html().toStdString();
    // The HTML flavour is a whole page: a receiving program reads its
    // encoding and styles from the page itself.
    const QString page = copied->html();
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!doctype html><html"), Qt::CaseInsensitive)) << page.left(80).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("<style>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<body>")));
    EXPECT_TRUE(page.trimmed().endsWith(QStringLiteral("</html>")));
    EXPECT_FALSE(page.contains(QStringLiteral("katex.min"))) << "no math links in a copy";
    EXPECT_EQ(copied->text().trimmed(), QStringLiteral("Plain added and emphasis."));
    // pandoc adds the RTF once it has written it, without holding up the copy.
    if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
        return;
    // The wait runs the event loop so that pandoc's result can arrive. The clipboard is asked
    // again at each poll because new contents replace the old data object, so the pointer taken
    // earlier can't be relied on from here on.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::clipboard()->mimeData()->hasFormat("text/rtf"); }, 30000));
    const QMimeData *withRtf = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(withRtf->data("text/rtf").startsWith("{\\rtf1"));
    EXPECT_TRUE(withRtf->data("text/rtf").contains("emphasis"));
    EXPECT_FALSE(withRtf->data("text/rtf").contains("gone"));
    // Adding the RTF sets the clipboard anew, so the HTML has to be carried over or it would be
    // lost.
    EXPECT_TRUE(withRtf->html().contains(QStringLiteral("<em>emphasis</em>")));
}

TEST(PasteChainTest, AWebAddressOverASelectionBecomesALink)
{
    PasteFixture fixture(QStringLiteral("see the site"));
    QMimeData data;
    // The line break at the end, which often comes along with a copied address, must not keep it
    // from being taken as one.
    data.setText(QStringLiteral("https://example.org/x\n"));
    // Start 8 and length 4 select "site", which becomes the link's label.
    fixture.view->setSelectedRange(TextRange(8, 4));
    fixture.view->insertFromMimeData(&data);
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("see the [site](https://example.org/x)"));

    data.setText(QStringLiteral("https://example.org/a b"));
    fixture.view->setSelectedRange(TextRange(0, 3));
    // Asked directly because the result tells whether the step took the paste; through the view,
    // the text would just go in by a later route.
    EXPECT_FALSE(fixture.paste().pasteLinkOverSelection(data)); // a space inside is no bare address
}

TEST(PasteChainTest, ImagesGoToTheProjectAndRichTextIsConverted)
{
    // Braces are needed here: with round brackets around QString() the line would declare a
    // function instead of a fixture.
    PasteFixture fixture{QString()};
    QSignalSpy images(&NotificationBus::instance(), &NotificationBus::pasteImage);
    QMimeData files;
    // The test creates neither file, so the names alone decide, and the extension counts in any
    // case.
    files.setUrls({QUrl::fromLocalFile("/tmp/a.PNG"), QUrl::fromLocalFile("/tmp/b.jpg")});
    EXPECT_TRUE(fixture.paste().paste(files));
    // Both files travel in one notification, not in one each.
    ASSERT_EQ(images.size(), 1);
    const QVariantMap payload = images.first().first().toMap();
    // The document is named by its id in upper case without braces, the form a receiver has to
    // compare with.
    EXPECT_EQ(payload.value("docID").toString(), fixture.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(payload.value("urls").toList().size(), 2);

    QMimeData mixed;
    // One file that is no image makes the whole set refused, for a paste and for a drop alike, so
    // that no part of it is taken.
    mixed.setUrls({QUrl::fromLocalFile("/tmp/a.png"), QUrl::fromLocalFile("/tmp/notes.txt")});
    EXPECT_FALSE(fixture.paste().pasteImageIfPresent(mixed));
    EXPECT_FALSE(fixture.paste().canAcceptImageDrop(mixed));

    QMimeData pictureWithText;
    pictureWithText.setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    pictureWithText.setText(QStringLiteral("line one\nline two"));
    EXPECT_FALSE(fixture.paste().pasteImageIfPresent(pictureWithText)); // text with a picture of it is text

    QMimeData rich;
    rich.setHtml(QStringLiteral("<h2>Heading</h2><p>Some <b>bold</b> <a href=\"javascript:x\">link</a></p>"));
    rich.setText(QStringLiteral("Heading Some bold link"));
    // The spy has to exist before the paste starts. Its wait counts only signals that come after
    // the wait begins, so the conversion must finish on a later turn of the event loop, not inside
    // insertFromMimeData.
    QSignalSpy finished(&fixture.paste(), &EditorPaste::conversionFinished);
    fixture.view->insertFromMimeData(&rich);
    ASSERT_TRUE(finished.wait(30000));
    // The link with a script target keeps its label as plain text, and the bold mark survives.
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("## Heading\n\nSome **bold** link"));
}

TEST(PasteChainTest, PasteAsTableReadsHtmlThenDelimitedTextOrSaysThereIsNone)
{
    PasteFixture fixture{QString()};
    QStringList alerts;
    // Takes the place of the message box, so the test can read the message and no dialog waits for
    // an answer.
    fixture.editor->assist()->showAlert = [&](const QString &message, const QString &) { alerts.append(message); };
    QMimeData html;
    html.setHtml(QStringLiteral("<table><tr><th>a</th><th>b</th></tr><tr><td>x &amp; y</td><td>2</td></tr></table>"));
    fixture.editor->assist()->pasteTable(&html);
    // The entity is decoded before the widths are measured: "x & y" makes the first column five
    // wide, while the second is padded to three.
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("| a     |   b |\n|-------|----:|\n| x & y |   2 |\n"));

    QMimeData nothing;
    nothing.setText(QStringLiteral("just one line"));
    fixture.editor->assist()->pasteTable(&nothing);
    EXPECT_EQ(alerts, QStringList{"No table to paste"});
}

// A conversion that fails or gives nothing never loses the paste in
// silence: the toolkit reads the HTML, else the plain text that came with
// the rich text goes in, else the writer is told.
TEST(PasteChainTest, AFailedConversionFallsBackOrSaysSo)
{
    PasteFixture fixture(QStringLiteral("start "));
    QStringList alerts;
    fixture.editor->assist()->showAlert = [&](const QString &message, const QString &) { alerts.append(message); };
    // No Markdown plus a reason is how the converter reports a failure.
    const PandocPaste::Outcome missing{std::nullopt, QStringLiteral("pandoc was not found.")};
    QSignalSpy finished(&fixture.paste(), &EditorPaste::conversionFinished);

    fixture.view->setSelectedRange(TextRange(6, 0));
    // The second argument holds the clipboard's HTML and then its plain text. With the HTML empty,
    // the plain text is what is left to insert.
    fixture.paste().finishConversion(missing, {QString(), QStringLiteral("from RTF")});
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("start from RTF"));
    EXPECT_TRUE(alerts.isEmpty());

    // Converted to nothing: the plain text still goes in.
    fixture.paste().finishConversion({QStringLiteral("  \n"), QString()}, {QString(), QStringLiteral("!")});
    // Markdown of nothing but white space counts as no result. The caret was left after the
    // previous insertion, so "!" lands at the end.
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("start from RTF!"));

    // HTML is tried before the plain text: "x" must not appear, and the bold mark shows that the
    // toolkit's reading was used.
    fixture.paste().finishConversion(missing, {QStringLiteral("<p>from <b>HTML</b></p>"), QStringLiteral("x")});
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("start from RTF!from **HTML**"));

    fixture.paste().finishConversion(missing, {});
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("start from RTF!from **HTML**"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().startsWith(QStringLiteral("Nothing was pasted")));
    // The signal comes once for each of the four calls, failures included, so code waiting for the
    // end of a paste is released whatever the outcome.
    EXPECT_EQ(finished.size(), 4);
}

// A paste the converter failed on tells the writer in an alert over the
// window, and the paste ends at once: no event loop of the alert's own runs
// inside it, so nothing else (another paste, the next conversion, a quit)
// happens in the middle of it.
TEST(PasteChainTest, TheFailedPastesAlertOpensWithoutHoldingThePaste)
{
    PasteFixture fixture(QStringLiteral("start "));
    fixture.editor->show();
    QSignalSpy finished(&fixture.paste(), &EditorPaste::conversionFinished);
    bool inThePaste = false;
    bool ranInsideThePaste = false;
    // This timer is due on the first turn of any event loop. If the alert ran a loop of its own,
    // the timer would fire while inThePaste is still true, record that, and close the box so that
    // the test fails instead of hanging. Otherwise it waits for the drain at the end and closes
    // the alert there.
    QTimer::singleShot(0, fixture.editor.get(), [&] {
        ranInsideThePaste = inThePaste;
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    inThePaste = true;
    fixture.paste().finishConversion({std::nullopt, QStringLiteral("pandoc took too long")}, {});
    inThePaste = false;
    EXPECT_FALSE(ranInsideThePaste) << "the alert ran an event loop inside the paste";
    // No event loop has run yet, so the signal must have been sent from within finishConversion.
    EXPECT_EQ(finished.size(), 1);

    QMessageBox *alert = nullptr;
    // A message box is a window of its own even when it has a parent, so it is found among the
    // top-level widgets.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            alert = box;
    }
    ASSERT_NE(alert, nullptr) << "the writer was not told";
    EXPECT_TRUE(alert->text().startsWith(QStringLiteral("Nothing was pasted")));
    EXPECT_TRUE(alert->informativeText().contains(QStringLiteral("pandoc took too long")));
    test::drainEvents(); // the alert closes
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("start "));
}

// The whole route with the real converter: an RTF paste arrives as Markdown.
TEST(PasteChainTest, RtfIsConvertedByPandoc)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    PasteFixture fixture{QString()};
    QMimeData rtf;
    // RTF is the only format offered. With no HTML or plain text to fall back on, the expected
    // text can only come from the converter.
    rtf.setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b bold} words\\par}"));
    QSignalSpy finished(&fixture.paste(), &EditorPaste::conversionFinished);
    EXPECT_TRUE(fixture.paste().paste(rtf));
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("**bold** words"));
}

// Plain text goes in as the writer's edit, with the buffer's one "\n"
// between paragraphs whatever the clipboard used, the caret after it.
TEST(PasteChainTest, PlainTextArrivesWithTheBuffersLineBreaks)
{
    PasteFixture fixture(QStringLiteral("x"));
    QMimeData data;
    // Holds a CR LF pair and a lone CR. The pair has to be treated as one break; turning each CR
    // into a break by itself would leave an empty line between a and b.
    data.setText(QStringLiteral("a\r\nb\rc"));
    fixture.view->setSelectedRange(TextRange(1, 0));
    fixture.view->insertFromMimeData(&data);
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("xa\nb\nc"));
    // "xa\nb\nc" is six characters long, so 6 is the end of the pasted text.
    EXPECT_EQ(fixture.view->textCursor().position(), 6);
}

TEST(PasteChainTest, BinderItemsDraggedOverTheTextAreRefusedAndPlainTextIsTaken)
{
    const QUuid item = QUuid::createUuid();
    const QString itemText = item.toString(QUuid::WithoutBraces).toUpper();
    QMimeData rows;
    // The rows carry their own format and also plain text. The format has to be looked at first,
    // or the bare id would be typed into the prose.
    rows.setData(ItemDragFormat::binderRows(), itemText.toUtf8());
    rows.setText(itemText); // what a binder row carries for other boards
    QMimeData plain;
    plain.setText(QStringLiteral("words "));

    PasteFixture fixture(QStringLiteral("Some prose."));
    fixture.view->resize(400, 200);
    // In a new editor the caret stands at the start of the text, so a drop at this point lands
    // before "Some".
    const QPoint start = fixture.view->cursorRect(fixture.view->textCursor()).center();

    QDragEnterEvent enterRows(start, Qt::CopyAction | Qt::MoveAction, &rows, Qt::LeftButton, Qt::NoModifier);
    // Drag and drop events go to the viewport, since that is the widget under the mouse in a Qt
    // scroll area.
    QApplication::sendEvent(fixture.view->viewport(), &enterRows);
    EXPECT_FALSE(enterRows.isAccepted());
    // The drop is sent although the enter was refused, and a paste of the same data follows, so
    // each of the three ways in has to refuse by itself.
    QDropEvent dropRows(start, Qt::CopyAction, &rows, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture.view->viewport(), &dropRows);
    fixture.view->insertFromMimeData(&rows);
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("Some prose."));

    QDragEnterEvent enterPlain(start, Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture.view->viewport(), &enterPlain);
    EXPECT_TRUE(enterPlain.isAccepted());
    QDropEvent dropPlain(start, Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture.view->viewport(), &dropPlain);
    EXPECT_EQ(fixture.view->editorText(), QStringLiteral("words Some prose."));
}
