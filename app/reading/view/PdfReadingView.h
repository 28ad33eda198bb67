#pragma once

#include "app/pdf/reader/PdfReaderClient.h"
#include "app/reading/rules/PdfPageLayout.h"
#include "app/reading/rules/PdfSelection.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <optional>
#include <utility>

class QTimer;

namespace velto {

class PdfDocumentSession;
class Preferences;

// The pages of a PDF one under the other, fitted to the view's width (or
// one page's height), drawn as the reader scrolls to them, with a text
// selection made by dragging, the search's matches marked (the current one
// in orange) and the page breaks shown. With a position key it remembers
// where the reader was: 0.3 s after the last scroll and when it goes, and
// it goes back there when a document is shown.
class PdfReadingView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int saveDelayMs = 300;
    static constexpr int restoreQuietMs = 200;

    explicit PdfReadingView(QWidget *parent = nullptr);
    ~PdfReadingView() override;

    // Shows the session's document (none: an empty view). The position is
    // kept in the preferences under `positionKey` when it is not empty.
    void setSession(PdfDocumentSession *session, Preferences *preferences = nullptr,
                    const QString &positionKey = QString());
    PdfDocumentSession *session() const;
    void setFit(PageFit fit);
    PageFit fit() const { return m_fit; }
    const PdfPageLayout &layout() const { return m_layout; }

    // The selection, when it holds more than white space.
    const std::optional<PdfTextSelection> &selection() const { return m_selection; }
    bool hasSelection() const;
    QString selectedText() const;
    QList<SelectionLine> selectedLines() const;
    void setSelection(const std::optional<PdfTextSelection> &selection);
    void clearSelection() { setSelection(std::nullopt); }

    // The search's matches and which one is current (-1: none).
    void setMatches(const QList<PdfReaderClient::Hit> &matches, int current);
    // Scrolls so that the match is in sight.
    void revealMatch(const PdfReaderClient::Hit &match);
    // Puts the page point (top-left origin) at the top left of the view.
    void goTo(int page, const QPointF &pagePoint);
    void scrollToTop();

    // The reading position now, and storing it at once.
    std::optional<ReadingPosition> currentPosition() const;
    void savePosition();

signals:
    // Whether the view now holds a selection of more than white space;
    // sent for every change of the selection.
    void selectionChanged(bool hasSelection);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void relayout();
    void restorePosition();
    void positionChanged();
    // The page and the point on it under a viewport point (the nearest page
    // between pages); the text position there, once the page's text is in.
    std::optional<std::pair<int, QPointF>> pagePointAt(const QPoint &viewport) const;
    std::optional<PdfTextPoint> textPointAt(const QPoint &viewport) const;
    std::optional<PdfTextPoint> textPointOn(int page, const QPointF &point) const;
    // The selection from the press to the pointer, when both texts are in
    // (false while one is still on its way).
    bool extendSelection();
    void finishSelection();
    QList<QRectF> rangeRects(int page, qint64 from, qint64 to) const;
    QPointF offset() const;

    QPointer<PdfDocumentSession> m_session;
    Preferences *m_preferences = nullptr;
    QString m_positionKey;
    PdfPageLayout m_layout;
    PageFit m_fit = PageFit::width;
    std::optional<PdfTextSelection> m_selection;
    // The drag that selects: where it was pressed and where the pointer is,
    // as places on their pages; released before its text came in.
    std::optional<std::pair<int, QPointF>> m_press;
    std::optional<std::pair<int, QPointF>> m_focus;
    bool m_dragged = false;
    bool m_released = false;
    QList<PdfReaderClient::Hit> m_matches;
    int m_currentMatch = -1;
    QTimer *m_saveTimer;
    bool m_restoring = false;
    bool m_restored = false;
    bool m_reportedSelection = false;
};

} // namespace velto
