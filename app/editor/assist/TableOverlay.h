#pragma once

#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/tables/TableOverlayRules.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <optional>

namespace velto {

class CitationTextView;

// Covers the source lines of every pipe table the caret is away from with
// a rendered, read-only picture of the table; a click on the picture puts
// the caret at the table's start, so its source shows again. Which tables
// get a picture is decided from the text and selection only when either
// changed, and only the tables in the painted paragraphs are drawn.
class TableOverlay final : public QObject, public EditorOverlay {
    Q_OBJECT
public:
    explicit TableOverlay(CitationTextView &view);
    ~TableOverlay() override;

    Layer layer() const override { return Layer::aboveText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

    // Marks the pictures for a fresh look at the text, selection and
    // settings at the next paint.
    void updateTableOverlays();
    // How many times the paragraphs on screen were read for tables (tests).
    int scanCount() const { return m_scans; }
    // The tables drawn now: those of the paragraphs on screen, decided
    // afresh when marked or scrolled.
    const QList<TableOverlayRules::RenderedTable> &renderedTables();
    // The picture's rectangle in document coordinates, or nothing when the
    // table's lines are not laid out into a usable rectangle.
    std::optional<QRectF> tableRect(const TableOverlayRules::RenderedTable &table) const;
    // The table whose picture is at a point of the viewport.
    std::optional<TableOverlayRules::RenderedTable> tableAt(QPoint viewportPoint);

    static QString toolTip() { return tr("Rendered table — click to edit its markdown"); }

    void detach();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isEnabledForView() const;
    // The text, the caret or the selection changed: the tables are read
    // again only if what they are decided from did, and those that came,
    // went or changed are painted again.
    void tablesMayHaveChanged();
    void repaintChanged(const QList<TableOverlayRules::RenderedTable> &before);
    // An edit of the text: text typed into a line no table can reach only
    // moves the tables read; any other edit has them read again.
    void textEdited(TextRange edited, qint64 changeInLength);
    // The tables that meet a stretch of the text, kept until the text, the
    // selection or the stretch changes.
    const QList<TableOverlayRules::RenderedTable> &tablesIn(TextRange stretch);
    // The paragraphs the viewport shows.
    TextRange visibleStretch() const;
    void paintTable(QPainter &painter, const TableOverlayRules::RenderedTable &table, const QRectF &rect,
                    const QPalette &palette) const;
    // The table's picture, drawn once for its text, size, colours and font
    // and kept: a keystroke elsewhere on screen repaints it as one pixmap.
    // The grid's text size, from the size settings this editor follows.
    double bodyFontSize() const;
    QPixmap pictureOf(const TableOverlayRules::RenderedTable &table, const QRectF &rect, const QPalette &palette,
                      double pixelRatio);

    CitationTextView &m_view;
    QPointer<QWidget> m_viewport;
    // The tables drawn: those read that the selection does not touch.
    QList<TableOverlayRules::RenderedTable> m_tables;
    TextRange m_tablesSelection;
    bool m_tablesStale = true;
    // The tables that meet a stretch wherever the selection is, and what
    // they were read from: the stretch, the protected ranges and the
    // text's length, followed through the edits that only move them.
    QList<TableOverlayRules::RenderedTable> m_candidates;
    std::optional<TextRange> m_candidatesStretch;
    QList<TextRange> m_candidatesProtected;
    qint64 m_candidatesLength = 0;
    bool m_enabled = false;
    QHash<QString, QPixmap> m_pictures;
    bool m_dirty = true;
    // A look at the tables on screen is asked for this turn already.
    bool m_lookPending = false;
    int m_scans = 0;
};

} // namespace velto
