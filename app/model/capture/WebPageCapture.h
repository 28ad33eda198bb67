#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <optional>

namespace velto {

class HttpExchange;
class ProjectModel;
struct HttpReply;

// Saves a readable copy of a web page into the project's Research folder:
// its text under a heading with the page's title, the address and the time
// of the capture. Only http and https pages are fetched, under one time
// limit for the whole capture (fetching and reading) and a cap on their
// size, following no redirect to another site; the page is read on a
// worker, scripts and styles are dropped, nothing the page names is loaded,
// and the note's file name is made safe. A capture says how it ended, with
// the sentence for a failure; a cancelled one files nothing, ever.
class WebPageCapture final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 largestPage = qint64(16) << 20;
    static constexpr int timeLimitMs = 60'000;
    // The longest title kept (a hostile page may send megabytes of one).
    static constexpr qsizetype longestTitle = 300;

    WebPageCapture(ProjectModel &model, QObject *parent = nullptr);
    ~WebPageCapture() override;

    // The address as typed: trimmed, "https" when it names no scheme;
    // none unless it is an http or https address with a host.
    static std::optional<QUrl> webAddress(const QString &typed);
    // The page's readable text: scripts, styles and markup removed, runs of
    // three or more line breaks made two, trimmed.
    static QString readableText(const QString &html);
    // The text of the page's first <title>, trimmed; empty when none.
    static QString pageTitle(const QString &html);
    // The note as it is saved.
    static QString noteText(const QString &title, const QUrl &address, const QString &capturedAt,
                            const QString &text);
    // A page read: its readable text and its title. Pure; any thread, in
    // time linear in the page.
    struct Page {
        QString text;
        QString title;
    };
    static Page read(const QByteArray &body);

    // The whole capture's time limit (timeLimitMs unless told).
    void setTimeLimit(int milliseconds) { m_deadline->setInterval(milliseconds); }

    // Starts the capture; `finished` follows, whatever the outcome.
    void start(const QString &typed);
    bool isRunning() const { return m_running; }
    // Stops the capture for good: nothing is filed, and `finished` tells
    // no failure.
    void cancel();
    // Files a page already fetched; false when nothing was filed (the model
    // was told why).
    bool file(const QUrl &address, const QByteArray &body);

signals:
    // `failure` is the sentence to tell the writer; empty when captured or
    // cancelled.
    void finished(bool captured, const QString &failure);

private:
    void fetched(const HttpReply &reply);
    std::optional<QString> filePage(const QUrl &address, const Page &page);
    void done(bool captured, const QString &failure = QString());

    QPointer<ProjectModel> m_model;
    QPointer<HttpExchange> m_exchange;
    QTimer *m_deadline;
    QUrl m_address;
    bool m_running = false;
    // Each start and cancel: a page read for an earlier one is dropped.
    quint64 m_generation = 0;
};

} // namespace velto
