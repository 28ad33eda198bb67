#include "app/model/capture/WebPageCapture.h"

#include "VeltoCore/foundation/Dates.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/project/ProjectModel.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUuid>

namespace velto {

WebPageCapture::WebPageCapture(ProjectModel &model, QObject *parent)
    : QObject(parent), m_model(&model), m_network(new QNetworkAccessManager(this))
{
    // A page is fetched without cookies or a cache shared with anything else.
    m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

WebPageCapture::~WebPageCapture()
{
    if (m_reply)
        m_reply->abort();
}

std::optional<QUrl> WebPageCapture::webAddress(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u' '))
        return std::nullopt;
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QUrl url(scheme.match(trimmed).hasMatch() ? trimmed : QStringLiteral("https://") + trimmed, QUrl::StrictMode);
    const QString name = url.scheme().toLower();
    if (!url.isValid() || (name != u"http" && name != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString WebPageCapture::readableText(const QString &html)
{
    // What is no text: scripts, styles, templates and embedded objects.
    static const QRegularExpression hidden(
        QStringLiteral("<(script|style|noscript|template|iframe|object|svg)\\b[^>]*>.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression media(QStringLiteral("<(img|link|meta|embed|source|video|audio)\\b[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString cleaned = html;
    cleaned.remove(hidden);
    cleaned.remove(media);
    QTextDocument document;
    document.setHtml(cleaned);
    QString text = document.toPlainText();
    text.replace(QChar(0x2029), u'\n');
    text.replace(QChar(0x00A0), u' ');
    static const QRegularExpression breaks(QStringLiteral("\\n{3,}"));
    text.replace(breaks, QStringLiteral("\n\n"));
    return text.trimmed();
}

QString WebPageCapture::pageTitle(const QString &html)
{
    static const QRegularExpression title(QStringLiteral("<title\\b[^>]*>(.*?)</title\\s*>"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = title.match(html);
    if (!match.hasMatch())
        return QString();
    QTextDocument document;
    document.setHtml(match.captured(1));
    return document.toPlainText().simplified();
}

QString WebPageCapture::noteText(const QString &title, const QUrl &address, const QString &capturedAt,
                                 const QString &text)
{
    return QStringLiteral("# ") + title + QStringLiteral("\n\n> Captured ") + capturedAt + QStringLiteral(" from <")
           + address.toString(QUrl::FullyEncoded) + QStringLiteral(">\n\n") + text + u'\n';
}

void WebPageCapture::start(const QString &typed)
{
    if (!m_model || isRunning())
        return;
    const std::optional<QUrl> address = webAddress(typed);
    if (!address) {
        m_model->presentError(tr("That doesn't look like a web address."));
        done(false);
        return;
    }
    if (m_model->projectURL().isEmpty()) {
        done(false);
        return;
    }
    m_address = *address;
    m_body.clear();
    QNetworkRequest request(*address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/5.0 (X11; Linux) VeltoWriter"));
    request.setTransferTimeout(timeLimitMs);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (!m_reply)
            return;
        m_body += m_reply->readAll();
        if (m_body.size() > largestPage) {
            m_body.clear();
            m_reply->setProperty("tooLarge", true);
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        QNetworkReply *reply = m_reply;
        if (!reply)
            return;
        reply->deleteLater();
        m_reply = nullptr;
        if (!m_model)
            return done(false);
        if (reply->property("tooLarge").toBool()) {
            m_model->presentError(tr("The page couldn't be fetched: it is larger than %1 MB.").arg(largestPage >> 20));
            return done(false);
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError && status == 0) {
            m_model->presentError(tr("The page couldn't be fetched: %1").arg(reply->errorString()));
            return done(false);
        }
        if (status < 200 || status > 299) {
            m_model->presentError(tr("The page couldn't be fetched (HTTP %1).").arg(status));
            return done(false);
        }
        m_body += reply->readAll();
        const QUrl address = reply->url().isValid() ? reply->url() : m_address;
        done(file(address, m_body));
    });
}

bool WebPageCapture::file(const QUrl &address, const QByteArray &body)
{
    if (!m_model || m_model->projectURL().isEmpty())
        return false;
    ProjectModel &model = *m_model;
    const QString html = QString::fromUtf8(body);
    const QString text = readableText(html);
    if (text.isEmpty()) {
        model.presentError(tr("No readable text found on that page — it may be fully script-rendered. Try printing it "
                              "to PDF and importing that."));
        return false;
    }
    QString title = pageTitle(html);
    if (title.isEmpty())
        title = address.host();
    if (title.isEmpty())
        title = QStringLiteral("Web Capture");
    const QString capturedAt =
        Dates::formatStyled(model.now(), Dates::Style::Medium, Dates::Style::Short);

    // A name of its own in Research, made of the title and nothing else.
    const QDir research(QDir(model.projectURL()).filePath(QStringLiteral("Research")));
    if (!research.exists() && !QDir().mkpath(research.path())) {
        model.presentError(tr("Couldn't save the page into Research."));
        return false;
    }
    QString stem = NewDocumentFiles::safeTitle(title).left(120);
    stem.replace(u'\\', u'-');
    // No hidden file: leading dots go.
    while (stem.startsWith(u'.') || stem.startsWith(u' '))
        stem.remove(0, 1);
    if (stem.isEmpty())
        stem = QStringLiteral("Web Capture");
    QString name = stem + QStringLiteral(".md");
    for (int n = 2; QFileInfo::exists(research.filePath(name)) || QFileInfo(research.filePath(name)).isSymLink(); ++n)
        name = stem + QStringLiteral(" ") + QString::number(n) + QStringLiteral(".md");
    if (!NewDocumentFiles::writeNewText(noteText(title, address, capturedAt, text), research.filePath(name))) {
        model.presentError(tr("Couldn't save the page into Research."));
        return false;
    }

    BinderItem note(QUuid::createUuid(), title, false, QStringLiteral("Research/") + name, false, false, false,
                    QString(), QString(), QString(), QString(), QString(), true, 0, false, false, QString(), QString(),
                    false, false, {});
    BinderItem root = model.root();
    auto folder = std::find_if(root.children.begin(), root.children.end(),
                               [](const BinderItem &top) { return top.isFolder && top.title == u"Research"; });
    if (folder == root.children.end()) {
        BinderItem created(QUuid::createUuid(), QStringLiteral("Research"), true, std::nullopt, false, false, false,
                           QString(), QString(), QString(), QString(), QString(), false, 0, false, false, QString(),
                           QString(), false, false, {});
        root.children.append(created);
        folder = root.children.end() - 1;
    }
    folder->children.append(note);
    model.setRoot(root);
    model.invalidateTreeIndex();
    model.setEditorSelection({note.id});
    if (model.services().writeManifest)
        model.services().writeManifest();
    model.showNotice(tr("Captured “%1” into Research").arg(title), QStringLiteral("globe"));
    return true;
}

void WebPageCapture::done(bool captured)
{
    emit finished(captured);
}

} // namespace velto
