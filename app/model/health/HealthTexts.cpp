/*
 * Turns health figures into translated sentences, some paired with a Tone for display. The
 * functions keep no state; the current time is passed in, and relativeTime supplies the ages used
 * by syncPhase and backupText. An empty optional stands for something not known or not present,
 * and it gets a wording of its own, apart from a count of zero. Where several facts compete, the
 * tests run from the most pressing to the least and the first match decides the text.
 */
#include "app/model/health/HealthTexts.h"

#include "VeltoCore/foundation/ByteSize.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <memory>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

namespace velto::HealthTexts {

namespace {

// Both libraries store UTF-16 in 16-bit units, so the buffer can be read as QChar. The length is
// passed because getBuffer() does not promise a terminator; QString copies the units, so the
// result outlives the ICU string.
QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// The unit a span of seconds reads best in, and how many of it.
std::pair<double, URelativeDateTimeUnit> relativeUnit(qint64 seconds)
{
    const qint64 span = std::llabs(seconds);
    const double sign = seconds < 0 ? -1 : 1;
    // Rounds to the nearest whole unit, halves upwards: 90 s gives (90 + 30) / 60 = 2 minutes, 89
    // s gives 1. The sign is put back afterwards, because integer division cuts towards zero and
    // would round negative spans differently.
    const auto whole = [sign](qint64 value, qint64 unit) { return sign * double((value + unit / 2) / unit); };
    if (span < 60)
        return {sign * double(span), UDAT_REL_UNIT_SECOND};
    if (span < 3600)
        return {whole(span, 60), UDAT_REL_UNIT_MINUTE};
    if (span < 86400)
        return {whole(span, 3600), UDAT_REL_UNIT_HOUR};
    if (span < 7 * 86400)
        return {whole(span, 86400), UDAT_REL_UNIT_DAY};
    if (span < 30 * 86400)
        return {whole(span, 7 * 86400), UDAT_REL_UNIT_WEEK};
    // Months count as 30 days and years as 365, so 45 days give (45 + 15) / 30 = 2 months.
    if (span < 365 * 86400)
        return {whole(span, 30 * 86400), UDAT_REL_UNIT_MONTH};
    return {whole(span, 365 * 86400), UDAT_REL_UNIT_YEAR};
}

} // namespace

QString relativeTime(const QDateTime &date, const QDateTime &now)
{
    // Negative for a date in the past: two minutes ago is -120 s, which becomes -2 minutes and
    // reads as "2 minutes ago" in English.
    const qint64 seconds = now.secsTo(date);
    const auto [offset, unit] = relativeUnit(seconds);
    UErrorCode status = U_ZERO_ERROR;
    // The program speaks English where the locale names no language ("C",
    // "POSIX"): ICU's root rules know no singular and say "1 minutes ago".
    const QString name = QLocale().language() == QLocale::C ? QStringLiteral("en") : QLocale().name();
    const icu::Locale locale(name.toLatin1().constData());
    // The null number format makes ICU create its default for the locale.
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE,
                                             status);
    icu::UnicodeString text;
    if (U_SUCCESS(status))
        formatter.format(offset, unit, text, status);
    // Covers a failed constructor as well as a failed format, since both report through status;
    // the reader then sees the plain short date.
    if (U_FAILURE(status) || text.isEmpty())
        return QLocale().toString(date, QLocale::ShortFormat);
    return fromIcu(text);
}

QString byteCount(qint64 bytes) { return ByteSize::text(bytes); }

Status syncPhase(const SyncPhase &phase, const QDateTime &now)
{
    switch (phase.kind) {
    case SyncPhase::Kind::saving:
        return {QCoreApplication::translate("HealthTexts", "Saving changes"), Tone::attention};
    case SyncPhase::Kind::syncing:
        return {QCoreApplication::translate("HealthTexts", "Syncing"), Tone::attention};
    case SyncPhase::Kind::notSaved:
        return {QCoreApplication::translate("HealthTexts", "Not saved: the disk refuses the writes"), Tone::attention};
    case SyncPhase::Kind::waitingForDisk:
        return {QCoreApplication::translate("HealthTexts", "Waiting for the disk"), Tone::attention};
    case SyncPhase::Kind::synced:
        // Leaves the switch because this kind has two wordings, depending on whether a time is
        // known.
        break;
    }
    // Synced without a recorded time, so there is no age to show.
    if (!phase.since)
        return {QCoreApplication::translate("HealthTexts", "Ready"), Tone::good};
    return {QCoreApplication::translate("HealthTexts", "Synced %1").arg(relativeTime(*phase.since, now)), Tone::good};
}

Status cloudFiles(const std::optional<QString> &serverFailure, const QStringList &notOnServer, int kept)
{
    // A server failure replaces the file counts altogether.
    if (serverFailure)
        return {*serverFailure, Tone::attention};
    QStringList parts;
    if (!notOnServer.isEmpty()) {
        // Names only the first file, whatever the count. One and many have separate sentences
        // because the translation call is given no number to choose a plural by.
        parts << (notOnServer.size() == 1 ? QCoreApplication::translate("HealthTexts", "1 file is not on Velto Cloud: ")
                                          : QCoreApplication::translate("HealthTexts", "%1 files are not on Velto Cloud: ").arg(notOnServer.size()))
                     + notOnServer.first();
    }
    if (kept > 0)
        parts << (kept == 1 ? QCoreApplication::translate("HealthTexts", "1 file deleted on Velto Cloud is kept beside the project")
                            : QCoreApplication::translate("HealthTexts", "%1 files deleted on Velto Cloud are kept beside the project").arg(kept));
    if (parts.isEmpty())
        return {QCoreApplication::translate("HealthTexts", "Every file of the binder is on Velto Cloud"), Tone::good};
    // Files not on the server call for attention; files merely kept beside the project leave the
    // tone neutral. With both, the two sentences are joined and attention wins.
    return {parts.join(separator), notOnServer.isEmpty() ? Tone::neutral : Tone::attention};
}

QString syncPhaseSymbol(const SyncPhase &phase)
{
    return phase.symbolName();
}

QString checkSummary(const std::optional<AuditCounts> &audit)
{
    // No audit yet is kept apart from an audit that found nothing.
    if (!audit)
        return QCoreApplication::translate("HealthTexts", "Not checked in this session");
    if (audit->problems == 0 && audit->toReview == 0)
        return QCoreApplication::translate("HealthTexts", "No reference or citation problems found");
    // With problems present both counts are shown, even when the second is 0; the last line is
    // reached only with no problems and something to review.
    if (audit->problems > 0)
        return QCoreApplication::translate("HealthTexts", "Problems: %1 · to review: %2").arg(audit->problems).arg(audit->toReview);
    return QCoreApplication::translate("HealthTexts", "To review: %1").arg(audit->toReview);
}

QString pdfEngineSummary(const QStringList &engines)
{
    if (engines.isEmpty())
        return QCoreApplication::translate("HealthTexts", "None found — PDF export unavailable (HTML, DOCX, and Markdown still compile)");
    return engines.join(separator);
}

QString linkedFilesSummary(const std::optional<AssetReport> &report)
{
    if (!report)
        return QCoreApplication::translate("HealthTexts", "Checking linked files…");
    // Missing files outrank external links, which go unmentioned here. The example name is added
    // when the report carries one.
    if (report->missing > 0 && report->first)
        return QCoreApplication::translate("HealthTexts", "Linked files missing on disk: %1 (e.g. %2)").arg(report->missing).arg(*report->first);
    if (report->missing > 0)
        return QCoreApplication::translate("HealthTexts", "Linked files missing on disk: %1").arg(report->missing);
    if (report->external > 0)
        return QCoreApplication::translate("HealthTexts", "All present · links outside the project: %1").arg(report->external);
    return QCoreApplication::translate("HealthTexts", "All linked files present");
}

QString sizeSummary(const std::optional<qint64> &bytes, const std::optional<AssetReport> &report)
{
    // The size decides whether there is a result; the report may arrive later and then only adds
    // the count of external links.
    if (!bytes)
        return QCoreApplication::translate("HealthTexts", "Measuring…");
    QString text = byteCount(*bytes);
    if (report && report->external > 0)
        text += separator + QCoreApplication::translate("HealthTexts", "external links: %1").arg(report->external);
    return text;
}

bool needsAttention(int conflictCopies, const std::optional<AssetReport> &report,
                    const std::optional<AuditCounts> &audit)
{
    // Items to review and external links do not count here, and a report or audit that is still
    // absent raises nothing.
    return conflictCopies > 0 || (report && report->missing > 0) || (audit && audit->problems > 0);
}

QString backupText(bool enabled, int backups, const std::optional<QDateTime> &newest, const QDateTime &now)
{
    // Tested first, so existing backups are not mentioned while the feature is off.
    if (!enabled)
        return QCoreApplication::translate("HealthTexts", "Turned off in Preferences");
    if (backups < 1)
        return QCoreApplication::translate("HealthTexts", "No backup yet");
    // An archive whose date cannot be read counts as long ago.
    const QDateTime latest = newest && newest->isValid() ? *newest : QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    // With the epoch as its fallback date, the text gives an age of many years instead of leaving
    // the date out.
    return QCoreApplication::translate("HealthTexts", "Kept: %1 · latest %2").arg(backups).arg(relativeTime(latest, now));
}

QString conflictText(int copies)
{
    if (copies > 0)
        return QCoreApplication::translate("HealthTexts", "Waiting for review: %1").arg(copies);
    return QCoreApplication::translate("HealthTexts", "None — nothing was discarded");
}

QString snapshotText(const std::optional<int> &snapshotsOfSelection)
{
    // No value means that no document is selected, whereas 0 means a selected document without
    // snapshots.
    if (!snapshotsOfSelection)
        return QCoreApplication::translate("HealthTexts", "Select a document to browse its snapshots");
    if (*snapshotsOfSelection >= 1)
        return QCoreApplication::translate("HealthTexts", "For this document: %1").arg(*snapshotsOfSelection);
    return QCoreApplication::translate("HealthTexts", "None for this document");
}

Status pandocStatus(const std::optional<QString> &path, const std::optional<QString> &source)
{
    // Only the presence of a path counts, and its text is not shown. A missing or empty source
    // falls back to "Ready".
    if (!path)
        return {QCoreApplication::translate("HealthTexts", "Not available — compiling is unavailable"), Tone::attention};
    return {source && !source->isEmpty() ? *source : QCoreApplication::translate("HealthTexts", "Ready"), Tone::good};
}

} // namespace velto::HealthTexts
