/*
 * Stores export cards in the preferences as one JSON list and merges them with the built-in cards
 * for display. Reading is all or nothing, and a change loads the list, edits a copy and writes the
 * whole list back. Built-in cards come from ExportCards and enter the list only once overridden,
 * so hiding one takes a second entry, the set of hidden raw values. The merged row is built anew
 * on each call from these sources, and no copy is held between calls.
 */
#include "app/model/compile/cards/ExportCardSpec.h"

#include "app/model/compile/profiles/StoredLists.h"
#include "app/model/core/Preferences.h"

#include <QJsonArray>
#include <algorithm>

namespace velto {

namespace {

// Leaves the target as it was on failure. A missing key gives an undefined value, so it fails just
// like a wrong type, while an empty string is accepted.
bool readCardString(const QJsonObject &object, const char *key, QString &into)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return false;
    into = value.toString();
    return true;
}

// One bad element refuses the whole list, so a later save can't silently lose the card that didn't
// decode. None means unreadable; an array without elements is a success and gives an empty list.
std::optional<QList<ExportCardSpec>> decodeCards(const QJsonValue &stored)
{
    const std::optional<QJsonArray> array = StoredLists::array(stored);
    if (!array)
        return std::nullopt;
    QList<ExportCardSpec> cards;
    for (const QJsonValue &value : *array) {
        if (!value.isObject())
            return std::nullopt;
        std::optional<ExportCardSpec> card = ExportCardSpec::fromJson(value.toObject());
        if (!card)
            return std::nullopt;
        cards.append(*card);
    }
    return cards;
}

// Works on its own copy and removes every card with the id, duplicates included.
QList<ExportCardSpec> withoutID(QList<ExportCardSpec> cards, const QString &id)
{
    cards.removeIf([&id](const ExportCardSpec &card) { return card.id == id; });
    return cards;
}

} // namespace

QJsonObject ExportCardSpec::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title},
        {QStringLiteral("subtitle"), subtitle},
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("profile"), profile.toJson()},
        {QStringLiteral("topLevelDivision"), topLevelDivision},
        {QStringLiteral("trackedChanges"), trackedChanges},
    };
}

std::optional<ExportCardSpec> ExportCardSpec::fromJson(const QJsonObject &object)
{
    ExportCardSpec card;
    // The last two members have defaults in the struct but are still required here: an object
    // without "trackedChanges" is refused, not filled in.
    if (!readCardString(object, "id", card.id) || !readCardString(object, "title", card.title)
        || !readCardString(object, "subtitle", card.subtitle) || !readCardString(object, "symbol", card.symbol)
        || !readCardString(object, "topLevelDivision", card.topLevelDivision)
        || !readCardString(object, "trackedChanges", card.trackedChanges))
        return std::nullopt;
    const QJsonValue profile = object.value(QStringLiteral("profile"));
    if (!profile.isObject())
        return std::nullopt;
    std::optional<CompileProfile> decoded = CompileProfile::fromJson(profile.toObject());
    if (!decoded)
        return std::nullopt;
    card.profile = *decoded;
    return card;
}

QList<ExportCardSpec> ExportCardSpec::loadOverrides(Preferences &preferences)
{
    const QString key = QLatin1String(overridesKey);
    // Without this check a key that was never written would be treated as an unreadable list.
    if (!preferences.contains(key))
        return {};
    const QJsonValue stored = preferences.value(key);
    if (std::optional<QList<ExportCardSpec>> cards = decodeCards(stored))
        return *cards;
    StoredLists::keepUnreadable(preferences, QLatin1String(unreadableKey), stored);
    return {};
}

void ExportCardSpec::saveOverrides(Preferences &preferences, const QList<ExportCardSpec> &cards)
{
    const QString key = QLatin1String(overridesKey);
    // A list that could not be read is kept before it is replaced, even
    // when it was never loaded in this session.
    if (preferences.contains(key) && !decodeCards(preferences.value(key)))
        StoredLists::keepUnreadable(preferences, QLatin1String(unreadableKey), preferences.value(key));
    // Comes after the check above, so clearing the list also keeps an unreadable value first.
    if (cards.isEmpty()) {
        preferences.remove(key);
        return;
    }
    QJsonArray array;
    for (const ExportCardSpec &card : cards)
        array.append(card.toJson());
    preferences.setValue(key, array);
}

QSet<QString> ExportCardSpec::hidden(const Preferences &preferences)
{
    const std::optional<QStringList> stored = preferences.stringList(QLatin1String(hiddenKey));
    if (!stored)
        return {};
    return QSet<QString>(stored->begin(), stored->end());
}

void ExportCardSpec::saveHidden(Preferences &preferences, const QSet<QString> &hidden)
{
    QStringList sorted(hidden.begin(), hidden.end());
    // A QSet has no stable order; sorting makes equal sets store equal lists.
    std::sort(sorted.begin(), sorted.end());
    preferences.setStringList(QLatin1String(hiddenKey), sorted);
}

QList<ExportCardSpec> ExportCardSpec::all(Preferences &preferences, const QString &pdfEngine)
{
    const QList<ExportCardSpec> stored = loadOverrides(preferences);
    const QSet<QString> hiddenCards = hidden(preferences);
    QList<ExportCardSpec> cards;
    for (ExportCard card : ExportCards::all()) {
        const QString raw = ExportCards::rawValue(card);
        // Hidden wins over overridden: a built-in that is both stays out of the row.
        if (hiddenCards.contains(raw))
            continue;
        const auto override = std::find_if(stored.begin(), stored.end(),
                                           [&raw](const ExportCardSpec &spec) { return spec.id == raw; });
        cards.append(override != stored.end() ? *override : ExportCards::spec(card, pdfEngine));
    }
    // Stored built-ins were placed or hidden in the loop above, so adding them here would show
    // them twice or bring hidden ones back.
    for (const ExportCardSpec &card : stored) {
        if (!ExportCards::isBuiltIn(card.id))
            cards.append(card);
    }
    return cards;
}

void ExportCardSpec::save(Preferences &preferences, const ExportCardSpec &card)
{
    // Clearing the id first leaves exactly one stored card for it. If the old list is unreadable,
    // the new one starts empty and holds just this card.
    QList<ExportCardSpec> stored = withoutID(loadOverrides(preferences), card.id);
    stored.append(card);
    saveOverrides(preferences, stored);
}

bool ExportCardSpec::isOverridden(Preferences &preferences, const QString &id)
{
    const QList<ExportCardSpec> stored = loadOverrides(preferences);
    return std::any_of(stored.begin(), stored.end(), [&id](const ExportCardSpec &card) { return card.id == id; });
}

void ExportCardSpec::restoreOriginal(Preferences &preferences, const QString &id)
{
    // Both steps are needed: a stored card would still stand in for the built-in, and a hidden id
    // would still keep it out.
    saveOverrides(preferences, withoutID(loadOverrides(preferences), id));
    QSet<QString> hiddenCards = hidden(preferences);
    hiddenCards.remove(id);
    saveHidden(preferences, hiddenCards);
}

void ExportCardSpec::remove(Preferences &preferences, const QString &id)
{
    saveOverrides(preferences, withoutID(loadOverrides(preferences), id));
    // A custom card exists only in the stored list, so it is gone by now. A built-in would come
    // back from ExportCards unless its id is hidden.
    if (!ExportCards::isBuiltIn(id))
        return;
    QSet<QString> hiddenCards = hidden(preferences);
    hiddenCards.insert(id);
    saveHidden(preferences, hiddenCards);
}

} // namespace velto
