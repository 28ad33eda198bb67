#pragma once

#include "app/model/pdfpages/PdfPages.h"
#include "app/reading/rules/HighlightRules.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Poppler {
class Annotation;
class Document;
class Page;
} // namespace Poppler

namespace velto {

// One PDF opened with poppler in the reader worker: what the reading pane
// asks of it, answered in points with the origin at each page's top left.
class PdfReaderEngine {
public:
    struct Hit {
        int page;
        qint64 index;
        qint64 length;
    };

    PdfReaderEngine();
    ~PdfReaderEngine();

    // Opens a regular file of at most `maxBytes`; why not, when it fails.
    std::optional<QString> open(const QString &path, qint64 maxBytes);
    QList<QSizeF> pageSizes() const;
    // The highlight annotations of every page, numbered from 1.
    QList<PdfHighlight> highlights();

    const PdfPageText *pageText(int page);
    QList<PdfPageText::Word> pageWords(int page);
    QImage render(int page, double scale, qint64 maxPixels);

    // Every place the text occurs (case ignored), page by page; `batch`
    // hears the hits of each stretch of pages and answers false to stop.
    void search(const QString &text, const std::function<bool(const QList<Hit> &hits, bool finished)> &batch);

    bool addHighlight(const PdfHighlight &highlight, const QColor &colour, const QString &author);
    bool removeHighlight(qint64 id);
    // Writes the document with its changes into a temporary file beside it,
    // flushed to disk, and puts it in the file's place, but only while the
    // file is still the one that was opened; why not, when it fails.
    std::optional<QString> save();

private:
    struct FileStamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = -1;
        friend bool operator==(const FileStamp &, const FileStamp &) = default;
    };
    static std::optional<FileStamp> stampOf(const QString &path);
    Poppler::Page *page(int index);

    QString m_path;
    QFile m_file;
    std::unique_ptr<Poppler::Document> m_document;
    FileStamp m_stamp;
    std::map<int, std::unique_ptr<Poppler::Page>> m_pages;
    QHash<int, PdfPageText> m_texts;
    std::map<qint64, std::pair<int, std::unique_ptr<Poppler::Annotation>>> m_annotations;
};

} // namespace velto
