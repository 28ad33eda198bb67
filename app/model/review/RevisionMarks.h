#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

class QTimer;

namespace velto {

class ProjectModel;

// Text written during one revision pass of a document: pass 1 to 5, and
// where the text lies (UTF-16 units, length at least 1). Marks only colour
// text; they never change it.
struct RevisionPassMark {
    qint64 pass = 0;
    qint64 location = 0;
    qint64 length = 0;
    qint64 end() const { return location + length; }
    friend bool operator==(const RevisionPassMark &, const RevisionPassMark &) = default;
};

namespace RevisionPasses {

// "Pass 1 — Red" … "Pass 5 — Purple"; "" for 0. The number is clamped to 0…5.
QString name(int pass);
// The colour of a pass; none for 0 or a number outside 1…5.
std::optional<QColor> color(int pass);

// One edit applied to a document's marks: `removed` units deleted at
// `start`, then `inserted` units inserted there, which take the active pass
// (none when it is 0). Marks shift with the text, shrink under deletions and
// split around text typed into them; the result is sorted by location then
// pass, and neighbouring marks of one pass that touch are merged.
QList<RevisionPassMark> afterEdit(QList<RevisionPassMark> marks, int activePass, qint64 start, qint64 removed,
                                  qint64 inserted);

// ".velto-revisions.json": an object from upper-case document UUID to its
// marks. Decoding skips a record that breaks the format rather than losing
// the whole file; nothing when the file is not such an object at all.
std::optional<QHash<QString, QList<RevisionPassMark>>> decode(const QByteArray &json);
QByteArray encode(const QHash<QString, QList<RevisionPassMark>> &store);

} // namespace RevisionPasses

// The revision marks of a project window, loaded lazily from
// ".velto-revisions.json" and saved 2 s after the last change (and when the
// project is saved). A file that cannot be read is kept as
// ".velto-revisions.json.unreadable" before anything is written over it.
// Every change posts "veltoRevisionMarksChanged" and emits `changed`.
class RevisionMarks final : public QObject {
    Q_OBJECT
public:
    static constexpr int saveDelayMs = 2000;

    explicit RevisionMarks(ProjectModel &model, QObject *parent = nullptr);

    static constexpr const char *fileName = ".velto-revisions.json";
    QString filePath() const;
    QList<RevisionPassMark> marks(const QUuid &documentID);
    bool hasMarks(const QUuid &documentID);
    void recordEdit(const QUuid &documentID, qint64 start, qint64 removed, qint64 inserted);
    // One document's marks, or every document's when none is given.
    void clear(const std::optional<QUuid> &documentID);
    void scheduleSave();
    void save();
    // Forgets what was loaded: the next use reads the file of the project
    // now in the model.
    void reset();

signals:
    void changed(const QUuid &documentID);

private:
    void ensureLoaded();
    void post(const QString &doc, const QList<RevisionPassMark> &marks);

    ProjectModel &m_model;
    QHash<QString, QList<RevisionPassMark>> m_store;
    bool m_loaded = false;
    bool m_keepUnreadable = false;
    QTimer *m_saveTimer = nullptr;
};

} // namespace velto
