#pragma once

#include "app/model/audit/AuditFinding.h"

#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

// The manuscript check: what a writer of a long Markdown manuscript cannot
// see while writing. Cross-references and citations that lead nowhere,
// bibliography entries never cited, repeated or incomplete, skipped heading
// levels and empty sections, figure files nobody uses or older than their
// script, acronyms used before they are defined, and terms spelled several
// ways. Every check is a pure function of plain records, so a run works on
// copies taken on the main thread and may go anywhere.
namespace velto::ManuscriptAudit {

// How a run tells how far it got, and learns that it should stop: a check
// over many documents looks between documents.
struct CheckProgress {
    // The part of the check done, from 0 to 1.
    std::function<void(double)> report;
    std::function<bool()> stop;
    bool cancelled() const { return stop && stop(); }
    void advance(double fraction) const
    {
        if (report)
            report(fraction);
    }
};

// One document, in binder order.
struct Source {
    QUuid id;
    QString title;
    QString text;
};

// One figure file of the Research folder, with the analysis script that
// makes it, when one was paired with it.
struct Figure {
    QString name;                       // "plot.png"
    QString path;                       // "Research/plot.png"
    std::optional<QDateTime> modified;
    std::optional<QString> sourceName;  // "plot.py"
    std::optional<QDateTime> sourceModified;
};

// "fig:Plot" from "Fig:Plot": the prefix before the first ":" or "-"
// lowercased, the rest as written.
QString normalizeLabel(const QString &label);
// Without the trailing ".", ",", ";", ":" and "-".
QString trimKey(const QString &key);
// Whether the key's prefix is one of fig, sec, eq, tbl, lst (any case).
bool isCrossReferenceKey(const QString &key);

QList<AuditFinding> checkReferences(const QList<Source> &sources, const QSet<QString> &bibliographyKeys);
QList<AuditFinding> checkBibliography(const QList<Source> &sources, const QList<BibEntry> &entries);
QList<AuditFinding> checkHeadings(const QList<Source> &sources);
QList<AuditFinding> checkFigures(const QList<Source> &sources, const QList<Figure> &figures);
QList<AuditFinding> checkAcronyms(const QList<Source> &sources);
// At most 40 findings, the longest terms kept. Linear in the text: one
// pass counts every spelling, a second gathers only the terms written
// several ways.
QList<AuditFinding> checkTerms(const QList<Source> &sources, const CheckProgress &progress = {});

// Problems first, then by the kind's title, then by token (plain string
// order); equal findings keep their order.
void sortFindings(QList<AuditFinding> &findings);

// Every check in its order (references, bibliography, headings, figures,
// acronyms, terms), sorted; nothing when stopped.
QList<AuditFinding> runAll(const QList<Source> &sources, const QList<BibEntry> &entries,
                           const QList<Figure> &figures, const CheckProgress &progress = {});
// The check before a compile: every check but the terms, without figures.
QList<AuditFinding> runBeforeCompile(const QList<Source> &sources, const QList<BibEntry> &entries);

} // namespace velto::ManuscriptAudit
