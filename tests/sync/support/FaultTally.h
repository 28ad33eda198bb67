#pragma once

#include "HeadlessHost.h"

#include <QString>
#include <QStringList>

// The figures of a fault test: of the edits a writer made (each a mark
// "<word>-<n>-<n>" on a line of its own, or a binder item's title), how
// many the server holds, how many are kept only in conflict copies, how
// many are nowhere (lost) and how many the server holds more than once.
namespace velto::synctest {

struct Tally {
    int made = 0;
    int onServer = 0;
    int conflictCopies = 0;
    int inCopies = 0;
    int lost = 0;
    int twice = 0;
    // Printed and kept as test properties.
    void report(const char *name) const;
};

// The texts of the working copy's conflict copies, one after another.
QString conflictTexts(const HeadlessHost &host);

// Counts marks: on the server once, or (for conflicts) in a copy.
Tally tally(const QStringList &made, const QString &serverText, const QStringList &serverItems, const QString &copies,
            int conflictCopies);

} // namespace velto::synctest
