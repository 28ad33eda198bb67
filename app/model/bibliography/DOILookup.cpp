/*
 * Takes a DOI from pasted text to a BibTeX entry laid out for the writer. A caller runs extractDOI
 * first, since fetchBibTeX takes its argument as the DOI itself and does not search in it.
 * fetchBibTeX builds the address with request, sends it, and passes the reply to interpret, which
 * answers a Failure or the entry as normalizeBibTeX lays it out. No result is kept from one call
 * to the next.
 */
#include "app/model/bibliography/DOILookup.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace velto::DOILookup {

QString Failure::description() const
{
    switch (kind) {
    case Kind::offline:
        // Both values go in with one arg call, so a "%1" inside the transport's own text is not
        // taken for a placeholder.
        return QCoreApplication::translate("DOILookup", "Couldn't reach %1 — %2").arg(host, carried);
    case Kind::notADOI:
        return QCoreApplication::translate("DOILookup", "That doesn't look like a DOI. A DOI starts with “10.” — e.g. %1.")
            .arg(QStringLiteral("10.1029/2023JB027890"));
    case Kind::notFound:
        return QCoreApplication::translate("DOILookup", "No record found for that DOI. Check it against the publisher's page.");
    case Kind::badResponse:
        return QCoreApplication::translate("DOILookup", "%1 replied with something that isn't a BibTeX entry.").arg(host);
    }
    return QString();
}

std::optional<QString> extractDOI(const QString &text)
{
    const QString trimmed = LineText::trimmedWhiteSpaceAndNewlines(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    static const Regex pattern(QStringLiteral(R"re(10\.\d{4,9}/[^\s"'<>,]+)re"));
    if (!pattern.isValid())
        return std::nullopt;
    const std::optional<RegexMatch> match = pattern.firstMatch(trimmed);
    if (!match)
        return std::nullopt;
    QString doi = match->captured();
    static const QString trailing = QStringLiteral(".,;:)");
    // The pattern accepts punctuation that belongs to the sentence around a DOI, so it is cut
    // here, one character a turn: "10.1029/2023JB027890)." loses "." and then ")".
    while (!doi.isEmpty() && trailing.contains(doi.back()))
        doi.chop(1);
    if (doi.isEmpty())
        return std::nullopt;
    return doi;
}

// "@article{Kim20, title={A, B}, year=2020}" splits into the head "@article{" and the parts
// "Kim20", "title={A, B}" and "year=2020". The comma in "A, B" is met at depth 1 and stays. The
// result has the key on the head line, then two indented lines and a closing "}" on its own line.
QString normalizeBibTeX(const QString &text)
{
    const QString trimmed = LineText::trimmedWhiteSpaceAndNewlines(text);
    const qsizetype brace = trimmed.indexOf(u'{');
    if (!trimmed.startsWith(u'@') || brace < 0)
        return trimmed;
    const QString head = trimmed.left(brace + 1);
    QStringView body = QStringView(trimmed).mid(brace + 1);
    if (body.endsWith(u'}'))
        body.chop(1);

    // Commas split only outside braces and double quotes.
    QStringList parts;
    QString current;
    int depth = 0;
    bool quoted = false;
    for (const QChar c : body) {
        if (c == u'{')
            ++depth;
        else if (c == u'}')
            --depth;
        else if (c == u'"')
            quoted = !quoted;
        if (c == u',' && depth == 0 && !quoted) {
            parts.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // No comma follows the last field, so it is still in `current` when the loop ends.
    parts.append(current);
    QStringList kept;
    for (const QString &part : std::as_const(parts)) {
        // A comma before the closing brace leaves an empty last part, which is dropped here
        // instead of becoming a blank field line.
        const QString piece = LineText::trimmedWhiteSpaceAndNewlines(part);
        if (!piece.isEmpty())
            kept.append(piece);
    }
    // With a key alone there are no fields to lay out.
    if (kept.size() < 2)
        return trimmed;
    QStringList fields;
    for (qsizetype i = 1; i < kept.size(); ++i)
        fields.append(QStringLiteral("  ") + kept[i]);
    return head + kept.first() + QStringLiteral(",\n") + fields.join(QStringLiteral(",\n")) + QStringLiteral("\n}");
}

std::optional<HttpRequest> request(const QString &doi, const ReferenceServices &services)
{
    if (doi.isEmpty())
        return std::nullopt;
    // Everything but letters, digits, "-._~" and "/" is escaped, so nothing
    // in a DOI can reach the query or the fragment of the address.
    const QByteArray encoded = QUrl::toPercentEncoding(doi, "/");
    // The base loses its query, its fragment and its closing slashes, so exactly one "/" stands
    // between it and the DOI.
    QByteArray base = services.doiResolverBase.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (base.endsWith('/'))
        base.chop(1);
    const QUrl url = QUrl::fromEncoded(base + '/' + encoded, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    HttpRequest request;
    request.url = url;
    request.headers = {{"Accept", "application/x-bibtex; charset=utf-8"}};
    request.timeoutMs = services.doiTimeoutMs;
    request.followRedirects = true;
    return request;
}

Outcome interpret(const HttpReply &reply, const QString &host)
{
    const auto failed = [&host](Failure::Kind kind, const QString &carried = QString()) {
        return Outcome{QString(), Failure{kind, carried, host}};
    };
    switch (reply.failure) {
    case HttpReply::Failure::none:
        break;
    case HttpReply::Failure::timedOut:
    case HttpReply::Failure::transport:
        return failed(Failure::Kind::offline, reply.errorText);
    case HttpReply::Failure::tooLarge:
        return failed(Failure::Kind::badResponse);
    }
    if (reply.status == 404)
        return failed(Failure::Kind::notFound);
    if (reply.status != 200)
        return failed(Failure::Kind::badResponse);
    // Stateless decoding also reports a sequence cut off at the end of the body. After an error
    // the whole body is read again as Latin-1, where each byte is a character and decoding cannot
    // fail.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(reply.body);
    if (utf8.hasError())
        text = QString::fromLatin1(reply.body);
    if (!text.contains(u'@'))
        return failed(Failure::Kind::badResponse);
    return Outcome{normalizeBibTeX(text), std::nullopt};
}

QPointer<HttpExchange> fetchBibTeX(const QString &doi, const ReferenceServices &services, QObject *owner,
                                   std::function<void(const Outcome &outcome)> done)
{
    const QString host = services.doiResolverHost();
    const std::optional<HttpRequest> outgoing = request(doi, services);
    if (!outgoing) {
        // Here `done` runs before this function returns, so whatever it uses must be ready before
        // the call.
        done(Outcome{QString(), Failure{Failure::Kind::notADOI, QString(), host}});
        return nullptr;
    }
    return HttpExchange::send(*outgoing, owner,
                              [done, host](const HttpReply &reply) { done(interpret(reply, host)); });
}

} // namespace velto::DOILookup
