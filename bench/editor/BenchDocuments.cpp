/*
 * Builds Markdown texts of a set size from fixed material with nothing random in it, so equal
 * arguments give equal text in every run. Both builders append whole pieces until the text holds
 * at least the wanted units, then cut it to length, so the end can fall inside a word or a piece
 * of markup. One cycles through blocks of different constructs, the other through a list of words
 * that it packs into paragraphs.
 */
#include "BenchDocuments.h"

#include <QStringList>

QString benchDocument(qsizetype units)
{
    // Each block ends in a blank line, so the one after it starts a construct of its own instead
    // of running on from the last.
    static const QStringList blocks{
        QStringLiteral("## Chapter %1\n\n"),
        QStringLiteral("The harbour woke **slowly** that morning, and the boats came in one by one with their *sails* "
                       "furled, their crews quiet after the long night [@doe2020, p. %1].\n\n"),
        QStringLiteral("She walked along the quay and counted the masts, as she had done since she was a child; "
                       "the numbers never matched the ledger {>>check the ledger<<} and nobody minded.\\\n"
                       "The next line follows a hard break.\n\n"),
        QStringLiteral("- [x] first task %1\n- [ ] second task with `code` and ==highlight==\n- a [[Wiki Page]] "
                       "and #harbour\n\n"),
        QStringLiteral("> A quotation that runs on for a while, so that it wraps across the width of the column.\n\n"),
        QStringLiteral("| Boat | Crew | Tons |\n|------|------|------|\n| Tern | 4 | 12 |\n| Gull | 6 | 20 |\n\n"),
        QStringLiteral("```python\ndef tide(hour):\n    return 2 * hour  # rising %1\n```\n\n"),
        QStringLiteral("A paragraph with a footnote[^%1], a [link](https://example.org/%1), math $x^2 + y$ and "
                       "H~2~O, written {++newly++} or {--removed--} by a reviewer.\n\n"),
    };
    QString text;
    text.reserve(units + 512);
    int i = 0;
    while (text.size() < units) {
        const QString &block = blocks.at(i % blocks.size());
        // arg() fills every %1 of a block at once and warns when there is none, hence the check.
        // Piece 7 is the footnote block, with [^7] in it, and piece 8 starts the cycle again as
        // "## Chapter 8".
        text += block.contains(QStringLiteral("%1")) ? block.arg(i) : block;
        ++i;
    }
    text.truncate(units);
    return text;
}

QString benchLongParagraphs(qsizetype units, qsizetype paragraphLength)
{
    // Markup sits in single words, so a paragraph that ends mid-sentence
    // never leaves a span open.
    static const QStringList words = QStringLiteral(
        "The harbour woke slowly that morning, and the boats came in one by one with their sails furled. "
        "She walked along the quay and counted the masts, as she had done since she was a child. "
        "Nobody on the island remembered when the ledger had last matched the boats in the water. "
        "Her brother kept the lamp in the window lit long after the ferry had gone, *always* hoping. "
        "The wind turned in the afternoon and brought the smell of salt and tar up the hill [@doe2020]. "
        "At the top of the road the cottage stood with its door open and the kettle still warm. "
        "Gulls argued over the nets drying on the wall, and the old keeper shouted at them in Irish. "
        "Letters came twice a week, if the weather allowed, and **nobody** read them before she did. "
        "In the evening the fog came in from the sea {>>smoke?<<} and the lights of the town went soft. "
        "He said the tide would turn before midnight, and for once the tide agreed with him.")
                                           .split(u' ');
    QString text;
    text.reserve(units + 1024);
    text += QStringLiteral("# Arrival\n\n");
    // Runs on across paragraphs, so they start at different words of the list and don't all repeat
    // the first one.
    qsizetype next = 0;
    while (text.size() < units) {
        QString paragraph;
        // At the default 474, words are added until the paragraph has 470 units or more. A length
        // of 4 or less adds no word, but the full stop below still makes the text grow, so the
        // outer loop ends.
        while (paragraph.size() < paragraphLength - 4) {
            if (!paragraph.isEmpty())
                paragraph += u' ';
            paragraph += words.at(next++ % words.size());
        }
        // A paragraph that stops at "morning," ends as "morning." and not as "morning,.".
        if (paragraph.endsWith(u','))
            paragraph.chop(1);
        if (!paragraph.endsWith(u'.'))
            paragraph += u'.';
        text += paragraph;
        text += QStringLiteral("\n\n");
    }
    text.truncate(units);
    return text;
}
