#pragma once

// Hostile Markdown for the preview renderer: payloads that tried to turn a
// document's text into markup, in every block a payload can sit in, shared by
// the preview safety test and the fuzz driver.
#include "VeltoCore/text/bibliography/BibEntry.h"
#include "VeltoCore/text/html/MarkdownHTML.h"

#include <QStringList>

namespace hostilehtml {

inline QStringList payloads()
{
    return {
        QStringLiteral("![a](x[q)](/onerror=document.title='PWNED'//)"),
        QStringLiteral("![a[q](x)](/onerror=alert)"),
        QStringLiteral("![$x$](y)"),
        QStringLiteral("[a](http://x/_b_/c)"),
        QStringLiteral("[a](javascript:alert(1))"),
        QStringLiteral("![a](java\tscript:alert(1))"),
        QStringLiteral("<script>alert(1)</script>"),
        QStringLiteral("<img src=x onerror=alert(1)>"),
        QStringLiteral("[x](\"onmouseover=alert(1))"),
        QStringLiteral("[a](x'onclick='alert(1))"),
        QStringLiteral("**a [b** c](x)"),
        QStringLiteral("[`a](x)`"),
        QStringLiteral("![`](x)`](y)"),
        QStringLiteral("$x$ [a]($y$) ![b]($$z$$)"),
        QStringLiteral("![\\(a\\)](\\[b\\])"),
        QStringLiteral("\uFDD00\uFDD1 \uFDD01\uFDD1[a](b)"),
        QStringLiteral("\uFFFC0\uFFFC and \uE000velto-hard-break\uE001"),
        QStringLiteral("~~[a](x~~) _[a](x_y)_ *[a](x*y)*"),
        QStringLiteral("[![a](b)](c) ![[a](b)](c)"),
        QStringLiteral("<!-- x --> ]]> <![CDATA[ x ]]> &lt;b&gt; &#60;i&#62;"),
        QStringLiteral("[@key] [@key; @other] @key"),
        QStringLiteral("`![a](b\"c)` ``[a](b)``"),
        QStringLiteral("![a](b){width=\"50%\" onload=x}"),
    };
}

// Each payload in a paragraph, a heading, lists, a quote, a table, a figure
// line and front matter, and some of them together.
inline QStringList corpus()
{
    QStringList documents;
    for (const QString &p : payloads()) {
        documents << p << QStringLiteral("# ") + p << QStringLiteral("- ") + p << QStringLiteral("1. ") + p
                  << QStringLiteral("- [x] ") + p << QStringLiteral("> ") + p + QStringLiteral("\n> > ") + p
                  << QStringLiteral("| ") + p + QStringLiteral(" | b |\n|---|---|\n| ") + p + QStringLiteral(" | c |")
                  << QStringLiteral("![") + p + QStringLiteral("](img.png){width=50%}")
                  << QStringLiteral("line one\\\n") + p + QStringLiteral("\\")
                  << QStringLiteral("---\ntitle: '") + p + QStringLiteral("'\nauthor:\n  - name: '") + p
                         + QStringLiteral("'\n    affiliation: '") + p + QStringLiteral("'\nkeywords: [x]\nlang: '")
                         + p + QStringLiteral("'\n---\n");
    }
    documents << payloads().join(u'\n') << payloads().join(QStringLiteral(" "));
    return documents;
}

// The page for document `index`: KaTeX on every other page, and a
// bibliography whose entry is as hostile as the documents.
inline QString page(const QString &document, qsizetype index)
{
    const QList<velto::BibEntry> bibliography{
        velto::BibEntry(QStringLiteral("key"), QStringLiteral("article"), QStringLiteral("<img src=x onerror=1>"),
                        QStringLiteral("O\"Brien, <b>Ann</b>"), QStringLiteral("2024")),
    };
    return velto::MarkdownHTML::render(document, index % 2 == 0, index % 3 == 0 ? bibliography : QList<velto::BibEntry>{},
                                       velto::MarkdownPreviewStyle::classic);
}

} // namespace hostilehtml
