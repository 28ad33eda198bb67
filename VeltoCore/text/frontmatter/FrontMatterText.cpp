// Line-level reading and rewriting of front matter YAML. Nothing here goes
// through a YAML library: the text is read and edited line by line so that
// comments, quoting, key order and unknown keys survive every edit.

#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/frontmatter/LineText.h"

namespace velto {

namespace {

bool isFenceLine(const QString &line)
{
    const QString t = LineText::trimmed(line);
    return t == u"---" || t == u"...";
}

// Takes the line by value, so the caller's text keeps its tabs. It has to run before indentation,
// which sees a tab as content.
QString expandTabs(QString line)
{
    return line.replace(u'\t', QStringLiteral("  "));
}

} // namespace

std::pair<std::optional<QString>, QString> FrontMatter::splitRaw(const QString &document)
{
    const QStringList lines = LineText::splitAtNewlines(document);
    if (lines.isEmpty() || LineText::trimmed(lines.first()) != u"---")
        return {std::nullopt, document};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (isFenceLine(lines.at(i))) {
            const QString yaml = lines.mid(1, i - 1).join(u'\n');
            const QString body = lines.mid(i + 1).join(u'\n');
            return {yaml, body};
        }
    }
    return {std::nullopt, document};
}

qsizetype FrontMatter::indentation(QStringView line)
{
    qsizetype n = 0;
    while (n < line.size() && line.at(n) == u' ')
        ++n;
    return n;
}

// Splits a trimmed line at the first colon and gives nothing unless a space or the end of the line
// follows it: "title: A: B" yields "title" and "A: B", while "12:30" yields nothing. The value
// keeps its quotes and its comment for the caller to deal with.
std::optional<FrontMatter::KeyValue> FrontMatter::keyValue(const QString &line)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const QString key = LineText::trimmed(QStringView(line).left(colon));
    if (key.isEmpty())
        return std::nullopt;
    const QChar first = key.at(0);
    // A quoted key, a flow collection or a list item is not taken as a map entry.
    if (first == u'"' || first == u'\'' || first == u'[' || first == u'{' || first == u'-')
        return std::nullopt;
    // Here the colon stands inside a comment, as in "text # note: x".
    if (key.contains(QStringLiteral(" #")))
        return std::nullopt;
    const QStringView rest = QStringView(line).mid(colon + 1);
    if (!rest.isEmpty() && rest.at(0) != u' ')
        return std::nullopt;
    return KeyValue{key, LineText::trimmed(rest)};
}

// A # starts a comment only outside quotes and after a space, so "C# # note" becomes "C#". Without
// a comment the value comes back as it is, untrimmed.
QString FrontMatter::strippingComment(const QString &value)
{
    bool inSingle = false;
    bool inDouble = false;
    // Starting with a space lets a # in the first position count as a comment.
    QChar previous = u' ';
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'"' && !inSingle) {
            inDouble = !inDouble;
        } else if (c == u'\'' && !inDouble) {
            inSingle = !inSingle;
        } else if (c == u'#' && !inSingle && !inDouble && previous == u' ') {
            return LineText::trimmed(QStringView(value).left(i));
        }
        previous = c;
    }
    return value;
}

// Expects the value without its comment. "|", ">-" and "|2+" are headers, "| text" is not. Digits
// and the minus are accepted but not passed on; the reader takes the indentation from the text
// itself.
std::optional<FrontMatter::BlockScalarHeader> FrontMatter::blockScalarHeader(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    const QChar first = value.at(0);
    if (first != u'|' && first != u'>')
        return std::nullopt;
    bool keep = false;
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'+')
            keep = true;
        else if (c != u'-' && !c.isNumber())
            return std::nullopt;
    }
    return BlockScalarHeader{first == u'>', keep};
}

// Expects the text between the outer brackets. Only commas at depth 0 and outside quotes split, so
// "a, [b, c], 'd, e'" gives three items, with inner brackets and quotes still on. Empty items are
// dropped.
QStringList FrontMatter::splitFlowItems(const QString &inside)
{
    QStringList raw;
    bool inSingle = false;
    bool inDouble = false;
    int depth = 0;
    QString current;
    for (QChar c : inside) {
        if (c == u'"' && !inSingle) {
            inDouble = !inDouble;
        } else if (c == u'\'' && !inDouble) {
            inSingle = !inSingle;
        } else if (!inSingle && !inDouble) {
            if (c == u'[' || c == u'{') {
                ++depth;
            } else if (c == u']' || c == u'}') {
                --depth;
            } else if (c == u',' && depth == 0) {
                raw.append(current);
                current.clear();
                continue;
            }
        }
        current.append(c);
    }
    // The last item has no comma after it; a blank remainder comes from a trailing comma or an
    // empty collection.
    if (!LineText::isBlank(current))
        raw.append(current);
    QStringList items;
    for (const QString &item : std::as_const(raw)) {
        QString t = LineText::trimmed(item);
        if (!t.isEmpty())
            items.append(t);
    }
    return items;
}

// The comment goes first, since a quoted scalar is recognised by its last character. Both quoted
// cases return before the null test, so a null in quotes stays text while a bare null or ~ becomes
// an empty string.
QString FrontMatter::unquote(const QString &scalar)
{
    const QString t = strippingComment(LineText::trimmed(scalar));
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"')) {
        QString inner = t.mid(1, t.size() - 2);
        inner.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        inner.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        inner.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        return inner;
    }
    if (t.size() >= 2 && t.startsWith(u'\'') && t.endsWith(u'\'')) {
        QString inner = t.mid(1, t.size() - 2);
        inner.replace(QStringLiteral("''"), QStringLiteral("'"));
        return inner;
    }
    if (t == u"~" || t.toLower() == u"null")
        return QString();
    return t;
}

bool FrontMatter::isCommentOrBlank(const QString &line)
{
    const QString t = LineText::trimmed(line);
    return t.isEmpty() || t.startsWith(u'#');
}

// Drops every fence line wherever it stands, so callers may pass text with or without fences.
QString FrontMatter::unfenced(const QString &yaml)
{
    QStringList kept;
    for (const QString &line : LineText::splitAtNewlines(yaml)) {
        if (!isFenceLine(line))
            kept.append(line);
    }
    return LineText::trimmedWhiteSpaceAndNewlines(kept.join(u'\n'));
}

// The entries together hold every line in order, so joining them with newlines gives the text back
// with tabs expanded. A line that does not start a key at column 0 joins the entry above it, which
// makes a comment above a key the tail of the previous entry: "title: A", "# note", "author: B"
// give two entries, the first with two lines. Lines before the first key form an entry without a
// key.
QList<FrontMatter::Entry> FrontMatter::topLevelEntries(const QString &yaml)
{
    QList<Entry> entries;
    if (yaml.isEmpty())
        return entries;
    // Grows in step with entries; the shared index ties the lines to their entry until the texts
    // are joined at the end.
    QList<QStringList> entryLines;
    for (const QString &rawLine : LineText::splitAtNewlines(yaml)) {
        const QString line = expandTabs(rawLine);
        const QString t = LineText::trimmed(line);
        std::optional<QString> key;
        // keyValue would accept "# a: b" with the key "# a", so comments must be ruled out first.
        if (indentation(line) == 0 && !t.startsWith(u'#')) {
            if (const auto kv = keyValue(t))
                key = kv->key;
        }
        if (key) {
            entries.append(Entry{key, QString()});
            entryLines.append(QStringList{line});
        } else if (entries.isEmpty()) {
            entries.append(Entry{std::nullopt, QString()});
            entryLines.append(QStringList{line});
        } else {
            entryLines.last().append(line);
        }
    }
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].text = entryLines.at(i).join(u'\n');
    return entries;
}

// Counts back over blank and comment lines and returns that tail, which may be empty. Callers use
// it to keep a comment that stands above the next key when the entry itself goes.
QStringList FrontMatter::trailingCommentLines(const QString &entryText)
{
    const QStringList lines = entryText.split(u'\n');
    qsizetype start = lines.size();
    while (start > 0) {
        const QString t = LineText::trimmed(lines.at(start - 1));
        if (!t.isEmpty() && !t.startsWith(u'#'))
            break;
        --start;
    }
    return lines.mid(start);
}

QString FrontMatter::removingTopLevelKeys(const QSet<QString> &keys, const QString &yaml)
{
    QSet<QString> lowered;
    for (const QString &key : keys)
        lowered.insert(key.toLower());
    QStringList pieces;
    for (const Entry &entry : topLevelEntries(unfenced(yaml))) {
        // An entry without such a tail adds an empty list, so no blank line is left where it
        // stood.
        if (entry.key && lowered.contains(entry.key->toLower()))
            pieces.append(trailingCommentLines(entry.text));
        else
            pieces.append(entry.text);
    }
    return LineText::trimmedNewlines(pieces.join(u'\n'));
}

// Replaces the first entry with this key, ignoring case, and drops later ones; without entryText
// it only removes. The new text goes in as written, so it must include the key.
QString FrontMatter::replacingTopLevelEntry(const QString &key, const std::optional<QString> &entryText,
                                            const QString &yaml)
{
    const QString lowered = key.toLower();
    QStringList pieces;
    bool matched = false;
    bool placed = false;
    for (const Entry &entry : topLevelEntries(unfenced(yaml))) {
        if (entry.key && entry.key->toLower() == lowered) {
            matched = true;
            if (entryText && !placed) {
                pieces.append(*entryText);
                placed = true;
            }
            // The tail follows the new text, so a comment above the next key stays above it.
            pieces.append(trailingCommentLines(entry.text));
        } else {
            pieces.append(entry.text);
        }
    }
    // A key that was not found is added at the end.
    if (!matched && entryText)
        pieces.append(*entryText);
    return LineText::trimmedNewlines(pieces.join(u'\n'));
}

// Cuts the text at pairs of carets: "^1^MIT" gives the superscript "1" and the plain "MIT". An
// unpaired caret, an empty pair or one with a space inside ends the search and everything from
// there on is plain, so "2^10 and 3^2" stays one segment.
QList<FrontMatter::SuperscriptSegment> FrontMatter::superscriptSegments(const QString &text)
{
    QList<SuperscriptSegment> segments;
    qsizetype position = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'^', position);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'^', open + 1);
        if (close < 0)
            break;
        const QString inner = text.mid(open + 1, close - open - 1);
        if (inner.isEmpty() || inner.contains(u' '))
            break;
        if (open > position)
            segments.append(SuperscriptSegment{text.mid(position, open - position), false});
        // Undoes the backslash that authorMarks puts before the star, which is Markdown escaping;
        // the title blocks escape for their own language.
        segments.append(SuperscriptSegment{QString(inner).replace(QStringLiteral("\\*"), QStringLiteral("*")), true});
        position = close + 1;
    }
    if (position < text.size())
        segments.append(SuperscriptSegment{text.mid(position), false});
    return segments;
}

// Works in one pass over the characters, so the backslashes and braces it adds are not escaped
// again: "a_b & c" becomes "a\_b \& c".
QString FrontMatter::latexEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\textbackslash{}"); break;
        case u'&': case u'%': case u'$': case u'#': case u'_': case u'{': case u'}':
            out += u'\\';
            out += c;
            break;
        case u'~': out += QStringLiteral("\\textasciitilde{}"); break;
        case u'^': out += QStringLiteral("\\textasciicircum{}"); break;
        default: out += c;
        }
    }
    return out;
}

// One pass here too, so a backslash in the text is doubled once and the added ones are left alone.
QString FrontMatter::typstEscape(const QString &text)
{
    static const QString special = QStringLiteral("#$[]*_@<>\\");
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (special.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace velto
