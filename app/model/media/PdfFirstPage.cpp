#include "app/model/media/PdfFirstPage.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>

#include <cmath>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace velto::PdfFirstPage {
namespace {

// Reads a regular file of at most maxFileBytes. The file is opened without
// blocking and checked on the open descriptor, so a FIFO or device put in a
// picture's place neither hangs a worker nor streams without end.
QByteArray readRegularPdfFile(const QString &file)
{
    if (file.isEmpty())
        return {};
    const QByteArray native = QFile::encodeName(file);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0
        || info.st_size > maxFileBytes) {
        ::close(fd);
        return {};
    }
    QFile handle;
    if (!handle.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    QByteArray bytes = handle.read(maxFileBytes + 1);
    if (bytes.size() > maxFileBytes)
        return {};
    return bytes;
}

// A document over `bytes`, or null when they hold no PDF with a first page
// of a usable size. The buffer must outlive the document.
std::unique_ptr<QPdfDocument> openFirstPageDocument(QBuffer &buffer)
{
    if (buffer.data().isEmpty() || !buffer.data().startsWith("%PDF-"))
        return nullptr;
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    auto document = std::make_unique<QPdfDocument>();
    document->load(&buffer);
    if (document->status() != QPdfDocument::Status::Ready || document->pageCount() < 1)
        return nullptr;
    const QSizeF points = document->pagePointSize(0);
    if (!(points.width() > 1.0) || !(points.height() > 1.0) || !std::isfinite(points.width())
        || !std::isfinite(points.height()))
        return nullptr;
    return document;
}

QImage renderDocumentPage(QPdfDocument &document, int width, int maxMegabytes)
{
    if (width < 1 || maxMegabytes < 1)
        return {};
    const QSizeF points = document.pagePointSize(0);
    double w = width;
    double h = std::max(1.0, std::round(width * points.height() / points.width()));
    const double budget = double(maxMegabytes) * 1024.0 * 1024.0 / 4.0; // pixels
    if (w * h > budget) {
        const double shrink = std::sqrt(budget / (w * h));
        w = std::max(1.0, std::floor(w * shrink));
        h = std::max(1.0, std::floor(h * shrink));
    }
    const QSize size{int(w), int(h)};
    const QImage page = document.render(0, size);
    if (page.isNull())
        return {};
    QImage onWhite(size, QImage::Format_RGB32);
    if (onWhite.isNull())
        return {};
    onWhite.fill(Qt::white);
    QPainter painter(&onWhite);
    painter.drawImage(QPoint(0, 0), page);
    painter.end();
    return onWhite;
}

} // namespace

bool isPdf(const QString &path)
{
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

QSizeF pageSize(const QString &file)
{
    QByteArray bytes = readRegularPdfFile(file);
    QBuffer buffer(&bytes);
    const auto document = openFirstPageDocument(buffer);
    return document ? document->pagePointSize(0) : QSizeF();
}

QImage render(const QByteArray &bytes, int width, int maxMegabytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    const auto document = openFirstPageDocument(buffer);
    return document ? renderDocumentPage(*document, width, maxMegabytes) : QImage();
}

QImage renderFitting(const QString &file, int longerSide)
{
    if (longerSide < 1)
        return {};
    QByteArray bytes = readRegularPdfFile(file);
    QBuffer buffer(&bytes);
    const auto document = openFirstPageDocument(buffer);
    if (!document)
        return {};
    const QSizeF points = document->pagePointSize(0);
    const int width = points.width() >= points.height()
                          ? longerSide
                          : std::max(1, int(std::lround(longerSide * points.width() / points.height())));
    // A longer side of a few thousand pixels stays far below this bound; it
    // only stops a mistaken request from taking the machine's memory.
    return renderDocumentPage(*document, width, 256);
}

} // namespace velto::PdfFirstPage
