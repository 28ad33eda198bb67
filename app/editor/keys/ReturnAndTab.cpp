/*
 * Decides what Return and Tab do by matching the caret's line against patterns for list items,
 * quotes and footnotes, and returns the edit without applying it. onReturn continues or ends the
 * line's structure and says whether an ordered list was continued; the caller then applies that
 * edit and passes the new text to renumberedList. onTab either types two spaces or hands over to
 * shiftedLines, which moves whole lines.
 */
#include "app/editor/keys/ReturnAndTab.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace velto::ReturnAndTab {

namespace {

using LineOperations::leadingBlanks;
using LineOperations::trimmedBlanks;

const QRegularExpression &listItem()
{
    // The groups are the indent, the marker, the blanks after it, the task box and the text. At
    // least one blank must follow the marker, so "1.5" and "-x" are no items.
    static const QRegularExpression re(QStringLiteral("^(\\s*)([-*+]|\\d+[.)])(\\s+)(\\[[ xX]\\]\\s*)?(.*)$"));
    return re;
}

const QRegularExpression &blockQuote()
{
    static const QRegularExpression re(QStringLiteral("^(\\s*)(>\\s?)(.*)$"));
    return re;
}

const QRegularExpression &footnoteDefinition()
{
    static const QRegularExpression re(QStringLiteral("^\\s*\\[\\^[^\\]]+\\]:\\s+(.*)$"));
    return re;
}

const QRegularExpression &orderedItem()
{
    // There is no group for a task box here: it stays in the last group, so renumbering writes it
    // back unchanged.
    static const QRegularExpression re(QStringLiteral("^(\\s*)(\\d+)([.)])(\\s+)(.*)$"));
    return re;
}

// The line holding a position: its range without the line feed.
TextRange lineAt(const QString &text, qint64 position)
{
    const TextRange block = LineOperations::lineBlock(text, TextRange(std::clamp<qint64>(position, 0, text.size()), 0));
    const bool feed = block.length > 0 && text.at(block.end() - 1) == u'\n';
    return TextRange(block.location, block.length - (feed ? 1 : 0));
}

LineEdit insertAtSelection(TextRange selection, const QString &inserted)
{
    return {selection, inserted, TextRange(selection.location + inserted.size(), 0)};
}

// The successor of an ordered marker ("3." gives "4."), or nothing for a bullet.
std::optional<QString> nextOrderedMarker(const QString &marker)
{
    const QString digits = marker.chopped(1);
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    // A number that does not fit, or has no successor, gives nothing; onReturn then repeats the
    // marker as it is and does not ask for renumbering.
    if (!ok || n == std::numeric_limits<qint64>::max())
        return std::nullopt;
    return QString::number(n + 1) + marker.back();
}

} // namespace

ReturnEdit onReturn(const QString &text, TextRange selection)
{
    const TextRange line = lineAt(text, selection.location);
    const QString lineText = text.mid(line.location, line.length);
    // Ends a list or quote: the whole line is replaced by its indent, with the caret after it and
    // no line break added.
    const auto emptied = [&](const QString &indent) {
        return ReturnEdit{LineEdit{line, indent, TextRange(line.location + indent.size(), 0)}, false, true};
    };
    if (const auto m = listItem().match(lineText); m.hasMatch()) {
        if (trimmedBlanks(m.captured(5)).isEmpty())
            return emptied(m.captured(1));
        // At the end of "3. [x] milk" this inserts "\n4. [ ] ": the number goes up by one, the
        // blanks after the marker are kept, and the new box is open even if the old one was
        // ticked.
        const auto ordered = nextOrderedMarker(m.captured(2));
        const QString box = m.capturedLength(4) > 0 ? QStringLiteral("[ ] ") : QString();
        return {insertAtSelection(selection, u'\n' + m.captured(1) + ordered.value_or(m.captured(2)) + m.captured(3) + box),
                ordered.has_value(), false};
    }
    if (const auto m = blockQuote().match(lineText); m.hasMatch()) {
        if (trimmedBlanks(m.captured(3)).isEmpty())
            return emptied(m.captured(1));
        return {insertAtSelection(selection, u'\n' + m.captured(1) + m.captured(2)), false, false};
    }
    if (const auto m = footnoteDefinition().match(lineText); m.hasMatch()) {
        // Only a definition with text gets the four-space continuation; an empty one gets a plain
        // line break.
        const bool content = !trimmedBlanks(m.captured(1)).isEmpty();
        return {insertAtSelection(selection, content ? QStringLiteral("\n    ") : QStringLiteral("\n")), false, false};
    }
    return {insertAtSelection(selection, u'\n' + leadingBlanks(lineText)), false, false};
}

std::optional<LineEdit> renumberedList(const QString &text, qint64 caret)
{
    TextRange line = lineAt(text, std::min<qint64>(caret, text.size()));
    if (!orderedItem().match(text.mid(line.location, line.length)).hasMatch())
        return std::nullopt;
    // Walks up to the first item of the block. Position start - 1 is the feed that ends the line
    // above, so lineAt gives that line.
    qint64 start = line.location;
    while (start > 0) {
        const TextRange previous = lineAt(text, start - 1);
        if (!orderedItem().match(text.mid(previous.location, previous.length)).hasMatch())
            break;
        start = previous.location;
    }
    // One counter for each indent width, sorted so that upperBound finds the deeper ones. An item
    // sets those back to 0: widths 0, 2, 0, 2 are numbered 1, 1, 2, 1, as the second outer item
    // restarts the inner list.
    QMap<qsizetype, qint64> counters;
    QString renumbered;
    qint64 position = start;
    while (position < text.size()) {
        const TextRange current = lineAt(text, position);
        const auto m = orderedItem().match(text.mid(current.location, current.length));
        if (!m.hasMatch())
            break;
        const qsizetype width = m.capturedLength(1);
        const qint64 n = counters.value(width, 0) + 1;
        counters.insert(width, n);
        for (auto it = counters.upperBound(width); it != counters.end(); ++it)
            it.value() = 0;
        const bool feed = current.end() < text.size();
        renumbered += m.captured(1) + QString::number(n) + m.captured(3) + m.captured(4) + m.captured(5)
            + (feed ? QStringLiteral("\n") : QString());
        // A last line without a feed has to end the loop here, since the position does not move
        // past it.
        position = current.end() + (feed ? 1 : 0);
        if (!feed)
            break;
    }
    const TextRange block = TextRange::fromBounds(start, position);
    if (text.mid(block.location, block.length) == renumbered)
        return std::nullopt;
    // The caret keeps its position in the text, held within the rewritten block.
    const qint64 at = std::min<qint64>(block.location + renumbered.size(), std::max<qint64>(start, caret));
    return LineEdit{block, renumbered, TextRange(at, 0)};
}

LineEdit onTab(const QString &text, TextRange selection, bool indent)
{
    // A bare caret on an ordinary line types two spaces where it stands; on a list or quote line
    // the whole line shifts, wherever the caret is.
    if (indent && selection.length == 0) {
        const TextRange line = lineAt(text, std::min<qint64>(selection.location, text.size()));
        const QString lineText = text.mid(line.location, line.length);
        if (!listItem().match(lineText).hasMatch() && !blockQuote().match(lineText).hasMatch())
            return insertAtSelection(TextRange(selection.location, 0), QStringLiteral("  "));
    }
    return shiftedLines(text, selection, indent);
}

LineEdit shiftedLines(const QString &text, TextRange selection, bool indent)
{
    const TextRange block = LineOperations::lineBlock(text, selection);
    QString blockText = text.mid(block.location, block.length);
    const bool feed = blockText.endsWith(u'\n');
    if (feed)
        blockText.chop(1);
    QStringList lines = blockText.split(u'\n');
    qint64 firstDelta = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString &line = lines[i];
        qint64 delta = 0;
        if (indent) {
            line.prepend(QStringLiteral("  "));
            delta = 2;
        } else {
            // Takes away up to two leading spaces and stops at anything else, so a leading tab
            // stays.
            while (delta > -2 && line.startsWith(u' ')) {
                line.remove(0, 1);
                --delta;
            }
        }
        if (i == 0)
            firstDelta = delta;
    }
    QString result = lines.join(u'\n');
    if (feed)
        result += u'\n';
    // A selection grows to the whole shifted block. A bare caret moves with its line but not
    // before its start: on a line starting at 10, a caret at 10 would go to 8 after losing two
    // spaces and is held at 10.
    const TextRange after = selection.length > 0
        ? TextRange(block.location, result.size())
        : TextRange(std::max<qint64>(block.location, selection.location + firstDelta), 0);
    return {block, result, after};
}

} // namespace velto::ReturnAndTab
