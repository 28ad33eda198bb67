#pragma once

#include "VeltoCore/history/TextDiff.h"

#include <QList>
#include <QString>
#include <optional>

namespace velto {

// The line comparison of an earlier text (a snapshot) with a newer one (the
// current text or another snapshot), and the rolling back of one change:
// the lines added in that change taken out and the snapshot's lines put back
// in their place, every other line as it is. Texts keep their own line
// breaks (LF, CR LF, a lone CR, or any other), so a rolled-back document is
// rebuilt on the breaks it had.
class SnapshotComparison {
public:
    // One change: a run of lines of the comparison that are not the same on
    // both sides, by index into `lines()`.
    struct Hunk {
        qsizetype start = 0; // also its identity
        qsizetype end = 0;   // one past the last line
        friend bool operator==(const Hunk &, const Hunk &) = default;
    };
    // One row of the two-column layout.
    struct SideRow {
        qint64 id = 0;
        std::optional<QString> left;
        std::optional<QString> right;
        bool changed = false;
        std::optional<Hunk> hunkStart; // on the first row of each change
        friend bool operator==(const SideRow &, const SideRow &) = default;
    };

    SnapshotComparison() = default;
    // Compares the two texts line by line, at any size.
    SnapshotComparison(QString oldText, QString newText);

    const QList<DiffLine> &lines() const { return m_lines; }
    const QString &newText() const { return m_newText; }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // (added lines, removed lines).
    std::pair<int, int> counts() const { return TextDiff::summary(m_lines); }

    QList<Hunk> hunks() const;
    QList<SideRow> sideRows(bool showUnchanged) const;
    // The indexes of `lines()` that the unified list shows.
    QList<qsizetype> unifiedRows(bool showUnchanged) const;

    // The current text with one change rolled back, or nothing when the
    // current text is no longer the newer side of this comparison.
    std::optional<QString> revertedText(const Hunk &hunk, const QString &currentText) const;

private:
    struct Piece {
        QString text;
        QString breakBefore; // the line break that ends the previous line
    };
    static QList<Piece> piecesOf(const QString &text);

    QString m_oldText;
    QString m_newText;
    QList<DiffLine> m_lines;
};

} // namespace velto
