// Outline block selection and drag and drop: ranges of items with their
// subtrees, deleting them, pasting lines as nested items, dropping an item
// before, after or under another.
#include "VeltoCore/model/OutlineText.h"

#include <algorithm>

namespace velto::OutlineText {

namespace {

// A tab counts as four columns wherever it stands, with no rounding to tab stops: a tab and two
// spaces make 6. parsePiece() measures the same way.
qint64 widthOf(QStringView prefix)
{
    qint64 width = 0;
    for (QChar c : prefix)
        width += c == u'\t' ? 4 : 1;
    return width;
}

// `marker` is absent for a plain line, which pasteAsBlocks() then gives "-".
struct Piece {
    qint64 column = 0;
    std::optional<QString> marker;
    QString content;
};

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A pasted line as a piece; absent when the line refuses the whole paste.
std::optional<Piece> parsePiece(const QString &line)
{
    Piece piece;
    qsizetype k = 0;
    while (k < line.size() && (line.at(k) == u' ' || line.at(k) == u'\t')) {
        piece.column += line.at(k) == u'\t' ? 4 : 1;
        ++k;
    }
    const QString rest = line.mid(k);
    if (rest.startsWith(u"```") || rest.startsWith(u"~~~") || rest.startsWith(u"$$")
        || headingLevel(trimmedSpacesAndTabs(rest)))
        return std::nullopt;
    // The space is required, so a lone "-" or "-x" stays plain content.
    if (rest.size() >= 2 && (rest.at(0) == u'-' || rest.at(0) == u'*' || rest.at(0) == u'+') && rest.at(1) == u' ') {
        piece.marker = rest.left(1);
        piece.content = rest.mid(2);
        return piece;
    }
    static const QString typographic = QStringLiteral("\u2022\u25E6\u25AA\u2023\u00B7");
    // Typographic bullets need no space after them and become "-".
    if (!rest.isEmpty() && typographic.contains(rest.at(0))) {
        piece.marker = QStringLiteral("-");
        piece.content = trimmedSpacesAndTabs(QStringView(rest).mid(1)).toString();
        return piece;
    }
    qsizetype d = 0;
    while (d < rest.size() && isAsciiDigit(rest.at(d)))
        ++d;
    // The bound on d + 1 keeps both lookups inside the line. For "12) x" d is 2, so the marker is
    // "12)" and the content "x"; "12)" alone is plain content.
    if (d > 0 && d + 1 < rest.size() && (rest.at(d) == u'.' || rest.at(d) == u')') && rest.at(d + 1) == u' ') {
        piece.marker = rest.left(d + 1);
        piece.content = rest.mid(d + 2);
        return piece;
    }
    piece.content = rest;
    return piece;
}

} // namespace

// The end is the furthest subtree end of the items in the range, so descendants past `last` are
// included. Bad indexes give an empty range at 0.
TextRange blocksRange(qsizetype first, qsizetype last, const QList<Line> &lines)
{
    if (first < 0 || first > last || last >= lines.size())
        return TextRange(0, 0);
    qsizetype e = last;
    for (qsizetype k = first; k <= last; ++k)
        e = std::max(e, subtreeEnd(k, lines));
    return TextRange::fromBounds(lines.at(first).start, lines.at(e).end);
}

std::optional<Edit> deleteBlocks(const QString &text, qsizetype first, qsizetype last)
{
    const QList<Line> out = outline(text);
    if (first < 0 || first > last || last >= out.size())
        return std::nullopt;
    TextRange range = blocksRange(first, last, out);
    // One line break goes with the block: the one after it, or the one before it when the block
    // ends the text. Deleting the second item of "- a\n- b" widens (4, 3) to (3, 4) and leaves "-
    // a". If the block is the whole text there is no break to take.
    if (range.end() < text.size())
        range.length += 1;
    else if (range.location > 0)
        range = TextRange(range.location - 1, range.length + 1);
    return Edit{range, QString(), range.location};
}

std::optional<Edit> pasteAsBlocks(const QString &text, TextRange selection, const QString &pasted, const QString &unit)
{
    if (selection.isAbsent())
        return std::nullopt;
    const qint64 location = clampPosition(selection.location, text);
    selection = TextRange(location, std::clamp<qint64>(selection.length, 0, text.size() - location));
    const QList<Line> raw = lines(text);
    // The target must be a list item, and the selection must stay within its line; otherwise
    // nothing is returned.
    const Line &target = raw.at(lineIndex(selection.location, raw));
    if (!target.hasMarker() || selection.location < target.start || selection.end() > target.end)
        return std::nullopt;
    QString normalised = pasted;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    QList<Piece> pieces;
    for (const QString &line : normalised.split(u'\n')) {
        if (trimmedSpacesAndTabs(line).isEmpty())
            continue;
        const auto piece = parsePiece(line);
        if (!piece)
            return std::nullopt;
        pieces.append(*piece);
    }
    if (pieces.size() < 2)
        return std::nullopt;
    // The stack holds the columns of the levels now open, and a piece's level is its depth there.
    // Columns 0, 2, 4, 2 give levels 0, 1, 2, 1. A column between two open ones replaces the
    // deeper: 0, 4, 2 gives 0, 1, 1.
    QList<qint64> stack;
    QList<qsizetype> levels;
    for (const Piece &piece : std::as_const(pieces)) {
        while (!stack.isEmpty() && stack.last() > piece.column)
            stack.removeLast();
        if (stack.isEmpty() || stack.last() != piece.column)
            stack.append(piece.column);
        levels.append(stack.size() - 1);
    }
    const qsizetype minimum = *std::min_element(levels.begin(), levels.end());
    const QString prefix = text.mid(target.start, target.markerRange.location - target.start);
    // The first piece loses its marker because its content replaces the selection inside the
    // existing item. The others become lines of their own, indented like the target plus one
    // `unit` for each level.
    QString replacement = pieces.first().content;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        replacement += u'\n' + prefix + unit.repeated(std::max<qsizetype>(0, levels.at(i) - minimum))
            + pieces.at(i).marker.value_or(QStringLiteral("-")) + u' ' + pieces.at(i).content;
    }
    return Edit{selection, replacement, selection.location + replacement.size()};
}

std::optional<Edit> moveBlock(const QString &text, qsizetype a, qsizetype g, DropPlace place, const QString &unit)
{
    const QList<Line> out = outline(text);
    const QList<Line> raw = lines(text);
    // Line i must be an item both in the outline and in the raw lines, as the two lists are
    // indexed alike below.
    auto listItem = [&](qsizetype i) {
        return i >= 0 && i < out.size() && out.at(i).hasMarker() && raw.at(i).hasMarker();
    };
    if (!listItem(a) || !listItem(g))
        return std::nullopt;
    const qsizetype d = subtreeEnd(a, out);
    // A block can't be dropped onto itself or into its own subtree.
    if (a <= g && g <= d)
        return std::nullopt;
    auto prefixOf = [&](qsizetype i) {
        return text.mid(raw.at(i).start, raw.at(i).markerRange.location - raw.at(i).start);
    };
    const QString p = prefixOf(a);
    const QString q = prefixOf(g);
    // `w` is the line to insert before, counted while the block is still in place, and `n` is the
    // indentation its first line will get.
    qsizetype w = g;
    QString n = q;
    switch (place) {
    case DropPlace::Before:
        break;
    case DropPlace::After:
        w = subtreeEnd(g, out) + 1;
        break;
    case DropPlace::Child: {
        w = ownTextEnd(g, out) + 1;
        n = q + unit;
        const qsizetype end = subtreeEnd(g, out);
        // The new child takes the indentation of the first marked line below the target, so
        // existing children set the style. The moved block's own lines are passed over, since they
        // may already be there.
        for (qsizetype k = w; k <= end && k < raw.size(); ++k) {
            if (raw.at(k).hasMarker() && (k < a || k > d)) {
                n = prefixOf(k);
                break;
            }
        }
        break;
    }
    }
    const qint64 width = widthOf(p);
    QStringList moved;
    for (qsizetype k = a; k <= d; ++k) {
        const QString line = raw.at(k).textIn(text);
        if (trimmedSpacesAndTabs(line).isEmpty()) {
            moved.append(QString());
        } else if (line.startsWith(p)) {
            moved.append(n + line.mid(p.size()));
        } else {
            // A line that does not begin with the block's exact prefix loses leading white space
            // up to the same width. With a tab as prefix, a line indented by two spaces loses
            // both.
            qint64 removed = 0;
            qsizetype cut = 0;
            while (cut < line.size() && removed < width && (line.at(cut) == u' ' || line.at(cut) == u'\t')) {
                removed += line.at(cut) == u'\t' ? 4 : 1;
                ++cut;
            }
            moved.append(n + line.mid(cut));
        }
    }
    QStringList all;
    all.reserve(raw.size());
    for (const Line &line : raw)
        all.append(line.textIn(text));
    all.remove(a, d - a + 1);
    const qsizetype c = w > d ? w - (d - a + 1) : w;
    const qsizetype dropAt = std::min(c, all.size());
    for (qsizetype k = 0; k < moved.size(); ++k)
        all.insert(dropAt + k, moved.at(k));
    const qsizetype e = std::min(dropAt, a);
    const qsizetype l = std::max(d, dropAt + (d - a));
    const QString replacement = all.mid(e, l - e + 1).join(u'\n');
    const TextRange range = TextRange::fromBounds(raw.at(e).start, raw.at(l).end);
    // A drop that changes nothing is reported as no edit.
    if (replacement == text.mid(range.location, range.length))
        return std::nullopt;
    qint64 caret = raw.at(e).start;
    // When the block moves down, the lines now ahead of it are added, each with its line break.
    // The caret ends up after the first moved line.
    if (a < dropAt)
        for (qsizetype k = e; k < dropAt; ++k)
            caret += all.at(k).size() + 1;
    caret += moved.first().size();
    return Edit{range, replacement, caret};
}

} // namespace velto::OutlineText
