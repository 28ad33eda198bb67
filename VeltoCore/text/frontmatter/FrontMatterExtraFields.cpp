// Which top-level front matter entries a title page must still list: every
// entry that says something the title block does not show.

#include "VeltoCore/text/frontmatter/FrontMatter.h"

namespace velto {

namespace {

QList<FrontMatter::Affiliation> allAuthorAffiliations(const FrontMatter &fm)
{
    QList<FrontMatter::Affiliation> known;
    for (const FrontMatter::Author &author : fm.authors)
        known.append(author.affiliations);
    return known;
}

bool oneOf(const QString &lowered, std::initializer_list<const char16_t *> names)
{
    for (const char16_t *name : names) {
        if (lowered == QStringView(name))
            return true;
    }
    return false;
}

} // namespace

QList<FrontMatter::Field> FrontMatter::previewSettings() const
{
    if (sourceFields.isEmpty())
        return extra;
    const QStringList affiliationTexts = numberedAffiliations();
    QList<Author> contacts;
    for (const Author &a : authors) {
        if (a.corresponding && a.email && !a.email->isEmpty())
            contacts.append(a);
    }
    if (contacts.isEmpty())
        contacts = authors;

    QList<Field> shown;
    for (const Field &field : sourceFields) {
        if (showsAsExtraField(field, *this, affiliationTexts, contacts))
            shown.append(field);
    }
    return shown;
}

bool FrontMatter::showsAsExtraField(const Field &field, const FrontMatter &frontMatter,
                                    const QStringList &affiliationTexts, const QList<Author> &contacts)
{
    const QString key = field.key.toLower();
    if (oneOf(key, {u"title", u"subtitle", u"date", u"abstract", u"thanks"}))
        return field.value.text().isEmpty();
    if (oneOf(key, {u"author", u"authors"}))
        return !representsAuthorValue(field.value, frontMatter, affiliationTexts, contacts);
    if (oneOf(key, {u"keywords", u"keyword"}))
        return keywordsFromValue(field.value).isEmpty();
    if (oneOf(key, {u"affiliations", u"affiliation", u"institute", u"institutes"}))
        return !representsAffiliationValue(field.value, frontMatter, affiliationTexts);
    return true;
}

bool FrontMatter::representsAuthorValue(const Value &value, const FrontMatter &frontMatter,
                                        const QStringList &affiliationTexts, const QList<Author> &contacts)
{
    if (value.isList()) {
        if (value.listItems.isEmpty())
            return false;
        return std::all_of(value.listItems.cbegin(), value.listItems.cend(), [&](const Value &item) {
            return representsAuthorValue(item, frontMatter, affiliationTexts, contacts);
        });
    }
    const auto author = authorFromValue(value, allAuthorAffiliations(frontMatter));
    if (!author)
        return false;
    if (value.isScalar())
        return true;

    for (const Field &member : value.mapFields) {
        const QString key = member.key.toLower();
        if (oneOf(key, {u"affiliations", u"affiliation", u"institute", u"institution", u"institutions"})) {
            if (!representsAffiliationValue(member.value, frontMatter, affiliationTexts))
                return false;
        } else if (key == u"email") {
            const bool listed = std::any_of(contacts.cbegin(), contacts.cend(), [&](const Author &contact) {
                if (contact.name != author->name)
                    return false;
                if (member.value.isScalar())
                    return contact.email && *contact.email == member.value.scalarText;
                return !contact.email.has_value();
            });
            if (!listed)
                return false;
        } else if (oneOf(key, {u"name", u"orcid", u"corresponding"})) {
            if (member.value.text().isEmpty())
                return false;
            if (key == u"corresponding" && !author->corresponding)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool FrontMatter::representsAffiliationValue(const Value &value, const FrontMatter &frontMatter,
                                             const QStringList &affiliationTexts)
{
    if (value.isList()) {
        if (value.listItems.isEmpty())
            return false;
        return std::all_of(value.listItems.cbegin(), value.listItems.cend(), [&](const Value &item) {
            return representsAffiliationValue(item, frontMatter, affiliationTexts);
        });
    }
    std::optional<QString> reference;
    if (value.isMap()) {
        for (const Field &member : value.mapFields) {
            if (!oneOf(member.key.toLower(), {u"id", u"ref", u"name", u"institution", u"institute", u"organization",
                                              u"department", u"city", u"country"}))
                return false;
        }
        auto ref = value.member(QStringLiteral("ref"));
        if (!ref)
            ref = value.member(QStringLiteral("id"));
        if (ref && ref->isScalar())
            reference = ref->scalarText;
    }
    const QList<Affiliation> known = allAuthorAffiliations(frontMatter);
    const Affiliation affiliation = affiliationFromValue(value, known);
    if (!affiliationTexts.contains(affiliation.display()))
        return false;
    if (reference) {
        return std::any_of(known.cbegin(), known.cend(),
                           [&](const Affiliation &a) { return a.id && *a.id == *reference; });
    }
    return true;
}

} // namespace velto
