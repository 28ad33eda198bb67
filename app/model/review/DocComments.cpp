/*
 * Turns review comments from two sources, markup inside a document's text and JSON records kept
 * beside it, into one common record, and reads and writes that JSON. Inline comments are parsed
 * afresh from the text on each call and get ids computed from a per-process random key, so such an
 * id must not be saved and looked up in a later run. Side-file records carry their own stored ids
 * and pass through unchanged. Locating a side-file quote in edited text is a separate step that
 * the conversion does not perform, so a caller needing a current offset must ask for it.
 */
#include "app/model/review/DocComments.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/text/comments/InlineComments.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtEndian>

#include <algorithm>

namespace velto::DocComments {

namespace {

// The function-local static is filled once, on first use, and then shared by every id computed in
// this process. A key that changed between calls would give the same comment a different id on
// each parse.
const QByteArray &commentIdKey()
{
    static const QByteArray key = [] {
        QByteArray bytes(32, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        return bytes;
    }();
    return key;
}

QByteArray littleEndianBytes(qint64 n)
{
    // Always eight bytes, whatever the number, so a length prefix has a fixed width: 258 becomes
    // 02 01 followed by six zero bytes.
    QByteArray bytes(8, Qt::Uninitialized);
    qToLittleEndian<qint64>(n, bytes.data());
    return bytes;
}

// The first 8 bytes of the keyed digest of the fields, each field framed by
// its length so that no two field lists feed the same bytes.
QByteArray commentHash64(std::initializer_list<QByteArray> fields)
{
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, commentIdKey());
    for (const QByteArray &field : fields) {
        // Without the length in front, the fields "ab", "c" and "a", "bc" would feed identical
        // bytes and yield the same digest.
        code.addData(littleEndianBytes(field.size()));
        code.addData(field);
    }
    return code.result().left(8);
}

QString commentUuidText(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

bool isCommentDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}Z$"));
    return form.match(text).hasMatch();
}

std::optional<QUuid> commentUuidOf(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    // QUuid turns malformed text into the null id, so one test rejects both bad text and a null
    // id.
    const QUuid id(value.toString());
    return id.isNull() ? std::nullopt : std::optional(id);
}

} // namespace

// A valid date rather than an empty one, so an undated comment still compares as older than any
// real one. Fixing it in UTC makes it the same instant in every time zone.
QDateTime distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
}

QUuid inlineCommentID(const QUuid &documentID, const QString &key, qint64 occurrence)
{
    const QByteArray keyBytes = key.toUtf8();
    // Two 8-byte digests make up the 16 bytes a UUID needs. Their field lists differ, so the
    // second is not a copy of the first; the document id enters only the first.
    const QByteArray first = commentHash64({documentID.toRfc4122(), keyBytes, littleEndianBytes(occurrence)});
    const QByteArray second = commentHash64({littleEndianBytes(occurrence), keyBytes, QByteArrayLiteral("comment")});
    return QUuid::fromRfc4122(first + second);
}

QList<DocComment> inlineComments(const QString &text, const QUuid &documentID)
{
    QList<DocComment> result;
    if (!text.contains(QLatin1StringView("{>>")))
        return result;
    QHash<QString, qint64> seen;
    for (const InlineComment &comment : InlineComments::parse(text)) {
        const QString key = comment.author + u'|' + comment.createdText;
        // Counts per author and date text: two comments with the same pair get 0 and 1, while one
        // with another date starts at 0 again. Inserting an earlier comment with the same pair
        // therefore shifts the ids of those after it.
        const qint64 occurrence = seen.value(key, 0);
        seen.insert(key, occurrence + 1);
        DocComment doc;
        doc.id = inlineCommentID(documentID, key, occurrence);
        doc.documentID = documentID;
        doc.quote = comment.hasNoQuote() ? QString() : comment.acceptedQuote();
        doc.commentLocation = comment.commentRange.location;
        doc.location = comment.hasNoQuote() || comment.passageRange.isAbsent() ? comment.commentRange.location
                                                                                 : comment.passageRange.location;
        doc.body = comment.body;
        doc.author = comment.author;
        // The fallback affects only the date value; the text as written is kept in createdText.
        doc.created = comment.createdDate().value_or(distantPast());
        doc.createdText = comment.createdText;
        doc.resolved = comment.resolved;
        for (const InlineComment::Reply &reply : comment.replies)
            doc.replies.append({reply.author, reply.createdText, reply.text});
        doc.source = DocComment::Source::inlineMarkup;
        result.append(doc);
    }
    return result;
}

DocComment fromSidecar(const SidecarComment &comment)
{
    DocComment doc;
    doc.id = comment.id;
    doc.documentID = comment.documentID;
    doc.quote = comment.quote;
    doc.location = comment.location;
    doc.commentLocation = -1;
    doc.body = comment.body;
    doc.author = comment.author;
    doc.created = comment.created;
    doc.createdText = InlineComments::formatDate(comment.created);
    doc.resolved = comment.resolved;
    doc.source = DocComment::Source::sidecar;
    return doc;
}

void sort(QList<DocComment> &comments)
{
    std::stable_sort(comments.begin(), comments.end(), [](const DocComment &a, const DocComment &b) {
        // Once the flags differ, the open comment goes first, whatever the sources and locations.
        if (a.resolved != b.resolved)
            return !a.resolved;
        if (a.source != b.source)
            return a.isInline();
        return a.location < b.location;
    });
}

std::optional<QList<SidecarComment>> decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // An empty array is valid and gives an empty list, which callers can tell apart from the empty
    // optional of a failed read.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<SidecarComment> result;
    for (const QJsonValue &value : document.array()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject o = value.toObject();
        const std::optional<QUuid> id = commentUuidOf(o.value(QStringLiteral("id")));
        const std::optional<QUuid> documentID = commentUuidOf(o.value(QStringLiteral("documentID")));
        const QJsonValue created = o.value(QStringLiteral("created"));
        const QJsonValue location = o.value(QStringLiteral("location"));
        const QJsonValue resolved = o.value(QStringLiteral("resolved"));
        // A location must be a whole number: 12.0 passes and 12.5 fails the entire read. Negative
        // values such as -1 are accepted.
        if (!id || !documentID || !created.isString() || !isCommentDate(created.toString())
            || !location.isDouble() || location.toDouble() != double(qint64(location.toDouble()))
            || !resolved.isBool() || !o.value(QStringLiteral("author")).isString()
            || !o.value(QStringLiteral("body")).isString() || !o.value(QStringLiteral("quote")).isString())
            return std::nullopt;
        // The earlier pattern checks only digits and separators, so month 13 gets past it; the
        // parser has the final say.
        const std::optional<QDateTime> date = Dates::parseISO8601(created.toString());
        if (!date)
            return std::nullopt;
        SidecarComment comment;
        comment.id = *id;
        comment.documentID = *documentID;
        comment.quote = o.value(QStringLiteral("quote")).toString();
        comment.location = qint64(location.toDouble());
        comment.body = o.value(QStringLiteral("body")).toString();
        comment.author = o.value(QStringLiteral("author")).toString();
        comment.created = *date;
        comment.resolved = resolved.toBool();
        result.append(comment);
    }
    return result;
}

QByteArray encode(const QList<SidecarComment> &comments)
{
    JsonWriter::Stream out(JsonWriter::Style::Compact);
    out.beginArray();
    for (const SidecarComment &c : comments) {
        out.beginObject();
        // Keys come out in the order of these calls, so a new field has to be inserted at its
        // alphabetical place and also read in decode.
        out.key(QLatin1StringView("author"));
        out.string(c.author);
        out.key(QLatin1StringView("body"));
        out.string(c.body);
        out.key(QLatin1StringView("created"));
        // Conversion to UTC must precede formatting, because the Z is written as fixed text and
        // would mislabel a local time.
        out.string(c.created.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
        out.key(QLatin1StringView("documentID"));
        out.string(commentUuidText(c.documentID));
        out.key(QLatin1StringView("id"));
        out.string(commentUuidText(c.id));
        out.key(QLatin1StringView("location"));
        out.integer(c.location);
        out.key(QLatin1StringView("quote"));
        out.string(c.quote);
        out.key(QLatin1StringView("resolved"));
        out.boolean(c.resolved);
        out.endObject();
    }
    out.endArray();
    return out.take();
}

qint64 reanchoredLocation(const QString &text, const QString &quote, qint64 location)
{
    // The upper bound also matters for an empty quote, which matches at any offset: in a text of
    // 10 units, location 5 is kept but 12 is not.
    if (location >= 0 && location + quote.size() <= text.size()
        && QStringView(text).mid(location, quote.size()) == quote)
        return location;
    if (text.isEmpty() || quote.isEmpty())
        return -1;
    // An unknown place (-1) counts as the start of the text, so the first occurrence wins.
    const qint64 origin = std::max<qint64>(location, 0);
    qint64 best = -1;
    qint64 from = 0;
    while (from <= text.size()) {
        const qint64 found = text.indexOf(quote, from);
        if (found < 0)
            break;
        // For "cat" in "a cat, a cat" with old location 8, the finds at 2 and 9 are 6 and 1 away,
        // so 9 is returned. The strict comparison keeps the earlier find on a tie.
        if (best < 0 || std::abs(found - origin) < std::abs(best - origin))
            best = found;
        from = found + std::max<qint64>(quote.size(), 1);
    }
    return best;
}

} // namespace velto::DocComments
