/*
 * Runs the Node test server as a child process and talks to it over HTTP. launch() turns the
 * options into arguments, starts the process and reads the ports from its first line of output;
 * the port, scheme and error it leaves behind are what the URL methods and running() rely on.
 * Requests to the test routes end in askOnce(), which waits in a local event loop, so callers get
 * a plain JSON value. The free functions wait for a condition and make TLS certificates that a
 * server can be started with.
 */
#include "CloudTestServer.h"

#include "tests/app/support/WorkDeadline.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

namespace velto::cloudtest {

CloudTestServer::CloudTestServer() : CloudTestServer(Options{}) {}

// A failed start does not throw: the reason stays in m_error, so a test has to look at running()
// or startError() before it uses the server.
CloudTestServer::CloudTestServer(Options options) : m_options(std::move(options))
{
    launch();
}

// May be called again on the same object, as restart() does. Every early return leaves a reason in
// m_error.
void CloudTestServer::launch()
{
    // running() only asks whether this text is empty, so an old error would make a good restart
    // look failed.
    m_error.clear();
    const QString node = QStringLiteral(VELTO_NODE);
    if (node.isEmpty() || !QFileInfo(node).isExecutable()) {
        m_error = QStringLiteral("node is missing (scripts/install-deps installs it)");
        return;
    }
    const QString script = QStringLiteral(VELTO_CLOUD_SERVER);
    // The `ws` folder stands for the whole installation: if it is there, the packages are taken as
    // installed.
    if (!QFileInfo::exists(QFileInfo(script).dir().filePath(QStringLiteral("node_modules/ws")))) {
        m_error = QStringLiteral("the test server's packages are missing (run scripts/install-node-deps)");
        return;
    }
    QStringList arguments{script};
    if (!m_options.basePath.isEmpty())
        arguments << QStringLiteral("--base-path") << m_options.basePath;
    if (!m_options.edition.isEmpty())
        arguments << QStringLiteral("--edition") << m_options.edition;
    if (!m_options.devCodes)
        arguments << QStringLiteral("--no-dev-codes");
    if (!m_options.tlsCert.isEmpty()) {
        // origin() builds its URL from this scheme, so it has to change together with the
        // arguments.
        m_scheme = QStringLiteral("https");
        arguments << QStringLiteral("--tls-cert") << m_options.tlsCert << QStringLiteral("--tls-key")
                  << m_options.tlsKey;
    }
    if (!m_options.stateDir.isEmpty())
        arguments << QStringLiteral("--state-dir") << m_options.stateDir;
    if (m_options.port > 0)
        arguments << QStringLiteral("--port") << QString::number(m_options.port);
    m_process = std::make_unique<QProcess>();
    // Keeps error output out of the line that is parsed as JSON, and lets it be quoted in the
    // message if the start fails.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(node, arguments);
    if (!m_process->waitForStarted(startDeadlineMs)) {
        m_error = QStringLiteral("node did not start");
        return;
    }
    // The server says its port in its first line once it listens: that
    // line is what is waited for. Node and the server's modules start in a
    // fraction of a second on an idle machine and in many seconds on a
    // loaded one (a start was seen to take 69 s), so the deadline leaves
    // out the time node and this test were held back, and is only there
    // for a server that hangs.
    QByteArray line;
    QElapsedTimer waited;
    waited.start();
    testing::WorkDeadline deadline(startDeadlineMs);
    while (!line.contains('\n') && !deadline.hasExpired() && m_process->state() == QProcess::Running) {
        // Waiting in slices of 100 ms lets the loop notice a process that ended or a deadline that
        // passed.
        m_process->waitForReadyRead(100);
        line += m_process->readAllStandardOutput();
    }
    line += m_process->readAllStandardOutput(); // what a server that ended at once still wrote
    const QJsonObject ready = QJsonDocument::fromJson(line.left(line.indexOf('\n'))).object();
    // Text that is not JSON, or has no port, gives 0 here, and 0 counts as a failed start.
    m_port = ready.value(QStringLiteral("port")).toInt();
    m_secondaryPort = ready.value(QStringLiteral("secondaryPort")).toInt();
    if (m_port == 0) {
        // Tells a server that is silent from one that ended, since the first points to a hang and
        // the second has an exit code to show.
        const QString how = m_process->state() == QProcess::Running
                                ? QStringLiteral("nothing in %1 s, %2 s of them held back")
                                      .arg(waited.elapsed() / 1000)
                                      .arg(deadline.heldMs() / 1000)
                                : QStringLiteral("it ended with code %1").arg(m_process->exitCode());
        m_error = QStringLiteral("the test server did not say its port (%1): ").arg(how)
                  + QString::fromUtf8(m_process->readAllStandardError());
    }
}

// Does nothing when no process was started or it has already ended. Otherwise it waits for the
// end, so that the port can be taken again.
void CloudTestServer::kill()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->kill();
    m_process->waitForFinished(5000);
}

bool CloudTestServer::restart()
{
    kill();
    // Pins the port that was chosen at the first start, so URLs handed out earlier stay valid. The
    // secondary port is not pinned but read again from the new server.
    m_options.port = m_port;
    // The port was just let go; another process may hold it a while (a
    // connection that was given it as its own end), so the server is started
    // again until a deadline rather than a number of times.
    testing::WorkDeadline deadline(startDeadlineMs);
    // The deadline is looked at only after a failed attempt, so there is at least one. Each
    // launch() has a deadline of its own, so the call can last longer than this one.
    for (;;) {
        launch();
        if (running())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

CloudTestServer::~CloudTestServer()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    // The server is first asked to end by itself and is killed only if it still runs after 5 s.
    m_process->terminate();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

QUrl CloudTestServer::origin() const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(m_scheme).arg(m_port));
}

QUrl CloudTestServer::baseURL() const
{
    QUrl url = origin();
    if (!m_options.basePath.isEmpty())
        url.setPath(m_options.basePath);
    return url;
}

QUrl CloudTestServer::secondaryOrigin() const
{
    // Stays plain http even when the main origin uses TLS.
    return QUrl(QStringLiteral("http://127.0.0.2:%1").arg(m_secondaryPort));
}

namespace {

// Sends one request and waits for its answer in a local event loop, which also runs other events
// of the calling thread. An error, a timeout or a body that is not JSON comes back as an empty
// object, so the caller cannot tell these apart.
QJsonValue askOnce(const QUrl &origin, const QString &tlsCert, const QByteArray &method, const QString &testPath,
                   const QByteArray &body)
{
    QNetworkAccessManager manager;
    QUrl url = origin;
    // setPath() would encode the "?" as part of the path, so "/__test/codes?email=x" is split into
    // "/__test/codes" and "email=x".
    const qsizetype query = testPath.indexOf(u'?');
    url.setPath(query < 0 ? testPath : testPath.left(query));
    if (query >= 0)
        url.setQuery(testPath.mid(query + 1));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!tlsCert.isEmpty()) {
        // The test's own routes: this helper trusts the test's authority.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // makeTestCertificates() puts a copy of the authority's certificate under this name.
        tls.addCaCertificates(tlsCert + QStringLiteral(".ca"));
        request.setSslConfiguration(tls);
    }
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Whichever comes first ends the loop, the reply or 10 s. The loop is the timer's context, so
    // a late timer cannot reach a loop that is gone.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray answer = reply->isFinished() ? reply->readAll() : QByteArray();
    delete reply;
    return QJsonDocument::fromJson(answer).isArray() ? QJsonValue(QJsonDocument::fromJson(answer).array())
                                                      : QJsonValue(QJsonDocument::fromJson(answer).object());
}

} // namespace

QJsonValue CloudTestServer::ask(const QByteArray &method, const QString &testPath, const QByteArray &body)
{
    return askOnce(origin(), m_options.tlsCert, method, testPath, body);
}

QJsonValue CloudTestServer::getStill(const QString &testPath)
{
    QJsonValue answer;
    // The lambda writes to a local by reference, which holds because wait() returns only after the
    // thread has ended. The 10 s limit in askOnce() bounds that wait.
    std::unique_ptr<QThread> asking(QThread::create(
        [&] { answer = askOnce(origin(), m_options.tlsCert, QByteArrayLiteral("GET"), testPath, {}); }));
    asking->start();
    asking->wait();
    return answer;
}

QJsonValue CloudTestServer::get(const QString &testPath)
{
    return ask("GET", testPath, {});
}

QJsonValue CloudTestServer::post(const QString &testPath, const QJsonValue &body)
{
    // A value that is neither array nor object, such as a string, is sent as "{}".
    const QByteArray bytes = body.isArray() ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    return ask("POST", testPath, bytes);
}

void CloudTestServer::fail(const QJsonObject &failure)
{
    post(QStringLiteral("/__test/fail"), failure);
}

void CloudTestServer::latency(int ms)
{
    post(QStringLiteral("/__test/latency"), QJsonObject{{QStringLiteral("ms"), ms}});
}

QJsonArray CloudTestServer::log()
{
    return get(QStringLiteral("/__test/log")).toArray();
}

QJsonArray CloudTestServer::requestsTo(const QString &route)
{
    QJsonArray matching;
    // The log holds full paths and the match is exact: with base path "/team", the route "/api/x"
    // finds "/team/api/x" but not "/team/api/x/y".
    const QString path = m_options.basePath + route;
    for (const QJsonValue &entry : log()) {
        if (entry.toObject().value(QStringLiteral("path")).toString() == path)
            matching.append(entry);
    }
    return matching;
}

void CloudTestServer::clearLog()
{
    post(QStringLiteral("/__test/log/clear"), QJsonObject{});
}

QString CloudTestServer::code(const QString &email)
{
    // Encoding keeps a "+" in the address from being read as a space: "a+b@h" is sent as
    // "a%2Bb%40h". Without a code the result is an empty string.
    return get(QStringLiteral("/__test/codes?email=") + QString::fromLatin1(QUrl::toPercentEncoding(email)))
        .toObject()
        .value(QStringLiteral("code"))
        .toString();
}

// Asks the same route as code() but reads another field, so the two codes of one address do not
// mix.
QString CloudTestServer::reverifyCode(const QString &email)
{
    return get(QStringLiteral("/__test/codes?email=") + QString::fromLatin1(QUrl::toPercentEncoding(email)))
        .toObject()
        .value(QStringLiteral("reverify"))
        .toString();
}

QJsonObject CloudTestServer::seed(const QJsonObject &seed)
{
    return post(QStringLiteral("/__test/seed"), seed).toObject();
}

// The condition is tested before the deadline, so one that already holds succeeds without running
// any events, even with a timeout of 0.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    testing::WorkDeadline deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() returns at once when nothing is pending, so without this pause the loop
        // would keep a processor busy.
        QThread::msleep(2);
    }
    return true;
}

// A caller has to check `error`: when an openssl step fails, the paths are already filled in
// although the files may not exist.
TestCertificates makeTestCertificates(const QString &folder)
{
    TestCertificates made;
    const QString openssl = QStringLiteral(VELTO_OPENSSL);
    if (openssl.isEmpty()) {
        made.error = QStringLiteral("openssl is missing");
        return made;
    }
    const QDir dir(folder);
    made.caCert = dir.filePath(QStringLiteral("ca.pem"));
    made.serverCert = dir.filePath(QStringLiteral("server.pem"));
    made.serverKey = dir.filePath(QStringLiteral("server.key"));
    const QString caKey = dir.filePath(QStringLiteral("ca.key"));
    const QString request = dir.filePath(QStringLiteral("server.csr"));
    const QString extensions = dir.filePath(QStringLiteral("server.ext"));
    QFile ext(extensions);
    // The address goes into subjectAltName because TLS clients match an IP address there; the
    // common name alone would not do.
    if (ext.open(QIODevice::WriteOnly))
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    ext.close();
    // The order matters: the third step signs the second step's request with the key and
    // certificate from the first.
    const QList<QStringList> steps{
        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", caKey, "-out", made.caCert, "-days", "2",
         "-subj", "/CN=Velto Test Authority"},
        {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", made.serverKey, "-out", request, "-subj", "/CN=127.0.0.1"},
        {"x509", "-req", "-in", request, "-CA", made.caCert, "-CAkey", caKey, "-CAcreateserial", "-out",
         made.serverCert, "-days", "2", "-extfile", extensions},
    };
    for (const QStringList &step : steps) {
        QProcess process;
        process.start(openssl, step);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            made.error = QStringLiteral("openssl failed: ") + QString::fromUtf8(process.readAllStandardError());
            return made;
        }
    }
    // The helper's own requests to the test routes trust the same authority.
    QFile::copy(made.caCert, made.serverCert + QStringLiteral(".ca"));
    return made;
}

} // namespace velto::cloudtest
