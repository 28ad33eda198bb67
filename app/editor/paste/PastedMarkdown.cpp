#include "app/editor/paste/PastedMarkdown.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/html/MarkdownHTML.h"

#include <QHash>

namespace velto::PastedMarkdown {

namespace {

const QString imageMarker = QStringLiteral("@@VELTOIMG@@");

// Strict Base64: only the alphabet and trailing "=" padding.
std::optional<QByteArray> strictBase64(const QString &payload, qsizetype maximumBytes)
{
    QByteArray ascii;
    ascii.reserve(payload.size());
    for (QChar c : payload) {
        if (c.isSpace())
            continue;
        if (c.unicode() > 0x7f)
            return std::nullopt;
        ascii.append(char(c.unicode()));
    }
    if (ascii.size() / 4 * 3 > maximumBytes + 3)
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() > maximumBytes)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

QString placeholder(qsizetype index)
{
    return QStringLiteral("velto-paste-image-") + QString::number(index);
}

namespace {

// Farther than this a link's target is not read: a crafted text of many
// unclosed targets must not take quadratic time. What lies past it is text.
constexpr qsizetype maximumTargetScan = 4096;

bool isEscapable(QChar c)
{
    return c.unicode() < 0x80 && c.isPunct();
}

// The target as a Markdown reader hands it on: backslash escapes and
// character references resolved ("javascript&#58;x" is "javascript:x").
QString resolvedTarget(QStringView target)
{
    QString out;
    out.reserve(target.size());
    for (qsizetype i = 0; i < target.size(); ++i) {
        const QChar c = target.at(i);
        if (c == u'\\' && i + 1 < target.size() && isEscapable(target.at(i + 1))) {
            out += target.at(++i);
            continue;
        }
        if (c == u'&') {
            const qsizetype semicolon = target.indexOf(u';', i);
            if (semicolon > i + 1 && semicolon - i <= 32) {
                const QStringView name = target.mid(i + 1, semicolon - i - 1);
                bool ok = false;
                uint code = 0;
                if (name.startsWith(u'#') && name.size() > 1) {
                    const bool hex = name.at(1) == u'x' || name.at(1) == u'X';
                    code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
                } else if (name.compare(u"colon", Qt::CaseInsensitive) == 0) {
                    code = u':';
                    ok = true;
                }
                if (ok && code > 0 && code <= 0x10FFFF) {
                    const char32_t character = code;
                    out += QString::fromUcs4(&character, 1);
                    i = semicolon;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

// Where an inline link's parenthesised part ends, read from just past its
// "(": the target (between angle brackets, or up to a blank with its
// parentheses balanced at any depth), an optional title, then ")".
struct LinkTail {
    QStringView target;
    qsizetype end = -1; // just past the closing ")"; -1: never closed
    qsizetype scanned = 0; // where reading stopped when it never closed
};

LinkTail readLinkTail(const QString &text, qsizetype from)
{
    LinkTail tail;
    const qsizetype limit = std::min<qsizetype>(text.size(), from + maximumTargetScan);
    qsizetype i = from;
    const auto skipBlanks = [&] {
        while (i < limit && (text.at(i) == u' ' || text.at(i) == u'\t' || text.at(i) == u'\n'))
            ++i;
    };
    skipBlanks();
    const qsizetype targetStart = i;
    if (i < limit && text.at(i) == u'<') {
        while (i < limit && text.at(i) != u'>' && text.at(i) != u'\n')
            i += text.at(i) == u'\\' ? 2 : 1;
        i = std::min(i, limit);
        tail.target = QStringView(text).mid(targetStart + 1, i - targetStart - 1);
        if (i < limit && text.at(i) == u'>')
            ++i;
    } else {
        int depth = 0;
        for (; i < limit; ++i) {
            const QChar c = text.at(i);
            if (c == u'\\' && i + 1 < limit) {
                ++i;
            } else if (c == u'(') {
                ++depth;
            } else if (c == u')') {
                if (depth == 0)
                    break;
                --depth;
            } else if (c.isSpace() || c.unicode() < 0x20) {
                break;
            }
        }
        i = std::min(i, limit);
        tail.target = QStringView(text).mid(targetStart, i - targetStart);
    }
    skipBlanks();
    if (i < limit && (text.at(i) == u'"' || text.at(i) == u'\'' || text.at(i) == u'(')) {
        const QChar close = text.at(i) == u'(' ? u')' : text.at(i);
        for (++i; i < limit && text.at(i) != close; ++i) {
            if (text.at(i) == u'\\')
                ++i;
        }
        if (i < limit)
            ++i;
        skipBlanks();
    }
    if (i < limit && text.at(i) == u')')
        tail.end = i + 1;
    tail.scanned = std::min(i, limit);
    return tail;
}

} // namespace

QString withSafeLinks(const QString &markdown)
{
    // <scheme:…> autolinks.
    static const Regex autolink(QStringLiteral("<([A-Za-z][A-Za-z0-9+.-]*:[^<>\\s]*)>"));
    if (!markdown.contains(u':') && !markdown.contains(u'&'))
        return markdown;

    // Brackets paired in one pass: an unpaired "[" is text.
    const qsizetype n = markdown.size();
    QHash<qsizetype, qsizetype> partner;
    {
        QList<qsizetype> open;
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = markdown.at(i);
            if (c == u'\\') {
                ++i;
            } else if (c == u'[') {
                open.append(i);
            } else if (c == u']' && !open.isEmpty()) {
                partner.insert(open.takeLast(), i);
            }
        }
    }

    // Links are [label](target …) and images ![alt](target …). A kept link
    // is copied as it is, its label read on for links inside it; an unsafe
    // link leaves its label as text and an unsafe image leaves nothing.
    struct Pending {
        qsizetype close; // the label's "]"
        qsizetype end;   // just past what follows it
        bool keep;
    };
    QList<Pending> pending;
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        if (!pending.isEmpty() && i == pending.last().close) {
            const Pending done = pending.takeLast();
            if (done.keep)
                out += QStringView(markdown).mid(done.close, done.end - done.close);
            i = done.end;
            continue;
        }
        const QChar c = markdown.at(i);
        if (c == u'\\' && i + 1 < n) {
            out += QStringView(markdown).mid(i, 2);
            i += 2;
            continue;
        }
        const bool image = c == u'!' && i + 1 < n && markdown.at(i + 1) == u'[';
        const qsizetype open = image ? i + 1 : i;
        const qsizetype close = markdown.at(open) == u'[' ? partner.value(open, -1) : -1;
        if (close < 0 || close + 1 >= n || markdown.at(close + 1) != u'('
            || (!pending.isEmpty() && close >= pending.last().close)) {
            out += c;
            ++i;
            continue;
        }
        const LinkTail tail = readLinkTail(markdown, close + 2);
        const bool safe = MarkdownHTML::isSafeTarget(resolvedTarget(tail.target));
        const qsizetype end = tail.end >= 0 ? tail.end : tail.scanned;
        if (image && !safe) {
            i = end; // the picture and its description go
            continue;
        }
        if (safe)
            out += QStringView(markdown).mid(i, open + 1 - i);
        pending.append({close, end, safe});
        i = open + 1;
    }

    QString result;
    qint64 last = 0;
    for (const RegexMatch &match : autolink.allMatches(out)) {
        if (MarkdownHTML::isSafeTarget(resolvedTarget(match.captured(1))))
            continue;
        result += QStringView(out).mid(last, match.start() - last);
        last = match.end();
    }
    result += QStringView(out).mid(last);
    return result;
}

Converted extractDataURLImages(const QString &markdown, qsizetype maximumBytes)
{
    if (!markdown.contains(QStringLiteral("data:image/")))
        return {markdown, {}};
    static const Regex dataURL(QStringLiteral("data:image/[A-Za-z+.-]+;base64,([A-Za-z0-9+/=\\s]+)"));
    const QList<RegexMatch> matches = dataURL.allMatches(markdown);
    QString text = markdown;
    QList<QByteArray> images;
    for (qsizetype i = matches.size() - 1; i >= 0; --i) {
        const RegexMatch &match = matches[i];
        const auto data = strictBase64(match.captured(1), maximumBytes);
        if (!data)
            continue;
        images.prepend(*data);
        text.replace(match.start(), match.end() - match.start(), imageMarker);
    }
    qsizetype next = 0;
    for (qsizetype at = text.indexOf(imageMarker); at >= 0; at = text.indexOf(imageMarker, at))
        text.replace(at, imageMarker.size(), placeholder(next++));
    return {text, images};
}

} // namespace velto::PastedMarkdown
