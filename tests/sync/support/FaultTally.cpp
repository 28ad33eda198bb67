/*
 * Sorts a writer's edits by where they ended up: on the server, only in a conflict copy, or
 * nowhere. tally counts the marks in the server's text and in the copies, then looks up each edit
 * made, the server first. Each edit falls into one group, so onServer, inCopies and lost add up to
 * made. conflictTexts gathers the text of the copies for it, and report prints the result.
 */
#include "FaultTally.h"

#include "TestFiles.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstdio>

namespace velto::synctest {

void Tally::report(const char *name) const
{
    std::printf("[ tally    ] %s: edits made %d, on the server %d, conflict copies %d (edits only there %d), lost %d, "
                "applied twice %d\n",
                name, made, onServer, conflictCopies, inCopies, lost, twice);
    ::testing::Test::RecordProperty("editsMade", made);
    ::testing::Test::RecordProperty("editsOnServer", onServer);
    ::testing::Test::RecordProperty("conflictCopies", conflictCopies);
    ::testing::Test::RecordProperty("lost", lost);
}

namespace {

// How often each edit mark appears in a text (one line per mark).
QMap<QString, int> marksIn(const QString &text, const QRegularExpression &mark)
{
    QMap<QString, int> counts;
    for (auto it = mark.globalMatch(text); it.hasNext();)
        ++counts[it.next().captured(0)];
    return counts;
}

} // namespace

QString conflictTexts(const HeadlessHost &host)
{
    QString all;
    for (const QString &name : host.conflictFiles())
        all += QString::fromUtf8(readBytes(QDir(host.workingCopy()).filePath(".velto-conflicts/" + name)));
    return all;
}

// Counts marks: on the server once, or (for conflicts) in a copy.
Tally tally(const QStringList &made, const QString &serverText, const QStringList &serverItems, const QString &copies,
            int conflictCopies)
{
    static const QRegularExpression mark("[A-Za-z]+-\\d+-\\d+");
    Tally result;
    result.made = int(made.size());
    result.conflictCopies = conflictCopies;
    QMap<QString, int> held = marksIn(serverText, mark);
    // Titles of binder items go into the same counts as the marks, whole and unparsed, so an edit
    // is found whichever way it was made.
    for (const QString &item : serverItems)
        ++held[item];
    const QMap<QString, int> kept = marksIn(copies, mark);
    // Counts marks, not surplus appearances: one held three times adds 1. Marks that are not in
    // `made` count here too.
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (it.value() > 1)
            ++result.twice;
    }
    for (const QString &edit : made) {
        if (held.value(edit) >= 1) {
            ++result.onServer;
        } else if (kept.value(edit) > 0) {
            ++result.inCopies;
        } else {
            ++result.lost;
            std::printf("[ lost     ] %s\n", qPrintable(edit));
        }
    }
    return result;
}

} // namespace velto::synctest
