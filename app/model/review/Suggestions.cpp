/*
 * Keeps proposed text replacements as records in a JSON side file and applies or rejects them in
 * documents. The SuggestionFile functions hold no state: they decode, encode, merge two lists by
 * id and find a passage. ProjectSuggestions owns the list; addFromRequest and resolve change it
 * and then call saveSuggestions, which reads the file again, lays the list over it and writes the
 * result. Each such save replaces the list, so a reference or iterator into it must not be used
 * afterwards.
 */
#include "app/model/review/Suggestions.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/SideFileBackup.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace velto {

namespace SuggestionFile {

namespace {

// Checks the shape alone: a fraction of a second or an offset such as +02:00 is refused, while a
// month of 13 passes and is left to the parser.
bool wholeSecondUTC(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}Z$"));
    return form.match(text).hasMatch();
}

std::optional<QDateTime> dateOf(const QJsonValue &value)
{
    if (!value.isString() || !wholeSecondUTC(value.toString()))
        return std::nullopt;
    return Dates::parseISO8601(value.toString());
}

QString dateText(const QDateTime &date)
{
    // The Z in the format is a literal, so the time has to be converted first: 14:00 at +02:00 is
    // written as 12:00:00Z. Milliseconds are dropped, which keeps the text in the form
    // wholeSecondUTC accepts.
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

// Takes a record whole or not at all: a required field that is missing or has the wrong type gives
// nothing, and decode counts the record as skipped.
std::optional<Suggestion> record(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    // isString() is false for an absent key too, so this one test covers both cases. Empty strings
    // pass it; an empty id is caught below as a null UUID.
    for (const char *key : {"author", "quote", "rationale", "replacement", "state", "id", "documentID"})
        if (!o.value(QLatin1StringView(key)).isString())
            return std::nullopt;
    const QUuid id(o.value(QStringLiteral("id")).toString());
    const QUuid documentID(o.value(QStringLiteral("documentID")).toString());
    const std::optional<QDateTime> created = dateOf(o.value(QStringLiteral("created")));
    const QJsonValue location = o.value(QStringLiteral("location"));
    const QJsonValue deleted = o.value(QStringLiteral("deleted"));
    const auto state = stateFromName(o.value(QStringLiteral("state")).toString());
    // JSON numbers arrive as doubles, so a whole number is recognised by surviving the trip
    // through qint64: 12.0 passes, while 12.5 becomes 12 and is refused. A negative location
    // passes here and is turned away by passageIn.
    if (id.isNull() || documentID.isNull() || !created || !location.isDouble()
        || location.toDouble() != double(qint64(location.toDouble())) || !deleted.isBool() || !state)
        return std::nullopt;
    Suggestion s;
    s.id = id;
    s.documentID = documentID;
    s.quote = o.value(QStringLiteral("quote")).toString();
    s.replacement = o.value(QStringLiteral("replacement")).toString();
    s.rationale = o.value(QStringLiteral("rationale")).toString();
    s.author = o.value(QStringLiteral("author")).toString();
    s.created = *created;
    s.location = qint64(location.toDouble());
    s.state = *state;
    s.deleted = deleted.toBool();
    // A missing or malformed deletion date does not cost the record. It stays a tombstone without
    // a date, and merged gives it one.
    if (s.deleted)
        s.deletedAt = dateOf(o.value(QStringLiteral("deletedAt")));
    return s;
}

} // namespace

QString stateName(Suggestion::State state)
{
    // There is no default case, so a compiler can warn when a state is added without a name. A new
    // name needs its counterpart in stateFromName, or records written with it would be skipped on
    // reading.
    switch (state) {
    case Suggestion::State::accepted:
        return QStringLiteral("accepted");
    case Suggestion::State::rejected:
        return QStringLiteral("rejected");
    case Suggestion::State::open:
        break;
    }
    return QStringLiteral("open");
}

std::optional<Suggestion::State> stateFromName(const QString &name)
{
    if (name == u"open")
        return Suggestion::State::open;
    if (name == u"accepted")
        return Suggestion::State::accepted;
    if (name == u"rejected")
        return Suggestion::State::rejected;
    return std::nullopt;
}

std::optional<Decoded> decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Only a broken or non-array document fails as a whole; a bad element inside the array just
    // raises the skipped count.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    Decoded decoded;
    for (const QJsonValue &value : document.array()) {
        if (const std::optional<Suggestion> s = record(value))
            decoded.records.append(*s);
        else
            ++decoded.skipped;
    }
    return decoded;
}

QByteArray encode(QList<Suggestion> records)
{
    // The sort is stable, so records created at the same moment keep their relative order from one
    // save to the next.
    std::stable_sort(records.begin(), records.end(),
                     [](const Suggestion &a, const Suggestion &b) { return a.created < b.created; });
    JsonWriter::Stream out(JsonWriter::Style::Compact);
    out.beginArray();
    for (const Suggestion &s : std::as_const(records)) {
        // The alphabetical key order comes from the order of these calls, so a new key has to be
        // added at its sorted place.
        out.beginObject();
        out.key(QLatin1StringView("author"));
        out.string(s.author);
        out.key(QLatin1StringView("created"));
        out.string(dateText(s.created));
        out.key(QLatin1StringView("deleted"));
        out.boolean(s.deleted);
        if (s.deleted && s.deletedAt) {
            out.key(QLatin1StringView("deletedAt"));
            out.string(dateText(*s.deletedAt));
        }
        out.key(QLatin1StringView("documentID"));
        out.string(s.documentID.toString(QUuid::WithoutBraces).toUpper());
        out.key(QLatin1StringView("id"));
        out.string(s.id.toString(QUuid::WithoutBraces).toUpper());
        out.key(QLatin1StringView("location"));
        out.integer(s.location);
        out.key(QLatin1StringView("quote"));
        out.string(s.quote);
        out.key(QLatin1StringView("rationale"));
        out.string(s.rationale);
        out.key(QLatin1StringView("replacement"));
        out.string(s.replacement);
        out.key(QLatin1StringView("state"));
        out.string(stateName(s.state));
        out.endObject();
    }
    out.endArray();
    return out.take();
}

QList<Suggestion> merged(const QList<Suggestion> &file, const QList<Suggestion> &memory, const QDateTime &now)
{
    QList<QUuid> order;
    IdTable<Suggestion> byID;
    // The file goes first and memory second, so the later insert wins, while the order list
    // remembers where an id was first seen. File A, B and memory B2, C give A, B2, C before
    // sorting. An id repeated within one list also collapses to its last record.
    for (const QList<Suggestion> *source : {&file, &memory}) {
        for (const Suggestion &s : *source) {
            if (!byID.contains(s.id))
                order.append(s.id);
            Suggestion next = s;
            // A tombstone whose deletion date was never written is dated
            // now: it is kept for 30 days from the first save that sees it.
            if (next.deleted && !next.deletedAt)
                next.deletedAt = now;
            byID.insert(s.id, next);
        }
    }
    QList<Suggestion> result;
    result.reserve(order.size());
    for (const QUuid &id : std::as_const(order)) {
        const Suggestion &s = byID[id];
        // The comparison is strict: a tombstone exactly 2,592,000 seconds old is still kept, and
        // one second more drops it, whichever list it came from.
        if (s.deleted && s.deletedAt && s.deletedAt->secsTo(now) > purgeAfterSeconds)
            continue;
        result.append(s);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const Suggestion &a, const Suggestion &b) { return a.created < b.created; });
    return result;
}

std::optional<qsizetype> passageIn(const QString &text, const Suggestion &suggestion)
{
    // An empty quote would be found at 0 in any text, and accepting it would insert the
    // replacement at the very start.
    if (suggestion.location < 0 || suggestion.quote.isEmpty())
        return std::nullopt;
    const qsizetype at = text.indexOf(suggestion.quote);
    return at >= 0 ? std::optional<qsizetype>(at) : std::nullopt;
}

} // namespace SuggestionFile

ProjectSuggestions::ProjectSuggestions(ProjectModel &model, QObject *parent) : QObject(parent), m_model(model) {}

QString ProjectSuggestions::filePath() const
{
    const QString folder = m_model.projectURL();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(fileName));
}

void ProjectSuggestions::load()
{
    const SideFileBackup::Content file = SideFileBackup::read(m_model.projectURL(), QString::fromLatin1(fileName));
    // An absent file and an undecodable one both give an empty list here. The file is left
    // untouched, and saveSuggestions tells the two cases apart before it writes.
    const auto decoded = file.bytes ? SuggestionFile::decode(*file.bytes) : std::nullopt;
    m_suggestions = decoded ? decoded->records : QList<Suggestion>{};
    emit suggestionsChanged();
}

void ProjectSuggestions::setSuggestions(const QList<Suggestion> &suggestions)
{
    m_suggestions = suggestions;
    emit suggestionsChanged();
}

void ProjectSuggestions::saveSuggestions()
{
    const QString root = m_model.projectURL();
    if (root.isEmpty())
        return;
    const QString name = QString::fromLatin1(fileName);
    QList<Suggestion> onDisk;
    bool unreadable = false;
    // Read again right before writing, so records that reached the file since load are merged in
    // and not overwritten.
    if (const SideFileBackup::Content file = SideFileBackup::read(root, name); file.present) {
        const auto decoded = file.bytes ? SuggestionFile::decode(*file.bytes) : std::nullopt;
        if (decoded)
            onDisk = decoded->records;
        // Records this version cannot read are kept with the whole file.
        unreadable = !decoded || decoded->skipped > 0;
    }
    m_suggestions = SuggestionFile::merged(onDisk, m_suggestions, m_model.now());
    emit suggestionsChanged();
    // If the old file cannot be set aside, nothing is written over it. The merged list stays in
    // memory, and the next save tries again.
    if (unreadable && !SideFileBackup::keepUnreadable(root, name))
        return;
    // Tombstones count as records, so the file is deleted only once they have been purged as well.
    // An unreadable file has already been moved aside by now.
    if (m_suggestions.isEmpty()) {
        SideFileBackup::remove(root, name);
        return;
    }
    (void)SideFileBackup::write(root, name, SuggestionFile::encode(m_suggestions));
}

QList<Suggestion> ProjectSuggestions::suggestionsForDocument(const QUuid &documentID, bool includeResolved) const
{
    QList<Suggestion> result;
    // Withdrawn records stay hidden even when resolved ones are asked for. The result holds
    // copies, so it remains valid after a save replaces the list.
    for (const Suggestion &s : m_suggestions)
        if (s.documentID == documentID && !s.deleted && (includeResolved || s.state == Suggestion::State::open))
            result.append(s);
    sortByLocation(result);
    return result;
}

int ProjectSuggestions::openSuggestionCount() const
{
    return int(std::count_if(m_suggestions.begin(), m_suggestions.end(),
                             [](const Suggestion &s) { return s.isOpen(); }));
}

void ProjectSuggestions::sortByLocation(QList<Suggestion> &suggestions)
{
    std::stable_sort(suggestions.begin(), suggestions.end(),
                     [](const Suggestion &a, const Suggestion &b) { return a.location < b.location; });
}

bool ProjectSuggestions::addFromRequest(const QVariant &object, const QUuid &documentID)
{
    if (object.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap map = object.toMap();
    // Only integer variants are taken; a double such as 5.0 is refused, not rounded.
    const auto whole = [](const QVariant &v) -> std::optional<qint64> {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            return v.toLongLong();
        default:
            return std::nullopt;
        }
    };
    const auto location = whole(map.value(QStringLiteral("location")));
    const auto length = whole(map.value(QStringLiteral("length")));
    const QVariant replacement = map.value(QStringLiteral("replacement"));
    if (!location || !length || replacement.typeId() != QMetaType::QString)
        return false;
    const QVariant rationale = map.value(QStringLiteral("rationale"));
    const QVariant author = map.value(QStringLiteral("author"));
    // An absent optional field is an invalid QVariant and is accepted; one that is present with
    // another type rejects the whole request.
    if ((rationale.isValid() && rationale.typeId() != QMetaType::QString)
        || (author.isValid() && author.typeId() != QMetaType::QString))
        return false;
    const QString text = m_model.documentText(documentID);
    if (*location == std::numeric_limits<qint64>::max() || *location < 0 || *length < 0
        || *location + *length > text.size())
        return false;
    Suggestion s;
    s.id = QUuid::createUuid();
    s.documentID = documentID;
    // The quote is cut from the document's own text, not sent by the request, so it matches the
    // text unit for unit at this moment.
    s.quote = text.mid(*location, *length);
    s.replacement = replacement.toString();
    s.rationale = rationale.toString();
    s.author = author.isValid() ? author.toString() : ReviewDocuments::collaboratorName(m_model.preferences());
    s.created = m_model.now();
    s.location = *location;
    m_suggestions.append(s);
    saveSuggestions();
    return true;
}

std::optional<QString> ProjectSuggestions::resolve(const QUuid &id, bool accept)
{
    const auto record = std::find_if(m_suggestions.begin(), m_suggestions.end(),
                                     [&id](const Suggestion &s) { return s.id == id; });
    if (record == m_suggestions.end() || !record->isOpen())
        return tr("This suggestion was already accepted, rejected or withdrawn.");
    // Copied because setDocumentText below can lead to the list being replaced, which would leave
    // the iterator dangling.
    const Suggestion chosen = *record;
    if (accept) {
        QString text = m_model.documentText(chosen.documentID);
        const std::optional<qsizetype> at = SuggestionFile::passageIn(text, chosen);
        // Returns before the text or the state has changed, so the suggestion stays open and can
        // still be rejected.
        if (!at)
            return tr("The passage this suggestion is about is no longer in the text, so it can only be "
                                  "rejected.");
        // With the quote "cat" found at 4 in "The cat sat" and the replacement "dog", the text
        // becomes "The dog sat".
        text.replace(*at, chosen.quote.size(), chosen.replacement);
        m_model.setDocumentText(text, chosen.documentID);
    }
    // (Found again: what the text's change set off may have read the list anew.)
    for (Suggestion &s : m_suggestions) {
        if (s.id == chosen.id)
            s.state = accept ? Suggestion::State::accepted : Suggestion::State::rejected;
    }
    // The file may still hold this record as open; memory wins the merge, so the new state
    // replaces it.
    saveSuggestions();
    return std::nullopt;
}

} // namespace velto
