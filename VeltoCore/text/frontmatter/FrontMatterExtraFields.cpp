// Which top-level front matter entries a title page must still list: every
// entry that says something the title block does not show.

#include "VeltoCore/text/frontmatter/FrontMatter.h"

namespace velto {

// Built once per title page: the authors' affiliations by id, the numbered
// affiliation texts and the contacts by name. Asked per author and per
// affiliation, each of them was a scan of all of them.
struct FrontMatter::ExtraFieldContext {
    // Resolves ids and references in a field against the affiliations the authors ended up with,
    // not against the document's own list, so an affiliation no author uses finds no match here.
    KnownAffiliations known;
    QSet<QString> affiliationTexts;
    // KnownAffiliations ignores case, while this set compares ids letter by letter.
    QSet<QString> ids; // exactly as written
    // Points into the contact list handed to the constructor, so that list must outlive the
    // context and stay unchanged. A multi-hash, because two contacts may share a name.
    QMultiHash<QString, const Author *> contactsByName;

    explicit ExtraFieldContext(const FrontMatter &fm, const QList<Author> &contacts)
    {
        QList<Affiliation> all;
        for (const Author &author : fm.authors)
            all.append(author.affiliations);
        for (const Affiliation &a : std::as_const(all)) {
            if (a.id)
                ids.insert(*a.id);
        }
        known = KnownAffiliations(all);
        const QStringList texts = fm.numberedAffiliations();
        affiliationTexts = QSet<QString>(texts.cbegin(), texts.cend());
        for (const Author &contact : contacts)
            contactsByName.insert(contact.name, &contact);
    }
};

namespace {

// The names must be given in lower case, since only the caller's key is lowered.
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
    // A model filled by hand has no source fields to check, so its extra fields are returned as
    // they are.
    if (sourceFields.isEmpty())
        return extra;
    QList<Author> contacts;
    for (const Author &a : authors) {
        if (a.corresponding && a.email && !a.email->isEmpty())
            contacts.append(a);
    }
    // Without a corresponding author who has an email, every author counts as a contact. Otherwise
    // the email of a non-corresponding author is not among the contacts, and representsAuthorValue
    // makes the author field show.
    if (contacts.isEmpty())
        contacts = authors;

    const ExtraFieldContext context(*this, contacts);
    QList<Field> shown;
    for (const Field &field : sourceFields) {
        if (showsAsExtraField(field, context))
            shown.append(field);
    }
    return shown;
}

bool FrontMatter::showsAsExtraField(const Field &field, const ExtraFieldContext &context)
{
    const QString key = field.key.toLower();
    // A text that is not empty already stands in the title block; an empty one is listed so that
    // the entry does not vanish.
    if (oneOf(key, {u"title", u"subtitle", u"date", u"abstract", u"thanks"}))
        return field.value.text().isEmpty();
    if (oneOf(key, {u"author", u"authors"}))
        return !representsAuthorValue(field.value, context);
    if (oneOf(key, {u"keywords", u"keyword"}))
        return keywordsFromValue(field.value).isEmpty();
    if (oneOf(key, {u"affiliations", u"affiliation", u"institute", u"institutes"}))
        return !representsAffiliationValue(field.value, context);
    return true;
}

bool FrontMatter::representsAuthorValue(const Value &value, const ExtraFieldContext &context)
{
    if (value.isList()) {
        // all_of is true for an empty list, which would pass off an empty author entry as shown.
        if (value.listItems.isEmpty())
            return false;
        return std::all_of(value.listItems.cbegin(), value.listItems.cend(), [&](const Value &item) {
            return representsAuthorValue(item, context);
        });
    }
    const auto author = authorFromValue(value, context.known);
    if (!author)
        return false;
    if (value.isScalar())
        return true;

    // One member that is not shown makes the whole author field appear, since a field is listed
    // entire or not at all.
    for (const Field &member : value.mapFields) {
        const QString key = member.key.toLower();
        if (oneOf(key, {u"affiliations", u"affiliation", u"institute", u"institution", u"institutions"})) {
            if (!representsAffiliationValue(member.value, context))
                return false;
        } else if (key == u"email") {
            const QList<const Author *> named = context.contactsByName.values(author->name);
            const bool listed = std::any_of(named.cbegin(), named.cend(), [&](const Author *contact) {
                // A plain email must equal that of some contact with this author's name.
                if (member.value.isScalar())
                    return contact->email && *contact->email == member.value.scalarText;
                return !contact->email.has_value();
            });
            if (!listed)
                return false;
        } else if (oneOf(key, {u"name", u"orcid", u"corresponding"})) {
            if (member.value.text().isEmpty())
                return false;
            // A value read as false, such as "no", leaves the flag unset and so counts as not
            // shown.
            if (key == u"corresponding" && !author->corresponding)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool FrontMatter::representsAffiliationValue(const Value &value, const ExtraFieldContext &context)
{
    if (value.isList()) {
        if (value.listItems.isEmpty())
            return false;
        return std::all_of(value.listItems.cbegin(), value.listItems.cend(), [&](const Value &item) {
            return representsAffiliationValue(item, context);
        });
    }
    std::optional<QString> reference;
    if (value.isMap()) {
        for (const Field &member : value.mapFields) {
            if (!oneOf(member.key.toLower(), {u"id", u"ref", u"name", u"institution", u"institute", u"organization",
                                              u"department", u"city", u"country"}))
                return false;
        }
        // Looks for ref before id, the same order affiliationFromValue uses, so both work with the
        // same reference.
        auto ref = value.member(QStringLiteral("ref"));
        if (!ref)
            ref = value.member(QStringLiteral("id"));
        if (ref && ref->isScalar())
            reference = ref->scalarText;
    }
    const Affiliation affiliation = affiliationFromValue(value, context.known);
    if (!context.affiliationTexts.contains(affiliation.display()))
        return false;
    // Matching text is not enough when an id is written. With {id: 1, name: Uni}, an author who
    // refers to 1 puts "1" in the ids and the entry is covered; an author who merely writes "Uni"
    // has no id, so the entry is still listed.
    return !reference || context.ids.contains(*reference);
}

} // namespace velto
