#pragma once

#include "app/model/bibliography/ReferenceHttp.h"
#include "app/model/bibliography/ReferenceServices.h"

#include <QString>
#include <functional>
#include <optional>

namespace velto {

// A DOI turned into a BibTeX entry: found in whatever the writer pasted,
// asked of the DOI resolver by content negotiation (the DOI and nothing
// else is sent), checked, and laid out one field per line. Stateless.
namespace DOILookup {

struct Failure {
    enum class Kind {
        offline,     // the request failed in transport; `carried` says how
        notADOI,     // no DOI in the input
        notFound,    // the resolver answered 404
        badResponse, // any other status, or a body that is no BibTeX
    };
    Kind kind = Kind::notADOI;
    QString carried;
    QString host; // the resolver's host name, as the writer is told it

    QString description() const;
    friend bool operator==(const Failure &, const Failure &) = default;
};

// The first DOI in the text ("10.", four to nine digits, "/", then up to a
// blank, quote, "<", ">" or comma), without trailing ".,;:)"; none when
// there is none.
std::optional<QString> extractDOI(const QString &text);

// One entry laid out with its key on the head line and one field per line,
// or the trimmed text unchanged when it is no entry.
QString normalizeBibTeX(const QString &text);

// The request for a DOI: the resolver's address, "/", the DOI encoded as a
// path (letters, digits and "/" unchanged), asking for BibTeX.
std::optional<HttpRequest> request(const QString &doi, const ReferenceServices &services);

// What a reply comes to: the laid-out entry, or the failure.
struct Outcome {
    QString bibtex;
    std::optional<Failure> failure;
};
Outcome interpret(const HttpReply &reply, const QString &host);

// Fetches the BibTeX of a DOI; `done` is called once on the main thread
// unless the returned exchange is aborted or `owner` goes first. An input
// that cannot become an address answers notADOI at once.
QPointer<HttpExchange> fetchBibTeX(const QString &doi, const ReferenceServices &services, QObject *owner,
                                   std::function<void(const Outcome &outcome)> done);

} // namespace DOILookup
} // namespace velto
