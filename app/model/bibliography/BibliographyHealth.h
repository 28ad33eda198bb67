#pragma once

#include "app/model/bibliography/ReferenceHttp.h"
#include "app/model/bibliography/ReferenceServices.h"

#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class ProjectModel;

// The bibliography health check: every BibTeX entry of the project looked
// at as a journal would, against the Crossref REST API one DOI at a time
// (journal articles without a DOI, DOIs Crossref does not know, retracted
// or withdrawn works and expressions of concern, cited preprints whose
// journal version exists). The findings go into
// "Research/Bibliography_Health_Report.md", filed in the binder and
// selected; entries are never changed.
namespace BibliographyHealth {

inline constexpr int runCap = 150;
inline const QString reportFileName = QStringLiteral("Research/Bibliography_Health_Report.md");
// The report's binder title, in the writer's language when it is filed.
QString reportTitle();

// The raw value of a field of the first entry with that key, read from the
// BibTeX text; only braced or quoted values without nested braces.
std::optional<QString> bibFieldValue(const QString &field, const QString &key, const QString &bibliography);
// The bare DOI of a field value: resolver addresses and "doi:" stripped,
// then " .,;{}" from both ends.
QString normalizedDOI(const QString &raw);
bool isPreprintDOI(const QString &doi);
bool needsDOI(const BibEntry &entry);

// What Crossref says of a work: whether it is posted content, and the
// identifier of the published version when it names one.
struct WorkRecord {
    bool postedContent = false;
    std::optional<QString> publishedVersion;
};

// The requests, and what their replies come to.
HttpRequest crossrefRequest(const QByteArray &encodedPath, const ReferenceServices &services);
HttpRequest workRequest(const QString &doi, const ReferenceServices &services);
HttpRequest updatesRequest(const QString &doi, const ReferenceServices &services);
std::optional<WorkRecord> workRecord(const HttpReply &reply);
// A notice Crossref holds against a work, or none.
enum class UpdateNotice { retraction, withdrawal, concern };
std::optional<UpdateNotice> updateNotice(const HttpReply &reply, const QString &doi);
// The report's line for an entry `key` (shown as `displayLine`) whose DOI
// has that notice.
QString noticeFinding(UpdateNotice notice, const QString &key, const QString &doi, const QString &displayLine);

struct Findings {
    int entries = 0;
    int lookups = 0;
    QStringList problems;
    QStringList worthALook;
    QStringList notChecked;
};
// The report's Markdown.
QString reportText(const Findings &findings, const QString &date);

// The menu command: reads the bibliography, tells the writer how many
// references it checks (or that there are none) and starts the run, which
// ends with the report and its notice. Nothing in a single-file window.
void checkBibliographyHealth(ProjectModel &model, const ReferenceServices &services);

// One run, alive until its report is written (or the window goes).
class Run final : public QObject {
    Q_OBJECT
public:
    Run(ProjectModel &model, const ReferenceServices &services, const QList<BibEntry> &entries,
        const QString &bibliography);
    void start() { next(); }

signals:
    void finished();

private:
    void next();
    void lookUp(const BibEntry &entry, const QString &doi);
    void checkUpdates(const BibEntry &entry, const QString &doi, const WorkRecord &record);
    void checkNotFound(const BibEntry &entry, const QString &doi);
    void writeReport();

    QPointer<ProjectModel> m_model;
    ReferenceServices m_services;
    QList<BibEntry> m_entries;
    QString m_bibliography;
    qsizetype m_index = 0;
    bool m_reached = false;
    Findings m_findings;
};

// Writes the report, files or selects its binder item and shows the notice.
void writeReport(ProjectModel &model, const Findings &findings);

} // namespace BibliographyHealth
} // namespace velto
