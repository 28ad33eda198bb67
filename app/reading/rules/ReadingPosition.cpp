/*
 * Writes a reading position as one line of text, reads it back, and builds the key that names it.
 * format() and parse() are a pair: numbers use the C notation in both directions, so the system's
 * language has no effect on stored text. parse() takes the text as a whole or not at all, and
 * leaves it to the caller whether such a page exists.
 */
#include "app/reading/rules/ReadingPosition.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace velto::ReadingPositions {

namespace {

QString shortestNumber(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 36 is written "36.0" and 500.5 stays as it is. A form with an exponent, such as "1e+20",
    // gets no ".0", and neither do infinity and NaN.
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n')
        && !text.contains(u'i'))
        text += QStringLiteral(".0");
    return text;
}

std::optional<int> signedInteger(const QString &text)
{
    qsizetype start = 0;
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        start = 1;
    if (start == text.size())
        return std::nullopt;
    // After one optional sign only ASCII digits pass, so "+3" is read and a lone "-" is not. A
    // number too large for int passes this loop and is turned down by toInt().
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

QString key(const QUuid &item)
{
    return QStringLiteral("readingPosition:") + item.toString(QUuid::WithoutBraces).toUpper();
}

QString format(const ReadingPosition &position)
{
    return QString::number(position.page) + u'|' + shortestNumber(position.x) + u'|' + shortestNumber(position.y);
}

std::optional<ReadingPosition> parse(const QString &stored)
{
    const QStringList pieces = stored.split(u'|', Qt::SkipEmptyParts);
    if (pieces.size() != 3)
        return std::nullopt;
    const std::optional<int> page = signedInteger(pieces[0]);
    const std::optional<double> x = number(pieces[1]);
    const std::optional<double> y = number(pieces[2]);
    if (!page || !x || !y)
        return std::nullopt;
    return ReadingPosition{*page, *x, *y};
}

} // namespace velto::ReadingPositions
