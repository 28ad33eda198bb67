#include "VeltoCore/foundation/AtomicFile.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "VeltoCore/foundation/DocumentWriteLock.h"
#include "VeltoCore/foundation/FileFaults.h"
#include "VeltoCore/foundation/ParallelFor.h"
#include "VeltoCore/foundation/PrivateFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto::AtomicFile {

namespace {

// The system's own words for why a save failed (already in the writer's language).
Failure failure(const QString &path, const QString &systemReason)
{
    return Failure{QCoreApplication::translate("AtomicFile", "Could not save \u201c%1\u201d: %2.")
                       .arg(QFileInfo(path).fileName(), systemReason)};
}

Failure symbolicLinkFailure(const QString &path)
{
    return Failure{QCoreApplication::translate("AtomicFile", "Could not save \u201c%1\u201d: it is a symbolic link.")
                       .arg(QFileInfo(path).fileName())};
}

Failure notRegularFailure(const QString &path)
{
    return Failure{QCoreApplication::translate("AtomicFile", "Could not save \u201c%1\u201d: it is not a regular file.")
                       .arg(QFileInfo(path).fileName())};
}

Failure existsFailure(const QString &path)
{
    return Failure{
        QCoreApplication::translate("AtomicFile", "Could not save \u201c%1\u201d: a file of that name already exists.")
            .arg(QFileInfo(path).fileName())};
}

Failure folderFailure(const QString &path)
{
    return Failure{
        QCoreApplication::translate("AtomicFile", "Could not save \u201c%1\u201d: its folder could not be created.")
            .arg(QFileInfo(path).fileName())};
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The kernel tells the umask without changing it; setting it to read it
// would race other threads (two at once could leave the process at the
// value one of them set, and a file made by a third thread meanwhile would
// get that value instead of the writer's).
std::optional<mode_t> umaskFromKernel()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char buffer[4096];
    qsizetype length = 0;
    while (length < qsizetype(sizeof buffer) - 1) {
        const ssize_t got = ::read(fd, buffer + length, sizeof buffer - 1 - size_t(length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += got;
    }
    ::close(fd);
    buffer[length] = '\0';
    const char *line = std::strstr(buffer, "\nUmask:");
    if (!line)
        return std::nullopt;
    char *end = nullptr;
    const unsigned long mask = std::strtoul(line + 7, &end, 8);
    if (end == line + 7 || mask > 0777)
        return std::nullopt;
    return mode_t(mask);
}

mode_t currentUmask()
{
    if (const std::optional<mode_t> mask = umaskFromKernel())
        return *mask;
    // No /proc: the only other way is to set it and put it back, one thread
    // at a time.
    static std::mutex reading;
    const std::lock_guard<std::mutex> lock(reading);
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Writes the text as UTF-8 a piece at a time, so a large document never
// has a second, encoded copy in memory. A piece never ends between the two
// halves of a surrogate pair, so the bytes are exactly those of toUtf8().
bool writeUtf8(int fd, QStringView text)
{
    constexpr qsizetype piece = 1 << 20;
    while (!text.isEmpty()) {
        qsizetype length = std::min(piece, text.size());
        if (length < text.size() && text[length - 1].isHighSurrogate())
            --length;
        if (!writeAll(fd, text.first(length).toUtf8()))
            return false;
        text = text.sliced(length);
    }
    return true;
}

Status writeWith(const QString &path, const std::function<bool(int)> &writeContent, const Options &options);

} // namespace

int defaultFileMode()
{
    return int(0666 & ~currentUmask());
}

Status write(const QString &path, const QByteArray &bytes)
{
    return write(path, bytes, Options{});
}

Status write(const QString &path, const QByteArray &bytes, const Options &options)
{
    return writeWith(path, [&bytes](int fd) { return writeAll(fd, bytes); }, options);
}

Status writeText(const QString &path, QStringView text, const Options &options)
{
    return writeWith(path, [text](int fd) { return writeUtf8(fd, text); }, options);
}

Status copyFile(const QString &source, const QString &path, const Options &options,
                const std::function<bool()> &cancelled)
{
    if (source.startsWith(u':')) {
        // A file of the program's own resources, held in memory.
        QFile resource(source);
        if (!resource.open(QIODevice::ReadOnly))
            return Failure{QCoreApplication::translate("AtomicFile", "Could not read \u201c%1\u201d.").arg(QFileInfo(source).fileName())};
        return write(path, resource.readAll(), options);
    }
    // Non-blocking, so a FIFO in the source's place is refused, never waited on.
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return Failure{QCoreApplication::translate("AtomicFile", "Could not read \u201c%1\u201d: %2.")
                           .arg(QFileInfo(source).fileName(), systemError(errno))};
    struct stat status {};
    if (::fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(in);
        return Failure{QCoreApplication::translate("AtomicFile", "Could not read \u201c%1\u201d: it is not a regular file.")
                           .arg(QFileInfo(source).fileName())};
    }
    Options copyOptions = options;
    if (copyOptions.newFileMode < 0)
        copyOptions.newFileMode = int(status.st_mode & 0777);
    const Status copied = writeWith(
        path,
        [in, &cancelled](int fd) {
            std::vector<char> buffer(size_t(1) << 20);
            for (;;) {
                if (cancelled && cancelled()) {
                    errno = ECANCELED;
                    return false;
                }
                const ssize_t got = ::read(in, buffer.data(), buffer.size());
                if (got < 0) {
                    if (errno == EINTR)
                        continue;
                    return false;
                }
                if (got == 0)
                    return true;
                if (!writeAll(fd, QByteArrayView(buffer.data(), got)))
                    return false;
            }
        },
        copyOptions);
    ::close(in);
    return copied;
}

Status copyNew(const QString &source, const QString &path, bool durable)
{
    Options options;
    options.refuseExisting = true;
    options.durable = durable;
    return copyFile(source, path, options);
}

namespace {

// A new content written beside its file, not yet in place.
struct Staged {
    QString path;
    QByteArray target;
    QByteArray temporary;
    QString folder;
    bool refuseExisting = false;
};

// Writes the content to a temporary file beside `path`, flushed to disk
// when `flush` (a batch flushes its files together instead).
Status stageWith(const QString &path, const std::function<bool(int)> &writeContent, const Options &options, bool flush,
                 Staged &staged)
{
    if (path.isEmpty())
        return Failure{QCoreApplication::translate("AtomicFile", "Could not save the file: it has no name.")};
    const QByteArray nativePath = QFile::encodeName(path);

    struct stat existing {};
    const bool exists = ::lstat(nativePath.constData(), &existing) == 0;
    if (exists) {
        if (S_ISLNK(existing.st_mode))
            return symbolicLinkFailure(path);
        if (!S_ISREG(existing.st_mode))
            return notRegularFailure(path);
        if (options.refuseExisting)
            return existsFailure(path);
    }

    const QString folder = QFileInfo(path).absolutePath();
    if (options.createFolders && !PrivateFolders::make(folder))
        return folderFailure(path);

    if (const int refused = FileFaults::check(FileFaults::Step::open, path))
        return failure(path, systemError(refused));
    QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.") + QFileInfo(path).fileName()
                                             + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure(path, systemError(errno));

    mode_t mode = 0;
    if (exists)
        mode = existing.st_mode & 07777;
    else if (options.newFileMode >= 0)
        mode = static_cast<mode_t>(options.newFileMode);
    else if (const int inherited = PrivateFolders::newFileMode(folder); inherited >= 0)
        mode = static_cast<mode_t>(inherited); // a private folder keeps what it holds private
    else
        mode = 0666 & ~currentUmask();

    // Every step's error is taken: a write the kernel took may still fail
    // when it reaches the disk (the flush), or when the file is closed (a
    // network file system reports a full disk only then).
    int writeError = 0;
    errno = 0;
    if (const int refused = FileFaults::check(FileFaults::Step::write, path))
        writeError = refused;
    else if (!writeContent(fd) || ::fchmod(fd, mode) != 0)
        writeError = errno ? errno : EIO;
    if (!writeError && flush) {
        if (const int refused = FileFaults::check(FileFaults::Step::flush, path))
            writeError = refused;
        else if (::fsync(fd) != 0)
            writeError = errno;
    }
    // A batch flushes its files later: their writing to the disk starts
    // now, so that flush finds most of them written.
    if (!writeError && !flush)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    const int closeFault = FileFaults::check(FileFaults::Step::close, path);
    if (::close(fd) != 0 && !writeError && errno != EINTR)
        writeError = errno;
    if (closeFault && !writeError)
        writeError = closeFault;
    if (writeError) {
        ::unlink(temporary.constData());
        return failure(path, systemError(writeError));
    }
    staged = {path, nativePath, temporary, folder, options.refuseExisting};
    return Status::success();
}

// Puts a staged file in place; on failure it is removed.
Status place(const Staged &staged)
{
    if (staged.refuseExisting) {
        // link() fails when the name exists, so a file that appeared meanwhile is never replaced.
        const int refused = FileFaults::check(FileFaults::Step::rename, staged.path);
        if (refused || ::link(staged.temporary.constData(), staged.target.constData()) != 0) {
            const int error = refused ? refused : errno;
            ::unlink(staged.temporary.constData());
            return error == EEXIST ? existsFailure(staged.path) : failure(staged.path, systemError(error));
        }
        ::unlink(staged.temporary.constData());
    } else {
        // A link swapped in at the destination is replaced by the rename itself, never written through.
        const int refused = FileFaults::check(FileFaults::Step::rename, staged.path);
        if (refused || ::rename(staged.temporary.constData(), staged.target.constData()) != 0) {
            const int error = refused ? refused : errno;
            ::unlink(staged.temporary.constData());
            return failure(staged.path, systemError(error));
        }
    }
    return Status::success();
}

void syncFolder(const QString &folder)
{
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

Status writeWith(const QString &path, const std::function<bool(int)> &writeContent, const Options &options)
{
    Staged staged;
    if (Status status = stageWith(path, writeContent, options, options.durable, staged); !status)
        return status;
    if (Status status = place(staged); !status)
        return status;
    if (options.durable)
        syncFolder(staged.folder);
    return Status::success();
}

// Flushes wait for the disk, and the threads doing them mostly sleep: many
// at once let the file system join them into few journal commits and disk
// cache flushes.
constexpr int flushThreads = 32;

// The error of flushing one file or folder to the disk, 0 when it is there.
int flushToDisk(const QByteArray &nativePath, int flags)
{
    const int fd = ::open(nativePath.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// The write lock a lane holds, on the folder of the entry it placed last:
// the next entry in the same folder goes in under it too.
struct HeldLock {
    QString folder;
    std::optional<Result<DocumentWriteLock>> lock;
};

// Puts one flushed file in place, unless it failed (its `failure` set) or
// is no longer wanted; `failure` tells why it is not.
void putInPlace(const Staged &staged, const std::function<bool()> &stillWanted, QString &failure, HeldLock &held)
{
    if (!failure.isEmpty()) {
        ::unlink(staged.temporary.constData());
        return;
    }
    if (stillWanted) {
        if (!held.lock || !*held.lock || held.folder != staged.folder) {
            held.lock.reset();
            held.folder = staged.folder;
            held.lock.emplace(DocumentWriteLock::acquire(staged.path));
        }
        if (!*held.lock) {
            ::unlink(staged.temporary.constData());
            failure = held.lock->error();
            return;
        }
        if (!stillWanted()) {
            ::unlink(staged.temporary.constData());
            failure = QCoreApplication::translate("AtomicFile", "\u201c%1\u201d changed meanwhile and was left as it is.")
                          .arg(QFileInfo(staged.path).fileName());
            return;
        }
    }
    if (Status placed = place(staged); !placed)
        failure = placed.error();
}

} // namespace

Status flushFolder(const QString &folder)
{
    const int refused = FileFaults::check(FileFaults::Step::flush, folder);
    if (const int error = refused ? refused : flushToDisk(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY))
        return failure(folder, systemError(error));
    return Status::success();
}

struct Batch::Entry {
    Staged staged;
    std::function<bool()> stillWanted;
    qsizetype part = 0; // which appended batch it came from; 0 for this one's own
};

Batch::Batch() = default;

Batch::Batch(Batch &&other) noexcept : m_entries(std::move(other.m_entries)), m_parts(other.m_parts)
{
    other.m_entries.clear();
    other.m_parts = 0;
}

Batch::~Batch()
{
    for (const Entry &entry : m_entries)
        ::unlink(entry.staged.temporary.constData());
}

Status Batch::stage(const QString &path, const QByteArray &bytes, const Options &options,
                    std::function<bool()> stillWanted)
{
    Staged staged;
    if (Status status = stageWith(path, [&bytes](int fd) { return writeAll(fd, bytes); }, options, false, staged);
        !status)
        return status;
    m_entries.push_back({std::move(staged), std::move(stillWanted)});
    return Status::success();
}

QStringList Batch::commit()
{
    const qsizetype count = qsizetype(m_entries.size());
    QStringList failures(count);
    // Each appended batch goes in its order, after the one before it in
    // its lane: batches whose last file lies in one folder share a lane
    // (and that folder's write lock), other lanes go side by side.
    QHash<qsizetype, QString> laneFolder; // by part
    for (const Entry &entry : m_entries)
        laneFolder.insert(entry.part, entry.staged.folder);
    QHash<QString, qsizetype> laneIndex;
    QList<QList<qsizetype>> lanes;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &folder = laneFolder.value(m_entries.at(size_t(i)).part);
        const auto found = laneIndex.constFind(folder);
        if (found == laneIndex.constEnd()) {
            laneIndex.insert(folder, lanes.size());
            lanes.append(QList<qsizetype>{i});
        } else {
            lanes[*found].append(i);
        }
    }
    // The folders the entries go into, each flushed once every entry going
    // into it has been put in place (or failed), if one of them went in.
    QHash<QString, qsizetype> folderIndex;
    QStringList folders;
    std::vector<qsizetype> folderOf(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const QString &folder = m_entries.at(size_t(i)).staged.folder;
        const auto found = folderIndex.constFind(folder);
        folderOf[size_t(i)] = found == folderIndex.constEnd() ? folders.size() : *found;
        if (found == folderIndex.constEnd()) {
            folderIndex.insert(folder, folders.size());
            folders.append(folder);
        }
    }
    std::vector<std::atomic<qsizetype>> unplaced(static_cast<size_t>(folders.size()));
    std::vector<std::atomic<bool>> renamed(static_cast<size_t>(folders.size()));
    for (qsizetype i = 0; i < count; ++i)
        ++unplaced[size_t(folderOf[size_t(i)])];
    // The files are flushed lane by lane, and each lane is put in place as
    // soon as its own files are on the disk, while later lanes are still
    // being flushed: every file's new content is on the disk before it
    // replaces the old one, and a lane waits for no other. Only the staged
    // files are flushed, not their whole file system, which on a busy
    // machine holds other programs' unwritten data too.
    std::vector<qsizetype> order;
    order.reserve(size_t(count));
    std::vector<qsizetype> laneOf(static_cast<size_t>(count));
    std::vector<std::atomic<qsizetype>> unflushed(static_cast<size_t>(lanes.size()));
    for (qsizetype lane = 0; lane < lanes.size(); ++lane) {
        for (const qsizetype i : lanes.at(lane)) {
            order.push_back(i);
            laneOf[size_t(i)] = lane;
        }
        unflushed[size_t(lane)] = lanes.at(lane).size();
    }
    const auto placeLane = [&](qsizetype lane) {
        HeldLock held;
        for (const qsizetype i : lanes.at(lane)) {
            Entry &entry = m_entries.at(size_t(i));
            putInPlace(entry.staged, entry.stillWanted, failures[i], held);
            const size_t folder = size_t(folderOf[size_t(i)]);
            if (failures.at(i).isEmpty())
                renamed[folder] = true;
            // The new names on the disk too, once the folder has had all.
            if (--unplaced[folder] == 0 && renamed[folder])
                flushToDisk(QFile::encodeName(folders.at(qsizetype(folder))), O_RDONLY | O_DIRECTORY);
        }
    };
    ParallelFor::forEachIndex(count, flushThreads, [&](qsizetype k) {
        const qsizetype i = order[size_t(k)];
        const Staged &staged = m_entries.at(size_t(i)).staged;
        const int refused = FileFaults::check(FileFaults::Step::flush, staged.path);
        if (const int error = refused ? refused : flushToDisk(staged.temporary, O_RDONLY))
            failures[i] = failure(staged.path, systemError(error)).message;
        // The lane's last flush puts the lane in place, on this thread.
        if (--unflushed[size_t(laneOf[size_t(i)])] == 0)
            placeLane(laneOf[size_t(i)]);
    });
    m_entries.clear();
    return failures;
}

qsizetype Batch::size() const
{
    return qsizetype(m_entries.size());
}

void Batch::append(Batch &&other)
{
    // Its parts follow this one's, all told apart from this one's own.
    const qsizetype first = m_parts + 1;
    for (Entry &entry : other.m_entries) {
        entry.part += first;
        m_entries.push_back(std::move(entry));
    }
    m_parts = first + other.m_parts;
    other.m_entries.clear();
    other.m_parts = 0;
}

void Batch::follow(Batch &&other)
{
    // Its own entries become this one's own; batches it took in keep
    // parts of their own, after this one's.
    for (Entry &entry : other.m_entries) {
        if (entry.part > 0)
            entry.part += m_parts;
        m_entries.push_back(std::move(entry));
    }
    m_parts += other.m_parts;
    other.m_entries.clear();
    other.m_parts = 0;
}

struct Stream::State {
    // One batch handed over: its entries in order, flushed by any thread,
    // put in place by the one that flushed its last.
    struct Lane {
        std::vector<Batch::Entry> entries;
        std::vector<QString> failures;
        std::atomic<size_t> unflushed{0};
        qsizetype first = 0;
    };
    std::mutex mutex;
    std::condition_variable waiting;
    std::deque<Lane> lanes;                        // under `mutex`
    std::deque<std::pair<Lane *, size_t>> flushes; // under `mutex`
    qsizetype handed = 0;                          // under `mutex`
    bool finishing = false;                        // under `mutex`
    std::vector<std::thread> threads;              // under `mutex`

    void place(Lane &lane)
    {
        // A folder's new names go to the disk as soon as the lane has put
        // in all it holds for that folder, before the entries after them
        // go in: what a lane puts in first (a snapshot, before the
        // document it keeps) is never lost to a power cut that keeps what
        // followed it. The folders still taking names at the lane's end
        // are flushed once its write lock is let go.
        QHash<QString, qsizetype> left;
        for (const Batch::Entry &entry : lane.entries)
            ++left[entry.staged.folder];
        HeldLock held;
        QStringList renamed;
        for (size_t i = 0; i < lane.entries.size(); ++i) {
            const Staged &staged = lane.entries.at(i).staged;
            putInPlace(staged, lane.entries.at(i).stillWanted, lane.failures.at(i), held);
            if (lane.failures.at(i).isEmpty() && !renamed.contains(staged.folder))
                renamed.append(staged.folder);
            if (--left[staged.folder] == 0 && i + 1 < lane.entries.size() && renamed.removeOne(staged.folder))
                (void)flushFolder(staged.folder);
        }
        held.lock.reset();
        for (const QString &folder : std::as_const(renamed))
            (void)flushFolder(folder);
    }

    void flushAll()
    {
        while (true) {
            std::pair<Lane *, size_t> next;
            {
                std::unique_lock<std::mutex> lock(mutex);
                waiting.wait(lock, [this] { return finishing || !flushes.empty(); });
                if (flushes.empty())
                    return;
                next = flushes.front();
                flushes.pop_front();
            }
            Lane &lane = *next.first;
            const Staged &staged = lane.entries.at(next.second).staged;
            const int refused = FileFaults::check(FileFaults::Step::flush, staged.path);
            if (const int error = refused ? refused : flushToDisk(staged.temporary, O_RDONLY))
                lane.failures[next.second] = failure(staged.path, systemError(error)).message;
            // The lane's last flush puts the lane in place, on this thread.
            if (--lane.unflushed == 0)
                place(lane);
        }
    }
};

Stream::Stream() : m_state(std::make_unique<State>()) {}

Stream::~Stream()
{
    finish();
}

qsizetype Stream::hand(Batch &&batch)
{
    State &state = *m_state;
    const std::lock_guard<std::mutex> lock(state.mutex);
    State::Lane &lane = state.lanes.emplace_back();
    lane.entries = std::move(batch.m_entries);
    batch.m_entries.clear();
    batch.m_parts = 0;
    lane.failures.resize(lane.entries.size());
    lane.unflushed = lane.entries.size();
    lane.first = state.handed;
    state.handed += qsizetype(lane.entries.size());
    for (size_t i = 0; i < lane.entries.size(); ++i)
        state.flushes.emplace_back(&lane, i);
    // The threads start with the first files, from a thread doing the work
    // (they take its share of the processors, as a parallel loop's do).
    if (state.threads.empty() && !lane.entries.empty()) {
        const bool beside = BackgroundWork::runsBesideTheWindow();
        for (int t = 0; t < flushThreads; ++t)
            state.threads.emplace_back([&state, beside] {
                if (beside)
                    BackgroundWork::runBesideTheWindow();
                else
                    BackgroundWork::runBehindTheWindow();
                state.flushAll();
            });
    }
    state.waiting.notify_all();
    return lane.first;
}

QStringList Stream::finish()
{
    State &state = *m_state;
    std::vector<std::thread> threads;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.finishing = true;
        threads = std::move(state.threads);
        state.threads.clear();
    }
    state.waiting.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    const std::lock_guard<std::mutex> lock(state.mutex);
    QStringList failures(state.handed);
    for (const State::Lane &lane : state.lanes)
        for (size_t i = 0; i < lane.failures.size(); ++i)
            failures[lane.first + qsizetype(i)] = lane.failures.at(i);
    return failures;
}

} // namespace velto::AtomicFile
