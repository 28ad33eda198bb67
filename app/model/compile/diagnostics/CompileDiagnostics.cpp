/*
 * Picks known phrases out of pandoc and LaTeX output and turns them into messages for the writer.
 * After a failure, describeFailure puts a cross-reference hint on top, then looks for the place in
 * the manuscript: locate takes the source excerpts LaTeX quotes and searches the compiled
 * documents for them line by line. For a file that was written, the warnings are split into
 * missing citations, unconverted formulas and the rest, and two text functions word them. The
 * patterns depend on the tools' exact English wording, so a changed phrase there means no match
 * here.
 */
#include "app/model/compile/diagnostics/CompileDiagnostics.h"

#include "app/model/compile/tools/PandocInput.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/Regex.h"

#include <QCoreApplication>

namespace velto::CompileDiagnostics {

namespace {

// Keeps the order of the flattened binder, which decides the document locate names when several
// contain the same excerpt.
QList<QUuid> candidateDocuments(ProjectModel &model)
{
    const BinderItem root = model.root();
    const std::optional<BinderItem> trash = model.trashFolder();
    QList<QUuid> ids;
    for (const auto &[item, depth] : root.flattened(0)) {
        Q_UNUSED(depth);
        if (item.isFolder || item.isResource || item.isBib() || !item.includeInCompile)
            continue;
        // An item in the trash can still pass the flags above, so it is looked up in the trash
        // folder's own tree.
        if (trash && trash->find(item.id))
            continue;
        ids.append(item.id);
    }
    return ids;
}

} // namespace

std::optional<QString> crossReferenceHint(const QString &output)
{
    // The separator after the prefix is what marks a label: "fig-map" and "fig:map" match, while
    // an ordinary key such as "figaro2001" does not.
    static const Regex warning(QStringLiteral(R"(Citeproc: citation ((?:fig|tbl|eq|sec|lst)[-:][^\s]+) not found)"));
    if (!warning.isValid())
        return std::nullopt;
    QStringList labels;
    for (const RegexMatch &match : warning.allMatches(output)) {
        const QString label = match.captured(1);
        // A label cited several times is warned about several times; it is named once, at its
        // first place in the output.
        if (!labels.contains(label))
            labels.append(label);
    }
    if (labels.isEmpty())
        return std::nullopt;
    QStringList references;
    for (const QString &label : std::as_const(labels))
        references.append(u'@' + label);
    const QString &first = labels.first();
    const int count = int(labels.size());
    // The list of labels fills %1, and the first label alone fills both places of %2 as the
    // example. For fig-a and tbl-b the text names "@fig-a, @tbl-b" and shows {#fig-a}. Both values
    // go into one arg call, so a percent sign in a label isn't taken for a placeholder.
    return QCoreApplication::translate("CompileDiagnostics",
                                       "Cross-reference(s) %1 point(s) at nothing: no figure, table, or equation in "
                                       "the compiled documents carries that label ({#%2}). Either the anchor was "
                                       "renamed or removed, or the label is on a Quarto code cell (#| label: %2), "
                                       "which only the Quarto engine can number — choose Quarto in the Export sheet "
                                       "for that.",
                                       nullptr, count)
        .arg(references.join(QStringLiteral(", ")), first);
}

QStringList missingCitationKeys(const QString &output)
{
    static const Regex warning(QStringLiteral(R"(Citeproc: citation (\S+) not found)"));
    static const Regex label(QStringLiteral(R"(^(?:fig|tbl|eq|sec|lst)[-:])"));
    QStringList keys;
    for (const RegexMatch &match : warning.allMatches(output)) {
        const QString key = match.captured(1);
        // The label pattern is anchored at the start, so a key that merely contains "fig-" further
        // on still counts as a citation.
        if (!keys.contains(key) && !label.firstMatch(key))
            keys.append(key);
    }
    return keys;
}

// Meant for a list that isn't empty: with no keys it would still return the sentence, with a count
// of 0.
QString missingCitationsText(const QStringList &keys)
{
    QStringList cited;
    for (const QString &key : keys.mid(0, 8))
        cited.append(u'@' + key);
    QString list = cited.join(QStringLiteral(", "));
    // Ten keys show the first eight and " and 2 more", while the sentence below still counts all
    // ten.
    if (keys.size() > 8) {
        const int more = int(keys.size() - 8);
        list += QCoreApplication::translate("CompileDiagnostics", " and %n more", nullptr, more);
    }
    const int count = int(keys.size());
    return QCoreApplication::translate("CompileDiagnostics",
                                       "The file was written, but %n citation(s) were not found in the "
                                       "bibliography: %1. They stand in the output as the key with a question mark. "
                                       "Check the key against the project's bibliography, and that the compile reads "
                                       "it (a Defaults file that sets its own “bibliography\u201D replaces the "
                                       "project's).",
                                       nullptr, count)
        .arg(list);
}

QStringList unconvertedFormulas(const QString &output)
{
    // The lazy group ends at the first ", rendering as TeX", so commas inside a formula are kept:
    // "a,b, rendering as TeX" gives "a,b".
    static const Regex warning(QStringLiteral(R"(Could not convert TeX math (.+?), rendering as TeX)"));
    QStringList formulas;
    for (const RegexMatch &match : warning.allMatches(output)) {
        const QString formula = match.captured(1);
        if (!formulas.contains(formula))
            formulas.append(formula);
    }
    return formulas;
}

QStringList otherWarnings(const QString &output)
{
    const QLatin1StringView tag("[WARNING]");
    QStringList warnings;
    for (const QString &line : output.split(u'\n')) {
        // Only lines that begin with the tag count; the further lines of a warning that runs over
        // several are dropped.
        if (!line.startsWith(tag))
            continue;
        const QString text = line.mid(tag.size()).trimmed();
        // The two prefixes belong to the warnings that the functions above pick out, so they
        // aren't repeated here. Comparing the trimmed text makes lines that differ only in outer
        // spaces count as one.
        if (text.isEmpty() || text.startsWith(QLatin1StringView("Citeproc: citation "))
            || text.startsWith(QLatin1StringView("Could not convert TeX math ")) || warnings.contains(text))
            continue;
        warnings.append(text);
    }
    return warnings;
}

// Either list may be empty; with both empty the result is empty too, so there is nothing to show.
QString toolWarningsText(const QString &formatTitle, const QStringList &formulas, const QStringList &warnings)
{
    QStringList parts;
    if (!formulas.isEmpty()) {
        QStringList named;
        for (const QString &formula : formulas.mid(0, 8))
            named.append(QStringLiteral("$") + formula + QStringLiteral("$"));
        QString list = named.join(QStringLiteral(", "));
        if (formulas.size() > 8)
            list += QCoreApplication::translate("CompileDiagnostics", " and %1 more").arg(formulas.size() - 8);
        // All values go in through one arg call, because a formula may itself hold a percent sign
        // followed by a digit, which a second call would replace.
        parts.append(formulas.size() == 1
                         ? QCoreApplication::translate("CompileDiagnostics",
                                                       "The file was written, but %1 can't show this formula, which "
                                                       "stands in it as TeX: %2.")
                               .arg(formatTitle, list)
                         : QCoreApplication::translate("CompileDiagnostics",
                                                       "The file was written, but %1 can't show these %3 formulas, "
                                                       "which stand in it as TeX: %2.")
                               .arg(formatTitle, list, QString::number(formulas.size())));
    }
    if (!warnings.isEmpty()) {
        // With 15 warnings the writer sees twelve lines and then "and 3 more" on a line of its
        // own.
        QStringList shown = warnings.mid(0, 12);
        if (warnings.size() > 12)
            shown.append(QCoreApplication::translate("CompileDiagnostics", "and %1 more").arg(warnings.size() - 12));
        parts.append(QCoreApplication::translate("CompileDiagnostics", "pandoc warned:") + u'\n'
                     + shown.join(u'\n'));
    }
    return parts.join(QStringLiteral("\n\n"));
}

QStringList latexErrorExcerpts(const QString &output)
{
    static const Regex contextLine(QStringLiteral(R"(^l\.\d+\s)"));
    const QStringList lines = output.split(u'\n');
    QStringList excerpts;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto match = contextLine.firstMatch(lines.at(i));
        if (!match)
            continue;
        QString excerpt = lines.at(i).mid(match->end());
        // TeX breaks the quoted source line where it stopped reading and prints the rest indented
        // on the next line. The two halves are joined without adding a space, and trimmed only
        // afterwards, so a space before the break survives: "l.12 Use \badcmd " followed by an
        // indented "here" gives "Use \badcmd here".
        if (i + 1 < lines.size() && lines.at(i + 1).startsWith(u' ')) {
            const QString rest = PandocService::trimmedHorizontal(lines.at(i + 1));
            if (!rest.isEmpty())
                excerpt += rest;
        }
        excerpt = excerpt.trimmed();
        // Shorter pieces, such as a lone brace, would be found in almost any document.
        if (excerpt.size() >= 4)
            excerpts.append(excerpt);
    }
    return excerpts;
}

std::optional<int> lineNumber(const QString &excerpt, const QString &text)
{
    // LaTeX sees converted text, so the whole excerpt may not stand in the source; looser
    // candidates follow. "Use \badcmd here in text" is tried whole, then as "Use \badcmd here in",
    // then as "\badcmd".
    QStringList candidates = {excerpt};
    const QStringList words = excerpt.split(u' ', Qt::SkipEmptyParts);
    if (words.size() >= 4)
        candidates.append(words.mid(0, 4).join(u' '));
    QString longest;
    for (const QString &word : words) {
        if (word.size() > longest.size())
            longest = word;
    }
    if (longest.size() >= 6)
        candidates.append(longest);
    const QStringList lines = text.split(u'\n');
    // Candidates form the outer loop, so an exact hit far down the text beats a loose one near the
    // top.
    for (const QString &candidate : std::as_const(candidates)) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines.at(i).contains(candidate))
                return int(i + 1);
        }
    }
    return std::nullopt;
}

std::optional<Location> locate(const QString &message, ProjectModel &model)
{
    const QStringList excerpts = latexErrorExcerpts(message);
    if (excerpts.isEmpty())
        return std::nullopt;
    const QList<QUuid> documents = candidateDocuments(model);
    // The first error is searched for in all documents before the second is tried, since later
    // LaTeX errors often follow from the first.
    for (const QString &excerpt : excerpts) {
        for (const QUuid &id : documents) {
            const std::optional<BinderItem> item = model.itemWithID(id);
            if (!item || item->isResource || model.fileURL(*item).isEmpty())
                continue;
            const QString text = model.documentText(id);
            if (text.isEmpty())
                continue;
            if (const auto line = lineNumber(excerpt, text))
                return Location{item->id, item->title, *line, excerpt};
        }
    }
    return std::nullopt;
}

QString describeFailure(const QString &message, ProjectModel &model)
{
    QString text = message;
    if (const auto hint = crossReferenceHint(text))
        text = *hint + QStringLiteral("\n\n") + text;
    const auto location = locate(text, model);
    if (!location)
        return text;
    // The excerpt and the tool output are appended with + and not through arg, so percent signs in
    // them stay untouched.
    return QCoreApplication::translate("CompileDiagnostics", "In “%1”, line %2:").arg(location->title).arg(location->line) + QStringLiteral("\n\n    ")
        + location->excerpt + QStringLiteral("\n\n") + text;
}

} // namespace velto::CompileDiagnostics
