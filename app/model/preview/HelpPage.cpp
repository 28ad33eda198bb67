/*
 * Turns a bundled Markdown help document into a complete HTML page. The short page() picks the
 * language and reads from the application's resources, while the long one takes the reading
 * function from its caller. The text then goes through markdownToHTML, which sorts lines into
 * headings, list items and paragraphs and hands the text of each block to inlineHTML.
 */
#include "app/model/preview/HelpPage.h"

#include "app/model/preview/PreviewFormulas.h"

#include "app/model/compile/tools/PandocInput.h"

#include "VeltoCore/foundation/Regex.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

namespace velto::HelpPage {

// The body is left open here; page() adds the closing tags after the content.
const QString &head()
{
    static const QString text = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>\n"
        ":root { color-scheme: light dark; }\n"
        "body { font: 14px/1.55 -apple-system, sans-serif;\n"
        "       max-width: 38em; margin: 0 auto; padding: 1.5em 2em; }\n"
        "h1 { font-size: 1.5em; } h2 { font-size: 1.15em; margin-top: 1.6em; }\n"
        "code { font-family: ui-monospace, Menlo, monospace; font-size: 0.9em;\n"
        "       background: rgba(127,127,127,0.12); padding: 0.1em 0.3em;\n"
        "       border-radius: 4px; }\n"
        "li { margin: 0.25em 0; }\n"
        "a { color: #1da0f2; }\n"
        "</style></head><body>");
    return text;
}

QString markdown(const QString &resource, const QString &language,
                 const std::function<std::optional<QString>(const QString &fileName)> &read)
{
    // The translated document is tried before the plain one: for "guide" and "de", guide_de.md and
    // then guide.md. If neither can be read, a short notice in Markdown takes their place, so the
    // page still has content.
    for (const QString &name : {resource + u'_' + language, resource}) {
        if (const std::optional<QString> text = read(name + QStringLiteral(".md")))
            return *text;
    }
    return QStringLiteral("# ") + QCoreApplication::translate("HelpPage", "Not found") + QStringLiteral("\n\n")
        + QCoreApplication::translate("HelpPage", "The bundled %1 resource is missing.").arg(resource + QStringLiteral(".md"));
}

QString page(const QString &resource, const QString &language,
             const std::function<std::optional<QString>(const QString &fileName)> &read)
{
    return head() + markdownToHTML(markdown(resource, language, read)) + QStringLiteral("</body></html>");
}

QString page(const QString &resource)
{
    const QStringList languages = QLocale().uiLanguages();
    // "de-DE" names the German documents "_de".
    const QString language = languages.isEmpty() ? QStringLiteral("en") : languages.first().section(u'-', 0, 0);
    return page(resource, language, [](const QString &fileName) -> std::optional<QString> {
        QFile file(QStringLiteral(":/velto/help/") + fileName);
        // Returning nothing makes markdown() go on to its next file name.
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return PandocService::strictUtf8(file.readAll());
    });
}

QString inlineHTML(const QString &text)
{
    static const Regex code(QStringLiteral("`([^`]+)`"));
    static const Regex strong(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
    // A star next to a word character or another star does not open or close emphasis, so 2*3*4
    // stays as written.
    static const Regex emphasis(QStringLiteral("(?<![\\w*])\\*([^*\\n]+)\\*(?![\\w*])"));
    static const Regex link(QStringLiteral("\\[([^\\]]+)\\]\\(([^)\\s]+)\\)"));
    QString html = text;
    // The ampersand has to be replaced first; later it would also hit the entities made below and
    // turn &lt; into &amp;lt;. Escaping as a whole comes before the tags are added, or they would
    // be escaped too.
    html.replace(u'&', QStringLiteral("&amp;"));
    html.replace(u'<', QStringLiteral("&lt;"));
    html.replace(u'>', QStringLiteral("&gt;"));
    // "$…$" outside code is a formula, typeset like the preview's.
    html = PreviewFormulas::markHelpFormulas(html);
    html = code.replace(html, QStringLiteral("<code>$1</code>"));
    html = strong.replace(html, QStringLiteral("<strong>$1</strong>"));
    html = emphasis.replace(html, QStringLiteral("<em>$1</em>"));
    return link.replace(html, QStringLiteral("<a href=\"$2\">$1</a>"));
}

QString markdownToHTML(const QString &markdown)
{
    // Takes "12. Save" as an item: the match ends at 4, leaving "Save". The number is dropped, as
    // the item joins the same kind of list as a dash does.
    static const Regex numbered(QStringLiteral("^\\d+\\. "));
    QStringList output;
    QStringList paragraph;
    bool listOpen = false;
    // Writes the collected lines as one paragraph, joined by spaces. It does nothing when none are
    // waiting, so each block can call it first.
    const auto flush = [&] {
        if (paragraph.isEmpty())
            return;
        output.append(QStringLiteral("<p>") + inlineHTML(paragraph.join(u' ')) + QStringLiteral("</p>"));
        paragraph.clear();
    };
    const auto closeList = [&] {
        if (listOpen)
            output.append(QStringLiteral("</ul>"));
        listOpen = false;
    };
    // The waiting paragraph is written before the list opens, which keeps the blocks in document
    // order. Items that follow one another share the open list.
    const auto item = [&](const QString &text) {
        flush();
        if (!listOpen)
            output.append(QStringLiteral("<ul>"));
        listOpen = true;
        output.append(QStringLiteral("<li>") + inlineHTML(text) + QStringLiteral("</li>"));
    };
    for (const QString &line : markdown.split(u'\n')) {
        // The line is trimmed into a copy, because its own indentation is still needed below to
        // recognise the continuation of an item.
        qsizetype start = 0;
        qsizetype end = line.size();
        while (start < end && (line.at(start) == u' ' || line.at(start) == u'\t'))
            ++start;
        while (end > start && (line.at(end - 1) == u' ' || line.at(end - 1) == u'\t'))
            --end;
        const QString t = line.mid(start, end - start);
        // An empty line ends both a paragraph and a list, so items parted by one land in separate
        // lists.
        if (t.isEmpty()) {
            flush();
            closeList();
        } else if (t.startsWith(QLatin1String("## "))) {
            flush();
            closeList();
            output.append(QStringLiteral("<h2>") + inlineHTML(t.mid(3)) + QStringLiteral("</h2>"));
        } else if (t.startsWith(QLatin1String("# "))) {
            flush();
            closeList();
            output.append(QStringLiteral("<h1>") + inlineHTML(t.mid(2)) + QStringLiteral("</h1>"));
        } else if (t.startsWith(QLatin1String("- "))) {
            item(t.mid(2));
        } else if (const auto match = numbered.firstMatch(t)) {
            item(t.mid(match->end()));
        } else if (listOpen && line.startsWith(QLatin1String("  "))) {
            // An indented line continues the last item: its closing tag of five characters is cut
            // off, the text added and the tag put back. So "- Open" followed by "  the file" gives
            // one item, "Open the file".
            if (!output.isEmpty() && output.last().endsWith(QLatin1String("</li>"))) {
                QString &last = output.last();
                last.chop(5);
                last += u' ' + inlineHTML(t) + QStringLiteral("</li>");
            }
        } else if (listOpen) {
            // A line without the indentation ends the list and starts a paragraph.
            closeList();
            paragraph.append(t);
        } else {
            paragraph.append(t);
        }
    }
    // The text need not end in an empty line; what is still open is written here.
    flush();
    closeList();
    return output.join(u'\n');
}

} // namespace velto::HelpPage
