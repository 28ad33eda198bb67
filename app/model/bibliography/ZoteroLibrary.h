#pragma once

#include "app/model/bibliography/ReferenceHttp.h"
#include "app/model/bibliography/ReferenceServices.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

// The one link to the writer's Zotero: the local endpoints the running
// Zotero application serves on the loopback address. Search the library,
// fetch an item as BibTeX, probe whether Zotero answers, and hand Zotero a
// BibTeX entry to file. Stateless; every operation answers once on the main
// thread unless its exchange is aborted.
namespace ZoteroLibrary {

struct Item {
    QString id; // Zotero's item key
    QString title;
    QString creators;
    QString year;
    QString itemType;

    // "Smith · 2019 · Journal Article", the empty parts left out.
    QString detail() const;
    // One element of a search reply; none without a string "key" and an
    // object "data".
    static std::optional<Item> fromJSON(const QJsonObject &element);
    friend bool operator==(const Item &, const Item &) = default;
};

// "journalArticle" → "Journal Article".
QString typeLabel(const QString &itemType);

struct Failure {
    enum class Kind { notRunning, timedOut, notEnabled, badResponse, noBibTeX };
    Kind kind = Kind::notRunning;
    int status = 0; // for badResponse

    QString description() const;
    friend bool operator==(const Failure &, const Failure &) = default;
};

template <typename Value>
struct Outcome {
    Value value{};
    std::optional<Failure> failure;
};

// The requests, for the record of what is sent.
HttpRequest searchRequest(const QString &trimmedQuery, int limit, const ReferenceServices &services);
std::optional<HttpRequest> bibTeXRequest(const QString &itemKey, const ReferenceServices &services);
HttpRequest probeRequest(const ReferenceServices &services);
HttpRequest importRequest(const QString &bibtex, const ReferenceServices &services);

// What replies come to.
std::optional<Failure> failureOf(const HttpReply &reply);
Outcome<QList<Item>> searchResult(const HttpReply &reply);
Outcome<QString> bibTeXResult(const HttpReply &reply);

// A query of blanks answers an empty list at once, sending nothing.
QPointer<HttpExchange> search(const QString &query, int limit, const ReferenceServices &services, QObject *owner,
                              std::function<void(const Outcome<QList<Item>> &)> done);
QPointer<HttpExchange> fetchBibTeX(const QString &itemKey, const ReferenceServices &services, QObject *owner,
                                   std::function<void(const Outcome<QString> &)> done);
// True for any 2xx answer; false for everything else, never a failure.
QPointer<HttpExchange> isAvailable(const ReferenceServices &services, QObject *owner,
                                   std::function<void(bool available)> done);
QPointer<HttpExchange> importBibTeX(const QString &bibtex, const ReferenceServices &services, QObject *owner,
                                    std::function<void(const std::optional<Failure> &failure)> done);

} // namespace ZoteroLibrary
} // namespace velto
