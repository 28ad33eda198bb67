/*
 * Decides, without touching a widget, what the references list shows and says. One group of
 * functions filters and orders entries and turns a selection into the keys a command acts on; the
 * other builds the texts for the status, menus, buttons and tool tips. They keep no state: the
 * caller passes in the entries, selection and counts on each call, so a result is only as current
 * as those arguments. The outcome of a paste is likewise turned into a plain description that the
 * caller carries out.
 */
#include "app/panels/references/ReferenceListRules.h"

#include "app/model/bibliography/ProjectBibliography.h"

#include <QCoreApplication>

#include <algorithm>

namespace velto::ReferenceListRules {

namespace {

QStringList atPrefixed(const QStringList &keys)
{
    QStringList prefixed;
    for (const QString &key : keys)
        prefixed.append(u'@' + key);
    return prefixed;
}

} // namespace

QList<BibEntry> filtered(const QList<BibEntry> &entries, const QString &query)
{
    QList<BibEntry> kept;
    if (query.isEmpty()) {
        // This shares the list's data until the sort below writes to it, when QList makes its own
        // copy; the caller's entries keep their order.
        kept = entries;
    } else {
        const QString needle = query.toLower();
        // A field the entry lacks never matches.
        const auto has = [&](const std::optional<QString> &field, bool lower) {
            return field && (lower ? field->toLower() : *field).contains(needle);
        };
        for (const BibEntry &entry : entries) {
            if (entry.key.toLower().contains(needle) || has(entry.title, true) || has(entry.author, true)
                || has(entry.year, false))
                kept.append(entry);
        }
    }
    // Compares by sortKey(), then year, then key, moving on only when the earlier ones are equal.
    // Years compare as text and a missing one counts as empty, so among entries with the same
    // sortKey() the order is no year, "2019", "2021". The sort is stable, so entries equal in all
    // three, such as repeats of one key, stay in the order they came in.
    std::stable_sort(kept.begin(), kept.end(), [](const BibEntry &a, const BibEntry &b) {
        const QString sortA = a.sortKey();
        const QString sortB = b.sortKey();
        if (sortA != sortB)
            return sortA < sortB;
        const QString yearA = a.year.value_or(QString());
        const QString yearB = b.year.value_or(QString());
        if (yearA != yearB)
            return yearA < yearB;
        return a.key < b.key;
    });
    return kept;
}

// Walks the shown entries rather than the set, because a QSet has no dependable order and the keys
// of a citation should follow the list.
QStringList selectedInListOrder(const QList<BibEntry> &shown, const QSet<QString> &selected)
{
    QStringList keys;
    for (const BibEntry &entry : shown)
        if (selected.contains(entry.key))
            keys.append(entry.key);
    return keys;
}

// With a, b and c shown and a and c selected, the row c gives a and c, while the row b gives just
// b. The size test counts hidden keys too: if c and a hidden key are selected, the row c takes the
// first branch and still gives c alone.
QStringList rowKeys(const QString &rowKey, const QList<BibEntry> &shown, const QSet<QString> &selected)
{
    if (selected.contains(rowKey) && selected.size() > 1)
        return selectedInListOrder(shown, selected);
    return {rowKey};
}

// Brings its own leading separator, so statusText() can append the result as it is, and an empty
// map adds nothing. Counts of 3 and 2 for two keys give 2 duplicated keys and (3 - 1) + (2 - 1) =
// 3 repeats, since the first entry of each key is not a repeat.
QString duplicateSummary(const QMap<QString, int> &duplicateCounts)
{
    if (duplicateCounts.isEmpty())
        return QString();
    qsizetype repeats = 0;
    for (const int count : duplicateCounts)
        repeats += count - 1;
    // The %n form of translate() takes an int, so the sizes are narrowed first.
    const int keys = int(duplicateCounts.size());
    const int repeated = int(repeats);
    return QStringLiteral(" · ")
        + QCoreApplication::translate("ReferenceListRules", "%1 (%2)").arg(QCoreApplication::translate("ReferenceListRules", "%n duplicated key(s)", nullptr, keys), QCoreApplication::translate("ReferenceListRules", "%n repeat(s)", nullptr, repeated));
}

QString statusText(qsizetype shown, qsizetype total, qsizetype selectedCount,
                   const QMap<QString, int> &duplicateCounts, const QMap<QString, QStringList> &similarKeys)
{
    // A selection replaces the whole text, so the totals, duplicates and similar entries show only
    // while nothing is selected.
    if (selectedCount > 0)
        return QCoreApplication::translate("ReferenceListRules", "%1 selected").arg(selectedCount);
    const int entries = int(total);
    // translate() fills in %n and picks the plural by the total; arg() then puts the shown count
    // into %1.
    QString text = QCoreApplication::translate("ReferenceListRules", "%1 of %n entries", nullptr, entries).arg(shown);
    text += duplicateSummary(duplicateCounts);
    if (!similarKeys.isEmpty())
        text += QStringLiteral(" · ") + QCoreApplication::translate("ReferenceListRules", "%1 similar").arg(similarKeys.size());
    return text;
}

QString rowInsertHelp(const QString &rowKey, const QSet<QString> &selected)
{
    if (selected.contains(rowKey) && selected.size() >= 2)
        return QCoreApplication::translate("ReferenceListRules", "Insert the %1 selected citations at the cursor").arg(selected.size());
    return QCoreApplication::translate("ReferenceListRules", "Insert [@%1] at the cursor").arg(rowKey);
}

QString insertMenuTitle(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("ReferenceListRules", "Insert Citation") : QCoreApplication::translate("ReferenceListRules", "Insert %1 Citations").arg(count);
}

QString copyMenuTitle(qsizetype count) { return count == 1 ? QCoreApplication::translate("ReferenceListRules", "Copy Key") : QCoreApplication::translate("ReferenceListRules", "Copy Keys"); }

QString deleteMenuTitle(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("ReferenceListRules", "Delete Entry…") : QCoreApplication::translate("ReferenceListRules", "Delete %1 Entries…").arg(count);
}

// A count of 0 would read "Insert 0", but the panel hides the button while nothing is selected.
QString insertButtonTitle(qsizetype selectedCount)
{
    return selectedCount == 1 ? QCoreApplication::translate("ReferenceListRules", "Insert") : QCoreApplication::translate("ReferenceListRules", "Insert %1").arg(selectedCount);
}

// The singular covers 0 as well as 1; the panel asks only when at least one key is selected.
QString deleteConfirmationTitle(qsizetype selectedCount)
{
    return selectedCount < 2 ? QCoreApplication::translate("ReferenceListRules", "Delete this entry from the bibliography?")
                             : QCoreApplication::translate("ReferenceListRules", "Delete %1 entries from the bibliography?").arg(selectedCount);
}

QString deleteActionTitle(qsizetype selectedCount)
{
    return selectedCount < 2 ? QCoreApplication::translate("ReferenceListRules", "Delete Entry") : QCoreApplication::translate("ReferenceListRules", "Delete %1 Entries").arg(selectedCount);
}

QString cleanUpButtonTitle(qsizetype duplicatedKeys)
{
    const int keys = int(duplicatedKeys);
    return QCoreApplication::translate("ReferenceListRules", "Clean Up %n Duplicate(s)…", nullptr, keys);
}

// The delegate measures this string for the badge's width and paints the same string, so both must
// come from here.
QString duplicateBadge(int count) { return QStringLiteral("×") + QString::number(count); }

QString duplicateBadgeHelp(int count)
{
    return QCoreApplication::translate("ReferenceListRules", "This key appears %1 times in the .bib files — Clean Up Duplicates keeps the first")
        .arg(count);
}

QString similarMarkHelp(const QStringList &otherKeys)
{
    return QCoreApplication::translate("ReferenceListRules", "Same title and year as %1 — probably the same work under different keys")
        .arg(atPrefixed(otherKeys).join(QStringLiteral(", ")));
}

// Success clears the paste box; a failure leaves the text in place to be corrected, and sets the
// error flag and a beep. The message stays unset when there is nothing to say.
PasteReaction pasteReaction(const BibliographyAddOutcome &outcome)
{
    PasteReaction reaction;
    switch (outcome.kind) {
    case BibliographyAddOutcome::Kind::added:
        reaction.clearText = true;
        // A single added entry clears the box without a message; from two on, the number is
        // reported.
        if (outcome.added >= 2)
            reaction.message = QCoreApplication::translate("ReferenceListRules", "Added %1 entries.").arg(outcome.added);
        break;
    case BibliographyAddOutcome::Kind::addedSkipping:
        reaction.clearText = true;
        // Each arg() replaces the lowest marker left, so the keys go in last: a "%" sequence
        // inside a key can't be filled by a later call. Two added with a and b skipped reads
        // "Added 2, skipped 2 already present: @a, @b".
        reaction.message = QCoreApplication::translate("ReferenceListRules", "Added %1, skipped %2 already present: %3")
                               .arg(outcome.added)
                               .arg(outcome.skipped.size())
                               .arg(atPrefixed(outcome.skipped).join(QStringLiteral(", ")));
        break;
    case BibliographyAddOutcome::Kind::allPresent:
        reaction.error = true;
        reaction.beep = true;
        reaction.message =
            outcome.skipped.size() == 1
                ? QCoreApplication::translate("ReferenceListRules", "Already in the bibliography as @%1 — change the key if this is a different work.")
                      .arg(outcome.skipped.first())
                : QCoreApplication::translate("ReferenceListRules", "All %1 pasted entries are already in the bibliography.").arg(outcome.skipped.size());
        break;
    case BibliographyAddOutcome::Kind::unreadable:
        reaction.error = true;
        reaction.beep = true;
        reaction.message = QCoreApplication::translate("ReferenceListRules", "Not a BibTeX entry — expected @type{key, …}.");
        break;
    }
    return reaction;
}

} // namespace velto::ReferenceListRules
