/*
 * Collects a document's readable versions without duplicates, and turns one of them into its text
 * plus a shortened diff against the current text. load sorts twice, once to decide which duplicate
 * survives and once for display; preview reads, decodes, compares and trims through
 * changesWithContext. Nothing is kept between calls.
 */
#include "app/review/VersionList.h"

#include "VeltoCore/history/ContentHash.h"
#include "VeltoCore/history/HistoryFolder.h"
#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/history/VersionVault.h"

#include <QFile>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <limits>

namespace velto::VersionList {

QDateTime distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
}

QList<BrowserVersion> load(const QString &projectFolder, const QString &fileName, const QList<ConflictCopy> &conflicts)
{
    QList<BrowserVersion> all;
    for (const ConflictCopy &copy : conflicts)
        all.append({copy.path, copy.date.isValid() ? copy.date : distantPast(), std::nullopt, true, false});
    if (!projectFolder.isEmpty()) {
        for (const VersionEntry &entry : VersionVault(projectFolder).versions(fileName))
            all.append({entry.path, entry.date.isValid() ? entry.date : distantPast(), std::nullopt, false, true});
    }
    // Puts history copies before conflict copies, each group newest first. The loop below keeps
    // the first copy of any content, so this order decides which one stays.
    std::stable_sort(all.begin(), all.end(), [](const BrowserVersion &a, const BrowserVersion &b) {
        if (a.isSynced != b.isSynced)
            return a.isSynced;
        return a.date > b.date;
    });
    QSet<QByteArray> seen;
    QList<BrowserVersion> kept;
    for (const BrowserVersion &version : std::as_const(all)) {
        QFile file(version.path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray digest = ContentHash::sha256(file.readAll());
        // readAll can return part of a file when reading fails, so the error is checked before the
        // digest counts.
        if (file.error() != QFileDevice::NoError || seen.contains(digest))
            continue;
        seen.insert(digest);
        kept.append(version);
    }
    // The first sort put all history copies in front; this one mixes the two kinds by date.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const BrowserVersion &a, const BrowserVersion &b) { return a.date > b.date; });
    return kept;
}

QList<DiffLine> changesWithContext(const QList<DiffLine> &lines, int context)
{
    const qsizetype n = lines.size();
    // How far a change reaches: every index within `context` of one.
    QList<bool> retained(n, false);
    qsizetype reachUntil = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (lines[i].kind == DiffLine::Kind::Same)
            continue;
        // Starting past reachUntil avoids marking lines twice. With a context of 3 and changes at
        // 10 and 12, the first marks 7 to 13 and the second only goes on to 15.
        for (qsizetype j = std::max<qsizetype>({0, i - context, reachUntil + 1}); j < i; ++j)
            retained[j] = true;
        reachUntil = std::min(n - 1, i + context);
        for (qsizetype j = i; j <= reachUntil; ++j)
            retained[j] = true;
    }
    QList<DiffLine> result;
    qsizetype previous = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (!retained[i])
            continue;
        // If 7 to 13 and 27 to 33 are kept, one gap line goes in before 27. Lines left out at the
        // start or end get none.
        if (previous >= 0 && i > previous + 1)
            result.append(DiffLine(DiffLine::Kind::Same, gapText));
        result.append(lines[i]);
        // A diff's lines share one block of memory for their texts: the
        // few kept here get their own rather than hold all of it.
        result.last().text = QString(lines[i].text.constData(), lines[i].text.size());
        previous = i;
    }
    return result;
}

std::optional<VersionPreview> preview(const QString &path, const QString &current)
{
    const std::optional<QByteArray> bytes = HistoryFolder::readFile(path);
    if (!bytes)
        return std::nullopt;
    VersionPreview result;
    result.text = TextDecoding::decode(*bytes).value_or(QString());
    result.diff = changesWithContext(TextDiff::lines(result.text, current, std::numeric_limits<int>::max()), 3);
    return result;
}

} // namespace velto::VersionList
