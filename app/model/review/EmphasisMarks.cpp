#include "app/model/review/EmphasisMarks.h"

namespace velto::EmphasisMarks {

bool isDelimiter(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c != u'*' && c != u'_')
        return false;
    qsizetype backslashes = 0;
    while (i - backslashes > 0 && text.at(i - backslashes - 1) == u'\\')
        ++backslashes;
    if (backslashes % 2 == 1)
        return false;
    if (c == u'_' && i > 0 && i + 1 < text.size() && text.at(i - 1).isLetterOrNumber()
        && text.at(i + 1).isLetterOrNumber())
        return false;
    return true;
}

CriticMarkup::Projection withoutDelimiters(const QString &text)
{
    CriticMarkup::Projection projection;
    projection.text.reserve(text.size());
    projection.offsets.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isDelimiter(text, i))
            continue;
        projection.text.append(text.at(i));
        projection.offsets.append(i);
    }
    projection.offsets.append(text.size());
    return projection;
}

QString stripped(const QString &text)
{
    if (!text.contains(u'*') && !text.contains(u'_'))
        return text;
    return withoutDelimiters(text).text;
}

namespace {

bool blankAt(const QString &text, qsizetype i)
{
    return i >= 0 && i < text.size() && text.at(i).isSpace();
}

// One stretch of the range between marks: [start, end) is changed, with the
// blanks [start, keepStart) and [keepEnd, end) left standing.
struct Piece {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype keepStart = 0; // the changed part begins here
    qsizetype keepEnd = 0;   // and ends here
};

} // namespace

TextRange clearOfMarks(const QString &text, TextRange range)
{
    if (range.length <= 0)
        return range;
    qsizetype start = range.location;
    qsizetype end = range.end();
    // A run closes with text before it and no word after it, opens the
    // other way round.
    qsizetype runEnd = end;
    while (runEnd < text.size() && isDelimiter(text, runEnd))
        ++runEnd;
    qsizetype runStart = start;
    while (runStart > 0 && isDelimiter(text, runStart - 1))
        --runStart;
    const bool closes = runEnd > end && !text.at(end - 1).isSpace()
        && (runEnd == text.size() || !text.at(runEnd).isLetterOrNumber());
    const bool opens = runStart < start && !text.at(start).isSpace()
        && (runStart == 0 || !text.at(runStart - 1).isLetterOrNumber());
    if (closes && blankAt(text, start - 1)) {
        while (blankAt(text, start - 1))
            --start;
    } else if (opens && blankAt(text, end)) {
        while (blankAt(text, end))
            ++end;
    }
    return TextRange::fromBounds(start, end);
}

PiecedChange acrossEmphasis(const QString &text, TextRange range, const QString &replacement,
                            const std::function<QString(const QString &, const QString &)> &markupOf)
{
    struct Mark {
        qsizetype start;
        qsizetype end;
        bool opens;
    };
    QList<Mark> marks;
    for (qsizetype i = range.location; i < range.end();) {
        if (!isDelimiter(text, i)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < range.end() && isDelimiter(text, end))
            ++end;
        // A run with text right after it and none right before opens.
        const bool opens = end < text.size() && !text.at(end).isSpace() && (i == 0 || !text.at(i - 1).isLetterOrNumber());
        marks.append({i, end, opens});
        i = end;
    }
    QList<Piece> pieces;
    qsizetype at = range.location;
    for (const Mark &mark : std::as_const(marks)) {
        pieces.append({at, mark.start, at, mark.start});
        at = mark.end;
    }
    pieces.append({at, range.end(), at, range.end()});
    qsizetype start = range.location;
    qsizetype end = range.end();
    for (qsizetype k = 0; k < marks.size(); ++k) {
        Piece &before = pieces[k];
        Piece &after = pieces[k + 1];
        if (marks.at(k).opens && k + 1 == pieces.size() - 1 && blankAt(text, end)) {
            // All after an opening mark goes and a blank follows: that blank
            // goes too, and one before the mark stays.
            qsizetype blanks = 0;
            while (blankAt(text, end + blanks))
                ++blanks;
            qsizetype kept = 0;
            while (before.keepEnd - kept > before.keepStart && blankAt(text, before.keepEnd - kept - 1))
                ++kept;
            if (kept > 0 || blankAt(text, before.start - 1)) {
                end += blanks;
                after.end += blanks;
                after.keepEnd += blanks;
                before.keepEnd -= kept;
            }
        } else if (!marks.at(k).opens && k == 0 && blankAt(text, start - 1)) {
            // All before a closing mark goes and a blank precedes it: that
            // blank goes too, and one after the mark stays.
            qsizetype blanks = 0;
            while (blankAt(text, start - blanks - 1))
                ++blanks;
            qsizetype kept = 0;
            while (after.keepStart + kept < after.keepEnd && blankAt(text, after.keepStart + kept))
                ++kept;
            if (kept > 0 || blankAt(text, after.end)) {
                start -= blanks;
                before.start -= blanks;
                before.keepStart -= blanks;
                after.keepStart += kept;
            }
        }
    }
    QString markup;
    bool replaced = false;
    qsizetype cursor = start;
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        const Piece &piece = pieces.at(k);
        markup += QStringView(text).mid(cursor, piece.start - cursor); // the mark before it
        markup += QStringView(text).mid(piece.start, piece.keepStart - piece.start);
        const QString old = text.mid(piece.keepStart, piece.keepEnd - piece.keepStart);
        if (!old.isEmpty() || (!replaced && k + 1 == pieces.size())) {
            markup += markupOf(old, replaced ? QString() : replacement);
            replaced = true;
        }
        markup += QStringView(text).mid(piece.keepEnd, piece.end - piece.keepEnd);
        cursor = piece.end;
    }
    return {TextRange::fromBounds(start, end), markup};
}

} // namespace velto::EmphasisMarks
