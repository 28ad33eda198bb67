#pragma once

#include "app/editor/layout/HeightIndex.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QTextBlock>
#include <QTextLayout>
#include <limits>
#include <vector>


namespace velto {

class EditorDocumentLayout;

// What an overlay is given to paint the visible paragraphs.
struct OverlayContext {
    const EditorDocumentLayout *layout = nullptr;
    QRectF clip;            // document coordinates
    QTextBlock firstBlock;  // the first and last paragraph in the clip
    QTextBlock lastBlock;
    QPalette palette;
};

// Paints under or over the text of the visible paragraphs: search matches,
// spelling marks, review marks, remote carets, focus dimming. Display only:
// it never touches the text or the undo history.
class EditorOverlay {
public:
    enum class Layer { belowText, aboveText };
    virtual ~EditorOverlay() = default;
    virtual Layer layer() const { return Layer::aboveText; }
    virtual void paint(QPainter &painter, const OverlayContext &context) = 0;
};

// Shapes the geometry of paragraphs and lines: a collapsed paragraph takes
// no space (folded outline items, wholly hidden paragraphs); a line may ask
// for more height (a picture drawn in it).
class BlockGeometryHook {
public:
    virtual ~BlockGeometryHook() = default;
    virtual bool isCollapsed(const QTextBlock &block) const = 0;
    virtual double minimumLineHeight(const QTextBlock &block, const QTextLine &line) const
    {
        Q_UNUSED(block);
        Q_UNUSED(line);
        return 0;
    }
};

// The editor's document layout: paragraphs laid out lazily (only when shown
// or asked about; the rest carry an estimate), a running sum of their
// heights for pixel scrolling on long documents, line height and paragraph
// spacing, a centred reading column, collapsed paragraphs, and overlays.
// The character formats (highlighting, concealment) live on each block's
// QTextLayout; this class only positions and draws lines.
class EditorDocumentLayout final : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    struct Metrics {
        double lineHeightMultiple = 1.35;
        double paragraphSpacing = 0;       // pixels after each paragraph
        double columnWidth = std::numeric_limits<double>::max();
        QMarginsF insets{24, 16, 24, 16};
        double caretWidth = 2;
        QColor caretColor = Qt::black;
        QColor selectionColor = QColor(0, 0, 255, 64);
        friend bool operator==(const Metrics &, const Metrics &) = default;
    };

    explicit EditorDocumentLayout(QTextDocument *document);
    ~EditorDocumentLayout() override;

    // QAbstractTextDocumentLayout
    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    // How many times a paragraph was laid out so far: what a key costs.
    int layoutsMade() const { return m_layoutsMade; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    const Metrics &metrics() const { return m_metrics; }
    void setMetrics(const Metrics &metrics);
    void setGeometryHook(BlockGeometryHook *hook);
    void addOverlay(EditorOverlay *overlay);
    void removeOverlay(EditorOverlay *overlay);

    // Lays out again the paragraphs that hold [from, from + length).
    void invalidate(int from, int length);
    void invalidateBlock(const QTextBlock &block);
    void invalidateAll();
    // While set, the document's change reports are not about the text (the
    // caller sets formats and invalidates the paragraphs itself).
    void setIgnoringDocumentChanges(bool ignoring) { m_ignoringChanges = ignoring; }
    bool isIgnoringDocumentChanges() const { return m_ignoringChanges; }

    // Lays out paragraphs that carry only an estimate, for at most
    // `budgetMs` milliseconds; true while some remain.
    bool layoutPendingBlocks(int budgetMs);
    bool hasPendingBlocks() const { return m_pendingCount > 0; }
    // Whether the paragraph was laid out at the current width.
    bool isLaidOut(const QTextBlock &block) const;

    // Geometry for overlays and the view, in document coordinates.
    QRectF caretRect(int position) const;
    QList<QRectF> rangeRects(int start, int length) const;
    // The x of a position and the line it lies on.
    QRectF lineRectAt(int position) const;
    double blockTop(int blockNumber) const;
    int blockNumberAt(double y) const;
    double textLeft() const;
    double textWidth() const;

signals:
    // Every change of the document's text and character formats, as the
    // layout hears of it: unlike QTextDocument::contentsChange, also the
    // changes made while a handler of that signal runs. The paragraph
    // formats a batch sets while changes are ignored, and the requests to
    // lay the text out again, are not reported.
    void edited(int from, int charsRemoved, int charsAdded);
    // The estimated heights above `y` changed by `delta` (the view keeps
    // what the writer sees in place).
    void heightsChanged(double y, double delta);
    // The paragraphs from number `firstBlock` on may wrap anew: their lines
    // were dropped to be laid out again (new formats, a new width), with no
    // change of text reported. Counts of rows kept before them still hold.
    void layoutsDropped(int firstBlock);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // The document's length at the last report.
    int m_reportedLength = 0;
    struct BlockRecord {
        bool laidOut = false;
        // The paragraph's layout keeps its shaped glyphs (it was drawn
        // lately): painting it again and asking where its characters are
        // costs no shaping.
        bool keepsShaping = false;
        // Edited in place and painted again alone: should its height change
        // once it is laid out, everything below it is painted again too.
        bool repaintsBelow = false;
    };

    // A position's paragraph (laid out), its line and the paragraph's top.
    struct Place {
        QTextBlock block;
        QTextLine line;
        int relative = 0;
        double top = 0;
    };
    Place placeOf(int position) const;
    void resetRecords();
    void ensureLaidOut(const QTextBlock &block) const;
    double layoutBlock(const QTextBlock &block) const;
    double estimateHeight(const QTextBlock &block) const;
    double naturalLineHeight() const;
    void setBlockHeight(int index, double height) const;
    void announceSizeChange() const;
    QTextBlock blockAtY(double y) const;
    void drawSelections(QPainter *painter, const QTextBlock &block, const QPointF &origin,
                        const PaintContext &context) const;
    void drawCaret(QPainter *painter, const PaintContext &context) const;
    // The drawn paragraphs keep their shaping; the others drawn before give
    // it up once too many do.
    void keepShaping(const QList<QTextBlock> &drawn) const;
    double pageWidth() const;

    Metrics m_metrics;
    BlockGeometryHook *m_hook = nullptr;
    QList<EditorOverlay *> m_overlays;
    mutable std::vector<BlockRecord> m_records;
    mutable HeightIndex m_heights;
    mutable int m_pendingCount = 0;
    mutable int m_layoutsMade = 0;
    mutable int m_keptShapings = 0; // at least the records that keep theirs
    int m_pendingScan = 0; // where the idle layout goes on looking
    mutable double m_lastWidth = -1;
    mutable double m_reportedHeight = -1;
    mutable double m_averageCharWidth = 0;
    mutable double m_lineHeight = 0;
    bool m_ignoringChanges = false;
};

} // namespace velto
