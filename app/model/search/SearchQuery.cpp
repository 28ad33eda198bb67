#include "app/model/search/SearchQuery.h"

#include "VeltoCore/model/BinderItem.h"
#include "app/model/project/ShownNames.h"

namespace velto::SearchQuery {

namespace {

bool startsWithWord(const QString &term, QLatin1StringView prefix)
{
    return term.startsWith(prefix, Qt::CaseInsensitive);
}

bool sameIgnoringCase(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

Parsed parse(const QString &text)
{
    Parsed parsed;
    QStringList plain;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        bool negated = false;
        QString term = word;
        if (term.startsWith(u'-') && term.size() > 1) {
            negated = true;
            term.remove(0, 1);
        }
        Filter filter;
        filter.negated = negated;
        if (startsWithWord(term, QLatin1StringView("tag:"))) {
            filter.field = Filter::Field::tag;
            filter.value = term.mid(4);
        } else if (term.startsWith(u'#') && term.size() > 1) {
            filter.field = Filter::Field::tag;
            filter.value = term;
        } else if (startsWithWord(term, QLatin1StringView("label:"))) {
            filter.field = Filter::Field::label;
            filter.value = term.mid(6);
        } else if (startsWithWord(term, QLatin1StringView("status:"))) {
            filter.field = Filter::Field::status;
            filter.value = term.mid(7);
        } else if (startsWithWord(term, QLatin1StringView("type:"))) {
            filter.field = Filter::Field::type;
            filter.value = term.mid(5);
        } else {
            plain.append(word);
            continue;
        }
        parsed.filters.append(filter);
    }
    parsed.freeText = plain.join(u' ');
    if (plain.isEmpty() && parsed.filters.size() == 1 && parsed.filters.first().field == Filter::Field::tag
        && !parsed.filters.first().negated) {
        parsed.filters.clear();
        parsed.freeText = text;
    }
    return parsed;
}

bool filterHolds(const Filter &filter, const BinderItem &item, const Context &context)
{
    switch (filter.field) {
    case Filter::Field::label:
        if (item.label.isEmpty())
            return false;
        return sameIgnoringCase(filter.value, item.label)
            || (context.labelName && sameIgnoringCase(filter.value, context.labelName(item.label)));
    case Filter::Field::status:
        // The status as the file keeps it, or as the window shows it.
        return !item.status.isEmpty()
            && (sameIgnoringCase(filter.value, item.status)
                || sameIgnoringCase(filter.value, ShownNames::status(item.status)));
    case Filter::Field::type: {
        // "type:" with nothing after it asks for the items without a type.
        if (item.sectionType.isEmpty() && filter.value.isEmpty())
            return true;
        const QString type = item.sectionType.isEmpty() ? QStringLiteral("section") : item.sectionType;
        if (sameIgnoringCase(filter.value, type) || sameIgnoringCase(filter.value, ShownNames::sectionType(type)))
            return true;
        return type.compare(u"container", Qt::CaseInsensitive) == 0
            && sameIgnoringCase(filter.value, QStringLiteral("Container (No Heading)"));
    }
    case Filter::Field::tag:
        return context.documentsWithTag && context.documentsWithTag(filter.value).contains(item.id);
    }
    return false;
}

bool matches(const BinderItem &item, const Parsed &query, const Context &context)
{
    for (const Filter &filter : query.filters) {
        if (filterHolds(filter, item, context) == filter.negated)
            return false;
    }
    if (query.freeText.isEmpty())
        return true;
    if (item.title.contains(query.freeText, Qt::CaseInsensitive))
        return true;
    return !item.isFolder && !item.isResource && context.textContains
        && context.textContains(item.id, query.freeText);
}

} // namespace velto::SearchQuery
