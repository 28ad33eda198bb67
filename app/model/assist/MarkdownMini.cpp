/*
 * Splits a reply into a flat list of blocks in one pass over its lines. Plain lines gather in a
 * paragraph buffer, which is flushed before another kind of block is appended, at a blank line and
 * once more at the end, so the blocks keep the order of the text. Small line tests decide the
 * kind, and a line that none of them claims joins the paragraph.
 */
#include "app/model/assist/MarkdownMini.h"

#include "VeltoCore/text/frontmatter/LineText.h"

#include <QStringList>

#include <algorithm>

namespace velto::MarkdownMini {

namespace {

// A prefix test, so an opening fence that names a language counts too.
bool isFence(const QString &trimmed) { return trimmed.startsWith(QLatin1String("```")); }

Block block(Block::Kind kind, const QString &text)
{
    Block b;
    b.id = QUuid::createUuid();
    b.kind = kind;
    b.text = text;
    return b;
}

// "## Word": the level and the text, when the line is a heading.
bool headingLine(const QString &trimmed, int &level, QString &text)
{
    qsizetype count = 0;
    while (count < trimmed.size() && trimmed.at(count) == u'#')
        ++count;
    // Seven marks, or no space after them, leave the line to the paragraph: "#tag" is no heading.
    // The size test also keeps at(count) in range for a line of marks alone, such as "##".
    if (count < 1 || count > 6 || trimmed.size() <= count || trimmed.at(count) != u' ')
        return false;
    level = int(count);
    text = LineText::trimmedSpacesAndTabs(trimmed.mid(count));
    return true;
}

// "12. Word": the number and the text, when the line is a numbered item.
bool orderedLine(const QString &trimmed, QString &marker, QString &text)
{
    const qsizetype space = trimmed.indexOf(u' ');
    if (space < 0)
        return false;
    const QString first = trimmed.left(space);
    if (!first.endsWith(u'.'))
        return false;
    const QString number = first.chopped(1);
    // The empty test is needed because all_of is true of an empty range, which would let ". Word"
    // pass as an item.
    if (number.isEmpty() || !std::all_of(number.cbegin(), number.cend(), [](QChar c) { return c.isNumber(); }))
        return false;
    marker = number;
    text = trimmed.mid(space + 1);
    return true;
}

} // namespace

QList<Block> parse(const QString &text)
{
    QList<Block> blocks;
    QStringList paragraph;
    // Lines are joined with single spaces. An empty buffer adds no block, so flushing twice in a
    // row does nothing.
    const auto flush = [&] {
        const QString joined = LineText::trimmedSpacesAndTabs(paragraph.join(u' '));
        if (!joined.isEmpty())
            blocks.append(block(Block::Kind::paragraph, joined));
        paragraph.clear();
    };
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = LineText::trimmedSpacesAndTabs(lines.at(i));
        if (isFence(trimmed)) {
            flush();
            QStringList code;
            qsizetype j = i + 1;
            // Code lines go in untrimmed so that their indentation survives; trimming serves the
            // fence test alone.
            while (j < lines.size() && !isFence(LineText::trimmedSpacesAndTabs(lines.at(j))))
                code.append(lines.at(j++));
            blocks.append(block(Block::Kind::code, code.join(u'\n')));
            i = j; // the closing fence, or past the end
            continue;
        }
        if (trimmed.isEmpty()) {
            flush();
            continue;
        }
        int level = 0;
        QString marker;
        QString content;
        if (headingLine(trimmed, level, content)) {
            flush();
            Block heading = block(Block::Kind::heading, content);
            heading.level = level;
            blocks.append(heading);
        } else if (trimmed.startsWith(QLatin1String("- ")) || trimmed.startsWith(QLatin1String("* "))
                   || trimmed.startsWith(QLatin1String("+ "))) {
            flush();
            blocks.append(block(Block::Kind::bullet, trimmed.mid(2)));
        } else if (orderedLine(trimmed, marker, content)) {
            flush();
            Block item = block(Block::Kind::ordered, content);
            item.marker = marker;
            blocks.append(item);
        } else if (trimmed.startsWith(QLatin1String("> "))) {
            flush();
            blocks.append(block(Block::Kind::quote, trimmed.mid(2)));
        } else {
            paragraph.append(trimmed);
        }
    }
    flush();
    return blocks;
}

} // namespace velto::MarkdownMini
