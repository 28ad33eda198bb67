#include "app/model/review/WordReviewText.h"

namespace velto::WordReview {

QRegularExpression dotAllPattern(const QString &pattern)
{
    QRegularExpression compiled(pattern, QRegularExpression::DotMatchesEverythingOption);
    compiled.optimize();
    return compiled;
}

QList<QStringList> regexMatches(const QRegularExpression &pattern, const QString &text)
{
    QList<QStringList> matches;
    if (!pattern.isValid())
        return matches;
    const int groups = pattern.captureCount();
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QStringList captured;
        captured.reserve(groups + 1);
        for (int group = 0; group <= groups; ++group)
            captured.append(match.captured(group));
        matches.append(std::move(captured));
    }
    return matches;
}

QList<QStringList> regexMatches(const QString &pattern, const QString &text)
{
    return regexMatches(dotAllPattern(pattern), text);
}

QHash<QString, QString> attributes(QStringView text)
{
    static const QRegularExpression pair = dotAllPattern(QStringLiteral("(\\w[\\w-]*)=\"([^\"]*)\""));
    QHash<QString, QString> found;
    QRegularExpressionMatchIterator it = pair.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        found.insert(match.captured(1), match.captured(2));
    }
    return found;
}

QString decodeEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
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
            i += 5;
        } else if (const QRegularExpressionMatch match =
                       numeric.match(text, i, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
                   match.hasMatch()) {
            bool ok = false;
            const uint value = match.captured(2).toUInt(&ok, match.captured(1) == u"x" ? 16 : 10);
            if (ok && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
                const char32_t scalar = value;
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

QString paragraphText(const QString &xml)
{
    static const QRegularExpression pieces =
        dotAllPattern(QStringLiteral("<w:t(?:\\s[^>]*)?>(.*?)</w:t>|<w:(tab|br|cr)\\b[^>]*/>"));
    QString text;
    QRegularExpressionMatchIterator it = pieces.globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QStringView element = match.capturedView(2);
        if (element == u"tab")
            text += u'\t';
        else if (element == u"br" || element == u"cr")
            text += u'\n';
        else
            text += decodeEntities(match.captured(1));
    }
    return text;
}

} // namespace velto::WordReview
