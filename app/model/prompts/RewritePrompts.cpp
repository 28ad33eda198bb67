/*
 * Keeps the writer's list of rewrite instructions, builds the system prompts and the manuscript
 * excerpt for assistant requests, and reads reviewer replies back. Each change to the library
 * loads the whole list, alters it and stores it whole, so the first change also stores the
 * built-in prompts. The Critique prompt and `parseCritiqueItems` depend on each other: the prompt
 * demands the line format that the parser expects, and `findQuotedPassage` ties each quotation to
 * the section.
 */
#include "app/model/prompts/RewritePrompts.h"

#include "VeltoCore/text/frontmatter/LineText.h"
#include "app/model/core/Preferences.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace velto {

namespace {

const QString libraryKey = QStringLiteral("aiRewritePrompts");

QString trimmed(const QString &text)
{
    return text.trimmed();
}

// Extended grapheme clusters: the characters a writer counts.
qsizetype promptCharacterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // Each step moves to the end of the next cluster and gives -1 past the end, so a letter with a
    // combining accent counts once and an empty text gives 0.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// The first `count` characters of `text`.
QString leadingCharacters(const QString &text, qsizetype count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            break;
        // Remembers the last boundary reached, so a text shorter than `count` comes back whole and
        // a cut never splits a surrogate pair or an accented letter.
        end = next;
    }
    return text.left(end);
}

} // namespace

namespace RewritePrompts {

// The writer's own list starts as these, in the interface language.
const QStringList &builtIn()
{
    // Translated once, on the first call; a translator installed later no longer changes these
    // texts.
    static const QStringList prompts = {
        QCoreApplication::translate("RewritePrompts", "Tighten it without changing the meaning."),
        QCoreApplication::translate("RewritePrompts", "Make it clearer and less abstract."),
        QCoreApplication::translate("RewritePrompts", "Fix grammar and punctuation only."),
        QCoreApplication::translate("RewritePrompts", "Make the tone more formal, for a journal."),
        QCoreApplication::translate("RewritePrompts", "Break this into shorter sentences."),
    };
    return prompts;
}

QStringList load(const Preferences &preferences)
{
    // The built-in list stands in only while nothing is stored.
    return preferences.stringList(libraryKey).value_or(builtIn());
}

bool exists(const Preferences &preferences, const QString &text)
{
    const QString wanted = trimmed(text);
    const QStringList prompts = load(preferences);
    return std::any_of(prompts.cbegin(), prompts.cend(), [&wanted](const QString &prompt) {
        // Compares whole prompts, not parts of them. Only the wanted text is trimmed; the stored
        // ones are taken as they are.
        return prompt.compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

bool add(Preferences &preferences, const QString &text)
{
    const QString prompt = trimmed(text);
    if (prompt.isEmpty() || exists(preferences, prompt))
        return false;
    // On an untouched library this loads the five built-in prompts, so six are stored, and from
    // then on they no longer follow the interface language.
    QStringList prompts = load(preferences);
    prompts.append(prompt);
    preferences.setStringList(libraryKey, prompts);
    return true;
}

void edit(Preferences &preferences, const QString &text, qsizetype index)
{
    const QString prompt = trimmed(text);
    QStringList prompts = load(preferences);
    // `index` counts in the order `load` returns. Unlike `add`, an edit does not look for an equal
    // prompt elsewhere in the list.
    if (index < 0 || index >= prompts.size() || prompt.isEmpty())
        return;
    prompts[index] = prompt;
    preferences.setStringList(libraryKey, prompts);
}

void remove(Preferences &preferences, const QSet<qsizetype> &positions)
{
    const QStringList prompts = load(preferences);
    QStringList kept;
    // Positions refer to the list before the removal. Filtering in one pass keeps them valid,
    // where removing one at a time would shift the later ones: {0, 2} of A, B, C, D leaves B, D.
    // Positions outside the list have no effect.
    for (qsizetype i = 0; i < prompts.size(); ++i)
        if (!positions.contains(i))
            kept.append(prompts[i]);
    preferences.setStringList(libraryKey, kept);
}

} // namespace RewritePrompts

QString aiSystemPrompt(const AIPromptKind &kind)
{
    // Shared by every kind; only the task paragraph after it differs.
    static const QString preamble = QStringLiteral(
        "You are assisting a working scholar inside a writing application. Follow these rules exactly:\n"
        "\u2022 Reply with the requested content ONLY. No preamble, no sign-off, no restating the request, "
        "no offers of further help.\n"
        "\u2022 Preserve the author's voice, terminology, and argument. You are not the author.\n"
        "\u2022 Never invent citations, numbers, references, or results. If a claim needs a source, say so "
        "rather than supplying one.\n"
        "\u2022 Keep Markdown as Markdown: leave headings, [@citations], $math$, {#labels}, and [[wikilinks]] "
        "intact and untouched.");
    QString task;
    switch (kind.kind) {
    case AIPromptKind::Kind::Ask:
        task = QStringLiteral("Task: answer the user's question about their manuscript using ONLY the text "
                              "provided. Quote the relevant passage when it helps. If the manuscript doesn't "
                              "answer the question, say so plainly \u2014 do not fill the gap from general "
                              "knowledge. Be brief.");
        break;
    case AIPromptKind::Kind::Synopsis:
        task = QStringLiteral("Task: write a synopsis of the document \u2014 what it covers and what it argues "
                              "\u2014 in at most three sentences. This goes on an index card, so it must be "
                              "brief. Return only the synopsis.");
        break;
    case AIPromptKind::Kind::Abstract:
        task = QStringLiteral("Task: draft an abstract of the manuscript for a scholarly journal: context, what "
                              "was done, what was found, why it matters. One paragraph, 150\u2013250 words, no "
                              "citations, no headings. Return only the abstract.");
        break;
    case AIPromptKind::Kind::Rewrite:
        // The only kind that uses `instruction`, which goes in word for word. The line break after
        // it keeps the closing rules apart from whatever the writer typed.
        task = QStringLiteral("Task: rewrite the passage the user gives you. ") + kind.instruction
               + QStringLiteral("\nReturn ONLY the rewritten passage, in Markdown, with no commentary. Keep its "
                                "length within about 20% of the original unless the instruction says otherwise.");
        break;
    case AIPromptKind::Kind::Critique:
        // `parseCritiqueItems` relies on this layout: a list item on one line, a verbatim
        // quotation in double quotes, a dash, then the objection. Change the two together, or
        // items will be dropped from the reply.
        task = QStringLiteral(
            "Task: read the section as a peer reviewer would and list the objections a referee would raise "
            "\u2014 unsupported claims, missing controls or comparisons, ambiguous methods, overstated "
            "conclusions, gaps in the argument.\n\n"
            "Return a Markdown list. Each item MUST begin with a short verbatim quotation from the text in double "
            "quotes, then \" \u2014 \", then the objection in one or two sentences. Order by seriousness. Six items "
            "at most. Raise nothing you cannot tie to a specific passage.");
        break;
    }
    return preamble + QStringLiteral("\n\n") + task;
}

PromptExcerpt trimmedPromptExcerpt(const QList<std::pair<QString, QString>> &sections)
{
    PromptExcerpt excerpt;
    qsizetype length = 0;
    for (const auto &[title, text] : sections) {
        const QString chunk = QStringLiteral("\n\n## ") + title + QStringLiteral("\n\n") + text;
        // The title and the line breaks around it count towards the limit too.
        const qsizetype chunkLength = promptCharacterCount(chunk);
        if (length + chunkLength <= promptExcerptLimit) {
            excerpt.text += chunk;
            length += chunkLength;
            continue;
        }
        // With 39,700 characters used, a chunk of 500 leaves room for 300, and its first 300 are
        // added. With 39,900 used, the room of 100 is too small to be worth a fragment and nothing
        // is added. Both cases count as truncated.
        const qsizetype room = promptExcerptLimit - length;
        if (room > 200)
            excerpt.text += leadingCharacters(chunk, room);
        excerpt.truncated = true;
        // Stops at the first section that does not fit, even if a later one would, so the excerpt
        // is an unbroken run from the start.
        break;
    }
    // Removes the blank lines that open the first chunk.
    excerpt.text = excerpt.text.trimmed();
    return excerpt;
}

namespace {

// Typographic quotes and apostrophes as their straight forms; each is one
// UTF-16 unit, so offsets in the folded text are offsets in the original.
QString foldedQuotes(QString text)
{
    for (QChar &c : text) {
        switch (c.unicode()) {
        case 0x2018: case 0x2019: case 0x201A: case 0x201B: c = u'\''; break;
        case 0x201C: case 0x201D: case 0x201E: case 0x201F: c = u'"'; break;
        default: break;
        }
    }
    return text;
}

} // namespace

qsizetype findQuotedPassage(const QString &text, const QString &quote)
{
    // An empty needle would otherwise be found at offset 0.
    if (quote.isEmpty())
        return -1;
    // A verbatim match takes precedence, even if a match with folded quotes lies earlier in the
    // text.
    const qsizetype exact = text.indexOf(quote, 0, Qt::CaseSensitive);
    if (exact >= 0)
        return exact;
    return foldedQuotes(text).indexOf(foldedQuotes(quote), 0, Qt::CaseSensitive);
}

QList<CritiqueItem> parseCritiqueItems(const QString &reply, const QString &sectionText)
{
    static const QString dashes = QStringLiteral("\u2014-\u2013:");
    QList<CritiqueItem> items;
    // The pair \r\n comes first in the pattern so that it counts as one break.
    const QStringList lines = reply.split(QRegularExpression(QStringLiteral("\r\n|[\n\r\u2028\u2029\v\f\u0085]")));
    for (const QString &raw : lines) {
        const QString line = LineText::trimmedSpacesAndTabs(raw);
        if (line.isEmpty())
            continue;
        const QChar first = line.front();
        // Only list items count: a dash, an asterisk or a number has to open the line.
        // Introductory prose and the continuation lines of a wrapped item are skipped.
        if (first != u'-' && first != u'*' && !first.isNumber())
            continue;
        // The quotation opens with a straight or a typographic double quote
        // and closes with its partner.
        qsizetype open = -1;
        QChar closer;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == u'"' || line[i] == QChar(0x201C)) {
                open = i;
                // A straight quote closes with a straight one, a typographic opening quote only
                // with its typographic partner.
                closer = line[i] == u'"' ? QChar(u'"') : QChar(0x201D);
                break;
            }
        }
        if (open < 0)
            continue;
        // Of several closing marks the one that makes the longest passage of
        // the section wins (a quotation may hold quotes), else the first.
        const qsizetype firstClose = line.indexOf(closer, open + 1);
        qsizetype close = firstClose;
        // For a section holding: He said "no" twice, a reply that quotes this passage whole
        // matches at each of its three closing marks, and the last one wins. A later quoted word
        // in the objection does not extend the quotation, since the text up to it is not in the
        // section. Without any closing mark the loop does not run and the line is skipped.
        for (qsizetype at = firstClose; at >= 0; at = line.indexOf(closer, at + 1))
            if (findQuotedPassage(sectionText, line.mid(open + 1, at - open - 1)) >= 0)
                close = at;
        if (close < 0)
            continue;
        CritiqueItem item;
        item.quote = line.mid(open + 1, close - open - 1);
        item.note = LineText::trimmedSpacesAndTabs(line.mid(close + 1));
        // Strips the separator, even a repeated one: "— : Unclear." becomes "Unclear."
        while (!item.note.isEmpty() && dashes.contains(item.note.front()))
            item.note = LineText::trimmedSpacesAndTabs(item.note.mid(1));
        // The check is needed again because the first closing mark is taken even when nothing
        // matched. Items with an invented quotation or no objection are dropped, so each returned
        // quote can be located in the section.
        if (!item.quote.isEmpty() && !item.note.isEmpty() && findQuotedPassage(sectionText, item.quote) >= 0)
            items.append(item);
    }
    return items;
}

} // namespace velto
