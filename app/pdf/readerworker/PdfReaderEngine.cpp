/*
 * Works on one PDF through poppler: it loads the file, hands out page sizes, words and pictures,
 * searches the text and changes highlight annotations. open must succeed before the rest gives
 * anything. Pages and their texts are fetched when first needed and then kept. highlights and
 * addHighlight fill a table from ids to annotation handles, which removeHighlight looks up.
 * Changes stay in the loaded document until save writes a full copy beside the file and renames it
 * into place, provided that the file's stamp is still the one taken at opening.
 */
#include "PdfReaderEngine.h"

#include <QFileInfo>

#include <poppler-annotation.h>
#include <poppler-qt6.h>

#include <QElapsedTimer>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto {

namespace {

// poppler places annotations in fractions of the page: on a page 612 points wide, x = 153 becomes
// 0.25. pointsOf goes the other way and also turns a box with negative width or height the right
// way round.
QRectF normalizedOf(const QRectF &points, const QSizeF &page)
{
    return QRectF(points.x() / page.width(), points.y() / page.height(), points.width() / page.width(),
                  points.height() / page.height());
}

QRectF pointsOf(const QRectF &normalized, const QSizeF &page)
{
    return QRectF(normalized.x() * page.width(), normalized.y() * page.height(), normalized.width() * page.width(),
                  normalized.height() * page.height())
        .normalized();
}

// poppler files underlines, squiggles and strike-outs under the same subtype, so the second test
// keeps those out. The cast is valid only after the first.
bool isPlainHighlight(const Poppler::Annotation &annotation)
{
    return annotation.subType() == Poppler::Annotation::AHighlight
        && static_cast<const Poppler::HighlightAnnotation &>(annotation).highlightType()
               == Poppler::HighlightAnnotation::Highlight;
}

QString textUnder(const PdfPageText *text, const QRectF &bounds)
{
    if (!text)
        return {};
    const std::optional<std::pair<qint64, qint64>> range = text->selection({bounds});
    // The range ends before its second number: 10 and 25 give the 15 characters from 10 to 24.
    return range ? text->text().mid(range->first, range->second - range->first).trimmed() : QString();
}

} // namespace

PdfReaderEngine::PdfReaderEngine() = default;
PdfReaderEngine::~PdfReaderEngine()
{
    // Annotations and pages refer to the document, so they go first; the document reads from
    // m_file, which lives on until the members are destroyed.
    m_annotations.clear();
    m_pages.clear();
    m_document.reset();
}

// Device, inode, size and time of change to the nanosecond together tell whether a path still
// leads to the same, untouched file. Nothing is returned when it cannot be examined.
std::optional<PdfReaderEngine::FileStamp> PdfReaderEngine::stampOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileStamp{quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                     qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Returns nothing on success and the reason on failure. A file of exactly maxBytes is accepted.
std::optional<QString> PdfReaderEngine::open(const QString &path, qint64 maxBytes)
{
    // Opened without blocking (a FIFO in a file's place would hang a
    // reader) and checked on the open file, so what is read is what was
    // checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("The file could not be opened.");
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return QStringLiteral("The file is not a regular file.");
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        return QStringLiteral("The file is too large to read.");
    }
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // From here m_file closes the descriptor; only when this call fails is it still ours to close.
    if (!m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QStringLiteral("The file could not be opened.");
    }
    m_document = Poppler::Document::load(&m_file);
    if (!m_document || m_document->isLocked())
        return QStringLiteral("The file is not a PDF that can be read.");
    m_document->setRenderHint(Poppler::Document::Antialiasing);
    m_document->setRenderHint(Poppler::Document::TextAntialiasing);
    m_path = path;
    // Taken from the open descriptor and not from the path, so save compares against the file that
    // was really read.
    m_stamp = FileStamp{quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                        qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    return std::nullopt;
}

// The engine keeps ownership of the page. One that poppler cannot load is remembered as null and
// not tried again.
Poppler::Page *PdfReaderEngine::page(int index)
{
    if (!m_document || index < 0 || index >= m_document->numPages())
        return nullptr;
    auto found = m_pages.find(index);
    if (found == m_pages.end())
        found = m_pages.emplace(index, m_document->page(index)).first;
    return found->second.get();
}

QList<QSizeF> PdfReaderEngine::pageSizes() const
{
    QList<QSizeF> sizes;
    if (!m_document)
        return sizes;
    for (int i = 0; i < m_document->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = m_document->page(i);
        // A page that cannot be loaded still gets a size, so that position i in the list remains
        // page i.
        sizes.append(page ? page->pageSizeF() : QSizeF(612, 792));
    }
    return sizes;
}

// Ids count from 1 in page order, and highlights that are passed over use none up. Each call
// starts at 1 again while the table keeps its entries, so this is meant to be called once, before
// any highlight is added.
QList<PdfHighlight> PdfReaderEngine::highlights()
{
    QList<PdfHighlight> found;
    if (!m_document)
        return found;
    qint64 next = 1;
    for (int p = 0; p < m_document->numPages(); ++p) {
        Poppler::Page *pdfPage = page(p);
        if (!pdfPage)
            continue;
        const QSizeF size = pdfPage->pageSizeF();
        for (std::unique_ptr<Poppler::Annotation> &annotation : pdfPage->annotations({Poppler::Annotation::AHighlight})) {
            if (!annotation || !isPlainHighlight(*annotation))
                continue;
            PdfHighlight highlight;
            highlight.id = next++;
            highlight.page = p;
            highlight.bounds = pointsOf(annotation->boundary(), size);
            highlight.contents = annotation->contents().trimmed();
            if (highlight.contents.isEmpty())
                highlight.textUnder = textUnder(pageText(p), highlight.bounds);
            found.append(highlight);
            m_annotations.emplace(highlight.id, std::pair{p, std::move(annotation)});
        }
    }
    return found;
}

// Keeps one box for each QChar of a word's text, also where a ligature is taken apart, so that an
// index into the text finds its box.
QList<PdfPageText::Word> PdfReaderEngine::pageWords(int index)
{
    QList<PdfPageText::Word> words;
    Poppler::Page *pdfPage = page(index);
    if (!pdfPage)
        return words;
    for (const std::unique_ptr<Poppler::TextBox> &box : pdfPage->textList()) {
        PdfPageText::Word word;
        const QString text = box->text();
        for (int i = 0; i < text.size(); ++i) {
            const QRectF character = box->charBoundingBox(i);
            // A typeset ligature ("ﬁ") is read as its letters, each with its
            // share of the box, so "first" finds it and quotes spell it.
            const QChar c = text.at(i);
            const QString letters = c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06 ? c.decomposition() : QString();
            if (letters.isEmpty()) {
                word.text += c;
                word.characters.append(character);
                continue;
            }
            // A two-letter ligature 8 wide at x = 100 gives its first letter 100 to 104 and its
            // second 104 to 108.
            const double share = character.width() / double(letters.size());
            for (qsizetype l = 0; l < letters.size(); ++l) {
                word.text += letters.at(l);
                word.characters.append(
                    QRectF(character.x() + share * double(l), character.y(), share, character.height()));
            }
        }
        word.spaceAfter = box->hasSpaceAfter();
        words.append(word);
    }
    return words;
}

// Null only for a page that cannot be had. The words are read once per page, which makes a
// repeated search cheaper.
const PdfPageText *PdfReaderEngine::pageText(int index)
{
    auto found = m_texts.find(index);
    if (found == m_texts.end()) {
        if (!page(index))
            return nullptr;
        found = m_texts.insert(index, PdfPageText(pageWords(index)));
    }
    return &found.value();
}

QImage PdfReaderEngine::render(int index, double scale, qint64 maxPixels)
{
    Poppler::Page *pdfPage = page(index);
    // Written as a negation so that NaN, which fails each comparison, is refused too; isfinite
    // stops infinity.
    if (!pdfPage || !(scale > 0) || !std::isfinite(scale))
        return {};
    const QSizeF size = pdfPage->pageSizeF();
    const double pixels = size.width() * scale * size.height() * scale;
    // Both sides shrink by the root of the excess. A page of 612 by 792 at scale 2 has 1938816
    // pixels; with a limit of 484704 the factor is 0.5 and the scale becomes 1.
    if (pixels > double(maxPixels))
        scale *= std::sqrt(double(maxPixels) / pixels);
    // A point is 1/72 inch, so scale 2 means 144 dots per inch.
    return pdfPage->renderToImage(72.0 * scale, 72.0 * scale);
}

void PdfReaderEngine::search(const QString &text, const std::function<bool(const QList<Hit> &, bool)> &batch)
{
    // An empty text would match everywhere and move the search on by 0, so the loop below would
    // never end.
    if (!m_document || text.isEmpty()) {
        batch({}, true);
        return;
    }
    QList<Hit> hits;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    const int pages = m_document->numPages();
    for (int p = 0; p < pages; ++p) {
        if (const PdfPageText *pageTextFound = pageText(p)) {
            const QString &content = pageTextFound->text();
            // Goes on after each match, so matches do not overlap: "aa" in "aaaa" is found at 0
            // and 2.
            for (qsizetype at = content.indexOf(text, 0, Qt::CaseInsensitive); at >= 0;
                 at = content.indexOf(text, at + text.size(), Qt::CaseInsensitive))
                hits.append({p, at, text.size()});
        }
        // The last page is left to the final call, which carries the finished flag. Between pages
        // a batch goes out after 100 ms even when it is empty, and the receiver can end the search
        // by returning false.
        if (p + 1 < pages && sinceBatch.elapsed() >= 100) {
            if (!batch(hits, false))
                return;
            hits.clear();
            sinceBatch.restart();
        }
    }
    batch(hits, true);
}

bool PdfReaderEngine::addHighlight(const PdfHighlight &highlight, const QColor &colour, const QString &author)
{
    Poppler::Page *pdfPage = page(highlight.page);
    // The caller chooses the id here, and one already in the table is refused.
    if (!pdfPage || m_annotations.count(highlight.id))
        return false;
    const QSizeF size = pdfPage->pageSizeF();
    auto annotation = std::make_unique<Poppler::HighlightAnnotation>();
    annotation->setHighlightType(Poppler::HighlightAnnotation::Highlight);
    const QRectF box = normalizedOf(highlight.bounds, size);
    annotation->setBoundary(box);
    // One quadrilateral over the line, corners clockwise from the top left.
    Poppler::HighlightAnnotation::Quad quad;
    quad.points[0] = box.topLeft();
    quad.points[1] = box.topRight();
    quad.points[2] = box.bottomRight();
    quad.points[3] = box.bottomLeft();
    quad.capStart = false;
    quad.capEnd = false;
    quad.feather = 0;
    annotation->setHighlightQuads({quad});
    Poppler::Annotation::Style style = annotation->style();
    // The alpha value goes into the opacity, so the colour itself is passed without it.
    style.setColor(QColor(colour.red(), colour.green(), colour.blue()));
    style.setOpacity(colour.alphaF());
    annotation->setStyle(style);
    if (!highlight.contents.isEmpty())
        annotation->setContents(highlight.contents);
    if (!author.isEmpty())
        annotation->setAuthor(author);
    annotation->setModificationDate(QDateTime::currentDateTimeUtc());
    pdfPage->addAnnotation(annotation.get());
    // The handle is kept so that removeHighlight can later name this annotation to poppler.
    m_annotations.emplace(highlight.id, std::pair{highlight.page, std::move(annotation)});
    return true;
}

bool PdfReaderEngine::removeHighlight(qint64 id)
{
    const auto found = m_annotations.find(id);
    if (found == m_annotations.end())
        return false;
    if (Poppler::Page *pdfPage = page(found->second.first))
        pdfPage->removeAnnotation(found->second.second.get());
    // poppler owns what it removed; the handle is only forgotten.
    (void)found->second.second.release();
    // The pointer was released first, as erasing the entry would otherwise delete the annotation a
    // second time.
    m_annotations.erase(found);
    return true;
}

std::optional<QString> PdfReaderEngine::save()
{
    if (!m_document)
        return QStringLiteral("No document is open.");
    const QByteArray target = QFile::encodeName(m_path);
    // Renaming needs write permission on the folder and not on the file, so without this test a
    // read-only file would be replaced.
    if (::access(target.constData(), W_OK) != 0)
        return QStringLiteral("The file is read-only.");
    // A file that is gone has no stamp, which also counts as changed.
    if (stampOf(m_path) != m_stamp)
        return QStringLiteral("The file changed on disk since it was opened.");
    const QFileInfo info(m_path);
    const QString folder = info.absolutePath();
    // For paper.pdf this is .paper.pdf.velto-saving in the same folder; a rename is atomic only
    // within one file system.
    const QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.") + info.fileName()
                                                   + QStringLiteral(".velto-saving"));
    struct stat original {};
    ::stat(target.constData(), &original);
    ::unlink(temporary.constData());
    // O_EXCL refuses a name that exists, which is why a leftover of an interrupted save is
    // unlinked first. The original's permission bits are asked for again.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          original.st_mode & 0777);
    if (fd < 0)
        return QStringLiteral("A temporary file could not be made beside it.");
    const auto fail = [&](const QString &why) {
        ::unlink(temporary.constData());
        return std::optional<QString>(why);
    };
    {
        QFile output;
        if (!output.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return fail(QStringLiteral("A temporary file could not be made beside it."));
        }
        const std::unique_ptr<Poppler::PDFConverter> converter = m_document->pdfConverter();
        converter->setOutputDevice(&output);
        converter->setPDFOptions(Poppler::PDFConverter::WithChanges);
        const bool written = converter->convert();
        // Qt's buffer goes to the kernel first and then to the disk, both before the rename, so
        // that after a crash the name does not lead to a half-written file.
        output.flush();
        const bool synced = ::fsync(output.handle()) == 0;
        output.close();
        if (!written || !synced)
            return fail(QStringLiteral("The file could not be written."));
    }
    // The file must still be the one that was opened when it is replaced.
    if (stampOf(m_path) != m_stamp)
        return fail(QStringLiteral("The file changed on disk since it was opened."));
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(QStringLiteral("The file could not be replaced."));
    // Makes the rename itself last through a power cut. A failure is ignored, as the file has
    // already been replaced.
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    // The new file has another inode and time; without this the next save would report it as
    // changed on disk.
    if (const std::optional<FileStamp> written = stampOf(m_path))
        m_stamp = *written;
    return std::nullopt;
}

} // namespace velto
