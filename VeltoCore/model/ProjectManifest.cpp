/*
 * Turns the bytes of a project manifest into a ProjectManifest and back, together with its
 * bookmarks and saved searches. Reading tries ManifestReader first and falls back to a general
 * parse into a QJsonObject, which settles the wording of a refusal. Writing has two routes, the
 * object tree of toJson and the direct stream of encode, and both have to yield the same bytes.
 * Both consult readDates, filled while decoding, so that an untouched date keeps its digits. The
 * remaining methods resolve stored settings against their fallbacks and maintain the tombstones,
 * which are keyed by identifier text.
 */
#include "VeltoCore/model/ProjectManifest.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/JsonRead.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/model/ManifestLimits.h"
#include "VeltoCore/model/ManifestReader.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace velto {

using namespace Qt::Literals::StringLiterals;
using JsonRead::Outcome;

namespace {

// Whose value was of the wrong type: the manifest's own, or one of its records'.
enum class Record { Manifest, Bookmark, SavedSearch, BinderItem };

// The record picks the sentence and the key fills its "%1". Each sentence stands whole as a
// literal, because translations are looked up by the complete source text and could not be found
// for one pieced together at run time.
Failure wrongType(Record record, QLatin1StringView key)
{
    switch (record) {
    // Leaves the switch for the general sentence at the end, which also serves as the return for
    // the compiler's sake.
    case Record::Manifest: break;
    case Record::Bookmark:
        return Failure{QCoreApplication::translate(
                           "ProjectManifest", "The project manifest has a bookmark with a value of the wrong type under \"%1\".")
                           .arg(key)};
    case Record::SavedSearch:
        return Failure{QCoreApplication::translate("ProjectManifest", "The project manifest has a saved search with a "
                                                                      "value of the wrong type under \"%1\".")
                           .arg(key)};
    case Record::BinderItem:
        return Failure{QCoreApplication::translate("ProjectManifest", "The project manifest has a binder item with a "
                                                                      "value of the wrong type under \"%1\".")
                           .arg(key)};
    }
    return Failure{
        QCoreApplication::translate("ProjectManifest", "The project manifest has a value of the wrong type under \"%1\".")
            .arg(key)};
}

// Returns false only for a wrong type, so the caller can name the key. An absent key leaves `out`
// as it was, while an empty object sets it to an empty map; the two stay distinct when the
// manifest is written again.
bool readStringMap(const QJsonObject &object, QLatin1StringView key, std::optional<QMap<QString, QString>> &out)
{
    QJsonObject map;
    switch (JsonRead::object(object, key, map)) {
    case Outcome::WrongType: return false;
    case Outcome::Absent: return true;
    case Outcome::Ok: break;
    }
    // Filled aside and assigned at the end, so a value that is not a string part way through
    // leaves `out` untouched.
    QMap<QString, QString> result;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it.value().isString())
            return false;
        result.insert(it.key(), it.value().toString());
    }
    out = result;
    return true;
}

// The inverse of readStringMap. An empty map gives an empty object, not a missing key; leaving the
// key out is up to the caller.
QJsonObject stringMap(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// JSON has no notation for NaN or infinity. writeJson and encode share this failure, so both ways
// of writing refuse with the same sentence.
Failure numberJsonCannotCarry()
{
    return Failure{QCoreApplication::translate("ProjectManifest", "The project manifest cannot be written: it holds a number that JSON cannot carry.")};
}

// The seconds to write for a date: as they were read while they still name
// the same millisecond, else the date's own.
double writtenSeconds(std::optional<double> read, const QDateTime &date)
{
    // For example, 700000000.1234 is read into a date that ends in .123. While the date is
    // unchanged, converting the read number again gives that same date and 700000000.1234 is
    // written. Once the date is edited the comparison fails and the old number is ignored, so code
    // that changes a date need not clear its entry in readDates. NaN stands for "no number
    // recorded", as the tombstone lookups pass it.
    if (read && !std::isnan(*read) && Dates::fromReferenceSeconds(*read) == date)
        return *read;
    return Dates::toReferenceSeconds(date);
}

// Both keys must hold strings. An object with just one of them is read as an ordinary manifest.
bool isSealedWrapper(const QJsonObject &object)
{
    return object.value("e2ee"_L1).isString() && object.value("sealed"_L1).isString();
}

// A span style list that holds no style is not written: the project then
// follows the application-wide styles when it is opened again.
std::optional<QString> writtenSpanStyles(const std::optional<QString> &stored)
{
    if (!stored)
        return std::nullopt;
    // The stored text is base64 around a JSON array. "W10=", for instance, decodes to "[]" and is
    // dropped. Strict decoding matters here: text that is not base64, or does not hold an array,
    // is no proof of an empty list and is written back as it was.
    const auto decoded = QByteArray::fromBase64Encoding(stored->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded) {
        const QJsonDocument document = QJsonDocument::fromJson(*decoded);
        if (document.isArray() && document.array().isEmpty())
            return std::nullopt;
    }
    return stored;
}

} // namespace

// MARK: Bookmarks and saved searches

ProjectBookmark ProjectBookmark::forItem(const QUuid &itemID)
{
    // The title starts out empty, and urlString stays absent, so encode leaves that key out.
    return ProjectBookmark{QUuid::createUuid(), itemID, std::nullopt, QString()};
}

// The counterpart of forItem: itemID stays absent, and the given title is stored as it is.
ProjectBookmark ProjectBookmark::forAddress(const QString &urlString, const QString &title)
{
    return ProjectBookmark{QUuid::createUuid(), std::nullopt, urlString, title};
}

// Stops at the first value of the wrong type and names its key. Nothing here requires that exactly
// one of itemID and urlString is present, so code that uses a bookmark has to allow for both or
// neither.
Result<ProjectBookmark> ProjectBookmark::decode(const QJsonObject &object)
{
    ProjectBookmark bookmark;
    switch (JsonRead::uuid(object, "id"_L1, bookmark.id)) {
    case Outcome::WrongType: return wrongType(Record::Bookmark, "id"_L1);
    // A record without an id gets a new random one, so decoding the same bytes twice gives
    // bookmarks that do not compare equal until the manifest has been saved with the id in it.
    case Outcome::Absent: bookmark.id = QUuid::createUuid(); break;
    case Outcome::Ok: break;
    }
    if (!JsonRead::optionalMember(object, "itemID"_L1, bookmark.itemID,
                      [](const QJsonObject &o, QLatin1StringView k, QUuid &v) { return JsonRead::uuid(o, k, v); }))
        return wrongType(Record::Bookmark, "itemID"_L1);
    if (!JsonRead::optionalMember(object, "urlString"_L1, bookmark.urlString,
                      [](const QJsonObject &o, QLatin1StringView k, QString &v) { return JsonRead::string(o, k, v); }))
        return wrongType(Record::Bookmark, "urlString"_L1);
    if (JsonRead::string(object, "title"_L1, bookmark.title) == Outcome::WrongType)
        return wrongType(Record::Bookmark, "title"_L1);
    return bookmark;
}

// Absent optionals leave their key out, whereas the title is written even when empty.
// ProjectManifest::encode writes the same fields by hand, so a change here has to be repeated
// there.
QJsonObject ProjectBookmark::encode() const
{
    QJsonObject object;
    object.insert("id"_L1, UuidText::format(id));
    if (itemID)
        object.insert("itemID"_L1, UuidText::format(*itemID));
    if (urlString)
        object.insert("urlString"_L1, *urlString);
    object.insert("title"_L1, title);
    return object;
}

// Covers the same fields as operator==, as equal bookmarks must hash alike. The has_value flags
// keep an absent urlString apart from an empty one, and an absent itemID apart from a null one,
// since value_or alone would merge them.
size_t qHash(const ProjectBookmark &b, size_t seed)
{
    return qHashMulti(seed, IdKey(b.id), b.itemID.has_value(), IdKey(b.itemID.value_or(QUuid())),
                      b.urlString.has_value(), b.urlString.value_or(QString()), b.title);
}

// The new id is random, so two searches made with the same name and query are still different
// records.
SavedSearch SavedSearch::make(const QString &name, const QString &query)
{
    return SavedSearch{QUuid::createUuid(), name, query};
}

// Follows the pattern of ProjectBookmark::decode: a missing id is replaced by a new one, a missing
// name or query keeps its default, and a wrong type fails the record and with it the whole
// manifest.
Result<SavedSearch> SavedSearch::decode(const QJsonObject &object)
{
    SavedSearch search;
    switch (JsonRead::uuid(object, "id"_L1, search.id)) {
    case Outcome::WrongType: return wrongType(Record::SavedSearch, "id"_L1);
    case Outcome::Absent: search.id = QUuid::createUuid(); break;
    case Outcome::Ok: break;
    }
    if (JsonRead::string(object, "name"_L1, search.name) == Outcome::WrongType)
        return wrongType(Record::SavedSearch, "name"_L1);
    if (JsonRead::string(object, "query"_L1, search.query) == Outcome::WrongType)
        return wrongType(Record::SavedSearch, "query"_L1);
    return search;
}

// All three keys are written, empty or not. The loop over savedSearches in ProjectManifest::encode
// has to write the same ones.
QJsonObject SavedSearch::encode() const
{
    QJsonObject object;
    object.insert("id"_L1, UuidText::format(id));
    object.insert("name"_L1, name);
    object.insert("query"_L1, query);
    return object;
}

// Uses every field that operator== compares; a field added to the struct belongs here too.
size_t qHash(const SavedSearch &s, size_t seed)
{
    return qHashMulti(seed, IdKey(s.id), s.name, s.query);
}

// MARK: Manifest

QString ProjectManifest::sealedManifestMessage()
{
    // Both decode overloads refuse with this text, so a sealed manifest gets the same answer
    // whether it arrives as bytes or as an object.
    return QCoreApplication::translate("ProjectManifest", "This project is end-to-end encrypted; its manifest can only be read with the project key.");
}

// The steps run from the cheapest to the most general. A refusal by ManifestReader is not
// reported, as it only means that the later steps must decide; if the general route accepts the
// bytes, its result is returned. The item limit has to be tested before the parse, since the parse
// would build the whole oversized tree first.
Result<ProjectManifest> ProjectManifest::decode(const QByteArray &bytes)
{
    // The plain reader refuses a sealed wrapper's keys, so a manifest it
    // takes needs no search for them.
    if (auto manifest = ManifestReader::read(bytes))
        return std::move(*manifest);
    // The plain reader stops past the item limit; nor is such a binder
    // built the general way.
    if (ManifestLimits::exceedsItemLimit(bytes))
        return Failure{ManifestLimits::tooManyItemsSentence()};
    // Tested ahead of the general parse so that a sealed project is reported as encrypted.
    if (E2EE::isSealedManifest(bytes))
        return Failure{sealedManifestMessage()};
    // Anything but a plain, valid manifest: the general way judges it and
    // words the refusal.
    auto value = JsonParse::parse(bytes);
    if (!value)
        return Failure{QCoreApplication::translate("ProjectManifest", "The project manifest cannot be read: %1").arg(value.error())};
    // Valid JSON can also be an array or a bare value; toObject would turn that into an empty
    // object, and the file would then open as an empty project.
    if (!value->isObject())
        return Failure{QCoreApplication::translate("ProjectManifest", "The project manifest cannot be read: it does not hold a JSON object.")};
    return decode(value->toObject());
}

// Fills a default-constructed manifest key by key and returns at the first wrong type, so a caller
// never receives a half-read manifest. Keys that are not asked for here are ignored and do not
// reach the result. For the deadline and the tombstones, the raw seconds are kept in readDates
// next to the converted date.
Result<ProjectManifest> ProjectManifest::decode(const QJsonObject &o)
{
    // Repeated here because this overload can be called directly with an object. Without the test,
    // a wrapper has none of the expected keys and would decode to an untitled, empty project.
    if (isSealedWrapper(o))
        return Failure{sealedManifestMessage()};
    ProjectManifest m;
    // These lambdas give the JsonRead functions the shape that optionalMember calls, with the
    // value type fixed by the last parameter.
    auto str = [](const QJsonObject &obj, QLatin1StringView k, QString &v) { return JsonRead::string(obj, k, v); };
    auto list = [](const QJsonObject &obj, QLatin1StringView k, QStringList &v) { return JsonRead::stringList(obj, k, v); };
    auto integer = [](const QJsonObject &obj, QLatin1StringView k, qint64 &v) { return JsonRead::integer(obj, k, v); };
    const Record rec = Record::Manifest;

// Despite its name this does not demand the key: an absent one leaves the member at its default,
// such as "Untitled" for the title, and only a wrong type fails. It uses `o`, `m` and `rec` from
// the surrounding function and may return from it.
#define VELTO_REQ(fn, key, field)                                                               \
    if (JsonRead::fn(o, key##_L1, m.field) == Outcome::WrongType)                              \
        return wrongType(rec, key##_L1);
// For the std::optional members, where an absent key has to remain distinguishable from an empty
// value.
#define VELTO_OPT(reader, key, field)                                                          \
    if (!JsonRead::optionalMember(o, key##_L1, m.field, reader))                               \
        return wrongType(rec, key##_L1);

    VELTO_REQ(integer, "formatVersion", formatVersion)
    VELTO_REQ(string, "title", title)
    VELTO_REQ(string, "authors", authors)
    VELTO_OPT(str, "editorSpanStyles", editorSpanStyles)
    VELTO_OPT(str, "compileCardID", compileCardID)
    VELTO_OPT(str, "bibliography", bibliography)
    VELTO_OPT(list, "externalBibliographies", externalBibliographies)
    VELTO_OPT(str, "csl", csl)
    VELTO_OPT(str, "referenceDocx", referenceDocx)
    VELTO_REQ(string, "metadataYAML", metadataYAML)
    VELTO_OPT(str, "compileDefaults", compileDefaults)
    VELTO_OPT(str, "previewDefaults", previewDefaults)
    VELTO_OPT(list, "luaFilters", luaFilters)
    VELTO_OPT(str, "extraPandocArgs", extraPandocArgs)
    VELTO_OPT(str, "postProcessCommand", postProcessCommand)
    VELTO_OPT(str, "pandocDataDir", pandocDataDir)
    VELTO_OPT(str, "journalTemplate", journalTemplate)
    VELTO_OPT(str, "journalGrouping", journalGrouping)
    VELTO_OPT(str, "journalDateFormat", journalDateFormat)
    VELTO_OPT(str, "journalFolder", journalFolder)
    VELTO_REQ(integer, "projectTarget", projectTarget)
    VELTO_OPT([](const QJsonObject &obj, QLatin1StringView k, QDateTime &v) { return JsonRead::date(obj, k, v); },
              "projectDeadline", projectDeadline)
    if (m.projectDeadline)
        m.readDates.projectDeadline = o.value("projectDeadline"_L1).toDouble();

    QJsonArray array;
    if (JsonRead::array(o, "bookmarks"_L1, array) == Outcome::WrongType)
        return wrongType(rec, "bookmarks"_L1);
    // as_const keeps the loop on the const iterators, so the shared array is not detached and
    // copied.
    for (const QJsonValue &element : std::as_const(array)) {
        // An element that is no object is reported under the list's key, "bookmarks"; a bad value
        // inside a bookmark is reported by its own decode under the inner key, such as "title".
        if (!element.isObject())
            return wrongType(Record::Bookmark, "bookmarks"_L1);
        auto bookmark = ProjectBookmark::decode(element.toObject());
        if (!bookmark)
            return bookmark.failure();
        m.bookmarks.append(*bookmark);
    }
    // The variable is reused for the next list. Emptying it makes sure that the bookmarks are not
    // read as saved searches when "savedSearches" is absent.
    array = QJsonArray();
    if (JsonRead::array(o, "savedSearches"_L1, array) == Outcome::WrongType)
        return wrongType(rec, "savedSearches"_L1);
    for (const QJsonValue &element : std::as_const(array)) {
        if (!element.isObject())
            return wrongType(Record::SavedSearch, "savedSearches"_L1);
        auto search = SavedSearch::decode(element.toObject());
        if (!search)
            return search.failure();
        m.savedSearches.append(*search);
    }
    // Emptied again for the same reason, here so that saved searches cannot pass for binder items.
    array = QJsonArray();
    if (JsonRead::array(o, "items"_L1, array) == Outcome::WrongType)
        return wrongType(rec, "items"_L1);
    // The size is that of an array already in memory, so the reservation is no larger than the
    // list that was parsed.
    m.items.reserve(array.size());
    for (const QJsonValue &element : std::as_const(array)) {
        if (!element.isObject())
            return wrongType(Record::BinderItem, "items"_L1);
        auto item = BinderItem::decodeFields(element.toObject());
        if (!item)
            return item.failure();
        // The item is moved out of its Result, which is not used again, to spare a copy of each
        // item.
        m.items.append(std::move(item).value());
    }

    VELTO_OPT(list, "statusOptions", statusOptions)
    if (!readStringMap(o, "labelNames"_L1, m.labelNames))
        return wrongType(rec, "labelNames"_L1);
    VELTO_OPT(list, "indexedNames", indexedNames)
    VELTO_OPT(list, "ignoredNames", ignoredNames)
    VELTO_OPT(str, "boardBackdrop", boardBackdrop)
    VELTO_OPT(integer, "boardCustomColor", boardCustomColor)
    VELTO_OPT(str, "boardBackgroundImage", boardBackgroundImage)
    VELTO_OPT([](const QJsonObject &obj, QLatin1StringView k, QUuid &v) { return JsonRead::uuid(obj, k, v); },
              "boardRootID", boardRootID)
#undef VELTO_REQ
#undef VELTO_OPT

    QJsonObject tombstones;
    if (JsonRead::object(o, "deletedIDs"_L1, tombstones) == Outcome::WrongType)
        return wrongType(rec, "deletedIDs"_L1);
    // The key is stored as found, without a check that it is an identifier, so an odd key survives
    // a load and save. A value that is no number, or one that gives no date, fails the manifest.
    for (auto it = tombstones.begin(); it != tombstones.end(); ++it) {
        const auto seconds = JsonRead::toNumber(it.value());
        const auto date = seconds ? Dates::fromReferenceSeconds(*seconds) : std::nullopt;
        if (!date)
            return wrongType(rec, "deletedIDs"_L1);
        m.deletedIDs.insert(it.key(), *date);
        // Stored under the same key as the date, which is how the writers find the original
        // seconds again.
        m.readDates.deletedIDs.insert(it.key(), *seconds);
    }
    return m;
}

// Builds the same content as encode, but as objects. A new member has to be added here, in encode
// and in decode, or it is lost on one of the routes. The order of the inserts does not matter, as
// QJsonObject keeps its keys sorted.
QJsonObject ProjectManifest::toJson() const
{
    QJsonObject o;
    // An absent optional leaves the key out altogether instead of writing null.
    auto put = [&o](const char *key, const auto &optional) {
        if (optional)
            o.insert(QLatin1StringView(key), *optional);
    };
    // Separate from `put` because a QStringList has to become a QJsonArray first. A list that is
    // present but empty is written as an empty array.
    auto putList = [&o](const char *key, const std::optional<QStringList> &optional) {
        if (optional)
            o.insert(QLatin1StringView(key), QJsonArray::fromStringList(*optional));
    };
    o.insert("formatVersion"_L1, formatVersion);
    o.insert("title"_L1, title);
    o.insert("authors"_L1, authors);
    put("editorSpanStyles", writtenSpanStyles(editorSpanStyles));
    put("compileCardID", compileCardID);
    put("bibliography", bibliography);
    putList("externalBibliographies", externalBibliographies);
    put("csl", csl);
    put("referenceDocx", referenceDocx);
    o.insert("metadataYAML"_L1, metadataYAML);
    put("compileDefaults", compileDefaults);
    put("previewDefaults", previewDefaults);
    putList("luaFilters", luaFilters);
    put("extraPandocArgs", extraPandocArgs);
    put("postProcessCommand", postProcessCommand);
    put("pandocDataDir", pandocDataDir);
    put("journalTemplate", journalTemplate);
    put("journalGrouping", journalGrouping);
    put("journalDateFormat", journalDateFormat);
    put("journalFolder", journalFolder);
    o.insert("projectTarget"_L1, projectTarget);
    // The recorded seconds are only a candidate; writtenSeconds drops them if the deadline has
    // changed since it was read.
    if (projectDeadline)
        o.insert("projectDeadline"_L1, writtenSeconds(readDates.projectDeadline, *projectDeadline));
    QJsonArray array;
    for (const ProjectBookmark &bookmark : bookmarks)
        array.append(bookmark.encode());
    o.insert("bookmarks"_L1, array);
    array = QJsonArray();
    for (const SavedSearch &search : savedSearches)
        array.append(search.encode());
    o.insert("savedSearches"_L1, array);
    array = QJsonArray();
    for (const BinderItem &item : items)
        array.append(item.encodeFields());
    o.insert("items"_L1, array);
    putList("statusOptions", statusOptions);
    if (labelNames)
        o.insert("labelNames"_L1, stringMap(*labelNames));
    putList("indexedNames", indexedNames);
    putList("ignoredNames", ignoredNames);
    put("boardBackdrop", boardBackdrop);
    put("boardCustomColor", boardCustomColor);
    put("boardBackgroundImage", boardBackgroundImage);
    // Written by hand rather than through `put`, because the identifier must first become text.
    if (boardRootID)
        o.insert("boardRootID"_L1, UuidText::format(*boardRootID));
    QJsonObject tombstones;
    // A tombstone added since loading has no recorded seconds, so the lookup gives NaN and the
    // seconds come from the date itself.
    for (auto it = deletedIDs.cbegin(); it != deletedIDs.cend(); ++it)
        tombstones.insert(it.key(), writtenSeconds(readDates.deletedIDs.value(it.key(), qQNaN()), it.value()));
    o.insert("deletedIDs"_L1, tombstones);
    return o;
}

// The one reason for failure reported here is a number that JSON cannot express, for instance an
// infinite value somewhere in the object.
Result<QByteArray> ProjectManifest::writeJson(const QJsonObject &object)
{
    auto bytes = JsonWriter::write(object, JsonWriter::Style::Pretty);
    if (!bytes)
        return numberJsonCannotCarry();
    return *bytes;
}

Result<QByteArray> ProjectManifest::encode() const
{
    // Streamed in the writer's key order, byte for byte what writeJson(toJson())
    // gives, without building the objects in between.
    JsonWriter::Stream out(JsonWriter::Style::Pretty, 4096 + items.size() * 1024);
    // Collects the outcome of every number written. In the lines that update it the writing call
    // stands left of `&&`, so it still runs after an earlier failure; the other way round,
    // short-circuiting would skip the value after its key.
    bool finite = true;
    auto text = [&](QLatin1StringView key, const QString &value) {
        out.key(key);
        out.string(value);
    };
    auto optionalText = [&](QLatin1StringView key, const std::optional<QString> &value) {
        if (value)
            text(key, *value);
    };
    auto list = [&](QLatin1StringView key, const std::optional<QStringList> &value) {
        if (!value)
            return;
        out.key(key);
        out.beginArray();
        for (const QString &element : *value)
            out.string(element);
        out.endArray();
    };
    // From here on the order of the statements is the order of the keys in the file. A new key
    // must go in at its sorted place, for example "boardRootID" before "bookmarks" because 'a'
    // sorts before 'o'; otherwise the bytes differ from those of writeJson.
    out.beginObject();
    text("authors"_L1, authors);
    optionalText("bibliography"_L1, bibliography);
    optionalText("boardBackdrop"_L1, boardBackdrop);
    optionalText("boardBackgroundImage"_L1, boardBackgroundImage);
    if (boardCustomColor) {
        out.key("boardCustomColor"_L1);
        out.integer(*boardCustomColor);
    }
    if (boardRootID)
        text("boardRootID"_L1, UuidText::format(*boardRootID));
    out.key("bookmarks"_L1);
    out.beginArray();
    for (const ProjectBookmark &bookmark : bookmarks) {
        // The fields of ProjectBookmark::encode in sorted order: id, itemID, title, urlString.
        out.beginObject();
        text("id"_L1, UuidText::format(bookmark.id));
        if (bookmark.itemID)
            text("itemID"_L1, UuidText::format(*bookmark.itemID));
        text("title"_L1, bookmark.title);
        optionalText("urlString"_L1, bookmark.urlString);
        out.endObject();
    }
    out.endArray();
    optionalText("compileCardID"_L1, compileCardID);
    optionalText("compileDefaults"_L1, compileDefaults);
    optionalText("csl"_L1, csl);
    out.key("deletedIDs"_L1);
    out.beginObject();
    // QMap iterates in key order, which gives the sorted keys that the format asks for without a
    // separate sort.
    for (auto it = deletedIDs.cbegin(); it != deletedIDs.cend(); ++it) {
        out.key(it.key());
        finite = out.number(writtenSeconds(readDates.deletedIDs.value(it.key(), qQNaN()), it.value())) && finite;
    }
    out.endObject();
    optionalText("editorSpanStyles"_L1, writtenSpanStyles(editorSpanStyles));
    list("externalBibliographies"_L1, externalBibliographies);
    optionalText("extraPandocArgs"_L1, extraPandocArgs);
    out.key("formatVersion"_L1);
    out.integer(formatVersion);
    list("ignoredNames"_L1, ignoredNames);
    list("indexedNames"_L1, indexedNames);
    out.key("items"_L1);
    out.beginArray();
    // writeFields has to match BinderItem::encodeFields, which toJson uses for the same items.
    for (const BinderItem &item : items)
        finite = item.writeFields(out) && finite;
    out.endArray();
    optionalText("journalDateFormat"_L1, journalDateFormat);
    optionalText("journalFolder"_L1, journalFolder);
    optionalText("journalGrouping"_L1, journalGrouping);
    optionalText("journalTemplate"_L1, journalTemplate);
    if (labelNames) {
        out.key("labelNames"_L1);
        out.beginObject();
        for (auto it = labelNames->cbegin(); it != labelNames->cend(); ++it) {
            out.key(it.key());
            out.string(it.value());
        }
        out.endObject();
    }
    list("luaFilters"_L1, luaFilters);
    text("metadataYAML"_L1, metadataYAML);
    optionalText("pandocDataDir"_L1, pandocDataDir);
    optionalText("postProcessCommand"_L1, postProcessCommand);
    optionalText("previewDefaults"_L1, previewDefaults);
    if (projectDeadline) {
        out.key("projectDeadline"_L1);
        finite = out.number(writtenSeconds(readDates.projectDeadline, *projectDeadline)) && finite;
    }
    out.key("projectTarget"_L1);
    out.integer(projectTarget);
    optionalText("referenceDocx"_L1, referenceDocx);
    out.key("savedSearches"_L1);
    out.beginArray();
    for (const SavedSearch &search : savedSearches) {
        // Mirrors SavedSearch::encode, whose three keys already come in sorted order.
        out.beginObject();
        text("id"_L1, UuidText::format(search.id));
        text("name"_L1, search.name);
        text("query"_L1, search.query);
        out.endObject();
    }
    out.endArray();
    list("statusOptions"_L1, statusOptions);
    text("title"_L1, title);
    out.endObject();
    // Checked once at the end. On failure the stream's bytes are discarded, so no partial manifest
    // leaves this method.
    if (!finite)
        return numberJsonCannotCarry();
    return out.take();
}

// Presence decides, not content: a stored empty `externalBibliographies` gives an empty list even
// if `bibliography` is set to "refs.bib".
QStringList ProjectManifest::bibliographyPaths() const
{
    if (externalBibliographies)
        return *externalBibliographies;
    if (bibliography)
        return {*bibliography};
    return {};
}

// Unlike bibliographyPaths, a stored but empty list counts as none here, so the result falls back
// to the built-in statuses.
QStringList ProjectManifest::effectiveStatusOptions() const
{
    if (statusOptions && !statusOptions->isEmpty())
        return *statusOptions;
    return BinderItem::statusOptions();
}

// Keys that do not parse as identifiers are skipped in the result but remain in deletedIDs, and
// are still written out.
IdSet ProjectManifest::tombstonedIDs() const
{
    IdSet result;
    for (auto it = deletedIDs.cbegin(); it != deletedIDs.cend(); ++it)
        if (const auto id = UuidText::parse(it.key()))
            result.insert(*id);
    return result;
}

// Inserting replaces an existing date, so deleting an item again restarts the age of its
// tombstone. readDates needs no update, because writtenSeconds notices that the date no longer
// matches.
void ProjectManifest::tombstone(const QList<QUuid> &identifiers, const QDateTime &date)
{
    for (const QUuid &id : identifiers)
        deletedIDs.insert(UuidText::format(id), date);
}

// With the limit of 7,776,000 seconds, a tombstone aged 7,775,999.999 is kept and one aged exactly
// 7,776,000 is removed. A date later than `now` has a negative age and stays under any limit of
// zero or more. Entries in readDates are left behind, but the writers look up only keys still in
// deletedIDs.
void ProjectManifest::pruneTombstones(const QDateTime &now, double maxAgeSeconds)
{
    // The loop header does not advance the iterator: erase already returns the next entry, and a
    // further step would skip it.
    for (auto it = deletedIDs.begin(); it != deletedIDs.end();) {
        const double age = double(it.value().msecsTo(now)) / 1000.0;
        if (maxAgeSeconds > age)
            ++it;
        else
            it = deletedIDs.erase(it);
    }
}

} // namespace velto
