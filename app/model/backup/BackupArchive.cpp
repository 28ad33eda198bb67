/*
 * Turns a project folder into a zip archive that is the same however many threads work on it. The
 * tree is first flattened into a list of steps; the calling thread then goes through that list in
 * order, while a pool reads and compresses the files a little ahead of it. Worker and writer meet
 * in one job per file, guarded by a shared mutex and condition. The zip writer itself is used by
 * the calling thread alone. The first failed step stops the loop, and the archive is then
 * abandoned instead of finished.
 */
#include "app/model/backup/BackupArchive.h"

#include "app/model/backup/BackupFiles.h"
#include "app/archive/ZipStreamWriter.h"

#include "VeltoCore/foundation/Clock.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <deque>
#include <memory>

namespace velto::BackupArchive {

namespace {

void walkInto(const QString &folder, const QString &relativeFolder, QList<Entry> &out)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : entries) {
        // Paths have no leading slash: "figs" at the top, then "figs/a.png" below it. The left-out
        // set is compared with exactly this form.
        const QString relative = relativeFolder.isEmpty() ? info.fileName() : relativeFolder + u'/' + info.fileName();
        out.append({relative, info});
        // For a link to a folder isDir() is true as well, so the link test is what keeps the walk
        // inside the project and out of endless loops.
        if (info.isDir() && !info.isSymLink())
            walkInto(info.absoluteFilePath(), relative, out);
    }
}

// Bits per byte of the byte histogram; deflate gains next to nothing above 7.5.
double entropy(QByteArrayView bytes)
{
    std::array<qsizetype, 256> counts{};
    for (const char c : bytes)
        ++counts[uchar(c)];
    double bits = 0;
    const double total = double(bytes.size());
    for (const qsizetype count : counts) {
        // A byte value that does not occur has to be skipped, as log2(0) would turn the sum into
        // NaN. Two values equally often give 1 bit, all 256 equally often give 8, and empty input
        // gives 0.
        if (count > 0) {
            const double p = double(count) / total;
            bits -= p * std::log2(p);
        }
    }
    return bits;
}

constexpr qsizetype headBytes = 64 * 1024;

// Counts a file as gone only on ENOENT. If the lookup fails for another reason, such as a denied
// permission, the file is taken to exist still and its failure stops the archive.
bool goneSinceTheWalk(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENOENT;
}

// One file being prepared on a worker; the writer waits for it in order.
struct Job {
    QString path;
    // Written under the mutex of Preparation, after the result. Once it is seen as true there, the
    // worker is finished with the job and the result can be read without the lock.
    bool done = false;
    std::optional<Result<ZipStreamWriter::Prepared>> result;
};

Result<ZipStreamWriter::Prepared> prepareFile(const QString &path)
{
    auto data = ZipStreamWriter::readSourceFile(path);
    if (!data)
        return data.failure();
    // The type is judged from the path and at most the first 64 KiB; the minimum keeps first()
    // within a shorter file.
    const bool compress = !isAlreadyCompressed(path, QByteArrayView(*data).first(std::min(data->size(), headBytes)));
    return ZipStreamWriter::prepare(std::move(data).value(), compress);
}

class Preparation {
public:
    explicit Preparation(int threads) { m_pool.setMaxThreadCount(threads); }
    // Jobs still running use the mutex and the condition, which are destroyed before the pool
    // because they are declared after it. Waiting here keeps them alive long enough, also when
    // writing stopped early.
    ~Preparation() { m_pool.waitForDone(); }

    void start(const std::shared_ptr<Job> &job)
    {
        m_pool.start([this, job] {
            // The slow part runs without the lock, so that workers do not hold each other up.
            auto prepared = prepareFile(job->path);
            QMutexLocker lock(&m_mutex);
            job->result = std::move(prepared);
            job->done = true;
            m_finished.wakeAll();
        });
    }

    void wait(const Job &job)
    {
        QMutexLocker lock(&m_mutex);
        // One condition serves all jobs, so a wake-up may belong to another file; the loop checks
        // this job's own flag again.
        while (!job.done)
            m_finished.wait(&m_mutex);
    }

private:
    QThreadPool m_pool;
    QMutex m_mutex;
    QWaitCondition m_finished;
};

} // namespace

QList<Entry> walk(const QString &projectFolder)
{
    QList<Entry> entries;
    walkInto(projectFolder, QString(), entries);
    return entries;
}

bool isAlreadyCompressed(const QString &fileName, QByteArrayView head)
{
    static const QSet<QString> compressedTypes = {
        // images
        "jpg", "jpeg", "png", "gif", "webp", "heic", "heif", "avif", "jp2", "jxl",
        // documents that are zip archives or compressed streams inside
        "pdf", "docx", "xlsx", "pptx", "odt", "ods", "odp", "epub", "pages", "key", "numbers",
        // archives
        "zip", "gz", "tgz", "bz2", "xz", "zst", "7z", "rar", "lz", "lzma", "br",
        // audio and video
        "mp3", "m4a", "aac", "ogg", "oga", "opus", "flac", "mp4", "m4v", "mov", "mkv", "webm", "avi",
        // fonts
        "woff", "woff2",
    };
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype slash = fileName.lastIndexOf(u'/');
    // The dot must have a character before it in the file name. In "figs/a.png" the slash is at 4
    // and the dot at 6, so "png" counts; in "figs/.zip" the dot is at 5 and the name has no
    // extension.
    if (dot > slash + 1 && compressedTypes.contains(fileName.mid(dot + 1).toLower()))
        return true;
    return head.size() >= 4096 && entropy(head) > 7.5;
}

bool write(const QString &projectFolder, const QString &partial, const QSet<QString> &leftOut,
           const QList<QPair<QString, QString>> &notes, const Clock &clock)
{
    ZipStreamWriter writer;
    if (!writer.open(partial, 0600))
        return false;
    const QFileInfo projectInfo(projectFolder);
    const QString top = projectInfo.fileName();
    bool ok = writer.addDirectory(top, projectInfo.lastModified(), int(projectInfo.permissions() & 0777) | 0700).ok();

    // What goes into the archive, in order; regular files are prepared on
    // the pool a few ahead of the writer, so memory holds only those few.
    struct Step {
        QString name;
        QString path;
        QDateTime modified;
        int mode = 0;
        enum Kind { Folder, Link, File } kind = File;
        // Set by feed() for files; null for folders and links, and again once the file is written.
        std::shared_ptr<Job> job;
    };
    std::vector<Step> steps;
    if (ok) {
        for (const Entry &entry : walk(projectFolder)) {
            // Leaving out a folder drops its own entry, while the paths below it are still looked
            // up one by one.
            if (leftOut.contains(entry.relative))
                continue;
            struct stat status {};
            const QString path = entry.info.absoluteFilePath();
            if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
                continue; // gone since the walk
            Step step{top + u'/' + entry.relative, path, QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec),
                      int(status.st_mode & 07777), Step::File, nullptr};
            if (S_ISLNK(status.st_mode))
                step.kind = Step::Link;
            else if (S_ISDIR(status.st_mode))
                step.kind = Step::Folder;
            else if (S_ISREG(status.st_mode))
                step.kind = Step::File;
            else
                continue; // pipes, sockets and devices are not archived
            steps.push_back(std::move(step));
        }
    }

    const int threads = std::max(1, QThread::idealThreadCount());
    // With 8 threads the window is 16 steps: steps 0 to 15 are handed over before step 0 is
    // written, then one more each turn. Folders and links count in the window but start no job.
    const size_t ahead = size_t(threads) * 2;
    Preparation preparation(threads);
    size_t next = 0; // the next file step to hand to the pool
    auto feed = [&](size_t upTo) {
        for (; next < steps.size() && next < upTo; ++next) {
            Step &step = steps[next];
            if (step.kind != Step::File)
                continue;
            auto job = std::make_shared<Job>();
            job->path = step.path;
            step.job = job;
            preparation.start(job);
        }
    };
    for (size_t i = 0; ok && i < steps.size(); ++i) {
        // The window reaches past i, so a file step has its job before the wait below uses it.
        feed(i + ahead);
        Step &step = steps[i];
        switch (step.kind) {
        case Step::Link: {
            // A link whose target cannot be read is passed over without failing the archive.
            const QString target = BackupFiles::linkTarget(step.path);
            if (!target.isEmpty())
                ok = writer.addSymbolicLink(step.name, target, step.modified).ok();
            break;
        }
        case Step::Folder:
            ok = writer.addDirectory(step.name, step.modified, step.mode).ok();
            break;
        case Step::File:
            preparation.wait(*step.job);
            if (step.job->result->ok())
                ok = writer.addPrepared(step.name, step.job->result->value(), step.modified, step.mode).ok();
            else
                ok = goneSinceTheWalk(step.path); // a save's temporary file, renamed away meanwhile
            // Releases the prepared bytes. Without this, the memory in use would grow towards the
            // size of the whole project.
            step.job.reset();
            break;
        }
    }
    for (const auto &[fileName, text] : notes) {
        if (!ok)
            break;
        ok = writer.addData(fileName, text.toUtf8(), clock.now(), 0600).ok();
    }
    if (ok)
        ok = writer.finish().ok();
    if (!ok)
        writer.abandon();
    return ok;
}

} // namespace velto::BackupArchive
