#include "app/editor/paste/PastedMarkdown.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/html/MarkdownHTML.h"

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

QString withSafeLinks(const QString &markdown)
{
    // [text](target "title") and ![alt](target), one level of parentheses
    // inside the target; <scheme:…> autolinks.
    static const Regex link(QStringLiteral(
        "(!?)\\[((?:[^\\[\\]\\\\]|\\\\.|\\[(?:[^\\[\\]\\\\]|\\\\.)*\\])*)\\]\\(\\s*<?((?:[^()\\s<>]|\\([^()\\s]*\\))*)>?(?:\\s+(?:\"[^\"]*\"|'[^']*'|\\([^)]*\\)))?\\s*\\)"));
    static const Regex autolink(QStringLiteral("<([A-Za-z][A-Za-z0-9+.-]*:[^<>\\s]*)>"));
    if (!markdown.contains(u':'))
        return markdown;
    QString out;
    qint64 last = 0;
    for (const RegexMatch &match : link.allMatches(markdown)) {
        if (MarkdownHTML::isSafeTarget(match.captured(3)))
            continue;
        out += QStringView(markdown).mid(last, match.start() - last);
        if (match.captured(1).isEmpty())
            out += match.captured(2);
        last = match.end();
    }
    out += QStringView(markdown).mid(last);
    QString result;
    last = 0;
    for (const RegexMatch &match : autolink.allMatches(out)) {
        if (MarkdownHTML::isSafeTarget(match.captured(1)))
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
