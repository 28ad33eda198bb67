/*
 * Reads JSON text as a stream of tokens and builds a whole QJsonValue from that stream. next()
 * goes either to value(), which reads a name, a value or the bracket closing an empty container,
 * or to afterValue(), which reads what may follow a finished value; m_afterValue chooses between
 * them. Flags on m_stack, one set for each open container, tell both what is allowed there. The
 * first failure ends the stream. parse() follows the tokens with a stack of its own and returns
 * the root only at the end.
 */
#include "VeltoCore/foundation/JsonParse.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <cerrno>
#include <cstdlib>

namespace velto::JsonParse {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

QByteArrayView withoutByteOrderMark(QByteArrayView utf8)
{
    return utf8.startsWith("\xEF\xBB\xBF") ? utf8.sliced(3) : utf8;
}

} // namespace

// The reader keeps pointers into the caller's bytes and makes no copy, so those bytes must outlive
// it.
Reader::Reader(QByteArrayView utf8)
{
    const QByteArrayView text = withoutByteOrderMark(utf8);
    m_p = m_begin = text.data();
    m_end = text.data() + text.size();
}

// `what` is the English source text, marked for translation where it is passed and translated
// here. The byte is counted from 0 after a byte order mark.
Reader::Token Reader::fail(const char *what)
{
    m_failure = Failure{QCoreApplication::translate("JsonParse", "The JSON text is not valid: %1 at byte %2.")
                            .arg(QCoreApplication::translate("JsonParse", what))
                            .arg(m_p - m_begin)};
    m_finished = true;
    return Token::Invalid;
}

void Reader::skipSpace()
{
    while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
        ++m_p;
}

// Moves m_p only when the whole word matches. In "truex" the word is taken, and the following call
// of next() refuses the x.
bool Reader::literal(const char *word)
{
    const char *q = m_p;
    for (; *word; ++word, ++q) {
        if (q >= m_end || *q != *word)
            return false;
    }
    m_p = q;
    return true;
}

bool Reader::scanString()
{
    // Most strings are plain ASCII without escapes: keep a view of them and
    // decode only when asked.
    const char *q = m_p + 1;
    while (q < m_end) {
        const auto c = static_cast<unsigned char>(*q);
        if (c == '"') {
            m_plain = QByteArrayView(m_p + 1, q - m_p - 1);
            m_isPlain = true;
            m_p = q + 1;
            return true;
        }
        // Escapes and bytes past ASCII need decoding, and control characters need refusing.
        // decodeString does both from the opening quote, since m_p has not moved yet.
        if (c < 0x20 || c >= 0x80 || c == '\\')
            break;
        ++q;
    }
    m_isPlain = false;
    return decodeString(m_decoded);
}

bool Reader::decodeString(QString &out)
{
    // m_p is at the opening quote.
    ++m_p;
    // Unescaped bytes are decoded as UTF-8 before each escape and at the closing quote, so the
    // pieces reach the result in the order they were written.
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
                // Four hex digits make one UTF-16 unit: 00e9 goes 0, 0, 14, then 14 * 16 + 9 =
                // 233.
                code = code * 16 + h;
            }
            m_p += 4;
            // A character beyond U+FFFF is written as two escapes, and each appends one half of
            // its surrogate pair.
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

bool Reader::parseNumber()
{
    const char *start = m_p;
    bool integral = true;
    if (m_p < m_end && *m_p == '-')
        ++m_p;
    if (m_p >= m_end)
        return false;
    // A leading zero stands alone: of 012 only the 0 is read as the number, and afterValue() then
    // refuses the 1.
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
    const QByteArrayView text(start, m_p - start);
    // Whole numbers stay 64-bit integers, since a double would turn 9007199254740993 into
    // 9007199254740992. One too large for a qint64, such as 9223372036854775808, is read as a
    // double below.
    if (integral) {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        if (ok) {
            m_number = QJsonValue(value);
            return true;
        }
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    m_number = QJsonValue(value);
    return ok || errno == ERANGE;
}

QString Reader::text() const
{
    return m_isPlain ? QString::fromLatin1(m_plain) : m_decoded;
}

// Gives a plain name as a view of the input, without making a string. A decoded name is held in
// m_nameBytes, so its view lasts only until a later call fills that again.
QByteArrayView Reader::name()
{
    if (m_isPlain)
        return m_plain;
    m_nameBytes = m_decoded.toUtf8();
    return m_nameBytes;
}

Reader::Token Reader::next()
{
    // A finished reader repeats its last answer however often it is asked; a message in m_failure
    // tells a failure from the regular end.
    if (m_finished)
        return m_failure.message.isEmpty() ? Token::End : Token::Invalid;
    if (!m_started) {
        m_started = true;
        skipSpace();
        if (m_p >= m_end)
            return fail(QT_TRANSLATE_NOOP("JsonParse", "the text is empty"));
    }
    if (m_afterValue)
        return afterValue();
    return value();
}

// A member name, a closing bracket of an empty container, or a value.
Reader::Token Reader::value()
{
    skipSpace();
    if (m_p >= m_end)
        return fail(QT_TRANSLATE_NOOP("JsonParse", "the text ends early"));
    // A name is due after an opening brace and after a comma, but only the first may close at
    // once. In {"a":1,} HasContent is already set, so the brace is refused as a missing name.
    if (!m_stack.empty() && (m_stack.back() & InObject) && (m_stack.back() & ExpectingKey)) {
        if (*m_p == '}' && !(m_stack.back() & HasContent)) {
            ++m_p;
            m_stack.pop_back();
            m_afterValue = true;
            return Token::EndObject;
        }
        if (*m_p != '"')
            return fail(QT_TRANSLATE_NOOP("JsonParse", "a member name is missing"));
        if (!scanString())
            return fail(QT_TRANSLATE_NOOP("JsonParse", "a member name is not a valid string"));
        skipSpace();
        if (m_p >= m_end || *m_p != ':')
            return fail(QT_TRANSLATE_NOOP("JsonParse", "a colon is missing"));
        ++m_p;
        m_stack.back() &= ~ExpectingKey;
        return Token::Key;
    }
    if (!m_stack.empty() && !(m_stack.back() & InObject) && *m_p == ']' && !(m_stack.back() & HasContent)) {
        ++m_p;
        m_stack.pop_back();
        m_afterValue = true;
        return Token::EndArray;
    }
    const char c = *m_p;
    if (c == '{' || c == '[') {
        // The containers already open are counted, so no more than maximumDepth are ever open
        // together. This bounds the stack in parse() too.
        if (m_stack.size() >= maximumDepth)
            return fail(QT_TRANSLATE_NOOP("JsonParse", "the nesting is too deep"));
        ++m_p;
        // An array starts with no flags. m_afterValue is still false here, so the next call reads
        // the first item, name or closing bracket through value().
        m_stack.push_back(c == '{' ? InObject | ExpectingKey : 0);
        return c == '{' ? Token::BeginObject : Token::BeginArray;
    }
    Token token;
    if (c == '"') {
        if (!scanString())
            return fail(QT_TRANSLATE_NOOP("JsonParse", "a string is not valid"));
        token = Token::String;
    } else if (c == 't' && literal("true")) {
        token = Token::True;
    } else if (c == 'f' && literal("false")) {
        token = Token::False;
    } else if (c == 'n' && literal("null")) {
        token = Token::Null;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
        if (!parseNumber())
            return fail(QT_TRANSLATE_NOOP("JsonParse", "a number is not valid"));
        token = Token::Number;
    } else {
        return fail(QT_TRANSLATE_NOOP("JsonParse", "an unexpected character was found"));
    }
    m_afterValue = true;
    return token;
}

// After a complete value: a separator, a closing bracket, or the end.
Reader::Token Reader::afterValue()
{
    skipSpace();
    if (m_stack.empty()) {
        if (m_p != m_end)
            return fail(QT_TRANSLATE_NOOP("JsonParse", "text follows the value"));
        m_finished = true;
        return Token::End;
    }
    if (m_p >= m_end)
        return fail(QT_TRANSLATE_NOOP("JsonParse", "the text ends early"));
    std::uint8_t &top = m_stack.back();
    // Mark the container as having content, so "[1,]" and "{"a":1,}" are refused.
    top |= HasContent;
    if (*m_p == ',') {
        ++m_p;
        if (top & InObject)
            top |= ExpectingKey;
        m_afterValue = false;
        return value();
    }
    if ((top & InObject) && *m_p == '}') {
        ++m_p;
        // m_afterValue stays true, because the container just closed is itself a finished value in
        // the one around it.
        m_stack.pop_back();
        return Token::EndObject;
    }
    if (!(top & InObject) && *m_p == ']') {
        ++m_p;
        m_stack.pop_back();
        return Token::EndArray;
    }
    return fail(QT_TRANSLATE_NOOP("JsonParse", "a comma or closing bracket is missing"));
}

// Call it where a value is due, after a Key token or between the items of an array. It reads
// tokens until every container it opened is closed: for [1,[2]] the depth goes 1, 1, 2, 2, 1, 0.
// At the end of the array it returns false, with the closing bracket already consumed.
bool Reader::skipValue()
{
    size_t depth = 0;
    do {
        switch (next()) {
        case Token::BeginObject:
        case Token::BeginArray: ++depth; break;
        case Token::EndObject:
        case Token::EndArray:
            if (depth == 0)
                return false;
            --depth;
            break;
        case Token::Invalid:
        case Token::End: return false;
        default: break;
        }
    } while (depth > 0);
    return true;
}

Result<QJsonValue> parse(const QByteArray &utf8)
{
    // A container still being filled. Its key waits here while a nested container, which has a key
    // of its own, is read.
    struct Container {
        bool isObject = false;
        QJsonArray array;
        QJsonObject object;
        QString key;
    };
    std::vector<Container> stack;
    QJsonValue root;
    // Hands a finished value to the container on top of the stack, or makes it the root.
    auto deliver = [&](QJsonValue value) {
        if (stack.empty()) {
            root = std::move(value);
            return;
        }
        // A name given twice keeps its last value, because insert replaces: {"a":1,"a":2} gives 2.
        Container &top = stack.back();
        if (top.isObject)
            top.object.insert(top.key, value);
        else
            top.array.append(value);
    };
    using Token = Reader::Token;
    Reader reader(utf8);
    for (;;) {
        switch (reader.next()) {
        case Token::BeginObject:
            stack.emplace_back();
            stack.back().isObject = true;
            break;
        case Token::BeginArray: stack.emplace_back(); break;
        case Token::EndObject:
        case Token::EndArray: {
            // The reader has matched the brackets, so the stack is not empty here. The container
            // is popped before it is delivered, so that it goes into the one around it and not
            // into itself.
            Container done = std::move(stack.back());
            stack.pop_back();
            if (done.isObject)
                deliver(done.object);
            else
                deliver(done.array);
            break;
        }
        case Token::Key: stack.back().key = reader.text(); break;
        case Token::String: deliver(QJsonValue(reader.text())); break;
        case Token::Number: deliver(reader.number()); break;
        case Token::True: deliver(QJsonValue(true)); break;
        case Token::False: deliver(QJsonValue(false)); break;
        case Token::Null: deliver(QJsonValue(QJsonValue::Null)); break;
        case Token::End: return root;
        case Token::Invalid: return reader.failure();
        }
    }
}

} // namespace velto::JsonParse
