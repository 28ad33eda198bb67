/*
 * Switches the separator in cross-reference labels and references between "-" and ":", and
 * separately puts braces around the language of mermaid fences. convertCrossReferenceIDs passes
 * over the lines three times: it marks fenced code, collects the labels defined elsewhere, then
 * rewrites. Collecting before rewriting lets a reference stand ahead of its label. Inline code is
 * kept out by splitting a line at its backticks, and the pieces outside code go through
 * rewriteCrossReferenceLine.
 */
#include "app/model/compile/assembly/CrossReferences.h"

#include "VeltoCore/foundation/Regex.h"

#include <algorithm>
#include <iterator>

namespace velto::CrossReferences {

namespace {

const Regex &labelPrefix()
{
    // The lookbehind leaves "#" out of the match, so a replacement supplies only the kind and the
    // separator.
    static const Regex pattern(QStringLiteral(R"((?<=#)(fig|tbl|eq|sec|lst)([-:]))"));
    return pattern;
}

const Regex &labelDefinition()
{
    static const Regex pattern(QStringLiteral(R"((?<=#)(fig|tbl|eq|sec|lst)([-:])([^\s\]\}:]+))"));
    return pattern;
}

const Regex &reference()
{
    // The identifier also stops at sentence punctuation: "see @fig:plot." yields "plot" and leaves
    // the full stop alone.
    static const Regex pattern(QStringLiteral(R"((?<=@)(fig|tbl|eq|sec|lst)([-:])([^\s\]\)\.,;:]+))"));
    return pattern;
}

// Every label and every rewritten reference holds "#" and a kind: a text
// without any is left as it is (the regular expressions over every line of
// a long chapter took the preview's render several milliseconds). One pass
// from "#" to "#" finds them; a search per kind read the chapter five times.
bool mayDefineLabels(const QString &text)
{
    static const QLatin1String kinds[] = {QLatin1String("fig"), QLatin1String("tbl"), QLatin1String("eq"),
                                          QLatin1String("sec"), QLatin1String("lst")};
    const QStringView view(text);
    // This is only a cheap first test: "#figure" passes it too, and the regular expressions then
    // find no label there.
    for (qsizetype at = view.indexOf(u'#'); at >= 0; at = view.indexOf(u'#', at + 1)) {
        const QStringView after = view.sliced(at + 1);
        if (std::any_of(std::begin(kinds), std::end(kinds), [&](QLatin1String kind) { return after.startsWith(kind); }))
            return true;
    }
    return false;
}

bool isFenceLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1String("```")) || trimmed.startsWith(QLatin1String("~~~"));
}

} // namespace

QStringList splitAtBackticks(const QString &text)
{
    // Joining the pieces gives the text back unchanged: "a `b` c" becomes "a ", "`", "b", "`", "
    // c".
    QStringList pieces;
    QString run;
    for (QChar c : text) {
        if (c != u'`') {
            run.append(c);
            continue;
        }
        if (!run.isEmpty())
            pieces.append(run);
        run.clear();
        pieces.append(QStringLiteral("`"));
    }
    if (!run.isEmpty())
        pieces.append(run);
    return pieces;
}

QString rewriteCrossReferenceLine(const QString &text, const QString &separator, const DefinedLabels &defined)
{
    if (text.isEmpty())
        return text;
    // Labels change whether or not anything refers to them. Escaping keeps the separator literal
    // in the replacement template.
    QString result = labelPrefix().replace(text, QStringLiteral("$1") + Regex::escapedTemplate(separator));
    const QList<RegexMatch> matches = reference().allMatches(result);
    // Going from the last match to the first keeps the positions of the earlier matches valid,
    // whatever the separator's length.
    for (qsizetype i = matches.size() - 1; i >= 0; --i) {
        const RegexMatch &match = matches.at(i);
        const QString kind = match.captured(1);
        const QString identifier = match.captured(3);
        // Only references to a known label change: with "-" and a label fig/plot, "@fig:plot"
        // becomes "@fig-plot", while a citation key that merely looks like a reference stays as
        // written.
        if (defined.contains({kind, identifier}))
            result.replace(match.start(), match.end() - match.start(), kind + separator + identifier);
    }
    return result;
}

QString convertCrossReferenceIDs(const QString &text, bool toQuarto)
{
    if (!labelPrefix().isValid() || !labelDefinition().isValid() || !reference().isValid() || !mayDefineLabels(text))
        return text;
    const QString separator = toQuarto ? QStringLiteral("-") : QStringLiteral(":");
    QStringList lines = text.split(u'\n');
    QList<bool> code(lines.size(), false);
    bool inFence = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Fence lines count as code themselves, and a fence left open makes the rest of the text
        // code.
        if (isFenceLine(lines.at(i))) {
            code[i] = true;
            inFence = !inFence;
        } else {
            code[i] = inFence;
        }
    }
    // Labels are stored without their separator, so "#fig-plot" also serves a reference written
    // "@fig:plot".
    DefinedLabels defined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (code.at(i))
            continue;
        for (const RegexMatch &match : labelDefinition().allMatches(lines.at(i)))
            defined.insert({match.captured(1), match.captured(3)});
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (code.at(i))
            continue;
        const QString &line = lines.at(i);
        if (!line.contains(u'`')) {
            lines[i] = rewriteCrossReferenceLine(line, separator, defined);
            continue;
        }
        QStringList pieces = splitAtBackticks(line);
        // The state starts anew on each line, so an unpaired backtick shields only the remainder
        // of its own line.
        bool inCode = false;
        for (QString &piece : pieces) {
            if (piece == u"`") {
                inCode = !inCode;
                continue;
            }
            if (!inCode)
                piece = rewriteCrossReferenceLine(piece, separator, defined);
        }
        lines[i] = pieces.join(QString());
    }
    return lines.join(u'\n');
}

QString rewriteMermaidFences(const QString &text)
{
    // Nothing but blanks may follow the word, and "{mermaid}" does not match, so a second run
    // changes nothing.
    static const Regex mermaidOpening(QStringLiteral(R"(^[ \t]{0,3}(`{3,}|~{3,})[ \t]*mermaid[ \t]*$)"));
    static const Regex anyOpening(QStringLiteral(R"(^([ \t]{0,3})(`{3,}|~{3,}))"));
    QStringList lines = text.split(u'\n');
    bool open = false;
    QChar fenceCharacter;
    qsizetype fenceLength = 0;
    for (QString &line : lines) {
        if (open) {
            const QString trimmed = line.trimmed();
            // A fence closes only on a line made wholly of its own character and at least as long:
            // "```" does not close "````". A mermaid example inside a longer fence therefore stays
            // untouched.
            const bool closes = trimmed.size() >= fenceLength && !trimmed.isEmpty()
                && std::all_of(trimmed.cbegin(), trimmed.cend(), [&](QChar c) { return c == fenceCharacter; });
            if (closes)
                open = false;
            continue;
        }
        const auto opening = anyOpening.firstMatch(line);
        if (!opening)
            continue;
        const QString run = opening->captured(2);
        // Indentation and fence length are kept: "  ```mermaid" becomes "  ```{mermaid}".
        if (mermaidOpening.contains(line))
            line = opening->captured(1) + run + QStringLiteral("{mermaid}");
        open = true;
        fenceCharacter = run.at(0);
        fenceLength = run.size();
    }
    return lines.join(u'\n');
}

} // namespace velto::CrossReferences
