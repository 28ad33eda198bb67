#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace velto {

class ProjectModel;

// Where each figure in Research ▸ Figures came from: the script document
// that drew it, a fingerprint of that script's text, fingerprints of the
// data files its text names, and when. Kept in
// "Research/Figures/.velto-provenance.json"; a figure whose script or data
// changed since is stale.
struct FigureProvenance {
    QUuid scriptID;
    QString scriptHash;          // SHA-256 of the text, lower-case hex
    QMap<QString, QString> data; // project-relative path -> SHA-256 of the file
    QDateTime date;

    friend bool operator==(const FigureProvenance &, const FigureProvenance &) = default;
};

namespace FigureProvenances {

inline const QString fileName = QStringLiteral("Research/Figures/.velto-provenance.json");

// Figure file name to its record; empty when the file is missing or damaged.
QMap<QString, FigureProvenance> load(const QString &project);
void write(const QString &project, const QMap<QString, FigureProvenance> &records);

// The project files a script's text names in quotes ("data/raw.csv"):
// relative, inside the project, not figures, existing files only; sorted.
QStringList dataReferences(const QString &project, const QString &scriptText);

QString textHash(const QString &text);

// Records the figures just made by the script.
void record(const QString &project, const QStringList &figures, const QUuid &scriptID, const QString &scriptText,
            const QDateTime &now);

// What the check needs of the model: the project and the current text of
// every script that drew a recorded figure (copied on the main thread).
struct StaleCheckInput {
    QString project;
    IdTable<QString> scriptTexts; // missing: the script is gone
};
StaleCheckInput staleCheckInput(ProjectModel &model);

struct StaleCheckResult {
    QSet<QString> figures; // figure file names in Research/Figures
    IdSet scripts;   // the scripts to run again (those still there)
};
// Compares every recorded figure with its script's text and data files.
// Each data file is read once however many figures name it, several at a
// time. Any thread.
StaleCheckResult findStale(const StaleCheckInput &input);

// Checks on a worker and publishes the stale figures on the model's
// FigureStaleness; then `done` runs on the main thread with the scripts to
// run again, while the model shows the project it was started for (a
// later check replaces an earlier one). Main thread.
void checkStaleFigures(ProjectModel &model, std::function<void(const IdSet &scripts)> done = {});

} // namespace FigureProvenances

// The figure names last found stale, for the binder to mark. A child of
// the model, made on first use.
class FigureStaleness final : public QObject {
    Q_OBJECT
public:
    static FigureStaleness &of(ProjectModel &model);
    const QSet<QString> &staleFigureFiles() const { return m_stale; }
    void setStaleFigureFiles(const QSet<QString> &names);
    // The checks started, counted, so only the latest one's answer is kept.
    quint64 nextCheck() { return ++m_checks; }
    quint64 lastCheck() const { return m_checks; }

signals:
    void changed();

private:
    explicit FigureStaleness(QObject *parent);
    QSet<QString> m_stale;
    quint64 m_checks = 0;
};

} // namespace velto
