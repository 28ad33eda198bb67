/*
 * Fetches a web page, turns it into plain text and files it as a Markdown note in the project's
 * Research folder. start checks the address and sends the request, fetched judges the reply and
 * has a worker read the body, and filePage, back on the application's thread, writes the note and
 * adds it to the binder. One deadline covers the whole run. A generation number makes late results
 * of a stopped capture harmless, and done ends a run by emitting finished; an empty failure text
 * means there is nothing to tell the writer.
 */
#include "app/model/capture/WebPageCapture.h"

#include "VeltoCore/foundation/Dates.h"
#include "app/model/bibliography/ReferenceHttp.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QTextDocumentFragment>
#include <QUuid>

#include <utility>

namespace velto {

WebPageCapture::WebPageCapture(ProjectModel &model, QObject *parent)
    : QObject(parent), m_model(&model), m_deadline(new QTimer(this))
{
    // The whole capture, fetching and reading, has one time limit: a page
    // trickling in byte by byte is stopped as well as a silent one.
    m_deadline->setSingleShot(true);
    m_deadline->setInterval(timeLimitMs);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        if (!m_running)
            return;
        // A worker may still be reading the page; with the number moved on, its result is dropped
        // when it arrives.
        ++m_generation;
        if (m_exchange)
            m_exchange->abort();
        // The limit is shown in whole seconds and at least 1, so an interval of 500 ms reads as 1
        // and not 0.
        done(false, tr("The page couldn't be captured: it took longer than %1 seconds.")
                        .arg(std::max(1, m_deadline->interval() / 1000)));
    });
}

WebPageCapture::~WebPageCapture()
{
    if (m_exchange)
        m_exchange->abort();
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

namespace {

// The first `name` tag ("<name" then no letter) from `from`, any case.
qsizetype findTag(const QString &html, QLatin1StringView name, qsizetype from, bool closing)
{
    const QString opening = (closing ? QStringLiteral("</") : QStringLiteral("<")) + name;
    for (qsizetype at = html.indexOf(opening, from, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(opening, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + opening.size();
        // The name must end here: "<title>" and "<title lang" match, "<titles" does not. A page
        // that stops right after the name counts as a match.
        if (after >= html.size() || !html.at(after).isLetterOrNumber())
            return at;
    }
    return -1;
}

// Scripts, styles, templates and embedded objects go, each to its closing
// tag; one never closed takes the rest of the page with it. One pass over
// the page, whatever it holds.
QString withoutHiddenElements(const QString &html)
{
    static const QLatin1StringView hidden[] = {QLatin1StringView("script"), QLatin1StringView("style"),
                                              QLatin1StringView("noscript"), QLatin1StringView("template"),
                                              QLatin1StringView("iframe"), QLatin1StringView("object"),
                                              QLatin1StringView("svg")};
    QString out;
    out.reserve(html.size());
    qsizetype from = 0;
    while (from < html.size()) {
        // The nearest hidden element's start.
        qsizetype start = -1;
        QLatin1StringView name;
        for (qsizetype at = html.indexOf(u'<', from); at >= 0 && start < 0; at = html.indexOf(u'<', at + 1)) {
            for (const QLatin1StringView candidate : hidden) {
                const qsizetype after = at + 1 + candidate.size();
                // The same end-of-name rule as in findTag(), so "<styled" is not taken for a style
                // element.
                if (QStringView(html).sliced(at + 1).startsWith(candidate, Qt::CaseInsensitive)
                    && (after >= html.size() || !html.at(after).isLetterOrNumber())) {
                    start = at;
                    name = candidate;
                    break;
                }
            }
        }
        if (start < 0) {
            out.append(QStringView(html).sliced(from));
            break;
        }
        out.append(QStringView(html).sliced(from, start - from));
        // The first closing tag ends the element; nesting is not counted. In
        // "a<script>x</script>b" the start is 1, the closing tag is at 10 and its ">" at 18, so
        // copying goes on from 19 and gives "ab".
        const qsizetype close = findTag(html, name, start + 1, true);
        if (close < 0)
            break;
        const qsizetype end = html.indexOf(u'>', close);
        // A closing tag without its ">" leaves nothing more to copy.
        from = end < 0 ? html.size() : end + 1;
    }
    return out;
}

QString plainTextOf(const QString &html)
{
    // A fragment, not a document: it may be read on any thread.
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

} // namespace

QString WebPageCapture::readableText(const QString &html)
{
    static const QRegularExpression media(QStringLiteral("<(img|link|meta|embed|source|video|audio)\\b[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString cleaned = withoutHiddenElements(html);
    // Only the tags themselves go; text between an opening and a closing video tag stays.
    cleaned.remove(media);
    QString text = plainTextOf(cleaned);
    text.replace(QChar(0x2029), u'\n');
    text.replace(QChar(0x00A0), u' ');
    static const QRegularExpression breaks(QStringLiteral("\\n{3,}"));
    // Three or more line breaks shrink to two, which leaves a single blank line between
    // paragraphs.
    text.replace(breaks, QStringLiteral("\n\n"));
    return text.trimmed();
}

QString WebPageCapture::pageTitle(const QString &html)
{
    const qsizetype open = findTag(html, QLatin1StringView("title"), 0, false);
    if (open < 0)
        return QString();
    const qsizetype inner = html.indexOf(u'>', open);
    // The search goes on after the opening tag's ">", so attributes of the title tag do not end up
    // in the title.
    const qsizetype close = inner < 0 ? -1 : findTag(html, QLatin1StringView("title"), inner + 1, true);
    if (close < 0)
        return QString();
    // Enough of a title for any name, read as HTML.
    const QString title = plainTextOf(html.sliced(inner + 1, std::min(close - inner - 1, qsizetype(64 * 1024))));
    // Line breaks and runs of spaces become single spaces, which keeps the note's heading on one
    // line.
    return title.simplified().left(longestTitle);
}

// Uses nothing but its argument, so a worker can run it even after the capture object is gone.
WebPageCapture::Page WebPageCapture::read(const QByteArray &body)
{
    const QString html = QString::fromUtf8(body);
    return {readableText(html), pageTitle(html)};
}

QString WebPageCapture::noteText(const QString &title, const QUrl &address, const QString &capturedAt,
                                 const QString &text)
{
    // The address is written fully encoded, so a space in it cannot break the link between the
    // angle brackets.
    return QStringLiteral("# ") + title + QStringLiteral("\n\n> Captured ") + capturedAt + QStringLiteral(" from <")
           + address.toString(QUrl::FullyEncoded) + QStringLiteral(">\n\n") + text + u'\n';
}

void WebPageCapture::start(const QString &typed)
{
    // A second start during a capture is ignored without a signal, since the running one will emit
    // its own finished.
    if (!m_model || isRunning())
        return;
    const std::optional<QUrl> address = webAddress(typed);
    if (!address)
        return done(false, tr("That doesn't look like a web address."));
    if (m_model->projectURL().isEmpty())
        return done(false);
    m_running = true;
    ++m_generation;
    m_address = *address;
    m_deadline->start();
    // Without cookies, following redirects within the page's own site only,
    // and read no further than the largest page.
    HttpRequest request;
    request.url = *address;
    request.headers = {{QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Mozilla/5.0 (X11; Linux) VeltoWriter")}};
    request.timeoutMs = timeLimitMs;
    request.followRedirects = true;
    request.sameOriginRedirects = true;
    request.maximumBodyBytes = largestPage;
    m_exchange = HttpExchange::send(request, this, [this](const HttpReply &reply) { fetched(reply); });
}

void WebPageCapture::cancel()
{
    if (!m_running)
        return;
    // Moved on before aborting, for the same reason as at the deadline; the writer asked for the
    // stop, so no message goes out.
    ++m_generation;
    if (m_exchange)
        m_exchange->abort();
    done(false);
}

void WebPageCapture::fetched(const HttpReply &reply)
{
    m_exchange = nullptr;
    if (!m_model)
        return done(false);
    // Tested before the general failure so that the message can name the limit; the shift by 20
    // turns bytes into megabytes.
    if (reply.failure == HttpReply::Failure::tooLarge)
        return done(false, tr("The page couldn't be fetched: it is larger than %1 MB.").arg(largestPage >> 20));
    if (reply.failure != HttpReply::Failure::none)
        return done(false, tr("The page couldn't be fetched: %1").arg(reply.errorText));
    const int status = reply.status;
    if (status < 200 || status > 299)
        return done(false, tr("The page couldn't be fetched (HTTP %1).").arg(status));
    // After redirects the note names the address the page really came from, and the typed one only
    // when the reply has none.
    const QUrl address = reply.url.isValid() ? reply.url : m_address;
    // Read on a worker: a page of a few megabytes, or one made to be slow
    // to read, never holds up the window.
    const QByteArray body = reply.body;
    const quint64 generation = m_generation;
    QPointer<WebPageCapture> self(this);
    BackgroundWork::start([self, generation, address, body] {
        const Page page = read(body);
        // The result is posted to the application object because the capture may be deleted while
        // the worker runs. The guarded pointer is looked at only there, not on the worker.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, address, page] {
                if (!self || !self->m_running || generation != self->m_generation)
                    return;
                const std::optional<QString> failure = self->filePage(address, page);
                self->done(!failure, failure.value_or(QString()));
            },
            Qt::QueuedConnection);
    });
}

// Files a page that is already at hand, reading it on the calling thread. No finished signal is
// emitted here, so a failure with a text is shown through the model.
bool WebPageCapture::file(const QUrl &address, const QByteArray &body)
{
    const std::optional<QString> failure = filePage(address, read(body));
    if (failure && m_model && !failure->isEmpty())
        m_model->presentError(*failure);
    return !failure;
}

// Returns nothing on success, an empty text when there is no project to file into, and otherwise
// the message to show.
std::optional<QString> WebPageCapture::filePage(const QUrl &address, const Page &page)
{
    if (!m_model || m_model->projectURL().isEmpty())
        return QString();
    ProjectModel &model = *m_model;
    const QString &text = page.text;
    if (text.isEmpty())
        return tr("No readable text found on that page — it may be fully script-rendered. Try printing it to PDF "
                  "and importing that.");
    QString title = page.title;
    if (title.isEmpty())
        title = address.host();
    if (title.isEmpty())
        title = QStringLiteral("Web Capture");
    const QString capturedAt =
        Dates::formatStyled(model.now(), Dates::Style::Medium, Dates::Style::Short);

    // A name of its own in Research, made of the title and nothing else.
    const QDir research(QDir(model.projectURL()).filePath(QStringLiteral("Research")));
    if (!research.exists() && !QDir().mkpath(research.path()))
        return tr("Couldn't save the page into Research.");
    // Cut before the number and the ending are added, so neither can be lost from a long title.
    QString stem = NewDocumentFiles::safeTitle(title).left(120);
    stem.replace(u'\\', u'-');
    // No hidden file: leading dots go.
    while (stem.startsWith(u'.') || stem.startsWith(u' '))
        stem.remove(0, 1);
    if (stem.isEmpty())
        stem = QStringLiteral("Web Capture");
    QString name = stem + QStringLiteral(".md");
    // If "Page.md" is taken, "Page 2.md" is tried, then "Page 3.md". exists() follows links and is
    // false for a broken one, so links are tested separately to keep their names from counting as
    // free.
    for (int n = 2; QFileInfo::exists(research.filePath(name)) || QFileInfo(research.filePath(name)).isSymLink(); ++n)
        name = stem + QStringLiteral(" ") + QString::number(n) + QStringLiteral(".md");
    // The file is written before the binder is touched, so a failed write leaves no item pointing
    // at nothing.
    if (!NewDocumentFiles::writeNewText(noteText(title, address, capturedAt, text), research.filePath(name)))
        return tr("Couldn't save the page into Research.");

    BinderItem note(QUuid::createUuid(), title, false, QStringLiteral("Research/") + name, false, false, false,
                    QString(), QString(), QString(), QString(), QString(), true, 0, false, false, QString(), QString(),
                    false, false, {});
    BinderItem root = model.root();
    // The folder on disk and the one in the binder are separate: a top-level binder folder titled
    // "Research" is looked for and added if there is none.
    auto folder = std::find_if(root.children.begin(), root.children.end(),
                               [](const BinderItem &top) { return top.isFolder && top.title == u"Research"; });
    if (folder == root.children.end()) {
        BinderItem created(QUuid::createUuid(), QStringLiteral("Research"), true, std::nullopt, false, false, false,
                           QString(), QString(), QString(), QString(), QString(), false, 0, false, false, QString(),
                           QString(), false, false, {});
        root.children.append(created);
        // Appending may move the list's storage, so the iterator is taken anew.
        folder = root.children.end() - 1;
    }
    folder->children.append(note);
    // The changes were made on a copy of the tree, so the model receives the folder and the note
    // in one step.
    model.setRoot(root);
    model.invalidateTreeIndex();
    model.setEditorSelection({note.id});
    if (model.services().writeManifest)
        model.services().writeManifest();
    model.showNotice(tr("Captured “%1” into Research").arg(title), QStringLiteral("globe"));
    return std::nullopt;
}

void WebPageCapture::done(bool captured, const QString &failure)
{
    // The state is settled before the signal, so a slot connected to finished may start the next
    // capture straight away.
    m_running = false;
    m_deadline->stop();
    emit finished(captured, failure);
}

} // namespace velto
