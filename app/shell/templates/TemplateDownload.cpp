#include "app/shell/templates/TemplateDownload.h"

#include "app/shell/ShellLog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace velto {

TemplateDownload::TemplateDownload(QObject *parent) : TemplateDownload(Options{}, parent) {}

TemplateDownload::TemplateDownload(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_network(new QNetworkAccessManager(this))
{
    // No cookies are kept between requests.
    m_network->setCookieJar(nullptr);
}

TemplateDownload::~TemplateDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QString TemplateDownload::downloadFailedMessage()
{
    return tr("The template couldn’t be downloaded. Check your connection and try again.");
}

void TemplateDownload::start(const QUrl &url, Completion done)
{
    m_done = std::move(done);
    m_body.clear();
    if (!m_options.allowedSchemes.contains(url.scheme().toLower())) {
        QTimer::singleShot(0, this, [this] { finish(false, {}, downloadFailedMessage()); });
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(m_options.stallTimeoutMs);
    m_reply = m_network->get(request);

    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_options.maximumBytes)
            finish(false, {}, downloadFailedMessage());
    });
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_body += m_reply->readAll();
        if (m_body.size() > m_options.maximumBytes)
            finish(false, {}, downloadFailedMessage());
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        if (!m_reply)
            return;
        m_body += m_reply->readAll();
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200 || m_reply->error() != QNetworkReply::NoError || m_body.size() > m_options.maximumBytes) {
            // Qt's error texts can quote the whole link: only its code is logged.
            qCWarning(shelllog::shell(), "Template download from %s failed (status %d, error %d)",
                      qUtf8Printable(shelllog::redacted(m_reply->url().toString())), status, int(m_reply->error()));
            finish(false, {}, downloadFailedMessage());
            return;
        }
        finish(true, m_body, {});
    });
    QTimer::singleShot(m_options.totalTimeoutMs, m_reply, [this] { finish(false, {}, downloadFailedMessage()); });
}

void TemplateDownload::finish(bool ok, const QByteArray &bytes, const QString &error)
{
    if (!m_done)
        return;
    Completion done = std::exchange(m_done, nullptr);
    if (m_reply) {
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    const QByteArray body = ok ? bytes : QByteArray();
    m_body.clear();
    done(ok, body, error);
}

} // namespace velto
