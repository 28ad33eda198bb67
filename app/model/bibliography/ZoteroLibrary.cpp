/*
 * Talks to the local Zotero over HTTP: it searches items, fetches one as BibTeX, probes for an
 * answer and imports BibTeX. Each operation is split into a function that builds the request, the
 * exchange that sends it, and a function that turns the reply into a value or a Failure; the first
 * and last do no network work and keep no state. Every reply passes through failureOf() first, so
 * the same trouble gives the same Failure in each operation. The returned pointer lets the caller
 * abort, and it is null when nothing was sent.
 */
#include "app/model/bibliography/ZoteroLibrary.h"

#include "VeltoCore/text/frontmatter/LineText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

namespace velto::ZoteroLibrary {

namespace {

const QByteArray apiVersionHeader = "Zotero-API-Version";

// The address of a path and query items, each value percent-encoded in full
// (blanks, "|", "&" and "+" included).
QUrl zoteroAddress(const ReferenceServices &services, const QByteArray &encodedPath,
                   const QList<std::pair<QByteArray, QString>> &query)
{
    QByteArray text = services.zoteroBase().toEncoded() + encodedPath;
    // A value "a&b" under "q" gives "?q=a%26b", so it cannot start a second item. The names are
    // added unencoded and must be plain ASCII words.
    for (qsizetype i = 0; i < query.size(); ++i)
        text += (i == 0 ? '?' : '&') + query[i].first + '=' + QUrl::toPercentEncoding(query[i].second);
    // The text is already encoded and is parsed as such. Strict mode gives an invalid address for
    // malformed text instead of repairing it, which bibTeXRequest() checks.
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

HttpRequest zoteroGet(const QUrl &url, const ReferenceServices &services)
{
    HttpRequest request;
    request.url = url;
    request.headers = {{apiVersionHeader, "3"}};
    request.timeoutMs = services.zoteroTimeoutMs;
    return request;
}

// Absent, null and non-string members give no value, which lets callers chain fallbacks with
// value_or(). An empty string counts as present and ends the chain.
std::optional<QString> stringMember(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

} // namespace

// Puts a blank before each capital after the first letter: "journalArticle" becomes "Journal
// Article". Empty text stays empty, so detail() leaves it out.
QString typeLabel(const QString &itemType)
{
    QString label;
    for (qsizetype i = 0; i < itemType.size(); ++i) {
        const QChar c = itemType[i];
        if (i == 0)
            label += c.toUpper();
        else if (c.isUpper())
            label += u' ' + QString(c);
        else
            label += c;
    }
    return label;
}

QString Item::detail() const
{
    QStringList parts;
    // Empty parts are dropped before joining, so an item without a year shows no doubled
    // separator.
    for (const QString &part : {creators, year, typeLabel(itemType)})
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(QStringLiteral(" · "));
}

// Only the key and the data object are required, since without a key the item could not be fetched
// later. The other members have fallbacks or stay empty.
std::optional<Item> Item::fromJSON(const QJsonObject &element)
{
    const QJsonValue key = element.value(QLatin1String("key"));
    const QJsonValue dataValue = element.value(QLatin1String("data"));
    if (!key.isString() || !dataValue.isObject())
        return std::nullopt;
    const QJsonObject data = dataValue.toObject();
    const QJsonObject meta = element.value(QLatin1String("meta")).toObject();
    Item item;
    item.id = key.toString();
    // Not every item type has a "title": the case name is tried next, then the subject, then a
    // fixed word, so that a row has text to show.
    item.title = stringMember(data, "title")
                     .value_or(stringMember(data, "caseName")
                                   .value_or(stringMember(data, "subject").value_or(QStringLiteral("Untitled"))));
    item.creators = stringMember(meta, "creatorSummary").value_or(QString());
    // The parsed date comes first because the plain one is free text. "2019-05-01" gives the year
    // 2019, while "May 2019" starts with "May " and leaves the year empty. With no date the test
    // passes on empty text, and the year is empty as well.
    const QString date = stringMember(meta, "parsedDate").value_or(stringMember(data, "date").value_or(QString()));
    const QString head = date.left(4);
    if (std::all_of(head.cbegin(), head.cend(), [](QChar c) { return c.isNumber(); }))
        item.year = head;
    item.itemType = stringMember(data, "itemType").value_or(QString());
    return item;
}

QString Failure::description() const
{
    switch (kind) {
    case Kind::notRunning:
        return QCoreApplication::translate("ZoteroLibrary", "Zotero doesn't seem to be running. Open it and try again.");
    case Kind::timedOut:
        return QCoreApplication::translate("ZoteroLibrary", "Zotero is running but didn't answer in time — it may be busy "
                                                            "syncing a large library. Try again in a moment.");
    case Kind::notEnabled:
        return QCoreApplication::translate("ZoteroLibrary",
                                           "Zotero is running but isn't accepting local connections. Turn on Zotero ▸ "
                                           "Settings ▸ Advanced ▸ “Allow other applications on this computer to "
                                           "communicate with Zotero”.");
    case Kind::badResponse:
        return QCoreApplication::translate("ZoteroLibrary", "Zotero replied with status %1.").arg(status);
    case Kind::noBibTeX:
        return QCoreApplication::translate("ZoteroLibrary", "Zotero returned no BibTeX for that item.");
    }
    return QString();
}

// Expects text that search() has already trimmed; special characters may stay, as zoteroAddress()
// encodes them.
HttpRequest searchRequest(const QString &trimmedQuery, int limit, const ReferenceServices &services)
{
    return zoteroGet(zoteroAddress(services, "/api/users/0/items",
                                   {{"q", trimmedQuery},
                                    {"qmode", QStringLiteral("titleCreatorYear")},
                                    {"itemType", QStringLiteral("-attachment || note")},
                                    {"limit", QString::number(limit)},
                                    {"format", QStringLiteral("json")}}),
                     services);
}

std::optional<HttpRequest> bibTeXRequest(const QString &itemKey, const ReferenceServices &services)
{
    // An empty key would leave a path that names no item.
    if (itemKey.isEmpty())
        return std::nullopt;
    // The key is one path segment: nothing in it can change the address.
    const QUrl url = zoteroAddress(services, "/api/users/0/items/" + QUrl::toPercentEncoding(itemKey),
                                   {{"format", QStringLiteral("bibtex")}});
    if (!url.isValid())
        return std::nullopt;
    return zoteroGet(url, services);
}

// Asks the same item list as a search, so a refusal of local connections shows up here too; one
// item keeps the answer small.
HttpRequest probeRequest(const ReferenceServices &services)
{
    return zoteroGet(QUrl::fromEncoded(services.zoteroBase().toEncoded() + "/api/users/0/items?limit=1&format=json"),
                     services);
}

// Goes to the connector path instead of the item API, without the API version header and with the
// import's own time limit.
HttpRequest importRequest(const QString &bibtex, const ReferenceServices &services)
{
    HttpRequest request;
    request.url = QUrl::fromEncoded(services.zoteroBase().toEncoded() + "/connector/import");
    request.method = "POST";
    request.headers = {{"Content-Type", "application/x-bibtex"}};
    request.body = bibtex.toUtf8();
    request.timeoutMs = services.zoteroImportTimeoutMs;
    return request;
}

// The transport's result is judged before the status, which means something only if a reply came
// back. No value means success.
std::optional<Failure> failureOf(const HttpReply &reply)
{
    switch (reply.failure) {
    case HttpReply::Failure::none:
        break;
    case HttpReply::Failure::timedOut:
        return Failure{Failure::Kind::timedOut, 0};
    case HttpReply::Failure::transport:
        return Failure{Failure::Kind::notRunning, 0};
    case HttpReply::Failure::tooLarge:
        // A body over the cap is reported with a fixed 200, not with the status kept in the reply.
        return Failure{Failure::Kind::badResponse, 200};
    }
    // Tested ahead of the general range check, which would otherwise report 403 as a plain bad
    // status and lose the hint about the setting.
    if (reply.status == 403)
        return Failure{Failure::Kind::notEnabled, 0};
    if (reply.status < 200 || reply.status > 299)
        return Failure{Failure::Kind::badResponse, reply.status};
    return std::nullopt;
}

// An empty array is a success with no items. An element that is not an object fails the whole
// reply, while an object without a usable key or data is just left out.
Outcome<QList<Item>> searchResult(const HttpReply &reply)
{
    if (const std::optional<Failure> failure = failureOf(reply))
        return {{}, failure};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body, &error);
    // For replies whose status was fine but whose body is not the expected list.
    const Failure shape{Failure::Kind::badResponse, 200};
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {{}, shape};
    const QJsonArray elements = document.array();
    QList<Item> items;
    for (const QJsonValue &element : elements) {
        if (!element.isObject())
            return {{}, shape};
        if (const std::optional<Item> item = Item::fromJSON(element.toObject()))
            items.append(*item);
    }
    return {items, std::nullopt};
}

Outcome<QString> bibTeXResult(const HttpReply &reply)
{
    if (const std::optional<Failure> failure = failureOf(reply))
        return {{}, failure};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(reply.body);
    // The decoder knows of invalid bytes only after decode() has run, so the order matters. A
    // BibTeX entry begins with "@", so text without one, an empty body included, holds no entry.
    if (utf8.hasError() || !text.contains(u'@'))
        return {{}, Failure{Failure::Kind::noBibTeX, 0}};
    return {LineText::trimmedWhiteSpaceAndNewlines(text), std::nullopt};
}

QPointer<HttpExchange> search(const QString &query, int limit, const ReferenceServices &services, QObject *owner,
                              std::function<void(const Outcome<QList<Item>> &)> done)
{
    const QString trimmed = LineText::trimmedWhiteSpaceAndNewlines(query);
    if (trimmed.isEmpty()) {
        // Here the completion runs before search() returns, so a caller must have its state ready
        // before the call.
        done({});
        return nullptr;
    }
    return HttpExchange::send(searchRequest(trimmed, limit, services), owner,
                              [done](const HttpReply &reply) { done(searchResult(reply)); });
}

QPointer<HttpExchange> fetchBibTeX(const QString &itemKey, const ReferenceServices &services, QObject *owner,
                                   std::function<void(const Outcome<QString> &)> done)
{
    const std::optional<HttpRequest> request = bibTeXRequest(itemKey, services);
    if (!request) {
        // As with a blank search, the completion runs within the call and no request is sent.
        done({{}, Failure{Failure::Kind::noBibTeX, 0}});
        return nullptr;
    }
    return HttpExchange::send(*request, owner, [done](const HttpReply &reply) { done(bibTeXResult(reply)); });
}

QPointer<HttpExchange> isAvailable(const ReferenceServices &services, QObject *owner,
                                   std::function<void(bool available)> done)
{
    // Any failure counts as unavailable, a timeout or a refusal included; the reason is not passed
    // on.
    return HttpExchange::send(probeRequest(services), owner,
                              [done](const HttpReply &reply) { done(!failureOf(reply).has_value()); });
}

// Success is judged by the status alone and the reply's body is not read. The owner decides how
// long the import lives: deleting it cancels the transfer, and the completion is then never
// called.
QPointer<HttpExchange> importBibTeX(const QString &bibtex, const ReferenceServices &services, QObject *owner,
                                    std::function<void(const std::optional<Failure> &failure)> done)
{
    return HttpExchange::send(importRequest(bibtex, services), owner,
                              [done](const HttpReply &reply) { done(failureOf(reply)); });
}

} // namespace velto::ZoteroLibrary
