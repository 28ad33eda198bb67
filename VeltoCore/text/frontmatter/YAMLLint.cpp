/*
 * Checks YAML text in one pass over its lines and collects readable findings. The loop in
 * problems() carries a little state from line to line: the previous indent, the block value that
 * is open, and the top-level keys seen so far. A line first has to get past the marker, blank,
 * tab, block and comment tests, in that order, before it is read as a pair or list item. The small
 * functions at the top only word the messages.
 */
#include "VeltoCore/text/frontmatter/YAMLLint.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <QHash>
#include <algorithm>

namespace velto::YAMLLint {

namespace {

const QString emDash = QStringLiteral("\u2014");

YAMLProblem tabFinding(int line)
{
    return {line, YAMLProblem::Severity::Error,
            QStringLiteral("Indented with a tab ") + emDash + QStringLiteral(" YAML only allows spaces.")};
}

// The line passed in is the one holding the `|` or `>`, not the later line at which the gap is
// noticed.
YAMLProblem emptyBlockFinding(int line)
{
    return {line, YAMLProblem::Severity::Error, QStringLiteral("A `|` or `>` value needs indented lines under it.")};
}

YAMLProblem notAPairFinding(int line)
{
    return {line, YAMLProblem::Severity::Error,
            QStringLiteral("Not a `key: value` line, a list item or a comment. A space is missing after the colon, "
                           "or the line belongs under a `|`.")};
}

YAMLProblem stepFinding(int line, qsizetype step)
{
    return {line, YAMLProblem::Severity::Warning,
            QStringLiteral("Indented by %1 spaces ").arg(step) + emDash
                + QStringLiteral(" the lines around it use an even step; mixed steps make YAML nest the wrong way.")};
}

YAMLProblem repeatedKeyFinding(int line, const QString &key, int firstLine)
{
    return {line, YAMLProblem::Severity::Error,
            u'`' + key + QStringLiteral(":` is already set on line %1 ").arg(firstLine) + emDash
                + QStringLiteral(" pandoc keeps the last, Quarto refuses the file.")};
}

YAMLProblem unclosedQuoteFinding(int line, bool doubleQuote)
{
    return {line, YAMLProblem::Severity::Error,
            QStringLiteral("The ") + (doubleQuote ? QStringLiteral("double") : QStringLiteral("single"))
                + QStringLiteral(" quote opened here is never closed.")};
}

YAMLProblem journalFinding(int line, const QString &value)
{
    return {line, YAMLProblem::Severity::Error,
            QStringLiteral("Quarto wants `journal:` as a map ") + emDash
                + QStringLiteral(" write `journal:` on its own line and `  name: ") + value + QStringLiteral("` under it.")};
}

// Strips from both ends whatever occurs in `characters`, which is a set and not a prefix: with ":
// " the text "title :" becomes "title".
QString trimmedOf(const QString &text, const QString &characters)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && characters.contains(text.at(start)))
        ++start;
    while (end > start && characters.contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QList<YAMLProblem> problems(const QString &yaml, bool checkJournal)
{
    // The colon must be followed by white space or the end, so "a:b" is not a pair while "a: b"
    // and "a:" are.
    static const Regex keyPattern(QStringLiteral("^[A-Za-z0-9_.\\-]+\\s*:(\\s|$)"));
    static const Regex commentStart(QStringLiteral("\\s#"));
    static const Regex blockIndicator(QStringLiteral("^[|>][+-]?\\d?$"));

    QList<YAMLProblem> findings;
    qsizetype previousIndent = 0;
    bool blockOpen = false;
    int blockLine = 0;
    qsizetype blockIndent = 0;
    bool blockHasContent = true;
    QHash<QString, int> seenKeys;

    const QStringList lines = yaml.split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = int(index + 1);
        const QString &line = lines.at(index);
        const QString trimmed = LineText::trimmed(line);

        if (trimmed == u"---" || trimmed == u"...") {
            blockOpen = false;
            blockHasContent = true;
            previousIndent = 0;
            continue;
        }
        // Blank lines leave all state alone, so they neither close an open block nor count as its
        // content.
        if (trimmed.isEmpty())
            continue;
        // The tab is looked for in the leading blanks only; one further along the line is fine.
        // This runs before the block test, so a tab indent inside a block value is reported as
        // well.
        const qsizetype leading = LineText::leadingWhitespaceCount(line);
        if (QStringView(line).left(leading).contains(u'\t')) {
            findings.append(tabFinding(lineNumber));
            continue;
        }
        qsizetype indent = 0;
        while (indent < line.size() && line.at(indent) == u' ')
            ++indent;

        // Text belongs to the block while it is indented deeper than the line that opened it. The
        // first line that is not closes the block and then goes on through the checks below like
        // any other line.
        if (blockOpen) {
            if (indent > blockIndent) {
                blockHasContent = true;
                previousIndent = indent;
                continue;
            }
            if (!blockHasContent)
                findings.append(emptyBlockFinding(blockLine));
            blockOpen = false;
            blockHasContent = true;
        }
        // This has to come after the block test, because a "#" line inside a block value is text
        // and counts as its content.
        if (trimmed.startsWith(u'#'))
            continue;

        // The dash needs a space after it or must stand alone, so "-a" is not a list item.
        const bool listItem = trimmed == u"-" || trimmed.startsWith(QStringLiteral("- "));
        const QString content = listItem ? LineText::trimmed(QStringView(trimmed).mid(1)) : trimmed;

        std::optional<QString> key;
        QString value;
        if (const auto match = keyPattern.firstMatch(content)) {
            QString matched = match->captured();
            // The match includes the one white-space character after the colon. It may be a tab,
            // which the trim set ": " would leave in the key, so it is cut first: "title : x"
            // matches "title : ", then becomes "title :" and finally "title".
            if (match->end() < content.size())
                matched.chop(1);
            key = trimmedOf(matched, QStringLiteral(": "));
            value = LineText::trimmed(QStringView(content).mid(match->end()));
        } else if (listItem || content.startsWith(u'[') || content.startsWith(u'{')) {
            value = content;
        } else {
            // Deeper lines pass without a finding since they may continue a value from above. They
            // still set the indent the next line is measured against.
            if (indent == 0)
                findings.append(notAPairFinding(lineNumber));
            previousIndent = indent;
            continue;
        }

        if (indent > previousIndent) {
            const qsizetype step = indent - previousIndent;
            // Only growing indents are measured. After an indent of 2, a line at 5 is a step of 3
            // and gets the warning; one at 4 is a step of 2 and does not. A step of 1 is let
            // through.
            if (step % 2 == 1 && step >= 3)
                findings.append(stepFinding(lineNumber, step));
        }

        if (key && indent == 0 && !listItem) {
            if (const auto seen = seenKeys.constFind(*key); seen != seenKeys.cend())
                findings.append(repeatedKeyFinding(lineNumber, *key, seen.value()));
            else
                seenKeys.insert(*key, lineNumber);
        }

        QString head = value;
        if (const auto comment = commentStart.firstMatch(value))
            head = value.left(comment->start());
        if (head.startsWith(u'"') || head.startsWith(u'\'')) {
            const QChar quote = head.at(0);
            const QString rest = head.mid(1);
            // `rest` is what follows the opening quote. A double-quoted text that ends in \" is
            // reported too, since that last quote is escaped and closes nothing.
            if (!rest.contains(quote) || (quote == u'"' && rest.endsWith(QStringLiteral("\\\""))))
                findings.append(unclosedQuoteFinding(lineNumber, quote == u'"'));
        }

        // Indicators such as ">-" and "|2" open a block as well. The block starts without content,
        // and a deeper line has to follow to change that.
        if (value == u"|" || value == u">" || blockIndicator.contains(value)) {
            blockOpen = true;
            blockLine = lineNumber;
            blockIndent = indent;
            blockHasContent = false;
        }

        // A line without a key holds an empty optional, which compares unequal to any string. An
        // empty value passes because the map may follow on the lines below.
        if (checkJournal && indent == 0 && key == QStringLiteral("journal") && !value.isEmpty()
            && !value.startsWith(u'{'))
            findings.append(journalFinding(lineNumber, value));

        previousIndent = indent;
    }
    // No later line can close a block that runs to the end of the text, so its check is made here.
    if (blockOpen && !blockHasContent)
        findings.append(emptyBlockFinding(blockLine));

    std::stable_sort(findings.begin(), findings.end(),
                     [](const YAMLProblem &a, const YAMLProblem &b) { return a.line < b.line; });
    return findings;
}

} // namespace velto::YAMLLint
