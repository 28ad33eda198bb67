// The reader of the YAML subset front matter uses: block maps and lists by
// indentation, flow collections on one line, plain and quoted scalars, and
// literal and folded block scalars. It never fails: a line it does not
// recognise ends the collection being read.
//
// Nesting is bounded: past `maxDepth` levels a block is read as plain text
// and a flow collection as a scalar, so a hostile document ("[[[[…" or
// thousands of ever deeper lines) cannot exhaust the stack.

#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/frontmatter/LineText.h"

namespace velto {

namespace {

// Blocks and flow collections share one counter, since the depth reached in a block is handed on
// to parseInline. A flow list met at depth ten starts counting at ten, not at zero.
constexpr int maxDepth = 64;

using Value = FrontMatter::Value;
using Field = FrontMatter::Field;

// Expects a trimmed line. A dash counts only alone or before a space, so "-5" and "---" are not
// items.
bool isListItemLine(const QString &trimmed)
{
    return trimmed == u"-" || trimmed.startsWith(QStringLiteral("- "));
}

Value parseInline(const QString &text, int depth);

// Walks the lines with one shared cursor. Each parse method starts at the current line and leaves
// the cursor on the first line it did not use, so a nested block ends by returning and the caller
// goes on from there.
class Reader {
public:
    explicit Reader(QStringList lines) : m_lines(std::move(lines)) {}

    // The block's indentation is that of its first content line, which must reach minimumIndent. A
    // shallower line gives an empty scalar and stays unread, so it is still there for the
    // enclosing map or list.
    Value parseBlock(qsizetype minimumIndent, int depth)
    {
        skipBlankAndCommentLines();
        if (atEnd())
            return Value::scalar(QString());
        const qsizetype d = FrontMatter::indentation(current());
        if (d < minimumIndent)
            return Value::scalar(QString());
        const QString t = LineText::trimmed(current());
        if (depth < maxDepth) {
            if (isListItemLine(t))
                return parseList(d, depth + 1);
            if (FrontMatter::keyValue(t))
                return parseMap(d, depth + 1);
        }
        return parsePlainScalar(d);
    }

private:
    bool atEnd() const { return m_cursor >= m_lines.size(); }
    // Valid only while atEnd() is false.
    const QString &current() const { return m_lines.at(m_cursor); }

    void skipBlankAndCommentLines()
    {
        while (!atEnd() && FrontMatter::isCommentOrBlank(current()))
            ++m_cursor;
    }

    // Joins the lines with single spaces and unquotes afterwards, so a quoted text may run over
    // several lines. A blank line, a comment or a shallower line ends it.
    Value parsePlainScalar(qsizetype d)
    {
        QStringList parts;
        while (!atEnd() && !FrontMatter::isCommentOrBlank(current())
               && FrontMatter::indentation(current()) >= d) {
            parts.append(LineText::trimmed(current()));
            ++m_cursor;
        }
        return Value::scalar(FrontMatter::unquote(parts.join(u' ')));
    }

    // Map entries at exactly indentation d, appended to `fields`.
    void readEntries(qsizetype d, int depth, QList<Field> &fields)
    {
        skipBlankAndCommentLines();
        // The test is for equality: a deeper line left over after a value ends the map just as a
        // shallower one does.
        while (!atEnd() && FrontMatter::indentation(current()) == d) {
            const auto kv = FrontMatter::keyValue(LineText::trimmed(current()));
            if (!kv)
                break;
            // The cursor leaves the key line before the value is read, because parseMapValue looks
            // for nested content from the current line on.
            ++m_cursor;
            fields.append(Field{kv->key, parseMapValue(d, kv->value, depth)});
            skipBlankAndCommentLines();
        }
    }

    Value parseMap(qsizetype d, int depth)
    {
        QList<Field> fields;
        readEntries(d, depth, fields);
        return Value::map(std::move(fields));
    }

    Value parseMapValue(qsizetype d, const QString &raw, int depth)
    {
        const QString v = LineText::trimmed(raw);
        // The stripped copy only decides the case: in "key: # note" nothing is left, so the value
        // is looked for on the lines below. parseInline gets the full text and deals with the
        // comment itself.
        const QString c = FrontMatter::strippingComment(v);
        if (!c.isEmpty()) {
            if (const auto header = FrontMatter::blockScalarHeader(c))
                return Value::scalar(parseBlockScalar(d, header->folded, header->keep));
            return parseInline(v, depth);
        }
        skipBlankAndCommentLines();
        if (atEnd())
            return Value::scalar(QString());
        const qsizetype h = FrontMatter::indentation(current());
        if (h > d)
            return parseBlock(h, depth);
        // YAML lets a list stand in the same column as its key, as in "authors:" followed by an
        // unindented "- name: Jane". A key in that column is the next entry instead, and this
        // value stays empty.
        if (h == d && isListItemLine(LineText::trimmed(current())) && depth < maxDepth)
            return parseList(d, depth + 1);
        return Value::scalar(QString());
    }

    Value parseList(qsizetype d, int depth)
    {
        QList<Value> items;
        while (true) {
            skipBlankAndCommentLines();
            if (atEnd() || FrontMatter::indentation(current()) != d)
                break;
            const QString t = LineText::trimmed(current());
            QString rest;
            if (t == u"-")
                rest = QString();
            else if (t.startsWith(QStringLiteral("- ")))
                rest = LineText::trimmed(QStringView(t).mid(2));
            else
                break;

            // A lone dash takes its value from the lines below, which must stand deeper than the
            // dash; otherwise the item is empty.
            if (rest.isEmpty()) {
                ++m_cursor;
                items.append(parseBlock(d + 1, depth));
                continue;
            }
            const QChar first = rest.at(0);
            // Such an item is complete on its own line: a flow collection, a quoted text or a
            // plain scalar.
            if (!FrontMatter::keyValue(rest) || first == u'[' || first == u'{' || first == u'"' || first == u'\'') {
                ++m_cursor;
                items.append(parseInline(rest, depth));
                continue;
            }
            // A mapping whose first entry stands on the item line: line the
            // entry up with the ones below it and read them together.
            qsizetype spaces = 0;
            // For "- name: Jane" with d = 2 the count is 0 and n is 4, so the line becomes four
            // spaces plus the entry, in the same column as an "email:" line indented by four. Two
            // more spaces after the dash would make n 6.
            while (2 + spaces < t.size() && t.at(2 + spaces) == u' ')
                ++spaces;
            const qsizetype n = d + 2 + spaces;
            m_lines[m_cursor] = QString(n, u' ') + rest;
            QList<Field> fields;
            readEntries(n, depth, fields);
            items.append(Value::map(std::move(fields)));
        }
        return Value::list(std::move(items));
    }

    // Here d is the indentation of the key, and the text goes on while lines are blank or deeper.
    // A line that starts with # is text like the others, since no comment is skipped.
    QString parseBlockScalar(qsizetype d, bool folded, bool keep)
    {
        QStringList texts;
        qsizetype contentIndent = -1;
        while (!atEnd()) {
            const QString &line = current();
            if (LineText::isBlank(line)) {
                texts.append(QString());
                ++m_cursor;
                continue;
            }
            const qsizetype indent = FrontMatter::indentation(line);
            if (indent <= d)
                break;
            // The first non-blank line sets how much is cut. With 4, a line indented by 6 keeps
            // two spaces, and one indented by 3 loses just its three.
            if (contentIndent < 0)
                contentIndent = indent;
            texts.append(line.mid(std::min(contentIndent, indent)));
            ++m_cursor;
        }
        // Trailing blank lines go in either style; keep then adds one newline at the end, however
        // many there were.
        while (!texts.isEmpty() && texts.last().isEmpty())
            texts.removeLast();

        QString result;
        if (!folded) {
            result = texts.join(u'\n');
        } else {
            bool startsParagraph = true;
            for (const QString &text : std::as_const(texts)) {
                // A blank line becomes one newline and suppresses the space before the next text:
                // the lines a, b, blank, c fold to "a b", a newline and "c".
                if (text.isEmpty()) {
                    result += u'\n';
                    startsParagraph = true;
                } else {
                    if (!startsParagraph)
                        result += u' ';
                    result += text;
                    startsParagraph = false;
                }
            }
            result = LineText::trimmedWhiteSpaceAndNewlines(result);
        }
        if (keep)
            result += u'\n';
        return result;
    }

    // Not const, because parseList rewrites an item line in place.
    QStringList m_lines;
    qsizetype m_cursor = 0;
};

// Calls itself for the items of a flow collection, so "[a, {name: b}]" gives a list with a scalar
// and a map. A collection that is not closed at the end of the text is read as a scalar.
Value parseInline(const QString &text, int depth)
{
    const QString t = LineText::trimmed(text);
    if (depth < maxDepth) {
        const bool list = t.startsWith(u'[');
        const bool map = t.startsWith(u'{');
        if (list || map) {
            // A comment after the closing bracket must go first, or "[a, b] # note" would not end
            // in a bracket.
            const QString bare = FrontMatter::strippingComment(t);
            if (bare.endsWith(list ? u']' : u'}') && bare.size() >= 2) {
                const QStringList items = FrontMatter::splitFlowItems(bare.mid(1, bare.size() - 2));
                if (list) {
                    QList<Value> values;
                    for (const QString &item : items)
                        values.append(parseInline(item, depth + 1));
                    return Value::list(std::move(values));
                }
                QList<Field> fields;
                for (const QString &item : items) {
                    // Items without a key are skipped, so "{a, b: 1}" holds only b.
                    if (const auto kv = FrontMatter::keyValue(LineText::trimmed(item)))
                        fields.append(Field{kv->key, parseInline(kv->value, depth + 1)});
                }
                return Value::map(std::move(fields));
            }
        }
    }
    return Value::scalar(FrontMatter::unquote(t));
}

} // namespace

FrontMatter::Value FrontMatter::parseInlineValue(const QString &text)
{
    return parseInline(text, 0);
}

// Tabs become two spaces first, because indentation counts only spaces. The result is empty when
// the top level is a list or a plain scalar.
QList<FrontMatter::Field> FrontMatter::parseFields(const QStringList &lines)
{
    QStringList prepared;
    prepared.reserve(lines.size());
    for (QString line : lines) {
        line.replace(u'\t', QStringLiteral("  "));
        const QString t = LineText::trimmed(line);
        // A fence line left in place would be read as the start of a plain scalar and swallow the
        // map below it; as a blank line it is skipped.
        prepared.append(t == u"---" || t == u"..." ? QString() : line);
    }
    Reader reader(std::move(prepared));
    const Value top = reader.parseBlock(0, 0);
    return top.isMap() ? top.mapFields : QList<Field>();
}

} // namespace velto
