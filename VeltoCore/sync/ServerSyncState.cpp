#include "VeltoCore/sync/ServerSyncState.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/foundation/PrivateFolders.h"
#include "VeltoCore/sync/SyncFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace velto {

namespace {

const QLoggingCategory &stateLog()
{
    static const QLoggingCategory category("app.velto.writer.cloud");
    return category;
}

QString syncFolderPath(const QString &directory, const char *name)
{
    return QDir(directory).filePath(QLatin1StringView(name));
}

std::optional<QByteArray> readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// The snapshot's DocStates, or none when any of them is not one.
std::optional<QMap<QString, ServerSyncState::DocState>> decodeDocs(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    QMap<QString, ServerSyncState::DocState> docs;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it->isObject())
            return std::nullopt;
        const QJsonObject entry = it->toObject();
        const QJsonValue hash = entry.value(QLatin1StringView("baseHash"));
        const QJsonValue seen = entry.value(QLatin1StringView("seenHashes"));
        if (!hash.isString() || !seen.isArray())
            return std::nullopt;
        ServerSyncState::DocState state{hash.toString(), {}};
        for (const QJsonValue &h : seen.toArray()) {
            if (!h.isString())
                return std::nullopt;
            state.seenHashes.append(h.toString());
        }
        docs.insert(it.key(), state);
    }
    return docs;
}

} // namespace

ServerSyncState::ServerSyncState(QString directory) : m_directory(std::move(directory))
{
    SyncFileWriter::drain();
    PrivateFolders::make(QDir(m_directory).filePath(QLatin1StringView(basesFolderName)));
    load();
}

ServerSyncState::~ServerSyncState()
{
    SyncFileWriter::drain();
}

std::shared_ptr<ServerSyncState> ServerSyncState::shared(const QString &directory)
{
    static QMutex mutex;
    static QHash<QString, std::weak_ptr<ServerSyncState>> states;
    const QMutexLocker lock(&mutex);
    const QString key = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
    if (std::shared_ptr<ServerSyncState> existing = states.value(key).lock())
        return existing;
    auto state = std::make_shared<ServerSyncState>(directory);
    states.insert(key, state);
    return state;
}

void ServerSyncState::load()
{
    if (const std::optional<QByteArray> bytes = readWhole(syncFolderPath(m_directory, stateFileName))) {
        const QJsonDocument document = QJsonDocument::fromJson(*bytes);
        const QJsonObject object = document.object();
        const QJsonValue rev = object.value(QLatin1StringView("manifestRev"));
        const std::optional<QMap<QString, DocState>> docs = decodeDocs(object.value(QLatin1StringView("docs")));
        const QJsonValue files = object.value(QLatin1StringView("files"));
        bool filesOk = files.isUndefined() || files.isNull() || files.isObject();
        QMap<QString, QString> stamps;
        if (files.isObject()) {
            const QJsonObject filesObject = files.toObject();
            for (auto it = filesObject.begin(); it != filesObject.end() && filesOk; ++it) {
                filesOk = it->isString();
                stamps.insert(it.key(), it->toString());
            }
        }
        const bool revOk = rev.isDouble() && rev.toDouble() == double(rev.toInteger());
        if (document.isObject() && revOk && docs && filesOk) {
            m_manifestRev = rev.toInteger();
            m_docs = *docs;
            m_files = stamps;
            // The single note of a push an earlier version kept here.
            const QJsonObject pushed = object.value(QLatin1StringView("pushed")).toObject();
            for (auto it = pushed.begin(); it != pushed.end(); ++it) {
                if (it->isString() && isContentHash(it->toString()))
                    m_pushed.insert(it.key(), {it->toString()});
            }
        }
    }
    // Notes of pushes: a record that does not read is only lost help, never
    // a reason to doubt the rest.
    if (const std::optional<QByteArray> bytes = readWhole(syncFolderPath(m_directory, pushesFileName))) {
        const QJsonObject pushes = QJsonDocument::fromJson(*bytes).object();
        for (auto it = pushes.begin(); it != pushes.end(); ++it) {
            QStringList hashes = m_pushed.value(it.key());
            for (const QJsonValue &hash : it->toArray()) {
                if (hash.isString() && isContentHash(hash.toString()) && !hashes.contains(hash.toString()))
                    hashes.append(hash.toString());
            }
            while (hashes.size() > maxPushedHashes)
                hashes.removeFirst();
            if (!hashes.isEmpty())
                m_pushed.insert(it.key(), hashes);
        }
    }
    loadPushLog();
    m_manifestBase = readWhole(syncFolderPath(m_directory, manifestBaseFileName));
}

void ServerSyncState::loadPushLog()
{
    const std::optional<QByteArray> bytes = readWhole(syncFolderPath(m_directory, pushLogFileName));
    if (!bytes)
        return;
    // Each line ["<document>","<hash>"], oldest first; a line cut short by
    // a power cut (its push was never sent) reads as nothing.
    for (const QByteArray &line : bytes->split('\n')) {
        if (line.isEmpty())
            continue;
        ++m_loggedPushes;
        const QJsonArray entry = QJsonDocument::fromJson(line).array();
        if (entry.size() == 2 && entry[0].isString() && entry[1].isString())
            addPush(entry[1].toString(), entry[0].toString());
    }
    // A line cut short would swallow the next one appended: the next note
    // folds the log into the record instead.
    if (!bytes->isEmpty() && !bytes->endsWith('\n'))
        m_loggedPushes = std::max(m_loggedPushes, maxLoggedPushes);
}

void ServerSyncState::save() const
{
    if (m_batches > 0 && m_lastWrite.isValid() && !m_lastWrite.hasExpired(batchWriteIntervalMs)) {
        m_unsaved = true;
        return;
    }
    writeFile();
}

ServerSyncState::SaveBatch::SaveBatch(std::shared_ptr<ServerSyncState> state) : m_state(std::move(state))
{
    ++m_state->m_batches;
}

ServerSyncState::SaveBatch::~SaveBatch()
{
    if (--m_state->m_batches > 0)
        return;
    // Behind a large manifest base the batch's writes land in order after
    // it, without the window waiting for it.
    if (m_state->m_unsaved)
        m_state->writeFile();
    else if (!m_state->writesOnTheirWay())
        SyncFileWriter::drain();
}

void ServerSyncState::postInOrder(std::function<void()> job) const
{
    m_onTheirWay->fetch_add(1);
    SyncFileWriter::post([job = std::move(job), onTheirWay = m_onTheirWay] {
        job();
        onTheirWay->fetch_sub(1);
    });
}

void ServerSyncState::writeFile() const
{
    m_unsaved = false;
    m_lastWrite.start();
    ++m_writes;
    JsonWriter::Stream out(JsonWriter::Style::Pretty, 256 + m_docs.size() * 160 + m_files.size() * 64);
    out.beginObject();
    out.key(QLatin1StringView("docs"));
    out.beginObject();
    for (auto it = m_docs.cbegin(); it != m_docs.cend(); ++it) {
        out.key(it.key());
        out.beginObject();
        out.key(QLatin1StringView("baseHash"));
        out.string(it->baseHash);
        out.key(QLatin1StringView("seenHashes"));
        out.beginArray();
        for (const QString &hash : it->seenHashes)
            out.string(hash);
        out.endArray();
        out.endObject();
    }
    out.endObject();
    out.key(QLatin1StringView("files"));
    out.beginObject();
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        out.key(it.key());
        out.string(it.value());
    }
    out.endObject();
    out.key(QLatin1StringView("manifestRev"));
    out.integer(m_manifestRev);
    out.endObject();
    QByteArray bytes = out.take();
    bytes.append('\n');
    // Rewritten after every change: atomic, but not flushed to the disk
    // each time. A power cut leaves the previous state (older bases, which
    // at worst give a conflict copy), never a torn file.
    AtomicFile::Options options;
    options.durable = false;
    const QString path = syncFolderPath(m_directory, stateFileName);
    if (writesOnTheirWay()) {
        postInOrder([path, bytes = std::move(bytes), options] { (void)AtomicFile::write(path, bytes, options); });
        return;
    }
    if (m_batches > 0) {
        SyncFileWriter::post([path, bytes = std::move(bytes), options] {
            (void)AtomicFile::write(path, bytes, options);
        });
        return;
    }
    // In place only after the bases it names.
    SyncFileWriter::drain();
    (void)AtomicFile::write(path, bytes, options);
}

void ServerSyncState::writePushes() const
{
    JsonWriter::Stream out(JsonWriter::Style::Pretty, 64 + m_pushed.size() * 256);
    out.beginObject();
    for (auto it = m_pushed.cbegin(); it != m_pushed.cend(); ++it) {
        out.key(it.key());
        out.beginArray();
        for (const QString &hash : it.value())
            out.string(hash);
        out.endArray();
    }
    out.endObject();
    QByteArray bytes = out.take();
    bytes.append('\n');
    // Flushed to the disk before the push it notes is sent: a text the
    // server holds must be known as this client's after any crash.
    AtomicFile::Options options;
    options.durable = true;
    if (!AtomicFile::write(syncFolderPath(m_directory, pushesFileName), bytes, options))
        return;
    // Everything the log held is in the record now. Should the emptied log
    // come back after a power cut, reading it again changes nothing.
    if (m_loggedPushes > 0) {
        const int fd = ::open(QFile::encodeName(syncFolderPath(m_directory, pushLogFileName)).constData(),
                              O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        m_loggedPushes = 0;
    }
}

void ServerSyncState::logPush(const QString &hash, const QString &relative) const
{
    // The first note makes the record itself, while it is short.
    if (m_loggedPushes >= maxLoggedPushes || !QFileInfo::exists(syncFolderPath(m_directory, pushesFileName))) {
        writePushes();
        return;
    }
    JsonWriter::Stream out(JsonWriter::Style::Compact, 96 + relative.size() * 3);
    out.beginArray();
    out.string(relative);
    out.string(hash);
    out.endArray();
    QByteArray line = out.take();
    line.append('\n');
    const QByteArray path = QFile::encodeName(syncFolderPath(m_directory, pushLogFileName));
    const bool existed = ::access(path.constData(), F_OK) == 0;
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    for (qsizetype at = 0; ok && at < line.size();) {
        const ssize_t written = ::write(fd, line.constData() + at, size_t(line.size() - at));
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        at += ok ? written : 0;
    }
    ok = ok && ::fdatasync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (ok && !existed) {
        // The new log's name must survive a power cut as well.
        const int folder = ::open(QFile::encodeName(m_directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = folder >= 0 && ::fsync(folder) == 0;
        if (folder >= 0)
            ::close(folder);
    }
    ++m_loggedPushes;
    // A log that cannot take the note (a full disk, a part of a line left
    // behind) is folded into the record, which holds the note as well.
    if (!ok)
        writePushes();
}

bool ServerSyncState::isContentHash(const QString &hash)
{
    if (hash.size() != 64)
        return false;
    for (const QChar c : hash) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

QString ServerSyncState::fileStamp(qint64 bytes, qint64 mtime)
{
    return QString::number(bytes) + u'-' + QString::number(mtime);
}

QString ServerSyncState::basePath(const QString &hash) const
{
    return QDir(m_directory).filePath(QLatin1StringView(basesFolderName) + u'/' + hash + QLatin1StringView(".txt"));
}

std::optional<QString> ServerSyncState::baseHash(const QString &relative) const
{
    const auto it = m_docs.constFind(relative);
    if (it == m_docs.cend())
        return std::nullopt;
    return it->baseHash;
}

QStringList ServerSyncState::seenHashes(const QString &relative) const
{
    return m_docs.value(relative).seenHashes;
}

std::optional<QString> ServerSyncState::readBase(const QString &hash) const
{
    if (!isContentHash(hash))
        return std::nullopt;
    {
        const QMutexLocker lock(&m_pending->mutex);
        const auto pending = m_pending->texts.constFind(hash);
        if (pending != m_pending->texts.cend())
            return *pending;
    }
    const std::optional<QByteArray> bytes = readWhole(basePath(hash));
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool ServerSyncState::writeBase(const QString &text, const QString &hash, bool now) const
{
    if (!isContentHash(hash))
        return false;
    // Bookkeeping, like "sync-state.json": not flushed to the disk. A base
    // a power cut took reads as another text under its hash, which at worst
    // makes the next merge keep a conflict copy.
    AtomicFile::Options options;
    options.createFolders = true;
    options.durable = false;
    bool handOver = !now && m_batches > 0;
    if (handOver) {
        // A writer that falls behind is caught up with here, a file at a
        // time, so what the batch's close waits for stays short.
        const QMutexLocker lock(&m_pending->mutex);
        handOver = m_pending->texts.size() < maxPendingBases;
        if (handOver)
            m_pending->texts.insert(hash, text);
    }
    if (!handOver)
        return bool(AtomicFile::writeText(basePath(hash), text, options));
    SyncFileWriter::post([pending = m_pending, path = basePath(hash), text, hash, options] {
        if (!AtomicFile::writeText(path, text, options)) {
            // Kept in memory: this session still merges against it, and a
            // later start without it treats the document as one with no
            // base, as it would after a crash before the write.
            qCWarning(stateLog(), "A base file of the sync bookkeeping could not be written: %s", qPrintable(path));
            return;
        }
        const QMutexLocker lock(&pending->mutex);
        pending->texts.remove(hash);
    });
    return true;
}

std::optional<QString> ServerSyncState::baseText(const QString &relative) const
{
    const auto it = m_docs.constFind(relative);
    if (it == m_docs.cend())
        return std::nullopt;
    return readBase(it->baseHash);
}

std::optional<QString> ServerSyncState::pushedHash(const QString &relative) const
{
    const auto it = m_pushed.constFind(relative);
    if (it == m_pushed.cend() || it->isEmpty())
        return std::nullopt;
    return it->last();
}

bool ServerSyncState::isOwnPush(const QString &relative, const QString &hash) const
{
    return m_pushed.value(relative).contains(hash);
}

std::optional<QString> ServerSyncState::pushedText(const QString &relative) const
{
    const std::optional<QString> hash = pushedHash(relative);
    return hash ? readBase(*hash) : std::nullopt;
}

void ServerSyncState::notePush(const QString &text, const QString &hash, const QString &relative)
{
    if (pushedHash(relative) == hash || !writeBase(text, hash, true))
        return;
    if (addPush(hash, relative))
        logPush(hash, relative);
}

void ServerSyncState::notePushedHash(const QString &hash, const QString &relative)
{
    if (!isOwnPush(relative, hash) && addPush(hash, relative))
        logPush(hash, relative);
}

bool ServerSyncState::addPush(const QString &hash, const QString &relative)
{
    if (!isContentHash(hash))
        return false;
    QStringList &hashes = m_pushed[relative];
    hashes.removeAll(hash);
    hashes.append(hash);
    while (hashes.size() > maxPushedHashes)
        hashes.removeFirst();
    return true;
}

std::optional<QString> ServerSyncState::fileStamp(const QString &relative) const
{
    const auto it = m_files.constFind(relative);
    if (it == m_files.cend())
        return std::nullopt;
    return *it;
}

void ServerSyncState::recordBase(const QString &text, const QString &hash, const QString &relative)
{
    if (!writeBase(text, hash))
        return;
    const auto old = m_docs.constFind(relative);
    const bool existed = old != m_docs.cend();
    const QString oldHash = existed ? old->baseHash : QString();
    QStringList seen = existed ? old->seenHashes : QStringList();
    if (existed && oldHash != hash)
        seen.append(oldHash);
    while (seen.size() > maxSeenHashes)
        seen.removeFirst();
    m_docs.insert(relative, DocState{hash, seen});
    if (existed && oldHash != hash)
        pruneBases({hash, oldHash});
    save();
}

void ServerSyncState::forgetDocument(const QString &relative)
{
    m_docs.remove(relative);
    if (m_pushed.remove(relative) > 0)
        writePushes();
    save();
}

void ServerSyncState::renameDocument(const QString &from, const QString &to)
{
    if (from == to || !m_docs.contains(from))
        return;
    m_docs.insert(to, m_docs.take(from));
    if (m_pushed.remove(from) + m_pushed.remove(to) > 0)
        writePushes();
    save();
}

void ServerSyncState::recordManifestBase(const QByteArray &manifest, qint64 rev)
{
    m_manifestRev = rev;
    m_manifestBase = manifest;
    AtomicFile::Options options;
    options.durable = false;
    const QString path = syncFolderPath(m_directory, manifestBaseFileName);
    if (manifest.size() >= largeManifestBase || writesOnTheirWay())
        postInOrder([path, manifest, options] { (void)AtomicFile::write(path, manifest, options); });
    else
        (void)AtomicFile::write(path, manifest, options);
    save();
}

void ServerSyncState::setFileStamp(const QString &stamp, const QString &relative)
{
    m_files.insert(relative, stamp);
    save();
}

void ServerSyncState::forgetFile(const QString &relative)
{
    m_files.remove(relative);
    save();
}

void ServerSyncState::replaceFiles(const QMap<QString, QString> &stamps)
{
    m_files = stamps;
    save();
}

void ServerSyncState::pruneBases(const QStringList &keep)
{
    // Every base handed to the writer is on disk before the folder is read.
    SyncFileWriter::drain();
    QSet<QString> kept(keep.cbegin(), keep.cend());
    for (const DocState &state : std::as_const(m_docs))
        kept.insert(state.baseHash);
    // The last push's text; the older ones are known by their hashes.
    for (const QStringList &hashes : std::as_const(m_pushed)) {
        if (!hashes.isEmpty())
            kept.insert(hashes.last());
    }
    const QDir bases(QDir(m_directory).filePath(QLatin1StringView(basesFolderName)));
    const QStringList names = bases.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const qsizetype dot = name.lastIndexOf(u'.');
        const QString stem = dot > 0 ? name.left(dot) : name;
        if (!kept.contains(stem))
            QFile::remove(bases.filePath(name));
    }
}

} // namespace velto
