#pragma once

#include <QList>
#include <QString>
#include <QUuid>

// The blocks of an assistant's reply, read line by line: headings, bullet
// and numbered items, quotes, fenced code and paragraphs. Nothing nests;
// an item or a quote is one line, a numbered item keeps the number written,
// and every other line (rules, tables, HTML) is paragraph text. The inline
// Markdown inside a block is left for the view.
namespace velto::MarkdownMini {

struct Block {
    enum class Kind { heading, ordered, paragraph, bullet, quote, code };
    QUuid id; // new for every block of every parse
    Kind kind = Kind::paragraph;
    int level = 0;  // headings: 1 to 6
    QString marker; // numbered items: the number, without its full stop
    QString text;   // inline Markdown, or the raw lines of code
};

QList<Block> parse(const QString &text);

} // namespace velto::MarkdownMini
