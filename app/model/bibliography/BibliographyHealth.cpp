/*
 * Checks a project's bibliography against Crossref and writes the findings as a Markdown report in
 * the project. checkBibliographyHealth gathers the BibTeX text, parses it and hands both to a Run,
 * which is deleted once it signals finished. The run has one request open at a time: next() sends
 * a lookup and returns, and the last callback for that entry calls next() again. A usable record
 * leads to a request for update notices; anything else repeats the lookup, to tell an unregistered
 * DOI from a failed request. Results gather in m_findings until the entries run out, then become
 * the report.
 */
#include "app/model/bibliography/BibliographyHealth.h"

#include "app/model/bibliography/BibliographySources.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectFileOperations.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/bibliography/BibTeXParser.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velto::BibliographyHealth {

namespace {

QString inBackquotes(const QString &text) { return u'`' + text + u'`'; }

QString bold(const QString &key) { return QStringLiteral("**") + key + QStringLiteral("**"); }

// An empty object stands for a failed request, a status other than 200 and a body of another shape
// alike. Callers can read fields from it without a check, since a missing key only yields an
// undefined value.
QJsonObject messageOf(const HttpReply &reply)
{
    if (reply.failure != HttpReply::Failure::none || reply.status != 200)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    if (!document.isObject())
        return {};
    const QJsonValue message = document.object().value(QLatin1String("message"));
    return message.isObject() ? message.toObject() : QJsonObject();
}

QString listed(const QStringList &lines)
{
    QStringList items;
    for (const QString &line : lines)
        items.append(QStringLiteral("- ") + line);
    return items.join(u'\n');
}

} // namespace

// Works in two steps: the first pattern isolates the body of the entry with this key, the second
// finds the field in that body. The first entry with the key wins. The key is escaped and matched
// literally, while `field` goes into the pattern as it stands, so it must be plain text or a valid
// expression.
std::optional<QString> bibFieldValue(const QString &field, const QString &key, const QString &bibliography)
{
    // The body stops before the next line that opens with "@"; otherwise an entry without the
    // field would pick up its neighbour's. In "@article{a,\n doi = {10.1/x}\n}\n@book{b," the body
    // for "a" ends at the first entry's closing brace, and the value found is "10.1/x". The comma
    // after the key keeps "a" from matching "ab".
    const Regex entry(QStringLiteral(R"(@\w+\s*\{\s*)") + Regex::escapedPattern(key)
                      + QStringLiteral(R"(\s*,([\s\S]*?)(?=\n\s*@|\z))"));
    // Fields begin their lines, as the bibliography reader takes them.
    const Regex value(QStringLiteral("(?im)^\\s*") + field + QStringLiteral(R"re(\s*=\s*[{"]([^}"]+)[}"])re"));
    if (!entry.isValid() || !value.isValid())
        return std::nullopt;
    const std::optional<RegexMatch> found = entry.firstMatch(bibliography);
    if (!found || !found->hasGroup(1))
        return std::nullopt;
    const QString body = found->captured(1);
    const std::optional<RegexMatch> field_ = value.firstMatch(body);
    if (!field_ || !field_->hasGroup(1))
        return std::nullopt;
    return LineText::trimmedWhiteSpaceAndNewlines(field_->captured(1));
}

// Reduces the ways a DOI is written in a field to the bare identifier. Blank input gives an empty
// string, which next() takes as no DOI at all.
QString normalizedDOI(const QString &raw)
{
    QString doi = LineText::trimmedWhiteSpaceAndNewlines(raw);
    static const QStringList prefixes = {QStringLiteral("https://doi.org/"), QStringLiteral("http://doi.org/"),
                                         QStringLiteral("https://dx.doi.org/"), QStringLiteral("http://dx.doi.org/"),
                                         QStringLiteral("doi:")};
    for (const QString &prefix : prefixes) {
        if (doi.startsWith(prefix, Qt::CaseInsensitive))
            doi.remove(0, prefix.size());
    }
    // Trimmed after the prefixes because removing one can lay bare a space: "doi: 10.1/x." becomes
    // " 10.1/x." and then "10.1/x". Only the two ends are touched, so the same characters inside a
    // DOI stay.
    static const QString edges = QStringLiteral(" .,;{}");
    qsizetype start = 0;
    qsizetype end = doi.size();
    while (start < end && edges.contains(doi[start]))
        ++start;
    while (end > start && edges.contains(doi[end - 1]))
        --end;
    return doi.mid(start, end - start);
}

// Expects the output of normalizedDOI, as the prefixes are compared from the first character and
// with case. One of them runs on past the slash, so other DOIs under 10.1002 do not match.
bool isPreprintDOI(const QString &doi)
{
    static const QStringList prefixes = {QStringLiteral("10.48550"), QStringLiteral("10.1101"),
                                         QStringLiteral("10.31223"), QStringLiteral("10.1002/essoar"),
                                         QStringLiteral("10.21203"), QStringLiteral("10.26434"),
                                         QStringLiteral("10.31219")};
    return std::any_of(prefixes.cbegin(), prefixes.cend(), [&doi](const QString &p) { return doi.startsWith(p); });
}

// Decides whether a missing DOI is worth reporting. Other entry types, a book for instance, pass
// without a finding.
bool needsDOI(const BibEntry &entry)
{
    const QString type = entry.entryType.toLower();
    return type == u"article" || type == u"inproceedings" || type == u"incollection";
}

// `encodedPath` must already be percent-encoded, since the address is parsed strictly. It is
// joined to the base with nothing in between, so the base has to end in its own slash.
HttpRequest crossrefRequest(const QByteArray &encodedPath, const ReferenceServices &services)
{
    HttpRequest request;
    request.url = QUrl::fromEncoded(services.crossrefBase.toEncoded() + encodedPath, QUrl::StrictMode);
    // Crossref asks polite clients for a contact; none is sent until the
    // writer gives one.
    const QString agent = services.crossrefContact.isEmpty()
                              ? QStringLiteral("VeltoWriter (bibliography health check)")
                              : QStringLiteral("VeltoWriter (bibliography health check; mailto:")
                                    + services.crossrefContact + u')';
    request.headers = {{"User-Agent", agent.toUtf8()}};
    request.timeoutMs = services.crossrefTimeoutMs;
    return request;
}

HttpRequest workRequest(const QString &doi, const ReferenceServices &services)
{
    // The slash is exempt from encoding so that the DOI keeps its shape in the path: "10.1/a(b)"
    // goes out as "works/10.1/a%28b%29". In the query of updatesRequest the slash is encoded as
    // well.
    return crossrefRequest("works/" + QUrl::toPercentEncoding(doi, "/"), services);
}

HttpRequest updatesRequest(const QString &doi, const ReferenceServices &services)
{
    // The DOI is one query value: "&", "#" or "+" in it change nothing else.
    return crossrefRequest("works?filter=updates:" + QUrl::toPercentEncoding(doi) + "&rows=5", services);
}

// Answers none when the reply holds no usable record, which is what sends lookUp down its second
// path. A record without preprint data is still a record, with publishedVersion left unset.
std::optional<WorkRecord> workRecord(const HttpReply &reply)
{
    if (reply.failure != HttpReply::Failure::none || reply.status != 200)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    // Tested here although messageOf checks the same, because its empty object cannot tell a
    // missing message from one that is present but empty.
    if (!document.isObject() || !document.object().value(QLatin1String("message")).isObject())
        return std::nullopt;
    const QJsonObject message = messageOf(reply);
    WorkRecord record;
    record.postedContent = message.value(QLatin1String("type")).toString() == u"posted-content";
    const QJsonValue preprintOf =
        message.value(QLatin1String("relation")).toObject().value(QLatin1String("is-preprint-of"));
    // The relation is a list; only its first element is read, and it counts only when its id is a
    // non-empty string.
    if (preprintOf.isArray() && !preprintOf.toArray().isEmpty()) {
        const QJsonValue id = preprintOf.toArray().first().toObject().value(QLatin1String("id"));
        if (id.isString() && !id.toString().isEmpty())
            record.publishedVersion = id.toString();
    }
    return record;
}

// Answers the first matching notice in the order of the reply, not the gravest one. An update of
// another type, such as a correction, is passed over and the search goes on.
std::optional<UpdateNotice> updateNotice(const HttpReply &reply, const QString &doi)
{
    const QJsonValue items = messageOf(reply).value(QLatin1String("items"));
    if (!items.isArray())
        return std::nullopt;
    for (const QJsonValue &item : items.toArray()) {
        const QJsonValue updates = item.toObject().value(QLatin1String("update-to"));
        if (!updates.isArray())
            continue;
        for (const QJsonValue &update : updates.toArray()) {
            const QJsonObject notice = update.toObject();
            const QJsonValue target = notice.value(QLatin1String("DOI"));
            const QJsonValue type = notice.value(QLatin1String("type"));
            // One notice can update several works, so each target is compared with the DOI asked
            // about. Case is ignored because DOIs are case-insensitive.
            if (!target.isString() || target.toString().compare(doi, Qt::CaseInsensitive) != 0 || !type.isString())
                continue;
            // Matching on part of the lower-cased type accepts variants: "Partial_Retraction"
            // contains "retract" and counts as a retraction.
            const QString kind = type.toString().toLower();
            if (kind.contains(QLatin1String("retract")))
                return UpdateNotice::retraction;
            if (kind.contains(QLatin1String("withdraw")))
                return UpdateNotice::withdrawal;
            if (kind.contains(QLatin1String("concern")))
                return UpdateNotice::concern;
        }
    }
    return std::nullopt;
}

QString noticeFinding(UpdateNotice notice, const QString &key, const QString &doi, const QString &displayLine)
{
    const QString line = [notice] {
        switch (notice) {
        case UpdateNotice::retraction:
            return QCoreApplication::translate("BibliographyHealth", "%1 — a RETRACTION has been issued for %2 (%3). Verify before citing.");
        case UpdateNotice::withdrawal:
            return QCoreApplication::translate("BibliographyHealth", "%1 — a withdrawal has been issued for %2 (%3). Verify before citing.");
        case UpdateNotice::concern:
            // Concern leaves the switch for the return below it, which gives the lambda a result
            // on every path.
            break;
        }
        return QCoreApplication::translate("BibliographyHealth", "%1 — an expression of concern has been issued for %2 (%3). Verify before citing.");
    }();
    // The three values go in through one arg() call. With chained calls, a "%2" or "%3" inside a
    // key or DOI would be taken for a placeholder.
    return line.arg(bold(key), inBackquotes(doi), displayLine);
}

QString reportTitle() { return QCoreApplication::translate("BibliographyHealth", "Bibliography Health Report"); }

// Sections without lines are left out, heading included. The all-clear sentence stands in for the
// problems section only when there is nothing worth a look either.
QString reportText(const Findings &findings, const QString &date)
{
    QString text = u"# "_qs + reportTitle() + u"\n\n> "_qs + date + u" · "_qs
                   + QCoreApplication::translate("BibliographyHealth", "%n entries", nullptr, findings.entries) + u" · "_qs
                   + QCoreApplication::translate("BibliographyHealth", "%n DOIs checked against Crossref", nullptr, findings.lookups) + u'\n';
    if (!findings.problems.isEmpty())
        text += u"\n## "_qs + QCoreApplication::translate("BibliographyHealth", "Problems") + u"\n\n"_qs + listed(findings.problems) + u'\n';
    else if (findings.worthALook.isEmpty())
        text += u'\n' + QCoreApplication::translate("BibliographyHealth", "No problems found — every checked DOI resolves, nothing is retracted, and no cited "
                                                  "preprint has a published successor. ✓") + u'\n';
    if (!findings.worthALook.isEmpty())
        text += u"\n## "_qs + QCoreApplication::translate("BibliographyHealth", "Worth a look") + u"\n\n"_qs + listed(findings.worthALook) + u'\n';
    if (!findings.notChecked.isEmpty())
        text += u"\n## "_qs + QCoreApplication::translate("BibliographyHealth", "Not checked") + u"\n\n"_qs + listed(findings.notChecked) + u'\n';
    return text;
}

void checkBibliographyHealth(ProjectModel &model, const ReferenceServices &services)
{
    // Without an open project there is neither a bibliography to read nor a folder for the report,
    // so the call ends silently.
    if (model.projectURL().isEmpty())
        return;
    const QString bibliography = BibliographySources::combinedBibTeX(BibliographySources::plan(model));
    const QList<BibEntry> entries = BibTeXParser::parse(bibliography);
    if (entries.isEmpty()) {
        model.presentError(
            QCoreApplication::translate("BibliographyHealth", "No bibliography entries found — add references to the Bibliography folder first."));
        return;
    }
    const int count = int(entries.size());
    model.showNotice(QCoreApplication::translate("BibliographyHealth", "Checking %n reference(s) against Crossref…", nullptr, count),
                     QStringLiteral("stethoscope"));
    auto *run = new Run(model, services, entries, bibliography);
    // Connected before start(), because a run whose entries have no DOI gets to the end of next()
    // without waiting for any reply. deleteLater is needed since finished is emitted from inside
    // the run's own method.
    QObject::connect(run, &Run::finished, run, &QObject::deleteLater);
    run->start();
}

Run::Run(ProjectModel &model, const ReferenceServices &services, const QList<BibEntry> &entries,
         const QString &bibliography)
    // Parented to the model: a window that closes ends its run.
    : QObject(&model), m_model(&model), m_services(services), m_entries(entries), m_bibliography(bibliography)
{
    m_findings.entries = int(entries.size());
}

// Moves on to the next entry that needs the network, settling those without a DOI on the way. With
// entries A, B and C where B has no DOI, the first call sends A's lookup and returns; the call
// after A's reply notes B and sends C's. Every path through the callbacks must end in one call to
// next(): without it the run stalls, and with two it would process entries side by side.
void Run::next()
{
    while (m_index < m_entries.size()) {
        // The index moves on before any request is sent, so the call made from the reply starts at
        // the following entry.
        const BibEntry entry = m_entries[m_index++];
        const QString doi = normalizedDOI(bibFieldValue(QStringLiteral("doi"), entry.key, m_bibliography).value_or(QString()));
        if (doi.isEmpty()) {
            if (needsDOI(entry))
                m_findings.worthALook.append(
                    QCoreApplication::translate("BibliographyHealth", "%1 — no %2 field (%3). Most journals require DOIs in the reference list.")
                        .arg(bold(entry.key), inBackquotes(QStringLiteral("doi")), entry.displayLine()));
            continue;
        }
        // The cap limits lookups, not entries. The loop goes on past it, so later entries still
        // get their missing-DOI check and those with a DOI are listed as not checked.
        if (m_findings.lookups >= runCap) {
            m_findings.notChecked.append(
                QCoreApplication::translate("BibliographyHealth", "%1 — not checked (run cap of %n DOIs reached).", nullptr, runCap).arg(bold(entry.key)));
            continue;
        }
        lookUp(entry, doi);
        return;
    }
    writeReport();
}

void Run::lookUp(const BibEntry &entry, const QString &doi)
{
    // Counted when sent, whatever the reply. The repeat in checkNotFound is not counted, so an
    // entry uses up the cap by one at most.
    ++m_findings.lookups;
    // The callback holds copies of the entry and the DOI, because both are locals of next() and
    // are gone once it returns.
    HttpExchange::send(workRequest(doi, m_services), this, [this, entry, doi](const HttpReply &reply) {
        if (const std::optional<WorkRecord> record = workRecord(reply)) {
            m_reached = true;
            checkUpdates(entry, doi, *record);
        } else {
            checkNotFound(entry, doi);
        }
    });
}

void Run::checkUpdates(const BibEntry &entry, const QString &doi, const WorkRecord &record)
{
    HttpExchange::send(updatesRequest(doi, m_services), this, [this, entry, doi, record](const HttpReply &reply) {
        if (const std::optional<UpdateNotice> notice = updateNotice(reply, doi))
            m_findings.problems.append(noticeFinding(*notice, entry.key, doi, entry.displayLine()));
        // Either sign of a preprint will do, the DOI's prefix or the record's type, but a finding
        // also needs a published version to point to.
        if ((isPreprintDOI(doi) || record.postedContent) && record.publishedVersion)
            m_findings.worthALook.append(
                QCoreApplication::translate("BibliographyHealth", "%1 — cites the PREPRINT; the published version exists: %2 (%3). Consider citing the journal version.")
                    .arg(bold(entry.key), inBackquotes(*record.publishedVersion), entry.displayLine()));
        next();
    });
}

// workRecord gives none for a 404 and for a dropped connection alike, so the lookup is repeated
// here and its raw status examined.
void Run::checkNotFound(const BibEntry &entry, const QString &doi)
{
    HttpExchange::send(workRequest(doi, m_services), this, [this, entry, doi](const HttpReply &reply) {
        // Only a 404 is reported as an unregistered DOI; a timeout or a server error must not turn
        // into a hint about a typo. The 404 also sets m_reached, as it proves that Crossref
        // answered.
        if (reply.failure == HttpReply::Failure::none && reply.status == 404) {
            m_reached = true;
            m_findings.problems.append(
                QCoreApplication::translate("BibliographyHealth", "%1 — DOI %2 is not registered at Crossref. Check it for a typo (%3).")
                    .arg(bold(entry.key), inBackquotes(doi), entry.displayLine()));
        } else {
            m_findings.notChecked.append(
                QCoreApplication::translate("BibliographyHealth", "%1 — couldn't reach Crossref for %2 (offline?).").arg(bold(entry.key), inBackquotes(doi)));
        }
        next();
    });
}

void Run::writeReport()
{
    if (m_model) {
        // A run without lookups never needed the network, so it raises no error. When there were
        // lookups and none got through, the error is shown and the report is written all the same,
        // since it holds the missing-DOI findings.
        if (m_findings.lookups > 0 && !m_reached)
            m_model->presentError(QCoreApplication::translate("BibliographyHealth", "Couldn't reach Crossref — the bibliography health check needs a "
                                                     "network connection. Missing-DOI checks were still run."));
        // The qualified name is needed: inside the class, the member of the same name hides the
        // free function.
        BibliographyHealth::writeReport(*m_model, m_findings);
    }
    // Emitted with or without a model, because the run's deletion hangs on this signal.
    emit finished();
}

void writeReport(ProjectModel &model, const Findings &findings)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return;
    const QString text = reportText(findings, Dates::formatStyled(model.now(), Dates::Style::Medium, Dates::Style::Short));
    // A Research folder that leads out of the project takes nothing.
    if (const Result<QString> research = PathGuard::sideFolder(project, QStringLiteral("Research")))
        AtomicFile::writeText(QDir(*research).filePath(QStringLiteral("Bibliography_Health_Report.md")), text);

    // A report item from an earlier run is looked up by its file name and selected again, so
    // repeated checks do not pile up items in the binder.
    std::optional<QUuid> existing;
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth);
        if (item.fileName == reportFileName) {
            existing = item.id;
            break;
        }
    }
    if (existing) {
        model.setEditorSelection({*existing});
    } else {
        BinderItem report;
        report.id = QUuid::createUuid();
        report.title = reportTitle();
        report.fileName = reportFileName;
        report.includeInCompile = false;
        report.isResource = true;
        ProjectFileOperations::ensureResearchFolder(model, report);
        model.setEditorSelection({report.id});
        // Written only for a new item, since selecting an existing one adds nothing to the binder.
        // The callback may be unset and is tested before the call.
        if (model.services().writeManifest)
            model.services().writeManifest();
    }
    // One problem and two lines worth a look give a notice of 3 findings.
    const int count = int(findings.problems.size() + findings.worthALook.size());
    if (count > 0)
        model.showNotice(QCoreApplication::translate("BibliographyHealth", "%n finding(s) — report in Research", nullptr, count),
                         QStringLiteral("stethoscope"));
    else
        model.showNotice(QCoreApplication::translate("BibliographyHealth", "Bibliography is healthy — report in Research"), QStringLiteral("checkmark.seal"));
}

} // namespace velto::BibliographyHealth
