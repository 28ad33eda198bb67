/*
 * Turns a JSON array of reference objects into entries in two stages: the text must parse as an
 * array whose elements are all objects, then each object is read on its own. A failure in the
 * first stage empties the whole result, while in the second it costs one item or one optional
 * field. Helpers return none for a value of the wrong JSON type, which leaves the field unset or
 * sends the caller to its next source.
 */
#include "VeltoCore/text/bibliography/CSLJSONParser.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace velto::CSLJSONParser {

namespace {

// The decimal form of a number with an integral value, or none.
std::optional<QString> integralText(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d)
        return std::nullopt;
    // Below this bound the value fits a qint64, so the cast in the default is defined. toInteger
    // also keeps digits that a double would round when the number was stored as an integer.
    if (std::fabs(d) < 9.0e18)
        return QString::number(value.toInteger(qint64(d)));
    // Format 'f' with no decimals avoids an exponent: 1e19 gives "10000000000000000000".
    return QString::number(d, 'f', 0);
}

QString stringMember(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue v = object.value(key);
    return v.isString() ? v.toString() : QString();
}

std::optional<QString> nameOf(const QJsonObject &name)
{
    // A literal name wins over family and given, and is taken as it stands, even when empty.
    const QJsonValue literal = name.value(QLatin1StringView("literal"));
    if (literal.isString())
        return literal.toString();
    const QString family = stringMember(name, QLatin1StringView("family"));
    const QString given = stringMember(name, QLatin1StringView("given"));
    if (family.isEmpty() && given.isEmpty())
        return std::nullopt;
    if (given.isEmpty())
        return family;
    return family + QLatin1StringView(", ") + given;
}

std::optional<QString> authorsOf(const QJsonObject &item)
{
    const QJsonValue value = item.value(QLatin1StringView("author"));
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray names = value.toArray();
    QStringList parts;
    // Checked before any name is built: one element that is not an object discards the whole
    // author list, whereas an object without usable names is merely skipped below.
    for (const QJsonValue &n : names) {
        if (!n.isObject())
            return std::nullopt;
    }
    for (const QJsonValue &n : names) {
        if (auto name = nameOf(n.toObject()))
            parts.append(*name);
    }
    if (parts.isEmpty())
        return std::nullopt;
    // The same separator that Citations::shortAuthor splits on; changing one without the other
    // would make several authors read as one.
    return parts.join(QLatin1StringView(" and "));
}

std::optional<QString> yearOf(const QJsonObject &item)
{
    const QJsonValue issuedValue = item.value(QLatin1StringView("issued"));
    if (!issuedValue.isObject())
        return std::nullopt;
    const QJsonObject issued = issuedValue.toObject();
    const QJsonValue parts = issued.value(QLatin1StringView("date-parts"));
    if (parts.isArray()) {
        const QJsonArray outer = parts.toArray();
        // One outer element that is not an array rules out date-parts altogether, and the raw text
        // is tried instead. With [[2019, 5]] the first number of the first array gives "2019".
        bool allArrays = !outer.isEmpty();
        for (const QJsonValue &v : outer)
            allArrays = allArrays && v.isArray();
        if (allArrays && !outer.first().toArray().isEmpty()) {
            const QJsonValue first = outer.first().toArray().first();
            if (first.isString())
                return first.toString();
            if (auto integral = integralText(first))
                return integral;
            // Reached by numbers with a fraction, since integral ones have returned above.
            if (first.isDouble())
                return QString::number(first.toDouble());
        }
    }
    const QJsonValue raw = issued.value(QLatin1StringView("raw"));
    if (raw.isString()) {
        const QString text = raw.toString();
        // Counts user-visible characters, not code units, and tests the first code point of each.
        // "2019-05" gives "2019", "98" gives "98", and "May 2019" gives none at the "M".
        const QList<TextRange> characters = Unicode::graphemeClusters(text);
        const qsizetype count = std::min<qsizetype>(4, characters.size());
        for (qsizetype i = 0; i < count; ++i) {
            const char32_t c = Unicode::codePointAt(text, characters[i].location);
            if (Unicode::numericType(c) == Unicode::NumericType::None)
                return std::nullopt;
        }
        // An empty raw text gives an empty year rather than none; Citations::map treats both as no
        // year.
        return count == 0 ? QString() : text.left(characters[count - 1].end());
    }
    return std::nullopt;
}

std::optional<QJsonArray> arrayOfObjects(const QByteArray &data)
{
    // Only the outer array is checked here; callers look at the elements themselves.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    return doc.array();
}

} // namespace

QList<BibEntry> parse(const QByteArray &data)
{
    const std::optional<QJsonArray> items = arrayOfObjects(data);
    if (!items)
        return {};
    for (const QJsonValue &v : *items) {
        if (!v.isObject())
            return {};
    }
    QList<BibEntry> entries;
    for (const QJsonValue &v : *items) {
        const QJsonObject item = v.toObject();
        const QJsonValue id = item.value(QLatin1StringView("id"));
        QString key;
        // A numeric id becomes its decimal text, so 12 gives the key "12"; a fractional number is
        // no key and drops the item.
        if (id.isString()) {
            key = id.toString();
        } else if (auto integral = integralText(id)) {
            key = *integral;
        } else {
            continue;
        }
        if (key.isEmpty())
            continue;
        BibEntry entry;
        entry.key = key;
        const QJsonValue type = item.value(QLatin1StringView("type"));
        entry.entryType = type.isString() ? type.toString() : QStringLiteral("misc");
        const QJsonValue title = item.value(QLatin1StringView("title"));
        if (title.isString())
            entry.title = title.toString();
        entry.author = authorsOf(item);
        entry.year = yearOf(item);
        entries.append(std::move(entry));
    }
    return entries;
}

bool looksLikeCSLJSON(const QByteArray &data)
{
    const std::optional<QJsonArray> items = arrayOfObjects(data);
    if (!items)
        return false;
    // Looks at the first element alone, so [{}, 1] passes here although parse returns nothing for
    // it.
    return items->isEmpty() || items->first().isObject();
}

} // namespace velto::CSLJSONParser
