/*
 * Runs one HTTP exchange and reports its result through one completion callback. start() stores
 * the callback and either refuses the scheme or sends the request; both ways end in finish(),
 * which gives the callback up before calling it.
 */
#include "app/shell/templates/TemplateDownload.h"

#include "app/model/bibliography/ReferenceHttp.h"
#include "app/shell/ShellLog.h"

#include <QTimer>

namespace velto {

TemplateDownload::TemplateDownload(QObject *parent) : TemplateDownload(Options{}, parent) {}

TemplateDownload::TemplateDownload(Options options, QObject *parent) : QObject(parent), m_options(std::move(options)) {}

TemplateDownload::~TemplateDownload()
{
    if (m_exchange)
        m_exchange->abort();
}

QString TemplateDownload::downloadFailedMessage()
{
    return tr("The template couldn’t be downloaded. Check your connection and try again.");
}

void TemplateDownload::start(const QUrl &url, Completion done)
{
    m_done = std::move(done);
    // The comparison is case-sensitive and the link's scheme is lowered, so the allowed schemes
    // must be given in lower case.
    if (!m_options.allowedSchemes.contains(url.scheme().toLower())) {
        // Reported from the event loop, so the callback doesn't run inside start(); if this object
        // is destroyed first, the timer call is dropped.
        QTimer::singleShot(0, this, [this] { finish(false, {}, downloadFailedMessage()); });
        return;
    }
    // No cookies, no redirects, the body capped while it arrives.
    HttpRequest request;
    request.url = url;
    request.timeoutMs = m_options.totalTimeoutMs;
    request.stallTimeoutMs = m_options.stallTimeoutMs;
    request.maximumBodyBytes = m_options.maximumBytes;
    m_exchange = HttpExchange::send(request, this, [this, url](const HttpReply &reply) {
        // Cleared first, so that finish() doesn't abort an exchange that has already ended.
        m_exchange = nullptr;
        if (reply.failure != HttpReply::Failure::none || reply.status != 200) {
            // A transport's texts can quote the whole link: only the code is logged.
            qCWarning(shelllog::shell(), "Template download from %s failed (status %d, failure %d)",
                      qUtf8Printable(shelllog::redacted(url.toString())), reply.status, int(reply.failure));
            finish(false, {}, downloadFailedMessage());
            return;
        }
        finish(true, reply.body, {});
    });
}

void TemplateDownload::finish(bool ok, const QByteArray &bytes, const QString &error)
{
    if (!m_done)
        return;
    // Emptying the member before the call makes a second finish() return early, and lets the
    // callback begin another download without its new completion being lost.
    Completion done = std::exchange(m_done, nullptr);
    if (m_exchange)
        m_exchange->abort();
    done(ok, ok ? bytes : QByteArray(), error);
}

} // namespace velto
