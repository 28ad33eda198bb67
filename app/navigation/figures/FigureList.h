#pragma once

#include "app/navigation/audit/ManuscriptAudit.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

// The figures and tables of the compiled manuscript, in manuscript order,
// with their captions and the "@" references that point at each: what the
// "Figures & Tables" sheet lists. Only "fig" and "tbl" labels count here.
namespace velto::FigureList {

struct Entry {
    QString label; // "fig:plot"
    QString caption;
    QUuid docID;
    QString docTitle;
    bool isTable = false;
    qint64 references = 0;
    friend bool operator==(const Entry &, const Entry &) = default;
    // The label and the document, stable across scans.
    QString id() const;
};

// None when a pattern cannot be compiled (the sheet keeps what it shows).
std::optional<QList<Entry>> scan(const QList<ManuscriptAudit::Source> &sources);
// The caption a labelled line gives: a table's without a leading
// "Table:" or ":", a figure's image text, never a "{#…}" block.
QString caption(const QString &line, bool isTable);
// "3 figures · 1 table · 2 never referenced"; "Reading the manuscript…"
// before the first scan.
QString subtitle(const std::optional<QList<Entry>> &entries);

} // namespace velto::FigureList
