/*
 * Builds the HTML edits and script texts a preview page needs, and judges whether a URL shows the
 * preview and whether a page can be updated without a load. Apart from regular expressions
 * compiled once, nothing is kept between calls: text goes in and new text comes out. Values placed
 * in scripts go through scriptNumber or scriptString, so they arrive as one literal and cannot end
 * the statement around them. bodyInPlace and replaceBodyScript belong together: the first yields
 * the new body, the second the script that puts it in.
 */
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
    // A nonce of abc gives 'nonce-abc'. The quotes are part of the policy's syntax; without them
    // the word would be read as a host name.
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
    // A space must follow the tag's name before any attributes, so "<header>" is not taken for the
    // head.
    static const Regex head(QStringLiteral("<head(\\s[^>]*)?>"), Regex::CaseInsensitive);
    static const Regex root(QStringLiteral("<html(\\s[^>]*)?>"), Regex::CaseInsensitive);
    for (const Regex *tag : {&head, &root}) {
        // The match ends just behind the tag's ">". In "<html><head><title>" that is offset 12, so
        // the policy comes before the title and governs whatever follows it.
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
    // Only the words inside the parentheses are exchanged: "(prefers-color-scheme: dark)" becomes
    // "(min-width: 0px)", which is still a valid media query and combines with others as before.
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
    // 1 is written "1" and gets ".0", while 0.25 and 1e+30 stay as they are. The tests for n and i
    // keep the suffix off "nan" and "inf".
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n') && !text.contains(u'i'))
        text += QStringLiteral(".0");
    return text;
}

QString scriptString(const QString &text)
{
    // The array is there because a JSON document takes only an array or an object at its top. The
    // writer escapes quotes, backslashes and line breaks.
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
    // With the anchor at 1000, the next one at 3000 and a window 800 high, max is 2200 and a
    // fraction of 0.5 scrolls to 1600. A section shorter than the window has max equal to start
    // and stays at its anchor. Both values go into one arg() call, which fills them in a single
    // pass; chained calls would also replace a "%2" occurring in the document's id.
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
    // A page 5000 high in a window of 1000 has 4000 to scroll, so 0.25 goes to 1000. A page that
    // fits the window is left alone.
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

namespace {

// Where a page's body begins (after its opening tag) and ends (at its
// closing tag); none for a page without both.
std::optional<std::pair<qsizetype, qsizetype>> bodyRange(const QString &page)
{
    static const Regex opening(QStringLiteral("<body(\\s[^>]*)?>"), Regex::CaseInsensitive);
    const auto start = opening.firstMatch(page);
    if (!start)
        return std::nullopt;
    // The last closing tag counts, as the same words may occur earlier, in a comment for example.
    // When there is none the result is -1, which the next test turns away along with a closing tag
    // ahead of the opening one.
    const qsizetype end = page.lastIndexOf(QLatin1String("</body>"), -1, Qt::CaseInsensitive);
    if (end < qsizetype(start->end()))
        return std::nullopt;
    return std::pair{qsizetype(start->end()), end};
}

} // namespace

std::optional<QString> bodyInPlace(const QString &shown, const QString &next)
{
    const auto was = bodyRange(shown);
    const auto will = bodyRange(next);
    if (!was || !will || was->first != will->first)
        return std::nullopt;
    const QStringView before(shown);
    const QStringView after(next);
    // Pages that withPolicy gave different nonces differ in the part before the body and are
    // therefore loaded. The closing tags may sit at different offsets, since the bodies may differ
    // in length; only the text from there on has to match.
    if (before.first(was->first) != after.first(will->first)
        || before.sliced(was->second) != after.sliced(will->second))
        return std::nullopt;
    const QStringView oldBody = before.sliced(was->first, was->second - was->first);
    const QStringView newBody = after.sliced(will->first, will->second - will->first);
    if (oldBody.contains(QLatin1String("<script"), Qt::CaseInsensitive)
        || newBody.contains(QLatin1String("<script"), Qt::CaseInsensitive))
        return std::nullopt;
    return newBody.toString();
}

// Going from A B C D to A X C D, start stops at 1 and both ends at 2, so B is removed and X goes
// in before C. The ends never pass start, or a node could count as both head and tail: from A A to
// A, just the second A is dropped. Both runs are copied before any change because childNodes is
// live and shrinks as nodes move. With no unchanged tail, before is null and insertBefore appends.
QString replaceBodyScript(const QString &body)
{
    // The new body is parsed as the body's inside (as innerHTML would), and
    // only the run of top-level nodes between the unchanged ones at its
    // start and end is swapped: a key typed in one paragraph lays out that
    // paragraph again, not the whole chapter.
    return QStringLiteral(
               "(function (html) {\n"
               "  var body = document.body;\n"
               "  var range = document.createRange();\n"
               "  range.selectNodeContents(body);\n"
               "  var fresh = range.createContextualFragment(html).childNodes;\n"
               "  var old = body.childNodes;\n"
               "  var start = 0;\n"
               "  while (start < old.length && start < fresh.length && old[start].isEqualNode(fresh[start])) start++;\n"
               "  var endOld = old.length, endNew = fresh.length;\n"
               "  while (endOld > start && endNew > start && old[endOld - 1].isEqualNode(fresh[endNew - 1])) {\n"
               "    endOld--; endNew--;\n"
               "  }\n"
               "  var before = endOld < old.length ? old[endOld] : null;\n"
               "  var drop = Array.prototype.slice.call(old, start, endOld);\n"
               "  var add = Array.prototype.slice.call(fresh, start, endNew);\n"
               "  drop.forEach(function (node) { body.removeChild(node); });\n"
               "  add.forEach(function (node) { body.insertBefore(node, before); });\n"
               "  window.scrollTo(0, 0);\n"
               "})(%1);")
        .arg(scriptString(body));
}

QString newViewToken()
{
    // P and seven hex digits make eight characters. Upper case matters: servedFile raises the
    // URL's host to upper case before it looks the token up.
    return u'P' + QUuid::createUuid().toString(QUuid::Id128).left(7).toUpper();
}

QString pageFileName(const QString &token, quint64 generation)
{
    // Token P1A2B3C4 and generation 3 give ".velto-preview-P1A2B3C4-3.html". servedFile recognises
    // a view's pages by the prefix and token, and showsPreview by the prefix alone.
    return QString::fromLatin1(pagePrefix) + token + u'-' + QString::number(generation) + QStringLiteral(".html");
}

} // namespace velto::PreviewPagePolicy
