#include "app/model/review/WordMarkup.h"

#include "VeltoCore/text/review/CriticMarkup.h"

#include <QStringList>

namespace velto::WordMarkup {

namespace {

// Word's run text: line feeds become breaks, tabs become tab runs.
QString runs(const QString &text, const char *textElement)
{
    const QString open = QStringLiteral("<w:r><w:%1 xml:space=\"preserve\">").arg(QLatin1StringView(textElement));
    const QString close = QStringLiteral("</w:%1></w:r>").arg(QLatin1StringView(textElement));
    QString out;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += QStringLiteral("<w:r><w:br/></w:r>");
        if (!lines[i].isEmpty())
            out += open + xmlEscaped(lines[i]) + close;
    }
    return out;
}

QString openxml(const QString &xml) { return CriticMarkup::rawInline(xml, QStringLiteral("openxml")); }

} // namespace

QString xmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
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
        default:
            // Characters XML 1.0 cannot hold are dropped.
            if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
                break;
            out += c;
        }
    }
    return out;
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
    const QString name = xmlEscaped(author.isEmpty() ? QStringLiteral("Velto") : author);
    const QString when = date.toUTC().toString(Qt::ISODate);
    QString xml;
    if (!deleted.isEmpty())
        xml += QStringLiteral("<w:del w:id=\"%1\" w:author=\"%2\" w:date=\"%3\">").arg(n).arg(name, when)
            + runs(deleted, "delText") + QStringLiteral("</w:del>");
    if (!inserted.isEmpty())
        xml += QStringLiteral("<w:ins w:id=\"%1\" w:author=\"%2\" w:date=\"%3\">").arg(n + 1).arg(name, when)
            + runs(inserted, "t") + QStringLiteral("</w:ins>");
    return xml.isEmpty() ? QString() : openxml(xml);
}

} // namespace velto::WordMarkup
