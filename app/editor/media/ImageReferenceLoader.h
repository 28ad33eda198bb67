#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

// Reads the pictures that image and file references in a document point
// at, without ever letting a reference stall or swamp the editor: only
// regular files are read (a FIFO, a device or a socket is refused before it
// is opened, and opened without blocking in case it was swapped in since),
// nothing larger than a cap is read, and reading and decoding run on the
// thread pool, with the result handed back on the main thread. A result
// that a newer request for the same reference has overtaken is dropped.
class ImageReferenceLoader final : public QObject {
    Q_OBJECT
public:
    enum class Refusal { notFound, notRegularFile, tooLarge, unreadable, notAnImage };
    struct Limits {
        qint64 maxBytes = 32LL * 1024 * 1024;
        int maxDecodedMegabytes = 256;
    };
    struct Result {
        QImage image;
        std::optional<Refusal> refusal;
    };

    explicit ImageReferenceLoader(QObject *parent = nullptr);
    void setLimits(const Limits &limits) { m_limits = limits; }

    // The file a Markdown image target names: a file: URL or a path,
    // percent-decoded, relative ones against `base` (a folder). Nothing for
    // web addresses and empty targets.
    static std::optional<QString> resolve(const QString &target, const QString &base);

    // What would refuse the file, checked on the calling thread without
    // opening it.
    static std::optional<Refusal> check(const QString &path, const Limits &limits);

    // The width a PDF's first page is drawn at when no width is asked for.
    static constexpr int defaultPdfWidth = 1024;

    // Reads and decodes the file here (the pool's work), scaled down to
    // `maxWidth` pixels when wider (0: as is). A file named ".pdf" gives
    // its first page, `maxWidth` pixels wide (0: defaultPdfWidth).
    static Result readNow(const QString &path, int maxWidth, const Limits &limits);

    using Done = std::function<void(const Result &)>;
    // Starts loading; `done` runs later on this object's thread, unless the
    // loader has gone or a newer load of the same path was started. A file
    // the check refuses is answered at once, without the pool.
    void load(const QString &path, int maxWidth, Done done);

    // Waits for the loads in flight (tests, closing).
    static void waitForLoads();

private:
    Limits m_limits;
    QHash<QString, quint64> m_generations;
};

} // namespace velto
