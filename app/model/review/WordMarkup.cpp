/*
 * Builds OpenXML fragments as strings and wraps them as raw inlines, so that the converter passes
 * them through unchanged. Texts and author names go through one escaping loop before they are set
 * between tags or in attributes. A tracked change combines that loop with the date and run
 * builders. No state is kept here: the caller hands out the numbers, and one tracked change may
 * use two of them.
 */
#include "app/model/review/WordMarkup.h"

#include "VeltoCore/text/review/CriticMarkup.h"

#include <QStringList>

namespace velto::WordMarkup {

namespace {

// One run whose lines are text elements of `tag` joined by breaks.
QString run(const QString &text, QLatin1StringView tag)
{
    // Without xml:space="preserve" Word drops spaces at the ends of a text element, and a change
    // that starts or ends with one would join words.
    const QString open = u'<' + tag + QStringLiteral(" xml:space=\"preserve\">");
    const QString close = QStringLiteral("</") + tag + u'>';
    QStringList pieces;
    // Empty lines are kept: "a\n\nb" gives three text elements with two breaks between them.
    for (const QString &line : text.split(u'\n'))
        pieces.append(open + xmlEscapedWithApostrophe(line) + close);
    return QStringLiteral("<w:r>") + pieces.join(QStringLiteral("<w:br/>")) + QStringLiteral("</w:r>");
}

QString openxml(const QString &xml) { return CriticMarkup::rawInline(xml, QStringLiteral("openxml")); }

bool allowedInXml(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    const char16_t u = c.unicode();
    if (u < 0x20)
        return u == u'\t' || u == u'\n' || u == u'\r';
    if (u == 0xFFFE || u == 0xFFFF)
        return false;
    // Each half of a surrogate pair is judged by its neighbour, so both halves of a valid pair
    // pass and a lone half is dropped.
    if (c.isHighSurrogate())
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i > 0 && text.at(i - 1).isHighSurrogate();
    return true;
}

QString escaped(const QString &text, bool apostrophe)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\'':
            out += apostrophe ? QStringLiteral("&apos;") : QStringLiteral("'");
            break;
        default:
            if (allowedInXml(text, i))
                out += c;
        }
    }
    return out;
}

} // namespace

QString xmlEscaped(const QString &text) { return escaped(text, false); }

QString xmlEscapedWithApostrophe(const QString &text) { return escaped(text, true); }

QString wordDate(const QDateTime &date)
{
    const QDateTime local = date.toLocalTime();
    const QDateTime whole = local.addMSecs(-local.time().msec());
    // The fixed offset makes ISODate print one; a date in plain local time would be written
    // without it.
    return whole.toOffsetFromUtc(whole.offsetFromUtc()).toString(Qt::ISODate);
}

QString commentRangeStart(int n)
{
    return QStringLiteral("`<w:commentRangeStart w:id=\"%1\"/>`{=openxml}").arg(n);
}

QString commentRangeEnd(int n)
{
    return QStringLiteral("`<w:commentRangeEnd w:id=\"%1\"/><w:r><w:commentReference w:id=\"%1\"/></w:r>`{=openxml}")
        .arg(n);
}

QString trackedChange(const QString &deleted, const QString &inserted, const QString &author, const QDateTime &date,
                      int n)
{
    const QString name = xmlEscapedWithApostrophe(author.isEmpty() ? QStringLiteral("Velto") : author);
    const QString when = wordDate(date);
    QString xml;
    // The number is filled in first, then name and date in one call, so a "%3" inside an author's
    // name is not taken for a placeholder.
    if (!deleted.isEmpty())
        xml += QStringLiteral("<w:del w:id=\"%1\" w:author=\"%2\" w:date=\"%3\">").arg(n).arg(name, when)
            + run(deleted, QLatin1StringView("w:delText")) + QStringLiteral("</w:del>");
    // The number is n + 1 even when nothing was deleted; n then stays unused.
    if (!inserted.isEmpty())
        xml += QStringLiteral("<w:ins w:id=\"%1\" w:author=\"%2\" w:date=\"%3\">").arg(n + 1).arg(name, when)
            + run(inserted, QLatin1StringView("w:t")) + QStringLiteral("</w:ins>");
    return xml.isEmpty() ? QString() : openxml(xml);
}

} // namespace velto::WordMarkup
