#include "app/preview/web/PreviewPagePolicy.h"

#include "VeltoCore/foundation/Regex.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QUuid>

namespace velto::PreviewPagePolicy {

QString contentSecurityPolicy(const QString &nonce)
{
    const QString sources = QString::fromLatin1(scheme) + QStringLiteral(": data:");
    const QString scripts = nonce.isEmpty() ? QStringLiteral("'none'") : QStringLiteral("'nonce-") + nonce + u'\'';
    return QStringLiteral("default-src 'none'; script-src ") + scripts + QStringLiteral("; style-src 'unsafe-inline' ")
        + sources + QStringLiteral("; img-src ") + sources + QStringLiteral(" blob:; font-src ") + sources
        + QStringLiteral("; media-src ") + sources
        + QStringLiteral("; connect-src 'none'; frame-src 'none'; object-src 'none'; base-uri 'none'; "
                         "form-action 'none'");
}

QString withPolicy(const QString &html, const QString &nonce)
{
    const QString meta = QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"")
        + contentSecurityPolicy(nonce) + QStringLiteral("\">");
    static const Regex head(QStringLiteral("<head(\\s[^>]*)?>"), Regex::CaseInsensitive);
    static const Regex root(QStringLiteral("<html(\\s[^>]*)?>"), Regex::CaseInsensitive);
    for (const Regex *tag : {&head, &root}) {
        if (const auto match = tag->firstMatch(html)) {
            QString page = html;
            page.insert(qsizetype(match->end()), meta);
            return page;
        }
    }
    return meta + html;
}

QString forDarkAppearance(const QString &html)
{
    static const Regex darkQuery(QStringLiteral("prefers-color-scheme\\s*:\\s*dark"), Regex::CaseInsensitive);
    static const Regex lightQuery(QStringLiteral("prefers-color-scheme\\s*:\\s*light"), Regex::CaseInsensitive);
    // "min-width: 0px" always holds, "max-width: 0px" never does.
    QString page = lightQuery.replace(darkQuery.replace(html, QStringLiteral("min-width: 0px")),
                                      QStringLiteral("max-width: 0px"));
    static const Regex head(QStringLiteral("<head(\\s[^>]*)?>"), Regex::CaseInsensitive);
    // Important: the page's own "light dark" (later in its head) would
    // otherwise win, and the engine, which reports a light scheme, would
    // draw dark text on the dark background.
    const QString style = QStringLiteral("<style>:root { color-scheme: dark !important; }</style>");
    if (const auto match = head.firstMatch(page))
        page.insert(qsizetype(match->end()), style);
    else
        page.prepend(style);
    return page;
}

QString scriptNumber(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n') && !text.contains(u'i'))
        text += QStringLiteral(".0");
    return text;
}

QString scriptString(const QString &text)
{
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // "[\"…\"]" without the brackets.
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString zoomScript(double zoom)
{
    return QStringLiteral("document.documentElement.style.setProperty('--zoom', '") + scriptNumber(zoom)
        + QStringLiteral("')");
}

std::optional<QString> scrollToAnchorScript(const QString &id, bool animated)
{
    if (id.isEmpty())
        return std::nullopt;
    return QStringLiteral("(function () { var e = document.getElementById(") + scriptString(id)
        + QStringLiteral("); if (e) e.scrollIntoView({behavior: '") + (animated ? QStringLiteral("smooth") : QStringLiteral("auto"))
        + QStringLiteral("', block: 'start'}); })();");
}

QString sectionScrollScript(const QString &docID, double fraction)
{
    return QStringLiteral(
               "(function () {\n"
               "  var id = 'velto-doc-' + %1, f = %2;\n"
               "  var anchor = document.getElementById(id);\n"
               "  if (!anchor) return;\n"
               "  var top = function (e) { return e.getBoundingClientRect().top + window.scrollY; };\n"
               "  var start = top(anchor);\n"
               "  var end = document.documentElement.scrollHeight;\n"
               "  var all = document.querySelectorAll('[id^=\"velto-doc-\"]');\n"
               "  for (var i = 0; i < all.length; i++) {\n"
               "    if (all[i] === anchor && i + 1 < all.length) { end = top(all[i + 1]); break; }\n"
               "  }\n"
               "  var max = Math.max(start, end - window.innerHeight);\n"
               "  window.scrollTo(0, start + f * (max - start));\n"
               "})();")
        .arg(scriptString(docID), scriptNumber(fraction));
}

QString pageScrollScript(double fraction)
{
    return QStringLiteral("(function () { var max = document.documentElement.scrollHeight - window.innerHeight; "
                          "if (max > 0) window.scrollTo(0, %1 * max); })();")
        .arg(scriptNumber(fraction));
}

bool showsPreview(const QUrl &url)
{
    if (url.isEmpty())
        return true;
    if (url.fileName().startsWith(QLatin1String(".velto-preview")))
        return true;
    return url.path().endsWith(u'/') || url.scheme() == u"data" || url == QUrl(QStringLiteral("about:blank"));
}

QString newViewToken()
{
    return u'P' + QUuid::createUuid().toString(QUuid::Id128).left(7).toUpper();
}

QString pageFileName(const QString &token, quint64 generation)
{
    return QString::fromLatin1(pagePrefix) + token + u'-' + QString::number(generation) + QStringLiteral(".html");
}

} // namespace velto::PreviewPagePolicy
