#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// One message of a conversation with the assistant; replies are Markdown.
struct AIChatMessage {
    enum class Role { user, assistant };
    QUuid id;
    Role role = Role::user;
    QString text;

    static AIChatMessage make(Role role, const QString &text) { return {QUuid::createUuid(), role, text}; }
    friend bool operator==(const AIChatMessage &, const AIChatMessage &) = default;
};

namespace AIChatHistory {

// A stored conversation keeps at most this many of its latest messages.
constexpr qsizetype messageLimit = 200;

// "aiChat:" and the project folder's path, else the single file's; nothing
// for a window that has neither.
std::optional<QString> key(const QString &projectURL, const QString &singleFileURL);

// A JSON array of {"id", "role", "text"} (ids upper case). Decoding fails
// as a whole when one element lacks a key, names another role or has an id
// that is no UUID.
QByteArray encode(const QList<AIChatMessage> &messages);
std::optional<QList<AIChatMessage>> decode(const QByteArray &data);
std::optional<QList<AIChatMessage>> decodeArray(const QJsonArray &array);

// Every message, oldest first, as "User: …" or "Assistant: …", joined by
// blank lines.
QString transcript(const QList<AIChatMessage> &messages);

} // namespace AIChatHistory

// Where conversations are kept: one private file per project in a folder of
// the configuration folder, named by a digest of the key (so no path of the
// writer's shows in a file name). A copy may read on a worker: it holds only
// the folder.
class ChatHistoryStore {
public:
    explicit ChatHistoryStore(QString folder) : m_folder(std::move(folder)) {}
    // "<configuration folder>/AI Chats", beside the preferences.
    static ChatHistoryStore &shared();
    static void setShared(ChatHistoryStore *store);

    QString folder() const { return m_folder; }
    QString filePath(const QString &key) const;
    // A stored conversation larger than this is never read: a reply of
    // megabytes is kept, a file of gigabytes is not worth the memory.
    static constexpr qint64 fileLimit = 64 * 1024 * 1024;
    // Nothing when no conversation is stored, it is over the limit or it
    // does not decode.
    std::optional<QList<AIChatMessage>> load(const QString &key) const;
    // An empty list removes the file. False when the file could not be written.
    bool save(const QString &key, const QList<AIChatMessage> &messages) const;

private:
    QString m_folder;
};

// The window's conversation (one per project model, `of`): loaded from the
// store, saved after every change, capped at the last 200 messages when
// saved, in memory as well as on disk.
class ChatConversation final : public QObject {
    Q_OBJECT
public:
    static ChatConversation &of(ProjectModel &model);

    const QList<AIChatMessage> &messages() const { return m_messages; }
    std::optional<QString> historyKey() const;
    // Replaces the messages with the stored ones, when there are any.
    void load();
    // The same on a worker (a history of megabytes takes the window's thread
    // hundreds of milliseconds to read): the stored messages arrive with
    // `changed`. Messages appended meanwhile follow the stored ones, and
    // nothing is saved until the stored ones are in; an erase meanwhile
    // wins over what was read.
    void loadInBackground();
    bool isLoading() const { return m_loadingGeneration != 0; }
    void save();
    void append(const AIChatMessage &message);
    // Empties the conversation and removes what is stored.
    void erase();
    // Tests and the store's owner may point a conversation elsewhere.
    void setStore(ChatHistoryStore *store) { m_store = store; }

signals:
    void changed();

private:
    explicit ChatConversation(ProjectModel &model);
    ChatHistoryStore &store() const;
    void loaded(quint64 generation, const QString &key, const std::optional<QList<AIChatMessage>> &stored);

    ProjectModel &m_model;
    QList<AIChatMessage> m_messages;
    ChatHistoryStore *m_store = nullptr;
    quint64 m_generation = 0;
    // The generation of the read under way (0: none), and how many of the
    // messages came before it began.
    quint64 m_loadingGeneration = 0;
    qsizetype m_messagesBeforeLoad = 0;
    bool m_saveAfterLoad = false;
};

} // namespace velto
