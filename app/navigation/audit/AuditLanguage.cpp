// The check of a manuscript's acronyms (the terms are in AuditTerms.cpp).
#include "app/navigation/audit/ManuscriptAudit.h"

#include "VeltoCore/foundation/Regex.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace velto::ManuscriptAudit {

namespace {

using Kind = AuditFinding::Kind;

// One place where an acronym is written: the document's position among the
// sources, the offset in its text.
struct Sight {
    qsizetype order = 0;
    qint64 offset = 0;
    // Points into the caller's list, which must stay unchanged while sights are in use.
    const Source *source = nullptr;
    // Reading order: the document's position decides first, and offsets are compared only within
    // one document.
    bool isBefore(const Sight &other) const
    {
        return order != other.order ? order < other.order : offset < other.offset;
    }
};

// Lets "DNAs" and "DNA" share one table entry. The patterns accept a small "s" only at the end, so
// no other letter can be lost.
QString withoutPluralS(QString acronym)
{
    if (acronym.endsWith(u's'))
        acronym.chop(1);
    return acronym;
}

// A table that remembers the order in which its keys first came.
template <typename Value>
class OrderedTable {
public:
    // Finds or creates the entry, as QHash does, but the values live in a list so that entries()
    // returns them in order of first appearance. The reference holds only until the next new key,
    // which may move the list's storage.
    Value &operator[](const QString &key)
    {
        const auto found = m_index.constFind(key);
        if (found != m_index.constEnd())
            return m_entries[*found].second;
        // The size before appending is the index the new entry will get, so this line must come
        // first.
        m_index.insert(key, m_entries.size());
        m_entries.append({key, Value()});
        return m_entries.last().second;
    }
    const QList<std::pair<QString, Value>> &entries() const { return m_entries; }

private:
    QHash<QString, qsizetype> m_index;
    QList<std::pair<QString, Value>> m_entries;
};

} // namespace

// Collects every definition and the first bare use of each acronym in one pass, then judges each
// defined acronym. One that is never defined in parentheses yields no finding. The findings come
// in order of first definition.
QList<AuditFinding> checkAcronyms(const QList<Source> &sources)
{
    QList<AuditFinding> findings;
    // Two to eight capitals or digits, starting with a capital, alone in parentheses: "(DNA)" and
    // "(DNAs)" match, "(A)" and "(see DNA)" do not.
    const Regex definition(QStringLiteral("\\(([A-Z][A-Z0-9]{1,7}s?)\\)"));
    const Regex use(QStringLiteral("\\b[A-Z][A-Z0-9]{1,7}s?\\b"));
    if (!definition.isValid() || !use.isValid())
        return findings;
    OrderedTable<QList<Sight>> definitions;
    QHash<QString, Sight> firstUses;
    for (qsizetype order = 0; order < sources.size(); ++order) {
        const Source &source = sources.at(order);
        const QString &text = source.text;
        for (const RegexMatch &match : definition.allMatches(text))
            definitions[withoutPluralS(match.captured(1))].append({order, match.start(), &source});
        for (const RegexMatch &match : use.allMatches(text)) {
            const qint64 start = match.start();
            const qint64 end = match.end();
            // For "(DNA)" at the start of a text the match runs from 1 to 4, and the characters at
            // 0 and 4 are the parentheses. The bounds are tested first because a match may touch
            // either end of the text.
            if (start > 0 && end < text.size() && text[start - 1] == u'(' && text[end] == u')')
                continue; // the inside of a definition
            const QString acronym = withoutPluralS(match.captured());
            // Documents and matches are scanned in order, so the first one stored is the earliest.
            if (!firstUses.contains(acronym))
                firstUses.insert(acronym, {order, start, &source});
        }
    }
    for (const auto &[acronym, unsorted] : definitions.entries()) {
        QList<Sight> sights = unsorted;
        std::stable_sort(sights.begin(), sights.end(), [](const Sight &a, const Sight &b) { return a.isBefore(b); });
        if (sights.size() >= 2) {
            QStringList titles;
            for (const Sight &sight : sights)
                titles.append(sight.source->title);
            // The finding leads to the second definition, the first one that is superfluous.
            const Source &repeat = *sights.at(1).source;
            findings.append({Kind::acronymRedefined, acronym, repeat.id, repeat.title, u'(' + acronym + u')',
                             QCoreApplication::translate("AuditFindings", "Defined %n time(s) (%1) \u2014 define once, at first use.", nullptr,
                                                           int(sights.size()))
                                 .arg(titles.join(QStringLiteral(", ")))});
        }
        const auto use = firstUses.constFind(acronym);
        // A use in document 0 comes before a definition in document 2 whatever the offsets; within
        // one document, a use at 5 comes before a definition at 40.
        if (use != firstUses.constEnd() && use->isBefore(sights.first())) {
            findings.append({Kind::acronymEarly, acronym, use->source->id, use->source->title, acronym,
                             QCoreApplication::translate("AuditFindings", "First used here, but only defined later (in %1). Move the definition "
                                            "to first use.")
                                 .arg(sights.first().source->title)});
        }
    }
    return findings;
}

} // namespace velto::ManuscriptAudit
