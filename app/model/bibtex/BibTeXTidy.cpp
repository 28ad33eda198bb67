/*
 * A Scanner walks the text once from left to right and turns the @ groups it recognises into
 * finished pieces, which tidy joins with blank lines. Its methods share one cursor, m_pos: each
 * starts where the previous one stopped, so they must run in reading order. entry gathers the
 * fields through value and part, which settle whether a value is plain text or an expression.
 * formatEntry then lays them out, and needs the whole list first to find the longest name.
 */
#include "app/model/bibtex/BibTeXTidy.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace velto::BibTeXTidy {

namespace {

// One value part: its text and whether it was delimited (braces or quotes).
struct Part {
    QString text;
    bool delimited = false;
};

// Good for one pass: pieces() leaves the cursor at the end of the text, so a second call returns
// an empty list.
class Scanner {
public:
    explicit Scanner(const QString &text) : m_text(text) {}

    QStringList pieces()
    {
        QStringList out;
        while (m_pos < m_text.size()) {
            if (m_text[m_pos] != u'@') {
                ++m_pos;
                continue;
            }
            const qsizetype at = m_pos++;
            QString type;
            while (!atEnd() && m_text[m_pos].isLetter())
                type += m_text[m_pos++];
            type = type.toLower();
            skipSpace();
            if (type == QLatin1String("string") || type == QLatin1String("comment")
                || type == QLatin1String("preamble")) {
                if (!atEnd() && (m_text[m_pos] == u'{' || m_text[m_pos] == u'('))
                    skipGroup();
                // Cut from the source at the @, not rebuilt from the lowered type, so @String
                // keeps its capital.
                out.append(m_text.mid(at, m_pos - at).trimmed());
                continue;
            }
            // An @ with no bracket after its letters, as in a mail address between entries, makes
            // no piece; scanning goes on from here.
            if (atEnd() || (m_text[m_pos] != u'{' && m_text[m_pos] != u'('))
                continue;
            out.append(entry(type));
        }
        return out;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    void skipSpace()
    {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    // Past the bracket pair that opens here, counting only that pair.
    void skipGroup()
    {
        const QChar open = m_text[m_pos];
        const QChar close = open == u'{' ? u'}' : u')';
        int depth = 0;
        for (; m_pos < m_text.size(); ++m_pos) {
            if (m_text[m_pos] == open)
                ++depth;
            else if (m_text[m_pos] == close && --depth == 0) {
                ++m_pos;
                return;
            }
        }
    }

    // Starts on the opening bracket, which fixes close. value and part need it too, because in an
    // entry opened with ( a bare last value ends at the ). formatEntry writes braces either way.
    QString entry(const QString &type)
    {
        const QChar close = m_text[m_pos] == u'{' ? u'}' : u')';
        ++m_pos;
        const qsizetype keyStart = m_pos;
        while (!atEnd() && m_text[m_pos] != u',' && m_text[m_pos] != close)
            ++m_pos;
        const QString key = m_text.mid(keyStart, m_pos - keyStart).trimmed();
        QList<Field> fields;
        if (!atEnd() && m_text[m_pos] == u',')
            ++m_pos;
        while (!atEnd()) {
            // Commas are skipped along with space, so a trailing or doubled comma makes no empty
            // field.
            while (!atEnd() && (m_text[m_pos].isSpace() || m_text[m_pos] == u','))
                ++m_pos;
            if (atEnd())
                break;
            if (m_text[m_pos] == close) {
                ++m_pos;
                break;
            }
            const qsizetype nameStart = m_pos;
            while (!atEnd() && m_text[m_pos] != u'=' && m_text[m_pos] != close && !m_text[m_pos].isSpace())
                ++m_pos;
            const QString name = m_text.mid(nameStart, m_pos - nameStart);
            if (atEnd())
                break;
            skipSpace();
            if (atEnd() || m_text[m_pos] != u'=')
                break;
            ++m_pos;
            skipSpace();
            const Field field = value(name, close);
            // A value without a name is still read, so that the cursor gets past it, and then
            // dropped.
            if (!name.isEmpty())
                fields.append(field);
        }
        return formatEntry(type, key, fields);
    }

    // A value: one part, or parts joined by "#".
    Field value(const QString &name, QChar close)
    {
        QList<Part> parts;
        while (true) {
            parts.append(part(close));
            const qsizetype after = m_pos;
            skipSpace();
            if (atEnd() || m_text[m_pos] != u'#') {
                m_pos = after;
                break;
            }
            ++m_pos;
            skipSpace();
        }
        Field field;
        field.name = name.toLower();
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        // Plain values get their braces in formatEntry: "Smith" gives {Smith}, 2019 gives {2019}
        // and a missing value gives {}. A bare jan, or parts joined by #, go on below as an
        // expression.
        const bool plain = parts.size() == 1 && (parts[0].delimited || digits.match(parts[0].text).hasMatch()
                                                 || parts[0].text.isEmpty());
        if (plain) {
            field.value = collapse(parts[0].text);
            return field;
        }
        QStringList written;
        for (const Part &p : parts)
            written.append(p.delimited ? u'{' + collapseKeepingEnds(p.text) + u'}' : p.text);
        field.value = written.join(QStringLiteral(" # "));
        field.expression = true;
        return field;
    }

    Part part(QChar close)
    {
        if (atEnd())
            return {};
        const QChar c = m_text[m_pos];
        if (c == u'{') {
            // Inner braces are counted and kept: {The {TeX}book} yields The {TeX}book.
            int depth = 1;
            const qsizetype start = ++m_pos;
            for (; m_pos < m_text.size(); ++m_pos) {
                if (m_text[m_pos] == u'{')
                    ++depth;
                else if (m_text[m_pos] == u'}' && --depth == 0)
                    break;
            }
            const QString text = m_text.mid(start, m_pos - start);
            if (!atEnd())
                ++m_pos;
            return {text, true};
        }
        if (c == u'"') {
            // A quote inside braces does not end the value: in "G{\"o}del" the middle quote stands
            // at depth 1. The floor of 0 matters because a stray } would otherwise make the depth
            // negative and the closing quote would be missed.
            int depth = 0;
            const qsizetype start = ++m_pos;
            for (; m_pos < m_text.size(); ++m_pos) {
                const QChar d = m_text[m_pos];
                if (d == u'{')
                    ++depth;
                else if (d == u'}')
                    depth = std::max(0, depth - 1);
                else if (d == u'"' && depth == 0)
                    break;
            }
            const QString text = m_text.mid(start, m_pos - start);
            if (!atEnd())
                ++m_pos;
            return {text, true};
        }
        const qsizetype start = m_pos;
        // Stops in front of the delimiter, leaving it for value or entry to act on.
        while (!atEnd() && m_text[m_pos] != u',' && m_text[m_pos] != close && m_text[m_pos] != u'#')
            ++m_pos;
        return {m_text.mid(start, m_pos - start).trimmed(), false};
    }

    static QString collapse(const QString &text) { return text.simplified(); }
    // Inside a concatenation the spaces at the ends of a part join it to
    // its neighbours, so they stay (as one space).
    static QString collapseKeepingEnds(const QString &text)
    {
        static const QRegularExpression space(QStringLiteral("\\s+"));
        return QString(text).replace(space, QStringLiteral(" "));
    }

    // Held by reference, so the text must outlive the scanner.
    const QString &m_text;
    qsizetype m_pos = 0;
};

} // namespace

QString formatEntry(const QString &type, const QString &key, const QList<Field> &fields)
{
    if (fields.isEmpty())
        return u'@' + type + u'{' + key + u'}';
    qsizetype longest = 0;
    for (const Field &field : fields)
        longest = std::max(longest, field.name.size());
    QString out = u'@' + type + u'{' + key + QStringLiteral(",\n");
    for (const Field &field : fields) {
        // With the names author and year, longest is 6, so year is padded with two spaces and both
        // "=" line up.
        out += QStringLiteral("  ") + field.name + QString(longest - field.name.size(), u' ') + QStringLiteral(" = ");
        out += field.expression ? field.value : u'{' + field.value + u'}';
        out += QStringLiteral(",\n");
    }
    return out + u'}';
}

QString tidy(const QString &text)
{
    const QStringList pieces = Scanner(text).pieces();
    if (pieces.isEmpty())
        return text;
    return pieces.join(QStringLiteral("\n\n")) + u'\n';
}

} // namespace velto::BibTeXTidy
