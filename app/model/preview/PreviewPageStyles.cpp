/*
 * Supplies the style and script pieces that preview pages are put together from: the named style
 * sheet, drop-cap rules, the diagram library with its starter, and the double-click reporter. Most
 * functions turn their arguments into text and keep no state. The exception is the diagram
 * library, read from disk once and then held for the life of the process, unless a test has set
 * another in its place. That library is passed back in by the caller, so mermaidScript itself
 * reads no file.
 */
#include "app/model/preview/PreviewPageStyles.h"

#include "VeltoCore/model/TextDirection.h"
#include "VeltoCore/text/html/MarkdownPreviewStyle.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#ifndef VELTO_MERMAID_SOURCE
// A build can define the path of a library file here; it is tried after the installed one.
#define VELTO_MERMAID_SOURCE ""
#endif

namespace velto::PreviewPageStyles {

QString styleSheet(const QString &styleRaw)
{
    // A style name that is not known falls back to classic, so an odd stored setting still gives a
    // styled page.
    const MarkdownPreviewStyle style =
        MarkdownPreviewStyles::fromRawValue(styleRaw).value_or(MarkdownPreviewStyle::classic);
    return MarkdownPreviewStyles::css(style);
}

// Once normalized, ".drop" gives "span.drop", and "lang=de" gives an attribute selector for lang
// with the value "de". Text of neither form, or with an empty key or value, gives none, and
// dropCapCSS then writes no rule for it.
std::optional<QString> spanSelectorCSS(const QString &className)
{
    const QString selector = SpanStyles::normalizedSelector(className);
    if (selector.startsWith(u'.') || selector.startsWith(u'#'))
        return QStringLiteral("span") + selector;
    // Splits at the first equals sign, so a value may hold more of them: "k=a=b" has the key "k"
    // and the value "a=b".
    const qsizetype equals = selector.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QString key = selector.first(equals);
    QString value = selector.sliced(equals + 1);
    if (key.isEmpty() || value.isEmpty())
        return std::nullopt;
    // Backslashes are doubled before quotes are escaped. The other way round, the backslash added
    // for a quote would itself be doubled and the quote would end the CSS string early.
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'"', QStringLiteral("\\\""));
    return QStringLiteral("span[") + key + QStringLiteral("=\"") + value + QStringLiteral("\"]");
}

QString dropCapCSS(const QList<SpanStyle> &styles)
{
    QStringList selectors;
    for (const SpanStyle &style : styles) {
        if (style.look != SpanStyle::Look::dropCap)
            continue;
        if (const auto selector = spanSelectorCSS(style.className); selector && !selectors.contains(*selector))
            selectors.append(*selector);
    }
    // Sorted and without duplicates, the CSS is the same whatever order the styles are listed in,
    // so a mere reordering does not make the page's inputs differ.
    std::sort(selectors.begin(), selectors.end());
    static const QString body = QStringLiteral(
        " {\n"
        "    float: left;\n"
        "    display: block;\n"
        "    font-family: Georgia, \"Iowan Old Style\", Palatino, \"Times New Roman\", serif;\n"
        "    font-size: 4.1em;\n"
        "    font-weight: 700;\n"
        "    line-height: 0.82;\n"
        "    margin: 0.03em 0.12em 0 0;\n"
        "    text-indent: 0;\n"
        "}");
    QStringList rules;
    for (const QString &selector : selectors)
        rules.append(selector + body);
    return rules.join(u'\n');
}

// Works on a copy. A length of 0 inserts without removing: "abcd" at 1 with length 2 and "X" gives
// "aXd", with length 0 "aXbcd".
QString spliceString(const QString &text, qsizetype position, qsizetype length, const QString &insertion)
{
    QString result = text;
    result.replace(position, length, insertion);
    return result;
}

QString injectPreviewStyle(const QString &document, const QString &styleRaw, const QString &dropCaps)
{
    const QString block = QStringLiteral("<style>") + styleSheet(styleRaw) + u'\n' + dropCaps + u'\n'
        + TextDirection::bidiCSS() + QStringLiteral("</style>");
    // At the end of the head, the block follows the document's own head styles and wins over rules
    // of equal weight. Without a closing head tag it goes before the closing body tag, and failing
    // that to the very start.
    qsizetype at = document.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    if (at < 0)
        at = document.indexOf(QLatin1String("</body>"), 0, Qt::CaseInsensitive);
    if (at < 0)
        at = 0;
    return spliceString(document, at, 0, block);
}

namespace {

// None means no override; a string that is set, even an empty one, replaces the library read from
// disk.
std::optional<QString> &mermaidOverride()
{
    static std::optional<QString> library;
    return library;
}

QString readMermaidLibrary()
{
    for (const QString &path : mermaidLibraryCandidates()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString text = QString::fromUtf8(file.readAll());
        if (text.isEmpty())
            continue;
        // The HTML parser ends a script at the first closing script tag, even inside a JavaScript
        // string, which would cut the library short. The escaped slash means the same to
        // JavaScript.
        text.replace(QLatin1String("</script>"), QLatin1String("<\\/script>"), Qt::CaseInsensitive);
        return text;
    }
    return QString();
}

} // namespace

QStringList mermaidLibraryCandidates()
{
    QStringList candidates;
    const QString program = QCoreApplication::applicationDirPath();
    // For a program in /usr/bin this leads to /usr/share/velto/preview. Whether the file exists is
    // left to readMermaidLibrary, which takes the first candidate that opens and is not empty.
    if (!program.isEmpty())
        candidates.append(program + QStringLiteral("/../share/velto/preview/mermaid.min.js"));
    if (const QString source = QStringLiteral(VELTO_MERMAID_SOURCE); !source.isEmpty())
        candidates.append(source);
    return candidates;
}

const QString &mermaidLibrary()
{
    if (mermaidOverride())
        return *mermaidOverride();
    // Read at the first call without an override; a file installed later is not noticed until the
    // program restarts.
    static const QString library = readMermaidLibrary();
    return library;
}

void setMermaidLibraryForTesting(const std::optional<QString> &library)
{
    mermaidOverride() = library;
}

bool hasMermaidDiagram(const QString &html)
{
    // The match stays inside one double-quoted class value, so "sourceCode mermaid" counts but the
    // word in running text does not.
    static const QRegularExpression diagram(QStringLiteral("class=\"[^\"]*mermaid"));
    return diagram.match(html).hasMatch();
}

QString mermaidScript(const QString &html, const QString &library, const QString &nonce)
{
    // A page without diagrams is spared the whole library.
    if (library.isEmpty() || !hasMermaidDiagram(html))
        return QString();
    const QString open = nonce.isEmpty() ? QStringLiteral("<script>")
                                         : QStringLiteral("<script nonce=\"") + nonce + QStringLiteral("\">");
    // Reduces each diagram block to its plain text in a "pre" of class "mermaid", dropping any
    // highlighting spans, then draws them. A failure can be thrown at once or arrive through the
    // returned promise, so both lead to the fallback. Light or dark is chosen when the script
    // runs.
    static const QString run = QStringLiteral(
        "(function () {\n"
        "  if (typeof mermaid === 'undefined') return;\n"
        "  var dark = window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches;\n"
        "  document.querySelectorAll('pre.mermaid, pre.sourceCode.mermaid, code.mermaid').forEach(function (el) {\n"
        "    var pre = el.tagName === 'CODE' ? (el.closest('pre') || el) : el;\n"
        "    var text = el.textContent;\n"
        "    pre.textContent = text;\n"
        "    pre.className = 'mermaid';\n"
        "    pre.removeAttribute('data-processed');\n"
        "  });\n"
        "  mermaid.initialize({ startOnLoad: false, theme: dark ? 'dark' : 'default', securityLevel: 'strict' });\n"
        "  var fallback = function () { try { mermaid.init(undefined, 'pre.mermaid'); } catch (e) {} };\n"
        "  try {\n"
        "    var done = mermaid.run({ querySelector: 'pre.mermaid' });\n"
        "    if (done && done.catch) done.catch(fallback);\n"
        "  } catch (e) { fallback(); }\n"
        "})();\n");
    // The library stands in a script of its own ahead of the starter, which needs the global it
    // defines; both carry the nonce.
    return open + library + QStringLiteral("</script>") + open + run
        + QStringLiteral("</script><style>pre.mermaid { background: none; text-align: center; } "
                         "pre.mermaid svg { max-width: 100%; }</style>");
}

// The name is placed after a dot in the script, so it must be a plain JavaScript identifier, and
// the page must already have QWebChannel and its transport. A flag on the window keeps a second
// run from adding another listener. The occurrence counts from 0: in "the cat saw the dog",
// double-clicking the second "the" finds one before it and reports 1. Outside a block with a
// source line, the line stays -1.
QString doubleClickScript(const QString &channelObject)
{
    return QStringLiteral(
               "(function () {\n"
               "  if (window.__veltoDoubleClick) return;\n"
               "  window.__veltoDoubleClick = true;\n"
               "  new QWebChannel(qt.webChannelTransport, function (channel) {\n"
               "    var bridge = channel.objects.%1;\n"
               "    document.addEventListener('dblclick', function () {\n"
               "      var selection = window.getSelection();\n"
               "      var word = selection ? selection.toString() : '';\n"
               "      var context = '', anchor = '', line = -1, occurrence = 0;\n"
               "      try {\n"
               "        var node = selection.anchorNode, offset = selection.anchorOffset;\n"
               "        if (node && node.textContent) {\n"
               "          var text = node.textContent;\n"
               "          context = text.substring(Math.max(0, offset - 30), Math.min(text.length, offset + 40));\n"
               "        }\n"
               "        var element = node && node.nodeType === 1 ? node : (node ? node.parentElement : null);\n"
               "        for (var at = element; at; at = at.parentElement) {\n"
               "          var id = at.id || '';\n"
               "          if (id.indexOf('ref-') === 0 || id.indexOf('meta-') === 0) { anchor = id; break; }\n"
               "        }\n"
               "        // The block's source line, and which appearance of the word in it.\n"
               "        var block = element ? element.closest('[data-velto-line]') : null;\n"
               "        if (block && word) {\n"
               "          line = parseInt(block.getAttribute('data-velto-line'), 10);\n"
               "          var before = document.createRange();\n"
               "          before.setStart(block, 0);\n"
               "          before.setEnd(node, offset);\n"
               "          var seen = before.toString().toLowerCase(), sought = word.trim().toLowerCase();\n"
               "          for (var i = seen.indexOf(sought); sought && i >= 0; i = seen.indexOf(sought, i + 1))\n"
               "            occurrence++;\n"
               "        }\n"
               "      } catch (e) {}\n"
               "      bridge.doubleClicked(word, context, anchor, line, occurrence);\n"
               "    }, true);\n"
               "  });\n"
               "})();\n")
        .arg(channelObject);
}

} // namespace velto::PreviewPageStyles
