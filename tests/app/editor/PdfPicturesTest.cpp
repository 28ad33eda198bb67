/*
 * Drives a real editor over a document with an image line that names a PDF, and checks when the
 * picture appears and how often the file is read. A PDF drawn in memory is written to a temporary
 * folder that serves as the image base, so the relative name in the text resolves there.
 * Concealment passes ask for the picture and reads answer later, so the tests either wait with the
 * event loop running or hold events back on purpose. The count of reads started tells a new
 * request from a remembered result. Each test destroys its editor and drains events while the
 * store and the folder still exist.
 */
#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/math/InlinePictures.h"
#include "app/editor/media/ImageReferenceLoader.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// A landscape page, black on its left half, nothing painted on the right.
QByteArray halfBlackPdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QSizeF(400, 200), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dots per inch one painter unit is one point, so the 200 by 200 rectangle below covers
    // exactly the left half of the 400 by 200 page.
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, 200, 200), Qt::black);
    // Ending the painter completes the PDF in the buffer; bytes returned before this would lack
    // the end of the document.
    painter.end();
    return bytes;
}

void writePictureFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT_TRUE needs a function that returns void. On failure it leaves only this helper, and
    // the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

std::unique_ptr<MarkdownEditor> pictureEditor(test::DocumentStore &store, const QString &text, const QString &base)
{
    EditorInputs inputs = store.inputs(store.add(text));
    inputs.hideMarkup = true;
    inputs.renderImages = true;
    inputs.imageBase = base;
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->resize(700, 500);
    editor->show();
    return editor;
}

void runConcealmentPasses(MarkdownEditor &editor, int count)
{
    for (int i = 0; i < count; ++i) {
        // The order matters: the pass may start reads, the wait lets them finish, and draining
        // events lets their answers reach the editor before the next pass looks.
        editor.concealer().update(*editor.textView());
        ImageReferenceLoader::waitForLoads();
        test::drainEvents();
    }
}

} // namespace

TEST(PdfPicturesTest, AnImageLineNamingAPdfShowsItsFirstPage)
{
    QTemporaryDir dir;
    writePictureFile(dir.filePath(QStringLiteral("figure.pdf")), halfBlackPdf());
    test::DocumentStore store;
    auto editor = pictureEditor(store, QStringLiteral("Intro.\n\n![](figure.pdf)\n\nEnd.\n"), dir.path());
    const QString source = QStringLiteral("![](figure.pdf)");
    // qWaitFor keeps the event loop running while it polls, for at most 30 seconds. The assertion
    // also guards the next line, which dereferences the optional.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->inlinePictures()->pictureFor(source).has_value(); }, 30000));
    const QImage picture = *editor->inlinePictures()->pictureFor(source);
    const QSizeF size = picture.deviceIndependentSize();
    EXPECT_NEAR(size.height(), size.width() / 2, 2.0); // the page's proportions
    // Both samples lie four pixels in from the sides, far from the middle where scaling may blend
    // black and white.
    EXPECT_EQ(QColor(picture.pixel(4, picture.height() / 2)), QColor(Qt::black));
    // QColor made from a pixel value drops its alpha, so a transparent pixel with no colour would
    // read as black here. The unpainted half must really come out white.
    EXPECT_EQ(QColor(picture.pixel(picture.width() - 4, picture.height() / 2)), QColor(Qt::white));
    const qint64 at = editor->textView()->editorText().indexOf(source);
    // Two units into the source is the closing bracket, inside the markup. A hidden run there
    // shows that the line is concealed, though the text still holds it.
    EXPECT_TRUE(editor->formatter().marks().hiddenRunAt(at + 2).has_value());
    editor.reset();
    test::drainEvents();
}

// The column settling: a read at one width is overtaken by a read at
// another before either answers, and the column comes back to the first.
// The picture is read again at that width, and shown.
TEST(PdfPicturesTest, APictureOvertakenByAReadAtAnotherWidthIsReadAgainWhenItsWidthComesBack)
{
    QTemporaryDir dir;
    writePictureFile(dir.filePath(QStringLiteral("figure.pdf")), halfBlackPdf());
    test::DocumentStore store;
    auto editor = pictureEditor(store, QStringLiteral("Intro.\n\n![](figure.pdf)\n\nEnd.\n"), dir.path());
    const QString source = QStringLiteral("![](figure.pdf)");
    const auto passAt = [&](int width) {
        editor->resize(width, 500);
        // Activating the layout applies the new width to the child widgets at once. Otherwise that
        // could wait for a posted event, and events must not run between these passes.
        if (QLayout *layout = editor->layout())
            layout->activate();
        editor->concealer().update(*editor->textView());
    };
    // No event runs in between: neither read has answered.
    passAt(700);
    const int first = editor->inlinePictures()->readsStarted();
    passAt(420);
    // Without a second read nothing would have overtaken the first, and the rest of the test would
    // prove nothing.
    ASSERT_GT(editor->inlinePictures()->readsStarted(), first) << "the second width read nothing";
    passAt(700);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Each poll runs a pass of its own, because it is a pass that can ask for the picture
            // again at the width that came back.
            runConcealmentPasses(*editor, 1);
            return editor->inlinePictures()->pictureFor(source).has_value();
        },
        30000))
        << "the picture at the first width never came";
    // A picture wider than 420 cannot be one fitted to the narrow column, so this tells which read
    // is being shown.
    EXPECT_GT(editor->inlinePictures()->pictureFor(source)->deviceIndependentSize().width(), 420);
    editor.reset();
    test::drainEvents();
}

TEST(PdfPicturesTest, APictureThatFailedIsReadAgainOnlyAfterItsFileChanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.pdf"));
    // The header looks like a PDF but no document follows, so the file is found and opened, and
    // the failure comes from its content.
    writePictureFile(path, QByteArray("%PDF-1.4\nnot really a document\n"));
    test::DocumentStore store;
    auto editor = pictureEditor(store, QStringLiteral("Intro.\n\n![](figure.pdf)\n\nEnd.\n"), dir.path());
    const QString source = QStringLiteral("![](figure.pdf)");
    // The first passes may ask at more than one width while the editor
    // settles its column; after that, passes read nothing more.
    runConcealmentPasses(*editor, 2);
    const int settled = editor->inlinePictures()->readsStarted();
    EXPECT_GE(settled, 1);
    runConcealmentPasses(*editor, 4);
    // Four more passes over the unchanged file leave the count where it was: a failure is
    // remembered and not tried again on each pass.
    EXPECT_EQ(editor->inlinePictures()->readsStarted(), settled);
    EXPECT_FALSE(editor->inlinePictures()->pictureFor(source).has_value());
    const qint64 at = editor->textView()->editorText().indexOf(source);
    EXPECT_FALSE(editor->formatter().marks().hiddenRunAt(at + 2).has_value()); // the source stays

    writePictureFile(path, halfBlackPdf());
    runConcealmentPasses(*editor, 2);
    // Exactly one more read for two passes: the first sees the changed file and asks, the second
    // must not ask again.
    EXPECT_EQ(editor->inlinePictures()->readsStarted(), settled + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->inlinePictures()->pictureFor(source).has_value(); }, 30000));
    editor.reset();
    test::drainEvents();
}
