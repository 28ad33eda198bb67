/*
 * Compares two texts by cutting each into pieces, giving the pieces integer keys and walking a
 * common subsequence of the two key lists. What lies between the matched pairs comes back as gaps,
 * and each comparison is a reading of those gaps: paragraphs first, then tokens or sentences
 * inside the paragraphs that changed. Pieces are only ranges, so they mean something only with the
 * text they were cut from. The sentence level collects edits and turns them into markup at the
 * end, while the word level writes its markup directly.
 */
#include "app/model/assist/AISentenceDiff.h"

#include "VeltoCore/history/AnchoredWalk.h"
#include "VeltoCore/history/LineKeys.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QStringView>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace velto::AISentenceDiff {

namespace {

// A stretch of the text it was cut from, in UTF-16 units.
struct Piece {
    qint64 location = 0;
    qint64 length = 0;
    qint64 end() const { return location + length; }
};

// Old elements [oldFrom, oldTo) and new elements [newFrom, newTo) that no
// pair holds; when `closed`, the pair (oldTo, newTo) follows.
struct Gap {
    qsizetype oldFrom = 0;
    qsizetype oldTo = 0;
    qsizetype newFrom = 0;
    qsizetype newTo = 0;
    bool closed = false;
    // An empty gap may still be closed: two pairs in a row have nothing between them, but the gap
    // carries the second pair. Callers therefore test the two things separately.
    bool isEmpty() const { return oldFrom == oldTo && newFrom == newTo; }
};

// The gaps of a common subsequence of two key lists: for lists of a
// paragraph's size the longest, where a pair is taken when the elements are
// equal, otherwise the old element is dropped unless that shortens what is
// still common; for very long lists one cut at anchors (AnchoredWalk).
std::vector<Gap> commonGaps(const std::vector<int> &a, const std::vector<int> &b)
{
    // For the keys 1 2 3 against 1 4 3 this gives three gaps: an empty one closed by the pair (0,
    // 0), one holding old [1, 2) and new [1, 2) closed by the pair (2, 2), and an empty open one
    // at the end.
    std::vector<Gap> gaps;
    qsizetype i = 0;
    qsizetype j = 0;
    Gap open;
    // Ends the open gap at the current positions; its starting positions were set when the pair
    // before it was taken.
    const auto close = [&](bool closed) {
        open.oldTo = i;
        open.newTo = j;
        open.closed = closed;
        gaps.push_back(open);
    };
    // With nothing on one side there can be no pair, so the walk is skipped and the single gap
    // below holds the other side whole.
    if (!a.empty() && !b.empty()) {
        for (const LcsWalk::Step step : AnchoredWalk::walk(a, b)) {
            switch (step) {
            case LcsWalk::Step::Same:
                close(true);
                ++i;
                ++j;
                open = Gap{i, i, j, j, false};
                break;
            case LcsWalk::Step::Removed:
                ++i;
                break;
            case LcsWalk::Step::Added:
                ++j;
                break;
            }
        }
    }
    // Moving both positions to the ends puts everything after the last pair into a final gap. It
    // is added even when empty, and it is the only gap that is not closed.
    i = qsizetype(a.size());
    j = qsizetype(b.size());
    close(false);
    return gaps;
}

// Keys equal exactly for canonically equivalent pieces.
std::pair<std::vector<int>, std::vector<int>> keysOf(const std::vector<QStringView> &a, const std::vector<QStringView> &b)
{
    // One table serves both sides, so that a number stands for the same piece in either list. Keys
    // from two different calls must not be compared. The old side has to be keyed first, because
    // the new side is matched against its keys.
    LineKeys::Table table(qsizetype(std::max(a.size(), b.size())));
    std::vector<int> x = table.keys(a);
    // The new side is mostly the old one's pieces in order: those take
    // their keys from the pieces they face without being hashed.
    std::vector<int> y = LineKeys::keysFacing(table, b, a, x);
    return {std::move(x), std::move(y)};
}

std::vector<QStringView> views(QStringView text, const std::vector<Piece> &pieces)
{
    std::vector<QStringView> out;
    out.reserve(pieces.size());
    // The views point into the caller's text without copying it, so that text must outlive them.
    for (const Piece &piece : pieces)
        out.push_back(text.mid(piece.location, piece.length));
    return out;
}

// Kana and CJK ideographs, including the compatibility and half-width forms. These scripts put no
// spaces between words, so without this rule a whole clause would become one token and a single
// changed character would mark all of it.
bool isIdeograph(char16_t unit)
{
    return (unit >= 0x3040 && unit <= 0x30FF) || (unit >= 0x3400 && unit <= 0x4DBF) || (unit >= 0x4E00 && unit <= 0x9FFF)
        || (unit >= 0xF900 && unit <= 0xFAFF) || (unit >= 0xFF66 && unit <= 0xFF9D);
}

bool isSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// Letters, marks and numbers (the unit on its own, as the token rules read it).
bool isAlphanumeric(char16_t unit)
{
    // Plain ASCII, most of most texts, without the table lookup.
    if (unit < 0x80)
        return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    switch (QChar::category(char32_t(unit))) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// Cuts the text into tokens that cover it without a hole: "It's 5 km" gives "It", "'", "s", a
// space, "5", a space and "km". Each pass takes at least one unit, so the loop ends.
std::vector<Piece> tokenPieces(QStringView text)
{
    std::vector<Piece> pieces;
    const qsizetype n = text.size();
    pieces.reserve(size_t(n / 3 + 1));
    qsizetype i = 0;
    while (i < n) {
        const char16_t unit = text[i].unicode();
        qsizetype end = i + 1;
        if (isIdeograph(unit)) {
            // One token by itself.
        } else if (!isSurrogate(unit) && isAlphanumeric(unit)) {
            while (end < n) {
                const char16_t next = text[end].unicode();
                if (isSurrogate(next) || isIdeograph(next) || !isAlphanumeric(next))
                    break;
                ++end;
            }
        } else {
            // Both halves of a surrogate pair belong to this kind of run, so a token never ends
            // between them.
            while (end < n) {
                const char16_t next = text[end].unicode();
                if (!isSurrogate(next) && isAlphanumeric(next))
                    break;
                ++end;
            }
        }
        pieces.push_back(Piece{i, end - i});
        i = end;
    }
    return pieces;
}

std::vector<Piece> paragraphPieces(QStringView text)
{
    std::vector<Piece> pieces;
    if (text.isEmpty()) {
        // An empty text counts as one empty paragraph, so the list always has an element.
        pieces.push_back(Piece{0, 0});
        return pieces;
    }
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    // Each run "\n[ \t]*\n[ \t\n]*" ends a paragraph (the blank lines belong to it).
    while (i < n) {
        if (text[i] != u'\n') {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && (text[j] == u' ' || text[j] == u'\t'))
            ++j;
        // A single line break stays inside its paragraph: "a\nb\n\nc" is cut into "a\nb\n\n" and
        // "c".
        if (j >= n || text[j] != u'\n') {
            ++i;
            continue;
        }
        ++j;
        // This also takes the spaces and tabs that indent the next paragraph, so they belong to
        // the piece before it.
        while (j < n && (text[j] == u' ' || text[j] == u'\t' || text[j] == u'\n'))
            ++j;
        pieces.push_back(Piece{start, j - start});
        start = j;
        i = j;
    }
    // Text that ends in blank lines has nothing left here, so no empty last paragraph is added.
    if (start < n)
        pieces.push_back(Piece{start, n - start});
    return pieces;
}

bool isBlank(QStringView text) { return text.trimmed().isEmpty(); }

// How many white-space units end the text.
qsizetype trailingSpace(QStringView text)
{
    qsizetype count = 0;
    while (count < text.size() && text[text.size() - 1 - count].isSpace())
        ++count;
    return count;
}

// The sentences of a paragraph (Unicode sentence boundaries), each with the
// white space after it, so that together they cover the paragraph: a run of
// white space alone joins the sentence before it (or, at the start, the one
// after). None when the paragraph holds only white space.
std::vector<Piece> sentencePieces(const QString &paragraph)
{
    std::vector<Piece> raw;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, paragraph);
    qsizetype start = 0;
    // The finder answers -1 when no boundary is left, which ends the loop. Any tail not yet
    // covered is added afterwards, so the raw pieces always reach the end of the paragraph.
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        if (end > start)
            raw.push_back(Piece{start, end - start});
        start = end;
    }
    if (start < paragraph.size())
        raw.push_back(Piece{start, paragraph.size() - start});
    std::vector<Piece> sentences;
    qint64 leading = -1;
    for (const Piece &piece : raw) {
        if (isBlank(QStringView(paragraph).mid(piece.location, piece.length))) {
            if (!sentences.empty())
                sentences.back().length += piece.length;
            else if (leading < 0)
                leading = piece.location;
            continue;
        }
        Piece sentence = piece;
        // With two spaces at 0 and a sentence of 5 units at 2, the sentence becomes location 0,
        // length 7. Only the first sentence can take leading space, since later blanks join the
        // one before.
        if (leading >= 0 && sentences.empty()) {
            sentence.length += sentence.location - leading;
            sentence.location = leading;
        }
        sentences.push_back(sentence);
    }
    return sentences;
}

QString joined(QStringView text, const std::vector<Piece> &pieces, qsizetype from, qsizetype to)
{
    // Pieces [from, to) lie end to end, so one cut from the first start to the last end covers
    // them. The check comes first because an empty range may have no piece at from or at to - 1.
    if (from >= to)
        return QString();
    return text.mid(pieces[size_t(from)].location, pieces[size_t(to - 1)].end() - pieces[size_t(from)].location)
        .toString();
}

void dropEmpty(QList<Edit> &edits)
{
    edits.erase(std::remove_if(edits.begin(), edits.end(),
                               [](const Edit &e) { return e.length == 0 && e.replacement.isEmpty(); }),
                edits.end());
}

// The markup of edits against their paragraph. Two edits on one stretch
// (an insertion attached to it from before and one from after) become one.
QString applyEdits(const QString &paragraph, QList<Edit> edits)
{
    if (edits.isEmpty())
        return paragraph;
    // The sort is stable so that two edits at one offset keep the order in which they were found,
    // which the merging below relies on.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.offset < b.offset; });
    QList<Edit> merged;
    for (const Edit &edit : std::as_const(edits)) {
        if (!merged.isEmpty() && merged.last().offset == edit.offset && merged.last().length == edit.length) {
            const QString old = paragraph.mid(edit.offset, edit.length);
            Edit &previous = merged.last();
            // Both replacements hold the old text, one at its end and one at its start, and it
            // must appear only once: for the old text "B", the replacements "xB" and "By" become
            // "xBy".
            if (previous.replacement.endsWith(old) && edit.replacement.startsWith(old))
                previous.replacement = previous.replacement.chopped(old.size()) + edit.replacement;
            continue;
        }
        merged.append(edit);
    }
    QString markup = paragraph;
    // Works from the last edit to the first: offsets count units of the unmarked paragraph, and
    // markup put in at one place would shift everything after it. The old text is read from the
    // paragraph, not from the growing markup.
    for (qsizetype k = merged.size() - 1; k >= 0; --k) {
        const Edit &edit = merged.at(k);
        if (edit.offset < 0 || edit.offset + edit.length > paragraph.size())
            continue;
        markup.replace(edit.offset, edit.length,
                       CriticMarkup::suggestion(paragraph.mid(edit.offset, edit.length), edit.replacement));
    }
    return markup;
}

QString paragraphMarkup(const QString &oldParagraph, const QString &newParagraph, bool wordLevel)
{
    return wordLevel ? wordMarkup(oldParagraph, newParagraph) : sentenceMarkup(oldParagraph, newParagraph);
}

} // namespace

QStringList paragraphs(const QString &text)
{
    QStringList out;
    for (const Piece &piece : paragraphPieces(text))
        out.append(text.mid(piece.location, piece.length));
    return out;
}

QStringList tokens(const QString &text)
{
    QStringList out;
    for (const Piece &piece : tokenPieces(text))
        out.append(text.mid(piece.location, piece.length));
    return out;
}

QList<Segment> alignTokens(const QString &oldText, const QString &newText)
{
    const std::vector<Piece> a = tokenPieces(oldText);
    const std::vector<Piece> b = tokenPieces(newText);
    const auto [oldKeys, newKeys] = keysOf(views(oldText, a), views(newText, b));
    QList<Segment> segments;
    const auto append = [&segments](const QString &piece, SegmentKind kind) {
        if (piece.isEmpty())
            return;
        // Matched tokens arrive one by one, so runs of one kind are joined here: "a b" against "a
        // c" gives same "a ", removed "b", added "c". A run that grows gets a new id.
        if (!segments.isEmpty() && segments.last().kind == kind) {
            segments.last().id = QUuid::createUuid();
            segments.last().text += piece;
            return;
        }
        segments.append(Segment{QUuid::createUuid(), piece, kind});
    };
    for (const Gap &gap : commonGaps(oldKeys, newKeys)) {
        append(joined(oldText, a, gap.oldFrom, gap.oldTo), SegmentKind::removed);
        append(joined(newText, b, gap.newFrom, gap.newTo), SegmentKind::added);
        // Paired tokens may be canonically equivalent yet spelt with different units; the old
        // text's spelling is the one shown.
        if (gap.closed)
            append(joined(oldText, a, gap.oldTo, gap.oldTo + 1), SegmentKind::same);
    }
    return segments;
}

QString wordMarkup(const QString &oldParagraph, const QString &newParagraph)
{
    const std::vector<Piece> a = tokenPieces(oldParagraph);
    const std::vector<Piece> b = tokenPieces(newParagraph);
    const auto [oldKeys, newKeys] = keysOf(views(oldParagraph, a), views(newParagraph, b));
    QString markup;
    markup.reserve(oldParagraph.size() + newParagraph.size() / 8);
    for (const Gap &gap : commonGaps(oldKeys, newKeys)) {
        if (!gap.isEmpty())
            markup += CriticMarkup::suggestion(joined(oldParagraph, a, gap.oldFrom, gap.oldTo),
                                               joined(newParagraph, b, gap.newFrom, gap.newTo));
        if (gap.closed) {
            const Piece &same = a[size_t(gap.oldTo)];
            markup += QStringView(oldParagraph).mid(same.location, same.length);
        }
    }
    return markup;
}

// Gives token changes as edits in paragraph units, `offset` being where the sentence starts in its
// paragraph. An insertion has no old stretch of its own, so it is attached to a neighbouring old
// token. The old sentence must therefore have at least one token, as the pieces passed by
// sentenceEdits do.
QList<Edit> wordEdits(const QString &oldSentence, qint64 offset, const QString &newSentence)
{
    const std::vector<Piece> t = tokenPieces(oldSentence);
    const std::vector<Piece> u = tokenPieces(newSentence);
    const auto [oldKeys, newKeys] = keysOf(views(oldSentence, t), views(newSentence, u));
    QList<Edit> edits;
    for (const Gap &gap : commonGaps(oldKeys, newKeys)) {
        if (gap.isEmpty())
            continue;
        const QString inserted = joined(newSentence, u, gap.newFrom, gap.newTo);
        const qsizetype p = gap.oldFrom;
        if (gap.oldTo > p) {
            edits.append(Edit{offset + t[size_t(p)].location, t[size_t(gap.oldTo - 1)].end() - t[size_t(p)].location,
                              inserted});
        } else if (p >= 1) {
            // "Yes" at offset 10 becoming "Yes!" gives the edit 10, length 3, "Yes!": the token
            // before is replaced by itself and the insertion.
            const Piece &before = t[size_t(p - 1)];
            edits.append(Edit{offset + before.location, before.length,
                              oldSentence.mid(before.location, before.length) + inserted});
        } else if (!t.empty()) {
            // Nothing stands before the insertion, so it goes in front of the first token: "Yes"
            // becoming "(Yes" replaces "Yes" with "(Yes".
            const Piece &first = t.front();
            edits.append(Edit{offset + first.location, first.length,
                              inserted + oldSentence.mid(first.location, first.length)});
        }
    }
    dropEmpty(edits);
    return edits;
}

QList<Edit> sentenceEdits(const QString &oldParagraph, const QString &newParagraph)
{
    const std::vector<Piece> o = sentencePieces(oldParagraph);
    const std::vector<Piece> n = sentencePieces(newParagraph);
    // An old paragraph that is empty or only white space has no sentences to align, so it is
    // replaced whole unless nothing changed.
    if (o.empty()) {
        if (oldParagraph == newParagraph)
            return {};
        return {Edit{0, oldParagraph.size(), newParagraph}};
    }
    // A sentence is known by its words: white space inside it does not count.
    std::vector<QString> oldKeyTexts;
    std::vector<QString> newKeyTexts;
    for (const Piece &piece : o)
        oldKeyTexts.push_back(oldParagraph.mid(piece.location, piece.length).simplified());
    for (const Piece &piece : n)
        newKeyTexts.push_back(newParagraph.mid(piece.location, piece.length).simplified());
    // The views point into the key texts, so both lists must be complete before this and stay
    // alive until the keys are made.
    std::vector<QStringView> oldViews(oldKeyTexts.begin(), oldKeyTexts.end());
    std::vector<QStringView> newViews(newKeyTexts.begin(), newKeyTexts.end());
    const auto [oldKeys, newKeys] = keysOf(oldViews, newViews);
    QList<Edit> edits;
    for (const Gap &gap : commonGaps(oldKeys, newKeys)) {
        if (gap.isEmpty())
            continue;
        const QString inserted = joined(newParagraph, n, gap.newFrom, gap.newTo);
        const qsizetype p = gap.oldFrom;
        // One sentence facing one sentence is taken as a rewording and compared by tokens: "He ran
        // home." against "He walked home." gives the single edit 3, length 3, "walked".
        if (gap.oldTo - p == 1 && gap.newTo - gap.newFrom == 1) {
            const Piece &sentence = o[size_t(p)];
            const QList<Edit> words =
                wordEdits(oldParagraph.mid(sentence.location, sentence.length), sentence.location, inserted);
            // This counts edits, not tokens: several neighbouring tokens replaced together are one
            // edit. With any other number the whole sentence is replaced.
            if (words.size() == 1 || words.size() == 2)
                edits += words;
            else
                edits.append(Edit{sentence.location, sentence.length, inserted});
        } else if (gap.oldTo > p) {
            // Several sentences, or unequal numbers of them, are replaced as one stretch. When the
            // new side is empty this is a plain deletion.
            edits.append(Edit{o[size_t(p)].location, o[size_t(gap.oldTo - 1)].end() - o[size_t(p)].location, inserted});
        } else if (p >= 1) {
            // Attached to the sentence before, with the white space the new
            // text has after that sentence, so the sentences do not run together.
            const Piece &before = o[size_t(p - 1)];
            // The index is valid because a gap that starts past the first old sentence starts just
            // after a pair, so the new side also has a sentence before it, the partner of
            // `before`.
            const Piece &matched = n[size_t(gap.newFrom - 1)];
            const QString kept = oldParagraph.mid(before.location, before.length);
            const QString keptWords = kept.left(kept.size() - trailingSpace(kept));
            const QString newSentence = newParagraph.mid(matched.location, matched.length);
            // For "One." becoming "One. Two." the old sentence has no space after it; the space
            // comes from the new "One. " and the replacement reads "One. Two.".
            edits.append(Edit{before.location, before.length,
                              keptWords + newSentence.right(trailingSpace(newSentence)) + inserted});
        } else {
            const Piece &first = o.front();
            edits.append(Edit{first.location, first.length, inserted + oldParagraph.mid(first.location, first.length)});
        }
    }
    dropEmpty(edits);
    return edits;
}

QString sentenceMarkup(const QString &oldParagraph, const QString &newParagraph)
{
    return applyEdits(oldParagraph, sentenceEdits(oldParagraph, newParagraph));
}

QString diff(const QString &oldText, const QString &newText, bool wordLevel)
{
    const std::vector<Piece> x = paragraphPieces(oldText);
    const std::vector<Piece> y = paragraphPieces(newText);
    // With at most one paragraph on each side there is nothing to align, so the two texts are
    // compared directly.
    if (x.size() <= 1 && y.size() <= 1)
        return paragraphMarkup(oldText, newText, wordLevel);
    // The keys cover the blank lines after a paragraph too, so the same words followed by
    // different spacing do not pair here and go through the comparison below.
    const auto [oldKeys, newKeys] = keysOf(views(oldText, x), views(newText, y));
    const auto paragraph = [](const QString &text, const std::vector<Piece> &pieces, qsizetype k) {
        return text.mid(pieces[size_t(k)].location, pieces[size_t(k)].length);
    };
    QString result;
    for (const Gap &gap : commonGaps(oldKeys, newKeys)) {
        const qsizetype removed = gap.oldTo - gap.oldFrom;
        const qsizetype added = gap.newTo - gap.newFrom;
        // Equal numbers are taken as rewritten paragraphs and compared by position, first with
        // first. Otherwise it is unclear which belongs to which: two old against three new gives
        // two whole deletions followed by three whole insertions. An empty gap has 0 on both sides
        // and adds nothing.
        if (removed == added) {
            for (qsizetype k = 0; k < removed; ++k)
                result += paragraphMarkup(paragraph(oldText, x, gap.oldFrom + k), paragraph(newText, y, gap.newFrom + k),
                                          wordLevel);
        } else {
            for (qsizetype k = gap.oldFrom; k < gap.oldTo; ++k)
                result += CriticMarkup::suggestion(paragraph(oldText, x, k), QString());
            for (qsizetype k = gap.newFrom; k < gap.newTo; ++k)
                result += CriticMarkup::suggestion(QString(), paragraph(newText, y, k));
        }
        if (gap.closed)
            result += paragraph(oldText, x, gap.oldTo);
    }
    return result;
}

} // namespace velto::AISentenceDiff
