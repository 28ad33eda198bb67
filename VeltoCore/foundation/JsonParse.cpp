#include "VeltoCore/foundation/JsonParse.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <cerrno>
#include <cstdlib>

namespace velto::JsonParse {

namespace {

struct Frame {
    bool isObject = false;
    QJsonArray array;
    QJsonObject object;
    QString key;
    bool expectingKey = true; // objects only
    bool hasContent = false;
};

class Parser {
public:
    explicit Parser(const QByteArray &text) : m_p(text.constData()), m_end(text.constData() + text.size()),
                                              m_begin(text.constData()) {}

    Result<QJsonValue> run();

private:
    Failure error(const char *what) const
    {
        return Failure{QStringLiteral("The JSON text is not valid: %1 at byte %2.")
                           .arg(QLatin1String(what))
                           .arg(m_p - m_begin)};
    }
    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }
    bool literal(const char *word)
    {
        const char *q = m_p;
        for (; *word; ++word, ++q) {
            if (q >= m_end || *q != *word)
                return false;
        }
        m_p = q;
        return true;
    }
    bool parseString(QString &out);
    bool parseNumber(QJsonValue &out);

    const char *m_p;
    const char *m_end;
    const char *m_begin;
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Parser::parseString(QString &out)
{
    // m_p is at the opening quote.
    ++m_p;
    QByteArray raw;
    const char *runStart = m_p;
    QString result;
    auto flush = [&] {
        if (m_p > runStart)
            raw.append(runStart, m_p - runStart);
    };
    auto flushRaw = [&]() -> bool {
        if (raw.isEmpty())
            return true;
        const QString decoded = QString::fromUtf8(raw);
        // Invalid UTF-8 turns into U+FFFD; refuse it rather than change the text silently.
        if (decoded.contains(QChar::ReplacementCharacter) && !raw.contains("\xEF\xBF\xBD"))
            return false;
        result.append(decoded);
        raw.clear();
        return true;
    };
    while (m_p < m_end) {
        const auto c = static_cast<unsigned char>(*m_p);
        if (c == '"') {
            flush();
            if (!flushRaw())
                return false;
            ++m_p;
            out = std::move(result);
            return true;
        }
        if (c < 0x20)
            return false;
        if (c != '\\') {
            ++m_p;
            continue;
        }
        flush();
        if (!flushRaw())
            return false;
        ++m_p;
        if (m_p >= m_end)
            return false;
        const char e = *m_p++;
        switch (e) {
        case '"': result.append(u'"'); break;
        case '\\': result.append(u'\\'); break;
        case '/': result.append(u'/'); break;
        case 'b': result.append(u'\b'); break;
        case 'f': result.append(u'\f'); break;
        case 'n': result.append(u'\n'); break;
        case 'r': result.append(u'\r'); break;
        case 't': result.append(u'\t'); break;
        case 'u': {
            if (m_end - m_p < 4)
                return false;
            int code = 0;
            for (int i = 0; i < 4; ++i) {
                const int h = hexValue(m_p[i]);
                if (h < 0)
                    return false;
                code = code * 16 + h;
            }
            m_p += 4;
            result.append(QChar(static_cast<char16_t>(code)));
            break;
        }
        default:
            return false;
        }
        runStart = m_p;
    }
    return false;
}

bool Parser::parseNumber(QJsonValue &out)
{
    const char *start = m_p;
    bool integral = true;
    if (m_p < m_end && *m_p == '-')
        ++m_p;
    if (m_p >= m_end)
        return false;
    if (*m_p == '0') {
        ++m_p;
    } else if (*m_p >= '1' && *m_p <= '9') {
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
    } else {
        return false;
    }
    if (m_p < m_end && *m_p == '.') {
        integral = false;
        ++m_p;
        if (m_p >= m_end || *m_p < '0' || *m_p > '9')
            return false;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
    }
    if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
        integral = false;
        ++m_p;
        if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
            ++m_p;
        if (m_p >= m_end || *m_p < '0' || *m_p > '9')
            return false;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
    }
    const QByteArray text(start, m_p - start);
    if (integral) {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        if (ok) {
            out = QJsonValue(value);
            return true;
        }
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    out = QJsonValue(value);
    return ok || errno == ERANGE;
}

Result<QJsonValue> Parser::run()
{
    QList<Frame> stack;
    QJsonValue root;
    bool haveRoot = false;

    // Hands a finished value to the container on top of the stack, or makes it the root.
    auto deliver = [&](QJsonValue value) {
        if (stack.isEmpty()) {
            root = std::move(value);
            haveRoot = true;
            return;
        }
        Frame &top = stack.last();
        if (top.isObject)
            top.object.insert(top.key, value);
        else
            top.array.append(value);
    };

    skipSpace();
    if (m_p >= m_end)
        return error("the text is empty");

    while (true) {
        skipSpace();
        if (m_p >= m_end)
            return error("the text ends early");

        if (!stack.isEmpty() && stack.last().isObject && stack.last().expectingKey) {
            if (*m_p == '}' && !stack.last().hasContent) {
                ++m_p;
                Frame done = stack.takeLast();
                deliver(done.object);
            } else {
                if (*m_p != '"')
                    return error("a member name is missing");
                QString key;
                if (!parseString(key))
                    return error("a member name is not a valid string");
                skipSpace();
                if (m_p >= m_end || *m_p != ':')
                    return error("a colon is missing");
                ++m_p;
                stack.last().key = key;
                stack.last().expectingKey = false;
                continue;
            }
        } else if (!stack.isEmpty() && !stack.last().isObject && *m_p == ']' && !stack.last().hasContent) {
            ++m_p;
            Frame done = stack.takeLast();
            deliver(done.array);
        } else {
            // A value.
            const char c = *m_p;
            if (c == '{' || c == '[') {
                if (stack.size() >= maximumDepth)
                    return error("the nesting is too deep");
                ++m_p;
                Frame frame;
                frame.isObject = c == '{';
                stack.append(std::move(frame));
                continue;
            }
            if (c == '"') {
                QString s;
                if (!parseString(s))
                    return error("a string is not valid");
                deliver(QJsonValue(s));
            } else if (c == 't' && literal("true")) {
                deliver(QJsonValue(true));
            } else if (c == 'f' && literal("false")) {
                deliver(QJsonValue(false));
            } else if (c == 'n' && literal("null")) {
                deliver(QJsonValue(QJsonValue::Null));
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                QJsonValue number;
                if (!parseNumber(number))
                    return error("a number is not valid");
                deliver(number);
            } else {
                return error("an unexpected character was found");
            }
        }

        // After a complete value: a separator, a closing bracket, or the end.
        while (true) {
            skipSpace();
            if (stack.isEmpty()) {
                if (m_p != m_end)
                    return error("text follows the value");
                if (!haveRoot)
                    return error("the text ends early");
                return root;
            }
            if (m_p >= m_end)
                return error("the text ends early");
            Frame &top = stack.last();
            // Mark the container as having content, so "[1,]" and "{"a":1,}" are refused.
            top.hasContent = true;
            if (*m_p == ',') {
                ++m_p;
                if (top.isObject)
                    top.expectingKey = true;
                break;
            }
            if (top.isObject && *m_p == '}') {
                ++m_p;
                Frame done = stack.takeLast();
                deliver(done.object);
                continue;
            }
            if (!top.isObject && *m_p == ']') {
                ++m_p;
                Frame done = stack.takeLast();
                deliver(done.array);
                continue;
            }
            return error("a comma or closing bracket is missing");
        }
    }
}

} // namespace

Result<QJsonValue> parse(const QByteArray &utf8)
{
    const bool bom = utf8.startsWith("\xEF\xBB\xBF");
    const QByteArray text = bom ? utf8.mid(3) : utf8;
    return Parser(text).run();
}

} // namespace velto::JsonParse
