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

// The opening of a formula's span: pandoc wraps its HTML lines, so the
// attribute may stand on the next line ("<span\nclass=\"math inline\">").
const Regex &formulaOpening()
{
    static const Regex opening(QStringLiteral(R"re(<span\s+class="math (inline|display)">)re"));
    return opening;
}

} // namespace

QList<Formula> find(const QString &html)
{
    QList<Formula> found;
    if (!html.contains(QLatin1String("class=\"math ")))
        return found;
    qsizetype after = 0; // the end of the last formula taken
    for (const RegexMatch &match : formulaOpening().allMatches(html)) {
        if (match.start() < after)
            continue;
        const bool display = match.captured(1) == u"display";
        const qsizetype start = match.end();
        const qsizetype end = html.indexOf(spanClose, start);
        if (end < 0)
            break;
        const std::optional<QString> tex = delimited(html.mid(start, end - start), display);
        if (!tex || tex->trimmed().isEmpty())
            continue;
        found.append({TextRange(match.start(), end + spanClose.size() - match.start()), unescaped(*tex), display});
        after = end + spanClose.size();
    }
    return found;
}

bool hasFormulas(const QString &html)
{
    return html.contains(QLatin1String("class=\"math ")) && formulaOpening().firstMatch(html).has_value();
}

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
