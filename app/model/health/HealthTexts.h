#pragma once

#include "app/model/health/LinkedFilesScan.h"
#include "VeltoCore/sync/SyncPhase.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The status texts and tones of the project health report, computed from
// plain values so every rule is tested without a window. Parts of one line
// are joined with " · ".
namespace velto::HealthTexts {

// Green marks a healthy state, orange one that needs attention; neutral
// rows only inform.
enum class Tone { good, attention, neutral };

struct Status {
    QString text;
    Tone tone = Tone::neutral;
    friend bool operator==(const Status &, const Status &) = default;
};

// The manuscript check's result: findings of problem kinds and the others.
struct AuditCounts {
    int problems = 0;
    int toReview = 0;
};

inline const QString separator = QStringLiteral(" · ");

// "5 minutes ago", "yesterday": a date relative to now in the writer's
// language, with named forms where the language has them.
QString relativeTime(const QDateTime &date, const QDateTime &now);
// A file size in decimal units: "512 bytes", "34 KB", "1.2 MB", "3.05 GB".
QString byteCount(qint64 bytes);

Status syncPhase(const SyncPhase &phase, const QDateTime &now);
// The detail of "Velto Cloud" for a shared project: the server's own
// failure when it has one, else the files that are not on the server
// (each sentence says why), else the files kept from deletions there.
Status cloudFiles(const std::optional<QString> &serverFailure, const QStringList &notOnServer, int kept);
QString syncPhaseSymbol(const SyncPhase &phase);

QString checkSummary(const std::optional<AuditCounts> &audit);
QString pdfEngineSummary(const QStringList &engines);
QString linkedFilesSummary(const std::optional<AssetReport> &report);
QString sizeSummary(const std::optional<qint64> &bytes, const std::optional<AssetReport> &report);
// True when the header shows the warning shield: conflict copies wait,
// linked files are missing, or the manuscript check found a problem.
bool needsAttention(int conflictCopies, const std::optional<AssetReport> &report,
                    const std::optional<AuditCounts> &audit);

// The detail of "Automatic backups".
QString backupText(bool enabled, int backups, const std::optional<QDateTime> &newest, const QDateTime &now);
// The detail of "Recovered conflict copies".
QString conflictText(int copies);
// The detail of "Snapshots": none without a selected document.
QString snapshotText(const std::optional<int> &snapshotsOfSelection);
// The detail of the pandoc row: where it came from, or that it is missing.
Status pandocStatus(const std::optional<QString> &path, const std::optional<QString> &source);

} // namespace velto::HealthTexts
