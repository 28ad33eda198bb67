#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QProcess;

namespace velto {

// One long-lived helper process spoken to in line-delimited JSON: each
// request gets an "id", each answer carries it back. The process starts with
// the first request and again with the next request after it dies; requests
// in flight when it dies, or that it leaves unanswered too long, fail. After
// a few starts in a row that never answer, it stops trying. A process says
// {"ready": true} once it has loaded: until then (at most `startAllowanceMs`)
// its start-up, slow on a busy machine, is not counted against an answer.
class MathWorker final : public QObject {
    Q_OBJECT
public:
    struct Launch {
        QString program;
        QStringList arguments;
    };
    using Reply = std::function<void(const QJsonObject &answer)>; // {"error"} on failure
    // What the worker is to a writer, for the one line logged when it
    // cannot start: "The formula typesetter cannot start (why); formulas
    // stay as their TeX text."
    struct Purpose {
        QString name;
        QString withoutIt;
    };
    static Purpose typesetting();
    static Purpose tagging();

    // An empty launch (no Node.js or no script) starts nothing: every
    // request fails at once.
    explicit MathWorker(Launch launch, Purpose purpose = typesetting(), QObject *parent = nullptr);
    ~MathWorker() override;

    // The Node.js typesetter: the worker script named by VELTO_MATH_WORKER,
    // installed beside the program, or in the source tree; nothing when Node
    // or the script is missing.
    static std::optional<Launch> mathJaxLaunch();
    // Node.js with the first of `scripts` that is a file; nothing when Node
    // or every script is missing.
    static std::optional<Launch> nodeScriptLaunch(const QStringList &scripts);
    // Why there is no launch: Node.js or the script is missing.
    static QString missingLaunchReason();
    // Logs, once per purpose and process, that the worker cannot start and
    // what the writer goes without (a warning of "app.velto.writer.editor").
    static void reportUnavailable(const Purpose &purpose, const QString &why);

    void send(QJsonObject request, Reply reply);
    static constexpr int startAllowanceMs = 60000;
    void setAnswerTimeout(int milliseconds) { m_answerTimeoutMs = milliseconds; }
    bool isRunning() const;
    int starts() const { return m_starts; }
    // Ends the process now (tests; closing).
    void stop();

private:
    bool ensureStarted();
    void readAnswers();
    void failPending(const QString &reason);
    // (Re)starts the time limit of the oldest request in flight.
    void startAnswerTimer();

    Launch m_launch;
    Purpose m_purpose;
    QProcess *m_process = nullptr;
    QByteArray m_buffer;
    QByteArray m_errors; // the start of what the process wrote to stderr
    QHash<qint64, Reply> m_pending;
    qint64 m_nextID = 1;
    int m_starts = 0;
    int m_failedStarts = 0; // starts in a row that never answered
    bool m_answeredSinceStart = false;
    bool m_ready = false; // the process has loaded and takes requests
    int m_answerTimeoutMs = 15000;
    QTimer m_timeout;
};

} // namespace velto
