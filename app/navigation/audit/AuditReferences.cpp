// The checks of cross-references, citations and the bibliography, the
// finding order, and the runs that put every check together.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/navigation/audit/ManuscriptAudit.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/history/QuartoCrossReferenceLabels.h"

#include <QCoreApplication>
#include <QMap>
#include <algorithm>

namespace velto::ManuscriptAudit {

namespace {

using Kind = AuditFinding::Kind;

// The shared patterns, compiled once (ICU syntax).
const Regex &labelRegex()
{
    // From "{#fig:plot .wide}" this captures "fig:plot": the prefix must be lower case, and the
    // label ends at the first character outside the set, here the space.
    static const Regex pattern(QStringLiteral("\\{#((?:fig|sec|eq|tbl|lst)[:-][A-Za-z0-9_:.-]+)"));
    return pattern;
}

const Regex &referenceRegex()
{
    // The prefix may start with a capital, as in "@Fig-plot" at the start of a sentence. Full
    // stops, colons and hyphens belong to the set, so a sentence's closing stop is captured too
    // and has to be cut off by trimKey.
    static const Regex pattern(QStringLiteral("[-+]?@((?:[Ff]ig|[Ss]ec|[Ee]q|[Tt]bl|[Ll]st)[:-][A-Za-z0-9_:.-]+)"));
    return pattern;
}

const Regex &citationRegex()
{
    // The look-behind keeps the "@" inside a mail address from starting a citation, since a letter
    // or digit stands before it. "[-@key]" still matches, with the hyphen taken as part of the
    // citation.
    static const Regex pattern(QStringLiteral("(?<![A-Za-z0-9_./-])[-+]?@([A-Za-z][A-Za-z0-9_:.#$%&+?<>~/-]*)"));
    return pattern;
}

qsizetype separatorOf(const QString &text)
{
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == u':' || text[index] == u'-')
            return index;
    }
    return -1;
}

// The citation keys a text cites (cross-references left out), in order.
QStringList citedKeys(const QString &text)
{
    QStringList keys;
    if (!text.contains(u'@'))
        return keys;
    for (const RegexMatch &match : citationRegex().allMatches(text)) {
        // Trimmed before it is classified and stored, so that "@key," and "@key" count as the same
        // key.
        const QString key = trimKey(match.captured(1));
        if (!key.isEmpty() && !isCrossReferenceKey(key))
            keys.append(key);
    }
    return keys;
}

// Builds a finding for a document or, when the source is null, for the bibliography, which has no
// document identifier.
AuditFinding finding(Kind kind, const QString &token, const Source *source, const QString &searchText,
                     const QString &detail)
{
    AuditFinding found;
    found.kind = kind;
    found.token = token;
    if (source) {
        found.documentID = source->id;
        found.documentTitle = source->title;
    } else {
        found.documentTitle = QStringLiteral("Bibliography");
    }
    found.searchText = searchText;
    found.detail = detail;
    return found;
}

// Plain string order: Unicode scalar values after canonical composition.
int plainCompare(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    // Composition makes an accented letter equal to its base letter plus combining mark. Code
    // points are compared instead of UTF-16 units because surrogate pairs would otherwise sort
    // before characters such as U+FF01.
    const QList<uint> left = a.normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> right = b.normalized(QString::NormalizationForm_C).toUcs4();
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end()))
        return -1;
    return left == right ? 0 : 1;
}

} // namespace

// Lower-cases the prefix only: "Fig-Plot" becomes "fig-Plot", and the rest keeps its case.
// References and the labels from QuartoCrossReferenceLabels both pass through here, so that their
// keys can meet in one table.
QString normalizeLabel(const QString &label)
{
    const qsizetype separator = separatorOf(label);
    if (separator < 0)
        return label;
    return label.first(separator).toLower() + label.sliced(separator);
}

// Removes punctuation that the patterns let in at the end, one character at a time: "fig:plot.;"
// becomes "fig:plot". A key made only of such characters ends up empty, which callers must test
// for.
QString trimKey(const QString &key)
{
    QString trimmed = key;
    while (!trimmed.isEmpty() && QStringView(u".,;:-").contains(trimmed.back()))
        trimmed.chop(1);
    return trimmed;
}

// Looks at the part before the first colon or hyphen, in any letter case: "Sec-intro" is a
// cross-reference, "miller-2020" is a citation because "miller" is no known prefix.
bool isCrossReferenceKey(const QString &key)
{
    const qsizetype separator = separatorOf(key);
    if (separator < 0)
        return false;
    static const QStringList prefixes{u"fig"_qs, u"sec"_qs, u"eq"_qs, u"tbl"_qs, u"lst"_qs};
    return prefixes.contains(key.first(separator).toLower());
}

// First gathers labels, references and citations from all sources, then compares the tables. It
// has to be two passes, since a reference may stand in an earlier document than its label.
QList<AuditFinding> checkReferences(const QList<Source> &sources, const QSet<QString> &bibliographyKeys)
{
    // Label (or key) → the sources, one entry per occurrence, scanning order.
    QMap<QString, QList<const Source *>> definitions;
    // The text to search for in the document, which can differ from the normalized key.
    QHash<QString, QString> searchTexts;
    QMap<QString, QList<const Source *>> references;
    QMap<QString, QList<const Source *>> citations;
    // The map iterates by key, so the order in which keys were first cited is kept separately.
    QStringList citationOrder;
    for (const Source &source : sources) {
        if (source.text.contains(QLatin1StringView("{#"))) {
            for (const RegexMatch &match : labelRegex().allMatches(source.text)) {
                const QString label = match.captured(1);
                definitions[label].append(&source);
                searchTexts.insert(label, QStringLiteral("{#") + label);
            }
        }
        for (const QString &label : QuartoCrossReferenceLabels::labels(source.text)) {
            const QString key = normalizeLabel(label);
            definitions[key].append(&source);
            // Kept as written, not normalized, so that a search for it finds the place in the
            // text.
            searchTexts.insert(key, label);
        }
        if (!source.text.contains(u'@'))
            continue;
        for (const RegexMatch &match : referenceRegex().allMatches(source.text)) {
            const QString trimmed = trimKey(match.captured(1));
            if (!trimmed.isEmpty())
                references[normalizeLabel(trimmed)].append(&source);
        }
        for (const QString &key : citedKeys(source.text)) {
            if (!citations.contains(key))
                citationOrder.append(key);
            // Added for each occurrence; the first entry is thus the document that cites the key
            // first.
            citations[key].append(&source);
        }
    }

    QList<AuditFinding> findings;
    for (auto it = references.constBegin(); it != references.constEnd(); ++it) {
        if (definitions.contains(it.key()))
            continue;
        // One finding per label and document: three uses of a broken "@fig:a" in one document are
        // reported once, uses in two documents twice.
        IdSet reported;
        for (const Source *source : it.value()) {
            if (reported.contains(source->id))
                continue;
            reported.insert(source->id);
            findings.append(finding(Kind::brokenReference, it.key(), source, u'@' + it.key(),
                                    QCoreApplication::translate("AuditFindings", "@%1 doesn't match any cross-reference label in the manuscript.")
                                        .arg(it.key())));
        }
    }
    for (auto it = definitions.constBegin(); it != definitions.constEnd(); ++it) {
        const QString &label = it.key();
        const QList<const Source *> &defined = it.value();
        const QString searchText = searchTexts.value(label, QStringLiteral("{#") + label);
        // Counts occurrences, not documents, so two definitions within one document are reported
        // as well, with its title listed twice. The same label can also get the finding for
        // unreferenced labels below.
        if (defined.size() >= 2) {
            QStringList titles;
            for (const Source *source : defined)
                titles.append(source->title);
            findings.append(finding(Kind::duplicateLabel, label, defined.first(), searchText,
                                    QCoreApplication::translate("AuditFindings",
                                                                "Defined %n time(s) (%1) \u2014 references resolve to the first.",
                                                                nullptr, int(defined.size()))
                                        .arg(titles.join(QStringLiteral(", ")))));
        }
        if (!references.contains(label)) {
            findings.append(finding(Kind::unreferencedLabel, label, defined.first(), searchText,
                                    QCoreApplication::translate("AuditFindings", "This cross-reference label is never referenced with @%1.")
                                        .arg(label)));
        }
    }
    // Without any bibliography keys every citation would look missing, so the check is left out.
    if (!bibliographyKeys.isEmpty()) {
        for (const QString &key : std::as_const(citationOrder)) {
            if (bibliographyKeys.contains(key))
                continue;
            findings.append(finding(Kind::missingCitation, key, citations.value(key).first(), u'@' + key,
                                    QCoreApplication::translate("AuditFindings", "@%1 isn't a key in this project's bibliography.").arg(key)));
        }
    }
    sortFindings(findings);
    return findings;
}

// Checks the entries against the citations and against each other. An uncited entry is reported as
// such and not also for missing fields, but its title still takes part in the search for
// duplicates. The result is in entry order; the callers sort it.
QList<AuditFinding> checkBibliography(const QList<Source> &sources, const QList<BibEntry> &entries)
{
    QList<AuditFinding> findings;
    if (entries.isEmpty())
        return findings;
    QSet<QString> cited;
    for (const Source &source : sources) {
        for (const QString &key : citedKeys(source.text))
            cited.insert(key);
    }
    QHash<QString, QString> firstWithTitle;
    for (const BibEntry &entry : entries) {
        const QString &key = entry.key;
        if (!cited.contains(key)) {
            findings.append(finding(Kind::uncitedReference, key, nullptr, key,
                                    QCoreApplication::translate("AuditFindings", "%1 \u2014 in the .bib, but nothing cites it.").arg(entry.displayLine())));
        }
        if (entry.title) {
            QString normalized;
            for (const QChar c : entry.title->toLower()) {
                // Keeps ASCII letters, digits and spaces, so titles that differ in case or
                // punctuation compare equal: "The Go-Between: A Novel" becomes "the gobetween a
                // novel".
                if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u' ')
                    normalized.append(c);
            }
            while (normalized.startsWith(u' '))
                normalized.remove(0, 1);
            while (normalized.endsWith(u' '))
                normalized.chop(1);
            // Short titles are too likely to repeat by chance: "Introduction" has 12 characters
            // and is never compared.
            if (normalized.size() >= 13) {
                const auto first = firstWithTitle.constFind(normalized);
                // Later entries are compared with the first holder of the title, which stays in
                // the table. An entry that repeats the same key is not a duplicate title.
                if (first != firstWithTitle.constEnd() && *first != key) {
                    findings.append(finding(
                        Kind::duplicateReference, key, nullptr, key,
                        QCoreApplication::translate("AuditFindings", "Same title as \u201C%1\u201D \u2014 the reference list will show it twice.")
                            .arg(*first)));
                } else {
                    firstWithTitle.insert(normalized, key);
                }
            }
        }
        QStringList missing;
        if (!entry.title || entry.title->isEmpty())
            missing.append(QStringLiteral("title"));
        if (!entry.author || entry.author->isEmpty())
            missing.append(QStringLiteral("author"));
        if (!entry.year || entry.year->isEmpty())
            missing.append(QStringLiteral("year"));
        // Missing fields matter only where a citation will be rendered.
        if (!missing.isEmpty() && cited.contains(key)) {
            findings.append(finding(Kind::incompleteReference, key, nullptr, key,
                                    QCoreApplication::translate("AuditFindings", "Missing %1 \u2014 the citation will render incompletely.")
                                        .arg(missing.join(QStringLiteral(", ")))));
        }
    }
    return findings;
}

// Problems come first, then findings grouped by the title of their kind, then by token. The sort
// is stable, so findings equal in all three keep the order in which the checks made them.
void sortFindings(QList<AuditFinding> &findings)
{
    std::stable_sort(findings.begin(), findings.end(), [](const AuditFinding &a, const AuditFinding &b) {
        const bool problemA = AuditFinding::isProblem(a.kind);
        const bool problemB = AuditFinding::isProblem(b.kind);
        if (problemA != problemB)
            return problemA;
        if (a.kind != b.kind)
            return plainCompare(AuditFinding::title(a.kind), AuditFinding::title(b.kind)) < 0;
        return plainCompare(a.token, b.token) < 0;
    });
}

// Runs every check and reports progress from 0 to 1. Cancelling is noticed only after the quick
// checks and around the term check, and gives an empty list, which a caller can't tell from a
// manuscript without findings except by asking the progress object.
QList<AuditFinding> runAll(const QList<Source> &sources, const QList<BibEntry> &entries, const QList<Figure> &figures,
                           const CheckProgress &progress)
{
    QSet<QString> keys;
    for (const BibEntry &entry : entries)
        keys.insert(entry.key);
    // The terms take most of the time: the other checks share a fifth.
    QList<AuditFinding> findings = checkReferences(sources, keys);
    progress.advance(0.05);
    findings += checkBibliography(sources, entries);
    findings += checkHeadings(sources);
    progress.advance(0.1);
    findings += checkFigures(sources, figures);
    findings += checkAcronyms(sources);
    progress.advance(0.2);
    if (progress.cancelled())
        return {};
    CheckProgress terms;
    terms.stop = progress.stop;
    // Maps the term check's own 0 to 1 onto the remaining four fifths: 0.5 there is reported as
    // 0.6. The progress object is captured by reference, so this function must not outlive the
    // call.
    terms.report = [&progress](double fraction) { progress.advance(0.2 + 0.8 * fraction); };
    findings += checkTerms(sources, terms);
    if (progress.cancelled())
        return {};
    // checkReferences has sorted its own part, but the other lists were appended behind it.
    sortFindings(findings);
    return findings;
}

// The same checks without figures and terms, and with no progress or way to cancel.
QList<AuditFinding> runBeforeCompile(const QList<Source> &sources, const QList<BibEntry> &entries)
{
    QSet<QString> keys;
    for (const BibEntry &entry : entries)
        keys.insert(entry.key);
    QList<AuditFinding> findings = checkReferences(sources, keys);
    findings += checkBibliography(sources, entries);
    findings += checkHeadings(sources);
    findings += checkAcronyms(sources);
    sortFindings(findings);
    return findings;
}

} // namespace velto::ManuscriptAudit
