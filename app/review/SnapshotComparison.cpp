/*
 * Turns two texts into a list of same, added and removed lines, and derives from it the runs of
 * changes, the rows for one or two columns, and the newer text with one run undone. The list is
 * made once, in the constructor, and the other methods only read it. Undoing walks the list beside
 * both texts cut into pieces, so piecesOf must split lines just as TextDiff does, or the counters
 * drift away from the list.
 */
#include "app/review/SnapshotComparison.h"

#include <limits>

namespace velto {

namespace {

// The characters that end a line in a comparison: each is one break.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

// The lines are made from the stored members, as the parameters are already moved from, so m_lines
// must stay declared after both texts.
SnapshotComparison::SnapshotComparison(QString oldText, QString newText)
    : m_oldText(std::move(oldText)),
      m_newText(std::move(newText)),
      m_lines(TextDiff::lines(m_oldText, m_newText, std::numeric_limits<int>::max()))
{
}

// Text without a break gives one piece and a final break gives an empty last one, so joining every
// breakBefore and text returns the input exactly. CR LF between "a" and "b" gives three pieces,
// the middle one empty.
QList<SnapshotComparison::Piece> SnapshotComparison::piecesOf(const QString &text)
{
    QList<Piece> pieces;
    qsizetype start = 0;
    QString before;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text.at(i)))
            continue;
        pieces.append({text.mid(start, i - start), before});
        before = text.at(i);
        start = i + 1;
    }
    pieces.append({text.mid(start), before});
    return pieces;
}

// The kinds Same, Removed, Added, Same give one hunk with start 1 and end 3.
QList<SnapshotComparison::Hunk> SnapshotComparison::hunks() const
{
    QList<Hunk> result;
    qsizetype open = -1; // the first changed line of the hunk being read
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != DiffLine::Kind::Same) {
            if (open < 0)
                open = i;
        } else if (open >= 0) {
            result.append({open, i});
            open = -1;
        }
    }
    if (open >= 0)
        result.append({open, m_lines.size()});
    return result;
}

QList<qsizetype> SnapshotComparison::unifiedRows(bool showUnchanged) const
{
    QList<qsizetype> rows;
    rows.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (showUnchanged || m_lines[i].kind != DiffLine::Kind::Same)
            rows.append(i);
    return rows;
}

QList<SnapshotComparison::SideRow> SnapshotComparison::sideRows(bool showUnchanged) const
{
    QList<SideRow> rows;
    qsizetype i = 0;
    while (i < m_lines.size()) {
        if (m_lines[i].kind == DiffLine::Kind::Same) {
            if (showUnchanged)
                rows.append({qint64(i), m_lines[i].text, m_lines[i].text, false, std::nullopt});
            ++i;
            continue;
        }
        const qsizetype start = i;
        QStringList removed;
        QStringList added;
        while (i < m_lines.size() && m_lines[i].kind != DiffLine::Kind::Same) {
            (m_lines[i].kind == DiffLine::Kind::Removed ? removed : added).append(m_lines[i].text);
            ++i;
        }
        const qsizetype height = std::max(removed.size(), added.size());
        for (qsizetype p = 0; p < height; ++p) {
            SideRow row;
            row.id = qint64(start) * 10000 + p;
            if (p < removed.size())
                row.left = removed[p];
            if (p < added.size())
                row.right = added[p];
            row.changed = true;
            if (p == 0)
                row.hunkStart = Hunk{start, i};
            rows.append(row);
        }
    }
    return rows;
}

std::optional<QString> SnapshotComparison::revertedText(const Hunk &hunk, const QString &currentText) const
{
    if (currentText != m_newText)
        return std::nullopt;
    const QList<Piece> oldPieces = piecesOf(m_oldText);
    const QList<Piece> newPieces = piecesOf(m_newText);
    // The document's own first line break, for a line that had none before it.
    QString defaultBreak = QStringLiteral("\n");
    for (const QList<Piece> *pieces : {&newPieces, &oldPieces})
        if (pieces->size() > 1) {
            defaultBreak = pieces->at(1).breakBefore;
            break;
        }
    QString result;
    bool first = true;
    const auto put = [&](const Piece &piece) {
        // The first piece written drops its break. If "b" alone is rolled back to "a" over "b",
        // the piece "b" has no break of its own but now follows "a", so it gets the default.
        if (!first)
            result += piece.breakBefore.isEmpty() ? defaultBreak : piece.breakBefore;
        result += piece.text;
        first = false;
    };
    qsizetype o = 0;
    qsizetype n = 0;
    for (qsizetype index = 0; index < m_lines.size(); ++index) {
        const bool inside = index >= hunk.start && index < hunk.end;
        // Both counters move on whether or not a line is written: o on Same and Removed, n on Same
        // and Added. Inside the hunk, removed lines are written and added ones left out; outside
        // it, the reverse.
        switch (m_lines[index].kind) {
        case DiffLine::Kind::Same:
            if (n < newPieces.size())
                put(newPieces[n]);
            ++o;
            ++n;
            break;
        case DiffLine::Kind::Added:
            if (!inside && n < newPieces.size())
                put(newPieces[n]);
            ++n;
            break;
        case DiffLine::Kind::Removed:
            if (inside && o < oldPieces.size())
                put(oldPieces[o]);
            ++o;
            break;
        }
    }
    return result;
}

} // namespace velto
