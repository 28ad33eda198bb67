/*
 * Turns a chat into JSON and back, keeps each conversation in a file found through its key, and
 * lets reads and saves of one window's messages overlap without losing either. A conversation asks
 * for its key first; with no key, nothing is read or written. A background read is tagged with a
 * generation number, and its result counts only while that number is still the one being waited
 * for. Saves requested during such a read are held back until it ends. The message list and these
 * counters have no lock, so they are touched on the window's thread only; the worker gets copies.
 */
#include "app/model/assist/AIChatHistory.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <utility>

namespace velto {

namespace AIChatHistory {

// The project path wins when both are given, so a file opened inside a project shares the
// project's conversation.
std::optional<QString> key(const QString &projectURL, const QString &singleFileURL)
{
    const QString &path = projectURL.isEmpty() ? singleFileURL : projectURL;
    if (path.isEmpty())
        return std::nullopt;
    return QStringLiteral("aiChat:") + path;
}

namespace {

QJsonArray toArray(const QList<AIChatMessage> &messages)
{
    QJsonArray array;
    for (const AIChatMessage &message : messages) {
        array.append(QJsonObject{
            {QStringLiteral("id"), message.id.toString(QUuid::WithoutBraces).toUpper()},
            {QStringLiteral("role"),
             message.role == AIChatMessage::Role::user ? QStringLiteral("user") : QStringLiteral("assistant")},
            {QStringLiteral("text"), message.text},
        });
    }
    return array;
}

} // namespace

QByteArray encode(const QList<AIChatMessage> &messages)
{
    return QJsonDocument(toArray(messages)).toJson(QJsonDocument::Compact);
}

std::optional<QList<AIChatMessage>> decode(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return decodeArray(document.array());
}

// An element that is not an object turns into an empty one here, lacks its id and so fails the
// whole array. An empty array is no failure: it gives an empty list.
std::optional<QList<AIChatMessage>> decodeArray(const QJsonArray &array)
{
    QList<AIChatMessage> messages;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        const QJsonValue id = object.value(u"id");
        const QJsonValue role = object.value(u"role");
        const QJsonValue text = object.value(u"text");
        if (!id.isString() || !role.isString() || !text.isString())
            return std::nullopt;
        const QUuid uuid = QUuid::fromString(id.toString());
        if (uuid.isNull())
            return std::nullopt;
        // The role starts as user, so the branches below only have to switch to assistant or
        // reject any other name.
        AIChatMessage message{uuid, AIChatMessage::Role::user, text.toString()};
        if (role.toString() == u"assistant")
            message.role = AIChatMessage::Role::assistant;
        else if (role.toString() != u"user")
            return std::nullopt;
        messages.append(message);
    }
    return messages;
}

QString transcript(const QList<AIChatMessage> &messages)
{
    QStringList parts;
    parts.reserve(messages.size());
    for (const AIChatMessage &message : messages)
        parts.append((message.role == AIChatMessage::Role::user ? QStringLiteral("User: ")
                                                                : QStringLiteral("Assistant: "))
                     + message.text);
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace AIChatHistory

namespace {
// Not owned: whoever installs a store keeps it alive until another, or null, is installed.
ChatHistoryStore *installedChatStore = nullptr;
}

// The default store is built on the first call that finds none installed. Installing null later
// brings that same default back.
ChatHistoryStore &ChatHistoryStore::shared()
{
    if (installedChatStore)
        return *installedChatStore;
    static ChatHistoryStore store(QFileInfo(Preferences::defaultFilePath()).absolutePath()
                                  + QStringLiteral("/AI Chats"));
    return store;
}

void ChatHistoryStore::setShared(ChatHistoryStore *store) { installedChatStore = store; }

// Keeps the first 32 hex digits of the digest, which is 128 of its 256 bits. The same key must
// keep giving the same name, or stored conversations are no longer found.
QString ChatHistoryStore::filePath(const QString &key) const
{
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return m_folder + u'/' + QString::fromLatin1(digest.left(32)) + QStringLiteral(".json");
}

// A file that is not valid JSON yields an empty object, whose missing key fails the comparison
// below, so it counts as nothing stored.
std::optional<QList<AIChatMessage>> ChatHistoryStore::load(const QString &key) const
{
    QFile file(filePath(key));
    // The size is checked before anything is read into memory; a file of exactly the limit still
    // passes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > fileLimit)
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    // The file names its key, so a digest that matched another project's is never read as this one's.
    if (object.value(u"key").toString() != key)
        return std::nullopt;
    return AIChatHistory::decodeArray(object.value(u"messages").toArray());
}

bool ChatHistoryStore::save(const QString &key, const QList<AIChatMessage> &messages) const
{
    const QString path = filePath(key);
    // With nothing to keep, success means that no file is left, so a file that never existed
    // counts as success too.
    if (messages.isEmpty())
        return !QFileInfo::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(m_folder))
        return false;
    // Repeated at every save, so a folder that already existed with wider permissions is also
    // narrowed to its owner.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QJsonObject object{
        {QStringLiteral("key"), key},
        {QStringLiteral("messages"), AIChatHistory::toArray(messages)},
    };
    AtomicFile::Options options;
    options.newFileMode = 0600;
    return AtomicFile::write(path, QJsonDocument(object).toJson(QJsonDocument::Compact), options).ok();
}

// The model becomes the QObject parent and deletes the conversation with itself. The object name
// is what `of` searches for, so the two strings must stay equal.
ChatConversation::ChatConversation(ProjectModel &model) : QObject(&model), m_model(model)
{
    setObjectName(QStringLiteral("chatConversation"));
}

ChatConversation &ChatConversation::of(ProjectModel &model)
{
    if (auto *existing =
            model.findChild<ChatConversation *>(QStringLiteral("chatConversation"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new ChatConversation(model);
}

// Looked up at each use, so a newly installed shared store also reaches conversations that already
// exist, unless one has its own.
ChatHistoryStore &ChatConversation::store() const { return m_store ? *m_store : ChatHistoryStore::shared(); }

std::optional<QString> ChatConversation::historyKey() const
{
    return AIChatHistory::key(m_model.projectURL(), m_model.singleFileURL());
}

void ChatConversation::load()
{
    const std::optional<QString> key = historyKey();
    if (!key)
        return;
    // This read answers for one under way on a worker.
    ++m_generation;
    // Zero matches no started read, so a worker's late result is dropped in `loaded`.
    m_loadingGeneration = 0;
    m_saveAfterLoad = false;
    if (std::optional<QList<AIChatMessage>> stored = store().load(*key)) {
        m_messages = *stored;
        emit changed();
    }
}

void ChatConversation::loadInBackground()
{
    const std::optional<QString> key = historyKey();
    if (!key || isLoading())
        return;
    const quint64 generation = ++m_generation;
    m_loadingGeneration = generation;
    m_messagesBeforeLoad = m_messages.size();
    // A copy, so the worker never touches this object or a store that may be replaced meanwhile.
    const ChatHistoryStore reader = store();
    QPointer<ChatConversation> self(this);
    const QString readKey = *key;
    BackgroundWork::start([reader, readKey, self, generation] {
        std::optional<QList<AIChatMessage>> stored = reader.load(readKey);
        // Posted to the application object, not to the conversation, which may be destroyed while
        // the worker runs. The guarded pointer is then tested on the application's thread, before
        // the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, readKey, stored = std::move(stored)] {
                if (self)
                    self->loaded(generation, readKey, stored);
            },
            Qt::QueuedConnection);
    });
}

void ChatConversation::loaded(quint64 generation, const QString &key,
                              const std::optional<QList<AIChatMessage>> &stored)
{
    // For example, read 3 is under way and `erase` sets the awaited generation to 0: when 3
    // arrives it differs and is ignored.
    if (generation != m_loadingGeneration)
        return;
    m_loadingGeneration = 0;
    // Cleared before the key check, so a save held back for one project is not carried over to a
    // later read.
    const bool saveNow = std::exchange(m_saveAfterLoad, false);
    // Another project adopted meanwhile: what was read is not its history.
    if (historyKey() != key)
        return;
    if (stored) {
        // What the writer sent while the file was read stays, after it.
        QList<AIChatMessage> messages = *stored;
        // With 2 messages before the read, 3 now and 5 stored, `mid(2)` keeps the newest one and
        // the result has 6. The 2 earlier ones give way to the stored list.
        messages.append(m_messages.mid(m_messagesBeforeLoad));
        m_messages = std::move(messages);
        emit changed();
    }
    // Runs even when nothing was stored, so messages sent during the read still reach the disk.
    if (saveNow)
        save();
}

void ChatConversation::save()
{
    const std::optional<QString> key = historyKey();
    if (!key)
        return;
    // Writing now would replace the stored conversation with what has
    // arrived since it began to be read.
    if (isLoading()) {
        m_saveAfterLoad = true;
        return;
    }
    // With 203 messages the oldest 3 go. The test also guarantees that `last` is never asked for
    // more than the list holds.
    if (m_messages.size() > AIChatHistory::messageLimit) {
        m_messages = m_messages.last(AIChatHistory::messageLimit);
        emit changed();
    }
    store().save(*key, m_messages);
}

void ChatConversation::append(const AIChatMessage &message)
{
    m_messages.append(message);
    emit changed();
    save();
}

void ChatConversation::erase()
{
    // A read under way brings back nothing that was erased.
    ++m_generation;
    m_loadingGeneration = 0;
    m_saveAfterLoad = false;
    m_messages.clear();
    emit changed();
    // Saving the empty list is what removes the file. The loading mark has to be cleared before
    // this, or the save would only be postponed.
    save();
}

} // namespace velto
