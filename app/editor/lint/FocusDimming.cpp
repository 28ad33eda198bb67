/*
 * Works out which part of the text stays bright, what is left to dim, and where a focus lands
 * after an edit. focusRange() finds the paragraph first and looks for a sentence only inside it,
 * so a sentence focus never crosses a line feed into the next paragraph.
 */
#include "app/editor/lint/FocusDimming.h"

#include "app/editor/view/CitationTextView.h"

#include <QTextBoundaryFinder>

namespace velto::FocusDimming {

namespace {

TextRange paragraphAt(const QString &text, qint64 caret)
{
    // A caret at 0 is handled apart because lastIndexOf() takes -1 to mean the last character. In
    // "ab\ncd" caret 4 finds the line feed at 2, so the paragraph starts at 3; with none found, -1
    // + 1 gives 0.
    const qint64 start = caret == 0 ? 0 : text.lastIndexOf(u'\n', caret - 1) + 1;
    const qint64 lineFeed = text.indexOf(u'\n', caret);
    return TextRange::fromBounds(start, lineFeed < 0 ? text.size() : lineFeed + 1);
}

TextRange sentenceAt(const QString &text, TextRange paragraph, qint64 caret)
{
    const QString body = text.mid(paragraph.location, paragraph.length);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, body);
    qint64 start = 0;
    for (qint64 end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        const TextRange sentence = TextRange::fromBounds(paragraph.location + start, paragraph.location + end);
        start = end;
        // Between two sentences the earlier one wins: in "One. Two." caret 5 ends the first and
        // starts the second, and the first is returned.
        if (sentence.length > 0 && (sentence.contains(caret) || sentence.end() == caret))
            return sentence;
    }
    return paragraph;
}

} // namespace

TextRange focusRange(const QString &text, qint64 caret, FocusMode mode)
{
    if (mode == FocusMode::off)
        return TextRange(0, text.size());
    caret = std::clamp<qint64>(caret, 0, text.size());
    const TextRange paragraph = paragraphAt(text, caret);
    return mode == FocusMode::sentence ? sentenceAt(text, paragraph, caret) : paragraph;
}

QList<TextRange> dimmedRanges(qint64 textLength, TextRange focus)
{
    QList<TextRange> ranges;
    // The bounds against textLength keep the result inside the text even when the focus reaches
    // past it.
    if (focus.location > 0)
        ranges.append(TextRange(0, std::min(focus.location, textLength)));
    if (focus.end() < textLength)
        ranges.append(TextRange::fromBounds(focus.end(), textLength));
    return ranges;
}

TextRange afterEdit(TextRange focus, qint64 from, qint64 removed, qint64 added)
{
    const qint64 editEnd = from + removed;
    const qint64 delta = added - removed;
    // A start at the edit stays and an end there moves on, so text typed at either edge joins the
    // focus: 10 to 20 with 3 units inserted at 10 or at 20 becomes 10 to 23. Removing 5 to 12
    // pulls the start back to 5 and the end to 13.
    const auto moved = [&](qint64 position, bool isEnd) {
        if (position < from || (!isEnd && position == from))
            return position;
        if (position >= editEnd)
            return position + delta;
        return isEnd ? from + added : from;
    };
    const qint64 start = moved(focus.location, false);
    return TextRange::fromBounds(start, std::max(start, moved(focus.end(), true)));
}

} // namespace velto::FocusDimming
