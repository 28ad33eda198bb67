// Reading the front matter model from the YAML reader's fields: title-block
// texts, authors with their affiliations, keywords, and everything else kept
// as generic fields. Reading never fails.

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <QSet>

namespace velto {

namespace {

// Lowers only the key, so the names passed in must be lower case.
bool keyIs(const QString &key, std::initializer_list<const char16_t *> names)
{
    const QString lowered = key.toLower();
    for (const char16_t *name : names) {
        if (lowered == QStringView(name))
            return true;
    }
    return false;
}

// Turns empty text into an absent value, so that the model's optional texts are either absent or
// hold something.
std::optional<QString> nonEmpty(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// Absent only when the value is not a map or lacks the key; a member that is there but empty gives
// an empty string. A list or map member comes back as its joined display text.
std::optional<QString> memberText(const FrontMatter::Value &value, const QString &key)
{
    if (const auto member = value.member(key))
        return member->text();
    return std::nullopt;
}

// The first present member of `keys`, whatever its text.
std::optional<QString> firstPresentMemberText(const FrontMatter::Value &value,
                                              std::initializer_list<const char16_t *> keys)
{
    // The order of the keys is their priority, and an empty member ends the search too.
    for (const char16_t *key : keys) {
        if (auto text = memberText(value, QString::fromUtf16(key)))
            return text;
    }
    return std::nullopt;
}

const Regex &orcidPrefixPattern()
{
    // Built on the first call and shared by all later ones.
    static const Regex pattern(QStringLiteral("^https?://(www\\.)?orcid\\.org/"));
    return pattern;
}

} // namespace

// ---- Value ------------------------------------------------------------------

bool operator==(const FrontMatter::Value &a, const FrontMatter::Value &b)
{
    // Values and fields compare each other recursively through these two operators. Order and
    // duplicates count: two maps with the same fields in a different order are unequal.
    return a.kind == b.kind && a.scalarText == b.scalarText && a.listItems == b.listItems
        && a.mapFields == b.mapFields;
}

bool operator==(const FrontMatter::Field &a, const FrontMatter::Field &b)
{
    return a.key == b.key && a.value == b.value;
}

FrontMatter::Value FrontMatter::Value::scalar(QString text)
{
    // Each of the three factories fills only the member that belongs to its kind and leaves the
    // others empty, which equality relies on because it compares all of them.
    Value v;
    v.kind = Kind::Scalar;
    v.scalarText = std::move(text);
    return v;
}

FrontMatter::Value FrontMatter::Value::list(QList<Value> items)
{
    Value v;
    v.kind = Kind::List;
    v.listItems = std::move(items);
    return v;
}

FrontMatter::Value FrontMatter::Value::map(QList<Field> fields)
{
    Value v;
    v.kind = Kind::Map;
    v.mapFields = std::move(fields);
    return v;
}

QList<FrontMatter::Value> FrontMatter::Value::items() const
{
    switch (kind) {
    case Kind::Scalar:
        // Lets "affiliations: Uni" be read just like a list with the single item Uni.
        return scalarText.isEmpty() ? QList<Value>() : QList<Value>{*this};
    case Kind::List:
        return listItems;
    case Kind::Map:
        break;
    }
    return {};
}

QList<FrontMatter::Field> FrontMatter::Value::fields() const
{
    return kind == Kind::Map ? mapFields : QList<Field>();
}

std::optional<FrontMatter::Value> FrontMatter::Value::member(const QString &key) const
{
    if (kind != Kind::Map)
        return std::nullopt;
    const QString lowered = key.toLower();
    // Fields keep source order, so with duplicate keys the first one wins.
    for (const Field &field : mapFields) {
        if (field.key.toLower() == lowered)
            return field.value;
    }
    return std::nullopt;
}

// Recursive, so nesting is flattened: [a, [b, c]] gives "a, b, c", and a map gives "name: Uni,
// city: Bonn". Empty items are not skipped, so [a, ""] ends in a comma and a space.
QString FrontMatter::Value::text() const
{
    QStringList pieces;
    switch (kind) {
    case Kind::Scalar:
        return scalarText;
    case Kind::List:
        for (const Value &item : listItems)
            pieces.append(item.text());
        break;
    case Kind::Map:
        for (const Field &field : mapFields)
            pieces.append(field.key + QStringLiteral(": ") + field.value.text());
        break;
    }
    return pieces.join(QStringLiteral(", "));
}

// ---- Affiliations and authors ---------------------------------------------------

QString FrontMatter::Affiliation::display() const
{
    // The id and url are left out, so an affiliation with nothing else displays as empty text, and
    // authorFromValue drops it.
    QStringList parts;
    for (const auto *part : {&department, &name, &city, &country}) {
        if (*part && !(*part)->isEmpty())
            parts.append(**part);
    }
    return parts.join(QStringLiteral(", "));
}

std::optional<QString> FrontMatter::Author::affiliation() const
{
    QStringList texts;
    for (const Affiliation &a : affiliations) {
        const QString d = a.display();
        if (!d.isEmpty())
            texts.append(d);
    }
    if (texts.isEmpty())
        return std::nullopt;
    return texts.join(QStringLiteral("; "));
}

FrontMatter::Author FrontMatter::Author::make(const QString &name, const std::optional<QString> &affiliation)
{
    Author author;
    author.name = name;
    if (affiliation && !affiliation->isEmpty()) {
        Affiliation a;
        a.name = *affiliation;
        author.affiliations.append(a);
    }
    return author;
}

std::optional<FrontMatter::Affiliation> FrontMatter::knownAffiliation(const QString &id,
                                                                      const QList<Affiliation> &known)
{
    // Scans the list on each call; KnownAffiliations answers the same question from an index. In
    // both the first match wins.
    const QString lowered = id.toLower();
    for (const Affiliation &a : known) {
        if (a.id && a.id->toLower() == lowered)
            return a;
    }
    return std::nullopt;
}

FrontMatter::KnownAffiliations::KnownAffiliations(const QList<Affiliation> &list) : m_list(list)
{
    m_byId.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id) {
            const QString lowered = list.at(i).id->toLower();
            // Inserting again would replace the earlier index, so this check is what makes the
            // first of several equal ids win. The indexes refer to the copy in m_list, which does
            // not change after construction.
            if (!m_byId.contains(lowered))
                m_byId.insert(lowered, i);
        }
    }
}

std::optional<FrontMatter::Affiliation> FrontMatter::KnownAffiliations::find(const QString &id) const
{
    const auto it = m_byId.constFind(id.toLower());
    return it == m_byId.cend() ? std::nullopt : std::optional<Affiliation>(m_list.at(*it));
}

FrontMatter::Affiliation FrontMatter::affiliationFromValue(const Value &value, const KnownAffiliations &known)
{
    Affiliation result;
    switch (value.kind) {
    case Value::Kind::Scalar:
        // A plain text is tried as an id first and becomes a name only when no known affiliation
        // has it: "1" may stand for a listed affiliation, "Uni Bonn" usually for itself.
        if (auto found = known.find(value.scalarText))
            return *found;
        result.name = value.scalarText;
        return result;
    case Value::Kind::List:
        // A list in place of one affiliation becomes a single name, its items joined with commas.
        result.name = value.text();
        return result;
    case Value::Kind::Map:
        break;
    }
    auto reference = value.member(QStringLiteral("ref"));
    if (!reference)
        reference = value.member(QStringLiteral("id"));
    if (reference) {
        const QString ref = reference->text();
        if (!ref.isEmpty()) {
            // The known affiliation is the starting point and the members below override it. If
            // uni is known as Uni Bonn in Bonn, {ref: uni, department: Physics} displays as
            // "Physics, Uni Bonn, Bonn". This must come before the members are read, or the copy
            // would overwrite them.
            if (auto found = known.find(ref))
                result = *found;
            // Keeps the reference as written here, even where the known id differs in case or
            // nothing was found. ExtraFieldContext collects these ids for its exact comparison.
            result.id = ref;
        }
    }
    // Skipping empty text keeps a blank member from erasing what the known affiliation supplied.
    auto setIfNonEmpty = [](std::optional<QString> &field, const std::optional<QString> &text) {
        if (text && !text->isEmpty())
            field = *text;
    };
    setIfNonEmpty(result.name, firstPresentMemberText(value, {u"name", u"institution", u"institute", u"organization"}));
    setIfNonEmpty(result.department, memberText(value, QStringLiteral("department")));
    setIfNonEmpty(result.city, memberText(value, QStringLiteral("city")));
    setIfNonEmpty(result.country, memberText(value, QStringLiteral("country")));
    setIfNonEmpty(result.url, memberText(value, QStringLiteral("url")));
    return result;
}

std::optional<FrontMatter::Author> FrontMatter::authorFromValue(const Value &value, const KnownAffiliations &known)
{
    if (value.isScalar()) {
        if (value.scalarText.isEmpty())
            return std::nullopt;
        return Author::make(value.scalarText);
    }
    // A list has no single name to read; authorsFromValue takes a list apart before calling this.
    if (value.isList())
        return std::nullopt;

    Author author;
    author.name = memberText(value, QStringLiteral("name")).value_or(QString());
    // The name parts serve only when name is missing or empty. {given: Ana, family: Silva} gives
    // "Ana Silva", and either part alone is enough.
    if (author.name.isEmpty()) {
        QStringList parts;
        const auto given = firstPresentMemberText(value, {u"given", u"first", u"given-names"});
        const auto family = firstPresentMemberText(value, {u"family", u"last", u"surname"});
        if (given && !given->isEmpty())
            parts.append(*given);
        if (family && !family->isEmpty())
            parts.append(*family);
        author.name = parts.join(u' ');
    }
    // An author without a name is dropped, even if an email or affiliation is given.
    if (author.name.isEmpty())
        return std::nullopt;

    if (const auto orcid = memberText(value, QStringLiteral("orcid")); orcid && !orcid->isEmpty()) {
        QString bare = *orcid;
        // Cuts the web address prefix off, so an identifier written as a link and one written bare
        // are stored alike.
        if (const auto match = orcidPrefixPattern().firstMatch(bare); match && match->start() == 0)
            bare = bare.mid(match->end());
        author.orcid = bare;
    }
    author.email = [&]() -> std::optional<QString> {
        const auto email = memberText(value, QStringLiteral("email"));
        return email && !email->isEmpty() ? email : std::nullopt;
    }();
    if (const auto corresponding = memberText(value, QStringLiteral("corresponding"))) {
        const QString lowered = corresponding->toLower();
        // The reader delivers plain text, so the accepted spellings of true are listed here, in
        // any case. Everything else leaves the author non-corresponding.
        author.corresponding = lowered == u"true" || lowered == u"yes" || lowered == u"on" || lowered == u"1";
    }
    // Every key present contributes, and affiliations are gathered in the order of this list
    // rather than source order. That order carries on into numberedAffiliations.
    for (const char16_t *key : {u"affiliations", u"affiliation", u"institute", u"institution", u"institutions"}) {
        const auto member = value.member(QString::fromUtf16(key));
        if (!member)
            continue;
        if (member->isList()) {
            for (const Value &item : member->listItems)
                author.affiliations.append(affiliationFromValue(item, known));
        } else {
            author.affiliations.append(affiliationFromValue(*member, known));
        }
    }
    // Runs after references are resolved, because an entry holding only a ref has display text
    // only once its affiliation is found. An unresolved ref with no other members goes here.
    author.affiliations.removeIf([](const Affiliation &a) { return a.display().isEmpty(); });
    return author;
}

QList<FrontMatter::Author> FrontMatter::authorsFromValue(const Value &value, const KnownAffiliations &known)
{
    QList<Author> authors;
    switch (value.kind) {
    case Value::Kind::Scalar:
        // The text is one author as it stands; it is not split at commas or at "and".
        if (!value.scalarText.isEmpty())
            authors.append(Author::make(value.scalarText));
        break;
    case Value::Kind::List:
        for (const Value &item : value.listItems) {
            // Items without a usable name are skipped and the rest keep their order.
            if (auto author = authorFromValue(item, known))
                authors.append(*author);
        }
        break;
    case Value::Kind::Map:
        if (auto author = authorFromValue(value, known))
            authors.append(*author);
        break;
    }
    return authors;
}

QStringList FrontMatter::keywordsFromValue(const Value &value)
{
    QStringList keywords;
    if (value.isScalar()) {
        // "a, b,, c" gives a, b and c. Skipping empty parts handles the doubled comma, and the
        // check after trimming handles pieces made of blanks. List items, by contrast, are neither
        // split nor trimmed, so one may contain a comma.
        for (const QString &piece : value.scalarText.split(u',', Qt::SkipEmptyParts)) {
            const QString t = LineText::trimmedSpacesAndTabs(piece);
            if (!t.isEmpty())
                keywords.append(t);
        }
    } else if (value.isList()) {
        for (const Value &item : value.listItems) {
            const QString t = item.text();
            if (!t.isEmpty())
                keywords.append(t);
        }
    }
    return keywords;
}

// ---- The model ------------------------------------------------------------------

FrontMatter FrontMatter::parse(const QString &yaml)
{
    return fromLines(LineText::splitAtNewlines(yaml));
}

QList<FrontMatter::Field> FrontMatter::parseYAML(const QString &yaml)
{
    return parseFields(LineText::splitAtNewlines(yaml));
}

std::pair<std::optional<FrontMatter>, QString> FrontMatter::split(const QString &document)
{
    auto [yaml, body] = splitRaw(document);
    // Tests for a missing block, not an empty one: an empty block still yields a model, with
    // nothing in it.
    if (!yaml)
        return {std::nullopt, body};
    return {parse(*yaml), body};
}

FrontMatter FrontMatter::fromLines(const QStringList &lines)
{
    FrontMatter fm;
    // Kept whole and in source order, including fields the model understands, so that
    // previewSettings can later decide which of them to list.
    fm.sourceFields = parseFields(lines);

    // Affiliations take a pass of their own because authors may refer to ones defined further down
    // in the YAML.
    QList<Affiliation> listed;
    for (const Field &field : std::as_const(fm.sourceFields)) {
        if (keyIs(field.key, {u"affiliations", u"affiliation", u"institute", u"institutes"})) {
            // Resolved against an empty set, so listed affiliations cannot refer to each other.
            for (const Value &item : field.value.items())
                listed.append(affiliationFromValue(item, {}));
        }
    }
    const KnownAffiliations known(listed);

    for (const Field &field : std::as_const(fm.sourceFields)) {
        const QString key = field.key.toLower();
        if (key == u"title") {
            // Assigned, so a repeated title replaces the earlier one. Authors and keywords are
            // appended instead, and "author" and "authors" in one document add up.
            fm.title = nonEmpty(field.value.text());
        } else if (key == u"subtitle") {
            fm.subtitle = nonEmpty(field.value.text());
        } else if (key == u"date") {
            fm.date = nonEmpty(field.value.text());
        } else if (key == u"abstract") {
            fm.abstract = nonEmpty(field.value.text());
        } else if (key == u"thanks") {
            fm.thanks = nonEmpty(field.value.text());
        } else if (key == u"author" || key == u"authors") {
            fm.authors.append(authorsFromValue(field.value, known));
        } else if (key == u"keywords" || key == u"keyword") {
            fm.keywords.append(keywordsFromValue(field.value));
        } else if (keyIs(key, {u"affiliations", u"affiliation", u"institute", u"institutes"})) {
            // read in the first pass
        } else {
            fm.extra.append(field);
        }
    }
    return fm;
}

bool FrontMatter::isEmpty() const
{
    // Extra fields and affiliations do not count: front matter with only unknown keys is empty in
    // this sense, though extra holds them.
    return !title && !subtitle && !date && !abstract && !thanks && authors.isEmpty() && keywords.isEmpty();
}

QStringList FrontMatter::numberedAffiliations() const
{
    QStringList texts;
    QSet<QString> seen;
    for (const Author &author : authors) {
        for (const Affiliation &a : author.affiliations) {
            const QString d = a.display();
            // Duplicates are judged by display text, not by id. If one author has Uni and Lab and
            // the next has Lab and Institute, the result is Uni, Lab, Institute, in order of first
            // appearance.
            if (!d.isEmpty() && !seen.contains(d)) {
                seen.insert(d);
                texts.append(d);
            }
        }
    }
    return texts;
}

} // namespace velto
