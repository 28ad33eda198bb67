#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <optional>

class QNetworkAccessManager;


namespace velto {

class ProjectModel;

// Saves a readable copy of a web page into the project's Research folder:
// its text under a heading with the page's title, the address and the time
// of the capture. Only http and https pages are fetched, with a time limit
// and a cap on their size, following no redirect to another site; scripts
// and styles are dropped, nothing the page names is loaded, and the note's
// file name is made safe. Every failure is told through the model.
class WebPageCapture final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 largestPage = qint64(16) << 20;
    static constexpr int timeLimitMs = 60'000;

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

    // Starts the capture; `finished` follows, whatever the outcome.
    void start(const QString &typed);
    bool isRunning() const { return m_reply != nullptr; }
    // Files a page already fetched (also what `start` does once it has it).
    // False when nothing was filed (the model was told why).
    bool file(const QUrl &address, const QByteArray &body);

signals:
    void finished(bool captured);

private:
    void done(bool captured);

    QPointer<ProjectModel> m_model;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QUrl m_address;
    QByteArray m_body;
};

} // namespace velto
