// The program that draws the pages of one PDF for Velto Writer: the
// PDF's bytes arrive on standard input, the answer leaves on standard output,
// and the program that asked ends this one when it takes too long.
//
//   velto-pdf-page size              -> "WIDTH HEIGHT\n" in points
//   velto-pdf-page render WIDTH MB   -> a picture WIDTH pixels wide
//   velto-pdf-page fit LONGER        -> a picture whose longer side is LONGER
//   velto-pdf-page count             -> "PAGES\n"
//   velto-pdf-page page INDEX DPI MB -> page INDEX (from 0) at DPI dots per inch
//
// A picture is written as "WIDTH HEIGHT\n" and then WIDTH x HEIGHT pixels of
// 32-bit RGB, row by row. Nothing is written when the page cannot be drawn.

#include "PdfPageRender.h"

#include <QCoreApplication>
#include <QImage>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr qint64 maxInputBytes = 256LL * 1024 * 1024;

QByteArray readStandardInput()
{
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (bytes.size() + got > maxInputBytes)
            return {};
        bytes.append(buffer, qsizetype(got));
    }
    return bytes;
}

bool writeAll(const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t put = ::write(STDOUT_FILENO, data, size_t(size));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= put;
    }
    return true;
}

int writePicture(const QImage &picture)
{
    if (picture.isNull())
        return 1;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QByteArray header = QByteArray::number(rgb.width()) + ' ' + QByteArray::number(rgb.height()) + '\n';
    if (!writeAll(header.constData(), header.size()))
        return 1;
    for (int y = 0; y < rgb.height(); ++y) {
        if (!writeAll(reinterpret_cast<const char *>(rgb.constScanLine(y)), qint64(rgb.width()) * 4))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty())
        return 2;
    const QByteArray pdf = readStandardInput();
    const QString &command = arguments.at(0);
    if (command == u"size" && arguments.size() == 1) {
        const QSizeF size = velto::PdfPageRender::pageSize(pdf);
        if (size.isEmpty())
            return 1;
        const QByteArray line = QByteArray::number(size.width(), 'g', 17) + ' '
                                + QByteArray::number(size.height(), 'g', 17) + '\n';
        return writeAll(line.constData(), line.size()) ? 0 : 1;
    }
    if (command == u"render" && arguments.size() == 3)
        return writePicture(velto::PdfPageRender::render(pdf, arguments.at(1).toInt(), arguments.at(2).toInt()));
    if (command == u"count" && arguments.size() == 1) {
        const int pages = velto::PdfPageRender::pageCount(pdf);
        if (pages < 1)
            return 1;
        const QByteArray line = QByteArray::number(pages) + '\n';
        return writeAll(line.constData(), line.size()) ? 0 : 1;
    }
    if (command == u"page" && arguments.size() == 4)
        return writePicture(velto::PdfPageRender::renderPage(pdf, arguments.at(1).toInt(), arguments.at(2).toInt(),
                                                             arguments.at(3).toInt()));
    if (command == u"fit" && arguments.size() == 2)
        return writePicture(velto::PdfPageRender::renderFitting(pdf, arguments.at(1).toInt()));
    return 2;
}
