/*
 * Reads text out of XML and Markdown, with regular expressions where the form varies and plain
 * steps over the units where speed counts. paragraphText picks a paragraph's pieces by pattern and
 * resolves their references through decodeEntities. lastCharacters counts an ASCII tail itself and
 * hands other text to lastCharactersByFinder, with the same window for both. The functions share
 * no state beyond the patterns that two of them compile once and keep.
 */
#include "app/model/review/WordReviewText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace velto::WordReview {

// optimize compiles the pattern here, so its cost does not fall on the first match.
QRegularExpression dotAllPattern(const QString &pattern)
{
    QRegularExpression compiled(pattern, QRegularExpression::DotMatchesEverythingOption);
    compiled.optimize();
    return compiled;
}

QList<QStringList> regexMatches(const QRegularExpression &pattern, const QString &text)
{
    QList<QStringList> matches;
    // An invalid pattern has a capture count of -1, so it has to be turned away before the count
    // is used.
    if (!pattern.isValid())
        return matches;
    const int groups = pattern.captureCount();
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QStringList captured;
        captured.reserve(groups + 1);
        // Groups that took no part are appended too, so each list has the same length and a
        // group's number is its index.
        for (int group = 0; group <= groups; ++group)
            captured.append(match.captured(group));
        matches.append(std::move(captured));
    }
    return matches;
}

// Compiles the pattern on every call; a caller with many texts should keep a compiled one and use
// the other overload.
QList<QStringList> regexMatches(const QString &pattern, const QString &text)
{
    return regexMatches(dotAllPattern(pattern), text);
}

// For w:id="5" the name "w" ends at the colon and is no pair; the walk goes on one unit at a time
// and then reads "id" with the value "5".
QHash<QString, QString> attributes(QStringView text)
{
    // The pairs the pattern (\w[\w-]*)="([^"]*)" finds, front to back (a
    // pattern's word characters are ASCII ones), read with plain steps: a
    // long review has a tag or an attribute block for every comment and
    // change.
    const auto isWord = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
    };
    QHash<QString, QString> found;
    for (qsizetype at = 0; at < text.size();) {
        if (!isWord(text.at(at))) {
            ++at;
            continue;
        }
        // A shorter name would end before a name character, not before "=".
        qsizetype nameEnd = at + 1;
        while (nameEnd < text.size() && (isWord(text.at(nameEnd)) || text.at(nameEnd) == u'-'))
            ++nameEnd;
        if (nameEnd + 1 < text.size() && text.at(nameEnd) == u'=' && text.at(nameEnd + 1) == u'"') {
            // The search starts after the opening quote, so an empty value is found at once and
            // stored as an empty string.
            const qsizetype close = text.indexOf(u'"', nameEnd + 2);
            // Without a closing quote no pair starts here or later.
            if (close < 0)
                break;
            found.insert(text.sliced(at, nameEnd - at).toString(), text.sliced(nameEnd + 2, close - nameEnd - 2).toString());
            // Going on behind the closing quote keeps text inside a value from being read as a
            // pair.
            at = close + 1;
            continue;
        }
        ++at;
    }
    return found;
}

// An ampersand that begins no known reference is copied alone, so "&nbsp;" comes out unchanged.
QString decodeEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    // Hexadecimal digits are allowed without the x as well: "&#1F;" matches, fails to convert as a
    // decimal number and is left as written.
    static const QRegularExpression numeric = dotAllPattern(QStringLiteral("&#(x?)([0-9A-Fa-f]+);"));
    // One pass from left to right: what a reference becomes is never read
    // again, so "&amp;lt;" stays "&lt;".
    QString out;
    out.reserve(text.size());
    const auto named = [&](qsizetype at, QLatin1StringView name) {
        return QStringView(text).mid(at, name.size()) == name;
    };
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) != u'&') {
            out += text.at(i++);
            continue;
        }
        if (named(i, QLatin1StringView("&lt;"))) {
            out += u'<';
            i += 4;
        } else if (named(i, QLatin1StringView("&gt;"))) {
            out += u'>';
            i += 4;
        } else if (named(i, QLatin1StringView("&quot;"))) {
            out += u'"';
            i += 6;
        } else if (named(i, QLatin1StringView("&apos;"))) {
            out += u'\'';
            i += 6;
        } else if (named(i, QLatin1StringView("&amp;"))) {
            out += u'&';
            // The anchor option makes the pattern match at this ampersand or not at all; otherwise
            // it would search ahead and the text between would be lost.
            i += 5;
        } else if (const QRegularExpressionMatch match =
                       numeric.match(text, i, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
                   match.hasMatch()) {
            bool ok = false;
            const uint value = match.captured(2).toUInt(&ok, match.captured(1) == u"x" ? 16 : 10);
            if (ok && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
                const char32_t scalar = value;
                // A scalar beyond U+FFFF becomes two units here, a surrogate pair.
                out += QString::fromUcs4(&scalar, 1);
            } else {
                out += match.captured(0);
            }
            i = match.capturedEnd(0);
        } else {
            out += text.at(i++);
        }
    }
    return out;
}

// After "<w:t" the pattern wants white space or the closing bracket, so w:tab is not taken for a
// text element, and the word boundary keeps w:tabs from counting as a tab.
QString paragraphText(const QString &xml)
{
    static const QRegularExpression pieces =
        dotAllPattern(QStringLiteral("<w:t(?:\\s[^>]*)?>(.*?)</w:t>|<w:(tab|br|cr)\\b[^>]*/>"));
    QString text;
    QRegularExpressionMatchIterator it = pieces.globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QStringView element = match.capturedView(2);
        // Group 2 is empty for a text element, which leads to the last branch, where group 1 holds
        // the content.
        if (element == u"tab")
            text += u'\t';
        else if (element == u"br" || element == u"cr")
            text += u'\n';
        else
            text += decodeEntities(match.captured(1));
    }
    return text;
}

// Steps back from the end of the window one cluster at a time. If the window holds fewer than
// `count` clusters, all of it is returned; for 60 characters it is 480 units.
QString lastCharactersByFinder(const QString &text, qsizetype end, int count)
{
    const qsizetype windowStart = std::max<qsizetype>(0, end - qsizetype(count) * 8);
    const QString window = text.mid(windowStart, end - windowStart);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.toEnd();
    qsizetype start = window.size();
    for (int i = 0; i < count; ++i) {
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous < 0)
            break;
        start = previous;
    }
    return window.mid(start);
}

qsizetype indexOfNear(QStringView text, QStringView needle, qsizetype from)
{
    // front() needs a needle that is not empty, and indexOf has its own meaning for a negative
    // start, so both cases are left to it.
    if (needle.isEmpty() || from < 0)
        return text.indexOf(needle, from);
    for (qsizetype at = text.indexOf(needle.front(), from); at >= 0; at = text.indexOf(needle.front(), at + 1))
        if (startsWithAt(text, at, needle))
            return at;
    return -1;
}

// The size test comes before the comparison, which would otherwise read beyond the text. A place
// past the end leaves a negative rest and gives false.
bool startsWithAt(QStringView text, qsizetype at, QStringView prefix)
{
    return at >= 0 && text.size() - at >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin() + at);
}

QString lastCharacters(const QString &text, qsizetype end, int count)
{
    // In plain ASCII each unit is a character of its own, but a line feed
    // after a carriage return; and a character begins after an ASCII one
    // (no rule joins anything to it but that line feed). The window's start
    // is a boundary too, as the finder reads the window alone.
    if (end < 0 || end > text.size())
        return lastCharactersByFinder(text, end, count);
    const qsizetype windowStart = std::max<qsizetype>(0, end - qsizetype(count) * 8);
    qsizetype at = end;
    int counted = 0;
    while (counted < count && at > windowStart && text.at(at - 1).unicode() < 0x80) {
        qsizetype from = at - 1;
        // The pair counts as one character: in "ab", carriage return, line feed, "c" with count 2,
        // the steps are "c" and then the pair, so the result is the last three units.
        if (text.at(from) == u'\n' && from > windowStart && text.at(from - 1) == u'\r')
            --from;
        at = from;
        ++counted;
    }
    // The count is trusted if the unit before it is ASCII or the window starts there. A character
    // outside ASCII in front might join the first one counted, so the finder decides.
    if ((counted == count || at == windowStart) && (at == windowStart || text.at(at - 1).unicode() < 0x80))
        return text.mid(at, end - at);
    return lastCharactersByFinder(text, end, count);
}

} // namespace velto::WordReview
