#include "app/model/media/PdfFirstPage.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/WorkerProgram.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <csignal>
#include <mutex>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace velto::PdfFirstPage {
namespace {

// A worker may hold this much memory: far more than the largest page
// picture it is asked for, far less than the machine.
[[maybe_unused]] constexpr rlim_t workerMemoryBytes = rlim_t(2048) * 1024 * 1024;
// Pixels of the largest picture a worker may answer with.
constexpr qint64 maxPicturePixels = qint64(256) * 1024 * 1024 / 4;

std::atomic<int> timeLimitMs{defaultTimeLimitMs};
// A worker that has not ended this many times its limit on the wall clock,
// and a minute at the least, is ended whatever it ran.
constexpr qint64 wallCapTimes = 10;
constexpr qint64 wallCapLeastMs = 60'000;

struct Workers {
    QMutex mutex;
    QSet<qint64> running;
    bool stopped = false;
};

Workers &workers()
{
    static Workers *shared = new Workers;
    return *shared;
}

// Quitting ends every worker, whichever thread waits for it.
void stopWorkersAtQuit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (QCoreApplication *application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] { stopAll(); },
                             Qt::DirectConnection);
    });
}

// The worker program: installed beside the program's libexec folder, beside
// the program in a build, or where this build made it.
QString workerProgram()
{
    const QString name = QStringLiteral("velto-pdf-page");
#ifdef VELTO_PDF_WORKER_BUILD
    return WorkerProgram::locate(name, QStringLiteral(VELTO_PDF_WORKER_BUILD));
#else
    return WorkerProgram::locate(name, QString());
#endif
}

// Runs the worker on the PDF's bytes and answers its output, or nothing when
// it failed, ran out of time or the program is quitting.
std::optional<QByteArray> runWorker(const QStringList &arguments, const QByteArray &pdf)
{
    if (pdf.isEmpty() || !pdf.startsWith("%PDF-"))
        return std::nullopt;
    const QString program = workerProgram();
    if (program.isEmpty())
        return std::nullopt;
    stopWorkersAtQuit();

    // A PDF that makes the library spin keeps the worker on the processor,
    // so the limit is on the worker's own processor time: the kernel ends it
    // there. On a machine with more to run than processors, or short of
    // memory, a worker waits its turn and for the pages of its program far
    // longer than it runs; that wait is no spinning, and counted on the wall
    // clock it lost the picture for good (it is not read again until its
    // file changes). The wall clock ends only a worker that neither runs nor
    // finishes, at many times the limit.
    const int limitMs = timeLimitMs.load();
    const rlim_t processorSeconds = rlim_t((qint64(limitMs) + 999) / 1000);
    const int wallCapMs = int(std::clamp<qint64>(qint64(limitMs) * wallCapTimes, wallCapLeastMs,
                                                 std::numeric_limits<int>::max()));
    QProcess worker;
    worker.setProgram(program);
    worker.setArguments(arguments);
    worker.setProcessChannelMode(QProcess::SeparateChannels);
    worker.setStandardErrorFile(QProcess::nullDevice());
    worker.setChildProcessModifier([processorSeconds] {
        // Ends with the program, runs for so long and holds only so much
        // memory (a sanitizer build reserves its shadow memory beyond any
        // such limit).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit processor{processorSeconds, processorSeconds};
        ::setrlimit(RLIMIT_CPU, &processor);
#if !defined(__SANITIZE_ADDRESS__)
        const rlimit memory{workerMemoryBytes, workerMemoryBytes};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
    });
    // A sanitizer build's worker must not fail its answer over the PDF
    // library's own leaks.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    worker.setProcessEnvironment(environment);
    Workers &shared = workers();
    // Kept from the start: once the worker has ended, QProcess answers 0,
    // and a number left behind would be another process's soon (the quit
    // would end it).
    qint64 pid = 0;
    {
        QMutexLocker locker(&shared.mutex);
        if (shared.stopped)
            return std::nullopt;
        worker.start(QIODevice::ReadWrite);
        if (!worker.waitForStarted(wallCapMs))
            return std::nullopt;
        pid = worker.processId();
        shared.running.insert(pid);
    }
    worker.write(pdf);
    worker.closeWriteChannel();
    QByteArray output;
    const bool finished = worker.waitForFinished(wallCapMs);
    {
        QMutexLocker locker(&shared.mutex);
        shared.running.remove(pid);
    }
    if (!finished) {
        worker.kill();
        worker.waitForFinished(-1);
        return std::nullopt;
    }
    output = worker.readAllStandardOutput();
    if (worker.exitStatus() != QProcess::NormalExit || worker.exitCode() != 0)
        return std::nullopt;
    return output;
}

// A picture from the worker's answer, checked against what was asked.
QImage pictureFrom(const std::optional<QByteArray> &answer)
{
    if (!answer)
        return {};
    const qsizetype newline = answer->indexOf('\n');
    if (newline < 0 || newline > 32)
        return {};
    const QList<QByteArray> size = answer->left(newline).split(' ');
    if (size.size() != 2)
        return {};
    bool wideOk = false;
    bool highOk = false;
    const int width = size[0].toInt(&wideOk);
    const int height = size[1].toInt(&highOk);
    if (!wideOk || !highOk || width < 1 || height < 1 || qint64(width) * height > maxPicturePixels)
        return {};
    const qint64 bytes = qint64(width) * height * 4;
    if (answer->size() - newline - 1 != bytes)
        return {};
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    const char *pixels = answer->constData() + newline + 1;
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), pixels + qint64(y) * width * 4, size_t(width) * 4);
    return picture;
}

} // namespace

bool isPdf(const QString &path)
{
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

QSizeF pageSize(const QString &file)
{
    const std::optional<QByteArray> answer = runWorker({QStringLiteral("size")}, BoundedRead::bytes(file, maxFileBytes).value_or(QByteArray()));
    if (!answer)
        return {};
    const QList<QByteArray> parts = answer->trimmed().split(' ');
    if (parts.size() != 2)
        return {};
    bool wideOk = false;
    bool highOk = false;
    const QSizeF points(parts[0].toDouble(&wideOk), parts[1].toDouble(&highOk));
    if (!wideOk || !highOk || !(points.width() > 1.0) || !(points.height() > 1.0) || !std::isfinite(points.width())
        || !std::isfinite(points.height()))
        return {};
    return points;
}

QImage render(const QByteArray &bytes, int width, int maxMegabytes)
{
    if (width < 1 || maxMegabytes < 1)
        return {};
    return pictureFrom(runWorker({QStringLiteral("render"), QString::number(width), QString::number(maxMegabytes)},
                                 bytes));
}

QImage renderFitting(const QString &file, int longerSide)
{
    if (longerSide < 1)
        return {};
    return pictureFrom(runWorker({QStringLiteral("fit"), QString::number(longerSide)},
                                 BoundedRead::bytes(file, maxFileBytes).value_or(QByteArray())));
}

int pageCount(const QByteArray &bytes)
{
    const std::optional<QByteArray> answer = runWorker({QStringLiteral("count")}, bytes);
    if (!answer)
        return 0;
    bool ok = false;
    const int pages = answer->trimmed().toInt(&ok);
    return ok && pages > 0 ? pages : 0;
}

QImage renderPage(const QByteArray &bytes, int index, int dotsPerInch, int maxMegabytes)
{
    if (index < 0 || dotsPerInch < 1 || maxMegabytes < 1)
        return {};
    QImage page = pictureFrom(runWorker({QStringLiteral("page"), QString::number(index), QString::number(dotsPerInch),
                                         QString::number(maxMegabytes)},
                                        bytes));
    if (!page.isNull()) {
        const int perMetre = int(std::lround(dotsPerInch / 0.0254));
        page.setDotsPerMeterX(perMetre);
        page.setDotsPerMeterY(perMetre);
    }
    return page;
}

void setTimeLimit(int milliseconds)
{
    timeLimitMs = std::max(1, milliseconds);
}

void stopAll()
{
    Workers &shared = workers();
    QMutexLocker locker(&shared.mutex);
    shared.stopped = true;
    for (const qint64 pid : std::as_const(shared.running))
        ::kill(pid_t(pid), SIGKILL);
}

int runningWorkers()
{
    Workers &shared = workers();
    QMutexLocker locker(&shared.mutex);
    return int(shared.running.size());
}

void resume()
{
    Workers &shared = workers();
    QMutexLocker locker(&shared.mutex);
    shared.stopped = false;
}

} // namespace velto::PdfFirstPage
