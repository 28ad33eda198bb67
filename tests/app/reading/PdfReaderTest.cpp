/*
 * Checks the PDF reader's session against real files: page sizes, text, pictures and search,
 * highlights saved into the file, and what happens when the file or the worker process misbehaves.
 * A session starts in the opening state and ends up ready or failed as its worker answers, so the
 * tests run the event loop until the state or a flag changes. Saved highlights are read by qpdf, a
 * separate program, so that the session is not judged by its own reading alone. The time limits
 * and the worker's program are settings shared by all sessions and have to be put back after a
 * test changes them.
 */
#include "app/pdf/reader/PdfDocumentSession.h"
#include "app/reading/rules/PdfSelection.h"

#include "tests/QStringPrinting.h"
#include "tests/app/support/WaitUntil.h"
#include "tests/app/reading/support/PdfFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace velto {
namespace {

using testing::waitUntil;

// Every highlight annotation of the file as qpdf reads it: its page, its
// text, its colour and its corner points.
struct StoredHighlight {
    // Counted from 0, as the session counts its pages.
    int page = 0;
    QString contents;
    QJsonArray colour;
    QJsonArray quadPoints;
    QString author;
};

// Runs qpdf on the file, walks its pages in order and follows each page's annotations to their
// objects. Highlights come out in page order and, within a page, in the order of its annotation
// list, which the tests rely on when they compare by index.
QList<StoredHighlight> storedHighlights(const QString &path)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=pages"),
                                        QStringLiteral("--json-key=qpdf"), path});
    if (!qpdf.waitForFinished(30000))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(qpdf.readAllStandardOutput()).object();
    // qpdf writes this key as an array of two parts: a header first, then the map of all objects,
    // which is the one needed.
    const QJsonObject objects = root.value(QStringLiteral("qpdf")).toArray().at(1).toObject();
    const auto object = [&](const QString &reference) {
        // A reference is given as text such as "5 0 R", and the object it points to is stored
        // under "obj:5 0 R". An unknown reference gives an empty object, not an error.
        return objects.value(QStringLiteral("obj:") + reference).toObject().value(QStringLiteral("value")).toObject();
    };
    const auto text = [](const QJsonValue &value) {
        QString s = value.toString();
        // qpdf marks readable text with "u:" in front. The mark is taken off so that the tests can
        // compare the plain words.
        return s.startsWith(u"u:") ? s.mid(2) : s;
    };
    QList<StoredHighlight> found;
    const QJsonArray pages = root.value(QStringLiteral("pages")).toArray();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QJsonObject page = object(pages[p].toObject().value(QStringLiteral("object")).toString());
        QJsonArray annotations = page.value(QStringLiteral("/Annots")).toArray();
        // A page may hold its annotation list directly or refer to a list stored as an object of
        // its own. In the second case the value is a string, toArray() above gave nothing, and the
        // list is fetched through the reference.
        if (page.value(QStringLiteral("/Annots")).isString())
            annotations = objects.value(QStringLiteral("obj:") + page.value(QStringLiteral("/Annots")).toString())
                              .toObject()
                              .value(QStringLiteral("value"))
                              .toArray();
        for (const QJsonValue &reference : annotations) {
            const QJsonObject annotation = object(reference.toString());
            // Pages can carry annotations of other kinds, such as links, and these are passed
            // over.
            if (annotation.value(QStringLiteral("/Subtype")).toString() != u"/Highlight")
                continue;
            found.append({int(p), text(annotation.value(QStringLiteral("/Contents"))),
                          annotation.value(QStringLiteral("/C")).toArray(),
                          annotation.value(QStringLiteral("/QuadPoints")).toArray(),
                          text(annotation.value(QStringLiteral("/T")))});
        }
    }
    return found;
}

class PdfReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The limit outlives a test, and a test that stops at a failed assertion may leave its own
        // behind, so each one starts from the default.
        PdfReaderClient::setTimeLimit(PdfReaderClient::defaultTimeLimitMs);
        path = folder.filePath(QStringLiteral("Paper.pdf"));
        // The word searched for later is spread on purpose: twice on the first page in different
        // cases, not at all on the second, and once in capitals on the third.
        ASSERT_TRUE(testing::writeFile(
            path, testing::textPdf({{QStringLiteral("The first line of the paper"),
                                     QStringLiteral("holds a Needle and a needle")},
                                    {QStringLiteral("Second page without it")},
                                    {QStringLiteral("NEEDLE at the end")}})));
    }

    // Returns once the session has left the opening state, whether it became ready or failed, so
    // each caller checks which of the two it got.
    std::unique_ptr<PdfDocumentSession> openSession()
    {
        auto session = std::make_unique<PdfDocumentSession>(path);
        EXPECT_TRUE(waitUntil([&] { return session->state() != PdfDocumentSession::State::opening; }, 20000));
        return session;
    }

    // The selection of a whole page line, as the view would make it.
    QList<SelectionLine> lineOf(PdfDocumentSession &session, int page, int line)
    {
        EXPECT_TRUE(waitUntil([&] { return session.pageText(page) != nullptr; }, 20000));
        const PdfPageText *text = session.pageText(page);
        const QStringList lines = text->text().split(u'\n');
        qint64 start = 0;
        for (int i = 0; i < line; ++i)
            start += lines[i].size() + 1;
        const PdfTextSelection selection{{page, start}, {page, start + lines[line].size()}};
        return PdfSelections::lines(selection, [&](int p) { return session.pageText(p); });
    }

    QTemporaryDir folder;
    QString path;
};

TEST_F(PdfReaderTest, PagesTextsPicturesAndMatchesComeFromTheWorker)
{
    const auto session = openSession();
    ASSERT_EQ(session->state(), PdfDocumentSession::State::ready);
    ASSERT_EQ(session->pageSizes().size(), 3);
    EXPECT_NEAR(session->pageSizes()[0].width(), 612, 0.5);
    EXPECT_NEAR(session->pageSizes()[0].height(), 792, 0.5);

    ASSERT_TRUE(waitUntil([&] { return session->pageText(0) != nullptr; }, 20000));
    EXPECT_EQ(session->pageText(0)->text(), u"The first line of the paper\nholds a Needle and a needle");

    ASSERT_TRUE(waitUntil([&] { return session->picture(0, 2.0) != nullptr; }, 20000));
    // The page is 612 points wide, and at a scale of 2 the picture has 1224 pixels.
    EXPECT_EQ(session->picture(0, 2.0)->width(), 1224);

    // The search waits for a pause, then finds every case.
    session->setSearchText(QStringLiteral("needle"));
    // The flag is up from the moment the text is set, the pause included. Otherwise the wait below
    // would end before the search had begun.
    EXPECT_TRUE(session->isSearching());
    ASSERT_TRUE(waitUntil([&] { return !session->isSearching(); }, 20000));
    ASSERT_EQ(session->matches().size(), 3);
    EXPECT_EQ(session->matches()[0].page, 0);
    EXPECT_EQ(session->matches()[2].page, 2);
    // The index counts within a page and starts again at 0 on each, so the third match of the
    // document is the first of its page.
    EXPECT_EQ(session->matches()[2].index, 0);

    // A new text drops the old matches at once.
    session->setSearchText(QStringLiteral("nothing like it"));
    EXPECT_TRUE(session->matches().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !session->isSearching(); }, 20000));
    EXPECT_TRUE(session->matches().isEmpty());
}

TEST_F(PdfReaderTest, HighlightsAndNotesAreSavedIntoTheFileAndReadBack)
{
    {
        const auto session = openSession();
        ASSERT_EQ(session->state(), PdfDocumentSession::State::ready);
        session->addHighlights(lineOf(*session, 0, 0), QString(), QString(), QString());
        // Lines from two pages go into one call. An annotation belongs to a single page, so the
        // file gets one for each page with the same note, and together with the plain highlight
        // that makes three.
        QList<SelectionLine> noted = lineOf(*session, 0, 1);
        noted += lineOf(*session, 1, 0);
        session->addHighlights(noted, QStringLiteral("Compare with Smith"), QStringLiteral("A. Writer"), QString());
        session->saveAnnotations();
        bool ok = false;
        // The save finishes while events are being processed, so a slot connected after the call
        // but before the wait still hears of it.
        QObject::connect(session.get(), &PdfDocumentSession::saveFinished, [&](bool saved) { ok = saved; });
        ASSERT_TRUE(waitUntil([&] { return !session->isSaving(); }, 20000));
        EXPECT_TRUE(ok);
        EXPECT_EQ(session->saveAttempts(), 1);
    }
    const QList<StoredHighlight> stored = storedHighlights(path);
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].page, 0);
    EXPECT_TRUE(stored[0].contents.isEmpty());
    EXPECT_TRUE(stored[0].author.isEmpty());
    EXPECT_EQ(stored[0].colour.size(), 3);
    EXPECT_NEAR(stored[0].colour[0].toDouble(), 1.0, 0.01);
    EXPECT_NEAR(stored[0].colour[1].toDouble(), 0.8, 0.01);
    // Eight numbers are four points, each an x followed by a y. PDF counts y upwards, so the top
    // left point's y at index 1 is greater than the bottom left one's at index 5, while their x
    // values at 0 and 4 agree.
    ASSERT_EQ(stored[0].quadPoints.size(), 8);
    // Top left, top right, bottom left, bottom right, in PDF points.
    EXPECT_GT(stored[0].quadPoints[1].toDouble(), stored[0].quadPoints[5].toDouble());
    EXPECT_LT(stored[0].quadPoints[0].toDouble(), stored[0].quadPoints[2].toDouble());
    EXPECT_NEAR(stored[0].quadPoints[0].toDouble(), stored[0].quadPoints[4].toDouble(), 0.01);
    EXPECT_EQ(stored[1].contents, u"Compare with Smith");
    EXPECT_EQ(stored[1].author, u"A. Writer");
    EXPECT_EQ(stored[2].page, 1);

    // Another session reads them back: two notes and a highlight with its text.
    const auto again = openSession();
    ASSERT_EQ(again->highlights().size(), 3);
    // This highlight was stored without contents, so the words under it are found from its place
    // on the page.
    EXPECT_EQ(again->highlights()[0].textUnder, u"The first line of the paper");
    EXPECT_FALSE(again->highlights()[0].isNote());
    EXPECT_EQ(again->highlights()[1].contents, u"Compare with Smith");
    // The ids are gathered first and removed in one call, so the list is not changed while it is
    // being walked.
    QList<qint64> all;
    for (const PdfHighlight &highlight : again->highlights())
        all.append(highlight.id);
    again->removeHighlights(all);
    again->saveAnnotations();
    ASSERT_TRUE(waitUntil([&] { return !again->isSaving(); }, 20000));
    EXPECT_TRUE(storedHighlights(path).isEmpty());
}

TEST_F(PdfReaderTest, AFileChangedOnDiskOrReadOnlyIsNeverWrittenOver)
{
    const auto session = openSession();
    ASSERT_EQ(session->state(), PdfDocumentSession::State::ready);
    session->addHighlights(lineOf(*session, 0, 0), QString(), QString(), QString());
    // Someone else writes the file meanwhile.
    const QByteArray theirs = testing::textPdf({{QStringLiteral("Their version")}});
    ASSERT_TRUE(testing::writeFile(path + QStringLiteral(".new"), theirs));
    // The C function replaces an existing file in one step, whereas QFile::rename refuses when the
    // target exists. The path then leads to another file than the one the session opened.
    ASSERT_EQ(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(), QFile::encodeName(path).constData()), 0);
    // Starts as true, so only a report of a failed save can turn it and let the check below pass.
    bool ok = true;
    QObject::connect(session.get(), &PdfDocumentSession::saveFinished, [&](bool saved) { ok = saved; });
    session->saveAnnotations();
    ASSERT_TRUE(waitUntil([&] { return !session->isSaving(); }, 20000));
    EXPECT_FALSE(ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), theirs);
    // Nor may the refused save leave its half-way file lying beside the paper.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral(".Paper.pdf.velto-saving"))));

    // A read-only file keeps its bytes too.
    const QString locked = folder.filePath(QStringLiteral("Locked.pdf"));
    ASSERT_TRUE(testing::writeFile(locked, testing::textPdf({{QStringLiteral("Locked text")}})));
    ::chmod(QFile::encodeName(locked).constData(), 0444);
    // Permission bits do not stop root, so access() is asked whether the file is really closed to
    // this user. Where it is not, the rest would prove nothing.
    if (::access(QFile::encodeName(locked).constData(), W_OK) == 0)
        GTEST_SKIP() << "running as a user who may write read-only files";
    PdfDocumentSession lockedSession(locked);
    ASSERT_TRUE(waitUntil([&] { return lockedSession.state() == PdfDocumentSession::State::ready; }, 20000));
    lockedSession.addHighlights(lineOf(lockedSession, 0, 0), QString(), QString(), QString());
    lockedSession.saveAnnotations();
    ASSERT_TRUE(waitUntil([&] { return !lockedSession.isSaving(); }, 20000));
    EXPECT_TRUE(storedHighlights(locked).isEmpty());
    EXPECT_EQ(lockedSession.highlights().size(), 1); // kept in the pane
}

TEST_F(PdfReaderTest, WhatCannotBeReadOrTakesTooLongFailsWithoutHanging)
{
    const QString text = folder.filePath(QStringLiteral("notes.pdf"));
    ASSERT_TRUE(testing::writeFile(text, "just some words"));
    PdfDocumentSession notPdf(text);
    ASSERT_TRUE(waitUntil([&] { return notPdf.state() == PdfDocumentSession::State::failed; }, 20000));

    const QString fifo = folder.filePath(QStringLiteral("pipe.pdf"));
    // Opening a pipe for reading normally blocks until someone writes to it, and here nobody does.
    // The session has to fail instead of waiting for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    PdfDocumentSession pipe(fifo);
    ASSERT_TRUE(waitUntil([&] { return pipe.state() == PdfDocumentSession::State::failed; }, 20000));

    // A worker that never answers is ended: one that spins at its limit
    // of processor time, long before the wall clock's cap; one that neither
    // runs nor answers at that cap.
    struct Stuck {
        const char *name;
        QByteArray script;
        int wallCapMs;
    };
    // Both get 400 ms as their limit but run into different ones. The loop uses up processor time
    // and needs no cap of its own. The other sleeps and uses almost none, so only the cap of 1500
    // ms can end it; exec makes the worker's own process the one that sleeps.
    for (const Stuck &stuck : {Stuck{"spinning", "#!/bin/sh\nwhile :; do :; done\n", 0},
                               Stuck{"silent", "#!/bin/sh\nexec sleep 60\n", 1500}}) {
        SCOPED_TRACE(stuck.name);
        const QString program = folder.filePath(QString::fromLatin1(stuck.name) + QStringLiteral(".sh"));
        ASSERT_TRUE(testing::writeFile(program, stuck.script));
        ::chmod(QFile::encodeName(program).constData(), 0755);
        // The program and the limits are set before the session is made, because its worker starts
        // with it.
        PdfReaderClient::setProgramForTesting(program);
        PdfReaderClient::setTimeLimit(400, stuck.wallCapMs);
        PdfDocumentSession hanging(path);
        const bool ended = waitUntil([&] { return hanging.state() == PdfDocumentSession::State::failed; }, 20000);
        PdfReaderClient::setProgramForTesting(QString());
        PdfReaderClient::setTimeLimit(PdfReaderClient::defaultTimeLimitMs);
        ASSERT_TRUE(ended);
        EXPECT_FALSE(hanging.client().hasWorker());
    }
}

// A worker the machine holds back (here stopped outright, as a machine
// short of processors or of memory stops it for a while) past its limit on
// the wall clock is no PDF that spins: it answers once let run.
TEST_F(PdfReaderTest, AWorkerHeldBackPastItsLimitStillAnswers)
{
    PdfReaderClient::setTimeLimit(2000);
    PdfDocumentSession session(path);
    // The worker is this thread's child, started with the session: stopped
    // before it has read the file. Its start returns before the child runs
    // the worker's program (until then it reads as this one), so it is
    // looked for until it does, with no event taken meanwhile: no answer of
    // its can be read before it is stopped.
    const auto readerWorker = [] {
        // Linux lists here the children started by one thread, their numbers separated by spaces.
        // The main thread's number is the same as the process's, so getpid() names the right
        // thread.
        QFile children(QStringLiteral("/proc/self/task/%1/children").arg(::getpid()));
        if (!children.open(QIODevice::ReadOnly))
            return pid_t(0);
        for (const QByteArray &child : children.readAll().trimmed().split(' ')) {
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(QString::fromLatin1(child)));
            if (command.open(QIODevice::ReadOnly) && command.readAll().contains("velto-pdf-reader"))
                return pid_t(child.toLongLong());
        }
        return pid_t(0);
    };
    pid_t worker = 0;
    QElapsedTimer looking;
    looking.start();
    // The thread sleeps between looks without touching the event loop and gives up after ten
    // seconds, so a worker that never starts fails the test instead of hanging it.
    while ((worker = readerWorker()) == 0 && looking.elapsed() < 10000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_NE(worker, 0) << "no reader worker was started";
    // A process can neither catch nor ignore SIGSTOP. It stays alive but uses no processor time
    // until SIGCONT lets it go on.
    ASSERT_EQ(::kill(worker, SIGSTOP), 0);
    // Held past its limit with the event loop running, as the checks run.
    (void)waitUntil([] { return false; }, 3000);
    // 3000 ms have gone by against a limit of 2000, and the session must still be waiting, neither
    // failed nor ready.
    EXPECT_EQ(session.state(), PdfDocumentSession::State::opening);
    ::kill(worker, SIGCONT);
    ASSERT_TRUE(waitUntil([&] { return session.state() != PdfDocumentSession::State::opening; }, 20000));
    PdfReaderClient::setTimeLimit(PdfReaderClient::defaultTimeLimitMs);
    EXPECT_EQ(session.state(), PdfDocumentSession::State::ready);
    EXPECT_EQ(session.pageSizes().size(), 3);
}

} // namespace
} // namespace velto
