#pragma once

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace velto {

class ProjectModel;

// Where each figure in Research ▸ Figures came from: the script document
// that drew it, a fingerprint of that script's text, fingerprints of the
// data files its text names, and when. Kept in
// "Research/Figures/.velto-provenance.json"; a figure whose script or data
// changed since is stale. Main thread.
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

// The stale figures' names and the scripts to run again, published on the
// model's FigureStaleness.
QSet<QUuid> staleFigures(ProjectModel &model);

} // namespace FigureProvenances

// The figure names last found stale, for the binder to mark. A child of
// the model, made on first use.
class FigureStaleness final : public QObject {
    Q_OBJECT
public:
    static FigureStaleness &of(ProjectModel &model);
    const QSet<QString> &staleFigureFiles() const { return m_stale; }
    void setStaleFigureFiles(const QSet<QString> &names);

signals:
    void changed();

private:
    explicit FigureStaleness(QObject *parent);
    QSet<QString> m_stale;
};

} // namespace velto
