#include "app/model/preview/PreviewFormulas.h"

#include "VeltoCore/foundation/Regex.h"

namespace velto::PreviewFormulas {

namespace {

const QString inlineOpen = QStringLiteral("<span class=\"math inline\">");
const QString displayOpen = QStringLiteral("<span class=\"math display\">");
const QString spanClose = QStringLiteral("</span>");

QString unescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// The TeX between MathJax's delimiters; none when the span holds other text.
std::optional<QString> delimited(const QString &inner, bool display)
{
    const QString open = display ? QStringLiteral("\\[") : QStringLiteral("\\(");
    const QString close = display ? QStringLiteral("\\]") : QStringLiteral("\\)");
    if (inner.size() < 4 || !inner.startsWith(open) || !inner.endsWith(close))
        return std::nullopt;
    return inner.mid(2, inner.size() - 4);
}

} // namespace

QList<Formula> find(const QString &html)
{
    QList<Formula> found;
    static const QString marker = QStringLiteral("<span class=\"math ");
    for (qsizetype at = html.indexOf(marker); at >= 0; at = html.indexOf(marker, at + 1)) {
        const bool display = QStringView(html).mid(at).startsWith(displayOpen);
        if (!display && !QStringView(html).mid(at).startsWith(inlineOpen))
            continue;
        const qsizetype start = at + (display ? displayOpen.size() : inlineOpen.size());
        const qsizetype end = html.indexOf(spanClose, start);
        if (end < 0)
            break;
        const std::optional<QString> tex = delimited(html.mid(start, end - start), display);
        if (!tex || tex->trimmed().isEmpty())
            continue;
        found.append({TextRange(at, end + spanClose.size() - at), unescaped(*tex), display});
        at = end;
    }
    return found;
}

bool hasFormulas(const QString &html) { return html.contains(QLatin1String("<span class=\"math ")); }

QString key(bool display, const QString &tex) { return (display ? QStringLiteral("D|") : QStringLiteral("I|")) + tex; }

QString withPictures(const QString &html, const QList<Formula> &formulas, const QHash<QString, QString> &pictures)
{
    QString out;
    out.reserve(html.size());
    qsizetype position = 0;
    for (const Formula &formula : formulas) {
        const auto picture = pictures.constFind(key(formula.display, formula.tex));
        if (picture == pictures.constEnd())
            continue;
        out += QStringView(html).mid(position, formula.range.location - position);
        out += formula.display ? displayOpen : inlineOpen;
        out += *picture;
        out += spanClose;
        position = formula.range.end();
    }
    out += QStringView(html).mid(position);
    return out;
}

QString markHelpFormulas(const QString &escapedLine)
{
    // A formula opens at a "$" not followed by a space and closes at the
    // next "$" not preceded by one, as pandoc reads "$…$".
    static const Regex formula(QStringLiteral("(?<![\\\\$])\\$(?=[^\\s$])([^$]*?[^\\s\\\\$])\\$(?![0-9$])"));
    const QStringList parts = escapedLine.split(u'`');
    QStringList marked;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Odd parts stand between backquotes: code, left as it is.
        marked.append(i % 2 == 1 && i + 1 < parts.size()
                          ? parts[i]
                          : formula.replace(parts[i], QStringLiteral("<span class=\"math inline\">\\\\($1\\\\)</span>")));
    }
    return marked.join(u'`');
}

} // namespace velto::PreviewFormulas
