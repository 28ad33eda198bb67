#pragma once

#include "app/pdf/reader/PdfReaderProtocol.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

class QProcess;
class QTimer;

namespace velto {

// The program's side of one PDF reader worker (velto-pdf-reader): it starts
// the worker, sends it requests and hands its answers back on the main
// thread as signals. The worker answers in turn, and while it owes answers
// each next one must come within the time limit of the worker's own
// processor time (a PDF that makes the library spin keeps it on the
// processor), and within ten times that on the wall clock, a minute at the
// least (a worker that neither runs nor answers). A worker that takes longer
// is killed (the PDF is untrusted), the request that hung is reported as
// failed, and the next request starts a new worker on the same file. A
// worker the machine holds back, waiting its turn for a processor or for the
// disk, is not spinning and is let finish. Quitting kills every worker at
// once; a worker that is saving is given a moment to finish its write.
class PdfReaderClient final : public QObject {
    Q_OBJECT
public:
    using Hit = PdfReaderProtocol::Message::Hit;
    static constexpr int defaultTimeLimitMs = 15'000;
    static constexpr int saveTimeLimitMs = 60'000;

    explicit PdfReaderClient(QObject *parent = nullptr);
    ~PdfReaderClient() override;

    // Opens the file (once per client).
    void open(const QString &path);
    void requestPageText(int page);
    void requestRender(int page, double scale);
    // A new search replaces the one running: its answers are dropped.
    quint64 search(const QString &text);
    void cancelSearch();
    void addHighlight(const PdfHighlight &highlight, const QColor &colour, const QString &author);
    void removeHighlight(qint64 id);
    void save();

    bool isSaving() const;
    bool hasWorker() const;
    // Requests sent and not answered yet.
    qsizetype pendingCount() const { return m_pending.size(); }

    // The processor time one answer may take from now on, and the cap on
    // the wall clock over it (0: ten times that, a minute at the least);
    // tests shorten them.
    static void setTimeLimit(int milliseconds, int wallCapMs = 0);
    // Kills every worker and refuses new ones: the program quits.
    static void stopAll();
    static void resume();
    // Runs this program in place of the worker (tests); empty: the worker.
    static void setProgramForTesting(const QString &program);

signals:
    void opened(const QList<QSizeF> &pageSizes, const QList<velto::PdfHighlight> &highlights);
    // The file could not be opened (or the worker could not start).
    void openFailed(const QString &reason);
    // A worker had to be ended and a new one opened the file again: the
    // highlights are what the file holds.
    void reopened(const QList<velto::PdfHighlight> &highlights);
    void pageTextReady(int page, const QList<velto::PdfPageText::Word> &words);
    void pageRendered(int page, double scale, const QImage &picture);
    // The page could not be drawn (or read) in time, or at all.
    void pageFailed(int page);
    void searchHits(quint64 search, const QList<velto::PdfReaderClient::Hit> &hits, bool finished);
    void saved(bool ok, const QString &reason);
    // A worker was ended with requests unanswered: what is still wanted must
    // be asked for again.
    void requestsDropped();

private:
    struct Pending {
        PdfReaderProtocol::Kind kind;
        int page = 0;
        int limitMs = 0; // of the worker's processor time
    };

    bool ensureWorker();
    void send(PdfReaderProtocol::Message message, int limitMs = -1);
    void readAnswers();
    void handle(const PdfReaderProtocol::Message &answer);
    void checkDeadlines();
    // The worker is owed an answer from now: the time it takes counts from
    // here (at the start, after each answer).
    void startOwing();
    void workerEnded();
    void killWorker();

    QString m_path;
    QProcess *m_worker = nullptr;
    QTimer *m_deadlines;
    QElapsedTimer m_clock;
    qint64 m_owedSinceMs = 0;          // on m_clock
    qint64 m_owedSinceProcessorMs = 0; // the worker's processor time then
    QByteArray m_buffer;
    quint64 m_nextRequest = 1;
    quint64 m_openRequest = 0;
    bool m_opened = false;
    bool m_reopening = false;
    quint64 m_search = 0;
    quint64 m_searchRequest = 0;
    QHash<quint64, Pending> m_pending;
};

} // namespace velto
