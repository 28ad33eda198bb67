#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace velto {

class HttpExchange;

// Fetches one template archive. Only the allowed schemes are followed
// (HTTPS; tests allow plain HTTP on the loopback), redirects are not
// followed, the body is capped, and a transfer that stalls or runs too long
// is abandoned. The link is never logged whole.
class TemplateDownload final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 defaultMaximumBytes = 64 * 1024 * 1024;
    static constexpr int defaultStallTimeoutMs = 30 * 1000;
    static constexpr int defaultTotalTimeoutMs = 5 * 60 * 1000;

    struct Options {
        QStringList allowedSchemes = {QStringLiteral("https")};
        qint64 maximumBytes = defaultMaximumBytes;
        int stallTimeoutMs = defaultStallTimeoutMs;
        int totalTimeoutMs = defaultTotalTimeoutMs;
    };

    // The archive's bytes, or a sentence for the writer.
    using Completion = std::function<void(bool ok, const QByteArray &bytes, const QString &error)>;

    explicit TemplateDownload(QObject *parent = nullptr);
    TemplateDownload(Options options, QObject *parent = nullptr);
    ~TemplateDownload() override;

    // Starts the download; `done` is called once, on the main thread.
    void start(const QUrl &url, Completion done);

    static QString downloadFailedMessage();

private:
    void finish(bool ok, const QByteArray &bytes, const QString &error);

    Options m_options;
    QPointer<HttpExchange> m_exchange;
    Completion m_done;
};

} // namespace velto
