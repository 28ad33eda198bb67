// Another hand's whole new text among repeated sentences and lines (two
// identical paragraphs, blank lines, scene breaks, list items, table rows):
// the edits it is read as leave the writer's caret and selection on the
// characters they were on, on the same copy, whatever copy the other hand
// put in, took out or moved, in a short text and in one long enough to be
// compared line by line first.
#include "app/editor/bridge/BufferEdits.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace velto;

namespace {

using Selection = BufferEdits::Selection;

// A text written with the selection in it: "^" a caret, "[" and "]" a
// selection made forwards, "]" before "[" one made backwards.
struct Marked {
    QString text;
    Selection selection;
};

Marked marked(QString text)
{
    const qsizetype caret = text.indexOf(u'^');
    if (caret >= 0)
        return {text.remove(caret, 1), {caret, caret}};
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = text.indexOf(u']');
    text.remove(std::max(open, close), 1);
    text.remove(std::min(open, close), 1);
    if (open < close)
        return {text, {open, close - 1}};
    return {text, {open - 1, close}};
}

QList<TextRange> keptOf(const Selection &selection)
{
    return {TextRange::fromBounds(std::min(selection.anchor, selection.position),
                                  std::max(selection.anchor, selection.position))};
}

// Distinct lines, long enough together that a text holding them is
// compared line by line first.
QString filler(char name)
{
    QString lines;
    for (int i = 0; i < 900; ++i)
        lines += QStringLiteral("Filler %1 line %2 of the chapter's other scenes.\n").arg(QChar(name)).arg(i);
    return lines;
}

// A row's texts as part of a long chapter another hand also changed at
// its first and last lines, so its repeats are read line by line first.
struct Framing {
    const char *name;
    QString beforeFrom, beforeTo, afterFrom, afterTo;
};

QList<Framing> framings()
{
    static const QString head = filler('a');
    static const QString tail = filler('b');
    return {
        {"short", {}, {}, {}, {}},
        {"long", u"Chapter one.\n\n"_qs + head, u"Chapter 1.\n\n"_qs + head, tail + u"\nThe end."_qs,
         tail + u"\nThe end!"_qs},
    };
}

std::string described(const QString &text, const Selection &selection)
{
    QString shown = text;
    const qsizetype start = std::min(selection.anchor, selection.position);
    const qsizetype end = std::max(selection.anchor, selection.position);
    if (start == end)
        return shown.insert(start, u'^').toStdString();
    shown.insert(end, selection.position == end ? u']' : u'[');
    shown.insert(start, selection.position == end ? u'[' : u']');
    return shown.toStdString();
}

// The line of `text` around `at` and where in it `at` lies.
std::pair<QString, qsizetype> lineAround(const QString &text, qsizetype at)
{
    const qsizetype start = at == 0 ? 0 : text.lastIndexOf(u'\n', at - 1) + 1;
    qsizetype end = text.indexOf(u'\n', at);
    if (end < 0)
        end = text.size();
    return {text.mid(start, end - start), at - start};
}

// Shapes of whole-text changes among repeats, as the text before and after.
struct Shape {
    const char *name;
    QString from, to;
};

const Shape shapes[] = {
    {"a paragraph put in again before its copy", u"Intro.\n\nRain fell on the quay.\n\nEnd.\n"_qs,
     u"Intro.\n\nRain fell on the quay.\n\nRain fell on the quay.\n\nEnd.\n"_qs},
    {"one of two identical paragraphs taken out", u"Intro.\n\nRain fell on the quay.\n\nRain fell on the quay.\n\nEnd.\n"_qs,
     u"Intro.\n\nRain fell on the quay.\n\nEnd.\n"_qs},
    {"one of three identical paragraphs taken out",
     u"Rain fell on the quay.\n\nRain fell on the quay.\n\nRain fell on the quay.\n\nEnd.\n"_qs,
     u"Rain fell on the quay.\n\nRain fell on the quay.\n\nEnd.\n"_qs},
    {"a copy moved past another paragraph", u"Rain fell on the quay.\n\nGulls rose.\n\nRain fell on the quay.\n\n"_qs,
     u"Gulls rose.\n\nRain fell on the quay.\n\nRain fell on the quay.\n\n"_qs},
    {"the other paragraph moved between the copies",
     u"Gulls rose.\n\nRain fell on the quay.\n\nRain fell on the quay.\n\n"_qs,
     u"Rain fell on the quay.\n\nGulls rose.\n\nRain fell on the quay.\n\n"_qs},
    {"a blank line taken out of three", u"One.\n\n\n\nTwo.\n"_qs, u"One.\n\n\nTwo.\n"_qs},
    {"a blank line put in among two", u"One.\n\n\nTwo.\n"_qs, u"One.\n\n\n\nTwo.\n"_qs},
    {"a scene break taken out of two", u"One.\n\n* * *\n\n* * *\n\nTwo.\n"_qs, u"One.\n\n* * *\n\nTwo.\n"_qs},
    {"a list item put in again", u"- milk\n- eggs\n- bread\n"_qs, u"- milk\n- milk\n- eggs\n- bread\n"_qs},
    {"a repeated list item taken out", u"- milk\n- milk\n- eggs\n"_qs, u"- milk\n- eggs\n"_qs},
    {"a table row put in again", u"| a | b |\n|---|---|\n| 1 | 2 |\n| 3 | 4 |\n"_qs,
     u"| a | b |\n|---|---|\n| 1 | 2 |\n| 1 | 2 |\n| 3 | 4 |\n"_qs},
    {"a repeated table row taken out", u"| a | b |\n|---|---|\n| 1 | 2 |\n| 1 | 2 |\n| 3 | 4 |\n"_qs,
     u"| a | b |\n|---|---|\n| 1 | 2 |\n| 3 | 4 |\n"_qs},
    {"a sentence said twice said once", u"It rained. It rained. Then the sun came.\n"_qs,
     u"It rained. Then the sun came.\n"_qs},
    {"a sentence said again", u"It rained. Then the sun came.\n"_qs, u"It rained. It rained. Then the sun came.\n"_qs},
};

// Moves `selection` through the edits of `from` into `to` read with it kept,
// and checks they make `to`.
Selection movedThrough(const QString &from, const QString &to, const Selection &selection)
{
    const BufferEditList edits = BufferEdits::between(from, to, keptOf(selection));
    EXPECT_EQ(BufferEdits::applied(from, edits), to);
    return BufferEdits::selection(selection, edits);
}

} // namespace

// A caret anywhere in a line the new text holds too stays in a copy of
// that line, at the same place in it: never moved to the line beside it
// or onto the start of the next.
TEST(BufferEditsAmongRepeats, ACaretInALineThatStayedStaysInACopyOfItAtTheSamePlace)
{
    for (const Framing &framing : framings())
        for (const Shape &shape : shapes) {
            const QString from = framing.beforeFrom + shape.from + framing.afterFrom;
            const QString to = framing.beforeTo + shape.to + framing.afterTo;
            const QStringList lines = to.split(u'\n');
            for (qsizetype at = framing.beforeFrom.size(); at <= framing.beforeFrom.size() + shape.from.size(); ++at) {
                const auto [line, column] = lineAround(from, at);
                if (!lines.contains(line))
                    continue;
                const Selection moved = movedThrough(from, to, {at, at});
                ASSERT_EQ(moved.anchor, moved.position);
                EXPECT_EQ(lineAround(to, moved.position), std::pair(line, column))
                    << framing.name << ", " << shape.name << ": " << described(from, {at, at}) << "\n-> "
                    << described(to, moved);
            }
        }
}

// A selection of a word, or of a whole line, in a line the new text holds
// too stays on the same word of a copy of that line, made the same way.
TEST(BufferEditsAmongRepeats, ASelectionInALineThatStayedStaysOnTheSameWordsOfACopy)
{
    for (const Framing &framing : framings())
        for (const Shape &shape : shapes) {
            const QString from = framing.beforeFrom + shape.from + framing.afterFrom;
            const QString to = framing.beforeTo + shape.to + framing.afterTo;
            const QStringList lines = to.split(u'\n');
            const qsizetype offset = framing.beforeFrom.size();
            for (qsizetype start = offset; start < offset + shape.from.size(); ++start) {
                // Each word, and each whole line.
                const QChar before = start == 0 ? u'\n' : from.at(start - 1);
                if (from.at(start).isSpace() || !(before.isSpace() || start == offset))
                    continue;
                const auto [line, column] = lineAround(from, start);
                if (!lines.contains(line))
                    continue;
                qsizetype wordEnd = start;
                while (wordEnd < from.size() && !from.at(wordEnd).isSpace())
                    ++wordEnd;
                const qsizetype lineEnd = start - column + line.size();
                for (const qsizetype end : {wordEnd, lineEnd})
                    for (const bool forwards : {true, false}) {
                        if (end == start || (end == lineEnd && column != 0))
                            continue;
                        const Selection selection = forwards ? Selection{start, end} : Selection{end, start};
                        const Selection moved = movedThrough(from, to, selection);
                        const qsizetype movedStart = std::min(moved.anchor, moved.position);
                        const std::string row = std::string(framing.name) + ", " + shape.name + ": "
                                                + described(from, selection) + "\n-> " + described(to, moved);
                        EXPECT_EQ(lineAround(to, movedStart), std::pair(line, column)) << row;
                        EXPECT_EQ(std::abs(moved.position - moved.anchor), end - start) << row;
                        EXPECT_EQ(moved.anchor < moved.position, forwards) << row;
                    }
            }
        }
}

// Where the caret, or a selection, sits on a line the new text took out
// or changed, the readings below are the ones a writer expects: a changed
// copy is the one whose words changed, the caret between two copies stays
// between what is left of them.
TEST(BufferEditsAmongRepeats, ASelectionOnTheCopyThatChangedStaysOnIt)
{
    struct Row {
        const char *name;
        QString from, to;
    };
    const Row rows[] = {
        {"caret in the first copy, which changed", u"Rain fell on the q^uay.\n\nRain fell on the quay.\n\n"_qs,
         u"Rain fell on the ^pier.\n\nRain fell on the quay.\n\n"_qs},
        {"caret in the second copy, which changed", u"Rain fell on the quay.\n\nRain fell on the q^uay.\n\n"_qs,
         u"Rain fell on the quay.\n\nRain fell on the ^pier.\n\n"_qs},
        {"selection in the second copy, whose other word changed",
         u"Rain fell on the quay.\n\nRain [fell] on the quay.\n\n"_qs,
         u"Rain fell on the quay.\n\nRain [fell] on the pier.\n\n"_qs},
        {"caret on the blank line between copies, one taken out",
         u"Rain fell on the quay.\n^\nRain fell on the quay.\n\nEnd.\n"_qs, u"Rain fell on the quay.\n^\nEnd.\n"_qs},
        {"selection over the whole first copy, the first taken out",
         u"Intro.\n\n[Rain fell on the quay.]\n\nRain fell on the quay.\n\n"_qs,
         u"Intro.\n\n[Rain fell on the quay.]\n\n"_qs},
        {"caret in the last of three sayings, two taken out", u"She said it rained, it rained, it ra^ined all night.\n"_qs,
         u"She said it ra^ined all night.\n"_qs},
        {"caret in the first of three sayings, two taken out", u"She said it ra^ined, it rained, it rained all night.\n"_qs,
         u"She said it ra^ined all night.\n"_qs},
        {"selection over both copies, one taken out",
         u"Intro.\n\n[Rain fell on the quay.\n\nRain fell on the quay.]\n\nEnd.\n"_qs,
         u"Intro.\n\n[Rain fell on the quay.]\n\nEnd.\n"_qs},
    };
    for (const Framing &framing : framings())
        for (const Row &row : rows) {
            const Marked from = marked(framing.beforeFrom + row.from + framing.afterFrom);
            const Marked to = marked(framing.beforeTo + row.to + framing.afterTo);
            const Selection moved = movedThrough(from.text, to.text, from.selection);
            EXPECT_EQ(moved, to.selection) << framing.name << ", " << row.name << ": "
                                           << described(from.text, from.selection) << "\n-> "
                                           << described(to.text, moved);
        }
}

// With nothing to keep, a change among repeats is read as late as the two
// texts let it be: after every copy both hold.
TEST(BufferEditsAmongRepeats, WithNothingKeptAChangeAmongRepeatsIsReadAfterTheCopiesBothHold)
{
    const QString copy = u"Rain fell on the quay.\n\n"_qs;
    for (const Framing &framing : framings()) {
        const QString from = framing.beforeFrom + copy + copy + framing.afterFrom;
        const QString to = framing.beforeTo + copy + framing.afterTo;
        const BufferEditList edits = BufferEdits::between(from, to);
        ASSERT_EQ(BufferEdits::applied(from, edits), to);
        const qsizetype second = framing.beforeFrom.size() + copy.size();
        EXPECT_TRUE(edits.contains(BufferEdit{second, copy.size(), QString()})) << framing.name;
        const BufferEditList put = BufferEdits::between(to, from);
        EXPECT_TRUE(put.contains(BufferEdit{framing.beforeTo.size() + copy.size(), 0, copy})) << framing.name;
    }
}
