#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <optional>

namespace velto {

class ProjectModel;

// A proposed replacement of one quoted passage of a document, kept beside
// the text in ".velto-suggestions.json". `location` is where the quote
// began when it was recorded (UTF-16 units); readers find the quote in the
// current text. A deleted record is a tombstone, kept so that a merge
// cannot bring it back, and purged 30 days after it was deleted.
struct Suggestion {
    enum class State { open, accepted, rejected };

    QUuid id;
    QUuid documentID;
    QString quote;
    QString replacement;
    QString rationale;
    QString author;
    QDateTime created;
    qint64 location = 0;
    State state = State::open;
    bool deleted = false;
    // When the record was withdrawn; absent for a record never deleted, and
    // for one deleted by a version that did not write the date.
    std::optional<QDateTime> deletedAt;

    bool isOpen() const { return state == State::open && !deleted; }
    friend bool operator==(const Suggestion &, const Suggestion &) = default;
};

namespace SuggestionFile {

inline constexpr qint64 purgeAfterSeconds = 30 * 24 * 3600;

QString stateName(Suggestion::State state);
std::optional<Suggestion::State> stateFromName(const QString &name);

struct Decoded {
    QList<Suggestion> records;
    int skipped = 0; // records that broke the format
};
// Nothing when the bytes are not a JSON array at all; a record that breaks
// the format is skipped and counted.
std::optional<Decoded> decode(const QByteArray &json);
// Compact, keys sorted, ordered by `created`, UTC dates in whole seconds.
QByteArray encode(QList<Suggestion> records);

// The file's records overlaid by the ones in memory (same id: memory wins),
// ordered by `created`, without the deleted records whose deletion (or,
// lacking its date, first sight by `now`'s owner, see `firstSeenDeleted`)
// lies more than 30 days before `now`.
QList<Suggestion> merged(const QList<Suggestion> &file, const QList<Suggestion> &memory, const QDateTime &now);

// Where the suggestion's passage stands in the text: its first place,
// found unit for unit; nothing for an empty passage, a negative location
// or a passage no longer there.
std::optional<qsizetype> passageIn(const QString &text, const Suggestion &suggestion);

} // namespace SuggestionFile

// The suggestions of a project window: loaded when the project opens,
// merged with the side file and written back whenever one is added. A side
// file that cannot be read is kept as ".velto-suggestions.json.unreadable"
// before it is replaced. Main thread.
class ProjectSuggestions final : public QObject {
    Q_OBJECT
public:
    explicit ProjectSuggestions(ProjectModel &model, QObject *parent = nullptr);

    static constexpr const char *fileName = ".velto-suggestions.json";
    QString filePath() const;
    void load();
    const QList<Suggestion> &suggestions() const { return m_suggestions; }
    void setSuggestions(const QList<Suggestion> &suggestions);
    void saveSuggestions();

    QList<Suggestion> suggestionsForDocument(const QUuid &documentID, bool includeResolved) const;
    int openSuggestionCount() const;
    static void sortByLocation(QList<Suggestion> &suggestions);

    // The "veltoAddSuggestion" request of the editor showing `documentID`:
    // {"location", "length", "replacement", "rationale"?, "author"?}. False,
    // and nothing added, when it is malformed or its range is not inside
    // the text.
    bool addFromRequest(const QVariant &object, const QUuid &documentID);

    // Accepts an open suggestion (its passage, where it first stands in the
    // document's text now, becomes its proposal) or rejects it (the text
    // stays), marks it so and saves. Nothing, or the sentence that says why
    // nothing was done: an unknown or resolved record, or a passage that
    // is no longer in the text (it can still be rejected).
    std::optional<QString> resolve(const QUuid &id, bool accept);

signals:
    void suggestionsChanged();

private:
    ProjectModel &m_model;
    QList<Suggestion> m_suggestions;
};

} // namespace velto
