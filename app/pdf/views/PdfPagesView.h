#pragma once

#include "app/pdf/views/PdfText.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>

class QPdfDocument;

namespace velto {

// A PDF as one continuous column of pages fitted to the view's width, with
// gaps between pages. It follows the editor: the caret's paragraph is found
// in the pages and shown selected; and it reports a double-click as the
// word and the line under the pointer, so the writer can jump to the source.
// It shows the file it is given; a file that does not load shows nothing.
class PdfPagesView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int margin = 12;
    static constexpr int pageGap = 10;

    explicit PdfPagesView(QWidget *parent = nullptr);
    ~PdfPagesView() override;

    // Shows the file (none: no document). An unchanged path keeps the
    // document on display.
    void setFile(const std::optional<QString> &path);
    const std::optional<QString> &file() const { return m_file; }
    QPdfDocument *document() const;
    bool hasDocument() const;

    void setOnDoubleClick(std::function<void(const QString &word, const QString &line)> handler)
    {
        m_onDoubleClick = std::move(handler);
    }

    // Finds the text in the pages and shows the first match selected; false
    // (nothing changes) when it is not found or the index is not ready.
    bool showText(const QString &text);
    // The match on display.
    const std::optional<PdfText::Index::Match> &selection() const { return m_selection; }
    // The page texts were read (they are read off the main thread).
    bool isIndexReady() const { return m_indexReady; }

    // The page rectangles of a column fitted to `width`, in content
    // coordinates.
    static QList<QRectF> layoutPages(const QList<QSizeF> &pagePoints, double width);
    QList<QRectF> pageRects() const { return m_rects; }
    // The page under a point of the viewport, the nearest one when between
    // pages; -1 without pages.
    int pageAt(const QPointF &viewportPoint) const;
    // A viewport point in the points of that page.
    QPointF toPagePoint(int page, const QPointF &viewportPoint) const;
    QPointF toViewportPoint(int page, const QPointF &pagePoint) const;

signals:
    void indexReady();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void relayout();
    void loadIndex();
    void caretMoved(const QVariant &object);
    QImage pageImage(int page, const QSize &pixels);

    std::unique_ptr<QPdfDocument> m_document;
    std::optional<QString> m_file;
    QList<QSizeF> m_points;
    QList<QRectF> m_rects;
    double m_contentHeight = 0;
    QHash<int, QImage> m_images;
    int m_imageWidth = 0;
    PdfText::Index m_index;
    bool m_indexReady = false;
    quint64 m_indexGeneration = 0;
    std::optional<QString> m_pendingText;
    std::optional<PdfText::Index::Match> m_selection;
    QList<QPolygonF> m_selectionBounds;
    std::function<void(const QString &, const QString &)> m_onDoubleClick;
};

} // namespace velto
