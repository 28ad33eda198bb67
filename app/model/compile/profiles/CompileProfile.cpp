/*
 * Converts compile profiles to JSON and back and keeps the list of them in the preferences.
 * Reading is strict for required members and lenient only about absent optional ones, and a single
 * bad profile makes its whole list unreadable. loadAll, saveAll and fromJsonList share one
 * decoder, so they agree on what is readable; the first two also have an unreadable value kept
 * aside. Export cards embed a profile through the same toJson and fromJson, so a change of the
 * member set affects stored cards as well.
 */
#include "app/model/compile/profiles/CompileProfile.h"

#include "app/model/compile/profiles/StoredLists.h"
#include "app/model/core/Preferences.h"

#include "VeltoCore/foundation/Uuid.h"

#include <QJsonArray>

namespace velto {

namespace {

// A missing key reads as undefined and fails like a wrong type; the target then keeps its value.
bool readString(const QJsonObject &object, const char *key, QString &into)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return false;
    into = value.toString();
    return true;
}

// Takes JSON booleans only: 1 or "true" is refused, not converted.
bool readBool(const QJsonObject &object, const char *key, bool &into)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isBool())
        return false;
    into = value.toBool();
    return true;
}

// An optional member: absent or null reads as none; a wrong type fails.
template <typename T, typename Read>
bool readOptional(const QJsonObject &object, const char *key, std::optional<T> &into, Read read)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    // Read into a local first, because a list can fail halfway; the member is set only once the
    // whole value has been accepted.
    T result;
    if (!read(value, result))
        return false;
    into = std::move(result);
    return true;
}

// This reader and the two below take a value already fetched, the form readOptional calls for once
// it has ruled out absent and null.
bool asString(const QJsonValue &value, QString &into)
{
    if (!value.isString())
        return false;
    into = value.toString();
    return true;
}

bool asBool(const QJsonValue &value, bool &into)
{
    if (!value.isBool())
        return false;
    into = value.toBool();
    return true;
}

// An empty array succeeds, so an optional list can be present and empty, which differs from
// absent. On failure the target may already hold the items before the bad one.
bool asStringList(const QJsonValue &value, QStringList &into)
{
    if (!value.isArray())
        return false;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            return false;
        into.append(item.toString());
    }
    return true;
}

// Stops at the first bad entry and returns none instead of a shorter list, so callers can keep the
// stored value before it is overwritten.
std::optional<QList<CompileProfile>> decodeList(const QJsonValue &stored)
{
    const std::optional<QJsonArray> array = StoredLists::array(stored);
    if (!array)
        return std::nullopt;
    QList<CompileProfile> profiles;
    for (const QJsonValue &value : *array) {
        if (!value.isObject())
            return std::nullopt;
        auto profile = CompileProfile::fromJson(value.toObject());
        if (!profile)
            return std::nullopt;
        profiles.append(*profile);
    }
    return profiles;
}

void keepUnreadable(Preferences &preferences, const QJsonValue &stored)
{
    StoredLists::keepUnreadable(preferences, QLatin1String(CompileProfile::unreadableKey), stored);
}

} // namespace

QJsonObject CompileProfile::toJson() const
{
    QJsonObject object{
        {QStringLiteral("id"), UuidText::format(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("format"), format},
        {QStringLiteral("renderer"), renderer},
        {QStringLiteral("insertTitles"), insertTitles},
        {QStringLiteral("numberSections"), numberSections},
        {QStringLiteral("includeTOC"), includeTOC},
        {QStringLiteral("pdfEngine"), pdfEngine},
        {QStringLiteral("referenceDocx"), referenceDocx},
        {QStringLiteral("csl"), csl},
        {QStringLiteral("comments"), comments},
        {QStringLiteral("submissionBundle"), submissionBundle},
        {QStringLiteral("checkFirst"), checkFirst},
    };
    // Optional members are written only when they hold a value, and the test is for presence, not
    // truth: a member set to false is written as false and reads back as false, while an unset one
    // leaves no key and reads back as unset.
    if (dropRepeatedTitleHeading)
        object.insert(QStringLiteral("dropRepeatedTitleHeading"), *dropRepeatedTitleHeading);
    if (luaFilters)
        object.insert(QStringLiteral("luaFilters"), QJsonArray::fromStringList(*luaFilters));
    if (mainFont)
        object.insert(QStringLiteral("mainFont"), *mainFont);
    if (pandocDefaults)
        object.insert(QStringLiteral("pandocDefaults"), *pandocDefaults);
    if (extraArgs)
        object.insert(QStringLiteral("extraArgs"), *extraArgs);
    if (defaultsDecide)
        object.insert(QStringLiteral("defaultsDecide"), *defaultsDecide);
    if (typstStandaloneOutput)
        object.insert(QStringLiteral("typstStandaloneOutput"), *typstStandaloneOutput);
    return object;
}

std::optional<CompileProfile> CompileProfile::fromJson(const QJsonObject &object)
{
    CompileProfile profile;
    // A profile whose id can't be parsed is refused and not given a new one, as anything that
    // refers to it by id would no longer find it.
    const auto id = UuidText::parse(object.value(QStringLiteral("id")).toString());
    if (!id)
        return std::nullopt;
    profile.id = *id;
    // All of these must be present with the right type. A member added to this chain makes every
    // list stored without it unreadable, so a later addition belongs with the optional ones below.
    const bool required = readString(object, "name", profile.name) && readString(object, "format", profile.format)
        && readString(object, "renderer", profile.renderer) && readBool(object, "insertTitles", profile.insertTitles)
        && readBool(object, "numberSections", profile.numberSections)
        && readBool(object, "includeTOC", profile.includeTOC) && readString(object, "pdfEngine", profile.pdfEngine)
        && readString(object, "referenceDocx", profile.referenceDocx) && readString(object, "csl", profile.csl)
        && readString(object, "comments", profile.comments)
        && readBool(object, "submissionBundle", profile.submissionBundle)
        && readBool(object, "checkFirst", profile.checkFirst);
    if (!required)
        return std::nullopt;
    // Optional covers absence, not a wrong type: "mainFont": null reads as none, but "mainFont":
    // 12 refuses the profile and with it the list.
    const bool optional = readOptional(object, "dropRepeatedTitleHeading", profile.dropRepeatedTitleHeading, asBool)
        && readOptional(object, "luaFilters", profile.luaFilters, asStringList)
        && readOptional(object, "mainFont", profile.mainFont, asString)
        && readOptional(object, "pandocDefaults", profile.pandocDefaults, asString)
        && readOptional(object, "extraArgs", profile.extraArgs, asString)
        && readOptional(object, "defaultsDecide", profile.defaultsDecide, asBool)
        && readOptional(object, "typstStandaloneOutput", profile.typstStandaloneOutput, asBool);
    if (!optional)
        return std::nullopt;
    return profile;
}

QList<CompileProfile> CompileProfile::loadAll(Preferences &preferences)
{
    const QString key = QLatin1String(storageKey);
    if (!preferences.contains(key))
        return {};
    const QJsonValue stored = preferences.value(key);
    // Tests whether decoding worked, not whether there are profiles: a stored empty list returns
    // here and isn't kept as unreadable.
    if (auto profiles = decodeList(stored))
        return *profiles;
    keepUnreadable(preferences, stored);
    return {};
}

void CompileProfile::saveAll(Preferences &preferences, const QList<CompileProfile> &profiles)
{
    const QString key = QLatin1String(storageKey);
    // A list that could not be read is kept before it is replaced, even
    // when it was never loaded in this session.
    if (preferences.contains(key) && !decodeList(preferences.value(key)))
        keepUnreadable(preferences, preferences.value(key));
    // An empty list is stored as an empty array and the key stays, unlike the card overrides,
    // where it removes the key.
    preferences.setValue(key, toJsonList(profiles));
}

// Has no preferences at hand, so nothing is kept aside on failure; dealing with none is up to the
// caller.
std::optional<QList<CompileProfile>> CompileProfile::fromJsonList(const QJsonValue &stored)
{
    return decodeList(stored);
}

QJsonArray CompileProfile::toJsonList(const QList<CompileProfile> &profiles)
{
    QJsonArray array;
    for (const CompileProfile &profile : profiles)
        array.append(profile.toJson());
    return array;
}

} // namespace velto
