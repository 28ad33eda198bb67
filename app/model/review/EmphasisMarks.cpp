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

QStringList openAt(const QString &text, qsizetype position)
{
    // From the start of the paragraph: emphasis never crosses a blank line.
    qsizetype start = position;
    while (start > 0 && !(text.at(start - 1) == u'\n' && start >= 2 && text.at(start - 2) == u'\n'))
        --start;
    QStringList open;
    for (qsizetype i = start; i < position && i < text.size();) {
        if (!isDelimiter(text, i)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isDelimiter(text, end))
            ++end;
        const QString run = text.mid(i, end - i);
        const bool before = i > 0 && !text.at(i - 1).isSpace();
        const bool after = end < text.size() && !text.at(end).isSpace();
        if (before && !open.isEmpty() && open.last() == run)
            open.removeLast(); // it closes the run open last
        else if (after && (i == 0 || !text.at(i - 1).isLetterOrNumber()))
            open.append(run);
        i = end;
    }
    return open;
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

PiecedChange clearOfMarks(const QString &text, TextRange range,
                          const std::function<QString(const QString &, const QString &)> &markupOf)
{
    const auto plain = [&](TextRange r) { return PiecedChange{r, markupOf(text.mid(r.location, r.length), QString())}; };
    if (range.length <= 0)
        return plain(range);
    const qsizetype start = range.location;
    const qsizetype end = range.end();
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
    // All of an emphasis goes: its marks go with it, or they would stand
    // empty side by side.
    if (opens && closes && QStringView(text).sliced(runStart, start - runStart) == QStringView(text).sliced(end, runEnd - end))
        return plain(TextRange::fromBounds(runStart, runEnd));
    if (closes && blankAt(text, start - 1)) {
        // "*a {--b--}*": the blank before goes, and comes back after the mark.
        qsizetype from = start;
        while (blankAt(text, from - 1))
            --from;
        const QString blanks = text.mid(from, start - from);
        return {TextRange::fromBounds(from, runEnd),
                markupOf(text.mid(from, end - from), QString()) + text.mid(end, runEnd - end) + markupOf(QString(), blanks)};
    }
    if (opens && blankAt(text, end)) {
        // "*{--a--} b*": the blank after goes, and comes back before the mark.
        qsizetype to = end;
        while (blankAt(text, to))
            ++to;
        const QString blanks = text.mid(end, to - end);
        return {TextRange::fromBounds(runStart, to),
                markupOf(QString(), blanks) + text.mid(runStart, start - runStart) + markupOf(text.mid(start, to - start), QString())};
    }
    return plain(range);
}

PiecedChange acrossEmphasis(const QString &text, TextRange givenRange, const QString &replacement,
                            const std::function<QString(const QString &, const QString &)> &markupOf)
{
    // An emphasis the range opens and that closes right after it (or closes
    // and that opens right before it) goes whole, marks and all.
    TextRange range = givenRange;
    {
        qsizetype firstMark = -1;
        qsizetype lastMark = -1;
        for (qsizetype i = range.location; i < range.end(); ++i)
            if (isDelimiter(text, i)) {
                if (firstMark < 0)
                    firstMark = i;
                lastMark = i;
            }
        qsizetype after = range.end();
        while (after < text.size() && isDelimiter(text, after))
            ++after;
        qsizetype before = range.location;
        while (before > 0 && isDelimiter(text, before - 1))
            --before;
        // A run opens with text after it and no word before it, closes the
        // other way round.
        const auto opensAt = [&](qsizetype from, qsizetype to) {
            return to < text.size() && !text.at(to).isSpace() && (from == 0 || !text.at(from - 1).isLetterOrNumber());
        };
        const auto closesAt = [&](qsizetype from, qsizetype to) {
            return from > 0 && !text.at(from - 1).isSpace() && (to == text.size() || !text.at(to).isLetterOrNumber());
        };
        if (lastMark >= 0 && after > range.end() && closesAt(range.end(), after)) {
            qsizetype runStart = lastMark;
            while (runStart > range.location && isDelimiter(text, runStart - 1))
                --runStart;
            if (opensAt(runStart, lastMark + 1)
                && QStringView(text).sliced(runStart, lastMark + 1 - runStart) == QStringView(text).sliced(range.end(), after - range.end()))
                range = TextRange::fromBounds(range.location, after);
        }
        if (firstMark >= 0 && before < range.location && opensAt(before, range.location)) {
            qsizetype runEnd = firstMark;
            while (runEnd < range.end() && isDelimiter(text, runEnd))
                ++runEnd;
            if (closesAt(firstMark, runEnd)
                && QStringView(text).sliced(firstMark, runEnd - firstMark) == QStringView(text).sliced(before, range.location - before))
                range = TextRange::fromBounds(before, range.end());
        }
    }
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
    // An emphasis that opens and closes inside the range goes with it.
    for (qsizetype k = 0; k < marks.size(); ++k) {
        if (!marks.at(k).opens)
            continue;
        const QStringView delimiter = QStringView(text).sliced(marks.at(k).start, marks.at(k).end - marks.at(k).start);
        for (qsizetype c = k + 1; c < marks.size(); ++c) {
            if (!marks.at(c).opens
                && QStringView(text).sliced(marks.at(c).start, marks.at(c).end - marks.at(c).start) == delimiter) {
                marks.remove(c);
                marks.remove(k);
                --k;
                break;
            }
        }
    }
    if (marks.isEmpty()) {
        const QString old = text.mid(range.location, range.length);
        return {range, markupOf(old, replacement)};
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
