/*
 * Collects the cross-reference labels that R and Python code cells of a Quarto document declare in
 * their “#| label:” options. It walks the lines once with a small state: outside a cell it looks
 * only for an opening fence, inside one for the closing fence or a label. Labels come back in
 * document order, duplicates included.
 */
#include "VeltoCore/history/QuartoCrossReferenceLabels.h"

#include "VeltoCore/foundation/Regex.h"

#include <cstdlib>

namespace velto::QuartoCrossReferenceLabels {

namespace {

// The expression is never deleted; the static references in the callers keep it for the life of
// the process and compile each pattern once.
const Regex &compiled(const QString &pattern, int options)
{
    auto *regex = new Regex(pattern, options);
    if (!regex->isValid())
        std::abort(); // a constant pattern that does not compile is a build fault
    return *regex;
}

const Regex &cellOpener()
{
    static const Regex &regex = compiled(
        QStringLiteral("^[ \\t]{0,3}(`{3,}|~{3,})[ \\t]*\\{[ \\t]*(r|python)(?:[ \\t,][^}]*)?\\}[ \\t]*$"),
        Regex::CaseInsensitive);
    return regex;
}

// Captures the label without quotes or trailing comment: “#| label: "fig-growth"” gives
// “fig-growth”. Labels without a listed prefix don't match.
const Regex &labelOption()
{
    static const Regex &regex = compiled(
        QStringLiteral("^[ \\t]*#\\|[ \\t]*label:[ \\t]*[\"']?((?:fig|sec|eq|tbl|lst)[:-][A-Za-z0-9_:.-]+)[\"']?(?:[ \\t]+#.*)?[ \\t]*$"),
        Regex::NoOptions);
    return regex;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QStringList labels(const QString &markdown)
{
    QString text = markdown;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));

    QStringList result;
    QChar fence;
    qsizetype fenceLength = 0;
    bool inCell = false;
    for (const QString &line : lines) {
        if (!inCell) {
            if (const auto match = cellOpener().firstMatch(line)) {
                const QString opener = match->captured(1);
                fence = opener.at(0);
                fenceLength = opener.size();
                inCell = true;
            }
            continue;
        }
        qsizetype i = 0;
        while (i < line.size() && isBlank(line.at(i)))
            ++i;
        qsizetype count = 0;
        while (i + count < line.size() && line.at(i + count) == fence)
            ++count;
        // A closing fence needs the opener's character, at least its length and nothing but blanks
        // after it, so three backticks don't close a cell opened with four.
        if (count >= fenceLength) {
            bool restBlank = true;
            for (qsizetype j = i + count; j < line.size(); ++j)
                restBlank = restBlank && isBlank(line.at(j));
            if (restBlank) {
                inCell = false;
                continue;
            }
        }
        if (const auto match = labelOption().firstMatch(line))
            result.append(match->captured(1));
    }
    return result;
}

} // namespace velto::QuartoCrossReferenceLabels
