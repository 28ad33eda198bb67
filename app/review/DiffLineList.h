#pragma once

#include "app/panels/PanelStyle.h"
#include "app/review/SnapshotComparison.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <optional>

namespace velto {

// The rows of a line comparison as the review sheets show them: a marker,
// the line's text (wrapped, selectable by copying the row), a tint by kind,
// and on the first row of a change an optional roll-back button. One row
// per line (or per pair of lines side by side), built only when scrolled
// into view, so a comparison of tens of thousands of lines opens at once.
class DiffLineList final : public QListView {
    Q_OBJECT
public:
    // How one sheet draws the kinds of line.
    struct Look {
        QString addedMarker = QStringLiteral("+");
        QString removedMarker = QStringLiteral("\u2212");
        PanelStyle::Tone addedTint = PanelStyle::Tone::green;
        PanelStyle::Tone removedTint = PanelStyle::Tone::red;
        double tintOpacity = 0.14;
        // Markers in the tint's colour (else the secondary colour).
        bool colouredMarkers = false;
        // Removed lines' text in the secondary colour.
        bool dimRemovedText = false;
        // A 12-point fixed-width font instead of the body font.
        bool monospaced = false;
        int markerWidth = 12;
    };
    struct Row {
        qint64 id = 0;
        DiffLine::Kind kind = DiffLine::Kind::Same;
        QString text;
        // Side by side: the two cells (absent: the cell stays blank).
        bool sideBySide = false;
        std::optional<QString> left;
        std::optional<QString> right;
        bool changed = false;
        // Dimmed text (the gap line between stretches of a trimmed diff).
        bool gap = false;
        std::optional<SnapshotComparison::Hunk> rollBack;
    };

    explicit DiffLineList(const Look &look, QWidget *parent = nullptr);

    void setRows(QList<Row> rows, bool rollBackColumn = false);
    const QList<Row> &rows() const;
    // Rows of a unified comparison (every line, or the changed ones).
    static QList<Row> unifiedRows(const SnapshotComparison &comparison, bool showUnchanged, bool rollBack);
    static QList<Row> sideRows(const SnapshotComparison &comparison, bool showUnchanged, bool rollBack);
    static QList<Row> lineRows(const QList<DiffLine> &lines, const QString &gapText = QString());

    // The roll-back button's rectangle in a row (tests click it).
    QRect rollBackRect(int row) const;

signals:
    void rollBackRequested(const SnapshotComparison::Hunk &hunk);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class Model;
    class Delegate;
    Model *m_model;
    Delegate *m_delegate;
};

} // namespace velto
